/*
 * Implements GDI-style drawing in software on 32-bit QImages. A window context draws into the
 * window's backing image and a memory context into its selected bitmap; Target() picks the image
 * afresh on each call and gives null when there is nothing to draw on. Lines and outlines are
 * gathered as packed pixel keys, freed of repeats and written by ApplyPixels, while fills go
 * through FillSpan by rows or PaintBrushPixel by single pixels. Text and icons are painted with
 * QPainter and take no raster operation. Window contexts show their backing on destruction, and a
 * paint context also clips to the update region and validates it.
 */
#include "Gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include "LayerImpl.h"

using layer::Kind;
using layer::State;
using layer::WndState;

// Clip of a paint context, a snapshot of the update region. When simple is true the region is at
// most one rectangle, so bounds alone decides and the slower region test is skipped. A context
// whose m_clip is null is limited by the image alone.
struct CDC::Clip {
    QRegion region;
    QRect bounds;
    bool simple = true;
};

namespace {

using Key = std::uint64_t;

// Puts y in the high half and x in the low half, so sorted keys run row by row and by x within a
// row. The halves compare as unsigned: in row 2, x = -1 becomes 0xFFFFFFFF and sorts after the
// columns from 0 up. Rectangle relies on this order.
Key PackKey(int x, int y)
{
    return (Key(std::uint32_t(y)) << 32) | std::uint32_t(x);
}
// The step through int32 brings the sign back, so a pixel left of the image stays negative and is
// rejected later by InClip.
int KeyX(Key k)
{
    return int(std::int32_t(std::uint32_t(k & 0xFFFFFFFFu)));
}
int KeyY(Key k)
{
    return int(std::int32_t(std::uint32_t(k >> 32)));
}

// COLORREF keeps red in its low byte while the image keeps it in bits 16 to 23, so the channels
// are swapped: RGB(255, 0, 0) is 0x000000FF and becomes 0xFFFF0000. The top byte is filled because
// the images are treated as opaque.
std::uint32_t ToPixel(COLORREF c)
{
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           std::uint32_t(GetBValue(c));
}

COLORREF FromPixel(std::uint32_t v)
{
    return RGB(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

// The raster operations combine pen (P) and screen (D) bit by bit.
std::uint32_t Combine(int rop, std::uint32_t pen, std::uint32_t dst)
{
    // The top byte is masked off before the operation and set again at the end, since the
    // inverting modes would otherwise leave it cleared. Modes without a case act as a plain copy
    // of the pen.
    const std::uint32_t P = pen & 0xFFFFFFu;
    const std::uint32_t D = dst & 0xFFFFFFu;
    std::uint32_t r = P;
    switch (rop) {
    case R2_BLACK: r = 0; break;
    case R2_WHITE: r = 0xFFFFFFu; break;
    case R2_NOP: r = D; break;
    case R2_NOT: r = ~D; break;
    case R2_XORPEN: r = P ^ D; break;
    case R2_NOTXORPEN: r = ~(P ^ D); break;
    case 4 /* R2_NOTCOPYPEN */: r = ~P; break;
    case 9 /* R2_MASKPEN */: r = P & D; break;
    case 15 /* R2_MERGEPEN */: r = P | D; break;
    default: r = P; break;
    }
    return 0xFF000000u | (r & 0xFFFFFFu);
}

// 8 x 8 hatch rows; bit 0x80 is column 0.
bool HatchBit(int hatch, int x, int y)
{
    // The pattern is anchored at the image origin rather than at the shape, so neighbouring
    // hatched shapes join without a seam. The & 7 also works for negative coordinates: -1 gives 7.
    static const unsigned char fdiagonal[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    static const unsigned char bdiagonal[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    static const unsigned char diagcross[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    const unsigned char* rows = hatch == HS_BDIAGONAL ? bdiagonal : hatch == HS_DIAGCROSS ? diagcross : fdiagonal;
    return (rows[y & 7] & (0x80 >> (x & 7))) != 0;
}

// Styled pens: on/off runs in pixels along the line's major axis.
bool PenOn(int style, long long i)
{
    // The index must not be negative. A dotted pen draws pixels 0 to 2 and leaves out 3 to 5; a
    // dashed one draws 18 and leaves out 6. Styles without a case are solid.
    switch (style) {
    case PS_DOT:
        return i % 6 < 3;
    case PS_DASH:
        return i % 24 < 18;
    case PS_DASHDOT: {
        const long long k = i % 24; // 9 on, 6 off, 3 on, 6 off
        return k < 9 || (k >= 15 && k < 18);
    }
    case PS_DASHDOTDOT: {
        const long long k = i % 24; // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
        return k < 9 || (k >= 12 && k < 15) || (k >= 18 && k < 21);
    }
    default:
        return true;
    }
}

// Division rounded up, for d > 0. C++ division truncates towards zero, which already is rounding
// up for a negative n, so that half needs no correction: CeilDiv(3, 10) is 1 and CeilDiv(-5, 10)
// is 0.
long long CeilDiv(long long n, long long d)
{
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// The pixels of a line from (x1, y1) towards (x2, y2) without the end point: Bresenham with the
// platform's tie rule (a diagonal step on an exact tie only in octants 3, 5, 6 and 8, counted
// clockwise from +x with y down; 45-degree lines count as y-major). Only pixels whose major
// coordinate lies in [lo, hi) are produced; `plot(x, y, i)` gets the index i along the line.
template <class Plot>
long long LinePixels(int x1, int y1, int x2, int y2, long long lo, long long hi, bool* xMajorOut, Plot plot)
{
    const long long dx = (long long)x2 - x1;
    const long long dy = (long long)y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    // Strictly greater, so a 45-degree line is y-major. OutlinePath makes the same test to choose
    // the axis of lo and hi, and the two must agree.
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    if (xMajorOut)
        *xMajorOut = xMajor;
    // The bias turns an exact tie into a step. From (0, 0) to (2, 1) it is 0 and pixel 1 is (1,
    // 0); from (0, 0) to (2, -1) it is 1 and pixel 1 is (1, -1).
    int bias = 0;
    if ((dx <= 0 && dy > 0 && dy >= -dx) || (dx < 0 && dy <= 0 && -dx > -dy) ||
        (dx < 0 && dy <= 0 && -dy >= -dx) || (dx >= 0 && dy <= 0 && dx > -dy))
        bias = 1;
    const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const long long sMajor = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const long long dMinor = xMajor ? dy : dx;
    const long long sMinor = dMinor > 0 ? 1 : (dMinor < 0 ? -1 : 0);
    const long long M0 = xMajor ? x1 : y1;
    const long long m0 = xMajor ? y1 : x1;

    // Cuts the index range instead of testing each pixel, so a line reaching far outside the image
    // costs only its visible part. The indices still count from the true start, which keeps dash
    // patterns in place whatever the clip is.
    long long iStart = 0, iEnd = major;
    if (sMajor > 0) {
        iStart = std::max(iStart, lo - M0);
        iEnd = std::min(iEnd, hi - M0);
    } else {
        // Going down, the coordinate is M0 - i, so the bounds swap roles. With M0 = 10, lo = 0 and
        // hi = 8 the indices run from 3 to 10, which are the coordinates 7 down to 0.
        iStart = std::max(iStart, M0 - hi + 1);
        iEnd = std::min(iEnd, M0 - lo + 1);
    }
    for (long long i = iStart; i < iEnd; ++i) {
        // Minor steps taken before pixel i (closed form of the error recurrence).
        const long long c = std::max(0LL, CeilDiv(2 * minor * i - major + bias, 2 * major));
        const long long M = M0 + sMajor * i;
        const long long m = m0 + sMinor * c;
        if (xMajor)
            plot(int(M), int(m), i);
        else
            plot(int(m), int(M), i);
    }
    // The full length, not the number of pixels plotted, so the caller can carry the dash phase
    // past a clipped segment.
    return major;
}

// Pixels of a round pen tip of width w centred on (x, y).
void StampDisk(int x, int y, int w, std::vector<Key>& out)
{
    const int x0 = x - w / 2;
    const int y0 = y - w / 2;
    const double r = w / 2.0;
    for (int j = 0; j < w; ++j)
        for (int i = 0; i < w; ++i) {
            const double cx = i + 0.5 - r;
            const double cy = j + 0.5 - r;
            if (cx * cx + cy * cy <= r * r + 1e-9)
                out.push_back(PackKey(x0 + i, y0 + j));
        }
}

void SortUnique(std::vector<Key>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Needs a vector sorted as SortUnique leaves it.
bool Contains(const std::vector<Key>& sorted, int x, int y)
{
    return std::binary_search(sorted.begin(), sorted.end(), PackKey(x, y));
}

// The stock pens and brushes, shared by all contexts. Contexts keep plain pointers to them, so
// changing one would change the drawing of each context that has it selected.
struct Stock {
    CBrush white{RGB(255, 255, 255)};
    CBrush ltgray{RGB(192, 192, 192)};
    CBrush gray{RGB(128, 128, 128)};
    CBrush dkgray{RGB(64, 64, 64)};
    CBrush black{RGB(0, 0, 0)};
    CBrush null;
    CPen whitePen{PS_SOLID, 1, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 1, RGB(0, 0, 0)};
};

Stock& StockObjects()
{
    // Built on the first call and kept until the program ends, so pointers from GetStockObject are
    // never to be deleted by the caller.
    static Stock stock;
    return stock;
}

} // namespace

// ---- objects ----

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    m_style = nPenStyle;
    // A width of 0 or less gives a one-pixel pen, so the drawing code can count on at least 1.
    m_width = std::max(1, nWidth);
    m_color = crColor;
    // Pens of any style and width can be made here; creation does not fail.
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_type = Type::Solid;
    m_color = crColor;
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    m_type = Type::Hatch;
    m_hatch = nIndex;
    m_color = crColor;
    return TRUE;
}

BOOL CBrush::CreateNullBrush()
{
    m_type = Type::Null;
    return TRUE;
}

// Within the class, Kind names the enumeration of CGdiObject, not the layer::Kind brought in
// above.
CBitmap::CBitmap() : CGdiObject(Kind::Bitmap) {}
// Defined here because deleting the owned QImage needs its full type.
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    if (nWidth > 0 && nHeight > 0) {
        // The format must hold 32 bits per pixel, since the drawing code casts its scan lines to
        // uint32 arrays.
        m_image = std::make_unique<QImage>(nWidth, nHeight, QImage::Format_RGB32);
        if (m_image->isNull())
            return FALSE;
        // A new QImage has undefined contents, so it is cleared before anyone can read or copy
        // from it.
        m_image->fill(Qt::black);
    } else {
        // A zero or negative size still succeeds, with an empty image. Drawing on it does nothing
        // and BitBlt returns FALSE.
        m_image = std::make_unique<QImage>();
    }
    return TRUE;
}

CSize CBitmap::GetSize() const
{
    return m_image ? CSize(m_image->width(), m_image->height()) : CSize();
}

CGdiObject* GetStockObject(int nIndex)
{
    Stock& s = StockObjects();
    switch (nIndex) {
    case WHITE_BRUSH: return &s.white;
    case LTGRAY_BRUSH: return &s.ltgray;
    case GRAY_BRUSH: return &s.gray;
    case DKGRAY_BRUSH: return &s.dkgray;
    case BLACK_BRUSH: return &s.black;
    case NULL_BRUSH: return &s.null;
    case WHITE_PEN: return &s.whitePen;
    case BLACK_PEN: return &s.blackPen;
    case NULL_PEN: return &s.nullPen;
    default: return nullptr;
    }
}

HICON AfxLoadIcon(UINT nIDResource)
{
    if (nIDResource != IDR_MAINFRAME)
        return nullptr;
    // The program's icon: a pulse on a field-blue tile.
    static const CIconData icon = [] {
        CIconData data;
        data.image = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
        data.image.fill(Qt::transparent);
        QPainter p(&data.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 70, 140));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        QPainterPath trace;
        trace.moveTo(4, 20);
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // A cosine under a bell curve, both centred on t = 0.35. The peak is there, at x = 4 +
            // 24 * 0.35 = 12.4 and y = 20 - 12 = 8, and the trace flattens towards y = 20 on both
            // sides.
            trace.lineTo(4 + 24 * t, 20 - 12 * std::exp(-18 * (t - 0.35) * (t - 0.35)) * std::cos(14 * (t - 0.35)));
        }
        p.setPen(QPen(QColor(255, 200, 40), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trace);
        p.setPen(QPen(QColor(200, 220, 255), 1));
        p.drawLine(QPointF(4, 24.5), QPointF(28, 24.5));
        return data;
    }();
    return &icon;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXMAXIMIZED:
    case SM_CYMAXIMIZED: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 0;
        // The available area leaves out space the desktop reserves, such as a task bar.
        const QRect area = screen->availableGeometry();
        return nIndex == SM_CXMAXIMIZED ? area.width() : area.height();
    }
    default:
        return 0;
    }
}

// ---- CDC ----

CDC::CDC()
    : m_pen(static_cast<CPen*>(GetStockObject(BLACK_PEN))), m_brush(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)))
{
}

