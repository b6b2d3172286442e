// The field plots: set-up, zeroing, the per-step DFT of the edge currents, "current.dat" and the
// release.
#include "FieldPlots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "Phases.h"
#include "ReadPar.h"

namespace {

// Builds a running Fourier sum of the edge currents on chosen grid planes, one frequency a plot,
// and writes the node averages to "current.dat". The state hangs on run.plots; it stays null when
// plots are not asked for, and the later steps then return at once. After set-up, the zeroing must
// come before the first accumulation, because it also computes the dual widths that turn H into
// currents. Each time step then adds one term to the sums, and the finish must read them before
// the release.
int AxisMax(const SolverRun& run, int axis)
{
    // Axes 1, 2 and 3 are x, y and z. Any other number would fall through to kmax, so callers test
    // the range first.
    return axis == 1 ? run.imax : axis == 2 ? run.jmax : run.kmax;
}

// The magnetic field's components as flat [N] views, with the edge currents: the circulation of
// H around each edge (Ampere's law over the edge's dual face).
struct EdgeCurrents {
    const SolverRun& run;
    const FieldPlotState& s;
    // These point into Field_H and copy nothing, so currents follow the field as it stands at the
    // moment of the call.
    const float* Hx;
    const float* Hy;
    const float* Hz;

    EdgeCurrents(const SolverRun& r, const FieldPlotState& state)
        : run(r), s(state), Hx(r.Field_H), Hy(r.Field_H + r.N), Hz(r.Field_H + 2 * r.N)
    {
    }
    int at(int i, int j, int k) const { return NodeIndex(run, i, j, k); }

    // Reads H at j - 1 and k - 1, so both must be at least 1. Differences and products are formed
    // in double and rounded once. With Hz 3 and 1, hz 0.5, Hy 2 and 1.5, hy 0.4, the current is 2
    // * 0.5 + 0.5 * 0.4 = 1.2.
    float Ix(int i, int j, int k) const
    {
        return static_cast<float>((double(Hz[at(i, j, k)]) - Hz[at(i, j - 1, k)]) * s.hz[k]
                                  + (double(Hy[at(i, j, k - 1)]) - Hy[at(i, j, k)]) * s.hy[j]);
    }
    // Needs i and k of at least 1, for the neighbours at i - 1 and k - 1.
    float Iy(int i, int j, int k) const
    {
        return static_cast<float>((double(Hx[at(i, j, k)]) - Hx[at(i, j, k - 1)]) * s.hx[i]
                                  + (double(Hz[at(i - 1, j, k)]) - Hz[at(i, j, k)]) * s.hz[k]);
    }
    // Needs i and j of at least 1, for the neighbours at i - 1 and j - 1.
    float Iz(int i, int j, int k) const
    {
        return static_cast<float>((double(Hy[at(i, j, k)]) - Hy[at(i - 1, j, k)]) * s.hy[j]
                                  + (double(Hx[at(i, j - 1, k)]) - Hx[at(i, j, k)]) * s.hx[i]);
    }
};

// Adds half of the edge current, times e^(-j phi), at [u][v][q].
void AddCurrent(float*** re, float*** im, int u, int v, int q, float current, double c, double s)
{
    re[u][v][q] = static_cast<float>(re[u][v][q] + 0.5 * current * c);
    // The minus sign comes from e^(-j phi) = cos phi - j sin phi. A current of 2 at phi = pi/2
    // adds 0 to the real part and -1 to the imaginary part.
    im[u][v][q] = static_cast<float>(im[u][v][q] + -(0.5 * current * s));
}

// A node's dual width is half the distance between its two neighbours: with these at 2 and 6 the
// width is 2, wherever the node itself lies between them.
void FillDualWidths(const SolverRun& run, FieldPlotState& s)
{
    auto fill = [](float* h, int max, int count, const int* start, const int* end, const float* size) {
        // Node 0 has no lower neighbour. The accumulation loops and the check p >= 1 keep this
        // entry from being used.
        h[0] = 0.0f;
        for (int n = 1; n <= max; ++n) {
            const float hi = GridCoordinate(count, float(n + 1), start, end, size);
            const float lo = GridCoordinate(count, float(n - 1), start, end, size);
            h[n] = static_cast<float>((double(hi) - lo) / 2);
        }
    };
    fill(s.hx, run.imax, run.deltax_no, run.deltax_is, run.deltax_ie, run.deltax);
    fill(s.hy, run.jmax, run.deltay_no, run.deltay_js, run.deltay_je, run.deltay);
    fill(s.hz, run.kmax, run.deltaz_no, run.deltaz_ks, run.deltaz_ke, run.deltaz);
}

} // namespace

