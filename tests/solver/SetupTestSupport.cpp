/*
 * Drives the solver from the files of the current folder, either as one whole run whose posted
 * messages are recorded, or phase by phase on a run state that tests can read. The second path
 * writes the parameter file, opens both logs, sets the constants, reads and validates, and then
 * moves forward through the set-up phases. Its accessors look a node up in an ID map and then in a
 * table, so the phase that fills both must have run first.
 */
#include "SetupTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "Engine.h"
#include "FdtdSolver.h"
#include "Messages.h"
#include "SolverMessages.h"
#include "TestSupport.h"

namespace setup_test {

RunRecord RunHere()
{
    RunRecord record;
    std::mutex mutex;
    const HWND hwnd = RegisterHandle([&](HWND, UINT msg, WPARAM wParam, LPARAM) {
        std::lock_guard<std::mutex> lock(mutex);
        record.messages.push_back(msg);
        record.lastWParam = wParam;
    });
    record.result = FdtdSolverRun(hwnd, EngineOptions{});
    UnregisterHandle(hwnd);
    return record;
}

ParamFileBuilder DistinctTupleGrid(int imax, int jmax, int kmax)
{
    ParamFileBuilder f;
    f.Grid(imax, jmax, kmax).Steps(0);
    // Cell c gets size base + c * 1e-6, so with base 1e-3 the cell from 2 to 3 measures 1.002e-3.
    auto graded = [](int max, float base) {
        std::vector<ParamFileBuilder::Segment> s;
        for (int c = 0; c < max; ++c)
            s.push_back({c, c + 1, base + c * 1.0e-6f});
        return s;
    };
    f.dx = graded(imax, 1.0e-3f);
    f.dy = graded(jmax, 2.0e-3f);
    f.dz = graded(kmax, 3.0e-3f);
    return f;
}

std::string DebugLogText() { return ReadTextFile("debug.log"); }

PhaseRun::PhaseRun(const ParamFileBuilder& file, bool dump)
{
    if (!file.Write("in_par.dat"))
        return;
    run.debugDump = dump;
    run.debugLog = std::fopen("debug.log", "w");
    run.checkDat = std::fopen("check.dat", "w");
    SetRunConstants(run);
    run.par = new CReadPar("in_par.dat");
    valid_ = ValidateRun(run);
}

PhaseRun::~PhaseRun()
{
    FreeRunArrays(run);
    delete run.par;
    if (run.debugLog)
        std::fclose(run.debugLog);
    if (run.checkDat)
        std::fclose(run.checkDat);
}

bool PhaseRun::Through(Phase last)
{
    if (!valid_)
        return false;
    const int first = next_;
    // Moves the start for the next call: after Through of phase value 2, next_ is 3, and an
    // earlier `last` never moves it back.
    next_ = std::max(next_, static_cast<int>(last) + 1);
    return RunSetup(run, static_cast<Phase>(first), last);
}

std::string PhaseRun::Log()
{
    // The log is still open for writing, so buffered text must reach the file before it is read by
    // name.
    if (run.debugLog)
        std::fflush(run.debugLog);
    return ReadTextFile("debug.log");
}

float PhaseRun::Eps(int c, int i, int j, int k) const
{
    // A region holds six floats, a pair per component: for c = 1 this reads offset 2 and Loss
    // reads offset 3.
    return run.grid_region_prop_E[6 * run.grid_prop_ID_E[Node(i, j, k)] + 2 * c];
}

float PhaseRun::Loss(int c, int i, int j, int k) const
{
    return run.grid_region_prop_E[6 * run.grid_prop_ID_E[Node(i, j, k)] + 2 * c + 1];
}

const float* PhaseRun::Tuple(int i, int j, int k) const
{
    return run.mesh_prop + 6 * run.mesh_ID[Node(i, j, k)];
}

} // namespace setup_test
