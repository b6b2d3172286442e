// Which of the document's tables belong to each axis (1 x, 2 y, 3 z): the line tables along the
// axis, and the strip lists and screen tables of the plane normal to it. Every choice of a
// table by axis is made here, once.
#pragma once

#include <type_traits>
#include <vector>

#include "WinDef.h"

class CQuintaraDoc;

// The axes that run across the screen and up it in the plane normal to an axis: j and k for
// the yz plane, i and k for xz, i and j for xy. A strip's rectangle holds its two grid ranges
// in the same order (left..right along the first, bottom..top along the second).
constexpr int HorizontalAxisOf(int axis)
{
    return axis == 1 ? 2 : 1;
}
constexpr int VerticalAxisOf(int axis)
{
    return axis == 3 ? 2 : 3;
}

// A strip normal to stripAxis crosses the plane normal to planeAxis along a run: its range along
// the plane's other in-plane axis. When the strip's own horizontal axis is planeAxis, its
// horizontal range holds the plane and the vertical range is the run; otherwise the reverse.
struct TraceRun {
    int from = 0;
    int to = 0;
};
inline TraceRun TraceRunOf(const CRect& strip, int stripAxis, int planeAxis)
{
    return HorizontalAxisOf(stripAxis) == planeAxis ? TraceRun{strip.bottom, strip.top}
                                                    : TraceRun{strip.left, strip.right};
}

template <class Doc>
struct AxisTablesOf {
    // The document's own lists, const for a const document.
    template <class T>
    using Own = std::conditional_t<std::is_const_v<Doc>, const T, T>;

    int axis = 0; // 0 for a value that names no axis: then every table stays null
    // Along the axis: the index of the plane shown normal to it, the cell count, the grid-line
    // coordinates, and the first and last line of each box dielectric.
    Own<int>* planeIndex = nullptr;
    int cellCount = 0;
    float* length = nullptr;
    int* dielStart = nullptr;
    int* dielEnd = nullptr;

    // The plane normal to the axis: its horizontal and vertical axes and their cell counts.
    int hAxis = 0, vAxis = 0;
    int hmax = 0, vmax = 0;
    // The strips normal to the axis (rectangles of grid indices in the plane, and the plane
    // index of each), and the plane-strip lists that the cell map fills from every axis.
    Own<std::vector<CRect>>* stripRects = nullptr;
    Own<std::vector<int>>* stripPlanes = nullptr;
    Own<std::vector<CRect>>* planeStrips = nullptr;
    Own<std::vector<int>>* planeStripPlanes = nullptr;
    // Screen tables of the plane, one column per scroll position: grid-line pixels, the first
    // and last visible line, and the grid dots.
    int** meshH = nullptr;
    int** meshV = nullptr;
    int* windowStartH = nullptr;
    int* windowEndH = nullptr;
    int* windowStartV = nullptr;
    int* windowEndV = nullptr;
    int* dotCountH = nullptr;
    int** dotH = nullptr;
    int* dotCountV = nullptr;
    int** dotV = nullptr;
};

using AxisTables = AxisTablesOf<CQuintaraDoc>;
using ConstAxisTables = AxisTablesOf<const CQuintaraDoc>;

// The tables as they are now: a later make or free of the layout arrays is not followed.
AxisTables TablesOf(CQuintaraDoc& doc, int axis);
ConstAxisTables TablesOf(const CQuintaraDoc& doc, int axis);
