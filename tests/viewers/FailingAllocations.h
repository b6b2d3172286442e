// Allocations through operator new fail from a size on, while a guard lives: a test can make one
// large table fail and see how its owner copes, without the memory running out for real.
#pragma once

#include <cstddef>

class FailAllocationsFrom {
public:
    explicit FailAllocationsFrom(std::size_t bytes);
    ~FailAllocationsFrom();
    FailAllocationsFrom(const FailAllocationsFrom&) = delete;
    FailAllocationsFrom& operator=(const FailAllocationsFrom&) = delete;
    // How many allocations failed meanwhile.
    static int Failures();
};
