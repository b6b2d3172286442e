// The unit of work of the fast loops' passes: a run of the lines (k, i), k < kmax, i < imax,
// numbered k * imax + i, along each of which a pass updates the nodes j = 0 .. jmax.
#pragma once

#include <algorithm>

// A worker's share of a pass: the lines with line0 <= k * imax + i < line1.
struct LineBlock {
    int line0 = 0, line1 = 0;

    bool holds(int k, int i, int imax) const
    {
        const int line = k * imax + i;
        return line0 <= line && line < line1;
    }
    // The i of plane k that the block holds: [*a, *b); false when there are none.
    bool columns(int k, int imax, int* a, int* b) const
    {
        *a = std::max(line0 - k * imax, 0);
        *b = std::min(line1 - k * imax, imax);
        return *a < *b;
    }
};
