// Mur boundary coefficients: the five coefficients of every face node, cleared under PEC items
// that lie on a face, packed per face pair and later loaded into the per-face arrays.
#include "MurBoundary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "Phases.h"
#include "ReadPar.h"

namespace {

struct FaceInfo {
    const char* comp; // "EX", "EY", "EZ"
    const char* side; // "down", ...
};

const FaceInfo kFaces[kMurFaceCount] = {
    {"EX", "down"}, {"EX", "up"},   {"EX", "front"}, {"EX", "back"},
    {"EY", "down"}, {"EY", "up"},   {"EY", "left"},  {"EY", "right"},
    {"EZ", "left"}, {"EZ", "right"}, {"EZ", "front"}, {"EZ", "back"},
};

std::string Padded(std::string name, size_t width)
{
    if (name.size() < width)
        name.append(width - name.size(), ' ');
    return name;
}

// Rows x columns of a face's coefficient tables: the component's own axis, then a node axis.
void TableDims(const SolverRun& run, int f, int* rows, int* cols)
{
    const int I = run.imax + 1, J = run.jmax + 1, K = run.kmax + 1;
    switch (f) {
    case kEXdown: case kEXup: *rows = I; *cols = J; break;
    case kEXfront: case kEXback: *rows = I; *cols = K; break;
    case kEYdown: case kEYup: *rows = J; *cols = I; break;
    case kEYleft: case kEYright: *rows = J; *cols = K; break;
    case kEZleft: case kEZright: *rows = K; *cols = J; break;
    default: *rows = K; *cols = I; break; // EZ front, back
    }
}

int FaceNodeCount(const SolverRun& run, int f)
{
    const int I = run.imax + 1, J = run.jmax + 1, K = run.kmax + 1;
    switch (f) {
    case kEXdown: case kEXup: case kEYdown: case kEYup: return I * J;
    case kEXfront: case kEXback: case kEZfront: case kEZback: return I * K;
    default: return J * K; // left, right
    }
}

enum Axis { kX = 0, kY = 1, kZ = 2 };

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
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const bool abc2 = run.par->abc_type == 2;
    const int step[3] = {jmax + 1, 1, (jmax + 1) * (imax + 1)};
    const Optics ox{run, kX, {step[0], step[1], step[2]}};
    const Optics oy{run, kY, {step[0], step[1], step[2]}};
    const Optics oz{run, kZ, {step[0], step[1], step[2]}};
    auto node = [&](int i, int j, int k) { return NodeIndex(run, i, j, k); };

