// The reader of the solver's result files and the conversion of a run's "output.dat" into a
// circuit's result file; standard C++ only.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "AllocationHooks.h"
#include "FileUtil.h"
#include "ResultFiles.h"
#include "SolverOutput.h"
#include "TestSupport.h"

namespace {

using Status = SolverOutputReader::Status;

struct ExpectedRow {
    int step;
    std::vector<float> values;
};

struct ReaderCase {
    const char* name;
    std::optional<std::string> text; // nullopt: no file
    int values;
    std::vector<ExpectedRow> rows; // every row Next gives before it answers false
    Status status;
    int line;
};

void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << c.name;
}

// A NaN the run wrote reads back as a NaN of either sign.
bool SameValue(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

const float kInf = std::numeric_limits<float>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();

const ReaderCase kReaderCases[] = {
    {"AGoodFileGivesEveryRowAfterTheLineOfBlanks",
     "    \n 0 1.00000e-01  2.00000e-01\n 1 -3.00000e-01  4.00000e+02\n", 2,
     {{0, {0.1f, 0.2f}}, {1, {-0.3f, 400.0f}}}, Status::End, 3},
    {"CrLfLinesReadAsLf", "    \r\n 0 1.5 2.5\r\n 1 3.5 4.5\r\n", 2, {{0, {1.5f, 2.5f}}, {1, {3.5f, 4.5f}}},
     Status::End, 3},
    {"BlankLinesHoldNoRowAndTheLastLineNeedsNoNewline", "\n 0 1 2\n\n \t\n 7 3 4", 2,
     {{0, {1.0f, 2.0f}}, {7, {3.0f, 4.0f}}}, Status::End, 5},
    {"AShortRowEndsTheReadingBeforeTheGoodRowsAfterIt", "    \n 0 1 2\n 1 3\n 2 5 6\n", 2, {{0, {1.0f, 2.0f}}},
     Status::ShortRow, 3},
    {"ARowWithAnExtraValueIsRefused", "    \n 0 1 2 9\n", 2, {}, Status::LongRow, 2},
    {"ANonNumberValueIsRefused", "    \n 0 1 2\n 1 3 x\n", 2, {{0, {1.0f, 2.0f}}}, Status::NotANumber, 3},
    {"ANumberWithTextAfterItIsRefused", " 0 1.5abc 2\n", 2, {}, Status::NotANumber, 1},
    {"AStepThatIsNoIntegerIsRefused", " 0.5 1 2\n", 2, {}, Status::NotANumber, 1},
    {"AMissingFileIsUnreadable", std::nullopt, 2, {}, Status::Unreadable, 0},
    {"AFileOfBlanksHoldsNoRow", "    \n", 2, {}, Status::End, 1},
    // What a run writes for a vanishing or a diverging field is still its value.
    {"SubnormalInfiniteAndNanValuesAreNumbers", " 0 1.40130e-45 inf -nan\n", 3, {{0, {1.40130e-45f, kInf, kNan}}},
     Status::End, 1},
    // A count from a header that the line cannot hold takes no more memory than the line.
    {"ACountNoLineCanHoldIsAShortRow", "    \n 0 1 2\n", 100000000, {}, Status::ShortRow, 2},
};

class Reader : public ::testing::TestWithParam<ReaderCase> {
protected:
    TempDir dir;
};

TEST_P(Reader, ReadsTheRowsItCanAndSaysWhyItStopped)
{
    const ReaderCase& c = GetParam();
    if (c.text) {
        ASSERT_TRUE(WriteTextFile("output.dat", *c.text));
    }
    std::vector<SolverOutputRow> rows;
    rows.reserve(c.rows.size());
    const AllocationPeak counted;
    SolverOutputReader reader("output.dat", c.values);
    EXPECT_EQ(reader.IsOpen(), c.text.has_value());
    for (SolverOutputRow row; reader.Next(row);)
        rows.push_back(row);
    // The stream's buffer, then a few bytes per byte of the file.
    EXPECT_LE(counted.Peak(), (64u << 10) + 8 * (c.text ? c.text->size() : 0));
    EXPECT_EQ(reader.status(), c.status);
    EXPECT_EQ(reader.line(), c.line);
    SolverOutputRow after;
    EXPECT_FALSE(reader.Next(after)) << "a stopped reader stays stopped";
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].step, c.rows[r].step) << "row " << r;
        ASSERT_EQ(rows[r].values.size(), c.rows[r].values.size()) << "row " << r;
        for (size_t v = 0; v < rows[r].values.size(); ++v)
            EXPECT_TRUE(SameValue(rows[r].values[v], c.rows[r].values[v]))
                << "row " << r << " value " << v << ": " << rows[r].values[v];
    }
}

