// The radiation pattern: the Huygens-box sums, "pattern.dat", and the far field of small
// radiators against their textbook patterns.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Format.h"
#include "Phases.h"
#include "RadiationPattern.h"
#include "SolverMessages.h"
#include "StepTestSupport.h"
#include "TestSupport.h"
#include "TransformTestSupport.h"

namespace {

using namespace transform_test;

class PatternHooks : public WorkDirTest {
protected:
    // A box with interior points on every face, inside an 8 x 8 x 9 grid.
    void SetUpPattern(HookRun& h, std::vector<float> freqs, std::vector<int> cuts, const int box[6])
    {
        h.par.radiation_pattern_flag = 1;
        h.par.radiation_pattern_freq_no = int(freqs.size());
        for (size_t f = 0; f < freqs.size(); ++f)
            h.par.radiation_pattern_freq[f] = freqs[f];
        h.par.radiation_pattern_cut_no = int(cuts.size());
        for (size_t c = 0; c < cuts.size(); ++c)
            h.par.radiation_pattern_cut[c] = cuts[c];
        h.par.virtual_box_is = box[0];
        h.par.virtual_box_ie = box[1];
        h.par.virtual_box_js = box[2];
        h.par.virtual_box_je = box[3];
        h.par.virtual_box_ks = box[4];
        h.par.virtual_box_ke = box[5];
        ASSERT_TRUE(SetupPattern(h.run));
        ASSERT_NE(h.run.pattern, nullptr);
        ZeroPattern(h.run);
    }
};

// Uniform fields make every face sample a known signed mean: the table holds, per array, the
// sample that the outward normal gives (J = n x H, M = -n x E, both at full weight) with
// Ex..Ez = 1, 2, 3 and Hx..Hz = 5, 7, 11, so the means are Ex 1, Ey 2, Ez 3, Hx 5, Hy 7, Hz 11.
TEST_F(PatternHooks, StaticFieldsSumTheirSamplesAtInteriorFacePointsOnly)
{
    HookRun h(8, 8, 9);
    const int box[6] = {2, 6, 1, 5, 2, 7};
    ASSERT_NO_FATAL_FAILURE(SetUpPattern(h, {3.0f, 7.5f}, {0}, box));
    const float e[3] = {1, 2, 3}, m[3] = {5, 7, 11};
    for (int c = 0; c < 3; ++c)
        for (int n = 0; n < h.run.N; ++n) {
            h.fieldE[c * h.run.N + n] = e[c];
            h.fieldH[c * h.run.N + n] = m[c];
        }
    const int steps = 4;
    for (int n = 0; n < steps; ++n)
        AccumulatePattern(h.run, n);

    struct Row {
        const char* name;
        double sample;
    };
    const Row rows[] = {
        // l (-x): J = (0, Hz, -Hy), M = (0, -Ez, Ey); r (+x) the opposite.
        {"JYl", 11}, {"JZl", -7}, {"MYl", -3}, {"MZl", 2},
        {"JYr", -11}, {"JZr", 7}, {"MYr", 3}, {"MZr", -2},
        // f (-y): J = (-Hz, 0, Hx), M = (Ez, 0, -Ex); b (+y) the opposite.
        {"JXf", -11}, {"JZf", 5}, {"MXf", 3}, {"MZf", -1},
        {"JXb", 11}, {"JZb", -5}, {"MXb", -3}, {"MZb", 1},
        // d (-z): J = (Hy, -Hx, 0), M = (-Ey, Ex, 0); u (+z) the opposite.
        {"JXd", 7}, {"JYd", -5}, {"MXd", -2}, {"MYd", 1},
        {"JXu", -7}, {"JYu", 5}, {"MXu", 2}, {"MYu", -1},
    };
    std::map<std::string, const PatternArray*> byName;
    for (const PatternArray& a : kPatternArrays)
        byName[a.name] = &a;
    const PatternState& s = *h.run.pattern;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PatternArray* re = byName[std::string(row.name) + "r"];
        const PatternArray* im = byName[std::string(row.name) + "i"];
        ASSERT_TRUE(re && im);
        int n2 = 0, n3 = 0;
        PatternFaceDims(s, re->face, &n2, &n3);
        // The two running indices of the face and their box ranges.
        const bool xFace = re->face == 'l' || re->face == 'r';
        const bool zFace = re->face == 'd' || re->face == 'u';
        const int lo2 = xFace ? s.js : s.is, hi2 = xFace ? s.je : s.ie;
        const int lo3 = zFace ? s.js : s.ks, hi3 = zFace ? s.je : s.ke;
        for (int f = 0; f < s.nf; ++f) {
            double cosSum = 0, sinSum = 0;
            for (int n = 0; n < steps; ++n) {
                const double phase = 2 * M_PI * n * double(h.run.dt) * double(s.freqpat[f]) * 1e9;
                cosSum += std::cos(phase);
                sinSum += std::sin(phase);
            }
            for (int u = 0; u < n2; ++u)
                for (int v = 0; v < n3; ++v) {
                    const bool interior = u > lo2 && u < hi2 && v > lo3 && v < hi3;
                    const float r = (s.*(re->member))[f][u][v];
                    const float i = (s.*(im->member))[f][u][v];
                    if (!interior) {
                        ASSERT_EQ(r, 0.0f) << "edge or outside point " << u << "," << v;
                        ASSERT_EQ(i, 0.0f) << "edge or outside point " << u << "," << v;
                        continue;
                    }
                    ASSERT_NEAR(r, row.sample * cosSum, 1e-5 * std::fabs(row.sample) * steps);
                    ASSERT_NEAR(i, -row.sample * sinSum, 1e-5 * std::fabs(row.sample) * steps);
                }
        }
    }
}

