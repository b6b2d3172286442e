// Mur boundary update: the tangential E on the six faces from the face coefficients and the two
// saved planes of each face, then the saving of those planes for the next steps; for the whole
// grid in the straightforward order, or for one block of lines of the fast loops.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "FastClones.h"
#include "MurBoundary.h"
#include "MurPairs.h"
#include "Sources.h"

namespace {

using D = double;

// Calls f(std::integral_constant<int, P>) for the pairs P in their order: the per-step loops are
// instances per pair, so that each knows its axes.
template <typename F>
void ForEachPair(F&& f)
{
    [&]<int... P>(std::integer_sequence<int, P...>) {
        (f(std::integral_constant<int, P>{}), ...);
    }(std::make_integer_sequence<int, kMurPairCount>{});
}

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

// Every position of pair P, the lower face's value first, then the upper face's. The rows are
// those with computed coefficients, the columns all of them: positions that no formula computes
// have zero coefficients and stay zero.
template <int P>
void UpdatePair(SolverRun& run)
{
    constexpr MurPair pair = kMurPairs[P];
    const MurPlane g = PlaneOf(run, pair);
    const MurState& m = *run.mur;
    const MurFace& lower = m.face[pair.lower];
    const MurFace& upper = m.face[pair.upper];
    float* E = run.Field_E + pair.component * run.N;
    const IndexRange rows = g.computed(g.rowAxis);
    const IndexRange rowSecond = g.secondOrder(g.rowAxis), colSecond = g.secondOrder(g.colAxis);
    const int s1 = g.s1(), s2 = g.s2(), n = g.normalStep;
    for (int row = rows.first; row <= rows.last; ++row)
        for (int col = 0; col < g.cols; ++col) {
            const bool second = m.secondOrder && rowSecond.holds(row) && colSecond.holds(col);
            const int p = row * g.cols + col;
            const int bLow = g.node(row, col, 0), bUp = g.node(row, col, g.normalMax());
            E[bLow] = MurValue(lower, true, p, E[bLow + n], second, s1, s2);
            E[bUp] = MurValue(upper, false, p, E[bUp - n], second, s1, s2);
        }
}

// ---- the same update, a row of positions at a time in vector loops ----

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

// What all rows of a pair share; RowOf gives a row.
struct MurRows {
    MurRow row0;       // row 0, second order left out
    bool secondOrder;  // abc_type 2
    IndexRange rowSecond;
    int rowStep;
};

MurRows RowsOf(SolverRun& run, const MurPair& pair, const MurPlane& g)
{
    const MurState& m = *run.mur;
    const int top = g.normalMax();
    const IndexRange q = g.secondOrder(g.colAxis);
    const MurRow row0{run.Field_E + pair.component * run.N, &m.face[pair.lower], &m.face[pair.upper],
                      0, 0, g.normalStep, top * g.normalStep, (top - 1) * g.normalStep, g.colStep,
                      0, g.cols - 1, false, q.first, q.last, g.s1(), g.s2()};
    return {row0, m.secondOrder, g.secondOrder(g.rowAxis), g.rowStep};
}

inline MurRow RowOf(const MurRows& rows, int row)
{
    MurRow w = rows.row0;
    const int shift = row * rows.rowStep;
    w.pRow = row * (w.last + 1);
    w.bLow += shift;
    w.aLow += shift;
    w.bUp += shift;
    w.aUp += shift;
    w.second = rows.secondOrder && rows.rowSecond.holds(row);
    return w;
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

// Columns c0 .. c1 of one face of a row: within a pair every position reads only its own inner
// node and the histories, so the lower face's row may go before the upper face's.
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

// ---- which line of the fast loops handles which position ----

// The lines (k, i) that hold the nodes of one face row: line (k, i) for the whole row, or, for a
// row along i, line (k, clamp(c, iLow, imax - 1)) for column c.
struct RowLines {
    int k = 0;
    int i = 0;
    bool alongI = false;
    int iLow = 0;
};

// The columns [*c0, *c1) of a row whose lines the block holds; false when there are none.
inline bool HeldColumns(const LineBlock& block, const RowLines& r, int imax, int cols, int* c0, int* c1)
{
    if (!r.alongI) {
        *c0 = 0;
        *c1 = cols;
        return block.holds(r.k, r.i, imax);
    }
    int a = 0, b = 0;
    if (!block.columns(r.k, imax, &a, &b))
        return false;
    const int va = std::max(a, r.iLow), vb = b - 1;
    if (va > vb)
        return false;
    *c0 = va == r.iLow ? 0 : va;
    *c1 = (vb == imax - 1 ? imax : vb) + 1;
    return true;
}

// The update of a position goes to the line its inner neighbour lies on, so a worker reads only
// E that it updated itself this step; positions outside the lines where the interior update
// writes the component (Ex and Ey need k >= 1, Ey and Ez i >= 1: positions at i = 0 or imax) go
// to the nearest of those lines. The positions a pair writes and the earlier pairs read (EX
// front/back at k = 1 and kmax - 1 for EX down/up; EZ front/back at i = 0, 1, imax - 1 and imax
// for EZ left/right) so go to the same line, and each worker runs the pairs in their order, so
// every read sees what the one-thread order gives it.
inline RowLines UpdateLines(const SolverRun& run, const MurPlane& g, int row, bool lowerFace)
{
    // Along an axis of the row other than its columns: the row's index or the inner plane's.
    auto at = [&](int axis) { return axis == g.rowAxis ? row : g.innerIndex(lowerFace); };
    RowLines r;
    r.alongI = g.colAxis == kX;
    r.iLow = g.component == kX ? 0 : 1;
    r.k = std::clamp(at(kZ), g.component == kZ ? 0 : 1, run.kmax - 1);
    r.i = r.alongI ? 0 : std::clamp(at(kX), r.iLow, run.imax - 1);
    return r;
}

// A history entry is saved with the line of its node (k and i clamped to the lines), the two
// planes of a face normal to k both with the plane next to the face.
inline RowLines SaveLines(const SolverRun& run, const MurPlane& g, int plane, int row, bool lowerFace)
{
    auto at = [&](int axis) { return axis == g.rowAxis ? row : g.firstHistoryPlane(lowerFace) + plane; };
    RowLines r;
    r.alongI = g.colAxis == kX;
    r.k = std::clamp(g.normal == kZ ? g.innerIndex(lowerFace) : at(kZ), 0, run.kmax - 1);
    r.i = r.alongI ? 0 : std::clamp(at(kX), 0, run.imax - 1);
    return r;
}

// The rows [*r0, *r1) of `rows` whose number lineOf(row), growing along the rows, the block holds:
// the line of rows that each lie on one line, or the plane of rows along i with a block of planes.
template <typename LineOf>
bool HeldRows(const LineBlock& block, IndexRange rows, LineOf&& lineOf, int* r0, int* r1)
{
    // Most blocks hold none of a face's lines: two looks tell.
    if (lineOf(rows.last) < block.line0 || lineOf(rows.first) >= block.line1)
        return false;
    auto firstFrom = [&](int line) {
        int lo = rows.first, hi = rows.last + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (lineOf(mid) < line)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    *r0 = firstFrom(block.line0);
    *r1 = firstFrom(block.line1);
    return *r0 < *r1;
}

inline int LineNumber(const SolverRun& run, const RowLines& r) { return r.k * run.imax + r.i; }

// The planes k that a block's lines lie in, as a block of plane numbers.
inline LineBlock PlanesOf(const LineBlock& block, int imax)
{
    return {block.line0 / imax, (block.line1 - 1) / imax + 1};
}

template <int P>
void UpdatePairBlock(SolverRun& run, const LineBlock& block)
{
    constexpr MurPair pair = kMurPairs[P];
    const MurPlane g = PlaneOf(run, pair);
    const IndexRange rows = g.computed(g.rowAxis);
    const MurRows shared = RowsOf(run, pair, g);
    if (g.colAxis == kX) {
        // Rows along i, each across the lines of one plane: on the block's planes, the columns
        // each face's row has on the block's lines.
        int r0 = 0, r1 = 0;
        auto planeOf = [&](int row) { return UpdateLines(run, g, row, true).k; };
        if (!HeldRows(PlanesOf(block, run.imax), rows, planeOf, &r0, &r1))
            return;
        for (int row = r0; row < r1; ++row) {
            int l0 = 0, l1 = 0, u0 = 0, u1 = 0;
            const bool lower = HeldColumns(block, UpdateLines(run, g, row, true), run.imax, g.cols, &l0, &l1);
            const bool upper = HeldColumns(block, UpdateLines(run, g, row, false), run.imax, g.cols, &u0, &u1);
            if (!lower && !upper)
                continue;
            const MurRow w = RowOf(shared, row);
            if (lower)
                MurFaceRow(w, true, l0, l1 - 1);
            if (upper)
                MurFaceRow(w, false, u0, u1 - 1);
        }
        return;
    }
    // Whole rows, each on one line: the rows of each face that the block holds.
    int held[2][2] = {};
    bool any[2] = {};
    for (int f = 0; f < 2; ++f) {
        auto lineOf = [&](int row) { return LineNumber(run, UpdateLines(run, g, row, f == 0)); };
        any[f] = HeldRows(block, rows, lineOf, &held[f][0], &held[f][1]);
    }
    if (!any[0] && !any[1])
        return;
    const int from = std::min(any[0] ? held[0][0] : INT_MAX, any[1] ? held[1][0] : INT_MAX);
    const int to = std::max(any[0] ? held[0][1] : INT_MIN, any[1] ? held[1][1] : INT_MIN);
    for (int row = from; row < to; ++row) {
        const bool lower = any[0] && held[0][0] <= row && row < held[0][1];
        const bool upper = any[1] && held[1][0] <= row && row < held[1][1];
        if (!lower && !upper)
            continue;
        const MurRow w = RowOf(shared, row);
        if (lower)
            MurFaceRow(w, true, 0, g.cols - 1);
        if (upper)
            MurFaceRow(w, false, 0, g.cols - 1);
    }
}

void UpdateBlock(SolverRun& run, const LineBlock& block)
{
    if (block.line0 >= block.line1)
        return;
    ForEachPair([&](auto p) { UpdatePairBlock<p>(run, block); });
}

// A boundary value costs about as much as three updates of a vectorised component (it is scalar
// and reads strided planes).
constexpr double kMurValueCost = 1.5;

void AddLineCosts(const SolverRun& run, std::vector<double>& cost)
{
    const int imax = run.imax;
    std::vector<int> values(cost.size(), 0);
    for (const MurPair& pair : kMurPairs) {
        const MurPlane g = PlaneOf(run, pair);
        const IndexRange rows = g.computed(g.rowAxis);
        for (int row = rows.first; row <= rows.last; ++row)
            for (bool lowerFace : {true, false}) {
                const RowLines r = UpdateLines(run, g, row, lowerFace);
                if (!r.alongI) {
                    values[r.k * imax + r.i] += g.cols;
                    continue;
                }
                for (int c = 0; c < g.cols; ++c)
                    ++values[r.k * imax + std::clamp(c, r.iLow, imax - 1)];
            }
    }
    for (size_t line = 0; line < cost.size(); ++line)
        cost[line] += kMurValueCost * values[line];
}

// ---- the history save ----

// Entries [c0, c1) of the history rows [r0, r1) of one face; row r of the two planes is row
// r % rows of plane r / rows. Rows are independent.
void SaveRows(SolverRun& run, const MurPair& pair, const MurPlane& g, bool lowerFace, int r0,
              int r1, int c0, int c1)
{
    if (r1 <= r0 || c1 <= c0)
        return;
    MurState& m = *run.mur;
    MurFace& face = m.face[lowerFace ? pair.lower : pair.upper];
    const float* E = run.Field_E + pair.component * run.N;
    const int plane0 = g.firstHistoryPlane(lowerFace);
    auto rowNode = [&](int r) { return g.node(r % g.rows, 0, plane0 + r / g.rows); };
    auto entry = [&](int r, int c) { return static_cast<size_t>(r) * g.cols + c; };
    const bool whole = c0 == 0 && c1 == g.cols;

    // First order never reads the older level, so its b-arrays stay zero.
    if (m.secondOrder) {
        if (whole)
            std::memcpy(face.Eb + entry(r0, 0), face.En + entry(r0, 0), sizeof(float) * entry(r1 - r0, 0));
        else
            for (int r = r0; r < r1; ++r)
                std::memcpy(face.Eb + entry(r, c0), face.En + entry(r, c0), sizeof(float) * (c1 - c0));
    }
    // On a face normal to k the rows of both planes follow each other in node order: one copy.
    if (whole && g.colStep == 1 && g.rowStep == g.cols && g.normalStep == g.rows * g.cols) {
        std::memcpy(face.En + entry(r0, 0), E + rowNode(r0), sizeof(float) * entry(r1 - r0, 0));
        return;
    }
    for (int r = r0; r < r1; ++r) {
        float* dst = face.En + entry(r, 0);
        const float* src = E + rowNode(r);
        if (g.colStep == 1) {
            std::memcpy(dst + c0, src + c0, sizeof(float) * (c1 - c0));
            continue;
        }
        for (int c = c0; c < c1; ++c)
            dst[c] = src[static_cast<size_t>(c) * g.colStep];
    }
}

void SaveAll(SolverRun& run)
{
    // Each face reads only E and writes only its own two levels, so the faces are independent.
    for (const MurPair& pair : kMurPairs) {
        const MurPlane g = PlaneOf(run, pair);
        for (bool lowerFace : {true, false})
            SaveRows(run, pair, g, lowerFace, 0, 2 * g.rows, 0, g.cols);
    }
}

void SaveBlock(SolverRun& run, const LineBlock& block)
{
    if (block.line0 >= block.line1)
        return;
    for (const MurPair& pair : kMurPairs) {
        const MurPlane g = PlaneOf(run, pair);
        const IndexRange rows{0, g.rows - 1};
        for (bool lowerFace : {true, false})
            for (int plane = 0; plane < 2; ++plane) {
                const int first = plane * g.rows; // the plane's first history row
                int r0 = 0, r1 = 0;
                if (g.colAxis == kX) {
                    // Rows along i, each across the lines of one plane: on the block's planes,
                    // the entries each row has on the block's lines.
                    auto planeOf = [&](int row) { return SaveLines(run, g, plane, row, lowerFace).k; };
                    if (!HeldRows(PlanesOf(block, run.imax), rows, planeOf, &r0, &r1))
                        continue;
                    for (int row = r0; row < r1; ++row) {
                        int c0 = 0, c1 = 0;
                        if (HeldColumns(block, SaveLines(run, g, plane, row, lowerFace), run.imax, g.cols, &c0, &c1))
                            SaveRows(run, pair, g, lowerFace, first + row, first + row + 1, c0, c1);
                    }
                    continue;
                }
                auto lineOf = [&](int row) { return LineNumber(run, SaveLines(run, g, plane, row, lowerFace)); };
                if (HeldRows(block, rows, lineOf, &r0, &r1))
                    SaveRows(run, pair, g, lowerFace, first + r0, first + r1, 0, g.cols);
            }
    }
}

bool SaveMayWaitForH(const SolverRun& run)
{
    // A face keeps the planes 0 and 1, or max - 1 and max, along its normal.
    for (const MurPair& pair : kMurPairs) {
        const int max = AxisMax(run, pair.normal);
        if (SourceBoxMeets(run, pair.component, pair.normal, 0, 1)
            || SourceBoxMeets(run, pair.component, pair.normal, max - 1, max))
            return false;
    }
    return true;
}

class MurHooks final : public Boundary {
public:
    void update(SolverRun& run) const override
    {
        ForEachPair([&](auto p) { UpdatePair<p>(run); });
    }
    void updateBlock(SolverRun& run, const LineBlock& block) const override { UpdateBlock(run, block); }
    void save(SolverRun& run) const override { SaveAll(run); }
    void saveBlock(SolverRun& run, const LineBlock& block) const override { SaveBlock(run, block); }
    bool saveMayWaitForH(const SolverRun& run) const override { return SaveMayWaitForH(run); }
    void addLineCosts(const SolverRun& run, std::vector<double>& cost) const override
    {
        AddLineCosts(run, cost);
    }
};

} // namespace

const Boundary& MurBoundaryHooks()
{
    static const MurHooks hooks;
    return hooks;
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