INSTANTIATE_TEST_SUITE_P(SolverOutput, Reader, ::testing::ValuesIn(kReaderCases),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST(LastStep, ReadsOneIntegerAndLeavesTheStepAloneOtherwise)
{
    struct Row {
        const char* name;
        std::optional<std::string> text;
        bool read;
        int step;
    };
    const Row rows[] = {
        {"a checkpoint", "40", true, 40},
        {"no step complete yet", "-1", true, -1},
        {"CR LF and blanks around it", " 7\r\n", true, 7},
        {"an empty file", "", false, 0},
        {"no file", std::nullopt, false, 0},
        {"text after the number", "4x", false, 0},
        {"two numbers", "4 5", false, 0},
    };
    TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeleteFile("output_no.dat");
        if (row.text) {
            ASSERT_TRUE(WriteTextFile("output_no.dat", *row.text));
        }
        int step = 12345;
        EXPECT_EQ(ReadLastStep("output_no.dat", step), row.read);
        EXPECT_EQ(step, row.read ? row.step : 12345);
    }
    ASSERT_TRUE(ResetLastStep("output_no.dat"));
    EXPECT_EQ(ReadTextFile("output_no.dat"), "-1");
}

// The conversion alone: an "output.dat" shorter than its checkpoint says is no run's whole output.
TEST(ResultFiles, AnOutputMissingAnAnnouncedRowFailsAndKeepsTheOldResult)
{
    TempDir dir;
    ASSERT_TRUE(WriteTextFile("output.dat", "    \n 0 1.0e-01  2.0e-01\n 1 3.0e-01  4.0e-01\n"));
    ASSERT_TRUE(WriteTextFile("output_m.dat", "old"));
    ResultFileHeader h;
    h.nmaxRun = 4;
    h.observeNo = 1;
    EXPECT_EQ(WriteResultFile("output.dat", "output_m.dat", h, 4, 2), "output.dat");
    EXPECT_EQ(ReadTextFile("output_m.dat"), "old");
    EXPECT_EQ(WriteResultFile("missing.dat", "output_m.dat", h, 4, 1), "missing.dat");

    EXPECT_EQ(WriteResultFile("output.dat", "output_m.dat", h, 3, 1), "");
    EXPECT_EQ(ReadTextFile("output_m.dat"), "4   1   0.00000e+00  0.00000e+00  0.000000\n\n"
                                            "0   1.00000e-01   2.00000e-01    \n"
                                            "1   3.00000e-01   4.00000e-01    \n"
                                            "2   0.000000   0.000000    \n"
                                            "3   0.000000   0.000000    \n"
                                            "4   0.000000   0.000000    \n");
}

// A FIFO or a folder in the place of "output.dat" or "output_no.dat" is read (and written) as a
// file that cannot be opened, at once: the open never waits on the FIFO. In a child with a
// time-out of its own.
TEST(ResultFiles, AFileThatIsNotRegularIsUnreadableWithoutWaiting)
{
    TempDir dir;
    ASSERT_TRUE(WriteTextFile("output_m.dat", "old"));
    ExpectForEachFileThatIsNotRegular([](const std::string& file) {
        SolverOutputReader reader(file, 1);
        SolverOutputRow row;
        const bool unreadable = !reader.IsOpen() && !reader.Next(row) && reader.status() == Status::Unreadable;
        int step = 12345;
        const bool noStep = !ReadLastStep(file, step) && step == 12345;
        ResultFileHeader h;
        h.nmaxRun = 2;
        h.observeNo = 1;
        const bool notConverted = WriteResultFile(file, "output_m.dat", h, 2, 1) == file;
        // Nor is the "-1" of a coming run written into it.
        const bool notReset = !ResetLastStep(file);
        return (unreadable ? 0 : 1) | (noStep ? 0 : 2) | (notConverted ? 0 : 4) | (notReset ? 0 : 8);
    });
    EXPECT_EQ(ReadTextFile("output_m.dat"), "old");
}

} // namespace
