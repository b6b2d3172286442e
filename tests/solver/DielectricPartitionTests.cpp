// Dielectric items into the partitioned box list: boxes copied, cylinders cut into runs of cells.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

using BoxBounds = std::array<int, 6>; // is ie js je ks ke

// Reads the partitioned list back as plain bounds, so that whole lists can be compared, order
// included. Each lower bound is the first cell and each upper bound is one past the last.
class PartitionTest : public WorkDirTest {
protected:
    // Box 0 spans the whole grid and is counted in diel_box_no, so the items of the file start at
    // 1. A list holding just box 0 gives an empty result.
    static std::vector<BoxBounds> Boxes(const SolverRun& run, int from = 1)
    {
        std::vector<BoxBounds> list;
        for (int b = from; b < run.diel_box_no; ++b)
            list.push_back({run.diel_is[b], run.diel_ie[b], run.diel_js[b], run.diel_je[b], run.diel_ks[b], run.diel_ke[b]});
        return list;
    }

    // A log shorter than n is returned whole, because size() - n would wrap around and substr
    // would throw.
    static std::string Tail(const std::string& log, size_t n) { return log.size() < n ? log : log.substr(log.size() - n); }
};

// The boxes that cutting a cylinder on a uniform grid of cell d must give, from the geometry:
// per column of cells across the axis, one box per run of cells whose centre lies inside.
std::vector<BoxBounds> ExpectedCylinderBoxes(int kind, double c1, double c2, double radius, int first, int last,
                                             int columnCells, int runCells, double d)
{
    // u counts the columns and v the cells along one: (j, k) for kind 1, (i, k) for kind 2 and (i,
    // j) for kind 3. Boxes come out by rising u, then rising v, and the tests compare them in that
    // order. A radius of 1 mm around (3, 3) with 1 mm cells gives the run 2 to 4 in columns 2 and
    // 3.
    std::vector<BoxBounds> boxes;
    for (int u = 0; u < columnCells; ++u) {
        int runStart = -1;
        // The extra step at v == runCells counts as outside and closes a run that reaches the last
        // cell; without it that box would be lost.
        for (int v = 0; v <= runCells; ++v) {
            bool inside = false;
            if (v < runCells) {
                // The centre is given in cell units and cell u has its centre at u + 0.5, so c1 =
                // 3 and u = 2 are half a cell apart.
                const double du = c1 * d - (u + 0.5) * d;
                const double dv = c2 * d - (v + 0.5) * d;
                inside = du * du + dv * dv < radius * radius;
            }
            if (inside && runStart < 0)
                runStart = v;
            if (!inside && runStart >= 0) {
                BoxBounds b{};
                if (kind == 1)
                    b = {first, last, u, u + 1, runStart, v};
                else if (kind == 2)
                    b = {u, u + 1, first, last, runStart, v};
                else
                    b = {u, u + 1, runStart, v, first, last};
                boxes.push_back(b);
                runStart = -1;
            }
        }
    }
    return boxes;
}

TEST_F(PartitionTest, BoxesAreCopiedInFileOrder)
{
    ParamFileBuilder f;
    f.Grid(6, 6, 6);
    f.AddBox(1, 2, 3, 4, 5, 6, 2.0f, 0.5f, 1.5f, 0.25f).AddBox(0, 6, 0, 3, 0, 1, 4.0f);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Partition));
    ASSERT_EQ(r.run.diel_box_no, 3);
    EXPECT_EQ(Boxes(r.run, 0), (std::vector<BoxBounds>{{0, 6, 0, 6, 0, 6}, {1, 2, 3, 4, 5, 6}, {0, 6, 0, 3, 0, 1}}));
    EXPECT_EQ(r.run.diel_eps_E[1], 2.0f);
    EXPECT_EQ(r.run.diel_loss_E[1], 0.5f);
    EXPECT_EQ(r.run.diel_mu_H[1], 1.5f);
    EXPECT_EQ(r.run.diel_loss_H[1], 0.25f);
    EXPECT_EQ(r.run.diel_eps_E[2], 4.0f);
    const std::string log = r.Log();
    EXPECT_NE(log.find("=======================================================\n"
                       "============== Partition dielectrics ==================\n"
                       "=======================================================\n\n"
                       "++++++++++++++++++++++++++++++++++++++++++++++++\n"
                       " Start partitioning dielectric \n\n"),
              std::string::npos);
}

