// Fixtures of the set-up tests: a whole run in the current folder with its posted messages, and
// a run state driven phase by phase so a test can look at the arrays a phase leaves.
#pragma once

#include <string>
#include <vector>

#include "ParamFileBuilder.h"
#include "Phases.h"
#include "ReadPar.h"
#include "SolverMessages.h"
#include "SolverRun.h"
#include "Types.h"

namespace setup_test {

struct RunRecord {
    unsigned result = 0;
    std::vector<UINT> messages; // in the order posted
    WPARAM lastWParam = 0;
    UINT last() const { return messages.empty() ? 0 : messages.back(); }
};

// FdtdSolverRun on the "in_par.dat" of the current folder, one thread, with a handle of its own.
RunRecord RunHere();

// A grid graded cell by cell on all three axes, so that every node has a half-cell tuple (and so
// a mesh region) of its own.
ParamFileBuilder DistinctTupleGrid(int imax, int jmax, int kmax);

// "debug.log" of the current folder.
std::string DebugLogText();

using Phase = SetupPhase;

// Writes the builder's file as "in_par.dat", reads it, opens "debug.log" and "check.dat" and
// validates, as phase 0 of a run does; Through() then walks the run's own table of set-up phases.
class PhaseRun {
public:
    explicit PhaseRun(const ParamFileBuilder& file, bool dump = false);
    ~PhaseRun();
    PhaseRun(const PhaseRun&) = delete;
    PhaseRun& operator=(const PhaseRun&) = delete;

    bool valid() const { return valid_; }
    // Runs every phase after the last one run, up to and including `last`; false when one failed.
    bool Through(Phase last);
    // "debug.log" as written so far.
    std::string Log();

    int Node(int i, int j, int k) const { return NodeIndex(run, i, j, k); }
    // Material of component c (0 x, 1 y, 2 z) of a node, from its E region (after Phase::Electric).
    float Eps(int c, int i, int j, int k) const;
    float Loss(int c, int i, int j, int k) const;
    // The half-cell tuple of a node's mesh region (after Phase::Mesh, before Phase::Observe).
    const float* Tuple(int i, int j, int k) const;

    SolverRun run;

private:
    bool valid_ = false;
    int next_ = 0; // the first phase not run yet
};

} // namespace setup_test
