/*
 * Turns one grid plane of a structure into data a pane can draw: a bit map of the cells that PEC
 * items occupy, outline corners in grid indices, and pixel positions of the grid lines by scroll
 * position. GridLineCoordinates has to run first, because the cell map and the pixel tables both
 * read the metre coordinates through PlaneGrid. The two Make methods then size the storage;
 * BuildPlaneCellMap classifies the items and tests cell centres against them, while ScalePlaneView
 * converts grid lines to pixels. Neither of these two reads the other's result, and ScalePlaneView
 * takes no plane index, so stepping to another plane leaves its tables valid.
 */
#include "PlaneBuilder.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The in-plane axes of a plane normal to axis a (0 x, 1 y, 2 z): the first is drawn
// horizontally, the second vertically; both in ascending order, which is also the (u, w) order
// of a strip lying in that plane.
struct InPlane {
    int view, h, v;
};

// Takes the 1-based view axis and returns 0-based ones: axis 2 gives view y, horizontal x,
// vertical z. Values other than 1 and 2 fall through to the Z view, so the public functions check
// the range before calling.
InPlane AxesOf(int axis)
{
    switch (axis) {
    case 1: return {0, 1, 2};
    case 2: return {1, 0, 2};
    default: return {2, 0, 1};
    }
}

// Meant for strips only: a solid would also come out as 2, so BuildPlaneCellMap deals with None
// and Solid before it asks.
int NormalOf(PecShape shape)
{
    return shape == PecShape::StripX ? 0 : shape == PecShape::StripY ? 1 : 2;
}

// The index of a corner along one axis.
int IndexAlong(const PecCorners& item, int corner, int axis)
{
    return axis == 0 ? item.i[corner] : axis == 1 ? item.j[corner] : item.k[corner];
}

// Reads the line after the cell as well, so cell must stay below the axis maximum; a grid of max
// lines has cells 0 to max - 1.
double CellCentre(const float* length, int cell)
{
    return (double(length[cell]) + double(length[cell + 1])) * 0.5;
}

// The six inward faces of a solid: normals and constants in single precision, test values
// evaluated in double and rounded once before their sign is taken.
struct SolidFaces {
    float n[6][3];
    float d[6];

    // The corner numbering of BoxCorners fixes which way the normals point. For a box from 0 to 1
    // on each axis, face 0 uses corners 3, 1 and 0 and gives normal (1, 0, 0) with constant 0,
    // pointing into the box. Reordering the corners or a face triple flips a normal and makes
    // Holds reject the interior.
    SolidFaces(const PecCorners& item, const PlaneGrid& grid)
    {
        float P[8][3];
        for (int c = 0; c < 8; ++c) {
            P[c][0] = grid.length[0][item.i[c]];
            P[c][1] = grid.length[1][item.j[c]];
            P[c][2] = grid.length[2][item.k[c]];
        }
        // Face f: normal (P[a] - P[r]) x (P[b] - P[r]), constant n . P[r].
        static const int face[6][3] = {{3, 1, 0}, {1, 4, 0}, {4, 3, 0}, {2, 7, 6}, {7, 5, 6}, {5, 2, 6}};
        for (int f = 0; f < 6; ++f) {
            const float* a = P[face[f][0]];
            const float* b = P[face[f][1]];
            const float* r = P[face[f][2]];
            const double ax = double(a[0]) - r[0], ay = double(a[1]) - r[1], az = double(a[2]) - r[2];
            const double bx = double(b[0]) - r[0], by = double(b[1]) - r[1], bz = double(b[2]) - r[2];
            n[f][0] = float(ay * bz - az * by);
            n[f][1] = float(az * bx - ax * bz);
            n[f][2] = float(ax * by - ay * bx);
            d[f] = float(double(n[f][0]) * r[0] + double(n[f][1]) * r[1] + double(n[f][2]) * r[2]);
        }
    }

    // A point is outside as soon as one face gives d - n . q above zero; exactly zero, a point on
    // the face, still passes. In the unit box the face y = 1 has normal (0, -1, 0) and d = -1, so
    // y = 0.5 gives -0.5 and passes, while y = 1.5 gives 0.5 and fails.
    bool Holds(const double q[3]) const
    {
        for (int f = 0; f < 6; ++f) {
            const float t = float(double(d[f]) - (double(n[f][0]) * q[0] + double(n[f][1]) * q[1] +
                                                  double(n[f][2]) * q[2]));
            if (t > 0.0f)
                return false;
        }
        return true;
    }
};

