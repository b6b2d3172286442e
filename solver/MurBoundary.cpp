// Mur boundary coefficients: the five coefficients of every face node, cleared under PEC items
// that lie on a face, packed per face pair and later loaded into the per-face arrays.
#include "MurBoundary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "MurPairs.h"
#include "Phases.h"
#include "ReadPar.h"

namespace {

// The headings of the face dumps, by face.
const char* const kFaceHeadings[kMurFaceCount] = {
    "AABC coefficients for EX down elements = %d\n",
    "AABC coefficients for EX up elements = %d\n",
    "AABC coefficients for EX front elements = %d\n",
    "AABC coefficients for EX back  elements = %d\n",
    "AABC coefficients for EY down  elements = %d\n",
    "AABC coefficients for EY up    elements = %d\n",
    "AABC coefficients for EY left  elements = %d\n",
    "AABC coefficients for EY right elements = %d\n",
    "AABC coefficients for EZ left  elements = %d\n",
    "AABC coefficients for EZ right elements = %d\n",
    "AABC coefficients for EZ front elements = %d\n",
    "AABC coefficients for EZ back  elements = %d\n",
};

// A packed array per component: its name and the rule and heading of its dump.
struct PackedArray {
    float* MurState::*array;
    const char* name;
    const char* rule;
    const char* heading;
};
const PackedArray kPacked[3] = {
    {&MurState::ABCEX, "ABCEX", "-------------------------------------------\n",
     "ABC coefficients for EX elements = %d\n"},
    {&MurState::ABCEY, "ABCEY", "-------------------------------------------\n",
     "ABC coefficients for EY elements = %d\n"},
    {&MurState::ABCEZ, "ABCEZ", "---------------------------------------------------\n",
     "ABC coefficients for EZ elements = %d\n\n"},
};

// A component's two pairs in the order their faces' arrays are made: the blocks of its packed
// array.
void PackedPairs(int component, const MurPair* out[2])
{
    int n = 0;
    for (int f = 0; f < kMurFaceCount && n < 2; ++f) {
        bool lowerFace = false;
        const MurPair& pair = PairOfFace(f, &lowerFace);
        if (lowerFace && pair.component == component)
            out[n++] = &pair;
    }
}

std::string Padded(std::string name, size_t width)
{
    if (name.size() < width)
        name.append(width - name.size(), ' ');
    return name;
}

// A face's part of an array name: "X" and "down" for the EX down face.
char ComponentLetter(int face)
{
    bool lowerFace = false;
    return "XYZ"[PairOfFace(face, &lowerFace).component];
}

const char* SideName(int face)
{
    bool lowerFace = false;
    const MurPair& pair = PairOfFace(face, &lowerFace);
    return kMurSideNames[pair.normal][lowerFace ? 0 : 1];
}

// Rows x columns of a face's coefficient tables: the component's own axis, then the other axis
// of the face.
void TableDims(const SolverRun& run, int face, int* rows, int* cols)
{
    bool lowerFace = false;
    const MurPlane g = PlaneOf(run, PairOfFace(face, &lowerFace));
    *rows = g.max[g.component] + 1;
    *cols = g.max[g.tangent] + 1;
}

int FaceNodeCount(const SolverRun& run, int face)
{
    bool lowerFace = false;
    const MurPlane g = PlaneOf(run, PairOfFace(face, &lowerFace));
    return g.rows * g.cols;
}

// Optical lengths of the face nodes for one component: s(n) is the square root of the
// component's relative permittivity in the node's E region, h the half cells of its region.
struct Optics {
    const SolverRun& run;
    int comp;
    int step[3]; // node index step along x, y, z

