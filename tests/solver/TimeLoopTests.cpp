// The time loop's files, checkpoints and stop request, the source profiles and the cases the
// loop settles itself (no source, sources without a component, abc type 3), the PEC line walk
// and the Mur coefficients.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Format.h"
#include "MurBoundary.h"
#include "ParamFileBuilder.h"
#include "Sources.h"
#include "SolverMessages.h"
#include "StepTestSupport.h"
#include "TestSupport.h"

using namespace step_test;

namespace {

class TimeLoopTest : public WorkDirTest {};

std::vector<std::string> Tokens(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> tokens;
    std::string t;
    while (in >> t)
        tokens.push_back(t);
    return tokens;
}

int OpenDescriptors()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir))
            ++count;
        closedir(dir);
    }
    return count;
}

// A source's waveform from its definition, in double: the Gaussian pulse exp(-((t - t0)/T)^2)
// times the carrier cos(2 pi f0 t), at t = n dt.
double GaussianPulse(int n, double dt, double T, double t0, double f0Hz)
{
    const double pi = 3.14159265358979323846;
    const double t = n * dt;
    return std::exp(-std::pow((t - t0) / T, 2.0)) * std::cos(2.0 * pi * f0Hz * t);
}

// The loop stores the pulse, the carrier and their product as floats (2^-24 of a value of at
// most 1 each) and forms the carrier's phase with a float pi (2.8e-8 of a phase of a few
// radians here): well inside 1e-6.
constexpr double kFloatWaveformTolerance = 1e-6;

// ---- "output.dat" and "output_no.dat" ----

TEST_F(TimeLoopTest, OutputRowsFollowTheirFormatsAndCarryTheLastSourcesValue)
{
    ParamFileBuilder file; // 4 x 4 x 4 cells of 1 mm
    file.Steps(45);
    AddPulse(file, 3, 2, 2, 2, 2, 1, 2, 1.5e-11f, 4.5e-11f, 5.0f);
    // The last source decides the column: a waveguide source adds nothing, its sign 0 negates.
    ParamFileBuilder::Source& last = AddPulse(file, 3, 1, 1, 1, 1, 1, 1, 2.0e-11f, 3.0e-11f, 10.0f);
    last.type = 4;
    last.sign = 0;
    file.AddObservation(3, 2, 2, 2, 2, 0, 3);
    file.AddObservation(0, 2, 2, 2, 2, 0, 3); // no component: always 0
    ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());

    const Output out = ReadOutput();
    ASSERT_EQ(1u + 46u, out.lines.size());
    EXPECT_EQ("    ", out.lines[0]);
    const float dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    bool sawField = false;
    for (int n = 0; n <= 45; ++n) {
        const std::vector<double>& row = out.rows[n];
        ASSERT_EQ(4u, row.size()) << out.lines[n + 1];
        EXPECT_EQ(n, static_cast<int>(row[0]));
        const std::string expected = Fmt(" %d", n) + Fmt(" %8.5e ", row[1])
            + Fmt(" %10.5e", row[2]) + Fmt(" %10.5e", row[3]);
        EXPECT_EQ(expected, out.lines[n + 1]);
        // The column has six significant digits: half a unit of the last one on top.
        const double v = -GaussianPulse(n, dt, 2.0e-11, 3.0e-11, 10.0e9);
        EXPECT_NEAR(v, row[1], 5e-6 * std::fabs(v) + kFloatWaveformTolerance) << "step " << n;
        EXPECT_EQ("0.00000e+00", Tokens(out.lines[n + 1])[3]);
        sawField = sawField || row[2] != 0.0;
    }
    EXPECT_TRUE(sawField);
}