// A strip's quadrilateral in its own plane (u, w): the two axes other than its normal, in
// ascending order.
struct StripQuad {
    // Stands in for a slope whose divisor would be zero, so the quotient is not formed when both
    // ends of an edge share a grid index.
    static constexpr float kVertical = 1e20f;
    int uAxis, wAxis;
    int cornerOf[4];
    float u[4], w[4];
    float s01, s32, s12, s03;

    StripQuad(const PecCorners& item, int normal, const PlaneGrid& grid)
    {
        // Picks, for each normal, the four corners that go round the strip as (u1, w1), (u1, w2),
        // (u2, w2), (u2, w1). The slopes below and the outline corners stored by BuildPlaneCellMap
        // both rely on this order.
        static const int outline[3][4] = {{0, 1, 2, 3}, {0, 1, 5, 4}, {0, 3, 7, 4}};
        uAxis = normal == 0 ? 1 : 0;
        wAxis = normal == 2 ? 1 : 2;
        int ui[4], wi[4];
        for (int q = 0; q < 4; ++q) {
            cornerOf[q] = outline[normal][q];
            ui[q] = IndexAlong(item, cornerOf[q], uAxis);
            wi[q] = IndexAlong(item, cornerOf[q], wAxis);
            u[q] = grid.length[uAxis][ui[q]];
            w[q] = grid.length[wAxis][wi[q]];
        }
        // The two side edges are held as u over w and the two others as w over u, so an upright
        // rectangle has four slopes of 0 and needs no special case.
        s01 = wi[0] == wi[1] ? kVertical : float((double(u[1]) - u[0]) / (double(w[1]) - w[0]));
        s32 = wi[3] == wi[2] ? kVertical : float((double(u[2]) - u[3]) / (double(w[2]) - w[3]));
        s12 = ui[1] == ui[2] ? kVertical : float((double(w[2]) - w[1]) / (double(u[2]) - u[1]));
        s03 = ui[0] == ui[3] ? kVertical : float((double(w[3]) - w[0]) / (double(u[3]) - u[0]));
    }

    // Edge value a - (a0 + s (b - b0)), the difference b - b0 and the value in single precision.
    static float Edge(double a, float a0, float s, double b, float b0)
    {
        const float db = float(b - double(b0));
        return float(a - (double(a0) + double(s) * double(db)));
    }

    // Inside means not left of edge 0-1, not right of edge 3-2, not above edge 1-2 and not below
    // edge 0-3, with the edges themselves included. This presumes that u and w ascend from corner
    // 0 to corner 2.
    bool Holds(double pu, double pw) const
    {
        return Edge(pu, u[0], s01, pw, w[0]) >= 0.0f && Edge(pu, u[3], s32, pw, w[3]) <= 0.0f &&
               Edge(pw, w[1], s12, pu, u[1]) <= 0.0f && Edge(pw, w[0], s03, pu, u[0]) >= 0.0f;
    }
    bool HoldsPoint(const double p[3]) const { return Holds(p[uAxis], p[wAxis]); }
};

// Turns a failed allocation into a false result, so the Make methods can chain calls with && and
// stop at the first failure.
template <class T>
bool Resize(std::vector<T>& v, size_t n, const T& value)
{
    try {
        v.assign(n, value);
        return true;
    } catch (const std::bad_alloc&) {
        v.clear();
        v.shrink_to_fit();
        return false;
    }
}

} // namespace

std::string PlaneTitleOf(int axis, int index)
{
    const char* prefix = axis == 1 ? "yz-plane | i = " : axis == 2 ? "xz-plane | j = " : "xy-plane | k = ";
    return prefix + std::to_string(index);
}

// Needs room for max + 1 values. A segment sets the lines after its start up to its end, so 0 to 3
// with size 0.5 gives 0, 0.5, 1, 1.5. Since each line adds to the one before it, segments must
// come in ascending order and adjoin; where two overlap, the later one overwrites.
void GridLineCoordinates(float* length, int max, int count, const int* starts, const int* ends,
                         const float* sizes)
{
    if (!length || max < 0)
        return;
    std::fill(length, length + max + 1, 0.0f);
    std::vector<bool> covered(size_t(max) + 1, false);
    for (int s = 0; s < count; ++s) {
        const int first = std::max(starts[s] + 1, 1);
        const int last = std::min(ends[s], max);
        for (int g = first; g <= last; ++g) {
            length[g] = length[g - 1] + sizes[s];
            covered[size_t(g)] = true;
        }
    }
    // Lines beyond the last segment repeat its final coordinate, which makes the cells there zero
    // wide instead of letting the coordinates fall back to 0.
    for (int g = 1; g <= max; ++g)
        if (!covered[size_t(g)])
            length[g] = length[g - 1];
}

