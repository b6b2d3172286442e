// The layout view's painting, read back from its backing image: layers, colours, hatches,
// the display switches, the yz and xz planes and the empty picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "AxisTables.h"
#include "ParamFileBuilder.h"
#include "QuintaraView.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kInPlaneHatch = RGB(0, 100, 255);
constexpr COLORREF kCrossingFill = RGB(200, 255, 250);
constexpr COLORREF kPecOutline = RGB(0, 100, 255);
constexpr COLORREF kDielectricHatch = RGB(150, 250, 50);
constexpr COLORREF kDielectricOutline = RGB(200, 150, 150);
constexpr COLORREF kFrame = RGB(0, 155, 0);
constexpr COLORREF kSelection = RGB(255, 0, 0);

// The xy plane k = 2 of a 6 x 8 x 4 grid of 0.25 m cells (jmax above imax), holding:
//  - a strip in the plane over i 1..2, j 1..2;
//  - a strip normal to x at i 5 over j 2..7, k 1..3, whose j range passes imax;
//  - a strip normal to y at j 7 over i 1..3, k 0..4;
//  - a box dielectric of permittivity 4 over i 2..4, j 3..5, k 0..4.
ParamFileBuilder PaintGrid()
{
    ParamFileBuilder b;
    b.Grid(6, 8, 4);
    b.cellSize = 0.25f;
    b.AddPecBox(1, 2, 1, 2, 2, 2);
    b.AddPecBox(5, 5, 2, 7, 1, 3);
    b.AddPecBox(1, 3, 7, 7, 0, 4);
    b.AddBox(2, 4, 3, 5, 0, 4, 4.0f);
    return b;
}

// Grid-line coordinate g (metres) along an axis of the layout, from its cell sizes.
double LineCoordinate(const ParamFileBuilder& b, int axis, int g)
{
    const std::vector<ParamFileBuilder::Segment>& segments = axis == 1 ? b.dx : axis == 2 ? b.dy : b.dz;
    if (segments.empty())
        return g * double(b.cellSize);
    double x = 0.0;
    for (const ParamFileBuilder::Segment& s : segments)
        x += s.size * std::max(0, std::min(g, s.last) - s.first);
    return x;
}

