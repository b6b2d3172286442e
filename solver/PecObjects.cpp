// PEC items (eight-corner solids, plates and lines) and PEC cylinders split the E coefficient
// sets: every node they touch gets a copy of its set with the conductor's tangential components
// zeroed, shared with every node of the same local pattern.
#include "PecObjects.h"

#include <algorithm>
#include <cmath>

#include "Phases.h"
#include "ReadPar.h"

namespace {

// The nine E tables of one split, grouped by component: three coefficients each of the first,
// the second and the third component as the routine names them.
struct SetTables {
    float* t[3][3];
};

SetTables TablesOf(SolverRun& run, int first, int second, int third)
{
    float* byComp[3][3] = {{run.coef_EX_1, run.coef_EX_2, run.coef_EX_3},
                           {run.coef_EY_1, run.coef_EY_2, run.coef_EY_3},
                           {run.coef_EZ_1, run.coef_EZ_2, run.coef_EZ_3}};
    SetTables s;
    const int order[3] = {first, second, third};
    for (int q = 0; q < 3; ++q)
        for (int c = 0; c < 3; ++c)
            s.t[q][c] = byComp[order[q]][c];
    return s;
}

// The common skeleton of the split routines: a new set from node n's set with the components
// flagged in `zero` set to 0; released when unchanged or when an identical derived set exists.
// False when the set capacity is exhausted.
bool DeriveSet(SolverRun& run, int F, int n, const SetTables& s, const bool zero[3], bool changed)
{
    const int old = run.E_set_no;
    run.E_set_no = old + 1;
    if (run.E_set_no > kERegionLimit)
        return false;
    const int c = run.grid_prop_ID_E[n];
    for (int q = 0; q < 3; ++q)
        for (int k = 0; k < 3; ++k)
            s.t[q][k][old] = zero[q] ? 0.0f : s.t[q][k][c];
    if (!changed) {
        run.E_set_no = old;
        return true;
    }
    for (int set = F; set < old; ++set) {
        bool same = true;
        for (int q = 0; q < 3 && same; ++q)
            for (int k = 0; k < 3 && same; ++k)
                same = s.t[q][k][set] == s.t[q][k][old];
        if (same) {
            run.E_set_no = old;
            run.grid_prop_ID_E[n] = static_cast<unsigned short>(set);
            return true;
        }
    }
    run.grid_prop_ID_E[n] = static_cast<unsigned short>(old);
    return true;
}

enum Comp { kX = 0, kY = 1, kZ = 2 };

// ---- eight-corner items ----

struct Corners {
    int I[8], J[8], K[8];
};

Corners CornersOf(const CReadPar& par, int item)
{
    Corners c;
    for (int v = 0; v < 8; ++v) {
        c.I[v] = par.PEC_i_temp[item][v];
        c.J[v] = par.PEC_j_temp[item][v];
        c.K[v] = par.PEC_k_temp[item][v];
    }
    return c;
}

// Tested in order, the last true test wins.
int ShapeClass(const Corners& c)
{
    return PecShapeClass(c.I, c.J, c.K);
}

struct Box {
    int imin, imax, jmin, jmax, kmin, kmax;
};

// The item's bounding box, clipped to the grid.
Box BoundingBox(const SolverRun& run, const Corners& c)
{
    Box b;
    b.imin = std::max(0, std::min({c.I[0], c.I[1], c.I[2], c.I[3]}));
    b.imax = std::min(run.imax, std::max({c.I[4], c.I[5], c.I[6], c.I[7]}));
    b.jmin = std::max(0, std::min({c.J[0], c.J[1], c.J[5], c.J[4]}));
    b.jmax = std::min(run.jmax, std::max({c.J[3], c.J[2], c.J[6], c.J[7]}));
    b.kmin = std::max(0, std::min({c.K[0], c.K[3], c.K[7], c.K[4]}));
    b.kmax = std::min(run.kmax, std::max({c.K[1], c.K[2], c.K[6], c.K[5]}));
    return b;
}

// The mask of one item over the nodes of its box, indexed by offsets from the low corner.
struct Mask {
    short*** a = nullptr;
    const Box& b;
    short at(int i, int j, int k) const { return a[k - b.kmin][i - b.imin][j - b.jmin]; }
    short& at(int i, int j, int k) { return a[k - b.kmin][i - b.imin][j - b.jmin]; }
};

bool SplitSolid(SolverRun& run, int F, const Box& b, const Mask& m)
{
    const SetTables s = TablesOf(run, kX, kY, kZ);
    for (int k = b.kmin; k <= b.kmax; ++k)
        for (int i = b.imin; i <= b.imax; ++i)
            for (int j = b.jmin; j <= b.jmax; ++j) {
                bool zero[3] = {false, false, false};
                bool changed;
                if (m.at(i, j, k) == 1) {
                    zero[kX] = zero[kY] = zero[kZ] = true;
                    changed = true;
                } else {
                    const bool cj = j > b.jmin && m.at(i, j - 1, k) == 1;
                    const bool ci = i > b.imin && m.at(i - 1, j, k) == 1;
                    const bool ck = k > b.kmin && m.at(i, j, k - 1) == 1;
                    const bool cjk = j > b.jmin && k > b.kmin && m.at(i, j - 1, k - 1) == 1;
                    const bool cij = i > b.imin && j > b.jmin && m.at(i - 1, j - 1, k) == 1;
                    const bool cik = i > b.imin && k > b.kmin && m.at(i - 1, j, k - 1) == 1;
                    if (cj)
                        zero[kX] = zero[kZ] = true;
                    if (ci)
                        zero[kY] = zero[kZ] = true;
                    if (ck)
                        zero[kX] = zero[kY] = true;
                    if (cjk)
                        zero[kX] = true;
                    if (cij)
                        zero[kZ] = true;
                    if (cik)
                        zero[kY] = true;
                    changed = cj || ci || ck || cjk || cij || cik;
                }
                if (!DeriveSet(run, F, NodeIndex(run, i, j, k), s, zero, changed))
                    return false;
            }
    return true;
}

// In-plane axes of the plate and line classes: u and v as indices into (i, j, k), and the
// components along u, along v and normal to the plane.
struct PlaneAxes {
    int u, v, normal;
};

PlaneAxes AxesOfClass(int cls)
{
    switch (cls) {
    case 1: case 4: return {1, 2, 0}; // normal to x: (j, k)
    case 2: case 5: return {0, 2, 1}; // normal to y: (i, k)
    default: return {0, 1, 2};        // normal to z: (i, j)
    }
}

bool SplitPlate(SolverRun& run, int F, int cls, const Box& b, const Mask& m)
{
    const PlaneAxes ax = AxesOfClass(cls);
    const SetTables s = TablesOf(run, ax.u, ax.v, ax.normal);
    const int lo[3] = {b.imin, b.jmin, b.kmin};
    for (int k = b.kmin; k <= b.kmax; ++k)
        for (int i = b.imin; i <= b.imax; ++i)
            for (int j = b.jmin; j <= b.jmax; ++j) {
                const int idx[3] = {i, j, k};
                int du[3] = {0, 0, 0}, dv[3] = {0, 0, 0};
                du[ax.u] = 1;
                dv[ax.v] = 1;
                const bool hasPrevU = idx[ax.u] > lo[ax.u];
                const bool hasPrevV = idx[ax.v] > lo[ax.v];
                const int self = m.at(i, j, k);
                const int prevU = hasPrevU ? m.at(i - du[0], j - du[1], k - du[2]) : 0;
                const int prevV = hasPrevV ? m.at(i - dv[0], j - dv[1], k - dv[2]) : 0;
                bool zero[3] = {false, false, false}; // u, v, normal
                bool changed = false;
                if (self == 1) {
                    zero[0] = zero[1] = true;
                    changed = true;
                } else {
                    if (hasPrevU && prevU == 1) {
                        zero[1] = true;
                        changed = true;
                    }
                    if (hasPrevV && prevV == 1) {
                        zero[0] = true;
                        changed = true;
                    }
                }
                if (!DeriveSet(run, F, NodeIndex(run, i, j, k), s, zero, changed))
                    return false;
            }
    return true;
}

// Which edge leaving (u, v) towards the line's end, along u by du or along v by dv, lies nearer
// the line through A and B: 1 along u (also when both are as near), 2 along v.
int NearerEdge(int u, int v, int du, int dv, int Au, int Bu, int Av, int Bv)
{
    const double Du = Bu - Au, Dv = Bv - Av;
    const double lenD = std::sqrt(Du * Du + Dv * Dv);
    auto distance = [&](double pu, double pv) {
        const double lenP = std::sqrt(pu * pu + pv * pv);
        const double cosine = (Du * pu + Dv * pv) / (lenP * lenD);
        // Rounding can push 1 - cos^2 just below zero for a point on the line.
        return lenP * std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
    };
    const double d1 = distance(u + 0.5 * du - Au, v - Av);
    const double d2 = distance(u - Au, v + 0.5 * dv - Av);
    return d1 > d2 ? 2 : 1;
}

// The walk from the start corner A to the end corner B in the line's plane, one edge per step,
// each step towards B along the nearer edge; it stays inside the box spanned by A and B and ends
// after |Bu - Au| + |Bv - Av| steps, whichever way the line runs. A one-node line does nothing.
bool WalkLine(SolverRun& run, int F, int cls, const Corners& c)
{
    const PlaneAxes ax = AxesOfClass(cls);
    const SetTables s = TablesOf(run, ax.u, ax.v, ax.normal);
    const int end = cls == 4 ? 3 : (cls == 5 ? 1 : 4);
    const int A[3] = {c.I[0], c.J[0], c.K[0]};
    const int B[3] = {c.I[end], c.J[end], c.K[end]};
    const int max[3] = {run.imax, run.jmax, run.kmax};
    for (int a = 0; a < 3; ++a)
        if (A[a] < 0 || A[a] > max[a] || B[a] < 0 || B[a] > max[a])
            return true; // outside the grid: nothing to walk
    const int Au = A[ax.u], Av = A[ax.v], Bu = B[ax.u], Bv = B[ax.v];
    const int du = Bu > Au ? 1 : -1;
    const int dv = Bv > Av ? 1 : -1;
    int node[3] = {A[0], A[1], A[2]};
    int u = Au, v = Av;
    while (u != Bu || v != Bv) {
        bool alongU;
        if (u == Bu)
            alongU = false;
        else if (v == Bv)
            alongU = true;
        else
            alongU = NearerEdge(u, v, du, dv, Au, Bu, Av, Bv) == 1;
        // The edge's component is stored at its lower node.
        node[ax.u] = alongU ? std::min(u, u + du) : u;
        node[ax.v] = alongU ? v : std::min(v, v + dv);
        const bool zero[3] = {alongU, !alongU, false};
        if (!DeriveSet(run, F, NodeIndex(run, node[0], node[1], node[2]), s, zero, true))
            return false;
        if (alongU)
            u += du;
        else
            v += dv;
    }
    return true;
}

bool SplitItem(SolverRun& run, int F, int item)
{
    const Corners c = CornersOf(*run.par, item);
    const int cls = ShapeClass(c);
    if (cls >= 4)
        return WalkLine(run, F, cls, c);

    const Box b = BoundingBox(run, c);
    if (b.imin > b.imax || b.jmin > b.jmax || b.kmin > b.kmax)
        return true; // corners in another order than the convention: an empty box
    Mask m{nullptr, b};
    if (!run.mem.MakeShort3D(&m.a, b.kmax - b.kmin + 1, b.imax - b.imin + 1, b.jmax - b.jmin + 1,
                             "PEC_ID"))
        return false;
    int P[4][2] = {};
    if (cls >= 1)
        PlateQuadrilateral(cls, c.I, c.J, c.K, P);
    for (int k = b.kmin; k <= b.kmax; ++k)
        for (int i = b.imin; i <= b.imax; ++i)
            for (int j = b.jmin; j <= b.jmax; ++j) {
                short value;
                if (cls == 0) {
                    value = static_cast<short>(InsidePecSolid(item, i, j, k, run.par->PEC_i_temp,
                                                              run.par->PEC_j_temp,
                                                              run.par->PEC_k_temp));
                } else {
                    const int idx[3] = {i, j, k};
                    const PlaneAxes ax = AxesOfClass(cls);
                    value = static_cast<short>(
                        InsideQuadrilateral(idx[ax.u], idx[ax.v], P[0], P[1], P[2], P[3]));
                }
                m.at(i, j, k) = value;
            }
    const bool ok = cls == 0 ? SplitSolid(run, F, b, m) : SplitPlate(run, F, cls, b, m);
    run.mem.FreeShort3D(&m.a, b.kmax - b.kmin + 1, b.imax - b.imin + 1);
    return ok;
}

// ---- cylinders ----

struct CylinderAxis {
    int count;
    const float* c1;    // first centre coordinate (along u)
    const float* c2;    // second centre coordinate (along v)
    const float* radius;
    const int* first;   // first node along the axis
    const int* last;
    int axis;           // 0 x, 1 y, 2 z
    int uAxis, vAxis;   // cross-section axes
};

void SegmentsOf(const CReadPar& par, int axis, int* count, const int** start, const int** end,
                const float** size)
{
    if (axis == 0) {
        *count = par.deltax_no; *start = par.deltax_is; *end = par.deltax_ie; *size = par.deltax;
    } else if (axis == 1) {
        *count = par.deltay_no; *start = par.deltay_js; *end = par.deltay_je; *size = par.deltay;
    } else {
        *count = par.deltaz_no; *start = par.deltaz_ks; *end = par.deltaz_ke; *size = par.deltaz;
    }
}

float Coordinate(const CReadPar& par, int axis, float x)
{
    int count;
    const int* start;
    const int* end;
    const float* size;
    SegmentsOf(par, axis, &count, &start, &end, &size);
    return GridCoordinate(count, x, start, end, size);
}

bool SplitCylinders(SolverRun& run, int F, const CylinderAxis& cyl)
{
    const CReadPar& par = *run.par;
    const int max[3] = {run.imax, run.jmax, run.kmax};
    const int U = max[cyl.uAxis], V = max[cyl.vAxis]; // cells across
    short** mask = nullptr;
    if (!run.mem.MakeShort2D(&mask, U + 1, V + 1, "PEC_cyn_ID"))
        return false;
    const SetTables s = TablesOf(run, cyl.uAxis, cyl.vAxis, cyl.axis);
    bool ok = true;
    for (int c = 0; c < cyl.count && ok; ++c) {
        const double first = Coordinate(par, cyl.uAxis, cyl.c1[c]);
        const double second = Coordinate(par, cyl.vAxis, cyl.c2[c]);
        const double r2 = static_cast<double>(cyl.radius[c]) * cyl.radius[c];
        for (int u = 0; u < U; ++u)
            for (int v = 0; v < V; ++v) {
                const double du = first - Coordinate(par, cyl.uAxis, u + 0.5f);
                const double dv = second - Coordinate(par, cyl.vAxis, v + 0.5f);
                mask[u][v] = r2 > du * du + dv * dv ? 1 : 0;
            }
        const int w0 = std::max(0, cyl.first[c]);
        const int w1 = std::min(max[cyl.axis], cyl.last[c]);
        auto split = [&](int u, int v, int w) {
            int idx[3];
            idx[cyl.uAxis] = u;
            idx[cyl.vAxis] = v;
            idx[cyl.axis] = w;
            const bool atEnd = w == cyl.last[c];
            const bool self = mask[u][v] == 1;
            const bool pu = mask[u - 1][v] == 1;
            const bool pv = mask[u][v - 1] == 1;
            const bool pb = mask[u - 1][v - 1] == 1;
            bool zero[3] = {false, false, false}; // u, v, axis
            bool changed = false;
            if (self) {
                zero[0] = zero[1] = true;
                zero[2] = !atEnd;
                changed = true;
            } else {
                if (pu) {
                    zero[1] = true;
                    zero[2] = zero[2] || !atEnd;
                }
                if (pv) {
                    zero[0] = true;
                    zero[2] = zero[2] || !atEnd;
                }
                if (pb)
                    zero[2] = zero[2] || !atEnd;
                changed = pu || pv || pb;
            }
            return DeriveSet(run, F, NodeIndex(run, idx[0], idx[1], idx[2]), s, zero, changed);
        };
        // The loop nesting follows node order for each axis, so derived sets are numbered in the
        // order the nodes are met.
        if (cyl.axis == 0) { // k (v), i (w), j (u)
            for (int v = 1; v <= V - 1 && ok; ++v)
                for (int w = w0; w <= w1 && ok; ++w)
                    for (int u = 1; u <= U - 1 && ok; ++u)
                        ok = split(u, v, w);
        } else if (cyl.axis == 1) { // k (v), i (u), j (w)
            for (int v = 1; v <= V - 1 && ok; ++v)
                for (int u = 1; u <= U - 1 && ok; ++u)
                    for (int w = w0; w <= w1 && ok; ++w)
                        ok = split(u, v, w);
        } else { // k (w), i (u), j (v)
            for (int w = w0; w <= w1 && ok; ++w)
                for (int u = 1; u <= U - 1 && ok; ++u)
                    for (int v = 1; v <= V - 1 && ok; ++v)
                        ok = split(u, v, w);
        }
    }
    run.mem.FreeShort2D(&mask, U + 1);
    return ok;
}

} // namespace

