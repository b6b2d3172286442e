// Painting of the layout view: the plane picture in its layers, drawn into a memory bitmap and
// copied to the window after each layer, or the empty picture while nothing is loaded. Every
// position comes from the document's screen tables; nothing is computed here per paint.
#include <algorithm>

#include "AxisTables.h"
#include "Gdi.h"
#include "PlaneEdit.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

namespace {

const char* const kNoDocument = "No Document loaded!!";

// A closed path through the points, back to the first.
void ClosedPath(CDC& dc, const CPoint* points, int count)
{
    dc.MoveTo(points[0]);
    for (int n = 1; n < count; ++n)
        dc.LineTo(points[n]);
    dc.LineTo(points[0]);
}

} // namespace

void CQuintaraView::OnPaint()
{
    ShowCursor(FALSE);
    if (m_firstPaint == 1)
        m_firstPaint = 0;
    CQuintaraDoc* doc = GetDocument();
    CRect client;
    GetClientRect(&client);
    doc->m_clientWidth = client.Width();
    doc->m_clientHeight = client.Height();
    const int W = std::max(doc->m_extentH, doc->m_clientWidth);
    const int Hc = std::max(doc->m_extentV, doc->m_clientHeight);
    {
        CPaintDC dc(this);
        if (doc->m_projectOpen == 1 && doc->m_geometryLoaded == 1)
            PaintPlane(dc, W, Hc);
        else
            PaintEmpty(dc);
    }
    ShowCursor(TRUE);
}

