// The arithmetic of editing: snapping on a graded grid, pixels to grid lines, the resize
// handles, resizing and moving inside the plane, zoom pages and scroll positions.
#include <gtest/gtest.h>

#include <vector>

#include "PlaneEdit.h"

namespace {

// A plane with graded grid lines: horizontally at 40, 50, 70, 100, 140, 190 (cells of 10 to
// 50 pixels), vertically at 300, 280, 250, 210 (line 0 lowest on screen).
class GradedPlane {
public:
    // The arguments narrow only the visible range; the tables always hold all six vertical and
    // four horizontal lines.
    GradedPlane(int hStart = 0, int hEnd = 5, int vStart = 0, int vEnd = 3)
    {
        // Each line becomes a row of one element, so only column 0 of the tables may be read.
        for (int x : {40, 50, 70, 100, 140, 190})
            h_.push_back({x});
        for (int y : {300, 280, 250, 210})
            v_.push_back({y});
        for (auto& row : h_)
            hRows_.push_back(row.data());
        for (auto& row : v_)
            vRows_.push_back(row.data());
        // Taken after the last push_back, since growth would move the buffers and leave these
        // pointers dangling. They also point into this very object: the plane of a copy would
        // still refer to the vectors of its source.
        plane.hTable = hRows_.data();
        plane.vTable = vRows_.data();
        // The highest line index, not the number of lines: six lines give 5.
        plane.hmax = 5;
        plane.vmax = 3;
        plane.hStart = hStart, plane.hEnd = hEnd;
        plane.vStart = vStart, plane.vEnd = vEnd;
    }
    PlaneScreen plane;

private:
    std::vector<std::vector<int>> h_, v_;
    std::vector<const int*> hRows_, vRows_;
};

// The client area is larger than the lattice, so x = 300 is past the last line at 190 yet inside
// the window, while 450 is outside both.
constexpr int kClientWidth = 400;
constexpr int kClientHeight = 320;

struct SnapCase {
    // Becomes part of the test's name, so it may hold letters and digits only.
    const char* name;
    int hStart, hEnd; // visible horizontal range
    int x;
    int expected;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

class HorizontalSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(HorizontalSnapTest, SnapsToTheNearestVisibleLine)
{
    const SnapCase& c = GetParam();
    GradedPlane g(c.hStart, c.hEnd);
    // y stays at 150, above the top line at 210, so a column must be found even with the mouse off
    // the lattice vertically.
    const SnapResult r = SnapToVisibleGrid(g.plane, c.x, 150, kClientWidth, kClientHeight);
    ASSERT_TRUE(r.hasH);
    EXPECT_EQ(r.indexH, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Graded, HorizontalSnapTest,
    ::testing::Values(SnapCase{"OnALine", 0, 5, 70, 2},
                      SnapCase{"JustBeforeAMidpoint", 0, 5, 84, 2},
                      SnapCase{"OnAMidpointTakesTheHigherLine", 0, 5, 85, 3},
                      SnapCase{"MidpointOfTheWideLastCell", 0, 5, 165, 5},
                      SnapCase{"MidpointOfTheFirstTwoTakesTheFirst", 0, 5, 45, 0},
                      SnapCase{"LeftOfTheFirstLine", 0, 5, 10, 0},
                      SnapCase{"LeftOfTheWindow", 0, 5, -7, 0},
                      SnapCase{"RightOfTheLastLine", 0, 5, 300, 5},
                      SnapCase{"BeyondTheClient", 0, 5, 450, 5},
                      SnapCase{"BeforeTheWindowStart", 1, 4, 20, 1},
                      SnapCase{"AfterTheWindowEnd", 1, 4, 180, 4},
                      SnapCase{"MidpointOfTheFirstVisiblePair", 1, 4, 60, 1}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST(VerticalSnap, LinesGrowUpwards)
{
    GradedPlane g;
    struct Row {
        int y, expected;
    } rows[] = {
        {300, 0}, {290, 0}, // the midpoint of the first two visible lines takes the first
        {289, 1}, {266, 1}, {265, 2}, // a midpoint takes the higher line
        {231, 2}, {230, 3}, {100, 3}, {-5, 3}, {330, 0},
    };
    for (const Row& row : rows) {
        const SnapResult r = SnapToVisibleGrid(g.plane, 100, row.y, kClientWidth, kClientHeight);
        ASSERT_TRUE(r.hasV) << row.y;
        EXPECT_EQ(r.indexV, row.expected) << "y = " << row.y;
    }
}

TEST(PixelToGridIndex, CoversTheWholePlaneWhateverIsVisible)
{
    // Only columns 2 to 3 and rows 1 to 2 are visible, yet results run from (0, 0) to (5, 3). The
    // first pair has no exception here: x = 45 gives 1, where SnapToVisibleGrid gives 0 with the
    // whole plane visible.
    GradedPlane g(2, 3, 1, 2);
    EXPECT_EQ(PixelToGridIndex(g.plane, -100, 400), CPoint(0, 0));
    EXPECT_EQ(PixelToGridIndex(g.plane, 44, 291), CPoint(0, 0));
    EXPECT_EQ(PixelToGridIndex(g.plane, 45, 290), CPoint(1, 1)) << "a midpoint belongs to the higher line";
    EXPECT_EQ(PixelToGridIndex(g.plane, 119, 231), CPoint(3, 2));
    EXPECT_EQ(PixelToGridIndex(g.plane, 120, 230), CPoint(4, 3));
    EXPECT_EQ(PixelToGridIndex(g.plane, 1000, -50), CPoint(5, 3));
}

TEST(ResizeHandles, BandsOfFivePixelsInsideTheEdges)
{
    // A strip drawn from x 100 to 200 and from y 50 (upper edge) to 150 (lower edge).
    struct Row {
        // Handles 1 to 4 are the left, right, lower and upper edges; 5 to 8 are the corners lower
        // left, lower right, upper left and upper right.
        int x, y, handle;
    } rows[] = {
        {103, 100, 1}, {197, 100, 2}, {150, 147, 3}, {150, 53, 4},
        {103, 147, 5}, {197, 147, 6}, {103, 53, 7}, {197, 53, 8},
        {105, 55, 1},  // where the bands meet, the first row of the table wins
        {101, 145, 1}, {101, 146, 5}, {106, 146, 3},
        {100, 100, 0}, // the edge pixel itself
        {150, 100, 0}, {200, 53, 0}, {150, 150, 0}, {106, 56, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResizeHandleAt(100, 200, 50, 150, row.x, row.y), row.handle) << row.x << ", " << row.y;
}

TEST(ResizedStrip, EdgesStayInsideThePlaneAndOneCellApart)
{
    // Top is greater than bottom because grid rows count upwards, so a positive dy raises an edge.
    const CRect strip(2, 8, 6, 3); // left, top, right, bottom in grid lines
    struct Row {
        // Steps in grid lines. A moving edge stops one line short of the opposite one: the left
        // edge pushed by +10 ends at 5, beside the right edge at 6. Outwards it stops at 0 or at
        // the plane's maximum, 10 here.
        int handle, dx, dy;
        CRect expected;
    } rows[] = {
        {1, -1, 0, {1, 8, 6, 3}},   {1, +10, 0, {5, 8, 6, 3}}, {1, -10, 0, {0, 8, 6, 3}},
        {2, +10, 0, {2, 8, 10, 3}}, {2, -10, 0, {2, 8, 3, 3}}, {3, 0, +10, {2, 8, 6, 7}},
        {4, 0, +10, {2, 10, 6, 3}}, {4, 0, -10, {2, 4, 6, 3}}, {8, 1, 1, {2, 9, 7, 3}},
        {5, -5, -5, {0, 8, 6, 0}},  {6, 2, 9, {2, 8, 8, 7}},   {7, 9, 9, {5, 10, 6, 3}},
        {3, 5, 0, {2, 8, 6, 3}}, // the bottom handle does not move a side
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResizedStrip(strip, row.handle, row.dx, row.dy, 10, 10), row.expected)
            << "handle " << row.handle << " by " << row.dx << ", " << row.dy;
}

TEST(MovedStrips, TheGroupStopsAtTheBorderKeepingItsShape)
{
    // Together the strips span columns 1 to 6 and rows 1 to 5. In a plane of 8 by 6 that leaves
    // two columns to the right and one row upwards, so a request for +5 columns moves both strips
    // by 2, although the first alone could go further.
    const std::vector<CRect> group = {{1, 3, 3, 1}, {4, 5, 6, 2}};
    using Rects = std::vector<CRect>;
    // The parentheses around Rects keep the macro from splitting its argument at the commas inside
    // the braces.
    EXPECT_EQ(MovedStrips(group, 1, 0, 8, 6), (Rects{{2, 3, 4, 1}, {5, 5, 7, 2}}));
    EXPECT_EQ(MovedStrips(group, 5, 0, 8, 6), (Rects{{3, 3, 5, 1}, {6, 5, 8, 2}})) << "stops at hmax";
    EXPECT_EQ(MovedStrips(group, -5, 0, 8, 6), (Rects{{0, 3, 2, 1}, {3, 5, 5, 2}})) << "stops at 0";
    EXPECT_EQ(MovedStrips(group, 0, 5, 8, 6), (Rects{{1, 4, 3, 2}, {4, 6, 6, 3}})) << "stops at vmax";
    EXPECT_EQ(MovedStrips(group, -1, -4, 8, 6), (Rects{{0, 2, 2, 0}, {3, 4, 5, 1}}));
    EXPECT_EQ(MovedStrips(group, 2, 1, 8, 6), (Rects{{3, 4, 5, 2}, {6, 6, 8, 3}})) << "touching is allowed";
}

TEST(Zoom, PagesOfTheTenFactors)
{
    // The range 0 to 119 holds 120 positions and each factor divides 120 exactly, so no rounding
    // enters these pages.
    const int factors[10] = {1, 2, 3, 4, 6, 8, 10, 12, 15, 20};
    const int pages[10] = {120, 60, 40, 30, 20, 15, 12, 10, 8, 6};
    for (int z = 0; z < 10; ++z)
        EXPECT_EQ(ZoomPage(0, 119, factors[z]), pages[z]) << factors[z];
}

TEST(Zoom, RecentringKeepsTheCentre)
{
    struct Row {
        const char* name;
        // The expected position is the old centre less half the new page, held between 0 and 120
        // less the new page. Page 60 at 30 has its centre at 60, so page 40 starts at 40; page 6
        // at 114 has it at 117, and page 20 would start at 107 but stops at 100.
        int oldPage, position, newPage, expected;
    } rows[] = {
        {"factor 1 to 2", 120, 0, 60, 30},
        {"factor 2 to 3: centre 60 stays", 60, 30, 40, 40},
        {"factor 20 at 114 back to 1", 6, 114, 120, 0},
        {"a page that fits keeps the position", 60, 25, 60, 25},
        {"below the minimum", 6, 0, 60, 0},
        {"beyond the last position", 60, 60, 6, 87},
        {"past the last position", 6, 114, 20, 100},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RecentredPosition(row.oldPage, row.position, row.newPage, 0, 119), row.expected) << row.name;
}

TEST(Scroll, RequestsMoveInsideTheValidPositions)
{
    struct Row {
        const char* name;
        UINT code;
        // The last valid position is 120 less the page, 90 for a page of 30. A page step is one
        // less than the page, so 10 goes to 39, and 70 would reach 99 but stops at 90. The thumb
        // value counts only in the thumb rows; the others pass 0 and move from the current
        // position.
        int thumb, page, position, expected;
    } rows[] = {
        {"page 120: right edge", 7, 0, 120, 0, 0},
        {"page 120: line right", 1, 0, 120, 0, 0},
        {"page 120: page down", 3, 0, 120, 0, 0},
        {"page 60: right edge", 7, 0, 60, 10, 60},
        {"page 60: left edge", 6, 0, 60, 10, 0},
        {"page 30: page right near the end", 3, 0, 30, 70, 90},
        {"page 30: page right", 3, 0, 30, 10, 39},
        {"page 30: page left", 2, 0, 30, 10, 0},
        {"line left at the minimum", 0, 0, 60, 0, 0},
        {"line left", 0, 0, 60, 5, 4},
        {"line right at the last position", 1, 0, 60, 60, 60},
        {"thumb released", 4, 25, 60, 10, 25},
        {"thumb dragged", 5, 33, 60, 10, 33},
        {"thumb past the last position", 5, 100, 60, 10, 60},
        {"end of scrolling", 8, 0, 60, 17, 17},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ScrollRequestPosition(row.code, row.thumb, 0, 119, row.page, row.position), row.expected)
            << row.name;
}

} // namespace
