// The structure viewers' plane builders on a small non-uniform grid: which cells each kind of PEC
// item marks, the outline corners, and the screen tables of a pane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlaneBuilder.h"

namespace {

// 10 x 8 x 9 cells; each axis has two segments of different sizes, so cell centres are not
// evenly spaced.
struct Grid {
    std::vector<float> x, y, z;
    PlaneGrid grid;

    Grid()
    {
        Axis(x, 10, 6, 0.001f, 0.0025f);
        Axis(y, 8, 4, 0.002f, 0.0005f);
        Axis(z, 9, 5, 0.0004f, 0.0012f);
        grid.max[0] = 10;
        grid.max[1] = 8;
        grid.max[2] = 9;
        grid.length[0] = x.data();
        grid.length[1] = y.data();
        grid.length[2] = z.data();
    }

    static void Axis(std::vector<float>& length, int max, int split, float first, float second)
    {
        length.assign(size_t(max) + 1, -1.0f);
        const int starts[2] = {0, split};
        const int ends[2] = {split, max};
        const float sizes[2] = {first, second};
        GridLineCoordinates(length.data(), max, 2, starts, ends, sizes);
    }
};

using Cells = std::set<std::pair<int, int>>;

// Cells [a][b] with a in a0..a1 and b in b0..b1.
Cells Range(int a0, int a1, int b0, int b1)
{
    Cells c;
    for (int a = a0; a <= a1; ++a)
        for (int b = b0; b <= b1; ++b)
            c.insert({a, b});
    return c;
}

struct MapCase {
    const char* name;
    PecCorners item;
    int axis, plane;
    int bit;
    Cells expected; // every cell of the plane carries `bit` exactly when it is listed
};

class CellMapCases : public ::testing::TestWithParam<MapCase> {};

TEST_P(CellMapCases, MarkExactlyTheCellsOfTheItem)
{
    const MapCase& c = GetParam();
    Grid g;
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(g.grid, 2, 1));
    BuildPlaneCellMap(c.axis, c.plane, g.grid, {c.item}, 1, {}, 1, map);
    const int A = c.axis == 1 ? 8 : 10;
    const int B = c.axis == 3 ? 8 : 9;
    for (int a = 0; a <= A; ++a)
        for (int b = 0; b <= B; ++b) {
            const int v = map.at(a, b);
            EXPECT_EQ((v & c.bit) != 0, c.expected.count({a, b}) == 1) << "[" << a << "][" << b << "]";
            EXPECT_EQ(v & ~c.bit, 0) << "no other bit at [" << a << "][" << b << "]";
        }
}

const PecCorners kBox = BoxCorners(2, 3, 4, 5, 6, 7);
const PecCorners kStripX = StripCorners(1, 4, 2, 6, 1, 3); // i = 4, j 2..6, k 1..3
const PecCorners kStripZ = StripCorners(3, 2, 1, 3, 5, 8); // k = 2, i 1..3, j 5..8
const PecCorners kStripY = StripCorners(2, 5, 3, 7, 2, 6); // j = 5, i 3..7, k 2..6

// A box's corners with one pair of corners sharing j where the others do not.
PecCorners Twisted()
{
    PecCorners p = kBox;
    p.j[3] = p.j[0];
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    PlaneBuilder, CellMapCases,
    ::testing::Values(
        MapCase{"BoxNormalToZInside", kBox, 3, 5, 1, Range(2, 4, 3, 5)},
        MapCase{"BoxNormalToZBelow", kBox, 3, 3, 1, {}},
        MapCase{"BoxNormalToZAbove", kBox, 3, 8, 1, {}},
        MapCase{"BoxNormalToX", kBox, 1, 3, 1, Range(3, 5, 4, 6)},
        MapCase{"BoxNormalToY", kBox, 2, 4, 1, Range(2, 4, 4, 6)},
        MapCase{"StripInItsPlane", kStripX, 1, 4, 2, Range(2, 5, 1, 2)},
        MapCase{"StripBesideItsPlane", kStripX, 1, 5, 2, {}},
        MapCase{"StripXSeenNormalToYAtItsFirstEdge", kStripX, 2, 2, 4, Range(4, 4, 1, 2)},
        MapCase{"StripXSeenNormalToYInside", kStripX, 2, 4, 4, Range(4, 4, 1, 2)},
        MapCase{"StripXSeenNormalToYAtItsLastEdge", kStripX, 2, 6, 4, Range(4, 4, 1, 2)},
        MapCase{"StripXSeenNormalToYPastIt", kStripX, 2, 7, 4, {}},
        MapCase{"StripXSeenNormalToZ", kStripX, 3, 1, 4, Range(4, 4, 2, 5)},
        MapCase{"StripXSeenNormalToZAtItsTop", kStripX, 3, 3, 4, Range(4, 4, 2, 5)},
        MapCase{"StripXSeenNormalToZBelowIt", kStripX, 3, 0, 4, {}},
        MapCase{"StripZSeenNormalToX", kStripZ, 1, 2, 8, Range(5, 7, 2, 2)},
        MapCase{"StripZSeenNormalToY", kStripZ, 2, 6, 8, Range(1, 2, 2, 2)},
        MapCase{"StripYSeenNormalToX", kStripY, 1, 4, 4, Range(5, 5, 2, 5)},
        MapCase{"StripYSeenNormalToZ", kStripY, 3, 3, 8, Range(3, 6, 5, 5)},
        MapCase{"StripYInItsPlane", kStripY, 2, 5, 2, Range(3, 6, 2, 5)},
        MapCase{"NeitherSolidNorStrip", Twisted(), 3, 5, 1 | 2 | 4 | 8, {}}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

TEST(PlaneBuilder, StripOutlineCornersOnlyInItsOwnPlane)
{
    Grid g;
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(g.grid, 3, 1));
    const std::vector<PecCorners> items = {kBox, kStripX};
    BuildPlaneCellMap(1, 4, g.grid, items, 1, {}, 1, map);
    const int h[4] = {2, 2, 6, 6};
    const int v[4] = {1, 3, 3, 1};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(map.pecCorH[c][2], h[c]);
        EXPECT_EQ(map.pecCorV[c][2], v[c]);
        EXPECT_EQ(map.pecCorH[c][1], -1) << "a solid has no outline";
    }
    BuildPlaneCellMap(1, 5, g.grid, items, 1, {}, 1, map);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(map.pecCorH[c][2], -1);
}