// Defined here because Clip is complete only in this file, and the unique_ptr needs that to delete
// it.
CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    // The context is valid at once but has no bitmap, so Target() stays null and drawing has no
    // effect until one is selected.
    m_valid = true;
    m_pWnd = nullptr;
    m_bitmap = nullptr;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // The bitmap is only let go, not deleted; it belongs to the caller.
    m_valid = false;
    m_bitmap = nullptr;
    return TRUE;
}

void CDC::AttachWindow(CWnd* pWnd)
{
    m_pWnd = pWnd;
    // Only windows of the custom kind are drawn on here. For others the context stays invalid,
    // Target() is null and the drawing calls do nothing.
    m_valid = State(pWnd) && State(pWnd)->kind == Kind::Custom;
}

void CDC::ClipToUpdateRegion()
{
    WndState* s = State(m_pWnd);
    // Without a window state the region stays empty, and an empty clip lets no pixel through,
    // unlike a null m_clip, which lets the whole image through.
    m_clip = std::make_unique<Clip>();
    if (s)
        m_clip->region = s->invalid;
    m_clip->bounds = m_clip->region.boundingRect();
    m_clip->simple = m_clip->region.rectCount() <= 1;
}

void CDC::ReleaseWindow()
{
    // A handler may have destroyed the window while the context was in use. The backing is shown
    // only if the handle still maps to this object.
    if (m_pWnd && CWnd::FromHandle(m_pWnd->m_hWnd) == m_pWnd)
        layer::ShowBacking(m_pWnd);
}

