// A kernel-style event: auto- or manual-reset, set from any thread, polled or waited on.
#pragma once

#include <condition_variable>
#include <mutex>

class CEvent {
public:
    explicit CEvent(bool initiallyOwn = false, bool manualReset = false);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    bool SetEvent();
    bool ResetEvent();
    // Waits up to `timeoutMs` (0 polls); true when the event was set. An auto-reset event is
    // reset by the wait that finds it set.
    bool Lock(unsigned timeoutMs = 0xFFFFFFFFu);
    bool IsSet() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool set_;
    const bool manual_;
};
