// The solver run: one call builds everything from "in_par.dat" of the current directory, steps
// the fields, writes the result files and posts exactly one final message to hwnd
// (WM_SOLVER_FINISHED, WM_SOLVER_STOPPED or WM_SOLVER_FAILED). A null hwnd is accepted.
#pragma once

#include "Types.h"

// The thread procedure; the run chooses its thread count (the CPUs the process may use, the
// grid) and stops at SimulationStopEvent.
// 1 after a complete or stopped run, 0 after a failure.
unsigned FdtdSolverThread(HWND hwnd);
// The same with the engine's thread count (tests and the benchmark pass their own;
// kChooseThreads lets the run choose).
unsigned FdtdSolverRun(HWND hwnd, int threads);
