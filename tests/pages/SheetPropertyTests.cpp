// Seeded random parameter files, every list near and past its bounds, go through the sheet's
// checks after OK: every set that passes is written, read back without a message and accepted
// by the solver's input checks. A failing seed prints its file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "FileUtil.h"
#include "MessageBox.h"
#include "PageChecks.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "Phases.h"
#include "ReadPar.h"
#include "SolverRun.h"
#include "TestSupport.h"

#include <stdlib.h>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Answers every box and keeps its text.
class RecordingUi : public IUiService {
public:
    RecordingUi() : previous_(SetUiService(this)) {}
    ~RecordingUi() override { SetUiService(previous_); }
    int MessageBox(const std::string& text, const std::string&, unsigned) override
    {
        texts.push_back(text);
        return IDOK;
    }
    std::vector<std::string> texts;

private:
    IUiService* previous_;
};

// Mostly values that hold (on their bounds too), now and then one at or past a bound: a set in
// four has none of those, the others one value in 100 to 300.
class Dice {
public:
    explicit Dice(unsigned seed) : rng_(seed), edgesPerMille_(int(seed % 4) * 10 / 3) {}
    bool Edge() { return std::uniform_int_distribution<int>(0, 999)(rng_) < edgesPerMille_; }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    template <class T>
    T Pick(std::initializer_list<T> values)
    {
        return *(values.begin() + Int(0, int(values.size()) - 1));
    }
    // An index of an axis of `max` cells: inside, or on or past either end.
    int Index(int max) { return Edge() ? Pick({-1, max + 1, 999, 1000}) : Int(0, std::max(max, 0)); }
    // A range first .. last of at least one cell along an axis of `max` cells.
    void Range(int max, int& first, int& last)
    {
        if (Edge() || max < 1) {
            first = Index(max);
            last = Edge() ? Index(max) : Int(std::max(first, 0), std::max(max, first));
            return;
        }
        first = Int(0, max - 1);
        last = Int(first + 1, max);
    }
    // A node off the axis' first node (a flat range at 0 .. 0 is refused as empty).
    void Node(int max, int& first, int& last)
    {
        if (Edge() || max < 1) {
            first = last = Index(max);
            return;
        }
        first = last = Int(1, max);
    }
    // A box of one cell along `direction` (1 x, 2 y, 3 z) that ends before the axis' end,
    // single nodes across.
    void Path(const int* cells, int direction, int* r)
    {
        for (int a = 0; a < 3; ++a) {
            if (a + 1 != direction || Edge() || cells[a] < 2) {
                if (a + 1 == direction)
                    Range(cells[a], r[2 * a], r[2 * a + 1]);
                else
                    Node(cells[a], r[2 * a], r[2 * a + 1]);
                continue;
            }
            r[2 * a] = Int(0, cells[a] - 2);
            r[2 * a + 1] = r[2 * a] + 1;
        }
    }
    float Real(float good, std::initializer_list<float> edges) { return Edge() ? Pick(edges) : good; }
    // A list's count: a few items, or one at or past the page's capacity (within the reader's).
    int Count(int few, int capacity, int readerCapacity)
    {
        if (!Edge())
            return Int(0, few);
        return std::min(Pick({capacity - 1, capacity, capacity + 1}), readerCapacity);
    }

private:
    std::mt19937 rng_;
    int edgesPerMille_;
};