QImage* CDC::Target() const
{
    if (!m_valid)
        return nullptr;
    if (m_pWnd) {
        // Looked up on each call rather than kept, because the window's state can go away during
        // the life of the context.
        WndState* s = State(m_pWnd);
        return s ? &s->backing : nullptr;
    }
    return m_bitmap ? m_bitmap->Image() : nullptr;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The context keeps the pointer and reads the pen at each drawing call, so the pen must
    // outlive its selection. Null leaves the current pen in place.
    CPen* old = m_pen;
    if (pPen)
        m_pen = pPen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* old = m_brush;
    if (pBrush)
        m_brush = pBrush;
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    CBitmap* old = m_bitmap;
    // A window context always draws to its backing, so a bitmap is ignored there. Unlike pens and
    // brushes, null is accepted: the first selection returns null, and passing that back releases
    // the bitmap.
    if (!m_pWnd)
        m_bitmap = pBitmap;
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject)
        return nullptr;
    // The kind must match the real class, because the casts are unchecked. Each case goes on to
    // the typed overload and returns the object selected before.
    switch (pObject->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(pObject));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(pObject));
    case CGdiObject::Kind::Bitmap: return SelectObject(static_cast<CBitmap*>(pObject));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectObject(GetStockObject(nIndex));
}

