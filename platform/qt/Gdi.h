// Drawing. A device context draws into an image: a window's backing image (paint and client
// contexts) or a bitmap selected into a memory context. Lines, rectangles, polygons, ellipses,
// fills and hatches are rasterised here, by the rules the program's pictures rely on:
//  - LineTo draws from the current position up to, not including, the end point (Bresenham);
//    styled width-1 pens restart their pattern at every call (PS_DOT 3 on / 3 off, PS_DASH 18/6);
//    the gaps take the background colour in OPAQUE mode; wider pens are solid with round ends.
//  - Rectangle(l, t, r, b) outlines the pixels l..r-1 x t..b-1 and fills inside the outline;
//    FillRect fills [l, r) x [t, b) and ignores the raster operation.
//  - Hatches are 8 x 8 patterns aligned to the image's origin.
//  - Pen and brush pixels go through the raster operation (R2_COPYPEN, R2_XORPEN, R2_NOTXORPEN,
//    ...); each pixel of one primitive is changed once, so XOR drawing twice restores the image.
// Text uses the layer's one font; its pixels are not part of any rule.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WinDef.h"

class QImage;
class CWnd;
class CDC;

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Bitmap };
    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    CPen(int nPenStyle, int nWidth, COLORREF crColor) : CPen() { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    enum class Type { Solid, Hatch, Null };
    CBrush() : CGdiObject(Kind::Brush) {}
    explicit CBrush(COLORREF crColor) : CBrush() { CreateSolidBrush(crColor); }
    CBrush(int nIndex, COLORREF crColor) : CBrush() { CreateHatchBrush(nIndex, crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateNullBrush();
    Type GetType() const { return m_type; }
    int Hatch() const { return m_hatch; }
    COLORREF Color() const { return m_color; }

private:
    Type m_type = Type::Null;
    int m_hatch = 0;
    COLORREF m_color = 0;
};

class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    // A bitmap of w x h pixels (0 x 0 is allowed and draws nothing), black at the start.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    CSize GetSize() const;
    QImage* Image() const { return m_image.get(); }

private:
    std::unique_ptr<QImage> m_image;
};

// An icon of the layer's resources (the program's icon is IDR_MAINFRAME).
struct CIconData;
using HICON = const CIconData*;
HICON AfxLoadIcon(UINT nIDResource);
int GetSystemMetrics(int nIndex);

// The stock objects: BLACK_PEN, WHITE_PEN, NULL_PEN, WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, ...
CGdiObject* GetStockObject(int nIndex);

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context; draws nothing until a bitmap is selected into it.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Answers the object of the same kind that was selected before.
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }

    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_rop2; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_textColor; }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_pos; }
    // Segments through the points (the current position is neither used nor moved).
    BOOL Polyline(const POINT* lpPoints, int nCount);
    // Filled with the brush (alternate rule), outlined as a closed path with the pen.
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Inscribed in l..r-1 x t..b-1.
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Also makes crColor the background colour, as the platform does.
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

    BOOL TextOut(int x, int y, const CString& str);
    CSize GetTextExtent(const CString& str) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL DrawIcon(int x, int y, HICON hIcon);

    // Only the text mapping mode exists: logical and device units are the same.
    void DPtoLP(LPRECT) const {}
    void LPtoDP(LPRECT) const {}

    // The image drawn into (null for a memory context without bitmap).
    QImage* Target() const;
    BOOL IsValid() const { return m_valid; }

protected:
    // A context over a window's backing image (its whole client area).
    void AttachWindow(CWnd* pWnd);
    // Clips to the window's update region (a paint context).
    void ClipToUpdateRegion();
    // Shows what was drawn on the window.
    void ReleaseWindow();

private:
    struct Clip;
    void ApplyPixels(std::vector<std::uint64_t>& pixels, bool unique, COLORREF color);
    void PaintBrushPixel(int x, int y, const CBrush& brush, bool useRop);
    void FillSpan(int y, int x0, int x1, const CBrush& brush, bool useRop);
    bool InClip(int x, int y) const;
    void OutlinePath(const POINT* points, int count, bool closed, std::vector<std::uint64_t>& on,
                     std::vector<std::uint64_t>& gaps) const;

    bool m_valid = false;
    CWnd* m_pWnd = nullptr;
    CBitmap* m_bitmap = nullptr;
    CPen* m_pen;
    CBrush* m_brush;
    int m_rop2 = R2_COPYPEN;
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    COLORREF m_textColor = RGB(0, 0, 0);
    CPoint m_pos;
    std::unique_ptr<Clip> m_clip;
};

// The context of a paint handler: begins painting (erasing the update region when asked) and
// clips to that region; the region is validated.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;
};

// Drawing on a window outside its paint handler; it changes the backing image at once.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
};