    double s(int n) const
    {
        const int r = run.grid_prop_ID_E[n];
        return std::sqrt(static_cast<double>(run.grid_region_prop_E[6 * r + 2 * comp]));
    }
    double inner(int n, int axis) const
    {
        return run.mesh_coef_E[6 * run.grid_prop_ID_E[n] + 2 * axis];
    }
    double outer(int n, int axis) const
    {
        return run.mesh_coef_E[6 * run.grid_prop_ID_E[n] + 2 * axis + 1];
    }
    // D+ and D- of node b along a tangential axis, as floats.
    void Lengths(int b, int axis, float* dPlus, float* dMinus) const
    {
        const int bp = b + step[axis], bm = b - step[axis];
        if (axis == comp) { // between the centres of neighbouring edges
            *dPlus = static_cast<float>(s(b) * inner(b, axis) + s(bp) * inner(bp, axis));
            *dMinus = static_cast<float>(s(b) * inner(b, axis) + s(bm) * inner(bm, axis));
        } else { // the two cells that meet at b
            *dPlus = static_cast<float>(s(b) * inner(b, axis) + s(bp) * outer(bp, axis));
            *dMinus = static_cast<float>(s(b) * outer(b, axis) + s(bm) * inner(bm, axis));
        }
    }
};

// The five coefficients of face node b (inner neighbour a) into entry [row][col] of a face.
void FaceNodeCoefficients(const SolverRun& run, const Optics& o, MurFace& face, int row, int col,
                          int b, int a, int normal, bool lowerFace, bool second, int axis1,
                          int axis2)
{
    const float W = lowerFace
        ? static_cast<float>(o.s(b) * o.inner(b, normal) + o.s(a) * o.outer(a, normal))
        : static_cast<float>(o.s(b) * o.outer(b, normal) + o.s(a) * o.inner(a, normal));
    const double q = static_cast<double>(run.c0) * static_cast<double>(run.dt);
    const double r = q / W;
    face.ABCE[0][row][col] = static_cast<float>((r - 1.0) / (r + 1.0));
    if (!second) {
        face.ABCE[1][row][col] = 0.0f;
        face.ABCE[2][row][col] = 0.0f;
        face.ABCE[3][row][col] = 0.0f;
        face.ABCE[4][row][col] = 1.0f;
        return;
    }
    float d1p, d1m, d2p, d2m;
    o.Lengths(b, axis1, &d1p, &d1m);
    o.Lengths(b, axis2, &d2p, &d2m);
    face.ABCE[1][row][col] = static_cast<float>(2.0 / (r + 1.0));
    face.ABCE[2][row][col] = static_cast<float>((q / d1p) * 0.5 * (q / d1m) / (r + 1.0));
    face.ABCE[3][row][col] = static_cast<float>((q / d2p) * 0.5 * (q / d2m) / (r + 1.0));
    face.ABCE[4][row][col] = -1.0f;
}

void ComputeCoefficients(SolverRun& run, MurState& m)
{
    const bool abc2 = run.par->abc_type == 2;
    const int step[3] = {AxisStep(run, kX), AxisStep(run, kY), AxisStep(run, kZ)};
    // Rows along the component's own axis, columns along the face's other axis; at each node the
    // lower face first.
    for (const MurPair& pair : kMurPairs) {
        const MurPlane g = PlaneOf(run, pair);
        const Optics o{run, pair.component, {step[0], step[1], step[2]}};
        const IndexRange rows = g.computed(g.component), cols = g.computed(g.tangent);
        const IndexRange rowSecond = g.secondOrder(g.component), colSecond = g.secondOrder(g.tangent);
        const int axis1 = std::min(g.component, g.tangent), axis2 = std::max(g.component, g.tangent);
        const int n = step[g.normal], top = g.normalMax();
        for (int row = rows.first; row <= rows.last; ++row)
            for (int col = cols.first; col <= cols.last; ++col) {
                const bool second = abc2 && rowSecond.holds(row) && colSecond.holds(col);
                const int b = row * step[g.component] + col * step[g.tangent]; // on plane 0
                FaceNodeCoefficients(run, o, m.face[pair.lower], row, col, b, b + n, g.normal, true,
                                     second, axis1, axis2);
                FaceNodeCoefficients(run, o, m.face[pair.upper], row, col, b + top * n,
                                     b + (top - 1) * n, g.normal, false, second, axis1, axis2);
            }
    }
}

// The ranges are clipped to the table, so an item's corners can never reach past a face.
void ClearFace(MurFace& face, int rowFirst, int rowEnd, int colFirst, int colLast)
{
    rowFirst = std::max(rowFirst, 0);
    rowEnd = std::min(rowEnd, face.rows);
    colFirst = std::max(colFirst, 0);
    colLast = std::min(colLast, face.cols - 1);
    ZeroAbcRect(rowFirst, rowEnd, colFirst, colLast, face.ABCE[0], face.ABCE[1], face.ABCE[2],
                face.ABCE[3], face.ABCE[4]);
}

// The two opposite corners of a PEC item (of its eight) that lie on a side when the item lies on
// it, by normal axis, lower side first.
const int kSideCorners[3][2][2] = {{{0, 2}, {4, 6}}, {{0, 5}, {3, 6}}, {{0, 7}, {1, 6}}};

// PEC items lying on an outer face hold the tangential field under them at zero: the rectangle
// between the two corners, own-axis range as rows, the other axis as columns.
void ClearUnderPecItems(SolverRun& run, MurState& m)
{
    const CReadPar& par = *run.par;
    for (int c = 0; c < par.pec_no; ++c) {
        const int* corner[3] = {par.PEC_i_temp[c], par.PEC_j_temp[c], par.PEC_k_temp[c]};
        for (const MurPair& pair : kMurPairs) {
            const int own = pair.component, other = 3 - pair.component - pair.normal;
            for (int side = 0; side < 2; ++side) {
                const int u = kSideCorners[pair.normal][side][0], v = kSideCorners[pair.normal][side][1];
                const int plane = side == 0 ? 0 : AxisMax(run, pair.normal);
                if (corner[pair.normal][u] == plane && corner[pair.normal][v] == plane)
                    ClearFace(m.face[side == 0 ? pair.lower : pair.upper], corner[own][u],
                              corner[own][v], corner[other][u], corner[other][v]);
            }
        }
    }
}

// Group g of a block takes entries [row][col] of the lower face's five tables, then the upper's.
void PackGroup(float* dst, const MurFace& lower, const MurFace& upper, int row, int col)
{
    for (int c = 0; c < 5; ++c)
        dst[c] = lower.ABCE[c][row][col];
    for (int c = 0; c < 5; ++c)
        dst[5 + c] = upper.ABCE[c][row][col];
}

void DumpPacked(SolverRun& run, const float* packed, int groups, const char* rule,
                const char* heading)
{
    if (!run.debugDump)
        return;
    DebugLog(run, "%s", rule);
    DebugLog(run, heading, groups);
    for (int g = 0; g < groups; ++g) {
        const float* v = packed + 10 * g;
        DebugLog(run, "%d %f %f %f %f %f %f %f %f %f %f\n", g, v[0], v[1], v[2], v[3], v[4], v[5],
                 v[6], v[7], v[8], v[9]);
    }
}

bool PackAndDump(SolverRun& run, MurState& m)
{
    for (int c = 0; c < 3; ++c) {
        const MurPair* pairs[2] = {};
        PackedPairs(c, pairs);
        int groups = 0;
        for (const MurPair* pair : pairs)
            groups += FaceNodeCount(run, pair->lower);
        float*& packed = m.*kPacked[c].array;
        if (!run.mem.MakeFloat1D(&packed, 10 * groups, kPacked[c].name))
            return false;
        // Group by group in face node order.
        float* p = packed;
        for (const MurPair* pair : pairs) {
            const MurPlane g = PlaneOf(run, *pair);
            const bool ownRows = g.rowAxis == g.component;
            for (int row = 0; row < g.rows; ++row)
                for (int col = 0; col < g.cols; ++col, p += 10)
                    PackGroup(p, m.face[pair->lower], m.face[pair->upper], ownRows ? row : col,
                              ownRows ? col : row);
        }
        DumpPacked(run, packed, groups, kPacked[c].rule, kPacked[c].heading);
    }
    return true;
}

void FreeTables(SolverRun& run, MurState& m)
{
    for (MurFace& face : m.face)
        for (float**& table : face.ABCE)
            run.mem.FreeFloat2D(&table, face.rows);
}

// The region tables have their last reader here.
void FreeRegionTables(SolverRun& run)
{
    run.mem.FreeFloat1D(&run.mesh_coef_E);
    run.mem.FreeFloat1D(&run.mesh_coef_H);
    run.mem.FreeFloat1D(&run.grid_region_prop_E);
    run.mem.FreeFloat1D(&run.grid_region_prop_H);
}

// Copies group p of both blocks of one packed array into entry p of the faces' arrays.
void LoadPair(const float* packed, int groups, MurFace& lower, MurFace& upper)
{
    for (int g = 0; g < groups; ++g)
        for (int c = 0; c < 5; ++c) {
            lower.AABCE[c][g] = packed[10 * g + c];
            upper.AABCE[c][g] = packed[10 * g + 5 + c];
        }
}

void DumpFace(SolverRun& run, const MurFace& face, const char* heading)
{
    DebugLog(run, "-------------------------------------------\n");
    DebugLog(run, heading, face.F);
    for (int p = 0; p < face.F; ++p)
        DebugLog(run, "%d %f %f %f %f %f\n", p, face.AABCE[0][p], face.AABCE[1][p],
                 face.AABCE[2][p], face.AABCE[3][p], face.AABCE[4][p]);
}

void LoadAndDumpPair(SolverRun& run, const float* packed, const MurPair& pair)
{
    MurFace& lower = run.mur->face[pair.lower];
    MurFace& upper = run.mur->face[pair.upper];
    LoadPair(packed, lower.F, lower, upper);
    if (!run.debugDump)
        return;
    DumpFace(run, lower, kFaceHeadings[pair.lower]);
    DumpFace(run, upper, kFaceHeadings[pair.upper]);
}

} // namespace

