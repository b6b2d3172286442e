/*
 * Paints two sample traces around a horizontal zero line, composed in a memory bitmap and copied
 * to the window in one step. OnPaint redraws from sample 0 to m_lastStep each time, mapping steps
 * to x itself and values to y through TraceY. It only reads the public samples, step limit and
 * scale, which the progress dialog sets.
 */
#include "DrawResponse.h"

#include <cmath>

#include "Gdi.h"

BEGIN_MESSAGE_MAP(CDrawResponse, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDrawResponse::CDrawResponse()
    : m_samples(nullptr), m_nmax(0), m_maxA(0), m_maxB(0), m_minA(0), m_minB(0), m_peakA(0), m_peakB(0),
      m_scale(0), m_lastStep(-1)
{
}

int CDrawResponse::TraceY(float value, int h) const
{
    // With h = 101 and value equal to m_scale, lean is 50 and y is 0.5, so row 0; the negated
    // value gives 100.5, row 100. A zero scale gives infinity or NaN, caught below.
    const float lean = float(h / 2) / m_scale * value;
    const double y = h / 2.0 - double(lean);
    if (!std::isfinite(y))
        return h / 2;
    // Truncated toward zero; kept in a range any pixel arithmetic survives.
    return int(std::fmax(-1.0e6, std::fmin(1.0e6, y)));
}

void CDrawResponse::OnPaint()
{
    CPaintDC dc(this);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CRect rect;
    GetClientRect(&rect);
    rect.NormalizeRect();
    dc.DPtoLP(&rect);
    const int w = rect.Width();
    const int h = rect.Height();
    CBitmap bitmap;
    // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with that would lose the colours.
    bitmap.CreateCompatibleBitmap(&dc, w, h);
    CBitmap* oldBitmap = memDC.SelectObject(&bitmap);

    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = memDC.SelectObject(&white);
    memDC.Rectangle(0, 0, w, h);
    memDC.SelectObject(oldBrush);

    CPen zeroPen(PS_DOT, 1, RGB(0, 255, 0));
    CPen* oldPen = memDC.SelectObject(&zeroPen);
    memDC.MoveTo(0, h / 2);
    memDC.LineTo(w, h / 2);

    CPen penA(PS_SOLID, 1, RGB(0, 0, 255));
    CPen penB(PS_SOLID, 1, RGB(255, 0, 0));
    if (m_samples && m_lastStep >= 0) {
        if (m_nmax == 0) {
            // The only step is both ends of the x axis: each trace is a level line at its value.
            memDC.SelectObject(&penA);
            memDC.MoveTo(0, TraceY(m_samples[0][1], h));
            memDC.LineTo(w, TraceY(m_samples[0][1], h));
            memDC.SelectObject(&penB);
            memDC.MoveTo(0, TraceY(m_samples[0][2], h));
            memDC.LineTo(w, TraceY(m_samples[0][2], h));
        } else {
            CPoint prevA, prevB;
            for (int q = 0; q <= m_lastStep; ++q) {
                // The product is 64-bit because w = 1000 with q = 3000000 already exceeds int.
                // With w = 400 and m_nmax = 1000, step 250 lands on x = 100.
                const int x = int((long long)w * q / m_nmax);
                const CPoint a(x, TraceY(m_samples[q][1], h));
                const CPoint b(x, TraceY(m_samples[q][2], h));
                if (q >= 1) {
                    memDC.SelectObject(&penA);
                    memDC.MoveTo(prevA);
                    memDC.LineTo(a);
                    memDC.SelectObject(&penB);
                    memDC.MoveTo(prevB);
                    memDC.LineTo(b);
                }
                prevA = a;
                prevB = b;
            }
        }
    }
    // The pens are destroyed before memDC at the end of the scope, so they must be deselected
    // first; the same holds for the bitmap, but only after the copy.
    memDC.SelectObject(oldPen);

    dc.BitBlt(0, 0, w, h, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(oldBitmap);
}
