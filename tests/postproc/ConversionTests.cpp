// The readers of the result pair, "pattern.dat" and "current.dat", and the data files written
// from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Format.h"
#include "PatternCurrent.h"
#include "PostFiles.h"
#include "PostTestSupport.h"
#include "ResultPair.h"
#include "SParameters.h"
#include "TestSupport.h"

namespace {

// Drives the readers and writers with small text files and checks the messages and output that
// come back. A helper builds the input, the test writes it under the fixed name its reader opens,
// the reader fills a table and returns a message, and a writer turns that table into the file the
// test reads back. An empty message means success, so it is asserted before the table is used. The
// names carry no directory, and the files in the fixture's TempDir are what the steps of a test
// share.
const ResultFileHeader kHeader{2, 1, 1e-12f, 1.5e-11f, 0.0f};

// Rows of nobs voltages: V_c(n) = 10 n + c.
std::vector<std::vector<float>> Rows(int N, int nobs)
{
    // The loop includes N, so a step count of 2 gives three rows. With one observation they hold
    // 1, 11 and 21, so a value tells which step and column it came from.
    std::vector<std::vector<float>> rows;
    for (int n = 0; n <= N; ++n) {
        std::vector<float> row;
        for (int c = 1; c <= nobs; ++c)
            row.push_back(float(10 * n + c));
        rows.push_back(row);
    }
    return rows;
}

// Takes the row and column counts from the header itself, so a header changed beforehand still
// agrees with the rows below it. A refusal is then due to the header's value and not to a wrong
// number of rows.
std::string Pair(const ResultFileHeader& h)
{
    return ResultFileText(h, Rows(h.nmaxRun, h.observeNo));
}

// One input pair and the exact message ReadResultPair must return for it; an empty message means
// the pair is accepted.
struct PairCase {
    const char* name;
    std::optional<std::string> main;      // nullopt: no file
    std::optional<std::string> reference;
    std::string message;
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PairCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// The header comes by value, so kHeader itself stays unchanged. A plain function pointer is enough
// as long as the lambdas passed in capture nothing.
ResultFileHeader With(ResultFileHeader h, void (*change)(ResultFileHeader&))
{
    change(h);
    return h;
}

// Has to stay above the table: objects in one source file are initialised in the order of their
// definitions, and the cases copy this text.
const std::string kGood = Pair(kHeader);

// The cases spoil one thing at a time where they can. TimeStepTooSmall gives both files the same
// step, so the refusal cannot come from a mismatch; 10 ns at 1e-18 s would be 1e10 steps. The step
// count 536870913 is 2^29 + 1. The last case sets the pulse width to 0 in both files and passes,
// so zero is a legal width while a negative one is not.
const PairCase kPairCases[] = {
    {"MissingMainNamesOnlyTheMainFile", std::nullopt, kGood, "Programmetic error ! No output_m.dat file"},
    {"MissingReference", kGood, std::nullopt, "Programmetic error ! No output_r.dat file"},
    {"MainStepCountZero", Pair(With(kHeader, [](ResultFileHeader& h) { h.nmaxRun = 0; })), kGood, kCorruptedMessage},
    {"MainNoObservation", "2   0   1.00000e-12  1.50000e-11  0.000000\n\n0 0\n1 0\n2 0\n", kGood, kCorruptedMessage},
    {"MainTimeStepZero", Pair(With(kHeader, [](ResultFileHeader& h) { h.dt = 0; })), kGood, kCorruptedMessage},
    {"MainPulseWidthNegative", Pair(With(kHeader, [](ResultFileHeader& h) { h.T = -1e-12f; })), kGood,
     kCorruptedMessage},
    {"ReferenceCentreFrequencyNegative", kGood, Pair(With(kHeader, [](ResultFileHeader& h) { h.f0 = -1; })),
     kCorruptedMessage},
    {"TimeStepsDifferInTheLastDigit", kGood, Pair(With(kHeader, [](ResultFileHeader& h) { h.dt = 1.00001e-12f; })),
     kCorruptedMessage},
    {"CentreFrequenciesDiffer", kGood, Pair(With(kHeader, [](ResultFileHeader& h) { h.f0 = 1; })),
     kCorruptedMessage},
    {"PulseWidthsDiffer", kGood, Pair(With(kHeader, [](ResultFileHeader& h) { h.T = 1e-11f; })), kCorruptedMessage},
    {"HeaderNotANumber", "2   1   x  1.5e-11  0\n\n", kGood, kCorruptedMessage},
    {"HeaderShort", "2   1   1e-12\n", kGood, kCorruptedMessage},
    {"EmptyFile", "", kGood, kCorruptedMessage},
    {"RowsMissing", kGood.substr(0, kGood.rfind("2   ")), kGood, kCorruptedMessage},
    {"RowNotANumber", "2   1   1e-12  1.5e-11  0\n\n0 0 1\n1 0 abc\n2 0 3\n", kGood, kCorruptedMessage},
    {"RowShort", "2   1   1e-12  1.5e-11  0\n\n0 0 1\n1 0\n2 0 3\n", kGood, kCorruptedMessage},
    {"RowHoldsNan", "2   1   1e-12  1.5e-11  0\n\n0 0 1\n1 0 nan\n2 0 3\n", kGood, kCorruptedMessage},
    // More steps than a transform can take, or a time step so small that 10 ns would.
    {"StepCountBeyondTheTransform", "536870913   1   1e-12  1.5e-11  0\n\n0 0 1\n", kGood, kCorruptedMessage},
    {"TimeStepTooSmall", "2   1   1e-18  1.5e-11  0\n\n0 0 1\n1 0 2\n2 0 3\n",
     "2   1   1e-18  1.5e-11  0\n\n0 0 1\n1 0 2\n2 0 3\n", kCorruptedMessage},
    {"ZeroPulseWidthAndCarrierPass", Pair(With(kHeader, [](ResultFileHeader& h) { h.T = 0; })),
     Pair(With(kHeader, [](ResultFileHeader& h) { h.T = 0; })), ""},
};

class ResultPairRead : public ::testing::TestWithParam<PairCase> {
protected:
    // gtest builds a new fixture object for each case, so a file written by one case does not
    // stand in for one that another case leaves out.
    TempDir dir;
};

TEST_P(ResultPairRead, AnswersTheFirstFailure)
{
    const PairCase& c = GetParam();
    if (c.main) {
        ASSERT_TRUE(WriteTextFile("output_m.dat", *c.main));
    }
    if (c.reference) {
        ASSERT_TRUE(WriteTextFile("output_r.dat", *c.reference));
    }
    WaveformTable table;
    EXPECT_EQ(ReadResultPair(table), c.message);
}

// The case name becomes part of the test name, so gtest needs it to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ResultPairRead, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Conversions : public ::testing::Test {
protected:
    TempDir dir;
};

// Incident is the reference V1, reflected is the main V1 minus the reference V1, and further
// columns are the main V2 onwards. At step 1 that is 22, 11 - 22 = -11, then 12 and 13. The first
// line holds the last step and the last column index, which equals the main observation count.
TEST_F(Conversions, TimeFileHoldsIncidentReflectedAndTransmittedWaves)
{
    struct Case {
        int mainObs, refObs;
        std::string expected;
    };
    const Case cases[] = {
        // V1 main 10n + 1, reference 10n + 1 scaled by 2 below: incident 2(10n+1), reflected -(10n+1).
        {1, 1,
         "2  1\n0  2.0000e+00  -1.0000e+00  \n1  2.2000e+01  -1.1000e+01  \n2  4.2000e+01  -2.1000e+01  \n"},
        // The main count decides the columns; the reference is read with its own count.
        {3, 2,
         "2  3\n0  2.0000e+00  -1.0000e+00  2.0000e+00  3.0000e+00  \n1  2.2000e+01  -1.1000e+01  1.2000e+01  "
         "1.3000e+01  \n2  4.2000e+01  -2.1000e+01  2.2000e+01  2.3000e+01  \n"},
    };
    for (const Case& c : cases) {
        ResultFileHeader m = kHeader, r = kHeader;
        m.observeNo = c.mainObs;
        r.observeNo = c.refObs;
        // Only the reference is doubled. With equal rows the reflected wave would be 0 everywhere,
        // and swapped files would go unnoticed.
        auto refRows = Rows(2, c.refObs);
        for (auto& row : refRows)
            for (float& v : row)
                v *= 2;
        ASSERT_TRUE(WriteTextFile("output_m.dat", ResultFileText(m, Rows(2, c.mainObs))));
        ASSERT_TRUE(WriteTextFile("output_r.dat", ResultFileText(r, refRows)));
        WaveformTable table;
        ASSERT_EQ(ReadResultPair(table), "");
        ASSERT_EQ(WriteTimeFile(table), "");
        EXPECT_EQ(ReadTextFile("time.dat"), c.expected) << c.mainObs << " " << c.refObs;
    }
}

TEST_F(Conversions, RowsBeyondAFilesOwnStepCountAreZero)
{
    ResultFileHeader m = kHeader, r = kHeader;
    // Only the step count differs; the time step, pulse width and centre frequency must still
    // match, or the pair would be refused.
    r.nmaxRun = 4;
    ASSERT_TRUE(WriteTextFile("output_m.dat", ResultFileText(m, Rows(2, 1))));
    ASSERT_TRUE(WriteTextFile("output_r.dat", ResultFileText(r, Rows(4, 1))));
    WaveformTable table;
    ASSERT_EQ(ReadResultPair(table), "");
    // The table takes the larger of the two step counts, so the longer file loses no rows.
    ASSERT_EQ(table.S, 4);
    // Steps 3 and 4 have no main row: the reflected wave is minus the incident one.
    EXPECT_EQ(table.At(3, 0), 31.0f);
    EXPECT_EQ(table.At(3, 1), -31.0f);
    EXPECT_EQ(table.At(4, 1), -41.0f);
    ASSERT_EQ(WriteTimeFile(table), "");
    EXPECT_EQ(ReadTextFile("time.dat").substr(0, 6), "4  1\n0");
}

TEST_F(Conversions, SparLevelsOfZeroMagnitudesAreBounded)
{
    // The main V2 is 0 throughout; the incident wave is 0 while the main V1 is not.
    ResultFileHeader h{3, 2, 1e-9f, 0.0f, 0.0f};
    // The reflected wave is 1 - 0 = 1 at each step while the incident and transmitted waves are 0.
    // S11 thus divides by zero and S21 is zero over zero.
    ASSERT_TRUE(WriteTextFile("output_m.dat", ResultFileText(h, {{1, 0}, {1, 0}, {1, 0}, {1, 0}})));
    ASSERT_TRUE(WriteTextFile("output_r.dat", ResultFileText(h, {{0, 0}, {0, 0}, {0, 0}, {0, 0}})));
    WaveformTable table;
    ASSERT_EQ(ReadResultPair(table), "");
    SParameterSpectra spectra;
    ASSERT_EQ(ComputeSParameters(table, spectra), "");
    ASSERT_EQ(WriteSparFile(table, spectra), "");
    const std::string spar = ReadTextFile("Spar.dat");
    // 10 ns is 10 steps: 16 bins, all of them for a pulse of no width.
    EXPECT_EQ(spar.substr(0, spar.find('\n')), "15  1");
    // At frequency 0 a non-zero level over a zero one is held at +400 dB, and zero over zero gives
    // -400 dB.
    EXPECT_NE(spar.find("0.000000  4.0000e+02  -4.0000e+02  \n"), std::string::npos) << spar;
    EXPECT_EQ(spar.find("nan"), std::string::npos);
    EXPECT_EQ(spar.find("inf"), std::string::npos);
}

// Writes 181 rows per sweep, theta 0 to 180. Only the first sweep carries m1; the others hold 9 in
// that column, about 19 dB, so a reader that took a later sweep would give a visibly different
// result.
std::string PatternRows(int frequencies, int cuts, float m1, float m2)
{
    std::string text;
    for (int f = 0; f < frequencies; ++f)
        for (int c = 0; c < cuts; ++c)
            for (int theta = 0; theta <= 180; ++theta)
                text += Fmt("%f %d %d %6.3e %6.3e \n", 1.0 + f, 30 * c, theta, f == 0 && c == 0 ? m1 : 9.0, m2);
    return text;
}

TEST_F(Conversions, PatternTakesTheFirstSweepInDb)
{
    ASSERT_TRUE(WriteTextFile("pattern.dat", PatternRows(2, 3, 1.0f, 0.1f)));
    PatternTable table;
    ASSERT_EQ(ReadPattern(table), "");
    ASSERT_EQ(WriteRadpatFile(table), "");
    const std::string radpat = ReadTextFile("radpat.dat");
    // The magnitudes 1 and 0.1 become 20 log10 = 0 and -20 dB.
    EXPECT_EQ(radpat.substr(0, 36), "180  1\n0  0.0000e+00  -2.0000e+01  \n");
    EXPECT_NE(radpat.find("\n180  0.0000e+00  -2.0000e+01  \n"), std::string::npos);
    // One header line and 181 angles; the five further sweeps in the input add nothing.
    EXPECT_EQ(std::count(radpat.begin(), radpat.end(), '\n'), 182);

    // The same table is read into again, so the values of the first read must be replaced. A
    // magnitude of 0 has no logarithm and is given as -400 dB.
    ASSERT_TRUE(WriteTextFile("pattern.dat", PatternRows(1, 1, 0.0f, 1.0f)));
    ASSERT_EQ(ReadPattern(table), "");
    EXPECT_EQ(table.theta[0], -400.0f);
}

TEST_F(Conversions, PatternFilesThatAreNotWholeAreRefused)
{
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::string message;
    };
    const std::string whole = PatternRows(1, 1, 1.0f, 1.0f);
    // The short sweep loses just its row for 180 degrees. The two bad rows are put in front of or
    // into otherwise whole data, so the row count alone would not refuse them.
    const Case cases[] = {
        {"Missing", std::nullopt, "Programmetic error ! No pattern.dat file"},
        {"Empty", "", kCorruptedMessage},
        {"ShortOfOneSweep", whole.substr(0, whole.rfind("1.000000 0 180")), kCorruptedMessage},
        {"RowNotANumber", "x" + whole, kCorruptedMessage},
        {"NegativeMagnitude", "1.0 0 0 -1.0 1.0\n" + whole, kCorruptedMessage},
    };
    for (const Case& c : cases) {
        // The iterations share one directory, so the file of the previous case must go before a
        // case that has none.
        std::remove("pattern.dat");
        if (c.text) {
            ASSERT_TRUE(WriteTextFile("pattern.dat", *c.text));
        }
        PatternTable table;
        EXPECT_EQ(ReadPattern(table), c.message) << c.name;
    }
}