bool SetupFieldPlots(SolverRun& run)
{
    const CReadPar& par = *run.par;
    if (par.field_plot_flag != 1)
        return true;
    const int np = par.field_plot_no;
    if (np < 0)
        return false;
    // The run's validation has already refused these; the transform reads H at index p - 1.
    for (int q = 0; q < np; ++q) {
        const int axis = par.field_plot_prop[q][0];
        const int p = par.field_plot_prop[q][1];
        // A plane number is checked only for axes 1 to 3. A plot with another axis passes here and
        // is skipped by both the accumulation and the output.
        if (axis >= 1 && axis <= 3 && (p < 1 || p > AxisMax(run, axis)))
            return false;
    }

    FieldPlotState* s = new (std::nothrow) FieldPlotState;
    if (!s)
        return false;
    // Handed to the run before the makes, so that a failed make leaves the state where
    // FreeFieldPlots finds it. The dimensions are set before the makes too, since the release
    // reads them.
    run.plots = s;
    s->np = np;
    // One array shape serves all plot directions: (u, v) is (j, k), (i, k) or (i, j), so u must
    // reach the larger of imax and jmax, v the larger of jmax and kmax. A 10 x 20 x 5 grid gives A
    // = 20 and B = 20.
    s->A = std::max(run.imax, run.jmax);
    s->B = std::max(run.jmax, run.kmax);
    // A make of zero entries is not portable; with no plots one unused row is made.
    s->rows = std::max(np, 1);

    if (!run.mem.MakeInt2D(&s->field_plot_prop, s->rows, 2, "field_plot_prop")
        || !run.mem.MakeFloat1D(&s->field_plot_freq, s->rows, "field_plot_freq")
        || !run.mem.MakeFloat3D(&s->JMr, s->A + 1, s->B + 1, s->rows, "JMr")
        || !run.mem.MakeFloat3D(&s->JMi, s->A + 1, s->B + 1, s->rows, "JMi")
        || !run.mem.MakeFloat3D(&s->JNr, s->A + 1, s->B + 1, s->rows, "JNr")
        || !run.mem.MakeFloat3D(&s->JNi, s->A + 1, s->B + 1, s->rows, "JNi")
        || !run.mem.MakeFloat1D(&s->hx, run.imax + 1, "plot_dual_x")
        || !run.mem.MakeFloat1D(&s->hy, run.jmax + 1, "plot_dual_y")
        || !run.mem.MakeFloat1D(&s->hz, run.kmax + 1, "plot_dual_z"))
        return false;

    for (int q = 0; q < np; ++q) {
        s->field_plot_prop[q][0] = par.field_plot_prop[q][0];
        s->field_plot_prop[q][1] = par.field_plot_prop[q][1];
        s->field_plot_freq[q] = par.field_plot_freq[q];
    }
    return true;
}

void ZeroFieldPlots(SolverRun& run)
{
    FieldPlotState* s = run.plots;
    if (!s)
        return;
    // The accumulation only ever adds, so leftover values would end up in the result. The bounds
    // are inclusive because the arrays were made with A + 1 and B + 1 entries.
    for (float*** arr : {s->JMr, s->JMi, s->JNr, s->JNi})
        for (int u = 0; u <= s->A; ++u)
            for (int v = 0; v <= s->B; ++v)
                for (int q = 0; q < s->rows; ++q)
                    arr[u][v][q] = 0.0f;
    // The widths depend only on the grid; the run's cell-size copies are filled by now.
    FillDualWidths(run, *s);
}