TEST(PlaneBuilder, BitsOfOverlappingItemsAccumulate)
{
    Grid g;
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(g.grid, 3, 1));
    // The box and a strip normal to Z at k = 5 over i 3..4, j 4..5 share those cells.
    BuildPlaneCellMap(3, 5, g.grid, {kBox, StripCorners(3, 5, 3, 5, 4, 6)}, 1, {}, 1, map);
    EXPECT_EQ(map.at(3, 4), 1 | 2);
    EXPECT_EQ(map.at(2, 3), 1);
    EXPECT_EQ(map.at(5, 6), 0);
}

// A quadrilateral that is no rectangle: a strip normal to X whose k edge at j2 is higher.
TEST(PlaneBuilder, ASlantedStripMarksTheCellsWhoseCentresItCovers)
{
    Grid g;
    PecCorners p = StripCorners(1, 4, 2, 6, 1, 3);
    p.k[2] = p.k[6] = 7; // corner 2 (j2, k2) raised from k 3 to 7
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(g.grid, 2, 1));
    BuildPlaneCellMap(1, 4, g.grid, {p}, 1, {}, 1, map);
    // Inside when the centre lies below the edge from (y2, z3) to (y6, z7).
    const double y2 = g.y[2], y6 = g.y[6], z1 = g.z[1], z3 = g.z[3], z7 = g.z[7];
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 9; ++b) {
            const double u = (double(g.y[a]) + g.y[a + 1]) / 2, w = (double(g.z[b]) + g.z[b + 1]) / 2;
            const double top = z3 + (z7 - z3) * (u - y2) / (y6 - y2);
            const bool inside = u >= y2 && u <= y6 && w >= z1 && w <= top;
            EXPECT_EQ((map.at(a, b) & 2) != 0, inside) << "[" << a << "][" << b << "]";
        }
    EXPECT_EQ(map.pecCorV[2][1], 7);
}

TEST(PlaneBuilder, DielectricOutlinesWhereThePlaneCutsABoxThatIsNotVacuum)
{
    Grid g;
    DielectricBox air{0, 10, 0, 8, 0, 9, 1.0f};
    DielectricBox sub{3, 5, 1, 6, 0, 2, 4.4f};
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(g.grid, 0, 2));
    for (int i = 0; i <= 10; ++i) {
        BuildPlaneCellMap(1, i, g.grid, {}, 0, {air, sub}, 0, map);
        EXPECT_EQ(map.dielCorH[0][0], -1) << "vacuum never outlined, i = " << i;
        const bool cut = i >= 3 && i <= 5;
        EXPECT_EQ(map.dielCorH[0][1], cut ? 1 : -1) << "i = " << i;
        if (cut) {
            const int h[4] = {1, 1, 6, 6}, v[4] = {0, 2, 2, 0};
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(map.dielCorH[c][1], h[c]);
                EXPECT_EQ(map.dielCorV[c][1], v[c]);
            }
        }
    }
}

TEST(PlaneBuilder, GridLinesAddEachSegmentFromItsFirstLine)
{
    std::vector<float> L(21, -1.0f);
    const int starts[2] = {0, 10}, ends[2] = {10, 20};
    const float sizes[2] = {0.001f, 0.002f};
    GridLineCoordinates(L.data(), 20, 2, starts, ends, sizes);
    EXPECT_EQ(L[0], 0.0f);
    EXPECT_NEAR(L[10], 0.01, 1e-7);
    EXPECT_NEAR(L[20], 0.03, 1e-7);
}

