// The six face pairs of Mur's boundary, described once: the coefficient set-up, the update and
// the history save all walk this table and read each pair's geometry from PlaneOf.
#pragma once

#include <algorithm>

#include "MurBoundary.h"
#include "SolverRun.h"

enum MurAxis { kX = 0, kY = 1, kZ = 2 }; // along i, j, k

// One E component on the two faces normal to one axis: the lower face at index 0 along it (down,
// front, left), the upper face at its max (up, back, right). Each boundary node b of a face has
// its inner neighbour a one node inside, at index 1 or max - 1.
struct MurPair {
    int component; // the tangential component: kX for EX, ...
    int normal;    // the axis both faces are normal to
    MurFaceId lower, upper;
};

// In the order of the update, since a pair reads nodes that a later pair writes: EX front/back
// writes the j = 0 line of k = 1 that EX down/up reads at the same i, and EZ left/right reads and
// overwrites nodes of EZ front/back at the same k. Within a pair every position is independent.
inline constexpr int kMurPairCount = 6;
inline constexpr MurPair kMurPairs[kMurPairCount] = {
    {kX, kZ, kEXdown, kEXup},
    {kX, kY, kEXfront, kEXback},
    {kY, kZ, kEYdown, kEYup},
    {kY, kX, kEYleft, kEYright},
    {kZ, kY, kEZfront, kEZback},
    {kZ, kX, kEZleft, kEZright},
};

// The faces' side names by normal axis, lower face first.
inline constexpr const char* kMurSideNames[3][2] = {{"left", "right"}, {"front", "back"}, {"down", "up"}};

// The pair a face belongs to; *lowerFace tells which of its faces it is.
inline const MurPair& PairOfFace(int face, bool* lowerFace)
{
    for (const MurPair& pair : kMurPairs)
        if (pair.lower == face || pair.upper == face) {
            *lowerFace = pair.lower == face;
            return pair;
        }
    *lowerFace = true;
    return kMurPairs[0];
}

inline int AxisMax(const SolverRun& run, int axis)
{
    return axis == kX ? run.imax : axis == kY ? run.jmax : run.kmax;
}

// The node index step along an axis (j varies fastest, then i, then k).
inline int AxisStep(const SolverRun& run, int axis)
{
    return axis == kX ? run.jmax + 1 : axis == kY ? 1 : (run.jmax + 1) * (run.imax + 1);
}

struct IndexRange {
    int first, last;
    bool holds(int v) const { return first <= v && v <= last; }
};

// A pair's faces in one run's grid. The face node index p = row * cols + col runs in node order:
// rowAxis is the slower of the face's two axes, colAxis the faster. A face's two history planes
// hold these rows one after the other, plane 0 (the plane of lower index) first.
struct MurPlane {
    int component, normal;
    int tangent; // the face's axis other than the component's
    int rowAxis, colAxis;
    int rows, cols;   // face nodes along rowAxis and colAxis
    int max[3];       // imax, jmax, kmax
    int rowStep, colStep, normalStep; // node index steps

    // Where coefficients are computed (and, along rowAxis, which rows the update walks; it walks
    // every column): along the component its edges 0 .. max - 1, along the tangent the nodes
    // inside, 1 .. max - 1.
    IndexRange computed(int axis) const
    {
        return {axis == component ? 0 : 1, max[axis] - 1};
    }
    // The second-order region, where a Laplacian's neighbours are computed nodes too.
    IndexRange secondOrder(int axis) const
    {
        return {axis == component ? 1 : 2, max[axis] - 2};
    }
    // s1 and s2 of the second-order formula: the p steps along the face's first and second axis
    // in x, y, z order.
    int s1() const { return pStep(std::min(component, tangent)); }
    int s2() const { return pStep(std::max(component, tangent)); }
    int pStep(int axis) const { return axis == colAxis ? 1 : cols; }

    int normalMax() const { return max[normal]; }
    int innerIndex(bool lowerFace) const { return lowerFace ? 1 : max[normal] - 1; }
    // The normal index of a face's history plane 0: its boundary plane on a lower face, its
    // inner plane on an upper one.
    int firstHistoryPlane(bool lowerFace) const { return lowerFace ? 0 : max[normal] - 1; }
    // The node of face position (row, col) on the plane at index n along the normal.
    int node(int row, int col, int n) const { return row * rowStep + col * colStep + n * normalStep; }
};

inline MurPlane PlaneOf(const SolverRun& run, const MurPair& pair)
{
    MurPlane g{};
    g.component = pair.component;
    g.normal = pair.normal;
    g.tangent = 3 - pair.component - pair.normal;
    // k is the slowest axis in node order, then i, then j.
    auto slower = [](int a, int b) { return a == kZ || (a == kX && b == kY); };
    g.rowAxis = slower(g.component, g.tangent) ? g.component : g.tangent;
    g.colAxis = g.rowAxis == g.component ? g.tangent : g.component;
    for (int a = 0; a < 3; ++a)
        g.max[a] = AxisMax(run, a);
    g.rows = g.max[g.rowAxis] + 1;
    g.cols = g.max[g.colAxis] + 1;
    g.rowStep = AxisStep(run, g.rowAxis);
    g.colStep = AxisStep(run, g.colAxis);
    g.normalStep = AxisStep(run, g.normal);
    return g;
}
