/*
 * Replaces the global operator new and delete with malloc and free, and refuses requests of a set
 * size or larger while a guard holds the limit. The forms of new share one function that checks an
 * atomic limit and counts refusals; the throwing forms turn its null into std::bad_alloc. The
 * guard's constructor clears the count before it sets the limit, and its destructor lifts the
 * limit.
 */
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_limit{0}; // 0: no limit
std::atomic<int> g_failures{0};

void* Allocate(std::size_t n)
{
    const std::size_t limit = g_limit.load();
    if (limit != 0 && n >= limit) {
        ++g_failures;
        return nullptr;
    }
    // malloc(0) may return null, which the throwing forms would report as a failure, so a request
    // for 0 bytes takes 1.
    return std::malloc(n ? n : 1);
}
} // namespace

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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
