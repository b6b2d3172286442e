// The short-lived outline shapes the layout view draws over its picture during a drag: a line,
// a rectangle through two corners, a rectangle by its edges and a circle. Geometry is in client
// pixels; every shape draws with a one-pixel solid pen and no fill. The caller chooses the
// raster operation: with R2_NOTXORPEN a second Draw erases the first.
#pragma once

#include "WinDef.h"

class CDC;

class CShape {
public:
    CShape() = default;
    virtual ~CShape();
    CShape(const CShape&) = delete;
    CShape& operator=(const CShape&) = delete;

    virtual void Draw(CDC* pDC);
    // The bounds grown by the pen width on every side.
    CRect GetInflatedBounds() const;

    COLORREF m_color = 0;
    CRect m_rcBounds;
    int m_penWidth = 1;
};

class CLineShape : public CShape {
public:
    CLineShape(int x1, int y1, int x2, int y2, COLORREF color);
    ~CLineShape() override;
    void Draw(CDC* pDC) override;

    int m_x1, m_y1, m_x2, m_y2;
};

// Both corner pixels belong to the outline, in whichever direction p2 lies from p1.
class CCornerRectShape : public CShape {
public:
    CCornerRectShape(CPoint p1, CPoint p2, COLORREF color);
    ~CCornerRectShape() override;
    void Draw(CDC* pDC) override;
};

class CEdgeRectShape : public CShape {
public:
    CEdgeRectShape(int left, int top, int right, int bottom, COLORREF color);
    ~CEdgeRectShape() override;
    void Draw(CDC* pDC) override;
};

// A circle through its centre and a point on its rim.
class CCircleShape : public CShape {
public:
    CCircleShape(int cx, int cy, int px, int py, COLORREF color);
    ~CCircleShape() override;
    void Draw(CDC* pDC) override;
};
