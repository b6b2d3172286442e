// solver_run DIR: runs the solver on DIR/in_par.dat (with DIR as the current directory) and
// prints the name of the final message the run posted. Exit status 0 only for a finished run.
#include <cstdio>
#include <mutex>

#include "FdtdSolver.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "Messages.h"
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: solver_run DIR\n");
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
    FdtdSolverThread(hwnd);
    UnregisterHandle(hwnd);
    SetUiService(nullptr);

    const char* name = MessageName(last);
    std::printf("%s\n", name ? name : "no final message");
    return last == WM_SOLVER_FINISHED ? 0 : 1;
}
