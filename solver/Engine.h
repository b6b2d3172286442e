// The engine entry with its options. The program runs FdtdSolverThread; tests and the benchmark
// choose the thread count and the update loop, and may watch the run through two callbacks.
#pragma once

#include <functional>

#include "Event.h"
#include "Types.h"

struct SolverRun;

enum class UpdateLoop {
    Fast,      // the vectorised, threaded loops
    Reference, // the straightforward loops, the standard the fast ones are held to
};

// EngineOptions::threads for a count the run chooses itself (see ChooseThreadCount).
inline constexpr int kChooseThreads = 0;

struct EngineOptions {
    // Worker threads of the fast loop; kChooseThreads: chosen from the CPUs the process may use
    // and the grid. The count used is written in "debug.log".
    int threads = 1;
    UpdateLoop loop = UpdateLoop::Fast;
    // Polled after each step; once found set, the run ends as stopped. None: the run goes on
    // to its last step.
    CEvent* stop = nullptr;
    // Called on the solver's thread once the set-up is complete, before step 0.
    std::function<void(const SolverRun&)> afterSetup;
    // Called on the solver's thread after each step n, with the fields as that step left them.
    std::function<void(const SolverRun&, int n)> afterStep;
};

unsigned FdtdSolverRun(HWND hwnd, const EngineOptions& options);

// The threads a run of `cells` cells uses on `usableCpus` CPUs: never more than the CPUs, and
// never so many that a worker's share of a pass is smaller than kMinCellsPerWorker.
int ChooseThreadCount(int usableCpus, long long cells);
// A pass's synchronisation costs a few microseconds, and a worker's planes next to its
// neighbours' move between their caches every step; below about this many cells a worker's
// share of the work no longer pays for that, and another worker slows the step down (measured
// on the example's 80 x 34 x 14 cells: 10 to 12 workers beat 15 by a sixth).
inline constexpr long long kMinCellsPerWorker = 3200;