TEST_F(TimeLoopTest, SourceValuesFollowTheGaussianPulseOnItsCarrier)
{
    struct Case {
        const char* name;
        double T, t0, f0GHz;
        int sign; // 0 negates
    };
    const Case cases[] = {
        {"Gaussian pulse without a carrier", 1.5e-11, 4.5e-11, 0.0, 1},
        {"Gaussian pulse on a 10 GHz carrier", 2.0e-11, 3.0e-11, 10.0, 1},
        {"sign 0 negates the pulse", 2.0e-11, 1.0e-10, 5.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder file;
        file.Steps(80);
        AddPulse(file, 3, 2, 2, 2, 2, 2, 2, static_cast<float>(c.T), static_cast<float>(c.t0),
                 static_cast<float>(c.f0GHz))
            .sign = c.sign;
        SteppedRun s(file);
        ASSERT_TRUE(s.ok());
        const double dt = s.run.dt;
        double peak = 0.0;
        for (int n = 0; n <= 80; ++n) {
            const double want = (c.sign == 0 ? -1.0 : 1.0) * GaussianPulse(n, dt, c.T, c.t0, c.f0GHz * 1e9);
            EXPECT_NEAR(want, AddSources(s.run, n), kFloatWaveformTolerance) << "step " << n;
            peak = std::max(peak, std::fabs(want));
        }
        EXPECT_GT(peak, 0.5); // the steps cover the pulse, not only its tails
    }
}

struct CheckpointCase {
    const char* name;
    int nmax;
    std::vector<int> checkpoints; // steps with a progress line and message
    const char* finalOutputNo;
};

TEST_F(TimeLoopTest, CheckpointsComeEveryTwentiethOfTheRun)
{
    auto range = [](int first, int last, int step) {
        std::vector<int> v;
        for (int n = first; n <= last; n += step)
            v.push_back(n);
        return v;
    };
    const CheckpointCase cases[] = {
        {"below 20 steps: step 0 only, the rest written at the end", 19, {0}, "19"},
        {"a single step", 0, {0}, "0"},
        {"30 steps: every step from 1", 30, range(1, 30, 1), "30"},
        {"40 steps: every second, the last one at nmax", 40, range(2, 40, 2), "40"},
        {"45 steps: rows after the last checkpoint", 45, range(2, 44, 2), "45"},
    };
    for (const CheckpointCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder file;
        file.Steps(c.nmax);
        AddPulse(file, 3, 2, 2, 2, 2, 1, 2, 1.5e-11f, 4.5e-11f, 0.0f);
        file.AddObservation(3, 2, 2, 2, 2, 0, 3);
        // At each progress message both files are closed and hold whole rows up to the step.
        std::vector<int> seen;
        testing::internal::CaptureStdout();
        const Outcome run = RunFile(file, [&](UINT msg) {
            if (msg != WM_SOLVER_PROGRESS)
                return;
            const int n = std::stoi(ReadTextFile("output_no.dat"));
            seen.push_back(n);
            const Output out = ReadOutput();
            EXPECT_EQ(static_cast<size_t>(n) + 2, out.lines.size());
            EXPECT_EQ(n, static_cast<int>(out.rows.back()[0]));
        });
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(WM_SOLVER_FINISHED, run.Last());
        EXPECT_EQ(c.checkpoints, seen);
        std::string lines;
        for (int n : c.checkpoints)
            lines += Fmt("%d / %d\n", n, c.nmax);
        EXPECT_EQ(lines, console);
        EXPECT_EQ(c.finalOutputNo, ReadTextFile("output_no.dat"));
        EXPECT_EQ(static_cast<size_t>(c.nmax) + 2, ReadOutput().lines.size());
    }
}

TEST_F(TimeLoopTest, StopRequestEndsTheRunAfterItsStepWithFilesClosed)
{
    ParamFileBuilder file;
    file.Steps(200); // checkpoints every 10 steps
    AddPulse(file, 3, 2, 2, 2, 2, 1, 2, 1.5e-11f, 4.5e-11f, 0.0f);
    file.AddObservation(3, 2, 2, 2, 2, 0, 3);
    ASSERT_TRUE(file.Write());
    const int descriptors = OpenDescriptors();
    // The user confirms the stop while step 10 reports its checkpoint.
    CEvent stop;
    const Outcome run = RunHere(
        [&](UINT msg) {
            if (msg == WM_SOLVER_PROGRESS)
                stop.SetEvent();
        },
        1, &stop);
    EXPECT_EQ(1u, run.result);
    EXPECT_EQ(WM_SOLVER_STOPPED, run.Last());
    EXPECT_EQ(1, run.Count(WM_SOLVER_PROGRESS));
    EXPECT_EQ(descriptors, OpenDescriptors());
    EXPECT_FALSE(stop.IsSet()); // the poll consumed it
    const Output out = ReadOutput();
    ASSERT_EQ(1u + 11u, out.lines.size());
    EXPECT_EQ(10, static_cast<int>(out.rows.back()[0]));
    EXPECT_EQ("10", ReadTextFile("output_no.dat"));
    const std::string log = ReadTextFile("debug.log");
    EXPECT_NE(std::string::npos, log.find("+++++++++ Quintara Calculation is successful"));
}

// ---- the cases the loop settles ----

TEST_F(TimeLoopTest, WithoutASourceTheSourceColumnIsZero)
{
    ParamFileBuilder file;
    file.Steps(5);
    file.AddObservation(3, 2, 2, 2, 2, 0, 3);
    ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());
    const Output out = ReadOutput();
    ASSERT_EQ(7u, out.lines.size());
    for (size_t l = 1; l < out.lines.size(); ++l)
        EXPECT_EQ("0.00000e+00", Tokens(out.lines[l])[1]);
}