int PecShapeClass(const int I[8], const int J[8], const int K[8])
{
    const bool plateX = I[0] == I[4] && I[1] == I[5] && I[2] == I[6] && I[3] == I[7];
    const bool plateY = J[0] == J[3] && J[1] == J[2] && J[5] == J[6] && J[4] == J[7];
    const bool plateZ = K[0] == K[1] && K[3] == K[2] && K[7] == K[6] && K[4] == K[5];
    int cls = 0;
    if (plateX)
        cls = 1;
    if (plateY)
        cls = 2;
    if (plateZ)
        cls = 3;
    if (plateX && J[1] == J[0] && J[3] == J[2] && K[1] == K[0] && K[3] == K[2])
        cls = 4;
    if (plateY && I[1] == I[5] && I[0] == I[4] && K[1] == K[5] && K[0] == K[4])
        cls = 5;
    if (plateZ && I[0] == I[3] && I[4] == I[7] && J[0] == J[3] && J[4] == J[7])
        cls = 6;
    return cls;
}

void PlateQuadrilateral(int cls, const int I[8], const int J[8], const int K[8], int P[4][2])
{
    // The corners of the plate's low face in the plane, as P0 .. P3.
    static const int kQuad[4][4] = {{}, {0, 3, 1, 2}, {0, 4, 1, 5}, {0, 4, 3, 7}};
    if (cls < 1 || cls > 3)
        return;
    const int* quad = kQuad[cls];
    const PlaneAxes ax = AxesOfClass(cls);
    for (int q = 0; q < 4; ++q) {
        const int corner[3] = {I[quad[q]], J[quad[q]], K[quad[q]]};
        P[q][0] = corner[ax.u];
        P[q][1] = corner[ax.v];
    }
}

