// The result graph pane: the curves of one result over a common x axis inside the plot window
// its owner sets, with a dotted grid, the zero line, a pen per curve for the first ten and a
// cross where the vertical cursor meets the chosen curve. While painting it works out the x and
// curve values under the cursor for the owner to read.
#pragma once

#include "Wnd.h"

// The pen of curve q (0 .. 9); curves from 10 on take the context's default pen.
inline constexpr int kCurvePens = 10;
int CurvePenStyle(int q);
COLORREF CurvePenColor(int q);

class CDrawResult : public CWnd {
public:
    CDrawResult() {}

    // The owner writes these before the pane paints; they start empty so that an early paint
    // draws only the grid.
    float* m_pX = nullptr;    // x of each point 0 .. m_lastPoint
    float** m_ppY = nullptr;  // [point][curve]
    float m_xMin = 0, m_xMax = 0;
    float m_yMin = 0, m_yMax = 0;
    int m_lastPoint = 0;
    int m_lastCurve = -1;
    int m_selectedCurve = -1; // -1: none
    int m_cursorX = 0;        // pane column
    int m_cursorY = 0;        // outputs of the paint
    float m_cursorXValue = 0;
    float m_cursorYValue = 0;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