// A block of current.dat: A x B plane, region lines, nodes with component 1 = (u, -v) and
// component 2 = (re2, im2).
std::string CurrentBlock(int A, int B, int R1, int R2, float re2 = 0, float im2 = 1)
{
    std::string text = Fmt("%d %d \n%d %d \n", A, B, R1, R2);
    for (int r = 0; r < R1 + R2; ++r)
        text += Fmt("%d  %d  %8.3e \n", r, r + 1, 1e-3);
    // Nodes run from 1 to A - 1 and 1 to B - 1, v fastest. A 3 x 2 plane has two nodes, and a
    // plane with A or B of 1 has none.
    for (int u = 1; u < A; ++u)
        for (int v = 1; v < B; ++v)
            text += Fmt("3 4 %f %d %d %6.3e %6.3e %6.3e %6.3e \n", 2.5, u, v, double(u), double(-v), double(re2),
                        double(im2));
    return text + "\n";
}

TEST_F(Conversions, CurrentGivesMagnitudesAndPhasesOfTheFirstBlock)
{
    // The second block differs in plane size and region counts, so any use of it would change the
    // expected text.
    ASSERT_TRUE(WriteTextFile("current.dat", CurrentBlock(3, 2, 1, 0, -1, 0) + CurrentBlock(5, 5, 2, 2)));
    CurrentTables tables;
    ASSERT_EQ(ReadCurrent(tables), "");
    ASSERT_EQ(WriteFieldcurFile(tables), "");
    // Node (1, 1): 1 - i has |1 - i| = 1.4142 at -45 degrees; -1 + 0i is 1 at 180 degrees.
    EXPECT_EQ(ReadTextFile("fieldcur.dat"), "2  1\n1  0\n0  1  1.000e-03\n"
                                            "1 1 1.4142e+00 -45.00 1.0000e+00 180.00\n\n"
                                            "2 1 2.2361e+00 -26.57 1.0000e+00 180.00\n\n");

    struct Phase {
        float re, im, degrees;
    };
    // The origin has no direction, and its phase is defined as 0.
    for (const Phase& p : {Phase{-1, 0, 180}, Phase{0, 1, 90}, Phase{0, 0, 0}, Phase{1, 0, 0}})
        EXPECT_NEAR(CurrentPhase(p.re, p.im), p.degrees, 1e-4) << p.re << " " << p.im;
    EXPECT_EQ(CurrentMagnitude(0, 0), 0.0f);
}