int CDC::SetROP2(int nDrawMode)
{
    const int old = m_rop2;
    m_rop2 = nDrawMode;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    const COLORREF old = m_bkColor;
    m_bkColor = crColor;
    return old;
}

int CDC::SetBkMode(int nBkMode)
{
    const int old = m_bkMode;
    m_bkMode = nBkMode;
    return old;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    const COLORREF old = m_textColor;
    m_textColor = crColor;
    return old;
}

bool CDC::InClip(int x, int y) const
{
    // True also guarantees that Target() is not null and that the pixel lies inside it;
    // PaintBrushPixel and SetPixel write on the strength of this without a test of their own.
    const QImage* img = Target();
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return false;
    if (!m_clip)
        return true;
    if (m_clip->simple)
        return m_clip->bounds.contains(x, y);
    return m_clip->region.contains(QPoint(x, y));
}

void CDC::ApplyPixels(std::vector<std::uint64_t>& pixels, bool unique, COLORREF color)
{
    QImage* img = Target();
    if (!img || img->isNull())
        return;
    // A repeated key would be combined twice, and with R2_XORPEN the second pass would bring back
    // the old colour. Callers may pass unique only if their list has no repeats.
    if (!unique)
        SortUnique(pixels);
    const std::uint32_t pen = ToPixel(color);
    for (Key k : pixels) {
        const int x = KeyX(k), y = KeyY(k);
        if (!InClip(x, y))
            continue;
        auto* line = reinterpret_cast<std::uint32_t*>(img->scanLine(y));
        line[x] = Combine(m_rop2, pen, line[x]);
    }
}

void CDC::PaintBrushPixel(int x, int y, const CBrush& brush, bool useRop)
{
    if (brush.GetType() == CBrush::Type::Null || !InClip(x, y))
        return;
    COLORREF c = brush.Color();
    if (brush.GetType() == CBrush::Type::Hatch && !HatchBit(brush.Hatch(), x, y)) {
        // The gaps of a hatch show the screen in transparent mode and take the background colour
        // in opaque mode, through the same raster operation as the hatch lines.
        if (m_bkMode != OPAQUE)
            return;
        c = m_bkColor;
    }
    QImage* img = Target();
    auto* line = reinterpret_cast<std::uint32_t*>(img->scanLine(y));
    line[x] = useRop ? Combine(m_rop2, ToPixel(c), line[x]) : ToPixel(c);
}