// Adds the term of step n for every plot. The sum carries no time-step factor, so its size grows
// with the number of steps taken.
void AccumulateFieldPlots(SolverRun& run, int n)
{
    FieldPlotState* state = run.plots;
    if (!state)
        return;
    FieldPlotState& s = *state;
    const EdgeCurrents I(run, s);
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;

    for (int q = 0; q < s.np; ++q) {
        const int axis = s.field_plot_prop[q][0];
        const int p = s.field_plot_prop[q][1];
        if (axis < 1 || axis > 3)
            continue;
        // Plot frequencies are held in GHz; 2.5 becomes 2.5e9 Hz.
        const float freqHz = static_cast<float>(double(s.field_plot_freq[q]) * 1e9);
        // This is 2 pi n dt f. With n = 100, dt = 1e-12 and 2.5 GHz it is 2 pi * 0.25, about
        // 1.571, so the step counts almost wholly in the imaginary part.
        const double phi = (((double(run.pi) * 2.0) * n) * double(run.dt)) * double(freqHz);
        const double c = std::cos(phi);
        const double sn = std::sin(phi);

        // In all three cases JM takes the current along the first in-plane axis and JN the one
        // along the second; WritePlot relies on that.
        if (axis == 1) {
            // Along the edge's own direction the index starts at 0, since the node average needs
            // the edge below node 1. Across it the index starts at 1, since the circulation reads
            // the neighbour below.
            for (int j = 0; j <= jmax - 1; ++j)
                for (int k = 1; k <= kmax - 1; ++k)
                    AddCurrent(s.JMr, s.JMi, j, k, q, I.Iy(p, j, k), c, sn);
            for (int j = 1; j <= jmax - 1; ++j)
                for (int k = 0; k <= kmax - 1; ++k)
                    AddCurrent(s.JNr, s.JNi, j, k, q, I.Iz(p, j, k), c, sn);
        } else if (axis == 2) {
            for (int i = 0; i <= imax - 1; ++i)
                for (int k = 1; k <= kmax - 1; ++k)
                    AddCurrent(s.JMr, s.JMi, i, k, q, I.Ix(i, p, k), c, sn);
            for (int i = 1; i <= imax - 1; ++i)
                for (int k = 0; k <= kmax - 1; ++k)
                    AddCurrent(s.JNr, s.JNi, i, k, q, I.Iz(i, p, k), c, sn);
        } else {
            for (int i = 0; i <= imax - 1; ++i)
                for (int j = 1; j <= jmax - 1; ++j)
                    AddCurrent(s.JMr, s.JMi, i, j, q, I.Ix(i, j, p), c, sn);
            for (int i = 1; i <= imax - 1; ++i)
                for (int j = 0; j <= jmax - 1; ++j)
                    AddCurrent(s.JNr, s.JNi, i, j, q, I.Iy(i, j, p), c, sn);
        }
    }
}

