// The arithmetic of editing the plane shown: its screen tables at the current scroll columns,
// snapping to the visible grid, pixels back to grid indices, the resize handles of a strip,
// resizing and moving strips inside the plane, and the zoom and scroll positions.
#pragma once

#include <vector>

#include "WinDef.h"

class CQuintaraDoc;

// The current plane's grid-line pixels: H(a) for the horizontal grid line a at the current
// horizontal column, V(b) for the vertical grid line b at the current vertical column (V falls
// as b grows). Indices outside 0..hmax (0..vmax) read the nearest line, so no table is ever
// read past its size.
struct PlaneScreen {
    int axis = 0; // the document's m_planeAxis
    const int* const* hTable = nullptr;
    const int* const* vTable = nullptr;
    int hColumn = 0;
    int vColumn = 0;
    int hmax = 0; // cell counts of the plane
    int vmax = 0;
    // First and last visible grid lines at the current columns.
    int hStart = 0, hEnd = 0;
    int vStart = 0, vEnd = 0;
    // The grid dots at the current columns: DotH(n) for n < hDots, DotV(n) for n < vDots.
    const int* const* hDotTable = nullptr;
    const int* const* vDotTable = nullptr;
    int hDots = 0, vDots = 0;
    // The strips lying in the plane shown.
    const std::vector<CRect>* ownStrips = nullptr;

    int H(int a) const;
    int V(int b) const;
    int DotH(int n) const { return hDotTable[n][hColumn]; }
    int DotV(int n) const { return vDotTable[n][vColumn]; }
    bool Valid() const { return hTable && vTable; }
    bool HasDots() const { return hDotTable && vDotTable; }
};

// The tables of the plane the document shows (m_planeAxis) at m_curScrollH and m_curScrollV.
PlaneScreen CurrentPlaneScreen(const CQuintaraDoc& doc);

// Snapping a client point to the nearest visible grid lines, each axis apart; an axis with no
// answer keeps has = false.
struct SnapResult {
    bool hasH = false;
    bool hasV = false;
    int indexH = 0;
    int indexV = 0;
};
SnapResult SnapToVisibleGrid(const PlaneScreen& plane, int x, int y, int clientWidth, int clientHeight);

// The grid lines nearest to a client point over the whole plane; every point has an answer.
CPoint PixelToGridIndex(const PlaneScreen& plane, int x, int y);

// The handle (0 none, 1 to 8) of a strip drawn at xl..xr (left, right) and yt..yb (upper,
// lower edge on screen) under the pixel (x, y).
int ResizeHandleAt(int xl, int xr, int yt, int yb, int x, int y);

// The strip (left, top, right, bottom in grid indices, bottom < top) with the edges of the
// handle moved by (dx, dy) and kept inside 0..hmax, 0..vmax, at least one cell wide and high.
CRect ResizedStrip(const CRect& strip, int handle, int dx, int dy, int hmax, int vmax);
// The strips moved together by (dx, dy); the group stops with its bounding box at the plane's
// border and keeps its shape.
std::vector<CRect> MovedStrips(const std::vector<CRect>& strips, int dx, int dy, int hmax, int vmax);

// Zoom and scroll positions.
// The page of a bar whose range is min..max at the zoom factor.
int ZoomPage(int min, int max, int factor);
// The position that keeps the window's centre when the page changes from oldPage to newPage,
// kept inside the valid positions min..max - newPage + 1.
int RecentredPosition(int oldPage, int position, int newPage, int min, int max);
// The position a scroll request (code 0 to 8) asks for; thumb is the request's position.
int ScrollRequestPosition(UINT code, int thumb, int min, int max, int page, int position);
