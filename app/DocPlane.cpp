// The current plane's grid-line coordinates, cell map and screen tables.
#include <algorithm>
#include <vector>

#include "AxisTables.h"
#include "PecObjects.h"
#include "PlaneBuilder.h"
#include "QuintaraDoc.h"

namespace {

struct Vec3 {
    float x, y, z;
};

Vec3 Sub(const Vec3& a, const Vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The six inward faces of an eight-corner solid.
struct Solid {
    Vec3 normal[6];
    float constant[6];

    bool Holds(const Vec3& c) const
    {
        for (int f = 0; f < 6; ++f) {
            const float t = constant[f] - Dot(normal[f], c);
            if (t > 0.0f)
                return false;
        }
        return true;
    }
};

// Which rectangle field holds what along a plane's axes, for the crossing tests.
enum class Field { Left, Right, Bottom, Top };

int Get(const CRect& r, Field f)
{
    switch (f) {
    case Field::Left: return r.left;
    case Field::Right: return r.right;
    case Field::Bottom: return r.bottom;
    case Field::Top: return r.top;
    }
    return 0;
}

// A list of strips normal to one of the plane's in-plane axes, as it crosses the plane: the
// strip is taken when lo <= p <= hi; its trace runs over [from, to) along the other in-plane
// axis at the strip's own plane index.
struct Crossing {
    const std::vector<CRect>* rects;
    const std::vector<int>* planes;
    std::vector<CRect>* planeList;
    std::vector<int>* planeIndices;
    Field lo, hi, from, to;
};

// The strips of one axis as they cross the plane normal to planeAxis: the plane's index lies
// in the rectangle's horizontal range when that range runs along planeAxis.
Crossing CrossingOf(const AxisTables& strips, int planeAxis)
{
    Crossing c{strips.stripRects, strips.stripPlanes, strips.planeStrips, strips.planeStripPlanes,
               Field::Left, Field::Right, Field::Bottom, Field::Top};
    if (strips.hAxis != planeAxis) {
        c.lo = Field::Bottom, c.hi = Field::Top;
        c.from = Field::Left, c.to = Field::Right;
    }
    return c;
}

} // namespace

void CQuintaraDoc::PrepareCircuitView()
{
    GridLineCoordinates(m_length_i, m_imax, m_deltaxCount, m_deltax_is, m_deltax_ie, m_deltax);
    GridLineCoordinates(m_length_j, m_jmax, m_deltayCount, m_deltay_js, m_deltay_je, m_deltay);
    GridLineCoordinates(m_length_k, m_kmax, m_deltazCount, m_deltaz_ks, m_deltaz_ke, m_deltaz);
    if (m_planeAxis < 1 || m_planeAxis > 3)
        return;
    BuildPlaneCellMap(m_planeAxis);
    ScalePlaneView(m_planeAxis);
}

void CQuintaraDoc::BuildPlaneCellMap(int axis)
{
    if (axis < 1 || axis > 3 || !m_Draw_ID || !m_length_i || !m_length_j || !m_length_k)
        return;
    const AxisTables own = TablesOf(*this, axis);
    const AxisTables across = TablesOf(*this, own.hAxis);
    const AxisTables up = TablesOf(*this, own.vAxis);
    const int p = *own.planeIndex;
    const int A = own.hmax;
    const int B = own.vmax;

    for (int a = 0; a <= A; ++a)
        std::fill(m_Draw_ID[a], m_Draw_ID[a] + B + 1, 0);
    m_cellPolygonPoints.clear();
    m_cellPolygonCounts.clear();
    for (int list = 1; list <= 3; ++list) {
        const AxisTables t = TablesOf(*this, list);
        t.planeStrips->clear();
        t.planeStripPlanes->clear();
    }

    // PEC solids, tested at a point on the plane and at each cell's centre within it.
    const float* first = across.length;
    const float* second = up.length;
    const float onPlane = own.length[p];
    for (int n = 0; n < m_normalPecCount; ++n) {
        // A flat item that the solver reads as a plate: the cells of its quadrilateral in its
        // own plane, tested in grid indices as the solver tests them.
        int platePlane = 0, Q[4][2];
        if (const int plateAxis = PecPlate(n, platePlane, Q)) {
            if (plateAxis != axis || platePlane != p)
                continue;
            for (int a = 0; a < A; ++a)
                for (int b = 0; b < B; ++b)
                    if (InsideQuadrilateral(a, b, Q[0], Q[1], Q[2], Q[3]))
                        m_Draw_ID[a][b] |= 1;
            continue;
        }
        Vec3 P[8];
        for (int c = 0; c < 8; ++c)
            P[c] = {m_length_i[m_normal_pec_i[n][c]], m_length_j[m_normal_pec_j[n][c]],
                    m_length_k[m_normal_pec_k[n][c]]};
        Solid solid;
        solid.normal[0] = Cross(Sub(P[3], P[0]), Sub(P[1], P[0]));
        solid.normal[1] = Cross(Sub(P[1], P[0]), Sub(P[4], P[0]));
        solid.normal[2] = Cross(Sub(P[4], P[0]), Sub(P[3], P[0]));
        solid.normal[3] = Cross(Sub(P[2], P[6]), Sub(P[7], P[6]));
        solid.normal[4] = Cross(Sub(P[7], P[6]), Sub(P[5], P[6]));
        solid.normal[5] = Cross(Sub(P[5], P[6]), Sub(P[2], P[6]));
        for (int f = 0; f < 6; ++f)
            solid.constant[f] = Dot(solid.normal[f], f < 3 ? P[0] : P[6]);
        for (int a = 0; a < A; ++a) {
            const float ca = (first[a] + first[a + 1]) * 0.5f;
            for (int b = 0; b < B; ++b) {
                const float cb = (second[b] + second[b + 1]) * 0.5f;
                const Vec3 c = axis == 1 ? Vec3{onPlane, ca, cb}
                             : axis == 2 ? Vec3{ca, onPlane, cb}
                                         : Vec3{ca, cb, onPlane};
                if (solid.Holds(c))
                    m_Draw_ID[a][b] |= 1;
            }
        }
    }

    // Strips lying in the plane: the cells they cover.
    const std::vector<CRect>& ownRects = *own.stripRects;
    const std::vector<int>& ownPlanes = *own.stripPlanes;
    std::vector<CRect>& ownList = *own.planeStrips;
    std::vector<int>& ownIndices = *own.planeStripPlanes;
    const size_t ownCount = std::min(ownRects.size(), ownPlanes.size());
    for (size_t q = 0; q < ownCount; ++q) {
        if (ownPlanes[q] != p)
            continue;
        const CRect& r = ownRects[q];
        for (int a = std::max(r.left, 0); a <= std::min(r.right - 1, A - 1); ++a)
            for (int b = std::max(r.bottom, 0); b <= std::min(r.top - 1, B - 1); ++b)
                m_Draw_ID[a][b] |= 2;
        ownList.push_back(r);
        ownIndices.push_back(p);
    }

    // Strips normal to the first in-plane axis (bit 4: a run along the second axis at the
    // strip's index on the first) and to the second (bit 8: a run along the first).
    const Crossing normalToFirst = CrossingOf(across, axis);
    const Crossing normalToSecond = CrossingOf(up, axis);
    for (int pass = 0; pass < 2; ++pass) {
        const Crossing& c = pass == 0 ? normalToFirst : normalToSecond;
        const int bit = pass == 0 ? 4 : 8;
        const int runMax = pass == 0 ? B : A;   // cells along the run
        const int indexMax = pass == 0 ? A : B; // the trace's own line, 0..A or 0..B
        const size_t count = std::min(c.rects->size(), c.planes->size());
        for (size_t q = 0; q < count; ++q) {
            const CRect& r = (*c.rects)[q];
            if (!(Get(r, c.lo) <= p && p <= Get(r, c.hi)))
                continue;
            const int index = (*c.planes)[q];
            if (index >= 0 && index <= indexMax) {
                for (int t = std::max(Get(r, c.from), 0); t <= std::min(Get(r, c.to) - 1, runMax - 1); ++t) {
                    if (pass == 0)
                        m_Draw_ID[index][t] |= bit;
                    else
                        m_Draw_ID[t][index] |= bit;
                }
            }
            c.planeList->push_back(r);
            c.planeIndices->push_back(index);
        }
    }

    // Outline corners of the box dielectrics that the plane cuts (vacuum boxes get none).
    for (int d = 0; d < m_dielNormalCount; ++d) {
        for (int c = 0; c < 4; ++c)
            m_diel_cor_h[c][d] = m_diel_cor_v[c][d] = -1;
        const int lo = own.dielStart[d];
        const int hi = own.dielEnd[d];
        if (!(lo <= p && p <= hi) || m_diel_normal_eps[d] == 1.0f)
            continue;
        const int hs = across.dielStart[d];
        const int he = across.dielEnd[d];
        const int vs = up.dielStart[d];
        const int ve = up.dielEnd[d];
        const int h[4] = {hs, hs, he, he};
        const int v[4] = {vs, ve, ve, vs};
        for (int c = 0; c < 4; ++c) {
            m_diel_cor_h[c][d] = h[c];
            m_diel_cor_v[c][d] = v[c];
        }
    }
}

void CQuintaraDoc::ScalePlaneView(int axis)
{
    if (axis < 1 || axis > 3)
        return;
    const AxisTables t = TablesOf(*this, axis);
    const float* lengthH = TablesOf(*this, t.hAxis).length;
    const float* lengthV = TablesOf(*this, t.vAxis).length;
    const int hmax = t.hmax;
    const int vmax = t.vmax;
    int** meshH = t.meshH;
    int** meshV = t.meshV;
    int* startH = t.windowStartH;
    int* endH = t.windowEndH;
    int* startV = t.windowStartV;
    int* endV = t.windowEndV;
    int* dotsH = t.dotCountH;
    int** dotH = t.dotH;
    int* dotsV = t.dotCountV;
    int** dotV = t.dotV;
    if (!lengthH || !lengthV || !meshH || !meshV || !m_ref_H || !m_ref_V)
        return;

    // The tables have one column per position of the whole range; a page below 1 would ask
    // for one more.
    const int RH = m_scrollMaxH - m_scrollMinH + 1;
    const int RV = m_scrollMaxV - m_scrollMinV + 1;
    const int lastH = std::min(RH - std::max(m_scrollPageH, 1), RH - 1);
    const int lastV = std::min(RV - std::max(m_scrollPageV, 1), RV - 1);
    m_curScrollH = m_scrollPosH;
    m_curScrollV = m_scrollPosV;

    int W = m_clientWidth - (m_clientWidth % 2 != 0 ? 1 : 0);
    int Hc = m_clientHeight - (m_clientHeight % 2 != 0 ? 1 : 0);
    W = std::max(W, 0);
    Hc = std::max(Hc, 0);
    const float Lh = lengthH[hmax];
    const float Lv = lengthV[vmax];
    const int Z = m_zoomFactor;

    int uw = int(W * 0.9);
    int uh = int(Hc * 0.9);
    // Lv / Lh <= uh / uw, compared exactly without dividing by a width that may be 0.
    const bool planeSized = Lh > 0.0f && Lv > 0.0f && hmax >= 1 && vmax >= 1;
    if (planeSized) {
        if (double(Lv) * uw <= double(uh) * Lh)
            uh = int(uw * double(Lv) / double(Lh));
        else
            uw = int(uh * double(Lh) / double(Lv));
    }
    uw -= uw % 2 != 0 ? 1 : 0;
    uh -= uh % 2 != 0 ? 1 : 0;

    if (!planeSized || uw <= 0 || uh <= 0 || RH < 1 || RV < 1) {
        // Nothing to map (no plane of positive size, or no client pixels to map it into): the
        // tables are emptied so that the paint draws no line from a stale or unset entry.
        for (int s = 0; s < std::max(RH, 0); ++s) {
            m_ref_H[s] = 0;
            for (int g = 0; g <= hmax; ++g)
                meshH[g][s] = dotH[g][s] = 0;
            startH[s] = endH[s] = dotsH[s] = 0;
        }
        for (int s = 0; s < std::max(RV, 0); ++s) {
            m_ref_V[s] = 0;
            for (int g = 0; g <= vmax; ++g)
                meshV[g][s] = dotV[g][s] = 0;
            startV[s] = endV[s] = dotsV[s] = 0;
        }
        return;
    }

    m_scaleH = float(uw) / Lh * float(Z);
    m_scaleV = float(uh) / Lv * float(Z);
    const int cx = W / 2;
    const int cy = Hc / 2;
    m_drawLeft = cx - uw / 2;
    m_drawRight = cx + uw / 2;
    m_drawBottom = cy + uh / 2;
    m_drawTop = cy - uh / 2;
    const long long sw = static_cast<long long>(m_drawRight - m_drawLeft) * Z;
    const long long sh = static_cast<long long>(m_drawBottom - m_drawTop) * Z;
    m_extentH = int(Lh * m_scaleH) + int(W * 0.1);
    m_extentV = int(Lv * m_scaleV) + int(Hc * 0.1);

    for (int s = 0; s <= lastH; ++s) {
        m_ref_H[s] = int(sw * s / RH);
        int start = 0, end = hmax;
        bool started = false;
        for (int g = 0; g <= hmax; ++g) {
            const int x = int(lengthH[g] * m_scaleH) - m_ref_H[s] + m_drawLeft;
            meshH[g][s] = x;
            if (!started && x > 0) {
                start = g - 1;
                started = true;
            }
            if (started && x > m_clientWidth) {
                end = g;
                for (++g; g <= hmax; ++g)
                    meshH[g][s] = int(lengthH[g] * m_scaleH) - m_ref_H[s] + m_drawLeft;
                break;
            }
        }
        // No line right of the left edge: the whole range, so the entries stay defined.
        startH[s] = std::max(start, 0);
        endH[s] = end;
        dotsH[s] = endH[s] - startH[s] + 1;
        for (int n = 0; n <= endH[s] - startH[s]; ++n)
            dotH[n][s] = meshH[startH[s] + n][s];
    }
    for (int s = 0; s <= lastV; ++s) {
        m_ref_V[s] = int(sh * (m_scrollMaxV + 1 - m_scrollPageV - s) / RV);
        int start = 0, end = vmax;
        bool started = false;
        for (int g = 0; g <= vmax; ++g) {
            const int y = m_drawBottom - int(lengthV[g] * m_scaleV) + m_ref_V[s];
            meshV[g][s] = y;
            if (!started && y < m_clientHeight) {
                start = g - 1;
                started = true;
            }
            if (started && y < 0) {
                end = g;
                for (++g; g <= vmax; ++g)
                    meshV[g][s] = m_drawBottom - int(lengthV[g] * m_scaleV) + m_ref_V[s];
                break;
            }
        }
        startV[s] = std::max(start, 0);
        endV[s] = end;
        dotsV[s] = endV[s] - startV[s] + 1;
        for (int n = 0; n <= endV[s] - startV[s]; ++n)
            dotV[n][s] = meshV[startV[s] + n][s];
    }
}

int CQuintaraDoc::PecPlate(int n, int& plane, int Q[4][2]) const
{
    const int* I = m_normal_pec_i[n];
    const int* J = m_normal_pec_j[n];
    const int* K = m_normal_pec_k[n];
    const int cls = PecShapeClass(I, J, K);
    if (cls < 1 || cls > 3)
        return 0;
    plane = cls == 1 ? I[0] : cls == 2 ? J[0] : K[0];
    PlateQuadrilateral(cls, I, J, K, Q);
    return cls;
}
