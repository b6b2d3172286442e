/*
 * A mutex guards the flag and a condition variable wakes the waiters; each wait tests the flag
 * again after waking, since another thread may have taken it.
 */
#include "Event.h"

#include <chrono>

CEvent::CEvent(bool initiallyOwn, bool manualReset) : set_(initiallyOwn), manual_(manualReset) {}

bool CEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
    }
    cv_.notify_all();
    return true;
}

bool CEvent::ResetEvent()
{
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = false;
    return true;
}

bool CEvent::Lock(unsigned timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!set_ && timeoutMs != 0) {
        if (timeoutMs == 0xFFFFFFFFu)
            cv_.wait(lock, [this] { return set_; });
        else
            cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return set_; });
    }
    if (!set_)
        return false;
    // Cleared under the same lock that saw it set, so a single waiter takes an auto-reset event.
    if (!manual_)
        set_ = false;
    return true;
}

bool CEvent::IsSet() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return set_;
}