TEST_F(TimeLoopTest, SourcesWithoutAComponentAddNothing)
{
    struct Case {
        const char* name;
        int type, direction, is, ie, ks, ke;
    };
    const Case cases[] = {
        {"stripline source along y", 3, 2, 1, 3, 1, 3},
        {"stripline along x one layer thick in z", 3, 1, 1, 3, 2, 2},
        {"stripline along z one layer thick in x", 3, 3, 2, 2, 1, 3},
        {"direction code 0", 1, 0, 1, 3, 1, 3},
        {"direction code 4", 2, 4, 1, 3, 1, 3},
        {"waveguide source", 4, 3, 1, 3, 1, 3},
        {"unknown type", 7, 3, 1, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder file;
        file.Steps(40);
        ParamFileBuilder::Source& s = AddPulse(file, c.direction, c.is, c.ie, 2, 2, c.ks, c.ke,
                                               1.5e-11f, 4.5e-11f, 0.0f);
        s.type = c.type;
        for (int d = 1; d <= 3; ++d)
            file.AddObservation(d, 1, 2, 1, 2, 1, 2);
        ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());
        const Output out = ReadOutput();
        bool sourceShown = false;
        for (const auto& row : out.rows) {
            sourceShown = sourceShown || row[1] != 0.0;
            EXPECT_EQ(0.0, row[2]);
            EXPECT_EQ(0.0, row[3]);
            EXPECT_EQ(0.0, row[4]);
        }
        EXPECT_TRUE(sourceShown); // the waveform is still written
    }
}

TEST_F(TimeLoopTest, SourceProfilesScaleTheAddedValueAndSkipNodesWithoutAFiniteValue)
{
    ParamFileBuilder file;
    file.Grid(8, 8, 8);
    ParamFileBuilder::Source& cpw = AddPulse(file, 1, 2, 5, 2, 2, 2, 2, 1.5e-11f, 4.5e-11f, 0.0f);
    cpw.type = 2;
    ParamFileBuilder::Source& cpwThin = AddPulse(file, 1, 2, 5, 4, 4, 3, 3, 1.5e-11f, 4.5e-11f, 0.0f);
    cpwThin.type = 2;
    cpwThin.direction = 3; // along z over a box one layer thick in z
    ParamFileBuilder::Source& stpX = AddPulse(file, 1, 6, 6, 6, 6, 1, 5, 1.5e-11f, 4.5e-11f, 0.0f);
    stpX.type = 3;
    ParamFileBuilder::Source& stpZ = AddPulse(file, 3, 1, 5, 6, 6, 6, 6, 1.5e-11f, 4.5e-11f, 0.0f);
    stpZ.type = 3;
    SteppedRun s(file);
    ASSERT_TRUE(s.ok());
    const int n = 20; // near the peak of the pulse
    const float v = AddSources(s.run, n);
    ASSERT_NE(0.0f, v);
    // Coplanar along x over i = 2 .. 5: the field across a slot rises as 1 / sqrt(1 - u^2) towards
    // its edges, u the distance from the slot's centre (3.5) over its half-width (1.5). The nodes
    // sit at the cell centres i + 0.5: u = -2/3, 0 and 2/3 give 3 / sqrt(5), 1 and 3 / sqrt(5);
    // at i = 5 (u = 4/3) the shape has no value and the node gets nothing.
    const struct {
        int i;
        double shape;
    } slot[] = {{2, 3.0 / std::sqrt(5.0)}, {3, 1.0}, {4, 3.0 / std::sqrt(5.0)}};
    for (const auto& node : slot)
        EXPECT_NEAR(v * node.shape, s.E(0, node.i, 2, 2), 1e-6 * std::fabs(v)) << node.i;
    EXPECT_EQ(0.0f, s.E(0, 5, 2, 2));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(0.0f, s.E(2, i, 4, 3)) << i; // one layer thick along its direction
    // Stripline: a half sine across the layers, a quarter period over the half-height 2 of the
    // box, counted from grid index 0: sin(pi k / 4) at k = 1 .. 5 along x (and at i along z).
    const double halfSine[] = {std::sqrt(0.5), 1.0, std::sqrt(0.5), 0.0, -std::sqrt(0.5)};
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(v * halfSine[k - 1], s.E(0, 6, 6, k), 1e-6 * std::fabs(v)) << k;
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(v * halfSine[i - 1], s.E(2, i, 6, 6), 1e-6 * std::fabs(v)) << i;
    for (int c = 0; c < 3 * s.run.N; ++c)
        ASSERT_TRUE(std::isfinite(s.run.Field_E[c]));
}

