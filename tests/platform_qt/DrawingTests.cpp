// The drawing rules, read back from the pixels of bitmaps and backing images.
#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <utility>
#include <vector>

#include "Gdi.h"
#include "LayerAccess.h"
#include "WindowTestSupport.h"

namespace {

// Draws through device contexts into small in-memory bitmaps and reads the pixels back to check
// the exact drawing rules. Every Drawing test works on a Canvas, which owns a context with its
// bitmap selected; Line() wraps one for a single stroke and returns the black pixels as a set.
// Pixels are compared by exact colour, so fills and pens are chosen to be told apart. The last
// test draws in a real window instead, where the paint handler runs once the queue is pumped or
// the window is updated.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A memory context over a bitmap filled with one colour.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    // The bitmap must be selected before the fill, which otherwise has no surface of this size to
    // land on. The background colour is set last because FillSolidRect leaves its fill colour as
    // the background colour; the dotted pen test relies on white gaps over a dark fill.
    Canvas(int w, int h, COLORREF fill = kWhite)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, fill);
        dc.SetBkColor(kWhite);
    }
    // Scans the whole bitmap for exact matches. The result is a set of (x, y), so the order in
    // which pixels were lit doesn't matter to a comparison.
    std::set<std::pair<int, int>> PixelsOf(COLORREF c) const
    {
        std::set<std::pair<int, int>> out;
        const CSize s = bitmap.GetSize();
        for (int y = 0; y < s.cy; ++y)
            for (int x = 0; x < s.cx; ++x)
                if (dc.GetPixel(x, y) == c)
                    out.insert({x, y});
        return out;
    }
    // A deep copy, so a picture taken before drawing stays as it was while the bitmap changes.
    QImage Copy() const { return bitmap.Image()->copy(); }
};

using Pixels = std::set<std::pair<int, int>>;

// Draws with the default black pen on white, so the black pixels are exactly the line. Coordinates
// must stay within 0 to 23, or pixels fall outside the canvas and are missing from the set.
Pixels Line(int x1, int y1, int x2, int y2)
{
    Canvas c(24, 24);
    c.dc.MoveTo(x1, y1);
    c.dc.LineTo(x2, y2);
    return c.PixelsOf(kBlack);
}

TEST(Drawing, LineToLightsItsPixelsWithoutTheEndPoint)
{
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        Pixels expected;
    };
    // The tie cases: from (0, 0) to (4, 2) the ideal y at x = 1 is 0.5 and stays at 0, and at x =
    // 3 it is 1.5 and stays at 1. Drawn from (4, 2), the ideal 1.5 at x = 3 steps on to 1. Both
    // directions so light the smaller y.
    const Case cases[] = {
        {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical, upwards", 5, 8, 5, 5, {{5, 8}, {5, 7}, {5, 6}}},
        {"a one-pixel line from (x, y) to (x + 1, y + 1)", 7, 7, 8, 8, {{7, 7}}},
        {"to the same point: nothing", 4, 4, 4, 4, {}},
        {"x-major: the minor step waits on the tie", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"the same line backwards steps on the tie", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"45 degrees", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Line(c.x1, c.y1, c.x2, c.y2), c.expected);
    }
}

TEST(Drawing, ALineAndItsReverseLightTheSamePixelsBesidesTheirStarts)
{
    // Steep and flat slopes, running right, left, up and down: (3, 1) to (8, 16) moves 5 across
    // and 15 down, while (12, 3) to (1, 8) moves 11 left and 5 down.
    const int ends[][4] = {{0, 0, 5, 2}, {1, 2, 10, 7}, {3, 1, 8, 16}, {2, 9, 17, 4}, {0, 11, 6, 0}, {12, 3, 1, 8}};
    for (const auto& e : ends) {
        SCOPED_TRACE(testing::Message() << e[0] << "," << e[1] << " - " << e[2] << "," << e[3]);
        Pixels forward = Line(e[0], e[1], e[2], e[3]);
        Pixels backward = Line(e[2], e[3], e[0], e[1]);
        // Each direction lights its own start and leaves out its end, so the two sets differ in
        // these two points. They are checked before the erase, which would pass over a missing
        // point silently.
        EXPECT_EQ(forward.count({e[0], e[1]}), 1u);
        EXPECT_EQ(backward.count({e[2], e[3]}), 1u);
        forward.erase({e[0], e[1]});
        backward.erase({e[2], e[3]});
        EXPECT_EQ(forward, backward);
    }
}