// Corners n and n + 4 differ only in i, and corners 0 and 6 are the opposite ends. ClassifyPec,
// SolidFaces and StripQuad have this numbering built into their tables, so it can't change here
// alone.
PecCorners BoxCorners(int i1, int j1, int k1, int i2, int j2, int k2)
{
    PecCorners c;
    const int j[4] = {j1, j1, j2, j2};
    const int k[4] = {k1, k2, k2, k1};
    for (int n = 0; n < 8; ++n) {
        c.i[n] = n < 4 ? i1 : i2;
        c.j[n] = j[n % 4];
        c.k[n] = k[n % 4];
    }
    return c;
}

// The a range runs along the lower in-plane axis and the b range along the higher one: j and k for
// normal 1, i and k for normal 2, i and j otherwise. The numbering is that of a box whose extent
// along the normal is zero.
PecCorners StripCorners(int normal, int plane, int a1, int a2, int b1, int b2)
{
    switch (normal) {
    case 1: return BoxCorners(plane, a1, b1, plane, a2, b2);
    case 2: {
        // (i1, j, k1), (i1, j, k2), (i1, j, k2), (i1, j, k1), then the same at i2.
        PecCorners c;
        const int k[4] = {b1, b2, b2, b1};
        for (int n = 0; n < 8; ++n) {
            c.i[n] = n < 4 ? a1 : a2;
            c.j[n] = plane;
            c.k[n] = k[n % 4];
        }
        return c;
    }
    default: {
        // (i1, j1, k), (i1, j1, k), (i1, j2, k), (i1, j2, k), then the same at i2.
        PecCorners c;
        const int j[4] = {b1, b1, b2, b2};
        for (int n = 0; n < 8; ++n) {
            c.i[n] = n < 4 ? a1 : a2;
            c.j[n] = j[n % 4];
            c.k[n] = plane;
        }
        return c;
    }
    }
}

// An axis is flat when its four pairs are all equal and thick when none is. BoxCorners(2, 0, 0, 2,
// 4, 3) is flat in i and thick in j and k, hence StripX. A mixture, or more than one flat axis,
// gives None, which BuildPlaneCellMap leaves undrawn.
PecShape ClassifyPec(const PecCorners& p)
{
    // Corner pairs that differ only along one axis: i pairs (0,4)..., j pairs (0,3)..., k (0,1)...
    static const int pairs[3][4][2] = {{{0, 4}, {1, 5}, {2, 6}, {3, 7}},
                                       {{0, 3}, {1, 2}, {5, 6}, {4, 7}},
                                       {{0, 1}, {3, 2}, {7, 6}, {4, 5}}};
    bool flat[3], thick[3];
    for (int axis = 0; axis < 3; ++axis) {
        int equal = 0;
        for (const auto& pair : pairs[axis])
            if (IndexAlong(p, pair[0], axis) == IndexAlong(p, pair[1], axis))
                ++equal;
        flat[axis] = equal == 4;
        thick[axis] = equal == 0;
    }
    if (thick[0] && thick[1] && thick[2])
        return PecShape::Solid;
    if (flat[0] && thick[1] && thick[2])
        return PecShape::StripX;
    if (thick[0] && flat[1] && thick[2])
        return PecShape::StripY;
    if (thick[0] && thick[1] && flat[2])
        return PecShape::StripZ;
    return PecShape::None;
}

// One map serves the three views: the horizontal axis is x or y and the vertical one y or z, so
// maxima of 10, 20 and 30 need 21 rows and 31 columns. On failure the whole object is reset, and
// the empty cells make BuildPlaneCellMap return at once.
bool PlaneCellMap::Make(const PlaneGrid& grid, int pecColumns, int dielColumns)
{
    rows = std::max(grid.max[0], grid.max[1]) + 1;
    columns = std::max(grid.max[1], grid.max[2]) + 1;
    bool made = rows > 0 && columns > 0 && pecColumns >= 0 && dielColumns >= 0 &&
                Resize(cells, size_t(rows) * size_t(columns), 0);
    for (int c = 0; c < 4 && made; ++c)
        made = Resize(pecCorH[c], size_t(pecColumns), -1) && Resize(pecCorV[c], size_t(pecColumns), -1) &&
               Resize(dielCorH[c], size_t(dielColumns), -1) && Resize(dielCorV[c], size_t(dielColumns), -1);
    if (!made) {
        *this = PlaneCellMap();
        return false;
    }
    return true;
}

