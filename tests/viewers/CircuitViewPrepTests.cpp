// The circuit view preparation: one plane of a parameter file's circuit through the plane
// builders, with the set's own numbering and only its PEC boxes.
#include <gtest/gtest.h>

#include "CircuitViewPrep.h"
#include "ParamFileBuilder.h"
#include "TestSupport.h"

namespace {

class CircuitViewPrep : public WorkDirTest {
protected:
    // A 20 x 6 x 8 grid: x in two segments (0..10 of 1 mm, 10..20 of 2 mm).
    ParamFileBuilder Circuit()
    {
        ParamFileBuilder b;
        b.Grid(20, 6, 8);
        b.dx = {{0, 10, 0.001f}, {10, 20, 0.002f}};
        return b;
    }

    CCircuitViewPrep Prepare(const ParamFileBuilder& b, int axis, int plane)
    {
        EXPECT_TRUE(b.Write("circuit.dat"));
        CCircuitViewPrep prep;
        prep.m_parameterFileName = "circuit.dat";
        prep.m_clientWidth = 400;
        prep.m_clientHeight = 300;
        prep.m_scrollMaxH = 99;
        prep.m_scrollMaxV = 159;
        prep.m_scrollPageH = 100;
        prep.m_scrollPageV = 160;
        prep.m_planeAxis = axis;
        (axis == 1 ? prep.m_planeI : axis == 2 ? prep.m_planeJ : prep.m_planeK) = plane;
        prep.PrepareCircuitView();
        return prep;
    }
};

TEST_F(CircuitViewPrep, GridLinesComeFromTheFilesSegments)
{
    const CCircuitViewPrep prep = Prepare(Circuit(), 3, 0);
    ASSERT_TRUE(prep.IsPrepared());
    ASSERT_EQ(prep.m_length_i.size(), 21u);
    EXPECT_NEAR(prep.m_length_i[10], 0.01, 1e-7);
    EXPECT_NEAR(prep.m_length_i[20], 0.03, 1e-7);
    EXPECT_NEAR(prep.m_length_j[6], 0.006, 1e-7);
}

TEST_F(CircuitViewPrep, AnAxisOutsideOneToThreeMakesTheTablesAndFillsNone)
{
    for (int axis : {0, 4}) {
        ParamFileBuilder b = Circuit();
        b.AddPecBox(2, 5, 1, 3, 2, 6);
        const CCircuitViewPrep prep = Prepare(b, axis, 0);
        ASSERT_TRUE(prep.IsPrepared()) << axis;
        EXPECT_EQ(prep.m_cellMap.rows, 21);
        EXPECT_EQ(prep.m_cellMap.columns, 9);
        EXPECT_EQ(prep.m_cellMap.at(3, 2), 0) << "no map built";
        EXPECT_EQ(prep.m_screen.scaleH, 0.0f) << "no scale";
        EXPECT_NEAR(prep.m_length_i[20], 0.03, 1e-7);
    }
}

TEST_F(CircuitViewPrep, TheFirstBoxOfTheFileOwnsColumnZero)
{
    ParamFileBuilder b = Circuit();
    b.AddPecBox(2, 5, 1, 3, 2, 6);
    b.AddBox(4, 8, 0, 6, 0, 2, 4.4f);
    b.vacuumBox = false;
    const CCircuitViewPrep prep = Prepare(b, 3, 1);
    ASSERT_TRUE(prep.IsPrepared());
    // The box dielectric is entry 0 and the plane k = 1 cuts it.
    EXPECT_EQ(prep.m_cellMap.dielCorH[0][0], 4);
    EXPECT_EQ(prep.m_cellMap.dielCorV[1][0], 6);
    // The PEC box (k 2..6) does not reach k = 1; at k = 3 it marks i 2..4, j 1..2.
    EXPECT_EQ(prep.m_cellMap.at(2, 1), 0);
    const CCircuitViewPrep above = Prepare(b, 3, 3);
    EXPECT_EQ(above.m_cellMap.at(2, 1), 1);
    EXPECT_EQ(above.m_cellMap.at(4, 2), 1);
    EXPECT_EQ(above.m_cellMap.at(5, 2), 0);
}

TEST_F(CircuitViewPrep, StripsOfTheSetNeverReachTheMapButAFlatQuadrilateralAmongTheBoxesDoes)
{
    ParamFileBuilder b = Circuit();
    b.AddPecBox(4, 4, 1, 5, 2, 6); // a rectangle normal to X: the reader files it as a strip
    EXPECT_EQ(Prepare(b, 1, 4).m_cellMap.at(2, 3), 0);

    // The same plate with its corner 2 (j 5, k 6) raised to k 8: no rectangle, kept as a box.
    ParamFileBuilder q = Circuit();
    q.AddPecBox(4, 4, 1, 5, 2, 6);
    q.pec[0].k[2] = q.pec[0].k[6] = 8;
    const CCircuitViewPrep prep = Prepare(q, 1, 4);
    ASSERT_TRUE(prep.IsPrepared());
    EXPECT_EQ(prep.m_cellMap.at(2, 3), 2) << "a cell whose centre the plate covers";
    EXPECT_EQ(prep.m_cellMap.pecCorV[2][0], 8);
    // A plane normal to Y through it gets the trace on line i = 4.
    EXPECT_EQ(Prepare(q, 2, 3).m_cellMap.at(4, 3) & 4, 4);
}

TEST_F(CircuitViewPrep, EveryVerticalPositionHasItsOffset)
{
    const CCircuitViewPrep prep = Prepare(Circuit(), 3, 0);
    ASSERT_EQ(prep.m_screen.refV.size(), 160u);
    ASSERT_EQ(prep.m_screen.refH.size(), 100u);
    EXPECT_GT(prep.m_screen.scaleH, 0.0f);
}

TEST_F(CircuitViewPrep, AMissingFileGivesTheDefaultSetsOneCellAndAStoppedSetNothing)
{
    CCircuitViewPrep prep;
    prep.m_parameterFileName = "missing.dat";
    prep.m_scrollMaxH = prep.m_scrollMaxV = 9;
    prep.m_scrollPageH = prep.m_scrollPageV = 10;
    prep.m_clientWidth = prep.m_clientHeight = 100;
    prep.m_planeAxis = 3;
    prep.PrepareCircuitView();
    ASSERT_TRUE(prep.IsPrepared());
    EXPECT_EQ(prep.m_cellMap.rows, 1);
    EXPECT_EQ(prep.m_screen.scaleH, 0.0f) << "a domain of no extent has no scale";

    ASSERT_TRUE(WriteTextFile("stopped.dat", "1856\n4 4 4\n"));
    prep.m_parameterFileName = "stopped.dat";
    ui.Expect("stopped.dat ending header error! Please check that file!");
    prep.PrepareCircuitView();
    EXPECT_FALSE(prep.IsPrepared());
    EXPECT_TRUE(prep.m_cellMap.cells.empty()) << "the earlier tables are gone";
}

} // namespace
