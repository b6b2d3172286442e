/*
 * Paints a wire box in oblique projection and, in blue, the cut that a grid plane makes through
 * it. Everything happens in one paint pass: box corners are taken as fractions of the client area,
 * the box is drawn, then the cut, then a frame if this pane's axis is the current one. No state is
 * kept between paints, so changed members show only after a repaint.
 */
#include "PlaneNavigator.h"

#include <algorithm>

#include "Gdi.h"

BEGIN_MESSAGE_MAP(CPlaneNavigatorView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

void Path(CDC& dc, const CPoint* points, int count)
{
    dc.MoveTo(points[0]);
    for (int n = 1; n < count; ++n)
        dc.LineTo(points[n]);
}

// The share n / m of a pixel distance, truncated.
int Share(int distance, int n, int m)
{
    // Widened so the product cannot overflow int; n == m gives the full distance exactly, and m
    // must not be 0.
    return int(static_cast<long long>(distance) * n / m);
}

} // namespace

void CPlaneNavigatorView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    const int H = client.Height();
    const int x1 = int(0.1 * W), x4 = int(0.4 * W), x6 = int(0.6 * W), x9 = int(0.9 * W);
    // Client y grows downward, so heights are subtracted from H: with H = 200, y1 is 180 and y9 is
    // 20.
    const int y1 = H - int(0.1 * H), y4 = H - int(0.4 * H), y6 = H - int(0.6 * H), y9 = H - int(0.9 * H);

    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    dc.FillRect(&client, &white);

    // Front face x1..x6 by y1..y6, back face x4..x9 by y4..y9.
    CPen visible(PS_SOLID, 1, RGB(0, 155, 0));
    CPen* old = dc.SelectObject(&visible);
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(x1, y1, x6, y6);
    dc.SelectObject(oldBrush);
    const CPoint top[] = {{x1, y6}, {x4, y9}, {x9, y9}, {x6, y6}};
    Path(dc, top, 4);
    const CPoint right[] = {{x9, y9}, {x9, y4}, {x6, y1}};
    Path(dc, right, 3);
    dc.SelectObject(old);

    // A dotted pen needs width 1; GDI draws wider ones solid.
    CPen hidden(PS_DOT, 1, RGB(200, 255, 200));
    old = dc.SelectObject(&hidden);
    const CPoint back[] = {{x1, y1}, {x4, y4}, {x4, y9}};
    Path(dc, back, 3);
    const CPoint floor[] = {{x4, y4}, {x9, y4}};
    Path(dc, floor, 2);
    dc.SelectObject(old);

    // A domain without cells has no plane to mark; an index outside it is shown on the nearest
    // face.
    if (m_maxIndex >= 1) {
        const int m = m_maxIndex;
        const int n = std::clamp(m_planeIndex, 0, m);
        CPoint cut[5];
        if (axis_ == 1) {
            // With W = 100, n = 3 and m = 10, a = 10 + 15 = 25 and b = 40 + 15 = 55.
            const int a = x1 + Share(x6 - x1, n, m);
            const int b = x4 + Share(x9 - x4, n, m);
            cut[0] = {a, y1}, cut[1] = {a, y6}, cut[2] = {b, y9}, cut[3] = {b, y4};
        } else if (axis_ == 2) {
            // Index 0 lies on the front face, index m on the back face.
            const int l = x1 + Share(x4 - x1, n, m);
            const int r = x6 + Share(x9 - x6, n, m);
            const int lo = y1 - Share(y1 - y4, n, m);
            const int hi = y6 - Share(y6 - y9, n, m);
            cut[0] = {l, lo}, cut[1] = {l, hi}, cut[2] = {r, hi}, cut[3] = {r, lo};
        } else {
            const int d = Share(y1 - y6, n, m);
            const int f = y1 - d;
            const int g = y4 - d;
            cut[0] = {x1, f}, cut[1] = {x4, g}, cut[2] = {x9, g}, cut[3] = {x6, f};
        }
        cut[4] = cut[0];
        CPen plane(PS_SOLID, 1, RGB(0, 0, 255));
        old = dc.SelectObject(&plane);
        Path(dc, cut, 5);
        // Deselected before the pen is destroyed, as GDI objects must not be deleted while
        // selected.
        dc.SelectObject(old);
    }

    if (m_planeAxis == axis_) {
        CPen frame(PS_SOLID, 5, RGB(255, 0, 0));
        old = dc.SelectObject(&frame);
        // Centred on the client border, so the outer part of the thick line is clipped.
        const CPoint edge[] = {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}};
        Path(dc, edge, 5);
        dc.SelectObject(old);
    }
}
