// The fast loops against the reference loops: every field value after every step, and every
// result file, bit for bit the same, with one, two and an odd number of threads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "Engine.h"
#include "ParamFileBuilder.h"
#include "SolverMessages.h"
#include "SolverRun.h"
#include "TestSupport.h"

namespace {

struct RunResult {
    unsigned result = 0;
    int steps = 0;
    int firstDifferentStep = -1; // against the fields recorded by a reference run
    std::vector<float> E, H;     // after the last step
    std::string output, pattern, current, outputNo;
};

// A graded, lossy grid with PEC solids, a plate, a line, a cylinder, a resistor and a capacitor,
// second-order Mur, two sources, observations, the radiation pattern and two field plots.
// With sourceOnBoundaryPlane, one source adds to a plane that the Mur histories keep, so the
// history save cannot move past the sources.
ParamFileBuilder richGrid(bool sourceOnBoundaryPlane)
{
    ParamFileBuilder b;
    b.Grid(17, 13, 11).Steps(120);
    b.dx = {{0, 5, 1.0e-3f}, {5, 12, 0.5e-3f}, {12, 17, 1.0e-3f}};
    b.dy = {{0, 4, 1.2e-3f}, {4, 13, 0.6e-3f}};
    b.dz = {{0, 3, 0.4e-3f}, {3, 11, 0.8e-3f}};
    b.abcType = 2;
    b.AddBox(0, 17, 0, 13, 0, 3, 3.38f, 0.02f);
    b.AddBox(9, 14, 2, 8, 4, 7, 2.2f, 0.5f);
    b.AddCylinder(3, 12.5f, 9.5f, 1.1e-3f, 1, 6, 4.0f, 0.1f);
    b.AddPecBox(0, 17, 0, 13, 0, 0);     // ground plate on the lower face
    b.AddPecBox(2, 15, 5, 8, 3, 3);      // a strip on the substrate
    b.AddPecBox(3, 5, 9, 11, 5, 8);      // a solid
    b.AddPecBox(14, 14, 9, 9, 4, 9);     // a line
    b.pecCylinders[2].push_back({7.0f, 10.0f, 1.0f, 4, 8});
    b.AddResistor(3, 50, 15, 15, 6, 6, 0, 2);
    b.AddCapacitor(3, 0, 2, 2, 6, 6, 0, 2);
    b.AddSource(3, 3, 3, 5, 8, 0, 2);
    auto& s = b.sources.back();
    s.T = 2.0e-11f;
    s.t0 = 6.0e-11f;
    s.f0 = 5.0f;
    b.AddSource(1, 8, 8, 10, 10, 6, 6);
    if (sourceOnBoundaryPlane)
        b.AddSource(1, 4, 6, 1, 1, 1, 1);
    b.AddObservation(3, 8, 8, 6, 6, 0, 2);
    b.AddObservation(1, 10, 12, 10, 10, 6, 6);
    b.patternFlag = 1;
    b.vbox[0] = 2, b.vbox[1] = 15, b.vbox[2] = 2, b.vbox[3] = 11, b.vbox[4] = 2, b.vbox[5] = 9;
    b.patternFreqs = {10.0f, 20.0f};
    b.patternCuts = {0, 90};
    b.fieldPlotFlag = 1;
    b.fieldPlots = {{3, 3, 10.0f}, {1, 8, 15.0f}};
    return b;
}

RunResult run(UpdateLoop loop, int threads, const std::vector<std::vector<float>>* reference,
              std::vector<std::vector<float>>* record, bool watchSteps = true)
{
    RunResult r;
    EngineOptions options;
    options.loop = loop;
    options.threads = threads;
    options.afterStep = [&](const SolverRun& run, int n) {
        r.steps = n + 1;
        const size_t count = 3 * static_cast<size_t>(run.N);
        std::vector<float> both(run.Field_E, run.Field_E + count);
        both.insert(both.end(), run.Field_H, run.Field_H + count);
        if (record)
            record->push_back(both);
        if (reference && r.firstDifferentStep < 0
            && (static_cast<size_t>(n) >= reference->size()
                || std::memcmp(both.data(), (*reference)[n].data(), both.size() * sizeof(float)) != 0))
            r.firstDifferentStep = n;
        r.E.assign(run.Field_E, run.Field_E + count);
        r.H.assign(run.Field_H, run.Field_H + count);
    };
    // A hook after every step makes the fast loop end each step's H at once.
    if (!watchSteps)
        options.afterStep = nullptr;
    r.result = FdtdSolverRun(0, options);
    r.output = ReadTextFile("output.dat");
    r.pattern = ReadTextFile("pattern.dat");
    r.current = ReadTextFile("current.dat");
    r.outputNo = ReadTextFile("output_no.dat");
    return r;
}

class FastLoopTest : public WorkDirTest {};

TEST_F(FastLoopTest, EveryValueOfEveryStepMatchesTheReferenceLoop)
{
    for (bool onBoundary : {false, true}) {
        SCOPED_TRACE(onBoundary ? "a source on a saved boundary plane" : "sources inside");
        ASSERT_TRUE(richGrid(onBoundary).Write());
        std::vector<std::vector<float>> steps;
        const RunResult ref = run(UpdateLoop::Reference, 1, nullptr, &steps);
        ASSERT_EQ(ref.result, 1u);
        ASSERT_EQ(ref.steps, 121);
        ASSERT_FALSE(ref.pattern.empty());
        ASSERT_FALSE(ref.current.empty());
        // The grid is busy enough for the comparison to mean something.
        float largest = 0;
        for (float v : ref.E)
            largest = std::max(largest, std::abs(v));
        ASSERT_GT(largest, 1e-6f);

        for (int threads : {1, 2, 3, 5}) {
            SCOPED_TRACE(threads);
            const RunResult fast = run(UpdateLoop::Fast, threads, &steps, nullptr);
            EXPECT_EQ(fast.result, 1u);
            EXPECT_EQ(fast.steps, ref.steps);
            EXPECT_EQ(fast.firstDifferentStep, -1);
            EXPECT_EQ(fast.output, ref.output);
            EXPECT_EQ(fast.pattern, ref.pattern);
            EXPECT_EQ(fast.current, ref.current);
            EXPECT_EQ(fast.outputNo, ref.outputNo);
        }
    }
}

// Every count the thread choice can pick on a machine of up to 16 CPUs: the slabs then start at
// every kind of line (next to the down and up faces, at i = 0, 1 and imax - 1), which decides
// which worker updates which boundary node.
TEST_F(FastLoopTest, EveryThreadCountUpToSixteenMatchesTheReferenceLoop)
{
    struct Grid {
        const char* name;
        ParamFileBuilder file;
    };
    std::vector<Grid> grids;
    ParamFileBuilder rich = richGrid(false);
    rich.Steps(40);
    grids.push_back({"the rich grid", rich});
    for (auto [i, j, k] : {std::tuple{2, 7, 2}, std::tuple{3, 5, 3}, std::tuple{9, 4, 2}}) {
        ParamFileBuilder b;
        b.Grid(i, j, k).Steps(30);
        b.abcType = 2;
        b.AddSource(3, 1, 1, 2, 3, 0, 1);
        b.AddObservation(3, 1, 1, 1, 1, 0, 1);
        grids.push_back({"a thin grid", b});
    }
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        SCOPED_TRACE(testing::Message() << g.file.imax << " x " << g.file.jmax << " x " << g.file.kmax);
        ASSERT_TRUE(g.file.Write());
        std::vector<std::vector<float>> steps;
        const RunResult ref = run(UpdateLoop::Reference, 1, nullptr, &steps);
        ASSERT_EQ(ref.result, 1u);
        for (int threads = 1; threads <= 16; ++threads) {
            SCOPED_TRACE(threads);
            const RunResult fast = run(UpdateLoop::Fast, threads, &steps, nullptr);
            EXPECT_EQ(fast.result, 1u);
            EXPECT_EQ(fast.firstDifferentStep, -1);
            EXPECT_EQ(fast.output, ref.output);
        }
    }
}