void CDC::FillSpan(int y, int x0, int x1, const CBrush& brush, bool useRop)
{
    QImage* img = Target();
    if (!img || y < 0 || y >= img->height() || brush.GetType() == CBrush::Type::Null)
        return;
    // The span is half-open: x0 is painted, x1 is not.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, img->width());
    if (m_clip && !m_clip->simple) {
        for (int x = x0; x < x1; ++x)
            PaintBrushPixel(x, y, brush, useRop);
        return;
    }
    // A clip of one rectangle cuts the span once; the pixels are then those PaintBrushPixel
    // would paint, without its per-pixel look-ups (a view's repaint fills whole pictures).
    if (m_clip) {
        const QRect& b = m_clip->bounds;
        if (y < b.top() || y > b.bottom())
            return;
        x0 = std::max(x0, b.left());
        // QRect::right() is the last column inside, so 1 is added for the half-open span: left 10
        // and width 5 give right() = 14 and a limit of 15.
        x1 = std::min(x1, b.right() + 1);
    }
    if (x0 >= x1)
        return;
    auto* line = reinterpret_cast<std::uint32_t*>(img->scanLine(y));
    const std::uint32_t fore = ToPixel(brush.Color());
    const std::uint32_t back = ToPixel(m_bkColor);
    const bool hatch = brush.GetType() == CBrush::Type::Hatch;
    // The copy operation leaves the brush's colour as it is.
    useRop = useRop && m_rop2 != R2_COPYPEN;
    for (int x = x0; x < x1; ++x) {
        std::uint32_t c = fore;
        if (hatch && !HatchBit(brush.Hatch(), x, y)) {
            if (m_bkMode != OPAQUE)
                continue;
            c = back;
        }
        line[x] = useRop ? Combine(m_rop2, c, line[x]) : c;
    }
}

