/*
 * Paints the graph pane into a memory bitmap and copies the finished picture to the window in one
 * step. The owner sets the data pointers, plot window, cursor column and selected curve as plain
 * fields, and OnPaint turns them into pixel coordinates. The same pass writes the cursor's row and
 * values back into the object, so they are current only after a paint. The pen table serves both
 * the curves and, through the two accessors, callers that draw a matching legend.
 */
#include "DrawResult.h"

#include <cmath>

#include "Gdi.h"

namespace {

struct CurvePen {
    int style;
    COLORREF color;
};

const CurvePen kPens[kCurvePens] = {
    {PS_SOLID, RGB(0, 0, 255)},    {PS_DASH, RGB(0, 255, 0)},       {PS_DOT, RGB(255, 0, 0)},
    {PS_DASHDOT, RGB(0, 255, 255)}, {PS_DASHDOTDOT, RGB(255, 0, 255)}, {PS_SOLID, RGB(255, 255, 0)},
    {PS_DASH, RGB(0, 0, 0)},       {PS_DOT, RGB(0, 0, 150)},        {PS_DASHDOT, RGB(0, 150, 0)},
    {PS_DASHDOTDOT, RGB(150, 0, 0)},
};

// trunc of a product in double, kept where pixel arithmetic survives (a point far outside the
// window lands far outside the pane, never at an undefined column).
int Trunc(double v)
{
    // Tested first because fmin and fmax drop a NaN operand: it would come out as 1.0e8.
    if (std::isnan(v))
        return 0;
    // The bound keeps the cast defined and leaves room for the offsets added later: two such terms
    // reach 2.0e8, well inside an int.
    return int(std::fmax(-1.0e8, std::fmin(1.0e8, std::trunc(v))));
}

} // namespace

// The caller must keep q within 0 .. kCurvePens - 1; the table is indexed directly.
int CurvePenStyle(int q)
{
    return kPens[q].style;
}

COLORREF CurvePenColor(int q)
{
    return kPens[q].color;
}

BEGIN_MESSAGE_MAP(CDrawResult, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CDrawResult::OnPaint()
{
    CPaintDC dc(this);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CRect rect;
    GetClientRect(&rect);
    rect.NormalizeRect();
    dc.DPtoLP(&rect);
    const int W = rect.Width();
    const int H = rect.Height();
    // Made compatible with the window's context, since a new memory context in GDI is monochrome.
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, W, H);
    CBitmap* oldBitmap = memDC.SelectObject(&bitmap);

    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = memDC.SelectObject(&white);
    memDC.Rectangle(0, 0, W, H);
    memDC.SelectObject(oldBrush);

    CPen gridPen(PS_DOT, 1, RGB(220, 220, 250));
    CPen* oldPen = memDC.SelectObject(&gridPen);
    const double fractions[4] = {0.2, 0.4, 0.6, 0.8};
    for (double f : fractions) {
        memDC.MoveTo(0, int(f * H));
        memDC.LineTo(W, int(f * H));
    }
    for (double f : fractions) {
        memDC.MoveTo(int(f * W), 0);
        memDC.LineTo(int(f * W), H);
    }

    // A window of no width or height has no scale; it is widened around its value so that
    // nothing is drawn from an undefined coordinate.
    float xMin = m_xMin, xMax = m_xMax, yMin = m_yMin, yMax = m_yMax;
    // An unset pane has the window 0..0 and is drawn as -1..1. Only the local copies change, so
    // the owner still reads its own limits.
    if (!(xMax != xMin))
        xMin -= 1.0f, xMax += 1.0f;
    if (!(yMax != yMin))
        yMin -= 1.0f, yMax += 1.0f;
    const float sx = float(W) / (xMax - xMin);
    const float sy = float(H) / (yMax - yMin);
    // With x from 2 to 12 and W = 500, sx is 50 and x0 is -100, so column(2) = 0 and column(12) =
    // 500. With y from -1 to 3 and H = 200, sy is 50 and y0 is 150: row(0) = 150, row(3) = 0.
    const int x0 = -Trunc(double(xMin) * double(sx));
    const int y0 = H + Trunc(double(yMin) * double(sy));
    const auto column = [&](float x) { return Trunc(double(x) * double(sx)) + x0; };
    const auto row = [&](float v) { return y0 - Trunc(double(v) * double(sy)); };

    CPen zeroPen(PS_DOT, 2, RGB(220, 230, 255));
    memDC.SelectObject(&zeroPen);
    memDC.MoveTo(0, y0);
    memDC.LineTo(W, y0);
    // Curves from the eleventh on are drawn with this restored pen.
    memDC.SelectObject(oldPen);

    if (m_pX && m_ppY) {
        CPen pens[kCurvePens];
        for (int q = 0; q < kCurvePens; ++q)
            pens[q].CreatePen(kPens[q].style, 1, kPens[q].color);
        const int d = W / 40;
        for (int q = 0; q <= m_lastCurve; ++q) {
            CPen* previous = q < kCurvePens ? memDC.SelectObject(&pens[q]) : nullptr;
            // Each step joins points r and r + 1, so the loop stops one short of m_lastPoint,
            // which is itself a valid index.
            for (int r = 0; r < m_lastPoint; ++r) {
                const int xs = column(m_pX[r]);
                const int ys = row(m_ppY[r][q]);
                const int xe = column(m_pX[r + 1]);
                const int ye = row(m_ppY[r + 1][q]);
                // Skips segments whose two ends lie beyond the same edge of the pane.
                if ((xs <= 0 && xe >= 0) || (xs <= W && xe >= W) || (xs >= 0 && xs <= W) || (xe >= 0 && xe <= W)) {
                    memDC.MoveTo(xs, ys);
                    memDC.LineTo(xe, ye);
                }
                // The half-open test gives a column shared by two segments to the later one, and
                // ensures xe > xs, so the divisions by xe - xs are defined. If no segment matches,
                // the outputs keep their earlier values.
                if (m_cursorX >= xs && m_cursorX < xe && q == m_selectedCurve) {
                    // For a segment from (100, 50) to (110, 70), cursor column 105 gives row 60.
                    m_cursorY = int(double(ye - ys) / double(xe - xs) * double(m_cursorX - xs) + ys);
                    memDC.MoveTo(m_cursorX - d, m_cursorY);
                    memDC.LineTo(m_cursorX + d, m_cursorY);
                    memDC.MoveTo(m_cursorX, m_cursorY - d);
                    memDC.LineTo(m_cursorX, m_cursorY + d);
                    m_cursorXValue = m_pX[r] + (m_pX[r + 1] - m_pX[r]) / float(xe - xs) * float(m_cursorX - xs);
                    // A segment flat on screen would divide by zero, so the left point's value is
                    // taken.
                    if (ye == ys)
                        m_cursorYValue = m_ppY[r][q];
                    else
                        m_cursorYValue = m_ppY[r][q] + (m_ppY[r + 1][q] - m_ppY[r][q]) / float(ye - ys) *
                                                           float(m_cursorY - ys);
                }
            }
            // The pen must leave the context before the pens array is destroyed.
            if (previous)
                memDC.SelectObject(previous);
        }
    }

    dc.BitBlt(0, 0, W, H, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(oldBitmap);
}