int ZeroAbcRect(int rowFirst, int rowEnd, int colFirst, int colLast, float** t1, float** t2,
                float** t3, float** t4, float** t5)
{
    for (int a = rowFirst; a < rowEnd; ++a)
        for (int b = colFirst; b <= colLast; ++b) {
            t1[a][b] = 0.0f;
            t2[a][b] = 0.0f;
            t3[a][b] = 0.0f;
            t4[a][b] = 0.0f;
            t5[a][b] = 0.0f;
        }
    return 1;
}

bool BuildMurTables(SolverRun& run)
{
    if (!run.grid_prop_ID_E || !run.grid_region_prop_E || !run.mesh_coef_E)
        return false;
    MurState* m = new (std::nothrow) MurState;
    if (!m) {
        ReportOutOfMemory(run, "the Mur boundary state", sizeof(MurState));
        return false;
    }
    run.mur = m;
    m->secondOrder = run.par->abc_type == 2;
    if (run.par->abc_type == 3)
        DebugLog(run, "abc_type 3 (PML) is not built: first-order Mur runs on every face\n\n");

    // The tables are made in the order EX down, up, front, back; EY ...; EZ ..., coefficients 1
    // to 5 within a face. Every entry starts at zero: the positions that no formula computes (edge
    // lines, places without a component) are held at zero by the update.
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        TableDims(run, f, &face.rows, &face.cols);
        for (int c = 0; c < 5; ++c) {
            const std::string name = Padded(std::string("ABCE") + ComponentLetter(f)
                                                + std::to_string(c + 1) + "_" + SideName(f),
                                            12);
            if (!run.mem.MakeFloat2D(&face.ABCE[c], face.rows, face.cols, name.c_str()))
                return false;
            for (int r = 0; r < face.rows; ++r)
                std::memset(face.ABCE[c][r], 0, sizeof(float) * face.cols);
        }
    }

    ComputeCoefficients(run, *m);
    ClearUnderPecItems(run, *m);
    if (!PackAndDump(run, *m))
        return false;
    FreeRegionTables(run);
    FreeTables(run, *m);
    return true;
}