void CQuintaraView::PaintPlane(CDC& dc, int W, int Hc)
{
    const CQuintaraDoc& doc = *GetDocument();
    const int clientW = doc.m_clientWidth;
    const int clientH = doc.m_clientHeight;

    CBrush background(RGB(255, 255, 255));
    CPen framePen(PS_SOLID, 3, RGB(0, 155, 0));
    CBrush dielectricBrush(HS_FDIAGONAL, RGB(150, 250, 50));
    CPen dielectricPen(PS_SOLID, 1, RGB(200, 150, 150));
    CBrush inPlaneBrush(HS_BDIAGONAL, RGB(0, 100, 255));
    CBrush crossingBrush(RGB(200, 255, 250));
    CPen pecOutlinePen(PS_SOLID, 1, RGB(0, 100, 255));
    CPen selectionPen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen polygonPen(PS_SOLID, 1, RGB(0, 255, 0));
    CPen gridPen(PS_SOLID, 1, RGB(0, 0, 0));

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, clientW, clientH);
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    const CRect all(0, 0, W, Hc);
    mem.FillRect(&all, &background);
    const auto copy = [&] { dc.BitBlt(0, 0, clientW, clientH, &mem, 0, 0, SRCCOPY); };

    const PlaneScreen map = CurrentPlaneScreen(doc);
    if (!map.Valid() || !map.HasDots()) {
        copy();
        mem.SelectObject(oldBitmap);
        return;
    }
    const auto H = [&](int a) { return map.H(a); };
    const auto V = [&](int b) { return map.V(b); };
    const bool xy = map.axis == 3;

    // 1. Frame around the plane.
    {
        CPen* oldPen = mem.SelectObject(&framePen);
        mem.Rectangle(H(0) - 2, V(map.vmax) - 2, H(map.hmax) + 3, V(0) + 3);
        mem.SelectObject(oldPen);
        copy();
    }

    // The box dielectrics that cross the plane (all eight corner entries set).
    const auto crossesPlane = [&](int n) {
        for (int c = 0; c < 4; ++c)
            if (doc.m_diel_cor_h[c][n] < 0 || doc.m_diel_cor_v[c][n] < 0)
                return false;
        return true;
    };
    // 2. Dielectrics.
    if (doc.m_showDielectrics == 1 && doc.m_diel_cor_h && doc.m_diel_cor_v) {
        for (int n = 0; n < doc.m_dielNormalCount; ++n) {
            if (!crossesPlane(n))
                continue;
            const int a0 = doc.m_diel_cor_h[0][n], a2 = doc.m_diel_cor_h[2][n];
            const int b0 = doc.m_diel_cor_v[0][n], b1 = doc.m_diel_cor_v[1][n];
            const CRect r(H(a0), V(b1), H(a2) + 1, V(b0) + 1);
            mem.FillRect(&r, &dielectricBrush);
        }
        copy();
    }
    // 3. Dielectric outlines.
    if (doc.m_showDielectricsOutline == 1 && doc.m_diel_cor_h && doc.m_diel_cor_v) {
        CPen* oldPen = mem.SelectObject(&dielectricPen);
        for (int n = 0; n < doc.m_dielNormalCount; ++n) {
            if (!crossesPlane(n))
                continue;
            const int a0 = doc.m_diel_cor_h[0][n], a2 = doc.m_diel_cor_h[2][n];
            const int b0 = doc.m_diel_cor_v[0][n], b1 = doc.m_diel_cor_v[1][n];
            const CPoint path[4] = {{H(a0), V(b0)}, {H(a0), V(b1)}, {H(a2), V(b1)}, {H(a2), V(b0)}};
            ClosedPath(mem, path, 4);
        }
        mem.SelectObject(oldPen);
        copy();
    }
    // 4. PEC cells: the strips lying in the plane, hatched, then the traces of the strips
    // normal to the plane's horizontal and vertical axes that cross it. A trace is drawn where
    // it lies in this plane: at its own plane index over its range along the other in-plane
    // axis, as a bar one pixel either side of that grid line.
    const ConstAxisTables own = TablesOf(doc, map.axis);
    const ConstAxisTables across = TablesOf(doc, own.hAxis);
    const ConstAxisTables up = TablesOf(doc, own.vAxis);
    if (doc.m_showPECCells == 1 && own.planeStrips && across.planeStrips && up.planeStrips) {
        CBrush* oldBrush = mem.SelectObject(&inPlaneBrush);
        for (const CRect& r : *own.planeStrips)
            mem.Rectangle(H(r.left), V(r.top), H(r.right) + 1, V(r.bottom) + 1);
        mem.SelectObject(&crossingBrush);
        const size_t countAcross = std::min(across.planeStrips->size(), across.planeStripPlanes->size());
        for (size_t q = 0; q < countAcross; ++q) {
            const TraceRun run = TraceRunOf((*across.planeStrips)[q], across.axis, map.axis);
            const int a0 = (*across.planeStripPlanes)[q];
            mem.Rectangle(H(a0) - 1, V(run.to), H(a0) + 2, V(run.from) + 1);
        }
        const size_t countUp = std::min(up.planeStrips->size(), up.planeStripPlanes->size());
        for (size_t q = 0; q < countUp; ++q) {
            const TraceRun run = TraceRunOf((*up.planeStrips)[q], up.axis, map.axis);
            const int b0 = (*up.planeStripPlanes)[q];
            mem.Rectangle(H(run.from), V(b0) - 1, H(run.to) + 1, V(b0) + 2);
        }
        mem.SelectObject(oldBrush);
        copy();
    }
    // 5. PEC outlines: the drawn polygons, the saved ones, then the in-plane strips. The xy plane
    // outlines every drawn polygon, the other planes those drawn on their own axis; a saved one
    // is outlined in its own plane.
    if (doc.m_showPECOutline == 1 && own.planeStrips) {
        CPen* oldPen = mem.SelectObject(&pecOutlinePen);
        const std::vector<CPoint>& points = doc.m_polygonPoints;
        for (size_t g = 0; g + 4 < points.size(); g += 5) {
            const size_t polygon = g / 5;
            if (!xy && (polygon >= doc.m_polygonAxes.size() || doc.m_polygonAxes[polygon] != map.axis))
                continue;
            CPoint path[4];
            for (int c = 0; c < 4; ++c)
                path[c] = CPoint(H(points[g + 1 + size_t(c)].x), V(points[g + 1 + size_t(c)].y));
            ClosedPath(mem, path, 4);
        }
        // Saved polygons: the plates among the PEC items that lie in this plane.
        const int plane = own.planeIndex ? *own.planeIndex : -1;
        for (int n = 0; doc.m_normal_pec_i && n < doc.m_normalPecCount; ++n) {
            int platePlane = 0, Q[4][2];
            if (doc.PecPlate(n, platePlane, Q) != map.axis || platePlane != plane)
                continue;
            const CPoint path[4] = {{H(Q[0][0]), V(Q[0][1])}, {H(Q[1][0]), V(Q[1][1])}, {H(Q[3][0]), V(Q[3][1])},
                                    {H(Q[2][0]), V(Q[2][1])}};
            ClosedPath(mem, path, 4);
        }
        for (const CRect& r : *own.planeStrips) {
            const CPoint path[4] = {{H(r.left), V(r.bottom)}, {H(r.left), V(r.top)}, {H(r.right), V(r.top)},
                                    {H(r.right), V(r.bottom)}};
            ClosedPath(mem, path, 4);
        }
        mem.SelectObject(oldPen);
        copy();
    }
    // 6. Selection outlines.
    if (doc.m_selectionState != 0) {
        CPen* oldPen = mem.SelectObject(&selectionPen);
        const std::vector<CRect>& strips = *map.ownStrips;
        for (int s : doc.m_hitList) {
            if (s < 0 || size_t(s) >= strips.size())
                continue;
            const CRect& r = strips[size_t(s)];
            const CPoint path[4] = {{H(r.left) + 1, V(r.top) + 1}, {H(r.right), V(r.top) + 1},
                                    {H(r.right), V(r.bottom)}, {H(r.left) + 1, V(r.bottom)}};
            ClosedPath(mem, path, 4);
        }
        mem.SelectObject(oldPen);
        copy();
    }
    // 7. The polygon being drawn.
    {
        CPen* oldPen = mem.SelectObject(&polygonPen);
        const int count = std::min(m_polygonVertexCount, 4);
        if (count > 0) {
            mem.MoveTo(H(m_polygonVertex[0].x), V(m_polygonVertex[0].y));
            for (int n = 1; n < count; ++n)
                mem.LineTo(H(m_polygonVertex[n].x), V(m_polygonVertex[n].y));
        }
        mem.SelectObject(oldPen);
        copy();
    }
    // 8. Grid dots, only while the first visible cell is wider and higher than 5 pixels.
    if (doc.m_showGrid == 1) {
        const int s = map.hStart;
        const int t = map.vStart;
        const bool cellShown = s + 1 <= map.hmax && t + 1 <= map.vmax;
        if (cellShown && H(s + 1) - H(s) > 5 && V(t) - V(t + 1) > 5) {
            CPen* oldPen = mem.SelectObject(&gridPen);
            const int dotsH = map.hDots;
            const int dotsV = map.vDots;
            for (int a = 0; a < dotsH; ++a) {
                const int x = map.DotH(a);
                for (int b = 0; b < dotsV; ++b) {
                    const int y = map.DotV(b);
                    mem.MoveTo(x, y);
                    mem.LineTo(x + 1, y + 1);
                }
            }
            mem.SelectObject(oldPen);
            copy();
        }
    }
    mem.SelectObject(oldBitmap);
}

void CQuintaraView::PaintEmpty(CDC& dc)
{
    const CQuintaraDoc& doc = *GetDocument();
    const int w = doc.m_extentH;
    const int h = doc.m_extentV;
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, w, h);
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    const CRect all(0, 0, w, h);
    mem.FillRect(&all, &white);
    mem.TextOut(0, 0, kNoDocument);
    mem.MoveTo(int(0.05 * w), int(0.05 * h));
    mem.LineTo(int(0.95 * w), int(0.95 * h));
    dc.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);
}
