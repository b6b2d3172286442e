// The document's plane cell map and screen mapping, built from a parameter file.
#include <gtest/gtest.h>

#include <vector>

#include "AxisTables.h"
#include "ParamFileBuilder.h"
#include "QuintaraDoc.h"
#include "TestSupport.h"

namespace {

// A document with the layout of a parameter file loaded, as the project commands leave it.
class PlaneTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    void Load(const ParamFileBuilder& b)
    {
        ASSERT_TRUE(b.Write("in_par_m.dat"));
        if (doc.m_arraysNotAllocated == 0)
            doc.FreeLayoutArrays();
        doc.ReadLayoutSizes("in_par_m.dat");
        doc.AllocateLayoutArrays();
        doc.LoadLayout("in_par_m.dat");
        doc.m_arraysNotAllocated = 0;
        ASSERT_EQ(doc.m_geometryLoaded, 1);
    }

    void ShowPlane(int axis, int index)
    {
        doc.m_planeAxis = axis;
        *TablesOf(doc, axis).planeIndex = index;
        doc.PrepareCircuitView();
    }

    CQuintaraDoc doc;
};

// A 6 x 8 x 5 grid (jmax above imax) graded along x, with:
//  - a PEC solid over i 1..3, j 2..5, k 1..3;
//  - a plate normal to z at k 4 over i 2..5, j 1..4;
//  - a strip normal to y at j 6 over i 1..4, k 0..3;
//  - a strip normal to x at i 5 over j 2..8, k 1..2 (its j range passes imax);
//  - a box dielectric over i 0..2, j 0..8, k 0..2 of permittivity 4, one of exactly 1 over
//    the whole grid (the builder's first box) and one of 2 that no xy plane above k 1 reaches.
ParamFileBuilder MapGrid()
{
    ParamFileBuilder b;
    b.Grid(6, 8, 5);
    b.dx = {{0, 3, 0.25f}, {3, 6, 0.5f}};
    b.AddPecBox(1, 3, 2, 5, 1, 3);
    b.AddPecBox(2, 5, 1, 4, 4, 4);
    b.AddPecBox(1, 4, 6, 6, 0, 3);
    b.AddPecBox(5, 5, 2, 8, 1, 2);
    b.AddBox(0, 2, 0, 8, 0, 2, 4.0f);
    b.AddBox(3, 6, 0, 8, 0, 1, 2.0f);
    return b;
}

struct BitCase {
    const char* name;
    int axis, plane, a, b, bits;
};

const BitCase kBitCases[] = {
    {"SolidInteriorOnXyPlane", 3, 2, 1, 2, 1},
    {"SolidLastCellOnXyPlane", 3, 2, 2, 4, 1},
    {"CellBesideTheSolid", 3, 2, 3, 2, 0},
    {"SolidLowerFaceIsInside", 3, 1, 2, 3, 1},
    {"SolidUpperFaceIsInside", 3, 3, 2, 3, 1},
    {"PlaneBelowTheSolid", 3, 0, 2, 3, 0},
    {"SolidFaceOnYzPlane", 1, 1, 2, 1, 1},
    {"SolidFarFaceOnYzPlane", 1, 3, 4, 2, 1},
    {"YzPlanePastTheSolid", 1, 4, 3, 2, 0},
    {"PlateCoversItsCells", 3, 4, 2, 1, 2},
    {"PlateLastCoveredCell", 3, 4, 4, 3, 2},
    {"PlateRightEdgeIsOutside", 3, 4, 5, 1, 0},
    {"PlateTopEdgeIsOutside", 3, 4, 2, 4, 0},
    {"PlateOnlyInItsOwnPlane", 3, 3, 3, 1, 0},
    {"StripNormalToYOnXyPlane", 3, 2, 1, 6, 8},
    {"StripNormalToYRunEndsBeforeRight", 3, 2, 4, 6, 0},
    {"StripNormalToYAboveItsRange", 3, 4, 1, 6, 0},
    {"StripNormalToYOnYzPlaneFirstIndex", 1, 1, 6, 0, 4},
    {"StripNormalToYOnYzPlaneLastIndex", 1, 4, 6, 2, 4},
    {"StripNormalToYOnYzPlaneTopIsOutside", 1, 4, 6, 3, 0},
    {"StripNormalToYOffItsRange", 1, 5, 6, 0, 0},
    {"StripNormalToXOnXyPlane", 3, 1, 5, 7, 4},
    {"StripNormalToXOnXyPlaneTopRow", 3, 2, 5, 2, 4},
    {"StripNormalToXEndsBeforeJmax", 3, 2, 5, 8, 0},
    {"StripNormalToXOnXzPlane", 2, 8, 5, 1, 4},
    {"StripNormalToXOnXzPlaneOutsideK", 2, 8, 5, 2, 0},
    {"StripNormalToXOnYzPlaneIsInPlane", 1, 5, 7, 1, 2},
    {"PlateNormalToZOnYzPlane", 1, 2, 2, 4, 8},
    {"LastRowIsClearedNotFilled", 3, 4, 6, 8, 0},
};