ParamFileBuilder RandomFile(unsigned seed)
{
    Dice d(seed);
    ParamFileBuilder b;
    const int cells[3] = {d.Edge() ? d.Pick({0, 1, 2}) : d.Int(2, 8), d.Edge() ? d.Pick({0, 1, 2}) : d.Int(2, 8),
                          d.Edge() ? d.Pick({0, 1, 2}) : d.Int(2, 8)};
    b.Grid(cells[0], cells[1], cells[2]);
    b.nmax = d.Edge() ? d.Pick({0, 1, 1000001}) : d.Int(1, 30);
    b.debugFlag = d.Int(0, 1);
    std::vector<ParamFileBuilder::Segment>* axes[3] = {&b.dx, &b.dy, &b.dz};
    for (int a = 0; a < 3; ++a) {
        const int max = cells[a];
        const int cut = max > 1 && d.Int(0, 1) ? d.Int(1, max - 1) : 0;
        const float sizes[2] = {d.Real(1e-3f, {1e-40f, 1e-30f, 1e10f, 2e10f, kInf}), d.Real(5e-4f, {1e-40f, kInf})};
        if (cut > 0)
            *axes[a] = {{0, cut, sizes[0]}, {cut, d.Edge() ? max + 1 : max, sizes[1]}};
        else
            *axes[a] = {{0, d.Edge() ? d.Pick({0, max - 1}) : max, sizes[0]}};
    }
    if (d.Edge())
        b.abcType = 3, b.pmlLayers = d.Pick({6, 12, 13});

    for (int n = d.Count(2, 20, 50); n > 0; --n) {
        ParamFileBuilder::Source s;
        s.type = d.Int(1, 4), s.direction = d.Int(1, 3), s.sign = d.Int(0, 1);
        int r[6];
        d.Path(cells, s.direction, r);
        s.is = r[0], s.ie = r[1], s.js = r[2], s.je = r[3], s.ks = r[4], s.ke = r[5];
        s.waveform = d.Edge() ? 2 : 1;
        // Bands 0 .. 55.8 GHz or 2.5 .. 7.5 GHz, or no pulse at all.
        const bool baseband = d.Int(0, 1);
        s.T = d.Real(baseband ? 1.5e-11f : 3.346e-10f, {0.0f, -1e-10f, kInf});
        s.t0 = 3 * s.T;
        s.f0 = d.Real(baseband ? 0.0f : 5.0f, {2.4f, kNan});
        b.sources.push_back(s);
    }

    b.vacuumBox = !d.Edge();
    for (int n = d.Count(2, 200, 200); n > 0; --n) {
        ParamFileBuilder::Dielectric e;
        e.kind = d.Edge() ? d.Int(1, 3) : d.Pick({0, 0, 1, 2, 3});
        if (e.kind == 0) {
            d.Range(cells[0], e.is, e.ie);
            d.Range(cells[1], e.js, e.je);
            d.Range(cells[2], e.ks, e.ke);
        } else {
            e.c1 = d.Real(2.5f, {0.0f, 999.5f, 1000.0f, kNan});
            e.c2 = d.Real(1.5f, {0.0f, 1000.0f});
            e.radius = d.Real(1e-3f, {0.0f, 1000.0f, kInf});
            d.Range(cells[e.kind - 1], e.first, e.last);
        }
        e.eps = d.Real(2.2f, {0.0f, -1.0f, 1e-38f, 1e-30f, 100.0f, 200.0f, kNan});
        e.loss = d.Real(0.01f, {-0.1f, 10.0f, 200.0f});
        e.mu = d.Real(1.0f, {0.0f, -1.0f, 1e-40f});
        e.lossH = d.Real(0.0f, {-1.0f});
        b.dielectrics.push_back(e);
    }
    if (b.dielectrics.size() > 30 && d.Int(0, 1))
        b.dielectrics.resize(30);

    for (int n = d.Count(2, 200, 200); n > 0; --n) {
        int r[6];
        d.Range(cells[0], r[0], r[1]);
        d.Range(cells[1], r[2], r[3]);
        d.Range(cells[2], r[4], r[5]);
        b.AddPecBox(r[0], r[1], r[2], r[3], r[4], r[5]);
    }
    // Now and then a full axis of strips: the editor and the reader take 1000.
    if (d.Int(0, 199) == 0) {
        const int strips = d.Pick({999, 1000});
        for (int n = 0; n < strips; ++n)
            b.AddPecBox(0, std::max(cells[0], 1), 0, std::max(cells[1], 1), cells[2], cells[2]);
    }
    for (int a = 0; a < 3; ++a)
        for (int n = d.Count(1, 30, 30); n > 0; --n) {
            ParamFileBuilder::PecCylinder c{d.Real(2.5f, {0.0f, 1000.0f}), d.Real(1.5f, {0.0f}),
                                            d.Real(1e-3f, {0.0f, kNan}), 0, 0};
            d.Range(cells[a], c.first, c.last);
            b.pecCylinders[a].push_back(c);
        }
    for (std::vector<ParamFileBuilder::Device>* list : {&b.resistors, &b.capacitors})
        for (int n = d.Count(1, 30, 30); n > 0; --n) {
            ParamFileBuilder::Device v{d.Int(1, 3), d.Edge() ? d.Pick({-1, 0}) : d.Int(1, 100), 0, 0, 0, 0, 0, 0};
            int r[6];
            d.Path(cells, v.direction, r);
            v.is = r[0], v.ie = r[1], v.js = r[2], v.je = r[3], v.ks = r[4], v.ke = r[5];
            list->push_back(v);
        }
    for (int n = d.Count(3, 50, 50); n > 0; --n) {
        ParamFileBuilder::Observation o{d.Int(1, 3), 0, 0, 0, 0, 0, 0};
        int r[6];
        d.Path(cells, o.direction, r);
        o.is = r[0], o.ie = r[1], o.js = r[2], o.je = r[3], o.ks = r[4], o.ke = r[5];
        b.observations.push_back(o);
    }
    b.progress1 = d.Int(0, 3), b.progress2 = d.Int(0, 3);

    b.patternFlag = d.Int(0, 1);
    for (int a = 0; a < 3; ++a) {
        b.vbox[2 * a] = d.Edge() ? d.Pick({0, cells[a]}) : 1;
        b.vbox[2 * a + 1] = d.Edge() ? d.Pick({1, cells[a] + 1}) : cells[a];
    }
    for (int n = d.Count(2, 10, 10) + (b.patternFlag && !d.Edge() ? 1 : 0); n > 0; --n)
        b.patternFreqs.push_back(d.Real(2.5f, {0.0f, -1.0f, 1e20f, 1e30f, kInf}));
    if (b.patternFreqs.size() > 10)
        b.patternFreqs.resize(10);
    for (int n = d.Count(2, 10, 10) + (b.patternFlag && !d.Edge() ? 1 : 0); n > 0; --n)
        b.patternCuts.push_back(d.Edge() ? d.Pick({-1, 181}) : d.Pick({0, 90, 180}));
    if (b.patternCuts.size() > 10)
        b.patternCuts.resize(10);
    b.fieldPlotFlag = d.Int(0, 1);
    for (int n = d.Count(2, 20, 20); n > 0; --n) {
        ParamFileBuilder::FieldPlot f{d.Edge() ? d.Pick({0, 4}) : d.Int(1, 3), 0, d.Real(2.5f, {0.0f, 1e30f, kNan})};
        const int max = f.axis >= 1 && f.axis <= 3 ? cells[f.axis - 1] : 1;
        f.index = d.Edge() ? d.Pick({0, max + 1}) : d.Int(1, std::max(max, 1));
        b.fieldPlots.push_back(f);
    }
    return b;
}