// Collects the pixels of a path without drawing: those of the pen in on, and the pauses of a
// styled thin pen in gaps when the background mode is opaque. Wide pens are drawn solid and give
// no gaps. The lists may hold repeats where segments meet or cross, and pixels outside the clip,
// which ApplyPixels drops.
void CDC::OutlinePath(const POINT* points, int count, bool closed, std::vector<std::uint64_t>& on,
                      std::vector<std::uint64_t>& gaps) const
{
    const QImage* img = Target();
    if (!img || img->isNull() || !m_pen || m_pen->Style() == PS_NULL || count < 2)
        return;
    const int w = m_pen->Width();
    QRect area(0, 0, img->width(), img->height());
    if (m_clip)
        area &= m_clip->bounds;
    if (area.isEmpty())
        return;
    // A wide pen centred just outside the visible area still reaches into it, so the area grows by
    // more than the pen's radius.
    area.adjust(-w - 1, -w - 1, w + 1, w + 1);
    const int segments = closed ? count : count - 1;
    long long base = 0; // the dash pattern runs on along one path
    for (int s = 0; s < segments; ++s) {
        const POINT a = points[s];
        // The modulo leads the last segment of a closed path back to the first point. Segments
        // leave out their end point, which the next one draws as its start; on an open thin path
        // the last point stays undrawn.
        const POINT b = points[(s + 1) % count];
        const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
        const bool xMajor = std::llabs(dx) > std::llabs(dy);
        const long long lo = xMajor ? area.left() : area.top();
        const long long hi = (xMajor ? area.right() : area.bottom()) + 1;
        if (w > 1) {
            LinePixels(a.x, a.y, b.x, b.y, lo, hi, nullptr,
                       [&](int x, int y, long long) { StampDisk(x, y, w, on); });
            // Round ends and joins.
            if ((dx != 0 || dy != 0) && area.contains(b.x, b.y))
                StampDisk(b.x, b.y, w, on);
            if ((dx != 0 || dy != 0) && s == 0 && area.contains(a.x, a.y))
                StampDisk(a.x, a.y, w, on);
            continue;
        }
        const int style = m_pen->Style();
        const long long used = LinePixels(a.x, a.y, b.x, b.y, lo, hi, nullptr, [&](int x, int y, long long i) {
            if (PenOn(style, base + i))
                on.push_back(PackKey(x, y));
            else if (m_bkMode == OPAQUE)
                gaps.push_back(PackKey(x, y));
        });
        // With a dotted pen and a first segment of 10 pixels, the second starts at index 10, and
        // 10 % 6 = 4 lies in a pause.
        base += used;
    }
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_pos;
    m_pos = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    const POINT path[2] = {m_pos, POINT{x, y}};
    std::vector<Key> on, gaps;
    OutlinePath(path, 2, false, on, gaps);
    // One thin segment never repeats a pixel; a wide one overlaps its stamps.
    const bool unique = !m_pen || m_pen->Width() <= 1;
    ApplyPixels(on, unique, m_pen ? m_pen->Color() : 0);
    ApplyPixels(gaps, unique, m_bkColor);
    // The position moves even if nothing was drawn, for instance with a null pen or outside the
    // clip.
    m_pos = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    std::vector<Key> on, gaps;
    OutlinePath(lpPoints, nCount, false, on, gaps);
    // Both lists must be sorted for set_difference. Where the path crosses itself a pixel can be
    // in both, and the pen's colour then wins over the background.
    SortUnique(on);
    SortUnique(gaps);
    std::vector<Key> onlyGaps;
    std::set_difference(gaps.begin(), gaps.end(), on.begin(), on.end(), std::back_inserter(onlyGaps));
    ApplyPixels(on, true, m_pen ? m_pen->Color() : 0);
    ApplyPixels(onlyGaps, true, m_bkColor);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    std::vector<Key> on, gaps;
    OutlinePath(lpPoints, nCount, true, on, gaps);
    SortUnique(on);
    SortUnique(gaps);
    std::vector<Key> outline;
    std::set_union(on.begin(), on.end(), gaps.begin(), gaps.end(), std::back_inserter(outline));

    // Interior by the alternate rule at pixel centres, less the outline.
    const QImage* img = Target();
    if (img && !img->isNull() && m_brush && m_brush->GetType() != CBrush::Type::Null) {
        int top = lpPoints[0].y, bottom = lpPoints[0].y;
        for (int i = 1; i < nCount; ++i) {
            top = std::min(top, int(lpPoints[i].y));
            bottom = std::max(bottom, int(lpPoints[i].y));
        }
        top = std::max(top, 0);
        bottom = std::min(bottom, img->height());
        std::vector<double> xs;
        for (int y = top; y < bottom; ++y) {
            // Vertices have whole coordinates, so a row's centre never falls on one, and
            // horizontal edges never pass the test below. That avoids a division by zero and gives
            // an even number of crossings.
            const double yc = y + 0.5;
            xs.clear();
            for (int i = 0; i < nCount; ++i) {
                const POINT a = lpPoints[i], b = lpPoints[(i + 1) % nCount];
                if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                    xs.push_back(a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // A pixel is inside when its centre x + 0.5 lies from one crossing up to, but not
                // including, the next. Crossings at 2.5 and 6.0 give columns 2 to 5.
                const int x0 = std::max(0, int(std::ceil(xs[k] - 0.5)));
                const int x1 = std::min(img->width(), int(std::ceil(xs[k + 1] - 0.5)));
                // Outline pixels are skipped so that a raster operation does not combine them with
                // both the brush and the pen.
                for (int x = x0; x < x1; ++x)
                    if (!Contains(outline, x, y))
                        PaintBrushPixel(x, y, *m_brush, true);
            }
        }
    }
    std::vector<Key> onlyGaps;
    std::set_difference(gaps.begin(), gaps.end(), on.begin(), on.end(), std::back_inserter(onlyGaps));
    ApplyPixels(on, true, m_pen ? m_pen->Color() : 0);
    ApplyPixels(onlyGaps, true, m_bkColor);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    CRect r(x1, y1, x2, y2);
    r.NormalizeRect();
    if (r.left == r.right || r.top == r.bottom)
        return TRUE;
    const bool nullPen = !m_pen || m_pen->Style() == PS_NULL;
    // Without a pen the fill is one row and one column smaller: Rectangle(0, 0, 10, 10) paints
    // columns and rows 0 to 8.
    if (nullPen) {
        if (m_brush)
            for (int y = r.top; y < r.bottom - 1; ++y)
                FillSpan(y, r.left, r.right - 1, *m_brush, true);
        return TRUE;
    }
    // The right and bottom edges are exclusive, so the outline runs on right - 1 and bottom - 1.
    const POINT path[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    std::vector<Key> on, gaps;
    OutlinePath(path, 4, true, on, gaps);
    // A 1 x 1 rectangle is its one pixel; its path has no length to draw.
    if (r.Width() == 1 && r.Height() == 1 && m_pen->Width() <= 1 && on.empty() && gaps.empty())
        on.push_back(PackKey(r.left, r.top));
    SortUnique(on);
    SortUnique(gaps);
    if (m_brush && m_brush->GetType() != CBrush::Type::Null) {
        // A thin outline takes exactly the border pixels, so the inside can be filled by whole
        // spans without looking at it.
        if (m_pen->Width() <= 1) {
            for (int y = r.top + 1; y < r.bottom - 1; ++y)
                FillSpan(y, r.left + 1, r.right - 1, *m_brush, true);
        } else {
            const QImage* img = Target();
            const int y0 = std::max(r.top, 0);
            const int y1 = img ? std::min(r.bottom - 1, img->height()) : y0;
            const int xa = std::max(r.left, 0);
            const int xb = img ? std::min(r.right - 1, img->width()) : xa;
            for (int y = y0; y < y1; ++y) {
                // The outline's pixels of the row (sorted by x, those at x >= 0 first) cut
                // it into runs that are filled whole.
                auto it = std::lower_bound(on.begin(), on.end(), PackKey(xa, y));
                // With outline pixels at 0, 1, 8 and 9 in a row from 0 to 9, the spans at 0 and 1
                // are empty, the next fills 2 to 7 and the last is empty again.
                for (int x = xa; x < xb;) {
                    const bool cut = it != on.end() && KeyY(*it) == y && KeyX(*it) >= x && KeyX(*it) < xb;
                    const int stop = cut ? KeyX(*it) : xb;
                    FillSpan(y, x, stop, *m_brush, true);
                    if (!cut)
                        break;
                    x = stop + 1;
                    ++it;
                }
            }
        }
    }
    std::vector<Key> onlyGaps;
    std::set_difference(gaps.begin(), gaps.end(), on.begin(), on.end(), std::back_inserter(onlyGaps));
    ApplyPixels(on, true, m_pen->Color());
    ApplyPixels(onlyGaps, true, m_bkColor);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    CRect r(x1, y1, x2, y2);
    r.NormalizeRect();
    if (r.Width() < 1 || r.Height() < 1)
        return TRUE;
    // Pixels whose centres lie inside the ellipse through the box's outer pixel edges; the
    // outline is the region's border, the rest is filled.
    const double cx = (r.left + r.right - 1) / 2.0;
    const double cy = (r.top + r.bottom - 1) / 2.0;
    // Half the distance between the outermost pixel centres plus half a pixel. For x from 0 to 10
    // the pixels are 0 to 9, the centre is 4.5 and the half-axis is 5.
    const double a = (r.right - 1 - r.left) / 2.0 + 0.5;
    const double b = (r.bottom - 1 - r.top) / 2.0 + 0.5;
    auto inside = [&](int x, int y) {
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            return false;
        const double u = (x - cx) / a, v = (y - cy) / b;
        // The small allowance keeps pixels exactly on the curve from being lost to rounding.
        return u * u + v * v <= 1.0 + 1e-9;
    };
    const QImage* img = Target();
    if (!img || img->isNull())
        return TRUE;
    const int ya = std::max(r.top, -1), yb = std::min(r.bottom, img->height() + 1);
    const int xa = std::max(r.left, -1), xb = std::min(r.right, img->width() + 1);
    std::vector<Key> outline;
    std::vector<std::pair<int, int>> interior;
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            if (!inside(x, y))
                continue;
            // A pixel belongs to the outline when one of its four direct neighbours is outside.
            // The test uses the ellipse itself, so cutting the loop to the image makes no false
            // border.
            if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
                outline.push_back(PackKey(x, y));
            else
                interior.emplace_back(x, y);
        }
    const bool nullPen = !m_pen || m_pen->Style() == PS_NULL;
    if (m_brush)
        for (auto [x, y] : interior)
            PaintBrushPixel(x, y, *m_brush, true);
    if (nullPen) {
        // With no pen the border pixels are filled as well, so the brush covers the whole ellipse.
        if (m_brush)
            for (Key k : outline)
                PaintBrushPixel(KeyX(k), KeyY(k), *m_brush, true);
    } else if (m_pen->Width() > 1) {
        std::vector<Key> wide;
        for (Key k : outline)
            StampDisk(KeyX(k), KeyY(k), m_pen->Width(), wide);
        // Stamps of neighbouring outline pixels overlap, so the list goes in as not unique; the
        // thin outline visits each pixel once and can skip the sort.
        ApplyPixels(wide, false, m_pen->Color());
    } else {
        ApplyPixels(outline, true, m_pen->Color());
    }
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!lpRect || !pBrush)
        return;
    // Paints with the given brush, not the selected one, and ignores the raster operation. The
    // right and bottom edges are left out.
    for (int y = lpRect->top; y < lpRect->bottom; ++y)
        FillSpan(y, lpRect->left, lpRect->right, *pBrush, false);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    if (lpRect)
        FillSolidRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, crColor);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // The background colour stays changed after the call, and later opaque text, hatches and pen
    // gaps use it.
    m_bkColor = crColor;
    CBrush brush(crColor);
    for (int j = y; j < y + cy; ++j)
        FillSpan(j, x, x + cx, brush, false);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* img = Target();
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return 0xFFFFFFFFu;
    return FromPixel(reinterpret_cast<const std::uint32_t*>(img->constScanLine(y))[x]);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    // Unlike GetPixel this obeys the clip, and it stores the colour directly without the raster
    // operation.
    if (!InClip(x, y))
        return 0xFFFFFFFFu;
    QImage* img = Target();
    reinterpret_cast<std::uint32_t*>(img->scanLine(y))[x] = ToPixel(crColor);
    return crColor;
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    QImage* img = Target();
    if (!img || img->isNull())
        return FALSE;
    const QString text = layer::ToQString(str);
    QPainter p(img);
    if (m_clip)
        p.setClipRegion(m_clip->region);
    p.setFont(layer::DialogFont());
    const QFontMetrics fm(layer::DialogFont());
    // The box filled behind the text has the size GetTextExtent returns, so a caller can measure
    // first and know what will be covered.
    if (m_bkMode == OPAQUE)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), layer::ToQColor(m_bkColor));
    p.setPen(layer::ToQColor(m_textColor));
    // y is the top of the text while QPainter expects the baseline, hence the added ascent.
    p.drawText(x, y + fm.ascent(), text);
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    const QFontMetrics fm(layer::DialogFont());
    return CSize(fm.horizontalAdvance(layer::ToQString(str)), fm.height());
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    QImage* dst = Target();
    const QImage* src = pSrcDC ? pSrcDC->Target() : nullptr;
    if (!dst || !src || dst->isNull() || src->isNull())
        return FALSE;
    // Columns inside both images (and a one-rectangle clip) are found once per row.
    const bool regionClip = m_clip && !m_clip->simple;
    // Offsets for which both the target and the source column exist. With x = -3 and xSrc = 0
    // copying starts at i = 3, so the source is cut on the same side and the picture does not
    // shift.
    const int i0 = std::max({0, -x, -xSrc});
    const int i1 = std::min({nWidth, dst->width() - x, src->width() - xSrc});
    for (int j = 0; j < nHeight; ++j) {
        const int dy = y + j, sy = ySrc + j;
        if (dy < 0 || dy >= dst->height() || sy < 0 || sy >= src->height())
            continue;
        int first = i0, last = i1;
        // Only the target's clip applies; the source is read without regard to its own.
        if (m_clip && !regionClip) {
            const QRect& b = m_clip->bounds;
            if (dy < b.top() || dy > b.bottom())
                continue;
            first = std::max(first, b.left() - x);
            last = std::min(last, b.right() + 1 - x);
        }
        if (first >= last)
            continue;
        auto* out = reinterpret_cast<std::uint32_t*>(dst->scanLine(dy));
        const auto* in = reinterpret_cast<const std::uint32_t*>(src->constScanLine(sy));
        if (dwRop == SRCCOPY && !regionClip) {
            for (int i = first; i < last; ++i)
                out[x + i] = 0xFF000000u | in[xSrc + i];
            continue;
        }
        for (int i = first; i < last; ++i) {
            const int dx = x + i, sx = xSrc + i;
            if (regionClip && !m_clip->region.contains(QPoint(dx, dy)))
                continue;
            const std::uint32_t s = in[sx], d = out[dx];
            std::uint32_t v = s;
            // Operations without a case copy the source.
            switch (dwRop) {
            case SRCINVERT: v = s ^ d; break;
            case SRCAND: v = s & d; break;
            case SRCPAINT: v = s | d; break;
            default: break;
            }
            // The top byte is set again because XOR of two opaque pixels clears it.
            out[dx] = 0xFF000000u | v;
        }
    }
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    QImage* img = Target();
    if (!img || img->isNull() || !hIcon)
        return FALSE;
    QPainter p(img);
    if (m_clip)
        p.setClipRegion(m_clip->region);
    // The icon has an alpha channel, so QPainter blends its transparent parts and soft edges with
    // what is already there.
    p.drawImage(x, y, hIcon->image);
    return TRUE;
}

