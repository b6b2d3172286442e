// Mur boundary update: the tangential E on the six faces from the face coefficients and the two
// saved planes of each face, then the saving of those planes for the next steps.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "FastClones.h"
#include "MurBoundary.h"

namespace {

// The new boundary value at face node p. Ea is the inner neighbour's value of this step; plane 0
// of a history is the boundary plane on a lower face and the inner plane on an upper one.
inline float MurValue(const MurFace& f, bool lowerFace, int p, float Ea, bool second, int s1,
                      int s2)
{
    const float* nb = f.En + (lowerFace ? 0 : f.F); // boundary plane, level n
    const float* na = f.En + (lowerFace ? f.F : 0); // inner plane, level n
    const double C1 = f.AABCE[0][p];
    const double C5 = f.AABCE[4][p];
    if (!second)
        return static_cast<float>(C5 * na[p] + (static_cast<double>(Ea) - nb[p]) * C1);
    const float* bb = f.Eb + (lowerFace ? 0 : f.F);
    const float* ba = f.Eb + (lowerFace ? f.F : 0);
    const double C2 = f.AABCE[1][p];
    const double C3 = f.AABCE[2][p];
    const double C4 = f.AABCE[3][p];
    auto L = [p](const float* X, int s) {
        return static_cast<double>(X[p + s]) - 2.0 * X[p] + X[p - s];
    };
    return static_cast<float>(C5 * ba[p] + (static_cast<double>(Ea) + bb[p]) * C1
                              + (static_cast<double>(na[p]) + nb[p]) * C2
                              + (L(nb, s1) + L(na, s1)) * C3 + (L(nb, s2) + L(na, s2)) * C4);
}

// Which faces of a pair an update writes.
enum MurFaces { kLowerFace = 1, kUpperFace = 2, kBothFaces = 3 };

// One position of a face pair: the lower face's boundary value first, then the upper face's.
inline void UpdatePosition(float* E, const MurFace& lower, const MurFace& upper, int p, int bLow,
                           int aLow, int bUp, int aUp, bool second, int s1, int s2, int faces)
{
    if (faces & kLowerFace)
        E[bLow] = MurValue(lower, true, p, E[aLow], second, s1, s2);
    if (faces & kUpperFace)
        E[bUp] = MurValue(upper, false, p, E[aUp], second, s1, s2);
}

// The update runs as six face pairs in this order, since a pair reads nodes that a later pair
// writes: the EX front/back pair writes the j = 0 line of k = 1 that the EX down/up pair reads
// at the same i, and the EZ left/right pair reads and overwrites nodes of the EZ front/back pair
// at the same k. Within a pair every position is independent. Pairs 0 to 5: EX down/up (rows i,
// columns j), EX front/back (rows k, columns i), EY down/up (i, j), EY left/right (k, j), EZ
// front/back (k, i), EZ left/right (k, j).
constexpr int kMurPairCount = 6;

// The number of outer rows of a pair, from *first.
int MurPairRows(const SolverRun& run, int pair, int* first)
{
    // The outer loop of each pair: i for the down/up pairs, k for the others.
    switch (pair) {
    case 0: *first = 0; return run.imax;     // EX down/up, i = 0 .. imax-1
    case 1: *first = 1; return run.kmax - 1; // EX front/back, k = 1 .. kmax-1
    case 2: *first = 1; return run.imax - 1; // EY down/up, i = 1 .. imax-1
    case 3: *first = 1; return run.kmax - 1; // EY left/right, k = 1 .. kmax-1
    case 4: *first = 0; return run.kmax;     // EZ front/back, k = 0 .. kmax-1
    default: *first = 0; return run.kmax;    // EZ left/right, k = 0 .. kmax-1
    }
}

void UpdateMurPair(SolverRun& run, int pair, int rowBegin, int rowEnd, int colBegin, int colEnd,
                   int faces = kBothFaces)
{
    MurState& m = *run.mur;
    const MurFace* f = m.face;
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int I = imax + 1, J = jmax + 1;
    const int N = run.N;
    const bool so = m.secondOrder;
    float* Ex = run.Field_E;
    float* Ey = run.Field_E + N;
    float* Ez = run.Field_E + 2 * N;
    auto node = [&](int i, int j, int k) { return NodeIndex(run, i, j, k); };

    switch (pair) {
    case 0: // EX on down and up.
        for (int i = rowBegin; i < rowEnd; ++i)
            for (int j = std::max(colBegin, 0); j <= std::min(jmax, colEnd - 1); ++j) {
                const bool second = so && i >= 1 && i <= imax - 2 && j >= 2 && j <= jmax - 2;
                UpdatePosition(Ex, f[kEXdown], f[kEXup], i * J + j, node(i, j, 0), node(i, j, 1),
                               node(i, j, kmax), node(i, j, kmax - 1), second, J, 1, faces);
            }
        break;
    case 1: // EX on front and back.
        for (int k = rowBegin; k < rowEnd; ++k)
            for (int i = std::max(colBegin, 0); i <= std::min(imax, colEnd - 1); ++i) {
                const bool second = so && i >= 1 && i <= imax - 2 && k >= 2 && k <= kmax - 2;
                UpdatePosition(Ex, f[kEXfront], f[kEXback], k * I + i, node(i, 0, k), node(i, 1, k),
                               node(i, jmax, k), node(i, jmax - 1, k), second, 1, I, faces);
            }
        break;
    case 2: // EY on down and up.
        for (int i = rowBegin; i < rowEnd; ++i)
            for (int j = std::max(colBegin, 0); j <= std::min(jmax, colEnd - 1); ++j) {
                const bool second = so && i >= 2 && i <= imax - 2 && j >= 1 && j <= jmax - 2;
                UpdatePosition(Ey, f[kEYdown], f[kEYup], i * J + j, node(i, j, 0), node(i, j, 1),
                               node(i, j, kmax), node(i, j, kmax - 1), second, J, 1, faces);
            }
        break;
    case 3: // EY on left and right.
        for (int k = rowBegin; k < rowEnd; ++k)
            for (int j = std::max(colBegin, 0); j <= std::min(jmax, colEnd - 1); ++j) {
                const bool second = so && j >= 1 && j <= jmax - 2 && k >= 2 && k <= kmax - 2;
                UpdatePosition(Ey, f[kEYleft], f[kEYright], k * J + j, node(0, j, k), node(1, j, k),
                               node(imax, j, k), node(imax - 1, j, k), second, 1, J, faces);
            }
        break;
    case 4: // EZ on front and back.
        for (int k = rowBegin; k < rowEnd; ++k)
            for (int i = std::max(colBegin, 0); i <= std::min(imax, colEnd - 1); ++i) {
                const bool second = so && i >= 2 && i <= imax - 2 && k >= 1 && k <= kmax - 2;
                UpdatePosition(Ez, f[kEZfront], f[kEZback], k * I + i, node(i, 0, k), node(i, 1, k),
                               node(i, jmax, k), node(i, jmax - 1, k), second, 1, I, faces);
            }
        break;
    default: // EZ on left and right.
        for (int k = rowBegin; k < rowEnd; ++k)
            for (int j = std::max(colBegin, 0); j <= std::min(jmax, colEnd - 1); ++j) {
                const bool second = so && j >= 2 && j <= jmax - 2 && k >= 1 && k <= kmax - 2;
                UpdatePosition(Ez, f[kEZleft], f[kEZright], k * J + j, node(0, j, k), node(1, j, k),
                               node(imax, j, k), node(imax - 1, j, k), second, 1, J, faces);
            }
        break;
    }
}

// ---- the same update, a row of positions at a time in vector loops ----

using D = double;

// MurValue's first-order formula for len positions in a row.
FAST_CLONES void MurFirstRow(float* __restrict e, const float* __restrict ea,
                             const float* __restrict nb, const float* __restrict na,
                             const float* __restrict c1, const float* __restrict c5, int len)
{
    for (int t = 0; t < len; ++t)
        e[t] = static_cast<float>(D(c5[t]) * na[t] + (D(ea[t]) - nb[t]) * D(c1[t]));
}

// MurValue's second-order formula for len positions in a row; s1 and s2 are the position steps
// of the two axes of the face.
FAST_CLONES void MurSecondRow(float* __restrict e, const float* __restrict ea,
                              const float* __restrict nb, const float* __restrict na,
                              const float* __restrict bb, const float* __restrict ba,
                              const float* __restrict c1, const float* __restrict c2,
                              const float* __restrict c3, const float* __restrict c4,
                              const float* __restrict c5, int s1, int s2, int len)
{
    for (int t = 0; t < len; ++t) {
        const D l1 = (D(nb[t + s1]) - 2.0 * nb[t] + nb[t - s1]) + (D(na[t + s1]) - 2.0 * na[t] + na[t - s1]);
        const D l2 = (D(nb[t + s2]) - 2.0 * nb[t] + nb[t - s2]) + (D(na[t + s2]) - 2.0 * na[t] + na[t - s2]);
        e[t] = static_cast<float>(D(c5[t]) * ba[t] + (D(ea[t]) + bb[t]) * D(c1[t])
                                  + (D(na[t]) + nb[t]) * D(c2[t]) + l1 * D(c3[t]) + l2 * D(c4[t]));
    }
}

// One row of a face pair: the position of column c is pRow + c, its boundary node b + c * step
// and its inner node a + c * step, for each face.
struct MurRow {
    float* E;
    const MurFace* lower;
    const MurFace* upper;
    int pRow;
    int bLow, aLow, bUp, aUp;
    int step;         // node step from one column to the next
    int first, last;  // columns of the row
    bool second;      // second order is used on this row at all ...
    int q0, q1;       // ... for the columns q0 .. q1
    int s1, s2;
};

MurRow MurPairRow(SolverRun& run, int pair, int row)
{
    MurState& m = *run.mur;
    const MurFace* f = m.face;
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int I = imax + 1, J = jmax + 1;
    const int N = run.N;
    const bool so = m.secondOrder;
    auto node = [&](int i, int j, int k) { return NodeIndex(run, i, j, k); };
    auto in = [](int v, int lo, int hi) { return lo <= v && v <= hi; };
    const int r = row;
    switch (pair) {
    case 0: // EX down/up: row i, columns j
        return {run.Field_E, &f[kEXdown], &f[kEXup], r * J, node(r, 0, 0), node(r, 0, 1),
                node(r, 0, kmax), node(r, 0, kmax - 1), 1, 0, jmax, so && in(r, 1, imax - 2), 2, jmax - 2, J, 1};
    case 1: // EX front/back: row k, columns i
        return {run.Field_E, &f[kEXfront], &f[kEXback], r * I, node(0, 0, r), node(0, 1, r),
                node(0, jmax, r), node(0, jmax - 1, r), J, 0, imax, so && in(r, 2, kmax - 2), 1, imax - 2, 1, I};
    case 2: // EY down/up: row i, columns j
        return {run.Field_E + N, &f[kEYdown], &f[kEYup], r * J, node(r, 0, 0), node(r, 0, 1),
                node(r, 0, kmax), node(r, 0, kmax - 1), 1, 0, jmax, so && in(r, 2, imax - 2), 1, jmax - 2, J, 1};
    case 3: // EY left/right: row k, columns j
        return {run.Field_E + N, &f[kEYleft], &f[kEYright], r * J, node(0, 0, r), node(1, 0, r),
                node(imax, 0, r), node(imax - 1, 0, r), 1, 0, jmax, so && in(r, 2, kmax - 2), 1, jmax - 2, 1, J};
    case 4: // EZ front/back: row k, columns i
        return {run.Field_E + 2 * N, &f[kEZfront], &f[kEZback], r * I, node(0, 0, r), node(0, 1, r),
                node(0, jmax, r), node(0, jmax - 1, r), J, 0, imax, so && in(r, 1, kmax - 2), 2, imax - 2, 1, I};
    default: // EZ left/right: row k, columns j
        return {run.Field_E + 2 * N, &f[kEZleft], &f[kEZright], r * J, node(0, 0, r), node(1, 0, r),
                node(imax, 0, r), node(imax - 1, 0, r), 1, 0, jmax, so && in(r, 1, kmax - 2), 2, jmax - 2, 1, J};
    }
}

// Columns c0 .. c1 of one face of a row, all of one order.
void MurSegment(const MurRow& w, const MurFace& f, bool lowerFace, int b, int a, int c0, int c1,
                bool second)
{
    const int len = c1 - c0 + 1;
    if (len <= 0)
        return;
    const int p = w.pRow + c0;
    const float* nb = f.En + (lowerFace ? 0 : f.F) + p;
    const float* na = f.En + (lowerFace ? f.F : 0) + p;
    const float* bb = f.Eb + (lowerFace ? 0 : f.F) + p;
    const float* ba = f.Eb + (lowerFace ? f.F : 0) + p;
    const float* const* C = f.AABCE;
    auto compute = [&](float* e, const float* ea, int from, int count) {
        if (second)
            MurSecondRow(e, ea, nb + from, na + from, bb + from, ba + from, C[0] + p + from,
                         C[1] + p + from, C[2] + p + from, C[3] + p + from, C[4] + p + from, w.s1,
                         w.s2, count);
        else
            MurFirstRow(e, ea, nb + from, na + from, C[0] + p + from, C[4] + p + from, count);
    };
    if (w.step == 1) {
        compute(w.E + b + c0, w.E + a + c0, 0, len);
        return;
    }
    // Strided nodes go through short contiguous buffers.
    constexpr int kChunk = 64;
    float inner[kChunk], out[kChunk];
    for (int from = 0; from < len; from += kChunk) {
        const int count = std::min(kChunk, len - from);
        const float* ea = w.E + a + static_cast<size_t>(c0 + from) * w.step;
        for (int t = 0; t < count; ++t)
            inner[t] = ea[static_cast<size_t>(t) * w.step];
        compute(out, inner, from, count);
        float* e = w.E + b + static_cast<size_t>(c0 + from) * w.step;
        for (int t = 0; t < count; ++t)
            e[static_cast<size_t>(t) * w.step] = out[t];
    }
}

void MurFaceRow(const MurRow& w, bool lowerFace, int c0, int c1)
{
    const MurFace& f = lowerFace ? *w.lower : *w.upper;
    const int b = lowerFace ? w.bLow : w.bUp, a = lowerFace ? w.aLow : w.aUp;
    if (!w.second) {
        MurSegment(w, f, lowerFace, b, a, c0, c1, false);
        return;
    }
    MurSegment(w, f, lowerFace, b, a, c0, std::min(c1, w.q0 - 1), false);
    MurSegment(w, f, lowerFace, b, a, std::max(c0, w.q0), std::min(c1, w.q1), true);
    MurSegment(w, f, lowerFace, b, a, std::max(c0, w.q1 + 1), c1, false);
}

// UpdateMurPair's values, a face row at a time: within a pair every position reads only its own
// inner node and the histories, so the lower face's row may go before the upper face's.
void UpdateMurPairRows(SolverRun& run, int pair, int rowBegin, int rowEnd, int colBegin,
                       int colEnd, int faces)
{
    for (int row = rowBegin; row < rowEnd; ++row) {
        const MurRow w = MurPairRow(run, pair, row);
        const int c0 = std::max(colBegin, w.first), c1 = std::min(w.last, colEnd - 1);
        if (faces & kLowerFace)
            MurFaceRow(w, true, c0, c1);
        if (faces & kUpperFace)
            MurFaceRow(w, false, c0, c1);
    }
}

int MurFaceRows(const SolverRun& run, int id)
{
    // Both planes of a face, row by row: down/up planes by i (rows of jmax + 1 entries), the
    // other faces by k (rows of imax + 1 or jmax + 1 entries).
    switch (id) {
    case kEXdown: case kEXup: case kEYdown: case kEYup: return 2 * (run.imax + 1);
    default: return 2 * (run.kmax + 1);
    }
}

// A face's two levels are saved in rows (MurFaceRows of them); rows are independent.
void SaveMurFaceRows(SolverRun& run, int id, int rowBegin, int rowEnd)
{
    MurState& m = *run.mur;
    MurFace& face = m.face[id];
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int I = imax + 1, J = jmax + 1, K = kmax + 1;
    const int N = run.N;
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;

    const bool downUp = id == kEXdown || id == kEXup || id == kEYdown || id == kEYup;
    const bool frontBack = id == kEXfront || id == kEXback || id == kEZfront || id == kEZback;
    const int rowLength = downUp ? J : frontBack ? I : J;
    const size_t p0 = static_cast<size_t>(rowBegin) * rowLength;
    const size_t count = static_cast<size_t>(rowEnd - rowBegin) * rowLength;
    if (rowEnd <= rowBegin)
        return;

    // First order never reads the older level, so its b-arrays stay zero.
    if (m.secondOrder)
        std::memcpy(face.Eb + p0, face.En + p0, sizeof(float) * count);

    if (downUp) {
        // The two planes are adjacent in node order, one run of 2F entries.
        const float* E = (id == kEXdown || id == kEXup) ? Ex : Ey;
        const int k = (id == kEXdown || id == kEYdown) ? 0 : kmax - 1;
        std::memcpy(face.En + p0, E + NodeIndex(run, 0, 0, k) + p0, sizeof(float) * count);
        return;
    }
    const float* E = (id == kEXfront || id == kEXback) ? Ex : (id == kEYleft || id == kEYright) ? Ey : Ez;
    const bool upper = id == kEXback || id == kEZback || id == kEYright || id == kEZright;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const int slot = row / K, k = row % K;
        float* dst = face.En + static_cast<size_t>(row) * rowLength;
        if (frontBack) {
            // p = k(imax+1) + i; j = 0 then 1 in front, jmax-1 then jmax at the back.
            const int j = upper ? jmax - 1 + slot : slot;
            for (int i = 0; i < I; ++i)
                dst[i] = E[NodeIndex(run, i, j, k)];
        } else {
            // p = k(jmax+1) + j; i = 0 then 1 on the left, imax-1 then imax on the right.
            const int i = upper ? imax - 1 + slot : slot;
            std::memcpy(dst, E + NodeIndex(run, i, 0, k), sizeof(float) * J);
        }
    }
}

