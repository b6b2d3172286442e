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

struct EngineOptions {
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
