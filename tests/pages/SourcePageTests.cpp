// The Source page on a sheet filled from a parameter set: the band conversion both ways, its
// handlers as short scripts of typed text, selections and clicks, the pending errors it shows,
// the Reference circuit's lock, and what it hands back to the set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "Format.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SourceDlg.h"

namespace {

// ---- the band ----

// The spectrum of the Gaussian pulse exp(-(t / T)^2), relative to its peak, at f GHz from the
// centre: its Fourier transform is proportional to exp(-(pi f T)^2). A band's edge is where it
// has fallen to 0.001.
double PulseSpectrum(double T, double fGHz)
{
    // GHz becomes Hz to match T in seconds. For T = 8.366e-11 and 10 GHz, x is about 2.628 and x
    // squared about 6.908, the natural logarithm of 1000, so the result is 0.001.
    const double x = std::numbers::pi * fGHz * 1e9 * T;
    return std::exp(-x * x);
}

// One band taken to a pulse and back. For a band from 0 the centre is 0 and halfBand is the whole
// stop frequency, 10 for 0 to 10. Otherwise it is half the width, 2 for 2 to 6 around 4.
struct BandCase {
    const char* name;
    float start, stop;     // typed, GHz
    double f0, T;          // expected pulse (T = 0: no pulse of that band; NaN: the spectrum says)
    double halfBand;       // GHz from the centre to the band's edge
    float backStart, backStop;
};

// Marks a case without a listed T. Zero can not serve for that, as it already means a band of no
// width.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

const BandCase kBandCases[] = {
    {"baseband 0 to 10 (T = 8.3660e-11)", 0.0f, 10.0f, 0.0, 8.3660e-11, 10.0, 0.0f, 10.0f},
    {"band 2 to 6 (f0 4, T = 4.1830e-10)", 2.0f, 6.0f, 4.0, 4.1830e-10, 2.0, 2.0f, 6.0f},
    {"baseband to the smallest stop", 0.0f, 0.001f, 0.0, kNoValue, 0.001, 0.0f, 0.001f},
    {"a wide band", 1.0f, 9999.0f, 5000.0, kNoValue, 4999.0, 1.0f, 9999.0f},
    {"zero width (SIN) keeps T = 0 and shows f0 to f0", 2.4f, 2.4f, 2.4, 0.0, 0.0, 2.4f, 2.4f},
};

TEST(SourceBand, PulseFromBandAndBack)
{
    for (const BandCase& c : kBandCases) {
        SCOPED_TRACE(c.name);
        // The outputs start at -1, a value that no case expects, so a result that SourcePulse
        // leaves unset is noticed.
        float T = -1, t0 = -1, f0 = -1;
        SourcePulse(c.start, c.stop, T, t0, f0);
        // The tolerance grows with the centre, since a float near 5000 can not hold steps of 1e-6.
        // For the wide band it is 0.005 GHz.
        EXPECT_NEAR(f0, c.f0, 1e-6 * std::max(1.0, c.f0));
        // NaN compares unequal to 0, so cases without a listed T take the else branch and are
        // still checked against the spectrum.
        if (c.T == 0.0) {
            EXPECT_EQ(T, 0.0f);
            EXPECT_EQ(t0, 0.0f);
        } else {
            if (!std::isnan(c.T)) {
                EXPECT_NEAR(T, c.T, c.T * 1e-4);
            }
            // 3.14159 for pi and the float T move the edge's level by a few parts in 1e5.
            EXPECT_NEAR(PulseSpectrum(T, c.halfBand), 0.001, 1e-7) << "the band's edge";
            EXPECT_FLOAT_EQ(t0, float(3.0 * double(T)));
        }
        EXPECT_TRUE(std::isfinite(T) && std::isfinite(t0) && std::isfinite(f0));
        float start = -1, stop = -1;
        SourceBand(T, f0, start, stop);
        // Both edges share a tolerance scaled by the stop frequency. The start of a wide band is a
        // small difference of large numbers, 5000 - 4999, and carries the rounding error of those.
        EXPECT_NEAR(start, c.backStart, 1e-5 * std::max(1.0f, c.backStop));
        EXPECT_NEAR(stop, c.backStop, 1e-5 * std::max(1.0f, c.backStop));
    }
}

TEST(SourceBand, StoredPulseThroughTheFileShowsTheSameBand)
{
    // The file keeps four significant digits; the band shown with three decimals survives it.
    const float bands[][2] = {{0.0f, 10.0f}, {2.0f, 6.0f}, {0.0f, 3.5f}, {1.5f, 1.5f}, {10.0f, 30.0f}};
    for (const auto& b : bands) {
        float T, t0, f0;
        SourcePulse(b[0], b[1], T, t0, f0);
        // Formatting and parsing again imitates the trip through the file. For 0 to 3.5 GHz, T is
        // about 2.3903e-10 and is filed as 2.390e-10, which puts the 0.001 edge near 3.5004 GHz,
        // still shown as 3.500.
        const float Tfile = std::strtof(Fmt("%6.3e", double(T)).c_str(), nullptr);
        const float f0file = std::strtof(Fmt("%6.3e", double(f0)).c_str(), nullptr);
        float start, stop;
        SourceBand(Tfile, f0file, start, stop);
        // The texts are compared and not the floats, because rounding T moves the edges slightly
        // while the three decimals shown must stay the same.
        EXPECT_EQ(Fmt("%6.3f", double(start)), Fmt("%6.3f", double(b[0]))) << b[0] << " " << b[1];
        EXPECT_EQ(Fmt("%6.3f", double(stop)), Fmt("%6.3f", double(b[1]))) << b[0] << " " << b[1];
    }
}

// The Start and Stop edits keep the pulse as the file keeps it: "%6.3f" where that gives the
// pulse again, more digits where three decimals would lose it (a band from 0.4 MHz shown from
// 0.000 would store an unmodulated pulse).
TEST(SourceBand, EditTextsGiveThePulseAsFiledAgain)
{
    const auto filed = [](float v) { return std::strtof(Fmt("%6.3e", double(v)).c_str(), nullptr); };
    const struct {
        float start, stop;
        const char* startText; // null: more digits than "%6.3f"
        const char* stopText;
    } cases[] = {
        {2.0f, 6.0f, " 2.000", " 6.000"},
        {0.0f, 10.0f, " 0.000", "10.000"},
        {2.4f, 2.4f, " 2.400", " 2.400"},
        {0.0004f, 1.0f, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Fmt("%g to %g", double(c.start), double(c.stop)));
        float T, t0, f0;
        SourcePulse(c.start, c.stop, T, t0, f0);
        // The pulse is rounded before the band is derived from it, as it would be after reading a
        // file. The edit texts then have to reproduce these rounded values, not the exact ones.
        T = filed(T), t0 = filed(t0), f0 = filed(f0);
        float start, stop;
        SourceBand(T, f0, start, stop);
        const SourceBandTexts texts = SourceBandEditTexts(start, stop, T, t0, f0);
        if (c.startText) {
            EXPECT_EQ(texts.start, c.startText);
            EXPECT_EQ(texts.stop, c.stopText);
        } else {
            // Only the need for more digits is checked here, not how many. For 0.0004 to 1 GHz the
            // centre is 0.5002, while a start read back as 0.000 makes a pulse centred at 0. The
            // checks below prove that the digits chosen are enough.
            EXPECT_NE(texts.start, Fmt("%6.3f", double(start)));
        }
        float T2, t02, f02;
        // The texts are turned back into a pulse and compared in the four-digit form of the file,
        // so differences too small to be filed do not count.
        SourcePulse(float(std::atof(texts.start.c_str())), float(std::atof(texts.stop.c_str())), T2, t02, f02);
        EXPECT_EQ(Fmt("%6.3e", double(T2)), Fmt("%6.3e", double(T)));
        EXPECT_EQ(Fmt("%6.3e", double(t02)), Fmt("%6.3e", double(t0)));
        EXPECT_EQ(Fmt("%6.3e", double(f02)), Fmt("%6.3e", double(f0)));
    }
}

// Valid codes run in pairs, positive sign first: direction 2 with sign 0 is entry 3, -Ey. Anything
// else must give -1. Direction 3 with sign 2 matters most here, because plain arithmetic on the
// two codes could land on a valid entry.
TEST(SourceBand, PolarisationEntries)
{
    struct {
        int direction, sign, index;
    } const cases[] = {{1, 1, 0}, {1, 0, 1}, {2, 1, 2}, {2, 0, 3}, {3, 1, 4}, {3, 0, 5},
                       {0, 1, -1}, {4, 1, -1}, {-3, 0, -1}, {3, 2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(SourcePolarisationIndex(c.direction, c.sign), c.index) << c.direction << " " << c.sign;
}

// ---- the page ----

constexpr int kNumber = IDC_SOURCE_NUMBER, kNumberChange = IDC_SOURCE_NUMBER_CHANGE, kNo = IDC_SOURCE_NO,
              kList = IDC_SOURCE_LIST, kType = IDC_SOURCE_TYPE, kPo = IDC_SOURCE_PO, kIs = IDC_SOURCE_IS,
              kIe = IDC_SOURCE_IE, kJs = IDC_SOURCE_JS, kJe = IDC_SOURCE_JE, kKs = IDC_SOURCE_KS, kKe = IDC_SOURCE_KE,
              kWave = IDC_SOURCE_WAVEFORM, kStart = IDC_SOURCE_START, kStop = IDC_SOURCE_STOP,
              kChange = IDC_SOURCE_CHANGE, kDelete = IDC_SOURCE_DELETE;
// The controls that are enabled and disabled together with the item being edited. The count, its
// Change button, the No edit and the list are not among them, so the test of the locked page adds
// those four itself.
const int kItemControls[] = {kType, kPo, kIs, kIe, kJs, kJe, kKs, kKe, kWave, kStart, kStop, kChange, kDelete};

// In the order of the selector's entries, while the stored codes start at 1: code 4 is entry 3,
// WG. The waveform names below follow the same rule.
const char* const kTypes[] = {"MS", "CPW", "STP", "WG"};
const char* const kWaves[] = {"GP", "SIN"};

using Sources = std::vector<ParamFileBuilder::Source>;

// Three sources: a baseband MS pulse 0..10 GHz, a SIN at 2.4 GHz (no width), a WG band 2..6 GHz.
Sources ThreeSources()
{
    // The first source leaves type, direction, sign and waveform at the builder's defaults, which
    // the page shows as MS, +Ez and GP. The delays are 3T rounded to the file's four digits: 3 x
    // 8.366e-11 = 2.5098e-10 becomes 2.510e-10.
    ParamFileBuilder::Source a, b, c;
    a.is = 1, a.ie = 2, a.js = 1, a.je = 1, a.ks = 0, a.ke = 1;
    a.T = 8.366e-11f, a.t0 = 2.510e-10f, a.f0 = 0.0f;
    b.type = 2, b.direction = 2, b.sign = 0, b.is = 0, b.ie = 3, b.js = 2, b.je = 2, b.ks = 0, b.ke = 0;
    b.waveform = 2, b.T = 0.0f, b.t0 = 0.0f, b.f0 = 2.4f;
    c.type = 4, c.direction = 1, c.sign = 1, c.is = 0, c.ie = 4, c.js = 0, c.je = 4, c.ks = 2, c.ke = 2;
    c.T = 4.183e-10f, c.t0 = 1.255e-9f, c.f0 = 4.0f;
    return {a, b, c};
}

// Opens the Source page on a given list of sources and gives scripts three views of it: the list
// box lines, the same lines rebuilt from the sheet's own copy, and the enabled controls. These are
// read inside a script, while the page is open.
class SourcePageTest : public PageTest<CSourceDlg> {
protected:
    SourcePageTest() : PageTest({IDD_SOURCE_DELETE}) {}
    template <class Script>
    void Show(const Sources& sources, const Script& script, int circuitCode = 1)
    {
        ParamFileBuilder b;
        b.sources = sources;
        Open(b, PAGE_SOURCE, circuitCode);
        // The base class is named because the Show declared here hides the inherited one. The
        // script is passed on unchanged, so it may take the page alone or the sheet and the page.
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CSourceDlg& page, int id = kList) { return ListBoxLines(page, id); }
    // The mirror's Source block as list lines, and its pulses.
    std::vector<std::string> MirrorLines()
    {
        std::vector<std::string> lines;
        const CParameter& m = pass->Sheet();
        // The sheet's arrays are used from index 1 up to and including the count. Codes must be in
        // range here, as they index the name tables directly, so the test with codes such as type
        // 7 does not call this.
        for (int n = 1; n <= m.m_sourceCount; ++n) {
            const int po = SourcePolarisationIndex(m.m_sourceDirection[n], m.m_sourceSign[n]);
            const char* const pos[] = {"+Ex", "-Ex", "+Ey", "-Ey", "+Ez", "-Ez"};
            lines.push_back(Fmt("%d\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%6.3f\t%6.3f", n, kTypes[m.m_sourceType[n] - 1],
                                pos[po], m.m_sourceIs[n], m.m_sourceIe[n], m.m_sourceJs[n], m.m_sourceJe[n],
                                m.m_sourceKs[n], m.m_sourceKe[n], kWaves[m.m_sourceWaveform[n] - 1],
                                double(m.m_sourceStartFreq[n]), double(m.m_sourceStopFreq[n])));
        }
        return lines;
    }
    // Number "Change", then the item controls.
    static std::string States(CSourceDlg& page)
    {
        // Gives one digit per group, 1 for enabled. "00" is the page at rest, and "01" means that
        // an item is open for editing while the count's Change button is still disabled.
        return EnableStates(page, {{kNumberChange}, {std::begin(kItemControls), std::end(kItemControls)}});
    }
};

// Lines count from 0 and items from 1, so DoubleClick(1) opens item 2.
PageStep DoubleClick(int line) { return DoubleClickLine(kList, line); }

const char* const kLine1 = "1\tMS\t+Ez\t1\t2\t1\t1\t0\t1\tGP\t 0.000\t10.000";
const char* const kLine2 = "2\tCPW\t-Ey\t0\t3\t2\t2\t0\t0\tSIN\t 2.400\t 2.400";
const char* const kLine3 = "3\tWG\t+Ex\t0\t4\t0\t4\t2\t2\tGP\t 2.000\t 6.000";
// A new item without its number, which Numbered puts in front, since the same text serves for item
// 4 and item 5.
const char* const kNew = "\tMS\t+Ez\t0\t0\t0\t0\t0\t0\tGP\t 0.000\t 0.000";
const char* const kNotOnList = "The input number is not on the list !!";
const char* const kPositions = "The input positions contain errors !!";
const char* const kFrequencies = "The input frequencies contain errors !!";
const char* const kSin = "The solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!";
const char* const kNoWidth = "The start and stop freq give a pulse of no width: the band must have a width !!";
const char* const kRange = "Must be between 1 and 20";

// Item 2 opened, then indices, band and the three selections, then "Change".
std::vector<PageStep> Store(const char* is, const char* ie, const char* start, const char* stop, int type = 0,
                        int po = 4, int wave = 0)
{
    // The number comes first because typing it opens the item's edits, and Change comes last
    // because it reads them all. The default selections 0, 4 and 0 are MS, +Ez and GP.
    return {Type(kNo, "2"),      Type(kIs, is),        Type(kIe, ie),         Type(kJs, "1"),
            Type(kJe, "1"),      Type(kKs, "0"),       Type(kKe, "1"),        Select(kType, type),
            Select(kPo, po),     Select(kWave, wave),  Type(kStart, start),   Type(kStop, stop),
            Click(kChange)};
}

// A script and the whole state expected after it. The list lines are also what the sheet's copy
// must hold. The start member is the raw text of the edit, so after storing a typed "0" it is
// still "0" and not " 0.000".
struct HandlerCase {
    const char* name;
    std::vector<PageStep> steps;
    std::vector<const char*> boxes;
    int confirmations;
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* start; // the Start edit
    const char* states;
    int selection;
    int typeShown; // the Type selector's entry, -1 none
};

// Callers renumber an existing line by passing it from its second character on, which works only
// while the old number has a single digit.
std::string Numbered(int n, const char* rest) { return Fmt("%d", n) + rest; }

const HandlerCase kHandlerCases[] = {
    {"opened on the last item", {}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3", " 2.000", "00", 2, 3},
    {"typing No after the count resets the count", {Type(kNumber, "5"), Type(kNo, "1")}, {}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "1", " 2.000", "01", 2, 3},
    {"grow to 5: new MS +Ez GP items of no band",
     {Type(kNumber, "5"), Click(kNumberChange)}, {}, 0, IDOK,
     {kLine1, kLine2, kLine3, Numbered(4, kNew), Numbered(5, kNew)}, "5", "4", " 0.000", "01", 3, 0},
    {"shrink confirmed shows the new last", {Type(kNumber, "1"), Click(kNumberChange)}, {}, 1, IDOK, {kLine1}, "1",
     "1", " 0.000", "01", 0, 0},
    {"count 21", {Type(kNumber, "21"), Click(kNumberChange)}, {kRange}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3",
     " 2.000", "00", 2, 3},
    {"count 0", {Type(kNumber, "0"), Click(kNumberChange)}, {kRange}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3",
     " 2.000", "00", 2, 3},
    {"count not a number", {Type(kNumber, "x"), Click(kNumberChange)}, {kRange}, 0, IDOK, {kLine1, kLine2, kLine3},
     "3", "3", " 2.000", "00", 2, 3},
    {"store a baseband", Store("0", "999", "0", "10"), {}, 0, IDOK,
     {kLine1, "2\tMS\t+Ez\t0\t999\t1\t1\t0\t1\tGP\t 0.000\t10.000", kLine3}, "3", "2", "0", "00", 1, 0},
    {"store a band with other selections", Store("1", "1", "2", "6", 2, 1, 0), {}, 0, IDOK,
     {kLine1, "2\tSTP\t-Ex\t1\t1\t1\t1\t0\t1\tGP\t 2.000\t 6.000", kLine3}, "3", "2", "2", "00", 1, 2},
    // The solver runs Gaussian pulses only: a SIN item is refused, saying so, whatever its band.
    {"SIN of one frequency", Store("0", "3", "2.4", "2.4", 1, 3, 1), {kSin}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "2", "2.4", "01", 2, 1},
    // A band of no width is stored as a pulse of width 0, which the solver refuses to run.
    {"GP band of no width", Store("0", "3", "5", "5"), {kNoWidth}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "5",
     "01", 2, 0},
    {"store SIN of a band", Store("0", "3", "2", "6", 1, 3, 1), {kSin}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "2", "01", 2, 1},
    // A number with more after it is refused with the message of its field.
    {"Start with a unit", Store("0", "3", "2.4GHz", "6"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "2.4GHz", "01", 2, 0},
    {"Stop with a decimal comma", Store("0", "3", "0", "4,5"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "0", "01", 2, 0},
    {"index with a fraction", Store("0", "3.5", "0", "10"), {kPositions}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "0", "01", 2, 0},
    {"index 1000", Store("0", "1000", "0", "10"), {kPositions}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "0",
     "01", 2, 0},
    {"index -1", Store("-1", "3", "0", "10"), {kPositions}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "0", "01",
     2, 0},
    {"ie below is", Store("3", "2", "0", "10"), {kPositions}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "0", "01",
     2, 0},
    {"Start 10000", Store("0", "3", "10000", "10000"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "10000", "01", 2, 0},
    {"Stop 0.0009", Store("0", "3", "0", "0.0009"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "0",
     "01", 2, 0},
    {"Stop 0.001", Store("0", "3", "0", "0.001"), {}, 0, IDOK,
     {kLine1, "2\tMS\t+Ez\t0\t3\t1\t1\t0\t1\tGP\t 0.000\t 0.001", kLine3}, "3", "2", "0", "00", 1, 0},
    {"Stop below Start", Store("0", "3", "5", "4"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "5",
     "01", 2, 0},
    {"Stop nan", Store("0", "3", "0", "nan"), {kFrequencies}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "0", "01",
     2, 0},
    {"store item 4", {Type(kNo, "4"), Click(kChange)}, {kNotOnList}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "4",
     " 2.000", "01", 2, 3},
    {"delete the first renumbers", {Type(kNo, "1"), Click(kDelete)}, {}, 1, IDOK,
     {Numbered(1, kLine2 + 1), Numbered(2, kLine3 + 1)}, "2", "1", " 2.400", "00", 0, 1},
    {"delete the last shows the new last", {Type(kNo, "3"), Click(kDelete)}, {}, 1, IDOK, {kLine1, kLine2}, "2", "2",
     " 2.400", "00", 1, 1},
    {"delete item 0 after the confirmation", {Type(kNo, "0"), Click(kDelete)}, {kNotOnList}, 1, IDOK,
     {kLine1, kLine2, kLine3}, "3", "0", " 2.000", "01", 2, 3},
    {"double-click shows the line's item", {Type(kNumber, "7"), DoubleClick(1)}, {}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "2", " 2.400", "01", 1, 1},
};

TEST_F(SourcePageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        // The messages are announced before the page opens, since they come up while the script is
        // running.
        for (const char* box : c.boxes)
            ui.Expect(box);
        confirmations = 0;
        confirmAnswer = c.confirmAnswer;
        std::vector<std::string> lines, mirror;
        CString number, no, start;
        std::string states;
        // -2 is neither a line nor the -1 for no selection, so a script that did not run can not
        // pass by accident.
        int selection = -2, typeShown = -2;
        Show(ThreeSources(), [&](CSourceDlg& page) {
            // Everything is read after the last step and inside the script, because the controls
            // and their texts are there only while the page is open.
            RunSteps(page, c.steps);
            lines = Lines(page);
            mirror = MirrorLines();
            number = TextOf(page, kNumber);
            no = TextOf(page, kNo);
            start = TextOf(page, kStart);
            states = States(page);
            selection = SelectionOf(page, kList);
            typeShown = SelectionOf(page, kType);
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(mirror, c.lines) << "the mirror follows every committed change";
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(typeShown, c.typeShown);
        EXPECT_EQ(confirmations, c.confirmations);
        if (c.confirmations > 0) {
            EXPECT_EQ(confirmCaption, "Source Deleting");
        }
        // Nothing left over means that each announced message really appeared. The record is then
        // cleared so that the next case starts with an empty one.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// A stored line shows the band as typed, read in double precision: 1.2345 is a little below
// 1.2345 as a double and a little above as a float.
TEST_F(SourcePageTest, AStoredLineShowsTheTypedBand)
{
    std::vector<std::string> lines;
    Show(ThreeSources(), [&](CSourceDlg& page) {
        TypeText(page, kNo, "3");
        TypeText(page, kStart, "1.2345");
        TypeText(page, kStop, "6");
        ClickControl(page, kChange);
        lines = Lines(page);
    });
    ASSERT_EQ(lines.size(), 3u);
    // Cutting at the last "GP" leaves the waveform and the two frequencies. In double precision
    // 1.2345 rounds down to 1.234; a value that had passed through a float would show 1.235.
    EXPECT_EQ(lines[2].substr(lines[2].rfind("GP")), "GP\t 1.234\t 6.000");
}

TEST_F(SourcePageTest, ChangeStoresThePulseOfTheBandInPageAndMirror)
{
    struct {
        const char *start, *stop;
        int wave;
        double f0, T;
    } const cases[] = {
        {"0", "10", 0, 0.0, 8.3660e-11},
        {"2", "6", 0, 4.0, 4.1830e-10},
        {"2.4", "2.5", 0, 2.45, 1.6732e-8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop);
        float T = -1, t0 = -1, f0 = -1, mT = -1, mt0 = -1, mf0 = -1;
        Show(ThreeSources(), [&](CSourceDlg& page) {
            RunSteps(page, Store("0", "3", c.start, c.stop, 0, 4, c.wave));
            // Index 2 is item 2, as the page's arrays count from 1 like the sheet's.
            T = page.m_sourcePulseWidth[2], t0 = page.m_sourcePulseDelay[2], f0 = page.m_sourceCenterFreq[2];
            const CParameter& m = pass->Sheet();
            mT = m.m_sourcePulseWidth[2], mt0 = m.m_sourcePulseDelay[2], mf0 = m.m_sourceCenterFreq[2];
        });
        EXPECT_NEAR(T, c.T, c.T * 1e-4);
        EXPECT_FLOAT_EQ(t0, 3.0f * T);
        EXPECT_NEAR(f0, c.f0, 1e-6);
        // Exact equality is meant: the sheet must hold the very floats of the page, not a pulse
        // worked out again from rounded texts.
        EXPECT_EQ(mT, T);
        EXPECT_EQ(mt0, t0);
        EXPECT_EQ(mf0, f0);
    }
}

TEST_F(SourcePageTest, PendingErrorsShowWhenThePageOpens)
{
    struct {
        int code;
        const char* no;
        const char* message;
    } const cases[] = {
        {1, "", "The number of sources should be within 1 and 20 !!"},
        {2, "2", "No. 2\nX-direction are all zero !!"},
        {3, "1", "No. 1\nY-direction are all zero !!"},
        {4, "2", "No. 2\nZ-direction are all zero !!"},
        {5, "3", "No. 3\nX-, Y- and Z-direction can not be all the same !!"},
        {6, "1", "No. 1\nThe input position is not valid !!"},
        {7, "2", "No. 2\nThe input frequency is not valid !!"},
        {8, "3", "No. 3\nThe solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!"},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.message);
        // Starting from a fresh error record keeps the code and number of the previous case out of
        // this one. Code 1 concerns the whole list, so it carries no number and its message has no
        // "No." line.
        errors = CParameterErrors();
        errors.m_errSource = p.code;
        errors.m_strSourceNo = p.no;
        ui.Expect(p.message);
        CString no;
        std::string states;
        Show(ThreeSources(), [&](CSourceDlg& page) {
            no = TextOf(page, kNo);
            states = States(page);
        });
        EXPECT_EQ(no, "3") << "the last item is shown, not the failing one";
        // With a pending error the item's controls are open at once, unlike the "00" of a page
        // opened without one.
        EXPECT_EQ(states, "01");
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Source");
        // The flags also carry other bits, such as the buttons, so only the icon part is compared.
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

TEST_F(SourcePageTest, TheReferenceCircuitsPageIsLockedButShowsItsSources)
{
    // The pending error shows that locking the page does not suppress its message.
    errors.m_errSource = 4;
    errors.m_strSourceNo = "2";
    ui.Expect("No. 2\nZ-direction are all zero !!");
    std::vector<std::string> lines;
    int enabled = 0;
    CString no;
    Show(ThreeSources(), [&](CSourceDlg& page) {
        lines = Lines(page);
        no = TextOf(page, kNo);
        // The two loops add up the enabled controls among the thirteen of the item and the four
        // around the list. One sum of 0 then proves that none of the seventeen can be used.
        for (int id : kItemControls)
            enabled += page.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0;
        for (int id : {kNumber, kNumberChange, kNo, kList})
            enabled += page.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0;
    }, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{kLine1, kLine2, kLine3}));
    EXPECT_EQ(no, "3");
    EXPECT_EQ(enabled, 0);
}

// Codes without a name must appear as plain numbers in the list and leave their selectors empty.
// Type 7, direction 5 and waveform 9 lie beyond the entries of their selectors.
TEST_F(SourcePageTest, OutOfRangeCodesShowNoSelectionAndTheirNumbers)
{
    Sources s = ThreeSources();
    s[0].type = 7;
    s[0].direction = 5;
    s[0].waveform = 9;
    std::string line;
    int type = -2, po = -2, wave = -2;
    Show(s, [&](CSourceDlg& page) {
        line = Lines(page)[0];
        TypeText(page, kNo, "1");
        // The page opens on the last item, so the first line is double-clicked to load item 1 into
        // the selectors.
        DoubleClickControl(page, kList, 5, 5);
        type = SelectionOf(page, kType);
        po = SelectionOf(page, kPo);
        wave = SelectionOf(page, kWave);
    });
    EXPECT_EQ(line, "1\t7\t5\t1\t2\t1\t1\t0\t1\t9\t 0.000\t10.000");
    EXPECT_EQ(type, -1);
    EXPECT_EQ(po, -1);
    EXPECT_EQ(wave, -1);
}

TEST_F(SourcePageTest, OkHandsEverySourceBackToTheSet)
{
    // This script takes the sheet as well, because OK belongs to the sheet and not to the page.
    Show(ThreeSources(), [&](CPropertySheet& sheet, CSourceDlg& page) {
        RunSteps(page, Store("0", "3", "1", "3", 1, 2, 0));
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The order matters: the sheet's values go into the set, the set is written, and only then is
    // the file read again, so the checks see what was really filed.
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    CReadPar back("in_par_m.dat");
    ASSERT_EQ(back.source_no, 3);
    // The columns are type, direction, sign, the six indices and the waveform. In the second row,
    // selector entries 1 and 2 became type 2 and direction 2 with sign 1, which is CPW along +Ey.
    // Rows count from 0 here, so the changed item 2 is row 1.
    const int expected[3][10] = {{1, 3, 1, 1, 2, 1, 1, 0, 1, 1}, {2, 2, 1, 0, 3, 1, 1, 0, 1, 1},
                                 {4, 1, 1, 0, 4, 0, 4, 2, 2, 1}};
    for (int n = 0; n < 3; ++n)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(back.source_prop[n][c], expected[n][c]) << n << " " << c;
    // Unchanged items keep their pulses; the changed one holds the pulse of 1..3 GHz.
    EXPECT_FLOAT_EQ(back.waveform_prop[0][0], 8.366e-11f);
    // Column 2 of a waveform row is the centre frequency, after the width in column 0 and the
    // delay in column 1.
    EXPECT_FLOAT_EQ(back.waveform_prop[2][2], 4.0f);
    EXPECT_FLOAT_EQ(back.waveform_prop[1][2], 2.0f);
    // The band 1 to 3 GHz: a pulse centred at 2 GHz whose spectrum has fallen to 0.001 at 1 GHz
    // from the centre (the file keeps four digits of T), delayed by 3T.
    EXPECT_NEAR(PulseSpectrum(back.waveform_prop[1][0], 1.0), 0.001, 2e-6);
    // Width and delay are rounded to four digits separately, so their ratio is not exactly 3:
    // 2.510e-9 / 8.366e-10 is about 3.0002.
    EXPECT_NEAR(back.waveform_prop[1][1] / back.waveform_prop[1][0], 3.0, 1e-3);
}

} // namespace
