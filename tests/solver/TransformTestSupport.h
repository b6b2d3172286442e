// Fixtures of the radiation-pattern and field-plot tests: a reader of "pattern.dat" and a run
// state for driving the transform hooks directly. Whole runs go through step_test::RunFile.
#pragma once

#include <string>
#include <vector>

#include "ReadPar.h"
#include "SolverRun.h"

namespace transform_test {

struct PatternRecord {
    double freq = 0;
    int phi = 0, theta = 0;
    double eTheta = 0, ePhi = 0;
};
// Every record of "pattern.dat" in file order; a line that does not parse fails the test.
std::vector<PatternRecord> ReadPattern(const std::string& path);

// A run state for driving the transform hooks directly: the default parameter set (no file),
// a grid of uniform cells or of the given segments, zero fields and the run's constants.
struct HookRun {
    struct Axis {
        std::vector<int> start, end;
        std::vector<float> size;
    };
    HookRun(int imax, int jmax, int kmax, float cell = 1e-3f);
    HookRun(const Axis& x, const Axis& y, const Axis& z);
    ~HookRun();
    HookRun(const HookRun&) = delete;
    HookRun& operator=(const HookRun&) = delete;

    float& E(int c, int i, int j, int k) { return fieldE[c * run.N + NodeIndex(run, i, j, k)]; }
    float& H(int c, int i, int j, int k) { return fieldH[c * run.N + NodeIndex(run, i, j, k)]; }

    CReadPar par{"no such parameter file.dat"};
    SolverRun run;
    Axis axes[3];
    std::vector<float> fieldE, fieldH;
};

} // namespace transform_test