class ViewPaintTest : public AppTest {
protected:
    // Starts the program and opens a project of this layout, shown in the plane given in a
    // client of 800 x 534 pixels, where both test planes map at whole pixels per metre.
    void OpenLayout(const ParamFileBuilder& b, int axis = 3, int index = 2)
    {
        StartApp();
        const std::string folder = dir.file("p");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteTextFile(folder + "/p.qnt", ""));
        ASSERT_TRUE(b.Write(folder + "/in_par_m.dat"));
        ASSERT_TRUE(b.Write(folder + "/in_par_r.dat"));
        OpenProject(folder + "/p.qnt");
        ASSERT_EQ(doc()->m_geometryLoaded, 1);
        grid_ = b;
        view()->MoveWindow(0, 0, 800 + kScrollBarThickness, 534 + kScrollBarThickness);
        Pump();
        ShowPlane(axis, index);
    }

    void ShowPlane(int axis, int index)
    {
        CQuintaraDoc* d = doc();
        d->m_planeAxis = axis;
        *TablesOf(*d, axis).planeIndex = index;
        d->BuildPlaneCellMap(axis);
        d->ScalePlaneView(axis);
        Repaint();
    }

    void Repaint()
    {
        view()->Invalidate(TRUE);
        Pump();
    }

    CQuintaraView* view() const { return dynamic_cast<CQuintaraView*>(frame()->GetActiveView()); }

    // Where the plane on show lies on screen, from the definition of the picture: the plane
    // keeps its proportions and fills 90 % of the client along its tighter side (the client
    // and the picture rounded down to even pixels), centred in the client, magnified by the
    // zoom; the scroll position moves the magnified picture by its share of the bar's range,
    // the vertical bar counting from the top.
    struct Picture {
        double perMetreH = 0, perMetreV = 0;
        int left = 0, bottom = 0;
        int across = 0, up = 0; // the axes along the screen's width and height
    };
    Picture Fitted() const
    {
        const CQuintaraDoc* d = doc();
        CRect client;
        view()->GetClientRect(&client);
        Picture p;
        // yz: j across, k up; xz: i, k; xy: i, j.
        p.across = d->m_planeAxis == 1 ? 2 : 1;
        p.up = d->m_planeAxis == 3 ? 2 : 3;
        const int cellsAcross = p.across == 1 ? grid_.imax : grid_.jmax;
        const int cellsUp = p.up == 2 ? grid_.jmax : grid_.kmax;
        const double width = LineCoordinate(grid_, p.across, cellsAcross);
        const double height = LineCoordinate(grid_, p.up, cellsUp);
        const auto even = [](int n) { return n - n % 2; };
        const int W = even(client.Width()), Hc = even(client.Height());
        int w = int(W * 0.9), h = int(Hc * 0.9);
        if (height * w <= h * width)
            h = int(w * height / width);
        else
            w = int(h * width / height);
        w = even(w);
        h = even(h);
        const int zoom = d->m_zoomFactor;
        const int rangeH = d->m_scrollMaxH - d->m_scrollMinH + 1;
        const int rangeV = d->m_scrollMaxV - d->m_scrollMinV + 1;
        const int shiftH = int(static_cast<long long>(w) * zoom * d->m_scrollPosH / rangeH);
        const int shiftV = int(static_cast<long long>(h) * zoom * (rangeV - d->m_scrollPageV - d->m_scrollPosV) / rangeV);
        p.perMetreH = w / width * zoom;
        p.perMetreV = h / height * zoom;
        p.left = W / 2 - w / 2 - shiftH;
        p.bottom = Hc / 2 + h / 2 + shiftV;
        return p;
    }

    // Client pixel of grid line a (horizontal) and b (vertical) of the plane on show.
    int H(int a) const
    {
        const Picture p = Fitted();
        return p.left + int(LineCoordinate(grid_, p.across, a) * p.perMetreH);
    }
    int V(int b) const
    {
        const Picture p = Fitted();
        return p.bottom - int(LineCoordinate(grid_, p.up, b) * p.perMetreV);
    }
    COLORREF Pixel(int x, int y) const { return PixelAt(*view(), x, y); }

    // A pixel of a cell's interior, away from its grid dots, where (x + y) % 8 == phase; or,
    // for the forward diagonal, where (x - y) % 8 == phase.
    CPoint InCell(int a, int b, int phase, bool forward = false) const
    {
        const int x = (H(a) + H(a + 1)) / 2;
        int y = (V(b) + V(b + 1)) / 2;
        while ((((forward ? x - y : x + y) % 8) + 8) % 8 != phase)
            ++y;
        return CPoint(x, y);
    }

    ParamFileBuilder grid_;
};

TEST_F(ViewPaintTest, InPlaneStripIsHatchedAndOutlined)
{
    OpenLayout(PaintGrid());
    // HS_BDIAGONAL sets the pixels where x + y is 7 modulo 8; the gaps take the white
    // background.
    const CPoint on = InCell(1, 1, 7);
    const CPoint off = InCell(1, 1, 3);
    EXPECT_EQ(Pixel(on.x, on.y), kInPlaneHatch);
    EXPECT_EQ(Pixel(off.x, off.y), kWhite);
    // Its edges carry the PEC outline over the rectangle's black one.
    EXPECT_EQ(Pixel(H(1), (V(1) + V(2)) / 2), kPecOutline);
    EXPECT_EQ(Pixel((H(1) + H(2)) / 2, V(2)), kPecOutline);
}

