/*
 * Computes plane editing results from grid indices, pixels and scroll values without changing the
 * document. CurrentPlaneScreen gathers the table pointers, the scroll columns and the visible
 * range into a PlaneScreen, and the two pixel searches read grid lines from it through H and V.
 * The screen holds pointers and not copies, so it is usable only while those tables exist. The
 * remaining functions work on plain numbers: a handle found by ResizeHandleAt is the one
 * ResizedStrip expects.
 */
#include "PlaneEdit.h"

#include <algorithm>

#include "AxisTables.h"
#include "QuintaraDoc.h"

namespace {

// The last column is the range length minus the page: for 0..99 with a page of 25 it is 75. A page
// below 1 counts as 1, and a page longer than the range leaves column 0.
int Column(int current, int min, int max, int page)
{
    // The tables hold one column per valid position of the page.
    return std::clamp(current, 0, std::max(0, max - min + 1 - std::max(page, 1)));
}

// Midpoints in single precision, as the snapping compares them.
float MidH(const PlaneScreen& p, int a, int b)
{
    return float(p.H(a) + p.H(b)) * 0.5f;
}

float MidV(const PlaneScreen& p, int a, int b)
{
    return float(p.V(a) + p.V(b)) * 0.5f;
}

// If low exceeds high, the result is high, because the upper test comes last.
int Limit(int value, int low, int high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}

// One axis of a group move: the new low and high ends of a strip (low, high) of the group
// whose ends span minLow..maxHigh, moved by d inside 0..count.
void MoveSpan(int low, int high, int minLow, int maxHigh, int d, int count, int& newLow, int& newHigh)
{
    // Example with count 10, a group spanning 2..8 and a strip 3..5: d = 5 would push the group to
    // 13, so the strip ends at 10 - (8 - 5) = 7 and starts at 5. With d = -4 the group stops at 0
    // and the strip becomes 1..3. Strip length and distance to the group's ends are kept in each
    // case.
    if (minLow + d >= 0 && maxHigh + d <= count) {
        newLow = low + d;
        newHigh = high + d;
    } else if (minLow + d <= 0) {
        newLow = low - minLow;
        newHigh = newLow + (high - low);
    } else {
        newHigh = count - (maxHigh - high);
        newLow = newHigh - (high - low);
    }
}

} // namespace

int PlaneScreen::H(int a) const
{
    // The inner max keeps the clamp bounds in order for a negative hmax. The table pointer is not
    // tested here, so Valid() must hold first.
    return hTable[std::clamp(a, 0, std::max(hmax, 0))][hColumn];
}

int PlaneScreen::V(int b) const
{
    return vTable[std::clamp(b, 0, std::max(vmax, 0))][vColumn];
}

PlaneScreen CurrentPlaneScreen(const CQuintaraDoc& doc)
{
    const ConstAxisTables t = TablesOf(doc, doc.m_planeAxis);
    // No table is set in this result, so Valid() is false and both searches return their defaults.
    if (t.axis == 0)
        return PlaneScreen();
    PlaneScreen p;
    p.axis = t.axis;
    p.hColumn = Column(doc.m_curScrollH, doc.m_scrollMinH, doc.m_scrollMaxH, doc.m_scrollPageH);
    p.vColumn = Column(doc.m_curScrollV, doc.m_scrollMinV, doc.m_scrollMaxV, doc.m_scrollPageV);
    p.hTable = t.meshH;
    p.vTable = t.meshV;
    p.hmax = t.hmax;
    p.vmax = t.vmax;
    p.hDotTable = t.dotH;
    p.vDotTable = t.dotV;
    p.ownStrips = t.stripRects;
    if (!t.windowStartH || !t.windowEndH || !t.windowStartV || !t.windowEndV) {
        // Without window ranges the visible lines are unknown; clearing both tables makes Valid()
        // false although the axis and cell counts stay filled.
        p.hTable = p.vTable = nullptr;
        return p;
    }
    // The window ranges are grid lines of the plane; a range that was never written for a
    // client too small to map stays inside the tables.
    p.hStart = std::clamp(t.windowStartH[p.hColumn], 0, std::max(p.hmax, 0));
    p.hEnd = std::clamp(t.windowEndH[p.hColumn], 0, std::max(p.hmax, 0));
    p.vStart = std::clamp(t.windowStartV[p.vColumn], 0, std::max(p.vmax, 0));
    p.vEnd = std::clamp(t.windowEndV[p.vColumn], 0, std::max(p.vmax, 0));
    if (t.dotCountH && t.dotCountV && p.hDotTable && p.vDotTable) {
        p.hDots = std::clamp(t.dotCountH[p.hColumn], 0, p.hmax + 1);
        p.vDots = std::clamp(t.dotCountV[p.vColumn], 0, p.vmax + 1);
    } else {
        // Missing dots only turn HasDots() off; the grid lines remain usable.
        p.hDotTable = p.vDotTable = nullptr;
    }
    return p;
}