// The solver's input checks on a set; the line it wrote to "debug.log" when it refused.
bool SolverAccepts(CReadPar& set, std::string& why)
{
    SolverRun run;
    run.debugLog = std::fopen("debug.log", "w");
    SetRunConstants(run);
    run.par = &set;
    const bool ok = ValidateRun(run);
    if (run.debugLog)
        std::fclose(run.debugLog);
    why = ReadTextFile("debug.log");
    return ok;
}

// The sets go through files thousands of times: in memory where the machine has a tmpfs.
class SheetProperty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!DirectoryExists("/dev/shm"))
            return;
        std::string tmpl = "/dev/shm/quintara-sheet-XXXXXX";
        if (::mkdtemp(tmpl.data()))
            inMemory_ = AddTrailingSeparator(tmpl), SetCurrentDirectory(inMemory_);
    }
    void TearDown() override
    {
        SetCurrentDirectory(dir.path());
        if (!inMemory_.empty())
            std::filesystem::remove_all(inMemory_);
    }
    TempDir dir;

private:
    std::string inMemory_;
};

TEST_F(SheetProperty, WhatTheChecksPassTheReaderAndTheSolverTake)
{
    constexpr unsigned kSets = 2000;
    int read = 0, passed = 0;
    for (unsigned seed = 1; seed <= kSets; ++seed) {
        const std::string text = RandomFile(seed).Text();
        ASSERT_TRUE(WriteTextFile("in_par_m.dat", text));
        RecordingUi ui;
        CReadPar set("in_par_m.dat");
        if (set.read_status != CReadPar::READ_WHOLE)
            continue; // the reader's own refusal: no sheet opens on it
        ++read;
        CParameterErrors errors;
        {
            ParameterSheetPass pass("Sheet", set, errors, 1, kMainSheetPages, 0);
            if (CheckPagesAfterOk(pass, errors) != 0)
                continue;
            pass.CopyBack(set);
        }
        ++passed;
        ui.texts.clear();
        ASSERT_EQ(set.Write(), 1) << "seed " << seed;
        const std::string written = ReadTextFile("in_par_m.dat");
        CReadPar back("in_par_m.dat");
        std::string why;
        const bool accepted = back.read_status == CReadPar::READ_WHOLE && ui.texts.empty() && SolverAccepts(back, why);
        ASSERT_TRUE(accepted) << "seed " << seed << ": "
                              << (ui.texts.empty() ? why : "the reader said: " + ui.texts.front()) << "\nthe file read:\n"
                              << text << "\nthe file written:\n" << written;
    }
    // The sets reach every outcome: refused by the reader, by the checks, and passing.
    std::printf("%d sets read, %d passed the checks\n", read, passed);
    EXPECT_GT(read, int(kSets) / 4);
    EXPECT_GT(passed, int(kSets) / 5);
    EXPECT_LT(passed, read);
}

} // namespace