// Entries [c0, c1) of one row of a front or back face.
void SaveMurFaceEntries(SolverRun& run, int id, int row, int c0, int c1)
{
    MurState& m = *run.mur;
    MurFace& face = m.face[id];
    const int jmax = run.jmax, K = run.kmax + 1, I = run.imax + 1;
    const float* E = run.Field_E + (id == kEXfront || id == kEXback ? 0 : 2 * run.N);
    const bool upper = id == kEXback || id == kEZback;
    const size_t p0 = static_cast<size_t>(row) * I + c0;
    if (c1 <= c0)
        return;
    if (m.secondOrder)
        std::memcpy(face.Eb + p0, face.En + p0, sizeof(float) * (c1 - c0));
    const int slot = row / K, k = row % K;
    const int j = upper ? jmax - 1 + slot : slot;
    float* dst = face.En + p0 - c0;
    for (int i = c0; i < c1; ++i)
        dst[i] = E[NodeIndex(run, i, j, k)];
}

void SaveMurFace(SolverRun& run, int id)
{
    SaveMurFaceRows(run, id, 0, MurFaceRows(run, id));
}

} // namespace

void UpdateMurBoundary(SolverRun& run)
{
    for (int pair = 0; pair < kMurPairCount; ++pair) {
        int first = 0;
        const int rows = MurPairRows(run, pair, &first);
        UpdateMurPair(run, pair, first, first + rows, 0, INT_MAX);
    }
}

