// "output.dat" and its checkpoints: the rows, the observation voltages and the progress message.
#include "OutputRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Messages.h"
#include "ReadPar.h"
#include "SolverMessages.h"

namespace {

// Observation points of a row: at most the parameter set's capacity, as validated.
constexpr int kObserveRowLimit = 64;

const char* const kOutputOpenError = "output.dat file open error! \n\n";

bool CreateOutputFile(SolverRun& run)
{
    FILE* file = std::fopen("output.dat", "w");
    if (!file) {
        DebugLog(run, "%s", kOutputOpenError);
        return false;
    }
    const bool written = std::fputs("    \n", file) >= 0;
    if (std::fclose(file) != 0 || !written) {
        ReportWriteFailure(run, "output.dat");
        return false;
    }
    return true;
}

bool WriteOutputRow(SolverRun& run, int n, float sourceValue)
{
    // The voltages are formed before anything is written, so that a row is written whole with
    // finite numbers or not at all.
    float voltage[kObserveRowLimit];
    const int observations = std::min(run.par->observe_no, kObserveRowLimit);
    bool finite = std::isfinite(sourceValue);
    for (int o = 0; o < observations; ++o) {
        voltage[o] = ObservationVoltage(run, o);
        finite = finite && std::isfinite(voltage[o]);
    }
    if (!finite) {
        ReportFieldsNotFinite(run, n);
        return false;
    }
    if (!run.outputDat) {
        run.outputDat = std::fopen("output.dat", "a+");
        if (!run.outputDat) {
            DebugLog(run, "%s", kOutputOpenError);
            return false;
        }
    }
    FILE* out = run.outputDat;
    bool written = std::fprintf(out, " %d", n) >= 0;
    written = std::fprintf(out, " %8.5e ", static_cast<double>(sourceValue)) >= 0 && written;
    for (int o = 0; o < observations; ++o)
        written = std::fprintf(out, " %10.5e", static_cast<double>(voltage[o])) >= 0 && written;
    written = std::fputs("\n", out) >= 0 && written;
    if (!written) {
        ReportWriteFailure(run, "output.dat");
        return false;
    }
    run.lastRowWritten = n;
    run.rowsSinceCheckpoint = true;
    return true;
}

// Both files are closed before the dialog hears of the checkpoint, so it reads whole rows only;
// "output_no.dat" names a step only once its row is known to be in "output.dat".
bool Checkpoint(SolverRun& run, int n)
{
    if (run.outputDat) {
        const bool closed = std::fclose(run.outputDat) == 0;
        run.outputDat = nullptr;
        if (!closed) {
            ReportWriteFailure(run, "output.dat");
            return false;
        }
    }
    if (!WriteOutputNo(n)) {
        ReportWriteFailure(run, "output_no.dat");
        return false;
    }
    if (!LogsWritten(run))
        return false;
    run.rowsSinceCheckpoint = false;
    PostMessage(run.hwnd, WM_SOLVER_PROGRESS, 0, 0);
    return true;
}

} // namespace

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

bool WriteOutputNo(int step)
{
    FILE* file = std::fopen("output_no.dat", "w");
    if (!file)
        return false;
    const bool written = std::fprintf(file, "%d", step) >= 0;
    return std::fclose(file) == 0 && written;
}

bool FieldsFinite(const SolverRun& run)
{
    // A float is not finite when its exponent bits are all set; the largest magnitude pattern of
    // both arrays tells, in one pass that vectorises.
    std::uint32_t largest = 0;
    const size_t count = 3 * static_cast<size_t>(run.N);
    for (const float* field : {run.Field_E, run.Field_H}) {
        if (!field)
            continue;
        for (size_t n = 0; n < count; ++n) {
            std::uint32_t bits;
            std::memcpy(&bits, field + n, sizeof bits);
            largest = std::max(largest, bits & 0x7fffffffu);
        }
    }
    return largest < 0x7f800000u;
}

void ReportFieldsNotFinite(SolverRun& run, int n)
{
    DebugLog(run, "The fields are no longer finite numbers at step %d (the run is unstable) !!\n\n", n);
}

OutputRows::OutputRows(int nmax)
    : nmax_(nmax), stepSize_(static_cast<int>(nmax * 0.05)), nextCheckpoint_(stepSize_)
{
}

bool OutputRows::create(SolverRun& run)
{
    if (!CreateOutputFile(run))
        return false;
    run.lastRowWritten = -1;
    run.rowsSinceCheckpoint = false;
    return true;
}

bool OutputRows::write(SolverRun& run, int n, float sourceValue)
{
    // Below 20 steps the step size is 0: step 0 is the only checkpoint.
    const bool checkpointDue = n == nextCheckpoint_;
    if (checkpointDue) {
        std::printf("%d / %d\n", n, nmax_);
        std::fflush(stdout);
        nextCheckpoint_ += stepSize_;
        // A scan of the fields costs about a third of a step: at checkpoints at least
        // kStepsPerFieldScan steps apart it stays below a percent of the run.
        if (n - lastFieldScan_ >= kStepsPerFieldScan) {
            lastFieldScan_ = n;
            if (!FieldsFinite(run)) {
                ReportFieldsNotFinite(run, n);
                return false;
            }
        }
    }
    if (!WriteOutputRow(run, n, sourceValue))
        return false;
    return !checkpointDue || Checkpoint(run, n);
}
