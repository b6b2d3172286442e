// Hooks on operator new for tests: the peak of the bytes held while a scope lives, so that a
// test can bound the memory a call takes by what its input holds, and allocations that fail
// from a size on, so that a test can make one large table fail and see how its owner copes
// without the memory running out for real. Linked into a test program, it replaces the
// program's operator new and delete.
#pragma once

#include <cstddef>

class AllocationPeak {
public:
    // Counts from now: the bytes held at the start are the base.
    AllocationPeak();
    ~AllocationPeak();
    AllocationPeak(const AllocationPeak&) = delete;
    AllocationPeak& operator=(const AllocationPeak&) = delete;
    // The most bytes held at any one time since the start, above the base.
    std::size_t Peak() const;
};

class FailAllocationsFrom {
public:
    explicit FailAllocationsFrom(std::size_t bytes);
    ~FailAllocationsFrom();
    FailAllocationsFrom(const FailAllocationsFrom&) = delete;
    FailAllocationsFrom& operator=(const FailAllocationsFrom&) = delete;
    // How many allocations failed meanwhile.
    static int Failures();
};