TEST_F(Conversions, CurrentPlanesOfOneLineWriteNoNodes)
{
    struct Case {
        int A, B, R1, R2;
        std::string expected;
    };
    // A blank line closes each u line even when it holds no nodes: 3 x 1 has u = 1 and 2 and ends
    // in two blank lines, 1 x 4 has no u at all and ends after its regions.
    const Case cases[] = {
        {1, 4, 1, 1, "0  3\n1  1\n0  1  1.000e-03\n1  2  1.000e-03\n"},
        {3, 1, 0, 1, "2  0\n0  1\n0  1  1.000e-03\n\n\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteTextFile("current.dat", CurrentBlock(c.A, c.B, c.R1, c.R2)));
        CurrentTables tables;
        ASSERT_EQ(ReadCurrent(tables), "");
        ASSERT_EQ(WriteFieldcurFile(tables), "");
        EXPECT_EQ(ReadTextFile("fieldcur.dat"), c.expected) << c.A << " x " << c.B;
    }
}

TEST_F(Conversions, CurrentHeadersAreBoundedBeforeTheySizeAnything)
{
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::string message;
    };
    const std::string whole = CurrentBlock(3, 3, 1, 1);
    // Plane sizes are accepted from 1 to 1000. The last case needs only its header, because 1000 x
    // 1 has no nodes and the region counts are 0. NodesMissing cuts at the last "3 4", which
    // starts the last node line, and leaves three of four nodes.
    const Case cases[] = {
        {"Missing", std::nullopt, "Programmetic error ! No current.dat file"},
        {"Empty", "", kCorruptedMessage},
        {"PlaneSizeZero", "0 3 \n1 1 \n", kCorruptedMessage},
        {"PlaneSizeBeyondAThousand", "1001 3 \n1 1 \n", kCorruptedMessage},
        {"HugePlaneSize", "2000000000 2000000000 \n1 1 \n", kCorruptedMessage},
        {"NegativeRegionCount", "3 3 \n-1 1 \n", kCorruptedMessage},
        {"HugeRegionCountTheFileDoesNotHold", "3 3 \n2000000000 1 \n0 1 1e-3\n", kCorruptedMessage},
        {"NodesMissing", whole.substr(0, whole.rfind("3 4")), kCorruptedMessage},
        {"NodeNotANumber", "3 3 \n0 0 \n3 4 2.5 1 1 x 0 0 0\n", kCorruptedMessage},
        {"ThousandIsAccepted", "1000 1 \n0 0 \n", ""},
    };
    for (const Case& c : cases) {
        std::remove("current.dat");
        if (c.text) {
            ASSERT_TRUE(WriteTextFile("current.dat", *c.text));
        }
        CurrentTables tables;
        EXPECT_EQ(ReadCurrent(tables), c.message) << c.name;
    }
}

} // namespace