    // Pair 1: EX on down and up.
    for (int i = 0; i <= imax - 1; ++i)
        for (int j = 1; j <= jmax - 1; ++j) {
            const bool second = abc2 && i >= 1 && i <= imax - 2 && j >= 2 && j <= jmax - 2;
            FaceNodeCoefficients(run, ox, m.face[kEXdown], i, j, node(i, j, 0), node(i, j, 1), kZ,
                                 true, second, kX, kY);
            FaceNodeCoefficients(run, ox, m.face[kEXup], i, j, node(i, j, kmax),
                                 node(i, j, kmax - 1), kZ, false, second, kX, kY);
        }
    // Pair 2: EX on front and back.
    for (int i = 0; i <= imax - 1; ++i)
        for (int k = 1; k <= kmax - 1; ++k) {
            const bool second = abc2 && i >= 1 && i <= imax - 2 && k >= 2 && k <= kmax - 2;
            FaceNodeCoefficients(run, ox, m.face[kEXfront], i, k, node(i, 0, k), node(i, 1, k), kY,
                                 true, second, kX, kZ);
            FaceNodeCoefficients(run, ox, m.face[kEXback], i, k, node(i, jmax, k),
                                 node(i, jmax - 1, k), kY, false, second, kX, kZ);
        }
    // Pair 3: EY on down and up.
    for (int j = 0; j <= jmax - 1; ++j)
        for (int i = 1; i <= imax - 1; ++i) {
            const bool second = abc2 && j >= 1 && j <= jmax - 2 && i >= 2 && i <= imax - 2;
            FaceNodeCoefficients(run, oy, m.face[kEYdown], j, i, node(i, j, 0), node(i, j, 1), kZ,
                                 true, second, kX, kY);
            FaceNodeCoefficients(run, oy, m.face[kEYup], j, i, node(i, j, kmax),
                                 node(i, j, kmax - 1), kZ, false, second, kX, kY);
        }
    // Pair 4: EY on left and right.
    for (int j = 0; j <= jmax - 1; ++j)
        for (int k = 1; k <= kmax - 1; ++k) {
            const bool second = abc2 && j >= 1 && j <= jmax - 2 && k >= 2 && k <= kmax - 2;
            FaceNodeCoefficients(run, oy, m.face[kEYleft], j, k, node(0, j, k), node(1, j, k), kX,
                                 true, second, kY, kZ);
            FaceNodeCoefficients(run, oy, m.face[kEYright], j, k, node(imax, j, k),
                                 node(imax - 1, j, k), kX, false, second, kY, kZ);
        }
    // Pair 5: EZ on front and back.
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i) {
            const bool second = abc2 && k >= 1 && k <= kmax - 2 && i >= 2 && i <= imax - 2;
            FaceNodeCoefficients(run, oz, m.face[kEZfront], k, i, node(i, 0, k), node(i, 1, k), kY,
                                 true, second, kX, kZ);
            FaceNodeCoefficients(run, oz, m.face[kEZback], k, i, node(i, jmax, k),
                                 node(i, jmax - 1, k), kY, false, second, kX, kZ);
        }
    // Pair 6: EZ on left and right.
    for (int k = 0; k <= kmax - 1; ++k)
        for (int j = 1; j <= jmax - 1; ++j) {
            const bool second = abc2 && k >= 1 && k <= kmax - 2 && j >= 2 && j <= jmax - 2;
            FaceNodeCoefficients(run, oz, m.face[kEZleft], k, j, node(0, j, k), node(1, j, k), kX,
                                 true, second, kY, kZ);
            FaceNodeCoefficients(run, oz, m.face[kEZright], k, j, node(imax, j, k),
                                 node(imax - 1, j, k), kX, false, second, kY, kZ);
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

// PEC items lying on an outer face hold the tangential field under them at zero.
void ClearUnderPecItems(SolverRun& run, MurState& m)
{
    const CReadPar& par = *run.par;
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    for (int c = 0; c < par.pec_no; ++c) {
        const int* I = par.PEC_i_temp[c];
        const int* J = par.PEC_j_temp[c];
        const int* K = par.PEC_k_temp[c];
        if (J[0] == 0 && J[5] == 0)
            ClearFace(m.face[kEXfront], I[0], I[5], K[0], K[5]);
        if (J[3] == jmax && J[6] == jmax)
            ClearFace(m.face[kEXback], I[3], I[6], K[3], K[6]);
        if (J[0] == 0 && J[5] == 0)
            ClearFace(m.face[kEZfront], K[0], K[5], I[0], I[5]);
        if (J[3] == jmax && J[6] == jmax)
            ClearFace(m.face[kEZback], K[3], K[6], I[3], I[6]);
        if (K[0] == 0 && K[7] == 0)
            ClearFace(m.face[kEXdown], I[0], I[7], J[0], J[7]);
        if (K[1] == kmax && K[6] == kmax)
            ClearFace(m.face[kEXup], I[1], I[6], J[1], J[6]);
        if (K[0] == 0 && K[7] == 0)
            ClearFace(m.face[kEYdown], J[0], J[7], I[0], I[7]);
        if (K[1] == kmax && K[6] == kmax)
            ClearFace(m.face[kEYup], J[1], J[6], I[1], I[6]);
        if (I[0] == 0 && I[2] == 0)
            ClearFace(m.face[kEYleft], J[0], J[2], K[0], K[2]);
        if (I[4] == imax && I[6] == imax)
            ClearFace(m.face[kEYright], J[4], J[6], K[4], K[6]);
        if (I[0] == 0 && I[2] == 0)
            ClearFace(m.face[kEZleft], K[0], K[2], J[0], J[2]);
        if (I[4] == imax && I[6] == imax)
            ClearFace(m.face[kEZright], K[4], K[6], J[4], J[6]);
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
    const int I = run.imax + 1, J = run.jmax + 1, K = run.kmax + 1;
    const MurFace* f = m.face;
    const char* rule = "-------------------------------------------\n";

    if (!run.mem.MakeFloat1D(&m.ABCEX, 10 * I * J + 10 * I * K, "ABCEX"))
        return false;
    float* p = m.ABCEX;
    for (int i = 0; i < I; ++i)
        for (int j = 0; j < J; ++j, p += 10)
            PackGroup(p, f[kEXdown], f[kEXup], i, j);
    for (int k = 0; k < K; ++k)
        for (int i = 0; i < I; ++i, p += 10)
            PackGroup(p, f[kEXfront], f[kEXback], i, k);
    DumpPacked(run, m.ABCEX, I * J + I * K, rule, "ABC coefficients for EX elements = %d\n");

    if (!run.mem.MakeFloat1D(&m.ABCEY, 10 * J * I + 10 * J * K, "ABCEY"))
        return false;
    p = m.ABCEY;
    for (int i = 0; i < I; ++i)
        for (int j = 0; j < J; ++j, p += 10)
            PackGroup(p, f[kEYdown], f[kEYup], j, i);
    for (int k = 0; k < K; ++k)
        for (int j = 0; j < J; ++j, p += 10)
            PackGroup(p, f[kEYleft], f[kEYright], j, k);
    DumpPacked(run, m.ABCEY, I * J + J * K, rule, "ABC coefficients for EY elements = %d\n");

    if (!run.mem.MakeFloat1D(&m.ABCEZ, 10 * K * I + 10 * K * J, "ABCEZ"))
        return false;
    p = m.ABCEZ;
    for (int k = 0; k < K; ++k)
        for (int j = 0; j < J; ++j, p += 10)
            PackGroup(p, f[kEZleft], f[kEZright], k, j);
    for (int k = 0; k < K; ++k)
        for (int i = 0; i < I; ++i, p += 10)
            PackGroup(p, f[kEZfront], f[kEZback], k, i);
    DumpPacked(run, m.ABCEZ, K * J + K * I, "---------------------------------------------------\n",
               "ABC coefficients for EZ elements = %d\n\n");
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

void LoadAndDumpPair(SolverRun& run, const float* packed, MurFace& lower, MurFace& upper,
                     const char* lowerHeading, const char* upperHeading)
{
    LoadPair(packed, lower.F, lower, upper);
    if (!run.debugDump)
        return;
    DumpFace(run, lower, lowerHeading);
    DumpFace(run, upper, upperHeading);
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
            const std::string name = Padded(std::string("ABCE") + kFaces[f].comp[1]
                                                + std::to_string(c + 1) + "_" + kFaces[f].side,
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
        const std::string name = Padded(std::string(kFaces[f].comp) + "n_" + kFaces[f].side, 9);
        if (!run.mem.MakeFloat1D(&face.En, 2 * face.F, name.c_str()))
            return false;
    }
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        const std::string name = Padded(std::string(kFaces[f].comp) + "b_" + kFaces[f].side, 9);
        if (!run.mem.MakeFloat1D(&face.Eb, 2 * face.F, name.c_str()))
            return false;
    }
    for (int f = 0; f < kMurFaceCount; ++f) {
        MurFace& face = m->face[f];
        for (int c = 0; c < 5; ++c) {
            const std::string name = Padded(std::string("AABCE") + kFaces[f].comp[1]
                                                + std::to_string(c + 1) + "_" + kFaces[f].side,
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
    MurFace* f = m->face;
    const int I = run.imax + 1, J = run.jmax + 1;
    LoadAndDumpPair(run, m->ABCEX, f[kEXdown], f[kEXup],
                    "AABC coefficients for EX down elements = %d\n",
                    "AABC coefficients for EX up elements = %d\n");
    LoadAndDumpPair(run, m->ABCEX + 10 * I * J, f[kEXfront], f[kEXback],
                    "AABC coefficients for EX front elements = %d\n",
                    "AABC coefficients for EX back  elements = %d\n");
    LoadAndDumpPair(run, m->ABCEY, f[kEYdown], f[kEYup],
                    "AABC coefficients for EY down  elements = %d\n",
                    "AABC coefficients for EY up    elements = %d\n");
    LoadAndDumpPair(run, m->ABCEY + 10 * I * J, f[kEYleft], f[kEYright],
                    "AABC coefficients for EY left  elements = %d\n",
                    "AABC coefficients for EY right elements = %d\n");
    LoadAndDumpPair(run, m->ABCEZ, f[kEZleft], f[kEZright],
                    "AABC coefficients for EZ left  elements = %d\n",
                    "AABC coefficients for EZ right elements = %d\n");
    LoadAndDumpPair(run, m->ABCEZ + 10 * J * (run.kmax + 1), f[kEZfront], f[kEZback],
                    "AABC coefficients for EZ front elements = %d\n",
                    "AABC coefficients for EZ back  elements = %d\n");
    run.mem.FreeFloat1D(&m->ABCEX);
    run.mem.FreeFloat1D(&m->ABCEY);
    run.mem.FreeFloat1D(&m->ABCEZ);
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
