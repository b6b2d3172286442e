// Whole runs with the radiation pattern and the field plots: what the run refuses before the
// loop, and how the last step's files end it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "FileUtil.h"
#include "SolverMessages.h"
#include "StepTestSupport.h"
#include "TestSupport.h"
#include "TransformTestSupport.h"

namespace {

using namespace transform_test;

// A small vacuum grid with a pulse of Ez in the middle.
ParamFileBuilder SmallRun()
{
    ParamFileBuilder p;
    p.Grid(10, 8, 6).Steps(12).AddSource(3, 5, 5, 4, 4, 2, 3);
    p.abcType = 2;
    return p;
}

ParamFileBuilder WithPattern(ParamFileBuilder p, int is, int ie, int js, int je, int ks, int ke)
{
    p.patternFlag = 1;
    const int box[6] = {is, ie, js, je, ks, ke};
    std::copy(box, box + 6, p.vbox);
    p.patternFreqs = {30.0f};
    p.patternCuts = {0};
    return p;
}

ParamFileBuilder WithPlot(ParamFileBuilder p, int axis, int index)
{
    p.fieldPlotFlag = 1;
    p.fieldPlots = {{axis, index, 30.0f}};
    return p;
}

class TransformRuns : public WorkDirTest {};

// Grid 10 x 8 x 6. A box must satisfy 1 <= start < end <= max on each axis, a plot's axis must
// be 1..3 and its index 1..max of that axis; with a flag other than 1 nothing of it is checked.
TEST_F(TransformRuns, BadVirtualBoxesAndPlotRecordsAreRefusedBeforeTheLoop)
{
    struct Case {
        const char* name;
        ParamFileBuilder file;
        bool refused;
        const char* logWord; // the item the "debug.log" line names
    };
    const ParamFileBuilder base = SmallRun();
    ParamFileBuilder patternOff = WithPattern(base, 0, 11, 0, 9, 5, 5);
    patternOff.patternFlag = 0;
    ParamFileBuilder patternTwo = patternOff;
    patternTwo.patternFlag = 2;
    ParamFileBuilder plotsOff = WithPlot(base, 7, 99);
    plotsOff.fieldPlotFlag = 0;
    const Case cases[] = {
        {"box on the i = 0 face", WithPattern(base, 0, 6, 2, 6, 1, 5), true, "virtual box"},
        {"box beyond imax", WithPattern(base, 2, 11, 2, 6, 1, 5), true, "virtual box"},
        {"box with is = ie", WithPattern(base, 4, 4, 2, 6, 1, 5), true, "virtual box"},
        {"box with is > ie", WithPattern(base, 7, 3, 2, 6, 1, 5), true, "virtual box"},
        {"box on the j = 0 face", WithPattern(base, 2, 8, 0, 6, 1, 5), true, "virtual box"},
        {"box beyond jmax", WithPattern(base, 2, 8, 2, 9, 1, 5), true, "virtual box"},
        {"box with ks = ke", WithPattern(base, 2, 8, 2, 6, 3, 3), true, "virtual box"},
        {"box beyond kmax", WithPattern(base, 2, 8, 2, 6, 1, 7), true, "virtual box"},
        {"negative box start", WithPattern(base, -1, 6, 2, 6, 1, 5), true, "virtual box"},
        {"box on the whole grid but its low faces", WithPattern(base, 1, 10, 1, 8, 1, 6), false, ""},
        {"bad box with the flag 0", patternOff, false, ""},
        {"bad box with the flag 2", patternTwo, false, ""},
        {"plot axis 0", WithPlot(base, 0, 3), true, "field plot"},
        {"plot axis 4", WithPlot(base, 4, 3), true, "field plot"},
        {"plot index 0", WithPlot(base, 3, 0), true, "field plot"},
        {"plot normal to x beyond imax", WithPlot(base, 1, 11), true, "field plot"},
        {"plot normal to y beyond jmax", WithPlot(base, 2, 9), true, "field plot"},
        {"plot normal to z beyond kmax", WithPlot(base, 3, 7), true, "field plot"},
        {"plots at the top planes", WithPlot(base, 1, 10), false, ""},
        {"bad plot with the flag 0", plotsOff, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir own;
        const step_test::Outcome out = step_test::RunFile(c.file);
        const std::string log = ReadTextFile("debug.log");
        if (c.refused) {
            EXPECT_EQ(out.result, 0u);
            EXPECT_EQ(out.Last(), WM_SOLVER_FAILED);
            EXPECT_NE(log.find(c.logWord), std::string::npos) << log;
            EXPECT_EQ(log.find("Meshgen succeeded"), std::string::npos);
        } else {
            EXPECT_EQ(out.result, 1u);
            EXPECT_EQ(out.Last(), WM_SOLVER_FINISHED);
        }
        EXPECT_EQ(FileExists("pattern.dat"), !c.refused && c.file.patternFlag == 1);
        EXPECT_EQ(FileExists("current.dat"), !c.refused && c.file.fieldPlotFlag == 1);
    }
}

// A "pattern.dat" or "current.dat" that cannot be made at the last step fails the run.
TEST_F(TransformRuns, AnUncreatableResultFileEndsTheRunFailed)
{
    for (const char* file : {"pattern.dat", "current.dat"}) {
        SCOPED_TRACE(file);
        TempDir own;
        ASSERT_EQ(::mkdir(file, 0755), 0);
        const step_test::Outcome out = step_test::RunFile(WithPlot(WithPattern(SmallRun(), 2, 8, 2, 6, 1, 5), 3, 3));
        EXPECT_EQ(out.result, 0u);
        EXPECT_EQ(out.Last(), WM_SOLVER_FAILED);
        const std::string log = ReadTextFile("debug.log");
        EXPECT_NE(log.find(std::string(file) + " file open error! \n\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("Calculation is successful"), std::string::npos);
    }
}

// A run stopped before its last step writes neither file and leaves older ones as they were.
TEST_F(TransformRuns, AStoppedRunLeavesTheOldFilesAlone)
{
    ASSERT_TRUE(WriteTextFile("pattern.dat", "old pattern\n"));
    ASSERT_TRUE(WriteTextFile("current.dat", "old current\n"));
    CEvent stop;
    stop.SetEvent();
    const step_test::Outcome out =
        step_test::RunFile(WithPlot(WithPattern(SmallRun(), 2, 8, 2, 6, 1, 5), 3, 3), {}, &stop);
    EXPECT_EQ(out.result, 1u);
    EXPECT_EQ(out.Last(), WM_SOLVER_STOPPED);
    EXPECT_EQ(ReadTextFile("pattern.dat"), "old pattern\n");
    EXPECT_EQ(ReadTextFile("current.dat"), "old current\n");
}

} // namespace
