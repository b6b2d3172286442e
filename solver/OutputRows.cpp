// "output.dat" and its checkpoints: the rows, the observation voltages and the progress message.
#include "OutputRows.h"

#include <cstdio>

#include "Messages.h"
#include "ReadPar.h"
#include "SolverMessages.h"

namespace {

const char* const kOutputOpenError = "output.dat file open error! \n\n";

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
    WriteOutputNo(n);
    run.rowsSinceCheckpoint = false;
    PostMessage(run.hwnd, WM_SOLVER_PROGRESS, 0, 0);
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

void WriteOutputNo(int step)
{
    if (FILE* file = std::fopen("output_no.dat", "w")) {
        std::fprintf(file, "%d", step);
        std::fclose(file);
    }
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
    }
    if (!WriteOutputRow(run, n, sourceValue))
        return false;
    if (checkpointDue)
        Checkpoint(run, n);
    return true;
}