// Cells collect bits, so overlapping items can share one: 1 for a solid, 2 for a strip lying in
// the plane, 4 for a strip seen edge-on along a line of the horizontal axis, 8 for one along a
// line of the vertical axis. Box dielectrics set no bits and leave only outline corners.
void BuildPlaneCellMap(int axis, int plane, const PlaneGrid& grid, const std::vector<PecCorners>& items,
                       int firstItemColumn, const std::vector<DielectricBox>& boxes, int firstBoxColumn,
                       PlaneCellMap& map)
{
    if (axis < 1 || axis > 3 || map.cells.empty())
        return;
    const InPlane ax = AxesOf(axis);
    const int A = grid.max[ax.h];
    const int B = grid.max[ax.v];
    if (A >= map.rows || B >= map.columns || plane < 0 || plane > grid.max[ax.view])
        return;
    const float* Lh = grid.length[ax.h];
    const float* Lv = grid.length[ax.v];
    const double onPlane = grid.length[ax.view][plane];

    // Only the part this view uses is cleared; entries beyond A and B may still hold another
    // view's bits.
    for (int a = 0; a <= A; ++a)
        for (int b = 0; b <= B; ++b)
            map.at(a, b) = 0;

    for (size_t n = 0; n < items.size(); ++n) {
        const size_t column = n + size_t(firstItemColumn);
        if (column >= map.pecCorH[0].size())
            break;
        // Cleared before any of the skips below, so an item that does not lie in the plane keeps
        // -1 rather than its outline from the previous plane.
        for (int c = 0; c < 4; ++c)
            map.pecCorH[c][column] = map.pecCorV[c][column] = -1;
        const PecCorners& item = items[n];
        const PecShape shape = ClassifyPec(item);
        if (shape == PecShape::None)
            continue;
        double q[3];
        q[ax.view] = onPlane;

        if (shape == PecShape::Solid) {
            const SolidFaces solid(item, grid);
            for (int a = 0; a < A; ++a) {
                q[ax.h] = CellCentre(Lh, a);
                for (int b = 0; b < B; ++b) {
                    q[ax.v] = CellCentre(Lv, b);
                    if (solid.Holds(q))
                        map.at(a, b) |= 1;
                }
            }
            continue;
        }

        const int normal = NormalOf(shape);
        const int stripPlane = IndexAlong(item, 0, normal);
        const StripQuad quad(item, normal, grid);
        // The strip's plane is compared by grid index, so rounding in the coordinates cannot hide
        // it. Its (u, w) axes equal the view's horizontal and vertical axes here, which lets the
        // centres go to Holds directly.
        if (normal == ax.view) {
            if (stripPlane != plane)
                continue;
            for (int a = 0; a < A; ++a)
                for (int b = 0; b < B; ++b)
                    if (quad.Holds(CellCentre(Lh, a), CellCentre(Lv, b)))
                        map.at(a, b) |= 2;
            for (int c = 0; c < 4; ++c) {
                map.pecCorH[c][column] = IndexAlong(item, quad.cornerOf[c], ax.h);
                map.pecCorV[c][column] = IndexAlong(item, quad.cornerOf[c], ax.v);
            }
        } else if (normal == ax.h) {
            // The trace of a strip across the first in-plane axis: a run along the second, on
            // the strip's own line.
            if (stripPlane < 0 || stripPlane > A)
                continue;
            // The horizontal entry of q is not set on this path, and HoldsPoint does not read it,
            // as it skips the strip's normal. The row is a grid line, not a cell, so stripPlane
            // may equal A.
            for (int b = 0; b < B; ++b) {
                q[ax.v] = CellCentre(Lv, b);
                if (quad.HoldsPoint(q))
                    map.at(stripPlane, b) |= 4;
            }
        } else {
            if (stripPlane < 0 || stripPlane > B)
                continue;
            for (int a = 0; a < A; ++a) {
                q[ax.h] = CellCentre(Lh, a);
                if (quad.HoldsPoint(q))
                    map.at(a, stripPlane) |= 8;
            }
        }
    }

    for (size_t n = 0; n < boxes.size(); ++n) {
        const size_t column = n + size_t(firstBoxColumn);
        if (column >= map.dielCorH[0].size())
            break;
        for (int c = 0; c < 4; ++c)
            map.dielCorH[c][column] = map.dielCorV[c][column] = -1;
        const DielectricBox& box = boxes[n];
        const int start[3] = {box.is, box.js, box.ks};
        const int end[3] = {box.ie, box.je, box.ke};
        // Both end planes count as part of the box. A relative permittivity of exactly 1 gets no
        // outline, so its corners stay at -1.
        if (plane < start[ax.view] || plane > end[ax.view] || box.eps == 1.0f)
            continue;
        const int h[4] = {start[ax.h], start[ax.h], end[ax.h], end[ax.h]};
        const int v[4] = {start[ax.v], end[ax.v], end[ax.v], start[ax.v]};
        for (int c = 0; c < 4; ++c) {
            map.dielCorH[c][column] = h[c];
            map.dielCorV[c][column] = v[c];
        }
    }
}