namespace {

// One axis's segment list, as the run's cell-size copies hold it.
struct Segments {
    int count;
    const int* start;
    const int* end;
    const float* size;
};

// The lists are borrowed from the run, so the result is usable only until the set-up arrays are
// released.
Segments AxisSegments(const SolverRun& run, int axis)
{
    if (axis == 1)
        return {run.deltax_no, run.deltax_is, run.deltax_ie, run.deltax};
    if (axis == 2)
        return {run.deltay_no, run.deltay_js, run.deltay_je, run.deltay};
    return {run.deltaz_no, run.deltaz_ks, run.deltaz_ke, run.deltaz};
}

// Summing in double keeps the mean of two very large floats finite where a float sum would
// overflow.
float Mean(float a, float b) { return static_cast<float>(0.5 * (double(a) + b)); }

// Writes one plot; false when a write failed or, with *notFinite set, when a current is not a
// finite number (nothing of that node is written).
bool WritePlot(FILE* file, const SolverRun& run, const FieldPlotState& s, int q, bool* notFinite)
{
    const int axis = s.field_plot_prop[q][0];
    const int p = s.field_plot_prop[q][1];
    const int first = axis == 1 ? 2 : 1;  // in-plane axes: y, z / x, z / x, y
    const int second = axis == 3 ? 2 : 3;
    const int umax = AxisMax(run, first);
    const int vmax = AxisMax(run, second);
    const Segments a = AxisSegments(run, first);
    const Segments b = AxisSegments(run, second);
    bool ok = true;
    // Once a write has failed, ok stays false; later writes are still attempted but cannot restore
    // it.
    auto put = [&](int result) { ok = ok && result >= 0; };

    put(std::fprintf(file, "%d %d \n", umax, vmax));
    put(std::fprintf(file, "%d %d \n", a.count, b.count));
    for (const Segments& seg : {a, b})
        for (int r = 0; r < seg.count; ++r)
            put(std::fprintf(file, "%d  %d  %8.3e \n", seg.start[r], seg.end[r], double(seg.size[r])));
    // Only inner nodes have an accumulated edge on both sides. An axis with fewer than two cells
    // therefore yields no rows.
    for (int u = 1; u <= umax - 1; ++u)
        for (int v = 1; v <= vmax - 1; ++v) {
            // Currents live on edges, the output on nodes: JM is averaged along u and JN along v,
            // over the two edges that meet at the node. Edge values 1 and 3 give 2.
            const float c[4] = {Mean(s.JMr[u][v][q], s.JMr[u - 1][v][q]), Mean(s.JMi[u][v][q], s.JMi[u - 1][v][q]),
                                Mean(s.JNr[u][v][q], s.JNr[u][v - 1][q]), Mean(s.JNi[u][v][q], s.JNi[u][v - 1][q])};
            for (float x : c)
                if (!std::isfinite(x)) {
                    *notFinite = true;
                    return false;
                }
            put(std::fprintf(file, "%d %d %f %d %d %6.3e %6.3e %6.3e %6.3e \n", axis, p,
                             double(s.field_plot_freq[q]), u, v, double(c[0]), double(c[1]), double(c[2]),
                             double(c[3])));
        }
    put(std::fprintf(file, "\n"));
    return ok;
}

} // namespace

// True without a file when there are no plots. Plots switched on with a count of 0 still produce
// an empty "current.dat".
bool FinishFieldPlots(SolverRun& run)
{
    FieldPlotState* s = run.plots;
    if (!s)
        return true;
    FILE* file = std::fopen("current.dat", "w");
    if (!file) {
        DebugLog(run, "current.dat file open error! \n\n");
        return false;
    }
    bool written = true;
    for (int q = 0; q < s->np; ++q) {
        const int axis = s->field_plot_prop[q][0];
        bool notFinite = false;
        if (axis >= 1 && axis <= 3 && !WritePlot(file, run, *s, q, &notFinite))
            written = false;
        // Stops at the first such plot and removes the partial file; the log counts plots from 1.
        if (notFinite) {
            std::fclose(file);
            std::remove("current.dat");
            DebugLog(run, "current.dat: the currents of field plot %d are not finite numbers !!\n\n", q + 1);
            return false;
        }
    }
    // A file that could not be written whole is a failed run, not a result.
    if (std::fclose(file) != 0 || !written) {
        std::remove("current.dat");
        DebugLog(run, "current.dat file write error! \n\n");
        return false;
    }
    return true;
}

void FreeFieldPlots(SolverRun& run)
{
    FieldPlotState* s = run.plots;
    if (!s)
        return;
    // A, B and rows must still hold the values used at the make, so the state itself goes last.
    run.mem.FreeInt2D(&s->field_plot_prop, s->rows);
    run.mem.FreeFloat1D(&s->field_plot_freq);
    run.mem.FreeFloat3D(&s->JMr, s->A + 1, s->B + 1);
    run.mem.FreeFloat3D(&s->JMi, s->A + 1, s->B + 1);
    run.mem.FreeFloat3D(&s->JNr, s->A + 1, s->B + 1);
    run.mem.FreeFloat3D(&s->JNi, s->A + 1, s->B + 1);
    run.mem.FreeFloat1D(&s->hx);
    run.mem.FreeFloat1D(&s->hy);
    run.mem.FreeFloat1D(&s->hz);
    delete s;
    // The null makes a second release return at once, which the failure exit needs when the arrays
    // were already freed.
    run.plots = nullptr;
}