void UpdateMurLines(SolverRun& run, const LineBlock& block)
{
    // Every position is given to the line its inner neighbour lies on, so a worker reads only E
    // that it updated itself this step. The positions a pair writes and the earlier pairs read
    // (EX front/back at k = 1 and kmax - 1 for EX down/up; EZ front/back at i = 0, 1, imax - 1
    // and imax for EZ left/right) go to the same line, and each worker runs the pairs in their
    // order, so every read sees what the one-thread order gives it. Positions of i = 0 or imax,
    // which no E update writes, go to the line of i = 1 or imax - 1.
    const int imax = run.imax, kmax = run.kmax;
    auto owned = [&](int k, int i) { return block.holds(k, i, imax); };
    // The columns of plane k of EX front/back (frontBack false: of EZ front/back) whose lines
    // are held: [c0, c1). EX goes to the line of its own i, EZ to that of i clamped to
    // 1 .. imax - 1; both give column imax to line imax - 1.
    auto columns = [&](int k, bool ex, int* c0, int* c1) {
        int a = 0, b = 0;
        if (!block.columns(k, imax, &a, &b))
            return false;
        const int va = ex ? a : std::max(a, 1), vb = b - 1;
        if (va > vb)
            return false;
        *c0 = !ex && va == 1 ? 0 : va;
        *c1 = (vb == imax - 1 ? imax : vb) + 1;
        return true;
    };
    auto faces = [&](int lowerK, int lowerI, int upperK, int upperI) {
        return (owned(lowerK, lowerI) ? kLowerFace : 0) | (owned(upperK, upperI) ? kUpperFace : 0);
    };
    int c0 = 0, c1 = 0;
    for (int i = 0; i < imax; ++i) // EX down/up
        if (const int f = faces(1, i, kmax - 1, i))
            UpdateMurPairRows(run, 0, i, i + 1, 0, INT_MAX, f);
    for (int k = 1; k < kmax; ++k) // EX front/back
        if (columns(k, true, &c0, &c1))
            UpdateMurPairRows(run, 1, k, k + 1, c0, c1, kBothFaces);
    for (int i = 1; i < imax; ++i) // EY down/up
        if (const int f = faces(1, i, kmax - 1, i))
            UpdateMurPairRows(run, 2, i, i + 1, 0, INT_MAX, f);
    for (int k = 1; k < kmax; ++k) // EY left/right
        if (const int f = faces(k, 1, k, imax - 1))
            UpdateMurPairRows(run, 3, k, k + 1, 0, INT_MAX, f);
    for (int k = 0; k < kmax; ++k) // EZ front/back
        if (columns(k, false, &c0, &c1))
            UpdateMurPairRows(run, 4, k, k + 1, c0, c1, kBothFaces);
    for (int k = 0; k < kmax; ++k) // EZ left/right
        if (const int f = faces(k, 1, k, imax - 1))
            UpdateMurPairRows(run, 5, k, k + 1, 0, INT_MAX, f);
}