TEST(Drawing, ALineReachingFarOutsideIsClippedWithoutMovingItsPixels)
{
    // The same line on a large picture and, shifted, on a small one that cuts it.
    Canvas big(240, 240);
    big.dc.MoveTo(0, 30);
    big.dc.LineTo(170, 95);
    // Shifted by (-50, -50) from the large picture: (0, 30) becomes (-50, -20) and (170, 95)
    // becomes (120, 45). Clipping that worked out a new slope from rounded border points would put
    // some pixels in another row.
    Canvas small(24, 24);
    small.dc.MoveTo(-50, -20);
    small.dc.LineTo(120, 45);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(small.dc.GetPixel(x, y), big.dc.GetPixel(x + 50, y + 50)) << x << "," << y;
    Canvas c(24, 8);
    // The ends lie 4,000,000,000 apart, more than a 32-bit int holds, so the length can't be
    // computed in int. One pixel in each of the 24 columns must remain.
    c.dc.MoveTo(-2000000000, 5);
    c.dc.LineTo(2000000000, 5);
    EXPECT_EQ(c.PixelsOf(kBlack).size(), 24u);
}

TEST(Drawing, RectangleOutlinesUpToButNotIncludingItsRightAndBottomEdge)
{
    // The red ground tells untouched pixels from the white interior and the black outline.
    Canvas c(16, 12, kRed);
    c.dc.Rectangle(2, 3, 10, 8); // default black pen, white brush
    EXPECT_EQ(c.dc.GetPixel(2, 3), kBlack);
    EXPECT_EQ(c.dc.GetPixel(9, 3), kBlack);
    EXPECT_EQ(c.dc.GetPixel(9, 7), kBlack);
    EXPECT_EQ(c.dc.GetPixel(2, 7), kBlack);
    EXPECT_EQ(c.dc.GetPixel(5, 5), kWhite);
    EXPECT_EQ(c.dc.GetPixel(10, 5), kRed);
    EXPECT_EQ(c.dc.GetPixel(5, 8), kRed);
    // The outline spans columns 2 to 9 and rows 3 to 7: two rows of 8, plus two sides of 3 between
    // them, 22 in all. The count comes before the FillRect, which adds black pixels of its own.
    EXPECT_EQ(c.PixelsOf(kBlack).size(), size_t(2 * 8 + 2 * 3));
    // FillRect covers [left, right) x [top, bottom) and no more.
    CBrush black(kBlack);
    CRect r(12, 1, 14, 4);
    c.dc.FillRect(&r, &black);
    EXPECT_EQ(c.dc.GetPixel(13, 3), kBlack);
    EXPECT_EQ(c.dc.GetPixel(14, 3), kRed);
    EXPECT_EQ(c.dc.GetPixel(13, 4), kRed);
}

TEST(Drawing, XorDrawingTwiceRestoresThePicture)
{
    // Both modes undo themselves: d ^ p ^ p is d, and inverting the result in each pass cancels as
    // well. Pixels shared by several shapes are restored too, since two passes change them an even
    // number of times.
    for (int rop : {R2_XORPEN, R2_NOTXORPEN}) {
        for (int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "rop " << rop << ", pen width " << width);
            Canvas c(40, 40);
            CBrush hatch(HS_DIAGCROSS, RGB(20, 120, 220));
            CRect all(0, 0, 40, 40);
            c.dc.FillRect(&all, &hatch);
            const QImage before = c.Copy();
            CPen pen(PS_SOLID, width, RGB(200, 30, 90));
            c.dc.SelectObject(&pen);
            // Without a brush the closed shapes draw just their outlines.
            c.dc.SelectStockObject(NULL_BRUSH);
            c.dc.SetROP2(rop);
            const POINT polygon[4] = {{5, 30}, {20, 22}, {34, 35}, {12, 38}};
            // Starts with MoveTo because LineTo moves the current position; the second pass would
            // otherwise begin its line at (35, 17).
            auto shapes = [&] {
                c.dc.MoveTo(3, 3);
                c.dc.LineTo(35, 17);
                c.dc.Rectangle(8, 6, 30, 26);
                c.dc.Rectangle(15, 2, 16, 12); // one pixel wide: each pixel is changed once
                c.dc.Ellipse(4, 10, 24, 21);
                c.dc.Polygon(polygon, 4);
            };
            shapes();
            // Guards the final comparison, which would also hold if nothing had been drawn.
            EXPECT_NE(c.Copy(), before);
            shapes();
            EXPECT_EQ(c.Copy(), before);
        }
    }
}

TEST(Drawing, NotXorWithTheBlackPenInvertsEachPixel)
{
    Canvas c(8, 4, RGB(10, 200, 30));
    c.dc.SetROP2(R2_NOTXORPEN);
    c.dc.MoveTo(0, 1);
    c.dc.LineTo(8, 1);
    // With a black pen the mode reduces to NOT d: 255 - 10 = 245, 255 - 200 = 55, 255 - 30 = 225.
    EXPECT_EQ(c.dc.GetPixel(3, 1), RGB(245, 55, 225));
    EXPECT_EQ(c.dc.GetPixel(3, 2), RGB(10, 200, 30));
}

