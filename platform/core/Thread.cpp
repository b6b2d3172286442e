/*
 * Runs a procedure on a new thread and keeps its result for Join, which the destructor also calls.
 */
#include "Thread.h"

// `thread_` is declared last, so the other members are initialised before the procedure can
// finish.
CWinThread::CWinThread(std::function<unsigned()> proc)
    : thread_([this, proc = std::move(proc)] {
          result_ = proc();
          ended_.store(true);
      })
{
}

CWinThread::~CWinThread()
{
    Join();
}

unsigned CWinThread::Join()
{
    if (thread_.joinable())
        thread_.join();
    return result_;
}

std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC proc, HWND param)
{
    return std::make_unique<CWinThread>([proc, param] { return proc(param); });
}

std::unique_ptr<CWinThread> AfxBeginThread(std::function<unsigned()> proc)
{
    return std::make_unique<CWinThread>(std::move(proc));
}
