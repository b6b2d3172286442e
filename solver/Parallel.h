// The set-up's slab work on several threads. Each slab's work depends only on its number, so a
// slab whose thread cannot be started runs on the calling thread instead, with the same result;
// memory that runs out inside a slab is caught there, never left to end the process.
#pragma once

#include <atomic>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

// Runs job(t) for t = 0 .. slabs-1, slab 0 on the calling thread. False when a job ran out of
// memory (its work is then incomplete and the caller must not use it).
template <typename Job>
bool RunSlabs(int slabs, Job&& job)
{
    std::atomic<bool> outOfMemory{false};
    auto guarded = [&](int t) {
        try {
            job(t);
        } catch (const std::bad_alloc&) {
            outOfMemory.store(true);
        }
    };
    std::vector<std::thread> pool;
    std::vector<char> onCaller(slabs > 0 ? static_cast<size_t>(slabs) : 0, 0);
    bool reserved = true;
    try {
        pool.reserve(slabs > 1 ? static_cast<size_t>(slabs - 1) : 0);
    } catch (const std::bad_alloc&) {
        reserved = false;
    }
    for (int t = 1; t < slabs; ++t) {
        if (!reserved) {
            onCaller[t] = 1;
            continue;
        }
        try {
            pool.emplace_back(guarded, t);
        } catch (const std::system_error&) {
            onCaller[t] = 1;
        }
    }
    if (slabs > 0)
        guarded(0);
    for (int t = 1; t < slabs; ++t)
        if (onCaller[t])
            guarded(t);
    for (std::thread& th : pool)
        th.join();
    return !outOfMemory.load();
}