// Mesh tables are indexed by grid line, then scroll position, and exist per axis. The reference
// offsets are one set for all three axes.
bool ScreenTables::Make(const PlaneGrid& grid, const PlaneWindow& window)
{
    const int nH = window.scrollMaxH - window.scrollMinH + 1;
    const int nV = window.scrollMaxV - window.scrollMinV + 1;
    bool made = nH > 0 && nV > 0 && Resize(refH, size_t(nH), 0) && Resize(refV, size_t(nV), 0);
    for (int axis = 1; axis <= 3 && made; ++axis) {
        const InPlane ax = AxesOf(axis);
        AxisScreen& s = this->axis[axis - 1];
        try {
            s.meshH.assign(size_t(grid.max[ax.h]) + 1, std::vector<int>(size_t(nH), 0));
            s.meshV.assign(size_t(grid.max[ax.v]) + 1, std::vector<int>(size_t(nV), 0));
        } catch (const std::bad_alloc&) {
            made = false;
            break;
        }
        made = Resize(s.windowStartH, size_t(nH), 0) && Resize(s.windowEndH, size_t(nH), 0) &&
               Resize(s.windowStartV, size_t(nV), 0) && Resize(s.windowEndV, size_t(nV), 0);
    }
    if (!made) {
        *this = ScreenTables();
        return false;
    }
    return true;
}

