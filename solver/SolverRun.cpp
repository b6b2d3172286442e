/*
 * Writes a run's log lines and failure reports, and makes and frees its unsigned 16-bit index
 * arrays. The reports pass through DebugLog, except that a failed "debug.log" is announced on
 * standard output. A failed write only sets a flag in the run, and LogsWritten, which RunSetup
 * calls after each phase that succeeds, turns it into a false result.
 */
#include "SolverRun.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void DebugLog(SolverRun& run, const char* fmt, ...)
{
    if (!run.debugLog)
        return;
    va_list args;
    va_start(args, fmt);
    if (std::vfprintf(run.debugLog, fmt, args) < 0)
        run.debugLogWriteFailed = true;
    va_end(args);
}

void CheckLog(SolverRun& run, const char* fmt, ...)
{
    if (!run.checkDat)
        return;
    va_list args;
    va_start(args, fmt);
    if (std::vfprintf(run.checkDat, fmt, args) < 0)
        run.checkDatWriteFailed = true;
    va_end(args);
}

void ReportOutOfMemory(SolverRun& run, const char* what, unsigned long long bytes)
{
    DebugLog(run, "Memory Allocation Error: %s of %llu bytes could not be made !!\n\n", what, bytes);
}

// Formatted into a fixed buffer: memory has just run out.
void ReportMakeFailure(SolverRun& run, const char* name, const char* typeText, int N1, int N2, int N3)
{
    const unsigned long long element = std::strcmp(typeText, "short int") == 0 ? sizeof(short) : 4;
    char what[256];
    int used = std::snprintf(what, sizeof what, "%s array %s", typeText, name);
    unsigned long long count = 1;
    const int dims[3] = {N1, N2, N3};
    // A zero count ends the list: N1 = 10, N2 = 11, N3 = 0 prints "[10][11]" and counts 110
    // elements, 440 bytes for float.
    const int shown = N3 != 0 ? 3 : N2 != 0 ? 2 : 1;
    for (int d = 0; d < shown; ++d) {
        // snprintf returns the length it wanted, so once the text is cut off, used passes the
        // buffer's size and further appends must stop.
        if (used >= 0 && used < static_cast<int>(sizeof what))
            used += std::snprintf(what + used, sizeof what - used, "[%d]", dims[d]);
        count *= dims[d] > 0 ? static_cast<unsigned long long>(dims[d]) : 0ull;
    }
    ReportOutOfMemory(run, what, count * element);
}

unsigned long long RegionSearchBytes(const SolverRun& run)
{
    // One int per node, as NumberRegions keeps in its slabs' local numbers.
    return static_cast<unsigned long long>(run.N) * sizeof(int);
}

void ReportWriteFailure(SolverRun& run, const char* file)
{
    if (std::strcmp(file, "debug.log") == 0) {
        std::printf("\ndebug.log could not be written !!\n");
        std::fflush(stdout);
        return;
    }
    DebugLog(run, "%s could not be written !!\n\n", file);
}

bool LogsWritten(SolverRun& run)
{
    if (run.debugLogWriteFailed) {
        ReportWriteFailure(run, "debug.log");
        return false;
    }
    if (run.checkDatWriteFailed) {
        ReportWriteFailure(run, "check.dat");
        return false;
    }
    return true;
}

bool MakeIndexArray(SolverRun& run, unsigned short*& handle, int count, const char* name)
{
    short* block = nullptr;
    const int ok = run.mem.MakeShort1D(&block, count, name);
    // Only the pointer type changes, so numbers above 32767 keep their 16 bits.
    handle = reinterpret_cast<unsigned short*>(block);
    return ok != 0;
}

void FreeIndexArray(SolverRun& run, unsigned short*& handle)
{
    short* block = reinterpret_cast<short*>(handle);
    run.mem.FreeShort1D(&block);
    handle = nullptr;
}
