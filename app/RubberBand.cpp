#include "RubberBand.h"

#include <cmath>

#include "Gdi.h"

// Pens of the layer cannot fail to be made, so Draw has no failure path.

namespace {

CRect Normalised(int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    r.NormalizeRect();
    return r;
}

// Outline of the bounds with the shape's pen and no fill; the brush goes back first, then the pen.
void DrawOutlineRect(CDC* pDC, const CShape& shape)
{
    CPen pen(PS_SOLID, shape.m_penWidth, shape.m_color);
    CPen* oldPen = pDC->SelectObject(&pen);
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(&shape.m_rcBounds);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

} // namespace

CShape::~CShape() = default;

void CShape::Draw(CDC*) {}

CRect CShape::GetInflatedBounds() const
{
    CRect r = m_rcBounds;
    r.InflateRect(m_penWidth, m_penWidth);
    return r;
}

CLineShape::CLineShape(int x1, int y1, int x2, int y2, COLORREF color)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    m_color = color;
    m_rcBounds = Normalised(x1, y1, x2, y2);
    m_penWidth = 1;
}

CLineShape::~CLineShape() = default;

void CLineShape::Draw(CDC* pDC)
{
    CPen pen(PS_SOLID, m_penWidth, m_color);
    CPen* oldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(m_x1, m_y1);
    pDC->LineTo(m_x2, m_y2);
    pDC->SelectObject(oldPen);
}

CCornerRectShape::CCornerRectShape(CPoint p1, CPoint p2, COLORREF color)
{
    m_color = color;
    // The rectangle excludes its right and bottom edges: one more on each axis keeps the
    // larger corner's pixel in the outline.
    m_rcBounds = CRect(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x) + 1,
                       std::max(p1.y, p2.y) + 1);
    m_penWidth = 1;
}

CCornerRectShape::~CCornerRectShape() = default;

void CCornerRectShape::Draw(CDC* pDC)
{
    DrawOutlineRect(pDC, *this);
}

CEdgeRectShape::CEdgeRectShape(int left, int top, int right, int bottom, COLORREF color)
{
    m_color = color;
    m_rcBounds = Normalised(left, top, right, bottom);
    m_penWidth = 1;
}

CEdgeRectShape::~CEdgeRectShape() = default;

void CEdgeRectShape::Draw(CDC* pDC)
{
    DrawOutlineRect(pDC, *this);
}

CCircleShape::CCircleShape(int cx, int cy, int px, int py, COLORREF color)
{
    m_color = color;
    const double dx = px - cx;
    const double dy = py - cy;
    const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    m_rcBounds = CRect(cx - r, cy - r, cx + r, cy + r);
    m_penWidth = 1;
}

CCircleShape::~CCircleShape() = default;

void CCircleShape::Draw(CDC* pDC)
{
    CPen pen(PS_SOLID, m_penWidth, m_color);
    CPen* oldPen = pDC->SelectObject(&pen);
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Ellipse(&m_rcBounds);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}
