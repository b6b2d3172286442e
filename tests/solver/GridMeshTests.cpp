// Node numbering, half-cell tables, mesh regions and GridCoordinate.
#include <gtest/gtest.h>

#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

// Runs the setup phases on small hand-sized grids and checks the node numbering and the half-cell
// tables against values worked out by hand. A ParamFileBuilder describes the grid, PhaseRun takes
// it through a named phase, and the tests then read the run's arrays, so Through must succeed
// before any of them is looked at. Each node has a region number in mesh_ID, and that number picks
// six floats in mesh_prop, which nodes with equal half cells share. The last test also drives a
// whole run to see the region limit end it.
class GridMeshTest : public WorkDirTest {};

TEST(GridCoordinate, SumsWholeSegmentsThenPartOfTheOneHoldingThePoint)
{
    const int start[3] = {0, 4, 6};
    const int end[3] = {4, 6, 10};
    const float size[3] = {1.0e-3f, 2.5e-4f, 2.0e-3f};
    struct Case {
        const char* name;
        float x;
        double metres;
    };
    // Positions are in cells and results in metres. For 7.5 the first two segments count whole, 4
    // x 1 mm + 2 x 0.25 mm, and 1.5 cells of 2 mm follow, 7.5 mm in all. A point past the end, 12,
    // is held at node 10 and gives 12.5 mm.
    const Case cases[] = {
        {"start of the first segment", 0.0f, 0.0},
        {"inside the first segment", 2.5f, 2.5e-3},
        {"on the first boundary", 4.0f, 4.0e-3},
        {"inside the second segment", 5.0f, 4.0e-3 + 2.5e-4},
        {"inside the last segment", 7.5f, 4.0e-3 + 5.0e-4 + 1.5 * 2.0e-3},
        {"beyond the last segment", 12.0f, 4.0e-3 + 5.0e-4 + 8.0e-3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GridCoordinate(3, c.x, start, end, size), c.metres, 1e-8) << c.name; // float sums
}

TEST_F(GridMeshTest, NodeIndexRunsJFastestThenIThenK)
{
    // Three different cell counts give 5, 6 and 7 nodes along i, j and k, so a stride taken from
    // the wrong axis changes the expected numbers.
    ParamFileBuilder b;
    b.Grid(4, 5, 6);
    PhaseRun r(b);
    ASSERT_TRUE(r.Through(Phase::Ids));
    EXPECT_EQ(r.run.ID_mapping[3][1][2], 98); // 2 + 6 (1 + 5 * 3)
    EXPECT_EQ(r.run.ID_mapping[0][0][0], 0);
    EXPECT_EQ(r.run.ID_mapping[6][4][5], r.run.N - 1);
    EXPECT_EQ(r.run.N, 5 * 6 * 7);
}

TEST_F(GridMeshTest, OneSegmentPerAxisIsOneRegion)
{
    ParamFileBuilder b;
    PhaseRun r(b);
    ASSERT_TRUE(r.Through(Phase::Mesh));
    EXPECT_EQ(r.run.mesh_region_no, 1);
    for (int n = 0; n < r.run.N; ++n)
        ASSERT_EQ(r.run.mesh_ID[n], 0);
    const std::string log = r.Log();
    EXPECT_NE(log.find("     Number of identified mesh regions : 1   \n\n"), std::string::npos);
    EXPECT_NE(log.find("deltax_inner deltax_outer deltay_inner deltay_outer deltaz_inner deltaz_outer \n\n"
                       "0 0.000500 0.000500 0.000500 0.000500 0.000500 0.000500\n"),
              std::string::npos);
    // A second region's row would begin with its number 1, so finding none shows that the table
    // stops after region 0.
    EXPECT_EQ(log.find("\n1 0.000"), std::string::npos);
}

// Two x segments of sizes a and b meeting at node m: regions in node order below m, at m, above m.
TEST_F(GridMeshTest, GradedAxisGivesThreeRegionsInNodeOrder)
{
    const float a = 1.0e-3f, b = 2.0e-3f;
    const int m = 2;
    ParamFileBuilder f;
    f.Grid(5, 3, 3);
    f.dx = {{0, m, a}, {m, 5, b}};
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Mesh));
    ASSERT_EQ(r.run.mesh_region_no, 3);
    for (int k = 0; k <= 3; ++k)
        for (int i = 0; i <= 5; ++i)
            for (int j = 0; j <= 3; ++j) {
                // Regions are numbered as their tuples are first met. The row k = 0 already shows
                // all three, and higher planes reuse the same numbers.
                const int expected = i < m ? 0 : i == m ? 1 : 2;
                ASSERT_EQ(r.run.mesh_ID[r.Node(i, j, k)], expected) << i << " " << j << " " << k;
            }
    struct Row {
        float xin, xout;
    };
    // The inner half cell comes from the cell above the node and the outer from the cell below, so
    // node 2 has 1 mm inside and 0.5 mm outside.
    const Row rows[3] = {{a / 2, a / 2}, {b / 2, a / 2}, {b / 2, b / 2}};
    for (int reg = 0; reg < 3; ++reg) {
        const float* t = r.run.mesh_prop + 6 * reg;
        // Exact comparison holds because halving these floats loses no bits.
        EXPECT_EQ(t[0], rows[reg].xin) << reg;
        EXPECT_EQ(t[1], rows[reg].xout) << reg;
        for (int c = 2; c < 6; ++c)
            EXPECT_EQ(t[c], 0.5e-3f) << reg;
    }
    EXPECT_NE(r.Log().find("0 0.000500 0.000500 0.000500 0.000500 0.000500 0.000500\n"
                           "1 0.001000 0.000500 0.000500 0.000500 0.000500 0.000500\n"
                           "2 0.001000 0.001000 0.000500 0.000500 0.000500 0.000500\n"),
              std::string::npos);
}