// The traces of strips normal to x and y lie at their own plane index over their own in-plane
// range: a filled bar on the grid line, outlined one pixel either side.
TEST_F(ViewPaintTest, CrossingStripsAreDrawnAtTheirOwnPlaneIndex)
{
    OpenLayout(PaintGrid());
    const int yMid = (V(4) + V(5)) / 2;
    EXPECT_EQ(Pixel(H(5), yMid), kCrossingFill) << "strip normal to x, at i 5";
    EXPECT_EQ(Pixel(H(5) - 1, yMid), kBlack);
    EXPECT_EQ(Pixel(H(5) + 1, yMid), kBlack);
    EXPECT_EQ(Pixel(H(5), (V(6) + V(7)) / 2), kCrossingFill) << "its range runs up to j 7, past imax";
    EXPECT_EQ(Pixel(H(5), (V(7) + V(8)) / 2), kWhite) << "and ends there";
    EXPECT_EQ(Pixel(H(5), (V(1) + V(2)) / 2), kWhite) << "and begins at j 2";

    const int xMid = (H(2) + H(3)) / 2;
    EXPECT_EQ(Pixel(xMid, V(7)), kCrossingFill) << "strip normal to y, at j 7";
    EXPECT_EQ(Pixel(xMid, V(7) - 1), kBlack);
    EXPECT_EQ(Pixel(xMid, V(7) + 1), kBlack);
    EXPECT_EQ(Pixel((H(3) + H(4)) / 2, V(7)), kWhite) << "its i range ends at 3";

    // Nothing where the rectangles' own fields, read as xy indices, would put them.
    const CPoint misread = InCell(3, 2, 3);
    EXPECT_EQ(Pixel(misread.x, misread.y), kWhite);
}

TEST_F(ViewPaintTest, DielectricIsHatchedAndOutlined)
{
    OpenLayout(PaintGrid());
    // HS_FDIAGONAL sets the pixels where x - y is 0 modulo 8.
    const CPoint on = InCell(3, 3, 0, true);
    const CPoint off = InCell(3, 3, 4, true);
    EXPECT_EQ(Pixel(on.x, on.y), kDielectricHatch);
    EXPECT_EQ(Pixel(off.x, off.y), kWhite);
    const int x = on.x;
    // The outline path runs along the box's four edges.
    int oy = (V(3) + V(4)) / 2;
    while (((H(2) - oy) % 8 + 8) % 8 == 0)
        ++oy;
    EXPECT_EQ(Pixel(H(2), oy), kDielectricOutline);
    EXPECT_EQ(Pixel(H(4), oy), kDielectricOutline);
    EXPECT_EQ(Pixel(x, V(5)), kDielectricOutline);
}

TEST_F(ViewPaintTest, GridDotsFrameAndSelection)
{
    OpenLayout(PaintGrid());
    EXPECT_EQ(Pixel(H(1), V(5)), kBlack) << "a grid dot";
    EXPECT_EQ(Pixel(H(1) + 1, V(5)), kWhite);
    EXPECT_EQ(Pixel(H(1), V(5) + 1), kWhite);
    EXPECT_EQ(Pixel(H(6), V(0)), kBlack) << "the last line's dots too";
    EXPECT_EQ(Pixel(H(0) - 2, (V(4) + V(5)) / 2), kFrame);
    EXPECT_EQ(Pixel((H(3) + H(4)) / 2, V(8) - 2), kFrame);

    doc()->m_hitList = {0};
    doc()->m_selectionState = 1;
    Repaint();
    EXPECT_EQ(Pixel((H(1) + H(2)) / 2, V(2) + 1), kSelection);
    doc()->m_selectionState = 0;
    Repaint();
    EXPECT_NE(Pixel((H(1) + H(2)) / 2, V(2) + 1), kSelection) << "a kept hit list is not drawn";
}