TEST(Drawing, HatchesRepeatEveryEightPixelsFromTheOrigin)
{
    struct Case {
        const char* what;
        int hatch;
        // Tells whether the pattern is set at a canvas pixel. The lambdas capture nothing, so they
        // convert to plain function pointers.
        bool (*set)(int x, int y);
    };
    const Case cases[] = {
        {"forward diagonal", HS_FDIAGONAL, [](int x, int y) { return (x & 7) == (y & 7); }},
        {"backward diagonal", HS_BDIAGONAL, [](int x, int y) { return (x & 7) == 7 - (y & 7); }},
        {"diagonal cross", HS_DIAGCROSS, [](int x, int y) { return (x & 7) == (y & 7) || (x & 7) == 7 - (y & 7); }},
    };
    for (const Case& k : cases) {
        for (int mode : {OPAQUE, TRANSPARENT}) {
            SCOPED_TRACE(testing::Message() << k.what << (mode == OPAQUE ? ", opaque" : ", transparent"));
            Canvas c(20, 20, RGB(1, 2, 3));
            c.dc.SetBkMode(mode);
            c.dc.SetBkColor(kWhite);
            CBrush brush(k.hatch, kRed);
            // Starts off the 8-pixel grid so that a pattern counted from the rectangle's corner
            // would fail: in row 3 the forward diagonal is first red at x = 3, not at x = 2.
            CRect r(2, 3, 19, 18);
            c.dc.FillRect(&r, &brush);
            for (int y = 3; y < 18; ++y)
                for (int x = 2; x < 19; ++x) {
                    // Opaque mode fills the gaps with the background colour; transparent mode
                    // leaves the canvas colour.
                    const COLORREF gap = mode == OPAQUE ? kWhite : RGB(1, 2, 3);
                    ASSERT_EQ(c.dc.GetPixel(x, y), k.set(x, y) ? kRed : gap) << x << "," << y;
                }
        }
    }
}

TEST(Drawing, DottedPenRunsThreeOnThreeOffFromTheStartOfEachLine)
{
    Canvas c(30, 6, RGB(1, 2, 3));
    CPen dots(PS_DOT, 1, kRed);
    c.dc.SelectObject(&dots);
    c.dc.MoveTo(0, 1);
    c.dc.LineTo(14, 1);
    // 14 is no multiple of 6, so a pattern carried over would show: x = 15 would be entry 3,
    // white, where the restarted one has entry 1, red.
    c.dc.LineTo(26, 1); // the pattern starts again at x = 14
    const COLORREF expected[] = {kRed, kRed, kRed, kWhite, kWhite, kWhite};
    for (int x = 0; x < 14; ++x)
        EXPECT_EQ(c.dc.GetPixel(x, 1), expected[x % 6]) << x;
    for (int x = 14; x < 26; ++x)
        EXPECT_EQ(c.dc.GetPixel(x, 1), expected[(x - 14) % 6]) << x;
    c.dc.SetBkMode(TRANSPARENT);
    c.dc.MoveTo(0, 3);
    c.dc.LineTo(6, 3);
    EXPECT_EQ(c.dc.GetPixel(4, 3), RGB(1, 2, 3));
}

// A pane that paints through a memory context, as the program's panes do.
class Pane : public CWnd {
public:
    int paints = 0;

protected:
    // Constructing the CPaintDC also marks the window as painted, so a later UpdateWindow finds
    // nothing to do.
    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        CDC mem;
        mem.CreateCompatibleDC(&dc);
        CBitmap bmp;
        bmp.CreateCompatibleBitmap(&dc, r.Width(), r.Height());
        CBitmap* old = mem.SelectObject(&bmp);
        mem.FillSolidRect(&r, RGB(0, 0, 255));
        dc.BitBlt(0, 0, r.Width(), r.Height(), &mem, 0, 0, SRCCOPY);
        // bmp is declared after mem and so destroyed first; it has to be out of the context by
        // then.
        mem.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Pane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class WindowPainting : public WindowTest {};

TEST_F(WindowPainting, PaintsRunWhenTheQueueIsIdleAndClientDrawingChangesTheImageAtOnce)
{
    Pane pane;
    ASSERT_TRUE(pane.Create(nullptr, "pane", WS_OVERLAPPED, CRect(0, 0, 30, 20), nullptr, 0));
    Pump();
    EXPECT_EQ(pane.paints, 1);
    EXPECT_EQ(PixelAt(pane, 29, 19), RGB(0, 0, 255));
    {
        // The block releases the client context before the pixel is read.
        CClientDC dc(&pane);
        dc.MoveTo(0, 5);
        dc.LineTo(30, 5);
    }
    EXPECT_EQ(PixelAt(pane, 10, 5), kBlack);
    pane.Invalidate(TRUE);
    EXPECT_EQ(pane.paints, 1); // not before the queue is served
    // Paints before it returns, and the blue fill wipes out the line drawn at row 5.
    pane.UpdateWindow();
    EXPECT_EQ(pane.paints, 2);
    EXPECT_EQ(PixelAt(pane, 10, 5), RGB(0, 0, 255));
    pane.UpdateWindow(); // nothing left to paint
    Pump();
    EXPECT_EQ(pane.paints, 2);
}

} // namespace
