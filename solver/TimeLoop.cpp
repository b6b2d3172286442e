// The time loop of a run: zeroing, "output.dat", and per step the E update, the Mur boundary,
// the sources, the output row with its checkpoints, the H update, the transform stages and the
// stop poll.
#include "TimeLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine.h"
#include "FastStep.h"
#include "Messages.h"
#include "MurBoundary.h"
#include "Phases.h"
#include "ReadPar.h"
#include "SolverMessages.h"

namespace {

const char* const kOutputOpenError = "output.dat file open error! \n\n";

// Source record columns and types.
enum SourceColumn { kType = 0, kDirection, kSign, kIs, kIe, kJs, kJe, kKs, kKe };
enum SourceType { kMicrostrip = 1, kCoplanar = 2, kStripline = 3 };

// The offset of the component chosen by a direction code, or -1 for a code other than 1 to 3.
int ComponentOffset(const SolverRun& run, int direction)
{
    return direction >= 1 && direction <= 3 ? (direction - 1) * run.N : -1;
}

// The profile of a coplanar source along its direction: 1 / sqrt(1 - u^2). False where it has
// no finite value (1 - u^2 <= 0, or a box one layer thick): such a node gets nothing.
bool CoplanarProfile(int index, int first, int last, float* p)
{
    const float centre = static_cast<float>(first + last) / 2.0f;
    const float half = static_cast<float>(last - first) / 2.0f;
    if (half == 0.0f)
        return false;
    const float u = static_cast<float>((index + 0.5 - centre) / half);
    const double rest = 1.0 - static_cast<double>(u) * u;
    if (rest <= 0.0)
        return false;
    *p = static_cast<float>(1.0 / std::sqrt(rest));
    return true;
}

// The stripline profile sin((pi/2) index / half), index absolute; false for a box with no width
// across (half = 0).
bool StriplineProfile(float pi, int index, int first, int last, float* p)
{
    const float half = static_cast<float>(last - first) / 2.0f;
    if (half == 0.0f)
        return false;
    *p = static_cast<float>(std::sin(static_cast<double>(pi) / 2.0 * index / half));
    return true;
}

void AddSourceToBox(SolverRun& run, const int* rec, float v)
{
    const int type = rec[kType];
    const int direction = rec[kDirection];
    const int offset = ComponentOffset(run, direction);
    if (offset < 0 || (type != kMicrostrip && type != kCoplanar && type != kStripline))
        return;
    // A stripline source has a profile only along x (over k) and along z (over i).
    if (type == kStripline && direction == 2)
        return;
    float* E = run.Field_E + offset;
    const int first[3] = {rec[kIs], rec[kJs], rec[kKs]};
    const int last[3] = {rec[kIe], rec[kJe], rec[kKe]};
    const int axis = direction - 1;
    const int is = std::max(rec[kIs], 0), ie = std::min(rec[kIe], run.imax);
    const int js = std::max(rec[kJs], 0), je = std::min(rec[kJe], run.jmax);
    const int ks = std::max(rec[kKs], 0), ke = std::min(rec[kKe], run.kmax);
    for (int i = is; i <= ie; ++i)
        for (int j = js; j <= je; ++j)
            for (int k = ks; k <= ke; ++k) {
                float p = 1.0f;
                if (type == kCoplanar) {
                    const int index[3] = {i, j, k};
                    if (!CoplanarProfile(index[axis], first[axis], last[axis], &p))
                        continue;
                } else if (type == kStripline) {
                    const bool ok = direction == 1
                        ? StriplineProfile(run.pi, k, rec[kKs], rec[kKe], &p)
                        : StriplineProfile(run.pi, i, rec[kIs], rec[kIe], &p);
                    if (!ok)
                        continue;
                }
                float& e = E[NodeIndex(run, i, j, k)];
                e = static_cast<float>(static_cast<double>(e) + static_cast<double>(v) * p);
            }
}

void ZeroFields(SolverRun& run)
{
    std::memset(run.Field_E, 0, sizeof(float) * 3 * static_cast<size_t>(run.N));
    std::memset(run.Field_H, 0, sizeof(float) * 3 * static_cast<size_t>(run.N));
    ZeroMurHistories(run);
}

bool CreateOutputFile(SolverRun& run)
{
    FILE* file = std::fopen("output.dat", "w");
    if (!file) {
        DebugLog(run, "%s", kOutputOpenError);
        return false;
    }
    std::fputs("    \n", file);
    std::fclose(file);
    return true;
}

bool WriteOutputRow(SolverRun& run, int n, float sourceValue)
{
    if (!run.outputDat) {
        run.outputDat = std::fopen("output.dat", "a+");
        if (!run.outputDat) {
            DebugLog(run, "%s", kOutputOpenError);
            return false;
        }
    }
    FILE* out = run.outputDat;
    std::fprintf(out, " %d", n);
    std::fprintf(out, " %8.5e ", static_cast<double>(sourceValue));
    for (int o = 0; o < run.par->observe_no; ++o)
        std::fprintf(out, " %10.5e", static_cast<double>(ObservationVoltage(run, o)));
    std::fputs("\n", out);
    run.lastRowWritten = n;
    run.rowsSinceCheckpoint = true;
    return true;
}

// Both files are closed before the dialog hears of the checkpoint, so it reads whole rows only.
void Checkpoint(SolverRun& run, int n)
{
    if (run.outputDat) {
        std::fclose(run.outputDat);
        run.outputDat = nullptr;
    }
    if (FILE* file = std::fopen("output_no.dat", "w")) {
        std::fprintf(file, "%d", n);
        std::fclose(file);
    }
    run.rowsSinceCheckpoint = false;
    PostMessage(run.hwnd, WM_SOLVER_PROGRESS, 0, 0);
}

} // namespace