// Zoomed in to 2 X about the centre, the dots lie on the magnified picture moved by the
// recentred scroll positions.
TEST_F(ViewPaintTest, GridDotsFollowTheZoom)
{
    OpenLayout(PaintGrid());
    doc()->m_zoomIndex = 1;
    view()->RecentreAfterZoom();
    Pump();
    ASSERT_EQ(doc()->m_zoomFactor, 2);
    ASSERT_GT(doc()->m_scrollPosH, 0);
    ASSERT_GT(doc()->m_scrollPosV, 0);
    for (const CPoint& line : {CPoint(1, 5), CPoint(2, 6), CPoint(4, 2)}) {
        const int x = H(line.x), y = V(line.y);
        EXPECT_EQ(Pixel(x, y), kBlack) << "dot of lines " << line.x << ", " << line.y;
        EXPECT_EQ(Pixel(x + 1, y), kWhite);
        EXPECT_EQ(Pixel(x, y - 1), kWhite);
    }
}

class DisplaySwitch;

struct SwitchCase {
    const char* name;
    int CQuintaraDoc::*flag;
    // The pixel that the layer paints, and what shows there once it is off.
    CPoint (*pixel)(const DisplaySwitch&);
    COLORREF on, off;
};

class DisplaySwitch : public ViewPaintTest, public ::testing::WithParamInterface<SwitchCase> {
public:
    CPoint Cell(int a, int b, int phase, bool forward = false) const { return InCell(a, b, phase, forward); }
    CPoint At(int a, int b) const { return CPoint(H(a), V(b)); }
    CPoint Between(int a, int b1, int b2) const { return CPoint(H(a), (V(b1) + V(b2)) / 2); }
};

const SwitchCase kSwitchCases[] = {
    {"Grid", &CQuintaraDoc::m_showGrid,
     [](const DisplaySwitch& t) { return t.At(1, 5); }, kBlack, kWhite},
    {"PECCellsHatch", &CQuintaraDoc::m_showPECCells,
     [](const DisplaySwitch& t) { return t.Cell(1, 1, 7); }, kInPlaneHatch,
     kWhite},
    {"PECCellsTrace", &CQuintaraDoc::m_showPECCells,
     [](const DisplaySwitch& t) { return t.Between(5, 4, 5); }, kCrossingFill,
     kWhite},
    {"PECOutline", &CQuintaraDoc::m_showPECOutline,
     [](const DisplaySwitch& t) { return t.Between(1, 1, 2); }, kPecOutline,
     kBlack},
    {"Dielectrics", &CQuintaraDoc::m_showDielectrics,
     [](const DisplaySwitch& t) { return t.Cell(3, 3, 0, true); }, kDielectricHatch,
     kWhite},
    {"DielectricsOutline", &CQuintaraDoc::m_showDielectricsOutline,
     [](const DisplaySwitch& t) {
         CPoint p = t.Between(2, 3, 4);
         const int x = p.x;
         // A pixel of the left edge where the dielectric hatch leaves a gap.
         while (((x - p.y) % 8 + 8) % 8 == 0)
             ++p.y;
         return p;
     },
     kDielectricOutline, kWhite},
};

