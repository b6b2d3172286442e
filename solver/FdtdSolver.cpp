// The frame of a run: the two logs, the phases in their order, the end of the run and the
// failure exit. Each phase lives in a file of its own.
#include "FdtdSolver.h"

#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "CpuBudget.h"

#include "Messages.h"
#include "OutputRows.h"
#include "Phases.h"
#include "ReadPar.h"
#include "SolverMessages.h"
#include "SolverRun.h"

namespace {

const char* const kHashRule = "#################################################\n";

void WriteOpeningLines(SolverRun& run)
{
    DebugLog(run, "%s", kHashRule);
    DebugLog(run, "######### Debug Log for Vorn-FDTD ###############\n");
    DebugLog(run, "%s\n", kHashRule);
    DebugLog(run, "##### Generating Grid information #########\n\n");
}

void WriteClosingLines(SolverRun& run)
{
    DebugLog(run, "+++++++++ Quintara Calculation is successful ++++++++++++\n\n");
    DebugLog(run, "%s", kHashRule);
    DebugLog(run, "######### End of Debug Log for Quintara  ########\n");
    DebugLog(run, "%s\n", kHashRule);
}

bool DebugDumpRequested()
{
    const char* value = std::getenv("QUINTARA_DEBUG_DUMP");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void CloseFile(FILE*& file)
{
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
}

// A log is complete only when its buffered lines reached the file.
bool CloseLog(SolverRun& run, FILE*& file, const char* name)
{
    if (!file)
        return true;
    const bool ok = std::fclose(file) == 0;
    file = nullptr;
    if (!ok) {
        (&file == &run.debugLog ? run.debugLogWriteFailed : run.checkDatWriteFailed) = true;
        ReportWriteFailure(run, name);
    }
    return ok;
}

// Closes "debug.log" at the failure exit; false when it does not hold every line of the run,
// the reason of the failure among them.
bool CloseFailedRunLog(SolverRun& run)
{
    if (run.debugLog) {
        const bool written = std::ferror(run.debugLog) == 0;
        const bool closed = std::fclose(run.debugLog) == 0;
        run.debugLog = nullptr;
        if ((!written || !closed) && !run.debugLogWriteFailed) {
            run.debugLogWriteFailed = true;
            ReportWriteFailure(run, "debug.log");
        }
    }
    return !run.debugLogMissing && !run.debugLogWriteFailed;
}

void ReportMake(void* context, int ok, const char* name, const char* typeText, int N1, int N2, int N3)
{
    if (!ok)
        ReportMakeFailure(*static_cast<SolverRun*>(context), name, typeText, N1, N2, N3);
}

// The failure exit: everything freed and closed, no closing banners, "output_no.dat" untouched;
// the failure message is posted last so the dialog can end.
unsigned FailRun(SolverRun& run)
{
    FreeRunArrays(run);
    delete run.par;
    run.par = nullptr;
    CloseFile(run.outputDat);
    CloseFile(run.checkDat);
    // The window names the log only when the log holds the reason.
    const WPARAM log = CloseFailedRunLog(run) ? 0 : kRunLogNotWritten;
    PostMessage(run.hwnd, WM_SOLVER_FAILED, log, 0);
    return 0;
}

} // namespace

void SetRunConstants(SolverRun& run)
{
    run.eps0 = 8.854e-12f;
    run.mu0 = 1.256637e-6f;
    const double eps0 = run.eps0;
    const double mu0 = run.mu0;
    run.eta0 = static_cast<float>(std::sqrt(mu0 / eps0));
    run.c0 = static_cast<float>(1.0 / std::sqrt(eps0 * mu0));
}

void FreeRunArrays(SolverRun& run)
{
    FreePattern(run);
    FreeFieldPlots(run);
    FreeMurArrays(run);
    FreeSetupArrays(run);
}

CEvent SimulationStopEvent(false, false);

int ChooseThreadCount(int usableCpus, long long cells)
{
    const long long byWork = std::max(1LL, cells / kMinCellsPerWorker);
    return static_cast<int>(std::max(1LL, std::min<long long>(std::max(1, usableCpus), byWork)));
}

unsigned FdtdSolverThread(HWND hwnd)
{
    return FdtdSolverRun(hwnd, kChooseThreads);
}

unsigned FdtdSolverRun(HWND hwnd, int threads)
{
    EngineOptions options;
    options.threads = threads;
    options.stop = &SimulationStopEvent;
    return FdtdSolverRun(hwnd, options);
}

namespace {

unsigned RunPhases(SolverRun& run)
{
    // Phase 0.
    run.debugLog = std::fopen("debug.log", "w");
    if (!run.debugLog) {
        run.debugLogMissing = true;
        std::printf("\nWarning !! Error opening debug.log file !!\n");
    }
    WriteOpeningLines(run);
    SetRunConstants(run);
    run.checkDat = std::fopen("check.dat", "w");
    if (!run.checkDat) {
        DebugLog(run, "check.dat file open error! \n\n");
        return FailRun(run);
    }
    run.par = new CReadPar("in_par.dat");
    if (!ValidateRun(run) || !LogsWritten(run))
        return FailRun(run);

    // Phases 1 to 22.
    if (!RunSetup(run))
        return FailRun(run);
    if (run.options->threads == kChooseThreads)
        run.threads = ChooseThreadCount(run.usableCpus,
                                        static_cast<long long>(run.imax) * run.jmax * run.kmax);
    DebugLog(run, "Solver threads: %d (usable CPUs: %d)\n\n", run.threads, run.usableCpus);

    // Phases 23 to 25.
    const LoopEnd end = RunTimeLoop(run);
    if (end == LoopEnd::Failed)
        return FailRun(run);

    // Phases 26 to 28.
    FreeRunArrays(run);
    if (run.outputDat) {
        const bool closed = std::fclose(run.outputDat) == 0;
        run.outputDat = nullptr;
        if (!closed) {
            ReportWriteFailure(run, "output.dat");
            return FailRun(run);
        }
    }
    if ((run.rowsSinceCheckpoint || end == LoopEnd::Stopped) && !WriteOutputNo(run.lastRowWritten)) {
        ReportWriteFailure(run, "output_no.dat");
        return FailRun(run);
    }
    WriteClosingLines(run);
    if (!LogsWritten(run) || !CloseLog(run, run.checkDat, "check.dat") || !CloseLog(run, run.debugLog, "debug.log"))
        return FailRun(run);
    delete run.par;
    run.par = nullptr;
    PostMessage(run.hwnd, end == LoopEnd::Stopped ? WM_SOLVER_STOPPED : WM_SOLVER_FINISHED, 0, 0);
    return 1;
}

} // namespace

unsigned FdtdSolverRun(HWND hwnd, const EngineOptions& options)
{
    SolverRun run;
    run.hwnd = hwnd;
    run.options = &options;
    run.threads = options.threads < 1 ? 1 : options.threads;
    run.usableCpus = ReadCpuBudget().usable();
    run.debugDump = DebugDumpRequested();
    // Every array the run cannot make is named in its log.
    const MakeReportScope reports(ReportMake, &run);
    try {
        return RunPhases(run);
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the named arrays (a table or list of the set-up).
        DebugLog(run, "Memory Allocation Error: the run ran out of memory !!\n\n");
        return FailRun(run);
    }
}