TEST_F(PatternHooks, StepZeroAddsRealPartsOnlyAndAThinBoxLeavesItsSideFacesEmpty)
{
    HookRun h(6, 6, 6);
    const int box[6] = {2, 3, 1, 5, 1, 5}; // one cell thick along x
    ASSERT_NO_FATAL_FAILURE(SetUpPattern(h, {10.0f}, {0}, box));
    for (float& v : h.fieldE)
        v = 1.0f;
    for (float& v : h.fieldH)
        v = 1.0f;
    AccumulatePattern(h.run, 0);
    const PatternState& s = *h.run.pattern;
    for (const PatternArray& a : kPatternArrays) {
        SCOPED_TRACE(a.name);
        const bool sideFace = a.face != 'l' && a.face != 'r';
        const bool imaginary = a.name[3] == 'i';
        int n2 = 0, n3 = 0;
        PatternFaceDims(s, a.face, &n2, &n3);
        double total = 0;
        for (int u = 0; u < n2; ++u)
            for (int v = 0; v < n3; ++v)
                total += std::fabs((s.*(a.member))[0][u][v]);
        if (sideFace || imaginary)
            EXPECT_EQ(total, 0.0);
        else
            EXPECT_GT(total, 0.0);
    }
}

TEST_F(PatternHooks, RecordsComeByFrequencyThenAscendingDistinctCutThenTheta)
{
    HookRun h(8, 8, 8);
    const int box[6] = {2, 6, 2, 6, 2, 6};
    // Listed twice, out of order, one outside 0..360 and 360 itself.
    ASSERT_NO_FATAL_FAILURE(SetUpPattern(h, {2.45f, 5.0f}, {90, 0, 90, 400, 360}, box));
    for (float& v : h.fieldH)
        v = 1e-3f;
    AccumulatePattern(h.run, 0);
    ASSERT_TRUE(FinishPattern(h.run));

    const std::vector<PatternRecord> records = ReadPattern("pattern.dat");
    ASSERT_EQ(records.size(), 2u * 3u * 181u);
    // Every line is exactly what the record format prints for its own values.
    std::string reprinted;
    for (const PatternRecord& rec : records)
        AppendFmt(reprinted, "%f %d %d %6.3e %6.3e \n", rec.freq, rec.phi, rec.theta, rec.eTheta, rec.ePhi);
    const std::string text = ReadTextFile("pattern.dat");
    EXPECT_EQ(text, reprinted);
    EXPECT_EQ(text.substr(0, 9), "2.450000 ");
    const float freqs[2] = {2.45f, 5.0f};
    const int phis[3] = {0, 90, 360};
    size_t r = 0;
    for (float f : freqs)
        for (int phi : phis)
            for (int theta = 0; theta <= 180; ++theta, ++r) {
                ASSERT_NEAR(records[r].freq, f, 1e-6);
                ASSERT_EQ(records[r].phi, phi);
                ASSERT_EQ(records[r].theta, theta);
            }
}

TEST_F(PatternHooks, ABoxWithoutInteriorFaceNodesPrintsZeros)
{
    HookRun h(6, 6, 6);
    const int box[6] = {2, 3, 2, 3, 2, 3};
    ASSERT_NO_FATAL_FAILURE(SetUpPattern(h, {10.0f}, {45}, box));
    for (float& v : h.fieldH)
        v = 1.0f;
    AccumulatePattern(h.run, 0);
    ASSERT_TRUE(FinishPattern(h.run));
    const std::vector<PatternRecord> records = ReadPattern("pattern.dat");
    ASSERT_EQ(records.size(), 181u);
    EXPECT_NE(ReadTextFile("pattern.dat").find("10.000000 45 0 0.000e+00 0.000e+00 \n"), std::string::npos);
    for (const PatternRecord& rec : records) {
        EXPECT_EQ(rec.eTheta, 0.0);
        EXPECT_EQ(rec.ePhi, 0.0);
    }
}

