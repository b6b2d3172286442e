// The response pane of the progress dialog: two traces of the run's output over the steps
// 0 .. nmax, on one scale that the largest magnitude read so far fills.
#pragma once

#include "Wnd.h"

class CDrawResponse : public CWnd {
public:
    CDrawResponse();

    // Per step: [1] trace A, [2] trace B ([0] holds nothing); made by the progress dialog.
    float (*m_samples)[3];
    int m_nmax;
    float m_maxA, m_maxB;
    float m_minA, m_minB;
    float m_peakA, m_peakB;
    float m_scale;
    int m_lastStep;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // Pixel row of a value; the zero line for what is no number (a diverging run prints nan).
    int TraceY(float value, int h) const;
};
