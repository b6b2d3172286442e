/*
 * Paints one cross-section from tables that its owner fills, without changing them. OnPaint draws
 * into a memory bitmap, layer by layer: domain, dielectrics, PEC cells, PEC outlines, grid dots,
 * cursor cross; a later layer covers an earlier one. PlanePixels turns grid lines into pixels for
 * the current scroll columns. The owner must keep the axis, scroll and zoom members in step with
 * the tables before it asks for a repaint.
 */
#include "DrawBigView.h"

#include "Gdi.h"

BEGIN_MESSAGE_MAP(CDrawBigView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The screen position of the grid lines of the plane shown, at the pane's scroll columns.
struct PlanePixels {
    const AxisScreen& s;
    int columnH, columnV;
    // The first subscript is the grid line, the second the scroll position. Neither is checked
    // here; OnPaint checks the columns before it makes this object.
    int X(int g) const { return s.meshH[size_t(g)][size_t(columnH)]; }
    int Y(int g) const { return s.meshV[size_t(g)][size_t(columnV)]; }
    int hs() const { return s.windowStartH[size_t(columnH)]; }
    int he() const { return s.windowEndH[size_t(columnH)]; }
    int vs() const { return s.windowStartV[size_t(columnV)]; }
    int ve() const { return s.windowEndV[size_t(columnV)]; }
};

// All eight entries of a corner column are set.
bool HasCorners(const std::vector<int> (&h)[4], const std::vector<int> (&v)[4], int n)
{
    // A negative entry marks a corner that was not set, and a column past the table's end counts
    // the same, so the item is skipped instead of being drawn from wrong lines.
    for (int c = 0; c < 4; ++c)
        if (size_t(n) >= h[c].size() || size_t(n) >= v[c].size() || h[c][size_t(n)] < 0 || v[c][size_t(n)] < 0)
            return false;
    return true;
}

} // namespace

