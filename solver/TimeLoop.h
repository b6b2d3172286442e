// The time-stepping core of a run. The reference updates are the straightforward loops in the
// order of the step; faster loops must give every stored value bit for bit as these do.
#pragma once

#include "SolverRun.h"

// Interior E update: all Ex, then Ey, then Ez; the tangential E on the outer faces is left to the
// Mur boundary.
void UpdateE_Reference(SolverRun& run);
// H update: all Hx, then Hy, then Hz.
void UpdateH_Reference(SolverRun& run);

// Adds every source's waveform value of step n, times its profile, to its box; answers the
// signed waveform value of the source handled last (0 when there is none).
float AddSources(SolverRun& run, int n);
// The voltage of observation o: the path's field samples times their cell lengths, summed in
// single precision.
float ObservationVoltage(const SolverRun& run, int o);