// The end nodes borrow the half cell of their only cell, on every axis.
TEST_F(GridMeshTest, EndNodesBorrowTheirOnlyHalfCell)
{
    ParamFileBuilder f;
    f.Grid(3, 3, 3);
    f.dx = {{0, 1, 1.0e-3f}, {1, 3, 3.0e-3f}};
    f.dy = {{0, 2, 2.0e-3f}, {2, 3, 4.0e-3f}};
    f.dz = {{0, 1, 5.0e-4f}, {1, 2, 1.0e-3f}, {2, 3, 1.5e-3f}};
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Mesh));
    const float* low = r.Tuple(0, 0, 0);
    const float* high = r.Tuple(3, 3, 3);
    // Node 0 has no cell below and node 3 none above, so inner and outer are equal in each pair:
    // along x, half of 1 mm at the low end and half of 3 mm at the high end.
    const float lowExpected[6] = {0.5e-3f, 0.5e-3f, 1.0e-3f, 1.0e-3f, 0.25e-3f, 0.25e-3f};
    const float highExpected[6] = {1.5e-3f, 1.5e-3f, 2.0e-3f, 2.0e-3f, 0.75e-3f, 0.75e-3f};
    for (int c = 0; c < 6; ++c) {
        EXPECT_FLOAT_EQ(low[c], lowExpected[c]) << c;
        EXPECT_FLOAT_EQ(high[c], highExpected[c]) << c;
    }
    // An inner node of the graded z axis: inner from the cell above, outer from the cell below.
    EXPECT_FLOAT_EQ(r.Tuple(0, 0, 2)[4], 0.75e-3f);
    EXPECT_FLOAT_EQ(r.Tuple(0, 0, 2)[5], 0.5e-3f);
}

TEST_F(GridMeshTest, MeshIdDumpGoesToCheckDatOnlyWithTheSwitch)
{
    ParamFileBuilder f;
    f.Grid(2, 2, 2);
    // The pass without the switch comes first, so a dump left by the other pass cannot be taken
    // for its output.
    for (bool dump : {false, true}) {
        {
            PhaseRun r(f, dump);
            ASSERT_TRUE(r.Through(Phase::Mesh));
        }
        const std::string check = ReadTextFile("check.dat");
        if (!dump) {
            EXPECT_EQ(check, "");
            continue;
        }
        const std::string head = "--------------------------------------\n"
                                 "-------------- mesh_ID ---------------\n"
                                 "--------------------------------------\n\n"
                                 "k   i    j     mesh_ID                \n\n";
        // The header must match at position 0 before substr cuts it off, since a shorter text
        // would make substr throw.
        ASSERT_EQ(check.rfind(head, 0), 0u);
        std::string rows;
        for (int k = 0; k <= 2; ++k)
            for (int i = 0; i <= 2; ++i)
                for (int j = 0; j <= 2; ++j)
                    rows += std::to_string(k) + " " + std::to_string(i) + " " + std::to_string(j) + " 0\n";
        EXPECT_EQ(check.substr(head.size()), rows);
    }
}

TEST_F(GridMeshTest, The65536thRegionIsAcceptedAndThe65537thEndsTheRun)
{
    {
        PhaseRun r(DistinctTupleGrid(63, 31, 31)); // 64 x 32 x 32 = 65536 nodes
        ASSERT_TRUE(r.Through(Phase::Mesh));
        EXPECT_EQ(r.run.mesh_region_no, 65536);
        EXPECT_EQ(r.run.mesh_ID[r.run.N - 1], 65535);
    }
    // One more x cell gives 65 x 32 x 32 = 66560 nodes, more distinct tuples than the limit. This
    // goes through a full run because the result and the last window message are checked too.
    ASSERT_TRUE(DistinctTupleGrid(64, 31, 31).Write());
    const RunRecord rec = RunHere();
    EXPECT_EQ(rec.result, 0u);
    EXPECT_EQ(rec.last(), WM_SOLVER_FAILED);
    const std::string log = DebugLogText();
    const std::string tail = "-------------------------------------------\n"
                             "Identified number of mesh region exceeds the maximun 65536 limitation\n\n";
    // Without this check a log shorter than the tail would wrap the unsigned subtraction below.
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

} // namespace
