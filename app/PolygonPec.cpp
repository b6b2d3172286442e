#include "PolygonPec.h"

#include <algorithm>

namespace {

struct Pt {
    long long u, v;
};

long long Cross(Pt a, Pt b, Pt c)
{
    return (b.u - a.u) * (c.v - b.v) - (b.v - a.v) * (c.u - b.u);
}

// An edge whose outside faces down, or a vertical edge with its outside to the right: the plate
// tests hold the quadrilateral above such an edge (left of a vertical one).
bool LowerEdge(Pt from, Pt to)
{
    const long long du = to.u - from.u;
    return du > 0 || (du == 0 && to.v > from.v);
}

} // namespace

PolygonPec PolygonPecOf(int axis, int plane, const int h[4], const int v[4])
{
    PolygonPec item;
    if (axis < 1 || axis > 3)
        return item;
    Pt p[4];
    for (int n = 0; n < 4; ++n)
        p[n] = {h[n], v[n]};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (p[a].u == p[b].u && p[a].v == p[b].v)
                return item;

    // Counter-clockwise, with u to the right and v up.
    long long area = 0;
    for (int n = 0; n < 4; ++n)
        area += p[n].u * p[(n + 1) % 4].v - p[(n + 1) % 4].u * p[n].v;
    if (area == 0)
        return item;
    if (area < 0)
        std::swap(p[1], p[3]);
    for (int n = 0; n < 4; ++n)
        if (Cross(p[n], p[(n + 1) % 4], p[(n + 2) % 4]) < 0)
            return item;

    // P0 P1 P3 run along the two lower edges, P3 P2 P0 along the two upper ones.
    int first = -1;
    for (int n = 0; n < 4 && first < 0; ++n)
        if (LowerEdge(p[n], p[(n + 1) % 4]) && LowerEdge(p[(n + 1) % 4], p[(n + 2) % 4]) &&
            !LowerEdge(p[(n + 2) % 4], p[(n + 3) % 4]) && !LowerEdge(p[(n + 3) % 4], p[n]))
            first = n;
    if (first < 0)
        return item;
    const Pt P0 = p[first], P1 = p[(first + 1) % 4], P3 = p[(first + 2) % 4], P2 = p[(first + 3) % 4];
    if (!(P0.u <= P1.u && P2.u <= P3.u && P0.v <= P2.v && P1.v <= P3.v))
        return item;

    const int umin = int(std::min({P0.u, P1.u, P2.u, P3.u})), umax = int(std::max({P0.u, P1.u, P2.u, P3.u}));
    const int vmin = int(std::min({P0.v, P1.v, P2.v, P3.v})), vmax = int(std::max({P0.v, P1.v, P2.v, P3.v}));
    item.ok = true;
    item.strip = P0.u == P2.u && P1.u == P3.u && P0.v == P1.v && P2.v == P3.v;
    item.left = umin, item.right = umax, item.bottom = vmin, item.top = vmax;

    // The plate's quadrilateral takes the corners its class reads (low face in the plane), the
    // opposite face the quadrilateral's bounding rectangle, so that the solver's box covers it
    // and no later class test holds; a rectangle is then the strip of the same corners.
    struct UV {
        int u, v;
    };
    UV at[8];
    const UV q[4] = {{int(P0.u), int(P0.v)}, {int(P1.u), int(P1.v)}, {int(P2.u), int(P2.v)}, {int(P3.u), int(P3.v)}};
    const UV ll{umin, vmin}, lh{umin, vmax}, hl{umax, vmin}, hh{umax, vmax};
    if (axis == 1) { // (u, v) = (j, k)
        at[0] = q[0], at[3] = q[1], at[1] = q[2], at[2] = q[3];
        at[4] = ll, at[5] = lh, at[6] = hh, at[7] = hl;
    } else if (axis == 2) { // (u, v) = (i, k)
        at[0] = q[0], at[4] = q[1], at[1] = q[2], at[5] = q[3];
        at[3] = ll, at[2] = lh, at[7] = hl, at[6] = hh;
    } else { // (u, v) = (i, j)
        at[0] = q[0], at[4] = q[1], at[3] = q[2], at[7] = q[3];
        at[1] = ll, at[2] = lh, at[5] = hl, at[6] = hh;
    }
    for (int c = 0; c < 8; ++c) {
        const int idx[3] = {axis == 1 ? plane : at[c].u, axis == 1 ? at[c].u : axis == 2 ? plane : at[c].v,
                            axis == 3 ? plane : at[c].v};
        item.i[c] = idx[0];
        item.j[c] = idx[1];
        item.k[c] = idx[2];
    }
    return item;
}