// ---- window contexts ----

CPaintDC::CPaintDC(CWnd* pWnd)
{
    AttachWindow(pWnd);
    WndState* s = State(pWnd);
    // Set first, so a caller that paints by rcPaint sees an empty rectangle when the context turns
    // out not to be valid.
    m_ps.rcPaint = RECT{};
    if (!IsValid() || !s)
        return;
    m_ps.rcPaint = layer::FromQRect(s->invalid.boundingRect());
    m_ps.fErase = s->erase;
    // The clip copies the region, so it still holds for the painting that follows after the
    // window's own region is emptied below.
    ClipToUpdateRegion();
    // The erase handler may destroy the window, so the handle is kept beforehand and compared
    // afterwards, and the state is fetched again instead of using s.
    const HWND h = pWnd->m_hWnd;
    if (s->erase) {
        // Cleared before the message goes out, so a paint started from within the handler does not
        // erase again.
        s->erase = false;
        // The context is converted to CDC* before it becomes an integer, because the handler can
        // only turn it back into the type that was stored.
        DispatchToWindow(pWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(this)), 0);
    }
    // Painting validates the update region.
    if (CWnd::FromHandle(h) == pWnd)
        State(pWnd)->invalid = QRegion();
}

CPaintDC::~CPaintDC()
{
    ReleaseWindow();
}

CClientDC::CClientDC(CWnd* pWnd)
{
    // No clip is set, so drawing may reach the whole client area. It goes to the backing and is
    // passed on for display when the context is destroyed.
    AttachWindow(pWnd);
}

CClientDC::~CClientDC()
{
    ReleaseWindow();
}