SnapResult SnapToVisibleGrid(const PlaneScreen& p, int x, int y, int clientWidth, int clientHeight)
{
    SnapResult r;
    if (!p.Valid())
        return r;

    const int s = p.hStart, e = p.hEnd;
    int kind = 0, found = 0;
    // Inner lines own the pixels from the midpoint on their left up to, but not including, the
    // midpoint on their right.
    for (int a = s + 1; a <= e - 1; ++a)
        if (MidH(p, a - 1, a) <= float(x) && float(x) < MidH(p, a, a + 1)) {
            kind = 1, found = a;
            break;
        }
    if (float(x) >= MidH(p, e - 1, e))
        kind = 2;
    // Overrides the loop on the first midpoint. With lines at 100, 120 and 140, x = 110 is first
    // given to the second line and then returned to the first; PixelToGridIndex gives the same
    // pixel to the second.
    if (float(x) <= MidH(p, s, s + 1))
        kind = 3;
    if (kind == 1)
        r.hasH = true, r.indexH = found;
    else if (kind == 2 || x >= clientWidth)
        r.hasH = true, r.indexH = e;
    else if (kind == 3 || x <= 0)
        r.hasH = true, r.indexH = s;

    const int t = p.vStart, f = p.vEnd;
    kind = 0, found = 0;
    // Pixels fall as the index grows, so the comparisons are mirrored: the midpoint with the next
    // line is the smaller bound.
    for (int b = t + 1; b <= f - 1; ++b)
        if (MidV(p, b, b + 1) < float(y) && float(y) <= MidV(p, b - 1, b)) {
            kind = 1, found = b;
            break;
        }
    if (float(y) <= MidV(p, f - 1, f))
        kind = 2;
    if (float(y) >= MidV(p, t, t + 1))
        kind = 3;
    if (kind == 1)
        r.hasV = true, r.indexV = found;
    else if (kind == 2 || y <= 0)
        r.hasV = true, r.indexV = f;
    else if (kind == 3 || y >= clientHeight)
        r.hasV = true, r.indexV = t;
    return r;
}

CPoint PixelToGridIndex(const PlaneScreen& p, int x, int y)
{
    if (!p.Valid())
        return CPoint(0, 0);
    const int hmax = p.hmax, vmax = p.vmax;
    // Past the last interval every point belongs to the last line.
    int h = std::max(hmax, 0);
    for (int a = 0; a <= hmax; ++a) {
        const bool hit = (a == 0 && float(x) < MidH(p, 0, 1)) ||
                         (a > 0 && a < hmax && MidH(p, a - 1, a) <= float(x) && float(x) < MidH(p, a, a + 1)) ||
                         (a == hmax && float(x) >= MidH(p, hmax - 1, hmax));
        if (hit) {
            h = a;
            break;
        }
    }
    int v = std::max(vmax, 0);
    for (int b = 0; b <= vmax; ++b) {
        const bool hit = (b == 0 && float(y) > MidV(p, 0, 1)) ||
                         (b > 0 && b < vmax && MidV(p, b, b + 1) < float(y) && float(y) <= MidV(p, b - 1, b)) ||
                         (b == vmax && float(y) <= MidV(p, vmax - 1, vmax));
        if (hit) {
            v = b;
            break;
        }
    }
    return CPoint(h, v);
}