int InsidePecSolid(int item, int i, int j, int k, int** PEC_i_temp, int** PEC_j_temp,
                   int** PEC_k_temp)
{
    struct Vec {
        int x, y, z;
    };
    Vec V[8];
    for (int c = 0; c < 8; ++c)
        V[c] = {PEC_i_temp[item][c], PEC_j_temp[item][c], PEC_k_temp[item][c]};
    auto sub = [](Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y, a.z - b.z}; };
    auto cross = [](Vec a, Vec b) {
        return Vec{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const int planes[6][3] = {{0, 3, 1}, {0, 1, 4}, {0, 4, 3}, {6, 2, 7}, {6, 7, 5}, {6, 5, 2}};
    const float px = i + 0.5f, py = j + 0.5f, pz = k + 0.5f;
    for (const auto& pl : planes) {
        const Vec base = V[pl[0]];
        const Vec n = cross(sub(V[pl[1]], base), sub(V[pl[2]], base));
        const float nx = static_cast<float>(n.x), ny = static_cast<float>(n.y),
                    nz = static_cast<float>(n.z);
        const float nBase = static_cast<float>(static_cast<double>(nx) * base.x
                                               + static_cast<double>(ny) * base.y
                                               + static_cast<double>(nz) * base.z);
        const float nP = static_cast<float>(static_cast<double>(nx) * px
                                            + static_cast<double>(ny) * py
                                            + static_cast<double>(nz) * pz);
        if (static_cast<double>(nBase) - nP > 0.0)
            return 0;
    }
    return 1;
}

int InsideQuadrilateral(int u, int v, const int P0[2], const int P1[2], const int P2[2],
                        const int P3[2])
{
    const float r = u + 0.5f, o = v + 0.5f;
    auto line = [r](const int A[2], const int B[2]) {
        const float slope = A[0] == B[0]
            ? 1e20f
            : static_cast<float>(B[1] - A[1]) / static_cast<float>(B[0] - A[0]);
        return static_cast<float>(A[1] + (static_cast<double>(r) - A[0]) * slope);
    };
    return o <= line(P0, P2) && o >= line(P1, P3) && o >= line(P0, P1) && o <= line(P2, P3) ? 1
                                                                                             : 0;
}

int NearerNode(int u, int v, int Au, int Bu, int Av, int Bv)
{
    return NearerEdge(u, v, 1, 1, Au, Bu, Av, Bv);
}

bool BuildPecObjects(SolverRun& run)
{
    const CReadPar& par = *run.par;
    const int F = run.E_set_no; // derived sets are numbered from here

    for (int item = 0; item < par.pec_no; ++item)
        if (!SplitItem(run, F, item))
            return false;

    const CylinderAxis axes[3] = {
        {par.PEC_cyn_no_x, par.PEC_cyn_jc_x, par.PEC_cyn_kc_x, par.PEC_cyn_radius_x,
         par.PEC_cyn_is_x, par.PEC_cyn_ie_x, 0, 1, 2},
        {par.PEC_cyn_no_y, par.PEC_cyn_ic_y, par.PEC_cyn_kc_y, par.PEC_cyn_radius_y,
         par.PEC_cyn_js_y, par.PEC_cyn_je_y, 1, 0, 2},
        {par.PEC_cyn_no_z, par.PEC_cyn_ic_z, par.PEC_cyn_jc_z, par.PEC_cyn_radius_z,
         par.PEC_cyn_ks_z, par.PEC_cyn_ke_z, 2, 0, 1},
    };
    for (const CylinderAxis& cyl : axes)
        if (!SplitCylinders(run, F, cyl))
            return false;
    return true;
}
