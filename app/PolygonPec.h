// A polygon drawn in the layout view as the PEC item the parameter file stores for it: a flat
// eight-corner item that the solver reads as a plate with the polygon's quadrilateral, or a
// strip when the polygon is a rectangle along the grid lines.
#pragma once

#include <string>

struct PolygonPec {
    // False when the four vertices make no quadrilateral the plate can hold (message below).
    bool ok = false;
    // True for a rectangle along the grid lines: stored as a strip of the plane's axis, with
    // its grid ranges left..right (horizontal) and bottom..top (vertical).
    bool strip = false;
    int left = 0, right = 0, bottom = 0, top = 0;
    // The item's corners 0 to 7 (i, j, k indices), the corner order of the file's PEC items.
    int i[8] = {}, j[8] = {}, k[8] = {};
};

// The item of a polygon with vertices (h[n], v[n]) in drawn order, in grid indices of the plane
// normal to `axis` (1 x, 2 y, 3 z) at index `plane`; h runs along the plane's horizontal axis
// and v along its vertical one. The plate's four tests read the quadrilateral right only when it
// is convex and its leftmost and rightmost vertices are opposite corners, the upper one of the
// other two not below the leftmost and the lower one not above the rightmost (the order the
// Normal PEC page checks); any other polygon is refused.
PolygonPec PolygonPecOf(int axis, int plane, const int h[4], const int v[4]);

// Shown when a drawn polygon cannot be stored as a PEC plate.
inline constexpr const char* kPolygonShapeMessage =
    "The polygon cannot be stored as a PEC plate: its vertices must make a convex quadrilateral "
    "whose leftmost and rightmost vertices are opposite corners, the top vertex not below the "
    "leftmost and the bottom vertex not above the rightmost !!";
