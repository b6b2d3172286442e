// Worker threads: started at once, owned by the code that starts them and joined by it, so a
// thread is never abandoned while it may still touch the files or post messages.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "Types.h"

class CWinThread {
public:
    explicit CWinThread(std::function<unsigned()> proc);
    // Waits for the thread if it still runs.
    ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Waits until the thread has ended and answers its result; later calls answer it again.
    unsigned Join();
    // True once the thread procedure has returned (the thread may not be joined yet).
    bool HasEnded() const { return ended_.load(); }
    bool IsJoined() const { return !thread_.joinable(); }

private:
    std::atomic<bool> ended_{false};
    unsigned result_ = 0;
    std::thread thread_;
};

using AFX_THREADPROC = unsigned (*)(HWND);

std::unique_ptr<CWinThread> AfxBeginThread(AFX_THREADPROC proc, HWND param);
std::unique_ptr<CWinThread> AfxBeginThread(std::function<unsigned()> proc);
