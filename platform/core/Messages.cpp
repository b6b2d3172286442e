/*
 * Maps handles to sinks and delivers a post by calling the sink on the posting thread. The
 * registry mutex guards the map for short lookups and changes, while the delivery mutex spans a
 * whole sink call and so lets one thread deliver at a time. Code that needs both takes the
 * delivery mutex first.
 */
#include "Messages.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

struct Registry {
    std::mutex mutex;
    std::map<HWND, std::shared_ptr<MessageSink>> sinks;
    HWND next = 1;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Held while a sink runs, so that UnregisterHandle returns only when no delivery is in flight.
std::recursive_mutex& deliveryMutex()
{
    // Recursive, so a sink may itself post or unregister a handle.
    static std::recursive_mutex m;
    return m;
}

} // namespace

HWND RegisterHandle(MessageSink sink)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const HWND h = r.next++;
    r.sinks[h] = std::make_shared<MessageSink>(std::move(sink));
    return h;
}

void UnregisterHandle(HWND hwnd)
{
    std::lock_guard<std::recursive_mutex> delivery(deliveryMutex());
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.sinks.erase(hwnd);
}

bool IsHandleRegistered(HWND hwnd)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.sinks.count(hwnd) != 0;
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == 0)
        return FALSE;
    std::lock_guard<std::recursive_mutex> delivery(deliveryMutex());
    std::shared_ptr<MessageSink> sink;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.sinks.find(hwnd);
        if (it == r.sinks.end())
            return FALSE;
        // The shared copy keeps the running sink alive if it unregisters its own handle.
        sink = it->second;
    }
    (*sink)(hwnd, msg, wParam, lParam);
    return TRUE;
}