class CellMapBits : public PlaneTest, public ::testing::WithParamInterface<BitCase> {};

TEST_P(CellMapBits, MatchTheGeometry)
{
    const BitCase& c = GetParam();
    Load(MapGrid());
    ShowPlane(c.axis, c.plane);
    EXPECT_EQ(doc.m_Draw_ID[c.a][c.b], c.bits);
}

INSTANTIATE_TEST_SUITE_P(Cases, CellMapBits, ::testing::ValuesIn(kBitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneTest, PlaneStripListsHoldTheStripsInAndAcrossThePlane)
{
    Load(MapGrid());
    ShowPlane(3, 2);
    EXPECT_TRUE(doc.m_planeStripsZ.empty()) << "the plate lies at k 4";
    ASSERT_EQ(doc.m_planeStripsX.size(), 1u);
    ASSERT_EQ(doc.m_planeStripsY.size(), 1u);
    EXPECT_EQ(doc.m_planeStripsX[0], doc.m_stripRectsX[0]);
    EXPECT_EQ(doc.m_planeStripPlanesX, std::vector<int>{5});
    EXPECT_EQ(doc.m_planeStripPlanesY, std::vector<int>{6});

    ShowPlane(3, 4);
    ASSERT_EQ(doc.m_planeStripsZ.size(), 1u);
    EXPECT_EQ(doc.m_planeStripsZ[0], CRect(2, 4, 5, 1));
    EXPECT_TRUE(doc.m_planeStripsX.empty());
    EXPECT_TRUE(doc.m_planeStripsY.empty());

    // The grid line coordinates follow the graded segments.
    const float x[7] = {0.0f, 0.25f, 0.5f, 0.75f, 1.25f, 1.75f, 2.25f};
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(doc.m_length_i[i], x[i]) << i;
}

TEST_F(PlaneTest, DielectricOutlinesOnlyWherePlaneCutsANonVacuumBox)
{
    Load(MapGrid());
    ASSERT_EQ(doc.m_dielNormalCount, 3);
    ShowPlane(3, 2);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(doc.m_diel_cor_h[c][0], -1) << "permittivity exactly 1 has no outline";
        EXPECT_EQ(doc.m_diel_cor_v[c][0], -1);
        EXPECT_EQ(doc.m_diel_cor_h[c][2], -1) << "the box below the plane";
        EXPECT_EQ(doc.m_diel_cor_v[c][2], -1);
    }
    const int h[4] = {0, 0, 2, 2}, v[4] = {0, 8, 8, 0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(doc.m_diel_cor_h[c][1], h[c]);
        EXPECT_EQ(doc.m_diel_cor_v[c][1], v[c]);
    }
    ShowPlane(1, 1); // yz: horizontal j, vertical k
    const int hx[4] = {0, 0, 8, 8}, vx[4] = {0, 2, 2, 0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(doc.m_diel_cor_h[c][1], hx[c]);
        EXPECT_EQ(doc.m_diel_cor_v[c][1], vx[c]);
    }
}

TEST_F(PlaneTest, EmptyLayoutGivesAnEmptyMap)
{
    ParamFileBuilder b;
    b.Grid(4, 5, 3);
    Load(b);
    ShowPlane(2, 2);
    for (int a = 0; a <= 4; ++a)
        for (int k = 0; k <= 3; ++k)
            EXPECT_EQ(doc.m_Draw_ID[a][k], 0);
    EXPECT_TRUE(doc.m_planeStripsX.empty());
    EXPECT_TRUE(doc.m_planeStripsY.empty());
    EXPECT_TRUE(doc.m_planeStripsZ.empty());
}

// A 4 x 3 x 3 grid graded along x (lines at 0, 0.25, 0.5, 1, 1.5 m) and uniform along y and z
// (0.25 m), all exact in single precision, so every pixel edge is a whole number. In an
// 801 x 601 client (800 x 600 once even) the xy plane, twice as wide as high, fills 720 x 360
// pixels at 480 pixels per metre; the yz plane is square: 540 x 540 at 720 pixels per metre.
ParamFileBuilder GradedGrid()
{
    ParamFileBuilder b;
    b.Grid(4, 3, 3);
    b.dx = {{0, 2, 0.25f}, {2, 4, 0.5f}};
    b.dy = {{0, 3, 0.25f}};
    b.dz = {{0, 3, 0.25f}};
    return b;
}

struct MappingCase {
    const char* name;
    int axis, zoom, page, pos;
    std::vector<int> h, v; // pixel of every grid line
    int startH, endH, startV, endV;
};