TEST_P(DisplaySwitch, TurnsItsLayerOff)
{
    const SwitchCase& c = GetParam();
    OpenLayout(PaintGrid());
    const CPoint p = c.pixel(*this);
    EXPECT_EQ(doc()->*c.flag, 1);
    EXPECT_EQ(Pixel(p.x, p.y), c.on);
    doc()->*c.flag = 0;
    Repaint();
    EXPECT_EQ(Pixel(p.x, p.y), c.off);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplaySwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The yz and xz planes draw what the xy plane draws, from their own lists. A 6 x 8 x 4 grid of
// 0.25 m cells holding:
//  - a strip normal to x at i 2 over j 1..3, k 1..2, and one at i 5 over j 4..7, k 1..3;
//  - a strip normal to y at j 5 over i 1..4, k 0..2;
//  - a strip normal to z at k 3 over i 1..4, j 4..6.
// The yz plane i = 2 holds the first strip normal to x and the traces of the strips normal to y
// (at j 5, up k 0..2) and z (at k 3, across j 4..6); the xz plane j = 5 holds the strip normal
// to y and the traces of the second strip normal to x (at i 5, up k 1..3) and of the strip
// normal to z (at k 3, across i 1..4).
ParamFileBuilder SidePlaneGrid()
{
    ParamFileBuilder b;
    b.Grid(6, 8, 4);
    b.cellSize = 0.25f;
    b.AddPecBox(2, 2, 1, 3, 1, 2);
    b.AddPecBox(5, 5, 4, 7, 1, 3);
    b.AddPecBox(1, 4, 5, 5, 0, 2);
    b.AddPecBox(1, 4, 4, 6, 3, 3);
    return b;
}

struct SidePlaneCase {
    const char* name;
    int axis, index;
    CPoint ownCell;      // a cell of the plane's own strip
    CPoint ownEdge;      // the own strip's left edge: its line and the cell row beside it
    int acrossLine;      // the vertical trace: its horizontal line,
    int acrossRunRow;    // a cell row on its run
    int acrossPastRow;   // and one past its end
    int upLine;          // the horizontal trace: its vertical line,
    int upRunColumn;     // a cell column on its run
    int upPastColumn;    // and one past its end
    int ownPolygonLine;  // a polygon drawn on this axis: the line of its left edge (row 0)
    int otherPolygonLine; // one drawn on the other side plane (row 0)
};

const SidePlaneCase kSidePlanes[] = {
    {"Yz", 1, 2, {1, 1}, {1, 1}, 5, 1, 2, 3, 4, 6, 7, 0},
    {"Xz", 2, 5, {2, 1}, {1, 1}, 5, 1, 0, 3, 2, 4, 0, 6},
};

class SidePlanePaint : public ViewPaintTest, public ::testing::WithParamInterface<SidePlaneCase> {};

TEST_P(SidePlanePaint, DrawsItsStripsTracesAndPolygons)
{
    const SidePlaneCase& c = GetParam();
    OpenLayout(SidePlaneGrid(), c.axis, c.index);
    const CPoint on = InCell(c.ownCell.x, c.ownCell.y, 7);
    const CPoint off = InCell(c.ownCell.x, c.ownCell.y, 3);
    EXPECT_EQ(Pixel(on.x, on.y), kInPlaneHatch) << "the plane's own strip is hatched";
    EXPECT_EQ(Pixel(off.x, off.y), kWhite);
    const int edgeY = (V(c.ownEdge.y) + V(c.ownEdge.y + 1)) / 2;
    EXPECT_EQ(Pixel(H(c.ownEdge.x), edgeY), kPecOutline) << "and outlined";

    const int runY = (V(c.acrossRunRow) + V(c.acrossRunRow + 1)) / 2;
    EXPECT_EQ(Pixel(H(c.acrossLine), runY), kCrossingFill) << "the trace up the plane";
    EXPECT_EQ(Pixel(H(c.acrossLine) - 1, runY), kBlack);
    EXPECT_EQ(Pixel(H(c.acrossLine) + 1, runY), kBlack);
    EXPECT_EQ(Pixel(H(c.acrossLine), (V(c.acrossPastRow) + V(c.acrossPastRow + 1)) / 2), kWhite)
        << "ends with its strip";
    const int runX = (H(c.upRunColumn) + H(c.upRunColumn + 1)) / 2;
    EXPECT_EQ(Pixel(runX, V(c.upLine)), kCrossingFill) << "the trace across the plane";
    EXPECT_EQ(Pixel(runX, V(c.upLine) - 1), kBlack);
    EXPECT_EQ(Pixel(runX, V(c.upLine) + 1), kBlack);
    EXPECT_EQ(Pixel((H(c.upPastColumn) + H(c.upPastColumn + 1)) / 2, V(c.upLine)), kWhite)
        << "ends with its strip";

    // A polygon of this axis is outlined; one drawn on the other side plane is not.
    const int otherAxis = c.axis == 1 ? 2 : 1;
    doc()->m_polygonPoints = {CPoint(c.index, c.index), CPoint(c.ownPolygonLine, 0), CPoint(c.ownPolygonLine + 1, 0),
                              CPoint(c.ownPolygonLine + 1, 1), CPoint(c.ownPolygonLine, 1),
                              CPoint(0, 0), CPoint(c.otherPolygonLine, 0), CPoint(c.otherPolygonLine + 1, 0),
                              CPoint(c.otherPolygonLine + 1, 1), CPoint(c.otherPolygonLine, 1)};
    doc()->m_polygonAxes = {c.axis, otherAxis};
    Repaint();
    const int rowY = (V(0) + V(1)) / 2;
    EXPECT_EQ(Pixel(H(c.ownPolygonLine), rowY), kPecOutline);
    EXPECT_EQ(Pixel(H(c.otherPolygonLine), rowY), kWhite);

    // The polygon being drawn, and the selection of the plane's own strip.
    view()->m_polygonVertexCount = 2;
    view()->m_polygonVertex[0] = CPoint(c.otherPolygonLine, 0);
    view()->m_polygonVertex[1] = CPoint(c.otherPolygonLine, 1);
    doc()->m_hitList = {0};
    doc()->m_selectionState = 1;
    Repaint();
    EXPECT_EQ(Pixel(H(c.otherPolygonLine), rowY), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(H(c.ownEdge.x) + 1, edgeY), kSelection);
    view()->m_polygonVertexCount = 0;
}

INSTANTIATE_TEST_SUITE_P(Planes, SidePlanePaint, ::testing::ValuesIn(kSidePlanes),
                         [](const auto& info) { return std::string(info.param.name); });

// Grid dots appear from cells of 6 pixels: 800 x 600 pixels fit 720 x 60 of a plane of 120 x 10
// cells (6 pixels each) and of 144 x 12 cells (5 pixels each).
struct DotCase {
    const char* name;
    int imax, jmax;
    bool dots;
};

class GridDotThreshold : public ViewPaintTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(GridDotThreshold, NeedsCellsWiderAndHigherThanFivePixels)
{
    const DotCase& c = GetParam();
    ParamFileBuilder b;
    b.Grid(c.imax, c.jmax, 2);
    b.cellSize = 0.125f;
    OpenLayout(b, 3, 1);
    view()->MoveWindow(0, 0, 800 + kScrollBarThickness, 600 + kScrollBarThickness);
    Pump();
    CRect client;
    view()->GetClientRect(&client);
    ASSERT_EQ(client.Width(), 800);
    ASSERT_EQ(client.Height(), 600);
    doc()->m_clientWidth = 800;
    doc()->m_clientHeight = 600;
    doc()->ScalePlaneView(3);
    Repaint();
    const int cell = c.dots ? 6 : 5;
    ASSERT_EQ(H(2) - H(1), cell);
    ASSERT_EQ(V(1) - V(2), cell);
    EXPECT_EQ(Pixel(H(2), V(2)), c.dots ? kBlack : kWhite);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridDotThreshold,
                         ::testing::Values(DotCase{"SixPixels", 120, 10, true}, DotCase{"FivePixels", 144, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPaintTest, NoProjectShowsTheEmptyPicture)
{
    StartApp();
    CQuintaraView* v = view();
    ASSERT_NE(v, nullptr);
    CQuintaraDoc* d = doc();
    d->m_extentH = 400;
    d->m_extentV = 300;
    Repaint();
    // The diagonal from 5 % to 95 % of the picture: its first pixel, and none past its end.
    EXPECT_EQ(Pixel(20, 15), kBlack);
    EXPECT_EQ(Pixel(380, 285), kWhite);
    bool text = false;
    for (int y = 0; y < 12 && !text; ++y)
        for (int x = 0; x < 100 && !text; ++x)
            text = Pixel(x, y) != kWhite;
    EXPECT_TRUE(text) << "\"No Document loaded!!\" in the top-left corner";
}

} // namespace