bool MakeMurArrays(SolverRun& run)
{
    MurState* m = run.mur;
    if (!m)
        return false;
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        face.F = FaceNodeCount(run, f);
        const std::string name = Padded(std::string("E") + ComponentLetter(f) + "n_" + SideName(f), 9);
        if (!run.mem.MakeFloat1D(&face.En, 2 * face.F, name.c_str()))
            return false;
    }
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        const std::string name = Padded(std::string("E") + ComponentLetter(f) + "b_" + SideName(f), 9);
        if (!run.mem.MakeFloat1D(&face.Eb, 2 * face.F, name.c_str()))
            return false;
    }
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        for (int c = 0; c < 5; ++c) {
            const std::string name = Padded(std::string("AABCE") + ComponentLetter(f)
                                                + std::to_string(c + 1) + "_" + SideName(f),
                                            13);
            if (!run.mem.MakeFloat1D(&face.AABCE[c], face.F, name.c_str()))
                return false;
        }
    }
    return true;
}

bool FillMurCoefficients(SolverRun& run)
{
    MurState* m = run.mur;
    if (!m || !m->ABCEX || !m->ABCEY || !m->ABCEZ)
        return false;
    for (int c = 0; c < 3; ++c) {
        const MurPair* pairs[2] = {};
        PackedPairs(c, pairs);
        const float* packed = m->*kPacked[c].array;
        for (const MurPair* pair : pairs) {
            LoadAndDumpPair(run, packed, *pair);
            packed += 10 * m->face[pair->lower].F;
        }
    }
    for (const PackedArray& a : kPacked)
        run.mem.FreeFloat1D(&(m->*a.array));
    return true;
}

void FreeMurArrays(SolverRun& run)
{
    MurState* m = run.mur;
    if (!m)
        return;
    FreeTables(run, *m);
    run.mem.FreeFloat1D(&m->ABCEX);
    run.mem.FreeFloat1D(&m->ABCEY);
    run.mem.FreeFloat1D(&m->ABCEZ);
    for (MurFace& face : m->face) {
        run.mem.FreeFloat1D(&face.En);
        run.mem.FreeFloat1D(&face.Eb);
        for (float*& a : face.AABCE)
            run.mem.FreeFloat1D(&a);
    }
    delete m;
    run.mur = nullptr;
}
