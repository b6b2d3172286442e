// The cross-section pane's picture of the small structure on the xy-plane at k = 2: where each
// part is drawn, read at a few pixels placed by the grid-line coordinates and the plane's fit
// into the pane (not by the pane's own tables), with the display switches, the zoom's grid dots
// and the cursor cross.
#include <QImage>

#include "LayerAccess.h"
#include "StructuralViewFixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDomain = RGB(0, 155, 0);
constexpr COLORREF kDielectric = RGB(150, 250, 50);
constexpr COLORREF kDielectricOutline = RGB(200, 150, 150);
constexpr COLORREF kPecHatch = RGB(255, 0, 0);
constexpr COLORREF kStripCell = RGB(128, 144, 224);
constexpr COLORREF kTrace = RGB(205, 50, 250);
constexpr COLORREF kStripOutline = RGB(250, 0, 0);
constexpr COLORREF kGridDot = RGB(32, 32, 32);
constexpr COLORREF kCursor = RGB(255, 0, 0);

// The small structure with two more strips: one normal to Z at k = 2 over the box's cells
// i 2..4, j 3..4, and one normal to X on the last line i = 20 over j 6..8.
Structure WithEdgeStrips()
{
    Structure s = SmallStructure();
    s.items.push_back(StripCorners(3, 2, 2, 4, 3, 4));
    s.items.push_back(StripCorners(1, 20, 6, 8, 0, 6));
    return s;
}

class Pane : public StructuralViewTest {
protected:
    // Shows the xy-plane at k = 2 and places its grid lines.
    void ShowK2(CParameterViewDlg& dlg)
    {
        Type(dlg, IDC_SVIEW_K, "2");
        Click(dlg, IDC_SVIEW_VIEW_Z);
        fit = Fit(dlg);
        xs = &dlg.m_length_i;
        ys = &dlg.m_length_j;
    }
    int X(int i) const { return fit.X((*xs)[size_t(i)]); }
    int Y(int j) const { return fit.Y((*ys)[size_t(j)]); }
    static int Mid(int a, int b) { return (a + b) / 2; }
    // A pixel inside cell (i, j), off its outline, on (or off) the diagonal x = y (mod 8) that
    // both hatches set.
    CPoint InCell(int i, int j, bool onDiagonal) const
    {
        for (int y = Y(j + 1) + 2; y < Y(j) - 2; ++y)
            for (int x = X(i) + 2; x < X(i + 1) - 2; ++x)
                if (((x - y) % 8 == 0) == onDiagonal && ((x + y) % 8 != 7 || onDiagonal))
                    return {x, y};
        ADD_FAILURE() << "cell " << i << ", " << j << " is too small";
        return {0, 0};
    }

    PlaneFit fit;
    const std::vector<float>* xs = nullptr;
    const std::vector<float>* ys = nullptr;
};

struct Probe {
    const char* what;
    CPoint at;
    COLORREF colour;
};

TEST_F(Pane, EachPartOfThePlaneIsDrawnWhereItsGridLinesAre)
{
    Run(WithEdgeStrips(), [&](CParameterViewDlg& dlg) {
        ShowK2(dlg);
        const Probe probes[] = {
            {"the pane's border", {0, 0}, kBlack},
            {"outside the domain", {X(0) - 6, Mid(Y(4), Y(5))}, kWhite},
            {"the domain's left edge", {X(0), Mid(Y(4), Y(5))}, kDomain},
            {"the domain's top edge", {Mid(X(10), X(11)), Y(10)}, kDomain},
            {"inside the domain, off every item", {Mid(X(19), X(20)) - 2, Mid(Y(9), Y(10))}, kWhite},
            {"a box cell's hatch", InCell(4, 5, true), kPecHatch},
            {"between a box cell's hatch lines", InCell(4, 5, false), kWhite},
            {"a box cell's outline", {X(4), Mid(Y(5), Y(6))}, kBlack},
            {"a cell of the strip in the plane", {Mid(X(9), X(10)), Mid(Y(3), Y(4))}, kStripCell},
            {"the strip's outline", {X(8), Mid(Y(3), Y(4))}, kStripOutline},
            {"the strip's far outline", {X(12), Mid(Y(2), Y(3))}, kStripOutline},
            {"a box cell covered by a strip: the fill on top", InCell(3, 3, true), kStripCell},
            {"the trace of the strip normal to X", {X(15), Mid(Y(2), Y(3))}, kTrace},
            {"past the trace's end", {X(15), Mid(Y(4), Y(5))}, kWhite},
            {"a trace on the last line lies over the domain's edge", {X(20), Mid(Y(6), Y(7))}, kTrace},
            {"the dielectric's hatch", InCell(14, 6, true), kDielectric},
            {"between the dielectric's hatch lines", InCell(14, 6, false), kWhite},
            {"the dielectric's dashed outline", {X(1), Y(1) - 1}, kDielectricOutline},
        };
        for (const Probe& p : probes)
            EXPECT_EQ(PixelAt(dlg.m_bigView, p.at.x, p.at.y), p.colour)
                << p.what << " at " << p.at.x << ", " << p.at.y;
    });
}