TEST_F(TimeLoopTest, AbcType3RunsFirstOrderMurAndSaysPmlIsNotBuilt)
{
    std::string outputs[2];
    for (int t = 0; t < 2; ++t) {
        ParamFileBuilder file;
        file.Grid(8, 8, 8).Steps(60);
        file.abcType = t == 0 ? 1 : 3;
        AddPulse(file, 3, 4, 4, 4, 4, 3, 4, 1.5e-11f, 4.5e-11f, 0.0f);
        file.AddObservation(3, 1, 1, 4, 4, 3, 4);
        file.AddObservation(1, 0, 7, 0, 0, 0, 0); // along an edge line of the grid
        ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());
        outputs[t] = ReadTextFile("output.dat");
        if (t == 1) {
            EXPECT_NE(std::string::npos, ReadTextFile("debug.log").find("PML"));
        }
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// ---- the Mur coefficients ----

TEST_F(TimeLoopTest, MurCoefficientsOfAUniformVacuumGrid)
{
    ParamFileBuilder file;
    file.Grid(6, 6, 6);
    file.abcType = 2;
    SteppedRun s(file);
    ASSERT_TRUE(s.ok());
    const double r = static_cast<double>(s.run.c0) * s.run.dt / 1e-3;
    const double c1 = (r - 1.0) / (r + 1.0), c2 = 2.0 / (r + 1.0), c3 = r * r / (2.0 * (r + 1.0));
    const MurFace& down = s.run.mur->face[kEXdown];
    auto coefs = [&](int i, int j) {
        std::vector<double> v;
        for (int c = 0; c < 5; ++c)
            v.push_back(down.AABCE[c][i * 7 + j]);
        return v;
    };
    auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        for (size_t c = 0; c < want.size(); ++c)
            if (std::fabs(got[c] - want[c]) > 1e-6 * (1.0 + std::fabs(want[c])))
                return false;
        return true;
    };
    // Second order inside 1 <= i <= 4, 2 <= j <= 4; first order on the strip along the edges;
    // zero on the edge lines j = 0, j = 6 (no formula computes them) and at i = 6 (no EX there).
    EXPECT_TRUE(near(coefs(2, 3), {c1, c2, c3, c3, -1.0}));
    EXPECT_TRUE(near(coefs(0, 3), {c1, 0, 0, 0, 1.0}));
    EXPECT_TRUE(near(coefs(2, 1), {c1, 0, 0, 0, 1.0}));
    EXPECT_TRUE(near(coefs(5, 5), {c1, 0, 0, 0, 1.0}));
    for (int i = 0; i <= 6; ++i)
        for (int j : {0, 6})
            EXPECT_TRUE(near(coefs(i, j), {0, 0, 0, 0, 0})) << i << " " << j;
    for (int j = 0; j <= 6; ++j)
        EXPECT_TRUE(near(coefs(6, j), {0, 0, 0, 0, 0})) << j;
}