void CDrawBigView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    client.NormalizeRect();
    dc.DPtoLP(&client);
    const int W = client.Width();
    const int H = client.Height();

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, W, H);
    // The bitmap that was selected before is kept, so it can go back in before the new one is
    // destroyed.
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);

    CBrush white(RGB(255, 255, 255));
    CPen domainPen(PS_SOLID, 3, RGB(0, 155, 0));
    CBrush dielectricBrush(HS_DIAGCROSS, RGB(150, 250, 50));
    CPen dielectricPen(PS_DASH, 1, RGB(200, 150, 150));
    CBrush pecBrush(HS_FDIAGONAL, RGB(255, 0, 0));
    constexpr COLORREF kStripCell = RGB(128, 144, 224);
    // Trace width grows with the zoom: 1 pixel at factor 1, 8 pixels at factor 8.
    CPen tracePen4(PS_SOLID, m_zoomFactor, RGB(205, 50, 250));
    CPen tracePen8(PS_SOLID, m_zoomFactor, RGB(205, 50, 250));
    CPen outlinePen(PS_SOLID, 1, RGB(250, 0, 0));
    constexpr COLORREF kGridDot = RGB(32, 32, 32);
    CPen cursorPen(PS_SOLID, 1, RGB(255, 0, 0));

    CBrush* oldBrush = mem.SelectObject(&white);
    mem.Rectangle(0, 0, W, H);
    mem.SelectObject(oldBrush);

    // Among the factors 1, 2, 4 and up, 4 is the first to show dots.
    m_showGrid = m_zoomFactor > 2 ? 1 : 0;

    // Until the owner has set both table pointers and an axis, only the white background is
    // painted.
    const bool tables = m_screen && m_cellMap && m_planeAxis >= 1 && m_planeAxis <= 3;
    const AxisScreen* axis = tables ? &m_screen->axis[m_planeAxis - 1] : nullptr;
    // Scroll columns past the tables have nothing to draw.
    const bool columns = axis && m_curScrollH >= 0 && m_curScrollV >= 0 &&
                         size_t(m_curScrollH) < axis->windowStartH.size() &&
                         size_t(m_curScrollV) < axis->windowStartV.size() && !axis->meshH.empty() &&
                         !axis->meshV.empty();
    if (columns) {
        const PlanePixels p{*axis, m_curScrollH, m_curScrollV};
        // A and B are the last grid lines across and up: Y and Z for axis 1, X and Z for axis 2, X
        // and Y for axis 3.
        const int A = m_planeAxis == 1 ? m_jmax : m_imax;
        const int B = m_planeAxis == 3 ? m_jmax : m_kmax;
        const PlaneCellMap& map = *m_cellMap;

        CPen* oldPen = mem.SelectObject(&domainPen);
        // Drawn first because Rectangle also fills its inside and would wipe out anything already
        // there.
        mem.Rectangle(p.X(0), p.Y(0), p.X(A), p.Y(B));
        mem.SelectObject(oldPen);

        if (m_showDielectrics == 1) {
            for (int n = 1; n <= m_normalDielectricCount; ++n) {
                if (!HasCorners(map.dielCorH, map.dielCorV, n))
                    continue;
                // Corner 0 gives left and bottom, corner 1 the top, corner 2 the right side.
                const CRect area(p.X(map.dielCorH[0][n]), p.Y(map.dielCorV[1][n]), p.X(map.dielCorH[2][n]),
                                 p.Y(map.dielCorV[0][n]));
                mem.FillRect(&area, &dielectricBrush);
            }
        }
        if (m_showDielectricsOutline == 1) {
            for (int n = 1; n <= m_normalDielectricCount; ++n) {
                if (!HasCorners(map.dielCorH, map.dielCorV, n))
                    continue;
                const int l = p.X(map.dielCorH[0][n]), r = p.X(map.dielCorH[2][n]);
                const int b = p.Y(map.dielCorV[0][n]), t = p.Y(map.dielCorV[1][n]);
                oldPen = mem.SelectObject(&dielectricPen);
                mem.MoveTo(l, b);
                mem.LineTo(l, t);
                mem.LineTo(r, t);
                mem.LineTo(r, b);
                mem.LineTo(l, b);
                mem.SelectObject(oldPen);
            }
        }
        if (m_showPECCells == 1) {
            // A bit is only ever set where its neighbouring grid lines exist: bits 1 and 2 in
            // cells, bit 4 below the last line of the second axis, bit 8 left of the first's.
            for (int a = p.hs(); a <= p.he(); ++a) {
                for (int b = p.vs(); b <= p.ve(); ++b) {
                    const int c = map.at(a, b);
                    // The bits are tested one by one, since an entry can hold several: 5 draws the
                    // hatched cell and then the vertical trace on its left line.
                    if (c & 1) {
                        oldBrush = mem.SelectObject(&pecBrush);
                        mem.Rectangle(p.X(a), p.Y(b), p.X(a + 1), p.Y(b + 1));
                        mem.SelectObject(oldBrush);
                    }
                    if (c & 2) {
                        // The background colour is put back after the solid fill because the gaps
                        // of the hatched PEC brush are painted in it.
                        const COLORREF bk = mem.GetBkColor();
                        // Pixel rows grow downwards while grid lines count upwards, so line b + 1
                        // is the top: with b at 300 and b + 1 at 280, the fill starts at 280 and
                        // is 20 high.
                        mem.FillSolidRect(p.X(a), p.Y(b + 1), p.X(a + 1) - p.X(a), p.Y(b) - p.Y(b + 1), kStripCell);
                        mem.SetBkColor(bk);
                    }
                    if (c & 4) {
                        oldPen = mem.SelectObject(&tracePen4);
                        mem.MoveTo(p.X(a), p.Y(b));
                        mem.LineTo(p.X(a), p.Y(b + 1));
                        mem.SelectObject(oldPen);
                    }
                    if (c & 8) {
                        oldPen = mem.SelectObject(&tracePen8);
                        mem.MoveTo(p.X(a), p.Y(b));
                        mem.LineTo(p.X(a + 1), p.Y(b));
                        mem.SelectObject(oldPen);
                    }
                }
            }
        }
        if (m_showPECOutline == 1) {
            for (int n = 1; n <= m_pecCount; ++n) {
                if (!HasCorners(map.pecCorH, map.pecCorV, n))
                    continue;
                oldPen = mem.SelectObject(&outlinePen);
                mem.MoveTo(p.X(map.pecCorH[0][n]), p.Y(map.pecCorV[0][n]));
                // Ending at corner 0 closes the outline.
                for (int corner : {1, 2, 3, 0})
                    mem.LineTo(p.X(map.pecCorH[corner][n]), p.Y(map.pecCorV[corner][n]));
                mem.SelectObject(oldPen);
            }
        }
        // At a width of 1000 the offset is 2 and the size 4, which centres each dot on its
        // crossing. Below 250 the size is 0 and no dot appears.
        if (m_showGrid == 1) {
            // The client width sets the dots' offset and size in both directions.
            const int d1 = W / 500;
            const int d2 = W / 250;
            for (int g = p.hs(); g <= p.he(); ++g)
                for (int t = p.vs(); t <= p.ve(); ++t)
                    mem.FillSolidRect(p.X(g) - d1, p.Y(t) - d1, d2, d2, kGridDot);
        }
        if (m_cursorH > 0 && m_cursorH < A && m_cursorV > 0 && m_cursorV < B) {
            const int x = p.X(m_cursorH);
            const int y = p.Y(m_cursorV);
            oldPen = mem.SelectObject(&cursorPen);
            // Each arm ends halfway to the next line: with lines at 320, 300 and 280 the vertical
            // stroke runs from 310 to 290.
            mem.MoveTo(x, int((p.Y(m_cursorV) + p.Y(m_cursorV - 1)) * 0.5));
            mem.LineTo(x, int((p.Y(m_cursorV) + p.Y(m_cursorV + 1)) * 0.5));
            mem.MoveTo(int((p.X(m_cursorH) + p.X(m_cursorH - 1)) * 0.5), y);
            mem.LineTo(int((p.X(m_cursorH) + p.X(m_cursorH + 1)) * 0.5), y);
            mem.SelectObject(oldPen);
        }
    }

    dc.BitBlt(0, 0, W, H, &mem, 0, 0, SRCCOPY);
    // Must follow the copy, which needs the bitmap selected, and precede the destructors, since a
    // bitmap should not be deleted while a device context holds it.
    mem.SelectObject(oldBitmap);
}