TEST_F(Pane, TheSwitchesHideTheirPartsAndLeaveTheDomain)
{
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        ShowK2(dlg);
        const CPoint boxHatch = InCell(4, 5, true);
        const CPoint stripCell(Mid(X(9), X(10)), Mid(Y(3), Y(4)));
        const CPoint stripOutline(X(8), Mid(Y(3), Y(4)));
        const CPoint dielectric = InCell(14, 6, true);

        Click(dlg, IDC_SVIEW_PEC_CELLS);
        EXPECT_NE(PixelAt(dlg.m_bigView, boxHatch.x, boxHatch.y), kPecHatch) << "no cell map";
        EXPECT_NE(PixelAt(dlg.m_bigView, stripCell.x, stripCell.y), kStripCell);
        EXPECT_EQ(PixelAt(dlg.m_bigView, stripOutline.x, stripOutline.y), kStripOutline) << "outlines stay";
        Click(dlg, IDC_SVIEW_PEC_OUTLINE);
        EXPECT_NE(PixelAt(dlg.m_bigView, stripOutline.x, stripOutline.y), kStripOutline);
        Click(dlg, IDC_SVIEW_DIELECTRICS);
        EXPECT_EQ(PixelAt(dlg.m_bigView, dielectric.x, dielectric.y), kWhite);
        EXPECT_EQ(PixelAt(dlg.m_bigView, X(1), Y(1) - 1), kDielectricOutline) << "the outline stays";
        Click(dlg, IDC_SVIEW_DIELECTRICS_OUTLINE);
        // All four off: white inside and the green domain rectangle.
        for (const CPoint& p : {boxHatch, stripCell, stripOutline, dielectric, CPoint(X(1), Y(1) - 1)})
            EXPECT_EQ(PixelAt(dlg.m_bigView, p.x, p.y), kWhite) << p.x << ", " << p.y;
        EXPECT_EQ(PixelAt(dlg.m_bigView, X(0), Mid(Y(4), Y(5))), kDomain);
        EXPECT_EQ(PixelAt(dlg.m_bigView, Mid(X(10), X(11)), Y(0)), kDomain);
    });
}

TEST_F(Pane, GridDotsMarkTheIntersectionsFromZoomFourOn)
{
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        ShowK2(dlg);
        const auto dots = [&] {
            const QImage& image = AfxBackingImage(dlg.m_bigView);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += PixelAt(dlg.m_bigView, x, y) == kGridDot;
            return n;
        };
        for (const char* zoom : {"1", "2"}) {
            Zoom(dlg, zoom);
            EXPECT_EQ(dots(), 0) << "zoom " << zoom;
        }
        Zoom(dlg, "4");
        // The client width of about 400 pixels makes one-pixel dots at the intersections: the
        // zoomed positions are the scroll column's, a quarter of the picture in from the corner.
        const ScreenTables& screen = dlg.Screen();
        const AxisScreen& z = screen.axis[2];
        const int h = dlg.m_bigView.m_curScrollH, v = dlg.m_bigView.m_curScrollV;
        ASSERT_EQ(dlg.m_clientWidth / 250, 1);
        const int g = z.windowStartH[size_t(h)] + 1, t = z.windowStartV[size_t(v)] + 1;
        EXPECT_EQ(PixelAt(dlg.m_bigView, z.meshH[size_t(g)][size_t(h)], z.meshV[size_t(t)][size_t(v)]), kGridDot);
        EXPECT_EQ(z.meshH[size_t(g)][size_t(h)], int(double(dlg.m_length_i[size_t(g)]) * dlg.m_scaleH) +
                                                     dlg.m_drawLeft - screen.refH[size_t(h)]);
        EXPECT_GT(dots(), 20);
    });
}

TEST_F(Pane, TheCursorCrossReachesHalfWayToTheNeighbouringLines)
{
    struct Case {
        const char* what;
        int i, j; // grid lines under the cursors
    };
    const Case cases[] = {{"inner lines", 10, 6}, {"one below the top line", 1, 9}};
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        ShowK2(dlg);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ScrollControl(dlg, IDC_CURSOR_SLIDER_H, SB_THUMBTRACK, X(c.i));
            ScrollControl(dlg, IDC_CURSOR_SLIDER_V, SB_THUMBTRACK, Y(c.j));
            Pump();
            ASSERT_EQ(dlg.m_bigView.m_cursorH, c.i);
            ASSERT_EQ(dlg.m_bigView.m_cursorV, c.j);
            const int x = X(c.i), y = Y(c.j);
            const int top = int((Y(c.j) + Y(c.j + 1)) * 0.5); // the line stops short of it
            const int bottom = int((Y(c.j) + Y(c.j - 1)) * 0.5);
            const int right = int((X(c.i) + X(c.i + 1)) * 0.5);
            const int left = int((X(c.i) + X(c.i - 1)) * 0.5);
            EXPECT_EQ(PixelAt(dlg.m_bigView, x, y), kCursor);
            EXPECT_EQ(PixelAt(dlg.m_bigView, x, top + 1), kCursor);
            EXPECT_NE(PixelAt(dlg.m_bigView, x, top - 1), kCursor);
            EXPECT_EQ(PixelAt(dlg.m_bigView, x, bottom), kCursor);
            EXPECT_EQ(PixelAt(dlg.m_bigView, left, y), kCursor);
            EXPECT_EQ(PixelAt(dlg.m_bigView, right - 1, y), kCursor);
            EXPECT_NE(PixelAt(dlg.m_bigView, right + 1, y), kCursor);
        }
        // A View button resets the cursor: no cross.
        const int x = X(1), y = Y(9);
        Click(dlg, IDC_SVIEW_VIEW_Z);
        EXPECT_NE(PixelAt(dlg.m_bigView, x, y), kCursor);
        // The vertical cursor on the top line shows none either.
        ScrollControl(dlg, IDC_CURSOR_SLIDER_H, SB_THUMBTRACK, X(10));
        ScrollControl(dlg, IDC_CURSOR_SLIDER_V, SB_THUMBTRACK, Y(10));
        Pump();
        EXPECT_NE(PixelAt(dlg.m_bigView, X(10), Y(10) + 2), kCursor);
    });
}

} // namespace