// A run long enough for the lines to be split again by the workers' speeds: every step still
// matches, whichever lines a worker holds after each split.
TEST_F(FastLoopTest, SplitsAgainDuringTheRunAndStillMatches)
{
    ParamFileBuilder b = richGrid(false);
    b.Steps(320);
    b.patternFlag = 0;
    b.fieldPlotFlag = 0;
    ASSERT_TRUE(b.Write());
    std::vector<std::vector<float>> steps;
    const RunResult ref = run(UpdateLoop::Reference, 1, nullptr, &steps);
    ASSERT_EQ(ref.result, 1u);
    for (int threads : {3, 7}) {
        SCOPED_TRACE(threads);
        const RunResult fast = run(UpdateLoop::Fast, threads, &steps, nullptr);
        EXPECT_EQ(fast.result, 1u);
        EXPECT_EQ(fast.firstDifferentStep, -1);
        EXPECT_EQ(fast.output, ref.output);
    }
}

// With nothing reading the fields between the steps, a step's H update waits for the next E
// update and both run in one pass: the observed voltages of every step stay the same.
TEST_F(FastLoopTest, HAndTheNextEInOnePassMatchTheReferenceLoop)
{
    std::vector<ParamFileBuilder> grids;
    for (bool onBoundary : {false, true}) {
        ParamFileBuilder rich = richGrid(onBoundary);
        rich.Steps(230);
        rich.patternFlag = 0;
        rich.fieldPlotFlag = 0;
        grids.push_back(rich);
    }
    ParamFileBuilder thin;
    thin.Grid(9, 4, 2).Steps(60);
    thin.abcType = 2;
    thin.AddSource(3, 1, 1, 2, 3, 0, 1);
    thin.AddObservation(3, 1, 1, 1, 1, 0, 1);
    grids.push_back(thin);
    for (const ParamFileBuilder& g : grids) {
        SCOPED_TRACE(testing::Message() << g.imax << " x " << g.jmax << " x " << g.kmax);
        ASSERT_TRUE(g.Write());
        const RunResult ref = run(UpdateLoop::Reference, 1, nullptr, nullptr, false);
        ASSERT_EQ(ref.result, 1u);
        for (int threads : {2, 3, 4, 6, 9, 16}) {
            SCOPED_TRACE(threads);
            const RunResult fast = run(UpdateLoop::Fast, threads, nullptr, nullptr, false);
            EXPECT_EQ(fast.result, 1u);
            EXPECT_EQ(fast.output, ref.output);
            EXPECT_EQ(fast.outputNo, ref.outputNo);
        }
    }
}

// More threads than planes: the extra workers get no slab and the run is unchanged.
TEST_F(FastLoopTest, MoreThreadsThanPlanes)
{
    ParamFileBuilder b;
    b.Grid(6, 5, 3).Steps(30);
    b.AddSource(3, 3, 3, 2, 2, 0, 2);
    b.AddObservation(3, 4, 4, 2, 2, 0, 2);
    ASSERT_TRUE(b.Write());
    const RunResult ref = run(UpdateLoop::Reference, 1, nullptr, nullptr);
    const RunResult fast = run(UpdateLoop::Fast, 16, nullptr, nullptr);
    ASSERT_EQ(ref.result, 1u);
    EXPECT_EQ(fast.result, 1u);
    EXPECT_EQ(fast.output, ref.output);
    EXPECT_TRUE(fast.E == ref.E);
    EXPECT_TRUE(fast.H == ref.H);
}

} // namespace