// A file that cannot be created or written is a failed step with its line in "debug.log".
TEST_F(PatternHooks, AFileThatCannotBeWrittenFailsWithALogLine)
{
    struct Case {
        const char* name;
        bool (*prepare)();
        const char* line;
    };
    const Case cases[] = {
        {"a folder in the file's place", [] { return ::mkdir("pattern.dat", 0755) == 0; },
         "pattern.dat file open error! \n\n"},
        {"a full device", [] { return ::symlink("/dev/full", "pattern.dat") == 0; },
         "pattern.dat file write error! \n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir own;
        ASSERT_TRUE(c.prepare());
        HookRun h(6, 6, 6);
        const int box[6] = {1, 5, 1, 5, 1, 5};
        ASSERT_NO_FATAL_FAILURE(SetUpPattern(h, {10.0f}, {0}, box));
        h.run.debugLog = std::fopen("debug.log", "w");
        ASSERT_NE(h.run.debugLog, nullptr);
        EXPECT_FALSE(FinishPattern(h.run));
        std::fclose(h.run.debugLog);
        h.run.debugLog = nullptr;
        EXPECT_EQ(ReadTextFile("debug.log"), c.line);
    }
}

// ---- whole runs ----

// A short dipole in vacuum: 30 cells of 1 mm per axis, second-order Mur, a modulated Gaussian of
// Ez (or Ex) on three edges at the centre, the pattern at 10 GHz (30 cells per wavelength, so
// the dipole is a tenth of a wavelength long and the box about half a wavelength wide).
constexpr int kGrid = 30;
constexpr int kCentre = 15;
constexpr float kPatternGHz = 10.0f;

ParamFileBuilder DipoleRun(int direction, const int box[6], std::vector<int> cuts)
{
    ParamFileBuilder p;
    p.Grid(kGrid, kGrid, kGrid).Steps(500);
    p.cellSize = 1e-3f;
    p.abcType = 2;
    if (direction == 3)
        p.AddSource(3, kCentre, kCentre, kCentre, kCentre, kCentre - 1, kCentre + 1);
    else
        p.AddSource(1, kCentre - 1, kCentre + 1, kCentre, kCentre, kCentre, kCentre);
    // A pulse of 100 ps at 10 GHz: its spectrum is centred on the pattern frequency and holds
    // almost nothing at DC, so no static charge is left at the source.
    p.sources[0].T = 1.0e-10f;
    p.sources[0].t0 = 3.5e-10f;
    p.sources[0].f0 = kPatternGHz;
    p.patternFlag = 1;
    std::copy(box, box + 6, p.vbox);
    p.patternFreqs = {kPatternGHz};
    p.patternCuts = std::move(cuts);
    return p;
}

// The records of one run by cut: [phi] -> 181 records, theta 0 .. 180.
std::map<int, std::vector<PatternRecord>> RunPattern(const ParamFileBuilder& p)
{
    std::map<int, std::vector<PatternRecord>> byCut;
    const step_test::Outcome out = step_test::RunFile(p);
    EXPECT_EQ(out.result, 1u);
    EXPECT_EQ(out.Last(), WM_SOLVER_FINISHED);
    for (const PatternRecord& r : ReadPattern("pattern.dat"))
        byCut[r.phi].push_back(r);
    for (int phi : p.patternCuts)
        EXPECT_EQ(byCut[phi].size(), 181u) << "cut " << phi;
    return byCut;
}

bool Complete(std::map<int, std::vector<PatternRecord>>& byCut, const std::vector<int>& cuts)
{
    for (int phi : cuts)
        if (byCut[phi].size() != 181u)
            return false;
    return true;
}

double Db(double ratio) { return 20.0 * std::log10(ratio); }

double MaxOf(const std::vector<PatternRecord>& cut, double PatternRecord::*field)
{
    double m = 0;
    for (const PatternRecord& r : cut)
        m = std::max(m, r.*field);
    return m;
}

const int kCentredBox[6] = {8, 22, 8, 22, 8, 22};

class DipolePattern : public WorkDirTest {};

// Textbook: a short z dipole radiates E_theta ~ sin(theta), the same in every cut, and no E_phi.
TEST_F(DipolePattern, ShortZDipoleFollowsSinThetaInEveryCut)
{
    const std::vector<int> cuts = {0, 45, 90};
    auto byCut = RunPattern(DipoleRun(3, kCentredBox, cuts));
    if (!Complete(byCut, cuts))
        return;
    const double broadside0 = byCut[0][90].eTheta;
    ASSERT_GT(broadside0, 0.0);
    for (int phi : cuts) {
        SCOPED_TRACE("cut " + std::to_string(phi));
        const auto& cut = byCut[phi];
        const double peak = MaxOf(cut, &PatternRecord::eTheta);
        double worst = 0;
        for (int theta = 30; theta <= 150; ++theta) {
            const double dev = Db(cut[theta].eTheta / peak) - Db(std::sin(theta * M_PI / 180));
            worst = std::max(worst, std::fabs(dev));
        }
        EXPECT_LT(worst, 1.0) << "largest deviation from 20 log10 sin(theta), dB";
        EXPECT_LT(std::fabs(Db(cut[90].eTheta / broadside0)), 0.5) << "broadside against cut 0, dB";
        EXPECT_LT(Db(MaxOf(cut, &PatternRecord::ePhi) / peak), -20.0) << "cross-polar level, dB";
        std::printf("z dipole, cut %3d: worst deviation from sin(theta) %.3f dB, broadside vs cut 0 "
                    "%.3f dB, E_phi peak %.1f dB\n",
                    phi, worst, Db(cut[90].eTheta / broadside0), Db(MaxOf(cut, &PatternRecord::ePhi) / peak));
    }
}

// The same dipole along x: E ~ sin of the angle from the x axis. In the cut phi = 0 that is
// E_theta ~ |cos(theta)|; in the cut phi = 90 every direction is broadside: E_phi is constant.
TEST_F(DipolePattern, ShortXDipoleGivesThePatternTurnedOntoX)
{
    auto byCut = RunPattern(DipoleRun(1, kCentredBox, {0, 90}));
    if (!Complete(byCut, {0, 90}))
        return;
    const auto& xz = byCut[0];
    const auto& yz = byCut[90];
    const double peak = std::max(MaxOf(xz, &PatternRecord::eTheta), MaxOf(yz, &PatternRecord::ePhi));
    double worstXz = 0, worstYz = 0;
    for (int theta = 0; theta <= 180; ++theta) {
        const double c = std::fabs(std::cos(theta * M_PI / 180));
        if (theta <= 60 || theta >= 120)
            worstXz = std::max(worstXz, std::fabs(Db(xz[theta].eTheta / peak) - Db(c)));
        worstYz = std::max(worstYz, std::fabs(Db(yz[theta].ePhi / peak)));
    }
    EXPECT_LT(worstXz, 1.0) << "cut 0: largest deviation from 20 log10 |cos(theta)|, dB";
    EXPECT_LT(worstYz, 1.0) << "cut 90: largest deviation of E_phi from its peak, dB";
    // Broadside along z (cut 0, theta 0) and along y (cut 90, theta 90) agree.
    EXPECT_LT(std::fabs(Db(xz[0].eTheta / yz[90].ePhi)), 0.5);
    std::printf("x dipole: cut 0 worst %.3f dB, cut 90 worst %.3f dB, z vs y broadside %.3f dB\n", worstXz,
                worstYz, Db(xz[0].eTheta / yz[90].ePhi));
}

// The far field does not depend on where the Huygens box lies, as long as it encloses the source.
TEST_F(DipolePattern, PatternStaysWhenTheBoxMovesOrGrows)
{
    const std::vector<int> cuts = {0, 45, 90};
    auto reference = RunPattern(DipoleRun(3, kCentredBox, cuts));
    if (!Complete(reference, cuts))
        return;
    const int grown[6] = {5, 25, 5, 25, 5, 25};
    const int moved[6] = {6, 20, 9, 23, 7, 21};
    for (const int* box : {grown, moved}) {
        SCOPED_TRACE("box " + std::to_string(box[0]) + ".." + std::to_string(box[1]));
        TempDir own;
        auto other = RunPattern(DipoleRun(3, box, cuts));
        if (!Complete(other, cuts))
            continue;
        double worst = 0;
        for (int phi : cuts)
            for (int theta = 30; theta <= 150; ++theta)
                worst = std::max(worst, std::fabs(Db(other[phi][theta].eTheta / reference[phi][theta].eTheta)));
        EXPECT_LT(worst, 0.5) << "largest change of E_theta, dB";
        std::printf("box %d..%d %d..%d %d..%d: largest change %.3f dB\n", box[0], box[1], box[2], box[3], box[4],
                    box[5], worst);
    }
}

} // namespace
