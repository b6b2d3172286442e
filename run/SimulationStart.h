// Simulation > Start is CQuintaraView::OnSimulationStart (SimulationStart.cpp, built with the
// view). This header holds only its test seam.
#pragma once

#include <functional>

#include "Types.h"

// What each progress dialog of Simulation Start runs on its worker thread; an empty function
// (the default) leaves the dialog's own, the solver run.
void SetSimulationStartRunProcedure(std::function<unsigned(HWND)> run);
