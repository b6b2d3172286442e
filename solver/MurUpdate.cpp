// Mur boundary update: the tangential E on the six faces from the face coefficients and the two
// saved planes of each face, then the saving of those planes for the next steps.
#include <cstring>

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

// One position of a face pair: the lower face's boundary value first, then the upper face's.
inline void UpdatePosition(float* E, const MurFace& lower, const MurFace& upper, int p, int bLow,
                           int aLow, int bUp, int aUp, bool second, int s1, int s2)
{
    E[bLow] = MurValue(lower, true, p, E[aLow], second, s1, s2);
    E[bUp] = MurValue(upper, false, p, E[aUp], second, s1, s2);
}

// Copies one plane of a component into a history plane, p counting over (outer, inner).
template <typename NodeOf>
void SavePlane(float* dst, const float* E, int outerCount, int innerCount, NodeOf nodeOf)
{
    int p = 0;
    for (int a = 0; a < outerCount; ++a)
        for (int b = 0; b < innerCount; ++b, ++p)
            dst[p] = E[nodeOf(a, b)];
}

} // namespace

void UpdateMurBoundary(SolverRun& run)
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

    // Pair 1: EX on down and up.
    for (int i = 0; i <= imax - 1; ++i)
        for (int j = 0; j <= jmax; ++j) {
            const bool second = so && i >= 1 && i <= imax - 2 && j >= 2 && j <= jmax - 2;
            UpdatePosition(Ex, f[kEXdown], f[kEXup], i * J + j, node(i, j, 0), node(i, j, 1),
                           node(i, j, kmax), node(i, j, kmax - 1), second, J, 1);
        }
    // Pair 2: EX on front and back.
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax; ++i) {
            const bool second = so && i >= 1 && i <= imax - 2 && k >= 2 && k <= kmax - 2;
            UpdatePosition(Ex, f[kEXfront], f[kEXback], k * I + i, node(i, 0, k), node(i, 1, k),
                           node(i, jmax, k), node(i, jmax - 1, k), second, 1, I);
        }
    // Pair 3: EY on down and up.
    for (int i = 1; i <= imax - 1; ++i)
        for (int j = 0; j <= jmax; ++j) {
            const bool second = so && i >= 2 && i <= imax - 2 && j >= 1 && j <= jmax - 2;
            UpdatePosition(Ey, f[kEYdown], f[kEYup], i * J + j, node(i, j, 0), node(i, j, 1),
                           node(i, j, kmax), node(i, j, kmax - 1), second, J, 1);
        }
    // Pair 4: EY on left and right.
    for (int k = 1; k <= kmax - 1; ++k)
        for (int j = 0; j <= jmax; ++j) {
            const bool second = so && j >= 1 && j <= jmax - 2 && k >= 2 && k <= kmax - 2;
            UpdatePosition(Ey, f[kEYleft], f[kEYright], k * J + j, node(0, j, k), node(1, j, k),
                           node(imax, j, k), node(imax - 1, j, k), second, 1, J);
        }
    // Pair 5: EZ on front and back.
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax; ++i) {
            const bool second = so && i >= 2 && i <= imax - 2 && k >= 1 && k <= kmax - 2;
            UpdatePosition(Ez, f[kEZfront], f[kEZback], k * I + i, node(i, 0, k), node(i, 1, k),
                           node(i, jmax, k), node(i, jmax - 1, k), second, 1, I);
        }
    // Pair 6: EZ on left and right.
    for (int k = 0; k <= kmax - 1; ++k)
        for (int j = 0; j <= jmax; ++j) {
            const bool second = so && j >= 2 && j <= jmax - 2 && k >= 1 && k <= kmax - 2;
            UpdatePosition(Ez, f[kEZleft], f[kEZright], k * J + j, node(0, j, k), node(1, j, k),
                           node(imax, j, k), node(imax - 1, j, k), second, 1, J);
        }
}

void SaveMurHistories(SolverRun& run)
{
    MurState& m = *run.mur;
    MurFace* f = m.face;
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int I = imax + 1, J = jmax + 1, K = kmax + 1;
    const int N = run.N;
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;

    // First order never reads the older level, so its b-arrays stay zero.
    if (m.secondOrder) {
        const int order[kMurFaceCount] = {kEXdown, kEXup,  kEYdown, kEYup,    kEXfront, kEXback,
                                          kEZfront, kEZback, kEYleft, kEYright, kEZleft, kEZright};
        for (int id : order)
            std::memcpy(f[id].Eb, f[id].En, sizeof(float) * 2 * f[id].F);
    }

    // Down and up: the two planes are adjacent in node order, one run of 2F entries.
    const int plane = I * J;
    std::memcpy(f[kEXdown].En, Ex + NodeIndex(run, 0, 0, 0), sizeof(float) * 2 * plane);
    std::memcpy(f[kEXup].En, Ex + NodeIndex(run, 0, 0, kmax - 1), sizeof(float) * 2 * plane);
    std::memcpy(f[kEYdown].En, Ey + NodeIndex(run, 0, 0, 0), sizeof(float) * 2 * plane);
    std::memcpy(f[kEYup].En, Ey + NodeIndex(run, 0, 0, kmax - 1), sizeof(float) * 2 * plane);

    // Front and back: p = k(imax+1) + i.
    for (int slot = 0; slot < 2; ++slot) {
        const int jLow = slot;             // j = 0, then 1
        const int jHigh = jmax - 1 + slot; // j = jmax-1, then jmax
        const int F = f[kEXfront].F;
        auto lowNode = [&](int k, int i) { return NodeIndex(run, i, jLow, k); };
        auto highNode = [&](int k, int i) { return NodeIndex(run, i, jHigh, k); };
        SavePlane(f[kEXfront].En + slot * F, Ex, K, I, lowNode);
        SavePlane(f[kEXback].En + slot * F, Ex, K, I, highNode);
        SavePlane(f[kEZfront].En + slot * F, Ez, K, I, lowNode);
        SavePlane(f[kEZback].En + slot * F, Ez, K, I, highNode);
    }
    // Left and right: p = k(jmax+1) + j.
    for (int slot = 0; slot < 2; ++slot) {
        const int iLow = slot;
        const int iHigh = imax - 1 + slot;
        const int F = f[kEYleft].F;
        auto lowNode = [&](int k, int j) { return NodeIndex(run, iLow, j, k); };
        auto highNode = [&](int k, int j) { return NodeIndex(run, iHigh, j, k); };
        SavePlane(f[kEYleft].En + slot * F, Ey, K, J, lowNode);
        SavePlane(f[kEYright].En + slot * F, Ey, K, J, highNode);
        SavePlane(f[kEZleft].En + slot * F, Ez, K, J, lowNode);
        SavePlane(f[kEZright].En + slot * F, Ez, K, J, highNode);
    }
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
