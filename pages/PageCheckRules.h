// Conditions the checks after OK of several structure lists share.
#pragma once

// A box of cell indices: first and last along X, Y and Z.
struct BoxRanges {
    int is, ie, js, je, ks, ke;
};

// 2 when X is 0..0, 3 when Y is, 4 when Z is, else 0 (tested in that order).
inline int BoxZeroCode(const BoxRanges& b)
{
    if (b.is == 0 && b.ie == 0)
        return 2;
    if (b.js == 0 && b.je == 0)
        return 3;
    if (b.ks == 0 && b.ke == 0)
        return 4;
    return 0;
}

// Every index in 0..999 and within its axis' cell count, every range in order.
inline bool IndexInDomain(int v, int max) { return v >= 0 && v <= 999 && v <= max; }
inline bool BoxInDomain(const BoxRanges& b, int imax, int jmax, int kmax)
{
    return IndexInDomain(b.is, imax) && IndexInDomain(b.ie, imax) && IndexInDomain(b.js, jmax) &&
           IndexInDomain(b.je, jmax) && IndexInDomain(b.ks, kmax) && IndexInDomain(b.ke, kmax) && b.is <= b.ie &&
           b.js <= b.je && b.ks <= b.ke;
}