TEST_F(PartitionTest, CylindersAlongEachAxisBecomeRunsOfCells)
{
    struct Case {
        const char* name;
        int kind;
        float c1, c2, radius; // cell-index centre, metres
        int first, last;
    };
    // The first case gives columns 1 to 4 the same run, 1 to 5. The third gives runs of unequal
    // length: 2 to 3 in columns 1 and 4, 1 to 4 in columns 2 and 3. In the fifth the run 5 to 6
    // ends at the grid's edge, and in the last the nearest centres are 0.71 mm away, beyond the
    // radius of 0.3 mm.
    const Case cases[] = {
        {"normal to x", 1, 3.0f, 3.0f, 2.2e-3f, 1, 4},
        {"normal to y", 2, 3.0f, 3.0f, 2.2e-3f, 0, 6},
        {"normal to z", 3, 3.0f, 2.5f, 1.7e-3f, 2, 5},
        {"partly outside the grid", 3, 0.0f, 1.0f, 1.6e-3f, 0, 6},
        {"reaching the last cell of its columns", 1, 3.0f, 6.0f, 1.2e-3f, 0, 2},
        {"no cell centre inside", 3, 3.0f, 3.0f, 3.0e-4f, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f;
        f.Grid(6, 6, 6);
        f.AddCylinder(c.kind, c.c1, c.c2, c.radius, c.first, c.last, 3.0f, 0.1f, 1.0f, 0.0f);
        PhaseRun r(f);
        ASSERT_TRUE(r.Through(Phase::Partition));
        // The cell size is a double here, so no centre may lie within rounding of a circle. The
        // closest is in the fourth case, 2.5 against 2.56 square mm.
        const auto expected = ExpectedCylinderBoxes(c.kind, c.c1, c.c2, c.radius, c.first, c.last, 6, 6, 1.0e-3);
        EXPECT_EQ(Boxes(r.run), expected);
        for (int b = 1; b < r.run.diel_box_no; ++b) {
            EXPECT_EQ(r.run.diel_eps_E[b], 3.0f);
            EXPECT_EQ(r.run.diel_loss_E[b], 0.1f);
        }
    }
}

TEST_F(PartitionTest, MixedItemsKeepFileOrder)
{
    ParamFileBuilder f;
    f.Grid(6, 6, 6);
    f.AddBox(0, 1, 0, 1, 0, 1, 2.0f).AddCylinder(3, 3.0f, 3.0f, 1.0e-3f, 0, 6, 5.0f).AddBox(5, 6, 5, 6, 5, 6, 7.0f);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Partition));
    std::vector<BoxBounds> expected = {{0, 1, 0, 1, 0, 1}};
    for (const auto& b : ExpectedCylinderBoxes(3, 3.0, 3.0, 1.0e-3, 0, 6, 6, 6, 1.0e-3))
        expected.push_back(b);
    expected.push_back({5, 6, 5, 6, 5, 6});
    ASSERT_EQ(expected.size(), 4u); // the circle holds the centres of cells 2 and 3 of columns 2 and 3
    EXPECT_EQ(Boxes(r.run), expected);
    EXPECT_EQ(r.run.diel_eps_E[r.run.diel_box_no - 1], 7.0f);
}

