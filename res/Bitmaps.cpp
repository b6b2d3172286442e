// The program's bitmaps, drawn for it with the layer's drawing at the size of their picture.
#include "QuintaraRes.h"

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

    // Axes from the origin corner, red, with arrow heads.
    CPen red(PS_SOLID, 2, RGB(200, 0, 0));
    dc.SelectObject(&red);
    const int ox = left;
    const int oy = bottom;
    const int ax = width * 10 / 100;
    auto arrow = [&](int x, int y, int hx1, int hy1, int hx2, int hy2) {
        dc.MoveTo(ox, oy);
        dc.LineTo(x, y);
        dc.LineTo(x + hx1, y + hy1);
        dc.MoveTo(x, y);
        dc.LineTo(x + hx2, y + hy2);
    };
    arrow(ox + ax, oy + height * 10 / 100, -7, -1, -3, -6);  // x (i) towards the viewer's right
    arrow(ox - width * 8 / 100, oy, 6, -4, 6, 4);             // y (j) is drawn along the depth below
    arrow(ox, oy - height * 14 / 100 - (bottom - top), -4, 6, 4, 6);
    dc.SelectObject(old);

    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(ox + ax + 2, oy + height * 10 / 100 - 6, "x (i)");
    dc.TextOut(ox - width * 8 / 100 - 2, oy + 3, "y (j)");
    dc.TextOut(ox + 5, oy - height * 14 / 100 - (bottom - top) - 4, "z (k)");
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
