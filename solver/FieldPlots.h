// The field-plot transform of a run: running DFTs of the edge currents on each plotted plane at
// its plot's frequency, written to "current.dat" at the last step.
#pragma once

#include "SolverRun.h"

struct FieldPlotState {
    int np = 0;       // plots
    int A = 0, B = 0; // max(imax, jmax), max(jmax, kmax)
    int rows = 0;     // rows made for the per-plot arrays (np, at least 1)

    int** field_plot_prop = nullptr; // [np][2]: plane axis code, plane index
    float* field_plot_freq = nullptr; // [np], GHz

    // [A+1][B+1][np], indexed [first in-plane index][second in-plane index][plot]: JM the
    // current along the first in-plane axis, JN along the second; r real, i imaginary part.
    float*** JMr = nullptr;
    float*** JMi = nullptr;
    float*** JNr = nullptr;
    float*** JNi = nullptr;

    // Dual widths hx(1 .. imax), hy(1 .. jmax), hz(1 .. kmax) in metres; entry 0 is unused.
    float* hx = nullptr;
    float* hy = nullptr;
    float* hz = nullptr;
};
