#include "SolverRun.h"

#include <cstdarg>

void DebugLog(SolverRun& run, const char* fmt, ...)
{
    if (!run.debugLog)
        return;
    va_list args;
    va_start(args, fmt);
    std::vfprintf(run.debugLog, fmt, args);
    va_end(args);
}

void CheckLog(SolverRun& run, const char* fmt, ...)
{
    if (!run.checkDat)
        return;
    va_list args;
    va_start(args, fmt);
    std::vfprintf(run.checkDat, fmt, args);
    va_end(args);
}

bool MakeIndexArray(SolverRun& run, unsigned short*& handle, int count, const char* name)
{
    short* block = nullptr;
    const int ok = run.mem.MakeShort1D(&block, count, name);
    handle = reinterpret_cast<unsigned short*>(block);
    return ok != 0;
}

void FreeIndexArray(SolverRun& run, unsigned short*& handle)
{
    short* block = reinterpret_cast<short*>(handle);
    run.mem.FreeShort1D(&block);
    handle = nullptr;
}
