// The program's bitmaps, drawn for it with the layer's drawing at the size of their picture.
#include "QuintaraRes.h"

#include <cmath>

#include "Gdi.h"

namespace {

// The Domain page's picture: the grid's box in an oblique view with a microstrip line on its
// substrate, the axes x, y, z with their cell indices i, j, k, and the three sizes of the page.
void DrawDomain(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);

    // Front face corners and the depth offset of the oblique view.
    const int left = width * 18 / 100;
    const int right = width * 70 / 100;
    const int top = height * 30 / 100;
    const int bottom = height * 82 / 100;
    const int dx = width * 20 / 100;
    const int dy = -height * 20 / 100;
    const int substrate = bottom - (bottom - top) / 4;

    // The substrate: the lower quarter of the box, hatched.
    CBrush hatch;
    hatch.CreateHatchBrush(HS_FDIAGONAL, RGB(150, 250, 50));
    CRect slab(left + 1, substrate, right, bottom);
    dc.FillRect(&slab, &hatch);
    const POINT slabTop[4] = {{left, substrate}, {right, substrate}, {right + dx, substrate + dy},
                              {left + dx, substrate + dy}};
    CPen green(PS_SOLID, 1, RGB(0, 155, 0));
    CPen* old = dc.SelectObject(&green);
    dc.Polyline(slabTop, 4);

    // The strip on the substrate, running along y.
    CBrush blue;
    blue.CreateSolidBrush(RGB(0, 100, 255));
    const int mid = (left + right) / 2;
    const int half = (right - left) / 14;
    const POINT strip[4] = {{mid - half, substrate}, {mid + half, substrate}, {mid + half + dx, substrate + dy},
                            {mid - half + dx, substrate + dy}};
    CBrush* oldBrush = dc.SelectObject(&blue);
    CPen stripPen(PS_SOLID, 1, RGB(0, 60, 200));
    dc.SelectObject(&stripPen);
    dc.Polygon(strip, 4);
    dc.SelectObject(oldBrush);

    // The box: front face, the visible back edges and the depth edges.
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&black);
    const POINT front[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc.Polyline(front, 5);
    const POINT back[3] = {{left + dx, top + dy}, {right + dx, top + dy}, {right + dx, bottom + dy}};
    dc.Polyline(back, 3);
    for (const POINT& p : {POINT{left, top}, POINT{right, top}, POINT{right, bottom}}) {
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x + dx, p.y + dy);
    }
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    dc.SelectObject(&dotted);
    dc.MoveTo(left, bottom);
    dc.LineTo(left + dx, bottom + dy);
    dc.LineTo(right + dx, bottom + dy);
    dc.MoveTo(left + dx, bottom + dy);
    dc.LineTo(left + dx, top + dy);

    // The axes beside the box's origin corner, red, along its three edges.
    CPen red(PS_SOLID, 2, RGB(200, 0, 0));
    dc.SelectObject(&red);
    const int ox = width * 5 / 100;
    const int oy = height * 92 / 100;
    const int len = width * 12 / 100;
    const double depth = std::sqrt(double(dx) * dx + double(dy) * dy);
    const POINT tips[3] = {{ox + len, oy},
                           {ox + int(len * dx / depth), oy + int(len * dy / depth)},
                           {ox, oy - len}};
    for (const POINT& t : tips) {
        dc.MoveTo(ox, oy);
        dc.LineTo(t.x, t.y);
    }
    // Arrow heads: two short strokes back from each tip.
    dc.MoveTo(tips[0].x - 5, tips[0].y - 3);
    dc.LineTo(tips[0].x, tips[0].y);
    dc.LineTo(tips[0].x - 5, tips[0].y + 3);
    dc.MoveTo(tips[1].x - 6, tips[1].y);
    dc.LineTo(tips[1].x, tips[1].y);
    dc.LineTo(tips[1].x, tips[1].y + 6);
    dc.MoveTo(tips[2].x - 3, tips[2].y + 5);
    dc.LineTo(tips[2].x, tips[2].y);
    dc.LineTo(tips[2].x + 3, tips[2].y + 5);
    dc.SelectObject(old);

    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(tips[0].x + 3, tips[0].y - 7, "x (i)");
    dc.TextOut(tips[1].x + 4, tips[1].y - 8, "y (j)");
    dc.TextOut(tips[2].x + 4, tips[2].y - 6, "z (k)");
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut((left + right) / 2 - 12, bottom + 4, "imax");
    dc.TextOut(right + dx / 2 + 6, bottom + dy / 2 - 2, "jmax");
    dc.TextOut(right + dx + 5, (top + bottom) / 2 + dy, "kmax");
}

} // namespace

void RegisterBitmaps()
{
    AfxRegisterBitmap(IDB_DOMAIN, &DrawDomain);
}