const MappingCase kMappingCases[] = {
    {"XyAtZoom1", 3, 1, 120, 0, {40, 160, 280, 520, 760}, {480, 360, 240, 120}, 0, 4, 0, 3},
    {"XyAtZoom2Centred", 3, 2, 60, 30, {-320, -80, 160, 640, 1120}, {660, 420, 180, -60}, 1, 4, 0, 3},
    {"XyAtZoom2FirstPosition", 3, 2, 60, 0, {40, 280, 520, 1000, 1480}, {840, 600, 360, 120}, 0, 3, 0, 3},
    {"XyAtZoom2LastPosition", 3, 2, 60, 60, {-680, -440, -200, 280, 760}, {480, 240, 0, -240}, 2, 4, 0, 3},
    {"SquareYzAtZoom1", 1, 1, 120, 0, {130, 310, 490, 670}, {570, 390, 210, 30}, 0, 3, 0, 3},
};

class ScreenMapping : public PlaneTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(ScreenMapping, GivesExactPixelEdges)
{
    const MappingCase& c = GetParam();
    Load(GradedGrid());
    ShowPlane(c.axis, 1);
    doc.m_clientWidth = 801;
    doc.m_clientHeight = 601;
    doc.m_zoomFactor = c.zoom;
    doc.m_scrollPageH = doc.m_scrollPageV = c.page;
    doc.m_scrollPosH = doc.m_scrollPosV = c.pos;
    doc.ScalePlaneView(c.axis);

    EXPECT_EQ(doc.m_curScrollH, c.pos);
    EXPECT_EQ(doc.m_curScrollV, c.pos);
    const AxisTables t = TablesOf(doc, c.axis);
    for (size_t g = 0; g < c.h.size(); ++g)
        EXPECT_EQ(t.meshH[g][c.pos], c.h[g]) << "vertical line " << g;
    for (size_t g = 0; g < c.v.size(); ++g)
        EXPECT_EQ(t.meshV[g][c.pos], c.v[g]) << "horizontal line " << g;
    EXPECT_EQ(t.windowStartH[c.pos], c.startH);
    EXPECT_EQ(t.windowEndH[c.pos], c.endH);
    EXPECT_EQ(t.windowStartV[c.pos], c.startV);
    EXPECT_EQ(t.windowEndV[c.pos], c.endV);
    // The dot tables pack the visible lines from index 0.
    ASSERT_EQ(t.dotCountH[c.pos], c.endH - c.startH + 1);
    for (int n = 0; n < t.dotCountH[c.pos]; ++n)
        EXPECT_EQ(t.dotH[n][c.pos], c.h[size_t(c.startH + n)]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenMapping, ::testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaneTest, DrawingRectangleScaleAndExtentOfTheFittedPlane)
{
    Load(GradedGrid());
    ShowPlane(3, 1);
    doc.m_clientWidth = 801;
    doc.m_clientHeight = 601;
    doc.ScalePlaneView(3);
    EXPECT_EQ(doc.m_scaleH, 480.0f);
    EXPECT_EQ(doc.m_scaleV, 480.0f);
    EXPECT_EQ(doc.m_drawLeft, 40);
    EXPECT_EQ(doc.m_drawRight, 760);
    EXPECT_EQ(doc.m_drawTop, 120);
    EXPECT_EQ(doc.m_drawBottom, 480);
    EXPECT_EQ(doc.m_extentH, 720 + 80);
    EXPECT_EQ(doc.m_extentV, 360 + 60);
    EXPECT_EQ(doc.m_ref_H[0], 0);
    EXPECT_EQ(doc.m_ref_V[0], 0);

    doc.m_zoomFactor = 2;
    doc.ScalePlaneView(3);
    EXPECT_EQ(doc.m_scaleH, 960.0f);
    EXPECT_EQ(doc.m_extentH, 1440 + 80);
    EXPECT_EQ(doc.m_extentV, 720 + 60);
}

// Nothing to map: the rebuild divides by nothing and leaves tables that draw no line.
TEST_F(PlaneTest, RebuildWithoutAPlaneOrClientIsSkipped)
{
    // A client of no size (a window not shown yet).
    Load(GradedGrid());
    ShowPlane(3, 1);
    doc.m_clientWidth = 1;
    doc.m_clientHeight = 0;
    doc.ScalePlaneView(3);
    EXPECT_EQ(doc.m_grid_no_x_Z[0], 0);
    EXPECT_EQ(doc.m_grid_no_y_Z[0], 0);

    // A grid of no cells: every grid line at 0 m.
    ParamFileBuilder b;
    b.Grid(0, 0, 0);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    doc.FreeLayoutArrays();
    doc.ReadLayoutSizes("in_par_m.dat");
    doc.AllocateLayoutArrays();
    doc.LoadLayout("in_par_m.dat");
    doc.m_clientWidth = 800;
    doc.m_clientHeight = 600;
    doc.PrepareCircuitView();
    EXPECT_EQ(doc.m_grid_no_x_Z[0], 0);
    EXPECT_EQ(doc.m_grid_no_y_Z[0], 0);
}

} // namespace