TEST_F(TimeLoopTest, PecItemsOnAFaceClearItsMurCoefficientsUnderThem)
{
    ParamFileBuilder file;
    file.Grid(8, 8, 8);
    file.AddPecBox(2, 5, 0, 3, 4, 6); // touches the front face j = 0
    SteppedRun s(file);
    ASSERT_TRUE(s.ok());
    const MurFace& ex = s.run.mur->face[kEXfront];
    const MurFace& ez = s.run.mur->face[kEZfront];
    for (int k = 1; k <= 7; ++k)
        for (int i = 0; i <= 7; ++i) {
            const int p = k * 9 + i;
            const bool exCleared = i >= 2 && i <= 4 && k >= 4 && k <= 6;
            const bool ezCleared = k >= 4 && k <= 5 && i >= 2 && i <= 5;
            EXPECT_EQ(exCleared, ex.AABCE[0][p] == 0.0f && ex.AABCE[4][p] == 0.0f) << i << " " << k;
            if (i >= 1) {
                EXPECT_EQ(ezCleared, ez.AABCE[0][p] == 0.0f && ez.AABCE[4][p] == 0.0f)
                    << i << " " << k;
            }
        }
}

// ---- PEC solids, plates and cylinders ----

// Every E edge of an 8 x 8 x 8 grid is zeroed exactly when one of the filled cells around it
// holds it: any of the four cells of a solid; the two cells in the plane of a plate or of a
// cylinder's cross-section (a cylinder's Ez on every plane but its last).
TEST_F(TimeLoopTest, PecObjectsZeroTheEdgesOfTheCellsTheyFill)
{
    enum Kind { kSolid, kPlate, kCylinder };
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(ParamFileBuilder&)> add;
        std::function<bool(int, int, int)> filled; // cell (i, j, k)
    };
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    const Case cases[] = {
        {"solid over nodes 2 .. 4", kSolid, [](ParamFileBuilder& f) { f.AddPecBox(2, 4, 2, 4, 2, 4); },
         [&](int i, int j, int k) { return in(i, 2, 3) && in(j, 2, 3) && in(k, 2, 3); }},
        {"strip normal to z at k = 5 over cells i = 2 .. 3, j = 3", kPlate,
         [](ParamFileBuilder& f) { f.AddPecBox(2, 4, 3, 4, 5, 5); },
         [&](int i, int j, int k) { return k == 5 && in(i, 2, 3) && j == 3; }},
        {"cylinder normal to z, radius 1.5 mm about (4, 4), planes 2 .. 5", kCylinder,
         [](ParamFileBuilder& f) { f.pecCylinders[2].push_back({4.0f, 4.0f, 1.5e-3f, 2, 5}); },
         [&](int i, int j, int k) { return in(i, 3, 4) && in(j, 3, 4) && in(k, 2, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder file;
        file.Grid(8, 8, 8);
        c.add(file);
        SteppedRun s(file);
        ASSERT_TRUE(s.ok());
        auto any = [&](std::initializer_list<std::array<int, 3>> cells) {
            for (const auto& cell : cells)
                if (c.filled(cell[0], cell[1], cell[2]))
                    return true;
            return false;
        };
        for (int k = 0; k <= 8; ++k)
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    bool ex, ey, ez;
                    if (c.kind == kSolid) {
                        ex = any({{i, j, k}, {i, j - 1, k}, {i, j, k - 1}, {i, j - 1, k - 1}});
                        ey = any({{i, j, k}, {i - 1, j, k}, {i, j, k - 1}, {i - 1, j, k - 1}});
                        ez = any({{i, j, k}, {i - 1, j, k}, {i, j - 1, k}, {i - 1, j - 1, k}});
                    } else {
                        ex = any({{i, j, k}, {i, j - 1, k}});
                        ey = any({{i, j, k}, {i - 1, j, k}});
                        ez = c.kind == kCylinder && k < 5 // not on its last plane
                            && any({{i, j, k}, {i - 1, j, k}, {i, j - 1, k}, {i - 1, j - 1, k}});
                    }
                    // Interior edges only; the faces belong to the Mur boundary.
                    if (i < 8 && j >= 1 && j < 8 && k >= 1 && k < 8) {
                        EXPECT_EQ(ex, s.Zeroed(0, i, j, k)) << "Ex " << i << " " << j << " " << k;
                    }
                    if (j < 8 && i >= 1 && i < 8 && k >= 1 && k < 8) {
                        EXPECT_EQ(ey, s.Zeroed(1, i, j, k)) << "Ey " << i << " " << j << " " << k;
                    }
                    if (k < 8 && i >= 1 && i < 8 && j >= 1 && j < 8) {
                        EXPECT_EQ(ez, s.Zeroed(2, i, j, k)) << "Ez " << i << " " << j << " " << k;
                    }
                }
    }
}

TEST_F(TimeLoopTest, ItemsLeavingTheSameLocalPatternShareTheirDerivedSets)
{
    int sets[2] = {};
    for (int copies = 1; copies <= 2; ++copies) {
        ParamFileBuilder file;
        file.Grid(8, 8, 8);
        for (int c = 0; c < copies; ++c)
            file.AddPecBox(2, 4, 2, 4, 2, 4);
        file.AddPecBox(5, 7, 5, 7, 5, 7); // the same shape elsewhere
        SteppedRun s(file);
        ASSERT_TRUE(s.ok());
        sets[copies - 1] = s.run.E_set_no;
    }
    EXPECT_GT(sets[0], 1);
    EXPECT_EQ(sets[0], sets[1]);
}

// ---- PEC lines ----

TEST_F(TimeLoopTest, PecLineIsWalkedFromItsStartToItsEndInEitherDirection)
{
    struct Case {
        const char* name;
        int ja, ka, jb, kb;
    };
    const Case cases[] = {
        {"rising diagonal", 0, 0, 4, 4},
        {"the same walked back", 4, 4, 0, 0},
        {"falling diagonal", 0, 4, 4, 0},
        {"steep line walked down", 3, 5, 1, 0},
        {"one node", 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder file;
        file.Grid(6, 6, 6);
        // A line in the plane i = 3 from corner 0 to corner 3.
        ParamFileBuilder::PecItem item;
        const int j[8] = {c.ja, c.ja, c.jb, c.jb, c.ja, c.ja, c.jb, c.jb};
        const int k[8] = {c.ka, c.ka, c.kb, c.kb, c.ka, c.ka, c.kb, c.kb};
        for (int v = 0; v < 8; ++v) {
            item.i[v] = 3;
            item.j[v] = j[v];
            item.k[v] = k[v];
        }
        file.pec.push_back(item);
        SteppedRun s(file);
        ASSERT_TRUE(s.ok());

        // The zeroed edges: Ey (j, k)-(j+1, k) and Ez (j, k)-(j, k+1) in the plane i = 3, and
        // nothing anywhere else.
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> edges;
        for (int kk = 0; kk <= 6; ++kk)
            for (int ii = 0; ii <= 6; ++ii)
                for (int jj = 0; jj <= 6; ++jj) {
                    EXPECT_FALSE(s.Zeroed(0, ii, jj, kk));
                    if (jj < 6 && s.Zeroed(1, ii, jj, kk)) {
                        EXPECT_EQ(3, ii);
                        edges.insert({{jj, kk}, {jj + 1, kk}});
                    }
                    if (kk < 6 && s.Zeroed(2, ii, jj, kk)) {
                        EXPECT_EQ(3, ii);
                        edges.insert({{jj, kk}, {jj, kk + 1}});
                    }
                }
        const size_t steps = std::abs(c.jb - c.ja) + std::abs(c.kb - c.ka);
        EXPECT_EQ(steps, edges.size());
        if (steps == 0) {
            EXPECT_EQ(s.run.E_region_no, s.run.E_set_no); // no set derived
            continue;
        }
        // The edges form one path from the start node to the end node inside the line's box.
        std::pair<int, int> at{c.ja, c.ka};
        auto remaining = edges;
        while (at != std::pair<int, int>{c.jb, c.kb}) {
            bool moved = false;
            for (auto e = remaining.begin(); e != remaining.end(); ++e)
                if (e->first == at || e->second == at) {
                    at = e->first == at ? e->second : e->first;
                    remaining.erase(e);
                    moved = true;
                    break;
                }
            ASSERT_TRUE(moved) << "the path breaks at " << at.first << ", " << at.second;
            EXPECT_GE(at.first, std::min(c.ja, c.jb));
            EXPECT_LE(at.first, std::max(c.ja, c.jb));
            EXPECT_GE(at.second, std::min(c.ka, c.kb));
            EXPECT_LE(at.second, std::max(c.ka, c.kb));
        }
        EXPECT_TRUE(remaining.empty());
    }
}

} // namespace
