/*
 * Routes the plain forms of operator new and delete through Allocate and Release, which keep a
 * running count of the bytes held. The two scope classes only set and read the shared atomics that
 * steer these functions. That state is global, so scopes of the same kind must not overlap: the
 * inner one would reset the values of the outer.
 */
#include "AllocationHooks.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<long long> g_held{0};
std::atomic<long long> g_base{0};
std::atomic<long long> g_peak{0};
std::atomic<bool> g_counting{false};

std::atomic<std::size_t> g_limit{0}; // 0: no limit
std::atomic<int> g_failures{0};

void* Allocate(std::size_t n)
{
    const std::size_t limit = g_limit.load();
    // The limit itself fails too: with 1000, a request for 999 bytes passes and one for 1000 does
    // not.
    if (limit != 0 && n >= limit) {
        ++g_failures;
        return nullptr;
    }
    // malloc(0) may return null, which would look like a failed allocation.
    void* p = std::malloc(n ? n : 1);
    if (!p)
        return nullptr;
    // Counts the usable size, which can exceed n, because Release can ask for the same number from
    // the pointer alone.
    const long long held = g_held += static_cast<long long>(::malloc_usable_size(p));
    if (g_counting.load(std::memory_order_relaxed)) {
        long long peak = g_peak.load();
        // A failed exchange loads the current peak, so the loop ends once another thread has
        // stored a higher one.
        while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
        }
    }
    return p;
}

void Release(void* p)
{
    if (!p)
        return;
    // The size must be read before the block is freed.
    g_held -= static_cast<long long>(::malloc_usable_size(p));
    std::free(p);
}

} // namespace

AllocationPeak::AllocationPeak()
{
    g_base = g_held.load();
    g_peak = g_base.load();
    // Switched on last, when base and peak already hold the new start.
    g_counting = true;
}

AllocationPeak::~AllocationPeak()
{
    g_counting = false;
}

std::size_t AllocationPeak::Peak() const
{
    const long long above = g_peak.load() - g_base.load();
    return above > 0 ? static_cast<std::size_t>(above) : 0;
}

FailAllocationsFrom::FailAllocationsFrom(std::size_t bytes)
{
    g_failures = 0;
    g_limit = bytes;
}

FailAllocationsFrom::~FailAllocationsFrom()
{
    g_limit = 0;
}

int FailAllocationsFrom::Failures()
{
    return g_failures.load();
}

// Every plain form is replaced, so that memory from one family is never freed by another.
void* operator new(std::size_t n)
{
    if (void* p = Allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    if (void* p = Allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