void UpdateE_Reference(SolverRun& run)
{
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1); // node steps along x and z
    float* Ex = run.Field_E;
    float* Ey = run.Field_E + N;
    float* Ez = run.Field_E + 2 * N;
    const float* Hx = run.Field_H;
    const float* Hy = run.Field_H + N;
    const float* Hz = run.Field_H + 2 * N;
    const unsigned short* id = run.grid_prop_ID_E;
    using D = double;

    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Ex[n] = static_cast<float>(
                    (D(run.coef_EX_1[s]) * Ex[n] + D(run.coef_EX_2[s]) * (D(Hz[n]) - Hz[n - 1]))
                    + D(run.coef_EX_3[s]) * (D(Hy[n]) - Hy[n - sz]));
            }
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Ey[n] = static_cast<float>(
                    (D(run.coef_EY_1[s]) * Ey[n] + D(run.coef_EY_2[s]) * (D(Hx[n]) - Hx[n - sz]))
                    + D(run.coef_EY_3[s]) * (D(Hz[n]) - Hz[n - sx]));
            }
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Ez[n] = static_cast<float>(
                    (D(run.coef_EZ_1[s]) * Ez[n] + D(run.coef_EZ_2[s]) * (D(Hy[n]) - Hy[n - sx]))
                    + D(run.coef_EZ_3[s]) * (D(Hx[n]) - Hx[n - 1]));
            }
}

void UpdateH_Reference(SolverRun& run)
{
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;
    float* Hx = run.Field_H;
    float* Hy = run.Field_H + N;
    float* Hz = run.Field_H + 2 * N;
    const unsigned short* id = run.grid_prop_ID_H;
    using D = double;

    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hx[n] = static_cast<float>(
                    (D(run.coef_HX_2[s]) * (D(Ey[n + sz]) - Ey[n]) + Hx[n])
                    + D(run.coef_HX_3[s]) * (D(Ez[n + 1]) - Ez[n]));
            }
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hy[n] = static_cast<float>(
                    (D(run.coef_HY_2[s]) * (D(Ez[n + sx]) - Ez[n]) + Hy[n])
                    + D(run.coef_HY_3[s]) * (D(Ex[n + sz]) - Ex[n]));
            }
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hz[n] = static_cast<float>(
                    (D(run.coef_HZ_2[s]) * (D(Ex[n + 1]) - Ex[n]) + Hz[n])
                    + D(run.coef_HZ_3[s]) * (D(Ey[n + sx]) - Ey[n]));
            }
}

float AddSources(SolverRun& run, int n)
{
    const CReadPar& par = *run.par;
    float value = 0.0f; // no source: the column reads 0
    const double t = static_cast<double>(n) * static_cast<double>(run.dt);
    for (int s = 0; s < par.source_no; ++s) {
        const int* rec = par.source_prop[s];
        const double T = par.waveform_prop[s][0];
        const double t0 = par.waveform_prop[s][1];
        const double f0 = par.waveform_prop[s][2];
        // A pulse of no width has no value to give (and would divide by zero).
        const double x = T != 0.0 ? (t - t0) / T : 0.0;
        const float g = T != 0.0 ? static_cast<float>(std::exp(-(x * x))) : 0.0f;
        const float c = static_cast<float>(
            std::cos(2.0 * static_cast<double>(run.pi) * (f0 * 1e9) * t));
        float v = static_cast<float>(static_cast<double>(g) * c);
        if (rec[kSign] == 0)
            v = -v;
        AddSourceToBox(run, rec, v);
        value = v;
    }
    return value;
}