// Cells of 0.5 m make every coordinate exact: the centres of cells (0, 0) and (0, 1) lie on a
// circle of 0.25 m around node (0.5, 1) and count as outside.
TEST_F(PartitionTest, ACellCentreOnTheCircleIsOutside)
{
    // At 0.25 the squares are equal, 0.0625 on both sides, and the strict comparison leaves both
    // cells out. At 0.2501 both are inside and join into one box over the whole column.
    for (float radius : {0.25f, 0.2501f}) {
        ParamFileBuilder f;
        f.Grid(2, 2, 2);
        f.cellSize = 0.5f;
        f.AddCylinder(3, 0.5f, 1.0f, radius, 0, 2, 2.0f);
        PhaseRun r(f);
        ASSERT_TRUE(r.Through(Phase::Partition));
        if (radius == 0.25f)
            EXPECT_TRUE(Boxes(r.run).empty());
        else
            EXPECT_EQ(Boxes(r.run), (std::vector<BoxBounds>{{0, 1, 0, 2, 0, 2}}));
    }
}

// A 40 x 2 cell cross-section: a wide cylinder adds one box per column (40), one centred on the
// low face with radius r mm covers the columns whose centre lies within r.
ParamFileBuilder CapacityGrid(int wideCylinders)
{
    // The farthest column centre is 19.5 mm from the axis, well within 30 mm, and the two cells of
    // a column join into one run. With box 0, 24 such cylinders make 961 boxes.
    ParamFileBuilder f;
    f.Grid(40, 2, 2);
    for (int c = 0; c < wideCylinders; ++c)
        f.AddCylinder(3, 20.0f, 1.0f, 3.0e-2f, 0, 2, 2.0f);
    return f;
}

TEST_F(PartitionTest, TheListHoldsAThousandBoxes)
{
    // A two-character message is the number of the failing cylinder, to be put into kZ; a longer
    // one is the full text expected.
    struct Case {
        const char* name;
        float lastRadius;       // of a cylinder after 1 + 24 x 40 boxes
        int boxItems;           // box items after it
        float closingRadius;    // of one more cylinder (0: none)
        bool ok;
        const char* message;
    };
    const char* kZ = "Number of total dielectric exceeds maximun 1000 in z-direction for %d cylindrical dielectric !\n\n";
    // A last radius of 38 mm covers 38 columns and brings 961 to 999; 39 mm would make 1000, which
    // a cylinder may not reach although a box item may. Cylinders are numbered from 0, so the one
    // after the 24 wide ones is 24 and the closing one 25. The closing radius of 0.01 mm holds no
    // cell centre, so that failure comes from the full list alone.
    const Case cases[] = {
        {"999 boxes, then a box item makes 1000", 3.8e-2f, 1, 0.0f, true, nullptr},
        {"a run that would bring the list to 1000 fails", 3.9e-2f, 0, 0.0f, false, "24"},
        {"a box item beyond 1000", 3.8e-2f, 2, 0.0f, false,
         "Number of total dielectric exceeds maximun 1000 in normal dielectric !\n\n"},
        {"a cylinder that starts on a full list fails even without cells", 3.8e-2f, 1, 1.0e-5f, false, "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f = CapacityGrid(24);
        f.AddCylinder(3, 0.0f, 1.0f, c.lastRadius, 0, 2, 3.0f);
        for (int b = 0; b < c.boxItems; ++b)
            f.AddBox(0, 1, 0, 1, 0, 1, 4.0f);
        if (c.closingRadius > 0.0f)
            f.AddCylinder(3, 10.0f, 1.0f, c.closingRadius, 0, 2, 3.0f);
        PhaseRun r(f);
        // The file itself must be accepted, so that a failure below belongs to the partition
        // phase.
        ASSERT_TRUE(r.valid());
        const bool ok = r.Through(Phase::Partition);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(r.run.diel_box_no, 1000);
            // Index 999 is the box item that filled the list and 998 the last run of the cylinder
            // before it.
            EXPECT_EQ(r.run.diel_eps_E[999], 4.0f);
            EXPECT_EQ(r.run.diel_eps_E[998], 3.0f);
            continue;
        }
        std::string message = c.message;
        if (message.size() == 2) {
            char text[160];
            std::snprintf(text, sizeof text, kZ, std::stoi(message));
            message = text;
        }
        // The 51 characters are the rule with its line break, so the message has to be the last
        // thing in the log.
        EXPECT_EQ(Tail(r.Log(), 51 + message.size()),
                  "--------------------------------------------------\n" + message);
    }
}

} // namespace
