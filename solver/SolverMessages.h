// What a run tells the window that started it, and how that window asks it to stop.
#pragma once

#include "Event.h"
#include "Types.h"

// Posted to the progress dialog with both parameters 0, but for the wParam below.
inline constexpr UINT WM_SOLVER_PROGRESS = 0x5B3;
inline constexpr UINT WM_SOLVER_FINISHED = 0x5B4;
inline constexpr UINT WM_SOLVER_STOPPED = 0x5B5;
inline constexpr UINT WM_SOLVER_FAILED = 0x5B6;
// WM_SOLVER_FAILED's wParam when "debug.log" itself could not be made or written whole, so the
// reason of the failure is not in it; 0 otherwise.
inline constexpr WPARAM kRunLogNotWritten = 1;

// The program's stop request, polled after each step by the runs of FdtdSolverThread and
// FdtdSolverRun(hwnd, threads): unnamed, auto-reset, initially not signalled. A run started
// with EngineOptions polls only the event its options name.
extern CEvent SimulationStopEvent;
