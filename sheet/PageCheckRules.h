// The checks after OK of the lists, one convention for every page: each page declares
// `bool Check<Page>Page(const page&, int imax, int jmax, int kmax, CParameterErrors&)` beside
// itself and builds it on CheckList, which stores the code and the item's number of the first
// failure in the pending errors. Here are that engine and the conditions several lists share.
#pragma once

#include <cmath>
#include <functional>

#include "Capacities.h"
#include "Types.h"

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

// The solver works in single precision: its time step is at most the smallest cell over the
// speed of light, and its update coefficients grow as 1 / eps and 1 / mu. From this size,
// permittivity and permeability on, the time step is a positive float and every coefficient a
// finite one.
inline constexpr double kSmallestPositiveValue = 1e-30;

// A material the solver's coefficients hold: eps and mu from the smallest value on, losses not
// negative, every value a finite number.
inline bool MaterialFits(float eps, float loss, float mu, float lossH)
{
    const auto fits = [](float v, double low) { return std::isfinite(v) && double(v) >= low; };
    return fits(eps, kSmallestPositiveValue) && fits(mu, kSmallestPositiveValue) && fits(loss, 0.0) &&
           fits(lossH, 0.0);
}

// A frequency in GHz above 0 and up to 1e20 GHz, compared as the float that is stored: the
// solver takes it in hertz and as a wavenumber in single precision, which stay finite there.
inline constexpr double kHighestFrequency = 1e20;
inline bool FrequencyFitsHertz(double ghz)
{
    const float f = float(ghz);
    return f > 0.0f && double(f) <= kHighestFrequency;
}

// Every index a cell of the grid (0 .. kMaxCells - 1) and within its axis' cell count, every range in order.
inline bool IndexInDomain(int v, int max) { return v >= 0 && v < kMaxCells && v <= max; }
inline bool BoxInDomain(const BoxRanges& b, int imax, int jmax, int kmax)
{
    return IndexInDomain(b.is, imax) && IndexInDomain(b.ie, imax) && IndexInDomain(b.js, jmax) &&
           IndexInDomain(b.je, jmax) && IndexInDomain(b.ks, kmax) && IndexInDomain(b.ke, kmax) && b.is <= b.ie &&
           b.js <= b.je && b.ks <= b.ke;
}

// A list's count in 0..capacity (else code 1, text ""), then items 1..count in order: the first
// item whose code is not 0 stores that code and its number. Conditions are written as failures,
// so a value that is no finite number fails them.
bool CheckList(int count, int capacity, int& code, CString& no, const std::function<int(int n)>& codeOf);

inline bool SingleCell(const BoxRanges& b) { return b.is == b.ie && b.js == b.je && b.ks == b.ke; }

// Codes 2 to 6 of a source or an observation point: an axis 0..0 (2, 3, 4), a single cell (5),
// outside the domain (6).
int PlacedBoxCode(const BoxRanges& b, int imax, int jmax, int kmax);

inline bool PositiveFrequency(float f) { return f > 0.0f && std::isfinite(f); }