float ObservationVoltage(const SolverRun& run, int o)
{
    const int* rec = run.par->observe_prop[o];
    const int offset = ComponentOffset(run, rec[0]);
    if (offset < 0 || o >= run.observe_length_rows)
        return 0.0f;
    const float* E = run.Field_E + offset;
    const float* length = run.observe_length[o];
    const int is = rec[1], ie = rec[2], js = rec[3], je = rec[4], ks = rec[5], ke = rec[6];
    const int ni = ie - is + 1, nj = je - js + 1;
    float V = 0.0f;
    for (int i = is; i <= ie; ++i)
        for (int j = js; j <= je; ++j)
            for (int k = ks; k <= ke; ++k) {
                // The lengths were stored with k outermost, then i, then j.
                const int c = ((k - ks) * ni + (i - is)) * nj + (j - js);
                if (c >= kObserveCellLimit)
                    continue;
                V = static_cast<float>(static_cast<double>(V)
                                       + static_cast<double>(E[NodeIndex(run, i, j, k)])
                                           * length[c]);
            }
    return V;
}

LoopEnd RunTimeLoop(SolverRun& run)
{
    const CReadPar& par = *run.par;
    const bool pattern = par.radiation_pattern_flag == 1;
    const bool plots = par.field_plot_flag == 1;
    if (!run.Field_E || !run.Field_H || !run.mur)
        return LoopEnd::Failed;

    // Phase 23.
    ZeroFields(run);
    if (pattern)
        ZeroPattern(run);
    if (plots)
        ZeroFieldPlots(run);

    // The fast loops' workers live for this loop only: joined when it returns, before the run's
    // final message.
    std::unique_ptr<FastStepper> fast;
    if (!run.options || run.options->loop == UpdateLoop::Fast)
        fast = std::make_unique<FastStepper>(run, run.threads);

    // Phase 24.
    if (!CreateOutputFile(run))
        return LoopEnd::Failed;
    const int nmax = run.nmax;
    const int stepSize = static_cast<int>(nmax * 0.05);
    int nextCheckpoint = stepSize;
    run.lastRowWritten = -1;
    run.rowsSinceCheckpoint = false;

    // Nothing reads the node map while stepping; its four bytes a node go back before the loop.
    run.mem.FreeInt3D(&run.ID_mapping, run.kmax + 1, run.imax + 1);
#if defined(__GLIBC__)
    // The set-up's working arrays were many small row blocks; hand their pages back before the
    // long part of the run instead of holding them while stepping.
    malloc_trim(0);
#endif
    if (run.options && run.options->afterSetup)
        run.options->afterSetup(run);

    // Phase 25.
    for (int n = 0; n <= nmax; ++n) {
        const bool lastStep = n == nmax;
        bool checkpointDue = false;
        if (n == nextCheckpoint) {
            std::printf("%d / %d\n", n, nmax);
            std::fflush(stdout);
            checkpointDue = true;
            nextCheckpoint += stepSize;
        }
        if (fast)
            fast->updateE(run);
        else
            UpdateE_Reference(run);
        if (fast) {
            fast->updateMur(run);
            fast->saveMurHistories(run);
        } else {
            UpdateMurBoundary(run);
            SaveMurHistories(run);
        }
        const float sourceValue = AddSources(run, n);
        if (!WriteOutputRow(run, n, sourceValue))
            return LoopEnd::Failed;
        if (checkpointDue)
            Checkpoint(run, n);
        if (fast)
            fast->updateH(run);
        else
            UpdateH_Reference(run);
        if (pattern) {
            AccumulatePattern(run, n);
            if (lastStep && !FinishPattern(run))
                return LoopEnd::Failed;
        }
        if (plots) {
            AccumulateFieldPlots(run, n);
            if (lastStep && !FinishFieldPlots(run))
                return LoopEnd::Failed;
        }
        if (run.options && run.options->afterStep)
            run.options->afterStep(run, n);
        if (run.options && run.options->stop && run.options->stop->Lock(0))
            return LoopEnd::Stopped;
    }
    return LoopEnd::Finished;
}