// The edge pixels themselves belong to no handle. For xl = 100 and xr = 140, left covers 101..105,
// the inner part 105..135 and right 135..139. The sides are tested before the corners, so a shared
// pixel such as 105 goes to the side. In a strip less than 10 pixels wide the inner part is empty
// and only handles on the left or right can be hit.
int ResizeHandleAt(int xl, int xr, int yt, int yb, int x, int y)
{
    constexpr int kTolerance = 5;
    const bool left = x >= xl + 1 && x <= xl + kTolerance;
    const bool right = x >= xr - kTolerance && x <= xr - 1;
    const bool innerH = x >= xl + kTolerance && x <= xr - kTolerance;
    const bool lower = y >= yb - kTolerance && y <= yb - 1;
    const bool upper = y >= yt + 1 && y <= yt + kTolerance;
    const bool innerV = y >= yt + kTolerance && y <= yb - kTolerance;
    if (left && innerV)
        return 1;
    if (right && innerV)
        return 2;
    if (innerH && lower)
        return 3;
    if (innerH && upper)
        return 4;
    if (left && lower)
        return 5;
    if (right && lower)
        return 6;
    if (left && upper)
        return 7;
    if (right && upper)
        return 8;
    return 0;
}

CRect ResizedStrip(const CRect& strip, int handle, int dx, int dy, int hmax, int vmax)
{
    // Handles 5 to 8 are corners and move one edge per axis, so the opposite edge is fixed and can
    // serve as the limit. Dragging the right edge of 3..7 by -6 stops at 4, one cell from the
    // left. Handle 0 returns the strip unchanged.
    const bool moveLeft = handle == 1 || handle == 5 || handle == 7;
    const bool moveRight = handle == 2 || handle == 6 || handle == 8;
    const bool moveBottom = handle == 3 || handle == 5 || handle == 6;
    const bool moveTop = handle == 4 || handle == 7 || handle == 8;
    CRect r = strip;
    if (moveLeft)
        r.left = Limit(strip.left + dx, 0, strip.right - 1);
    if (moveRight)
        r.right = Limit(strip.right + dx, strip.left + 1, hmax);
    if (moveBottom)
        r.bottom = Limit(strip.bottom + dy, 0, strip.top - 1);
    if (moveTop)
        r.top = Limit(strip.top + dy, strip.bottom + 1, vmax);
    return r;
}

std::vector<CRect> MovedStrips(const std::vector<CRect>& strips, int dx, int dy, int hmax, int vmax)
{
    std::vector<CRect> moved;
    if (strips.empty())
        return moved;
    // MoveSpan needs the bounds of the whole group, so they are complete before the first strip
    // moves; the result keeps the order of the input.
    int minL = strips[0].left, minB = strips[0].bottom, maxR = strips[0].right, maxT = strips[0].top;
    for (const CRect& r : strips) {
        minL = std::min(minL, int(r.left));
        minB = std::min(minB, int(r.bottom));
        maxR = std::max(maxR, int(r.right));
        maxT = std::max(maxT, int(r.top));
    }
    moved.reserve(strips.size());
    for (const CRect& r : strips) {
        CRect m;
        MoveSpan(r.left, r.right, minL, maxR, dx, hmax, m.left, m.right);
        MoveSpan(r.bottom, r.top, minB, maxT, dy, vmax, m.bottom, m.top);
        moved.push_back(m);
    }
    return moved;
}

int ZoomPage(int min, int max, int factor)
{
    // The fraction is dropped: a range of 0..99 at factor 3 gives a page of 33. Factors below 1
    // count as 1.
    return int(float(max - min + 1) / float(std::max(factor, 1)));
}

int RecentredPosition(int oldPage, int position, int newPage, int min, int max)
{
    // Half the difference in page size is added to the position: page 100 at 0 becomes page 50 at
    // 25, and both are centred on 50.
    int p = int(double(oldPage + 2 * position - newPage) / 2.0);
    if (p < min)
        p = min;
    // Applied last, so a newPage longer than the range would give a position below min.
    if (p + newPage - 1 > max)
        p = max - newPage + 1;
    return p;
}

int ScrollRequestPosition(UINT code, int thumb, int min, int max, int page, int position)
{
    // The highest position whose page still ends at max: 80 for max 99 and page 20.
    const int last = max - page + 1;
    switch (code) {
    case 0: return std::max(position - 1, min);
    case 1: return std::min(position + 1, last);
    // Page steps are one less than the page, so one position of the old view stays visible: page
    // 20 moves from 30 to 11, or to 49 the other way.
    case 2: return std::max(position - (page - 1), min);
    case 3: return std::min(position + (page - 1), last);
    case 4:
    case 5:
        // Only positions whose table columns were built can be shown.
        return std::max(min, std::min(thumb, last));
    case 6: return min;
    case 7: return last;
    default: return position;
    }
}
