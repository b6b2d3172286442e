// solver_run [--threads N] DIR: runs the solver on DIR/in_par.dat (with DIR as the current
// directory) and prints the name of the final message the run posted. Exit status 0 only for a
// finished run. Without --threads the run chooses its thread count as the program's run does;
// N forces the count (for comparisons).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "FdtdSolver.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Process.h"
#include "SolverMessages.h"

namespace {

const char* MessageName(UINT msg)
{
    switch (msg) {
    case WM_SOLVER_FINISHED: return "WM_SOLVER_FINISHED";
    case WM_SOLVER_STOPPED: return "WM_SOLVER_STOPPED";
    case WM_SOLVER_FAILED: return "WM_SOLVER_FAILED";
    default: return nullptr;
    }
}

} // namespace

int main(int argc, char** argv)
{
    PrepareProcess();
    int threads = 0;
    if (argc == 4 && std::strcmp(argv[1], "--threads") == 0) {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || n < 1 || n > 4096) {
            std::fprintf(stderr, "solver_run: --threads needs a count from 1 to 4096\n");
            return 2;
        }
        threads = static_cast<int>(n);
        argv += 2;
        argc -= 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: solver_run [--threads N] DIR\n");
        return 2;
    }
    if (!SetCurrentDirectory(argv[1])) {
        std::fprintf(stderr, "solver_run: cannot change to %s\n", argv[1]);
        return 2;
    }
    ConsoleUiService console;
    SetUiService(&console);

    std::mutex mutex;
    UINT last = 0;
    const HWND hwnd = RegisterHandle([&](HWND, UINT msg, WPARAM, LPARAM) {
        if (MessageName(msg)) {
            std::lock_guard<std::mutex> lock(mutex);
            last = msg;
        }
    });
    if (threads > 0)
        FdtdSolverRun(hwnd, threads);
    else
        FdtdSolverThread(hwnd);
    UnregisterHandle(hwnd);
    SetUiService(nullptr);

    const char* name = MessageName(last);
    std::printf("%s\n", name ? name : "no final message");
    return last == WM_SOLVER_FINISHED ? 0 : 1;
}