int MurValuesOfLine(const SolverRun& run, int k, int i)
{
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int J = jmax + 1;
    const int downUp = (k == 1 ? 1 : 0) + (k == kmax - 1 ? 1 : 0);
    const int sides = (i == 1 ? 1 : 0) + (i == imax - 1 ? 1 : 0);
    int n = downUp * J * (i >= 1 ? 2 : 1);              // EX (and EY) down/up
    if (k >= 1)
        n += 2 * (1 + (i == imax - 1 ? 1 : 0)) + sides * J; // EX front/back, EY left/right
    if (i >= 1)
        n += 2 * (1 + sides);                          // EZ front/back
    n += sides * J;                                    // EZ left/right
    return n;
}

void SaveMurBlock(SolverRun& run, const LineBlock& block)
{
    const int imax = run.imax, kmax = run.kmax;
    const int I = imax + 1, K = kmax + 1;
    auto plane = [&](int k) { return std::clamp(k, 0, kmax - 1); };
    auto column = [&](int i) { return std::clamp(i, 0, imax - 1); };
    for (int id = 0; id < kMurFaceCount; ++id) {
        const bool downUp = id == kEXdown || id == kEXup || id == kEYdown || id == kEYup;
        const bool frontBack = id == kEXfront || id == kEXback || id == kEZfront || id == kEZback;
        const bool upper = id == kEXup || id == kEYup || id == kEXback || id == kEZback
            || id == kEYright || id == kEZright;
        if (downUp) {
            // Rows slot * I + i, both planes of column i on the line next to the face.
            int a = 0, b = 0;
            if (!block.columns(plane(upper ? kmax - 1 : 1), imax, &a, &b))
                continue;
            if (b == imax)
                b = I;
            for (int slot = 0; slot < 2; ++slot)
                SaveMurFaceRows(run, id, slot * I + a, slot * I + b);
        } else if (frontBack) {
            // Rows slot * K + k, entries i: the block's columns of plane k.
            for (int row = 0; row < 2 * K; ++row) {
                int a = 0, b = 0;
                if (!block.columns(plane(row % K), imax, &a, &b))
                    continue;
                SaveMurFaceEntries(run, id, row, a, b == imax ? I : b);
            }
        } else {
            // Rows slot * K + k, each a whole column i = slot (or imax - 1 + slot) of plane k.
            for (int row = 0; row < 2 * K; ++row) {
                const int i = upper ? imax - 1 + row / K : row / K;
                if (block.holds(plane(row % K), column(i), imax))
                    SaveMurFaceRows(run, id, row, row + 1);
            }
        }
    }
}

void SaveMurHistories(SolverRun& run)
{
    // Each face reads only E and writes only its own two levels, so the faces are independent.
    for (int id = 0; id < kMurFaceCount; ++id)
        SaveMurFace(run, id);
}

void ZeroMurHistories(SolverRun& run)
{
    if (!run.mur)
        return;
    for (MurFace& face : run.mur->face) {
        std::memset(face.En, 0, sizeof(float) * 2 * face.F);
        std::memset(face.Eb, 0, sizeof(float) * 2 * face.F);
    }
}