// Offsets, scales and picture edges in screen are shared between axes, so they describe the axis
// scaled last; the axis on display must be the one scaled most recently.
void ScalePlaneView(int axis, const PlaneGrid& grid, const PlaneWindow& window, ScreenTables& screen)
{
    if (axis < 1 || axis > 3)
        return;
    const InPlane ax = AxesOf(axis);
    AxisScreen& s = screen.axis[axis - 1];
    const int G = grid.max[ax.h];
    const int E = grid.max[ax.v];
    const float* Lfirst = grid.length[ax.h];
    const float* Lsecond = grid.length[ax.v];
    const int nH = window.scrollMaxH - window.scrollMinH + 1;
    const int nV = window.scrollMaxV - window.scrollMinV + 1;
    if (nH < 1 || nV < 1 || int(screen.refH.size()) < nH || int(screen.refV.size()) < nV ||
        int(s.meshH.size()) < G + 1 || int(s.meshV.size()) < E + 1)
        return;
    // A page below 1 would ask for a column past the tables.
    const int lastH = nH - std::max(window.scrollPageH, 1);
    const int lastV = nV - std::max(window.scrollPageV, 1);
    screen.curScrollH = window.scrollPosH;
    screen.curScrollV = window.scrollPosV;

    const int W = std::max(window.clientWidth - (window.clientWidth % 2 != 0 ? 1 : 0), 0);
    const int H = std::max(window.clientHeight - (window.clientHeight % 2 != 0 ? 1 : 0), 0);
    const double Lh = Lfirst[G];
    const double Lv = Lsecond[E];
    const int z = window.zoomFactor;
    int f = int(0.9 * W);
    int e = int(0.9 * H);
    const bool sized = Lh > 0.0 && Lv > 0.0 && std::isfinite(Lh) && std::isfinite(Lv) && f > 0 && e > 0;
    // Fits the plane into 90 percent of the pane at its true proportions. For a 400 by 300 pane, f
    // = 360 and e = 270; a plane 2 m by 1 m is limited by width, as 360 <= 540, so e becomes 180
    // and the picture spans 20 to 380 across and 60 to 240 down.
    if (sized) {
        // Lv / Lh <= e / f, compared without the divisions.
        if (Lv * f <= double(e) * Lh)
            e = int(f * Lv / Lh);
        else
            f = int(e * Lh / Lv);
    }
    // Even sizes halve exactly, so the edges set from the centre lie f and e pixels apart.
    f -= f % 2 != 0 ? 1 : 0;
    e -= e % 2 != 0 ? 1 : 0;

    if (!sized || f <= 0 || e <= 0 || z < 1) {
        // No plane of positive size, or no pixels to hold it: nothing to draw from.
        screen.scaleH = screen.scaleV = 0.0f;
        screen.drawLeft = screen.drawRight = screen.drawBottom = screen.drawTop = 0;
        for (int q = 0; q <= lastH; ++q) {
            screen.refH[size_t(q)] = s.windowStartH[size_t(q)] = s.windowEndH[size_t(q)] = 0;
            for (int g = 0; g <= G; ++g)
                s.meshH[size_t(g)][size_t(q)] = 0;
        }
        for (int q = 0; q <= lastV; ++q) {
            screen.refV[size_t(q)] = s.windowStartV[size_t(q)] = s.windowEndV[size_t(q)] = 0;
            for (int g = 0; g <= E; ++g)
                s.meshV[size_t(g)][size_t(q)] = 0;
        }
        return;
    }

    screen.scaleH = float(f / Lh * z);
    screen.scaleV = float(e / Lv * z);
    screen.drawLeft = W / 2 - f / 2;
    screen.drawRight = W / 2 + f / 2;
    screen.drawBottom = H / 2 + e / 2;
    screen.drawTop = H / 2 - e / 2;

    for (int q = 0; q <= lastH; ++q) {
        // The product is widened before multiplying so that zoom times position cannot overflow an
        // int.
        const int ref = int(static_cast<long long>(f) * z * q / nH);
        screen.refH[size_t(q)] = ref;
        int start = -1, end = G;
        for (int g = 0; g <= G; ++g) {
            const int x = int(double(Lfirst[g]) * screen.scaleH) + screen.drawLeft - ref;
            s.meshH[size_t(g)][size_t(q)] = x;
            // Starts one line before the first visible one, so a cell cut by the pane's left edge
            // is still in the window.
            if (start < 0 && x > 0)
                start = std::max(g - 1, 0);
        }
        // From the start line on, the first line right of the pane ends the window.
        for (int g = std::max(start, 0); start >= 0 && g <= G; ++g)
            if (s.meshH[size_t(g)][size_t(q)] > window.clientWidth) {
                end = g;
                break;
            }
        s.windowStartH[size_t(q)] = std::max(start, 0);
        s.windowEndH[size_t(q)] = end;
    }
    for (int q = 0; q <= lastV; ++q) {
        // Runs opposite to the horizontal offset, because y grows downwards while grid lines go
        // up. With e = 180, zoom 2, 160 positions and a page of 80, position 0 gives 180 and puts
        // the top line at 240 - 360 + 180 = 60, the picture's top; position 80 gives 0 and shows
        // the bottom.
        const int ref =
            int(static_cast<long long>(e) * z * (window.scrollMaxV + 1 - std::max(window.scrollPageV, 1) - q) / nV);
        screen.refV[size_t(q)] = ref;
        int start = -1, end = E;
        for (int g = 0; g <= E; ++g) {
            const int y = screen.drawBottom - int(double(Lsecond[g]) * screen.scaleV) + ref;
            s.meshV[size_t(g)][size_t(q)] = y;
            if (start < 0 && y < window.clientHeight)
                start = std::max(g - 1, 0);
        }
        // Lines climb towards y = 0, so the window closes at the first one above the pane; if none
        // is, it runs to the last line.
        for (int g = std::max(start, 0); start >= 0 && g <= E; ++g)
            if (s.meshV[size_t(g)][size_t(q)] < 0) {
                end = g;
                break;
            }
        s.windowStartV[size_t(q)] = std::max(start, 0);
        s.windowEndV[size_t(q)] = end;
    }
}
