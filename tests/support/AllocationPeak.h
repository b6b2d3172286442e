// The bytes that operator new holds, counted while a scope lives, so that a test can bound the
// memory a call takes by what its input holds. Linked into a test program, it replaces the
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