// A pane of 461 x 291 pixels over a plane 0.02 m wide and 0.01 m high (normal to Z: 10 cells of
// 2 mm along x, 5 along y), with the dialog's scroll range of 160 positions.
struct Pane {
    std::vector<float> x, y, z;
    PlaneGrid grid;
    PlaneWindow window;

    explicit Pane(int zoom)
    {
        Uniform(x, 10, 0.002f);
        Uniform(y, 5, 0.002f);
        Uniform(z, 2, 0.001f);
        grid.max[0] = 10;
        grid.max[1] = 5;
        grid.max[2] = 2;
        grid.length[0] = x.data();
        grid.length[1] = y.data();
        grid.length[2] = z.data();
        window.clientWidth = 461;
        window.clientHeight = 291;
        window.zoomFactor = zoom;
        window.scrollMaxH = window.scrollMaxV = 159;
        window.scrollPageH = window.scrollPageV = 160 / zoom;
    }
    static void Uniform(std::vector<float>& L, int max, float size)
    {
        L.assign(size_t(max) + 1, 0.0f);
        const int s = 0;
        GridLineCoordinates(L.data(), max, 1, &s, &max, &size);
    }
};

TEST(PlaneBuilder, ThePlaneFitsThePaneKeepingItsAspect)
{
    Pane p(1);
    ScreenTables s;
    ASSERT_TRUE(s.Make(p.grid, p.window));
    ScalePlaneView(3, p.grid, p.window, s);
    // 460 x 290 usable; 90 % gives 414 x 261, the aspect 1:2 makes the height 207, even 206.
    EXPECT_EQ(s.drawLeft, 23);
    EXPECT_EQ(s.drawRight, 437);
    EXPECT_EQ(s.drawTop, 42);
    EXPECT_EQ(s.drawBottom, 248);
    EXPECT_NEAR(s.scaleH, 20700.0, 0.1);
    EXPECT_NEAR(s.scaleV, 20600.0, 0.1);
    const AxisScreen& t = s.axis[2];
    // Truncated pixels may fall one short of the exact edge.
    EXPECT_NEAR(t.meshH[0][0], 23, 0);
    EXPECT_NEAR(t.meshH[10][0], 437, 1);
    EXPECT_NEAR(t.meshV[0][0], 248, 0);
    EXPECT_NEAR(t.meshV[5][0], 42, 1);
    EXPECT_EQ(t.windowStartH[0], 0);
    EXPECT_EQ(t.windowEndH[0], 10);
}

TEST(PlaneBuilder, ZoomedTablesScrollThePictureAcrossItsRectangle)
{
    Pane p(2);
    ScreenTables s;
    ASSERT_TRUE(s.Make(p.grid, p.window));
    ScalePlaneView(3, p.grid, p.window, s);
    const AxisScreen& t = s.axis[2];
    // Positions 0 to 80 are filled; the picture's edges meet the drawing rectangle at the ends.
    EXPECT_EQ(s.refH[80], 414);
    EXPECT_EQ(s.refV[80], 0);
    EXPECT_EQ(s.refV[0], 206);
    EXPECT_NEAR(t.meshH[0][0], s.drawLeft, 0);
    EXPECT_NEAR(t.meshH[10][80], s.drawRight, 1);
    EXPECT_NEAR(t.meshV[5][0], s.drawTop, 1);
    EXPECT_NEAR(t.meshV[0][80], s.drawBottom, 0);
    // At position 0 the lines every 2 mm lie 82.8 pixels apart from x = 23: line 6 is the first
    // right of the 461-pixel pane.
    EXPECT_EQ(t.windowStartH[0], 0);
    EXPECT_EQ(t.windowEndH[0], 6);
    // At the last position line 5 (x = 23 + 414 - 414 + 0.01 * 41400) is the first right of 0.
    for (int g = 0; g <= 10; ++g)
        EXPECT_NEAR(t.meshH[g][80], 23 - 414 + 0.002 * g * 41400, 1) << g;
    EXPECT_EQ(t.windowStartH[80], 4);
    EXPECT_EQ(t.windowEndH[80], 10);
}

TEST(PlaneBuilder, APlaneOfNoExtentLeavesTheTablesEmpty)
{
    std::vector<float> L(1, 0.0f);
    PlaneGrid grid;
    for (int a = 0; a < 3; ++a)
        grid.length[a] = L.data();
    PlaneWindow window;
    window.clientWidth = 300;
    window.clientHeight = 200;
    window.scrollMaxH = window.scrollMaxV = 159;
    window.scrollPageH = window.scrollPageV = 160;
    ScreenTables s;
    ASSERT_TRUE(s.Make(grid, window));
    for (int axis = 1; axis <= 3; ++axis) {
        ScalePlaneView(axis, grid, window, s);
        EXPECT_EQ(s.scaleH, 0.0f);
        EXPECT_EQ(s.axis[axis - 1].meshH[0][0], 0);
    }
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(grid, 1, 1));
    BuildPlaneCellMap(3, 0, grid, {BoxCorners(0, 0, 0, 0, 0, 0)}, 0, {}, 0, map);
    EXPECT_EQ(map.at(0, 0), 0);
}

} // namespace
