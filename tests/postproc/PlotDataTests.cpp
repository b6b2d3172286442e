// What the post-processor reads: "PPflag.log" and the data file it names, checked line by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sys/stat.h>

#include "PlotData.h"
#include "TestSupport.h"

namespace {

struct PlotCase {
    const char* name;
    std::optional<std::string> flag; // nullopt: no "PPflag.log"
    // Has to be the name the reader picks for the flag's kind, such as Spar.dat for SParameters;
    // the flag file itself holds only the kind.
    const char* file;
    std::optional<std::string> data;
    PlotStatus status;
    // Stays 0 for a current table, even a Ready one, since it has no x axis of this sort.
    size_t points; // x values to show
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

// In the curve files the first line holds the last row index and the last curve index, so "1  1"
// announces two rows of an x and two values, and "-1  1" announces none.
const PlotCase kCases[] = {
    {"TimeWaveforms", "TimeDomainWaveforms\n", "time.dat", "1  1\n0  1.0e+00  2.0e+00  \n1  3.0e+00  4.0e+00  \n",
     PlotStatus::Ready, 2},
    {"SParametersWithCrLf", "SParameters\r\n", "Spar.dat", "1  0\r\n0.000000  -1.0e+00  \r\n0.5  -2.0e+00  \r\n",
     PlotStatus::Ready, 2},
    {"OneRowIsWidened", "SParameters\n", "Spar.dat", "0  1\n2.000000  -1.0e+00  -2.0e+00  \n", PlotStatus::Ready, 2},
    {"NoRows", "SParameters\n", "Spar.dat", "-1  1\n", PlotStatus::NoRows, 0},
    {"CurrentTable", "Current\n", "fieldcur.dat", "2  1\n1  0\n0  1  1.000e-03\n1 1 1.0 2.0 3.0 4.0\n\n2 1 1 2 3 4\n\n",
     PlotStatus::Ready, 0},
    {"CurrentWithoutNodes", "Current\n", "fieldcur.dat", "0  3\n0  0\n", PlotStatus::NoRows, 0},
    {"NoFlagFile", std::nullopt, "time.dat", "0  0\n0  1\n", PlotStatus::Failed, 0},
    {"UnknownKind", "Voltages\n", "time.dat", "0  0\n0  1\n", PlotStatus::Failed, 0},
    {"MissingDataFile", "RadiationPattern\n", "radpat.dat", std::nullopt, PlotStatus::Failed, 0},
    {"FewerRowsThanCounted", "TimeDomainWaveforms\n", "time.dat", "2  0\n0  1\n1  2\n", PlotStatus::Failed, 0},
    {"MoreRowsThanCounted", "TimeDomainWaveforms\n", "time.dat", "0  0\n0  1\n1  2\n", PlotStatus::Failed, 0},
    {"RowWithAMissingValue", "RadiationPattern\n", "radpat.dat", "0  1\n0  1.0\n", PlotStatus::Failed, 0},
    {"ValueNotANumber", "RadiationPattern\n", "radpat.dat", "0  1\n0  1.0 nan\n", PlotStatus::Failed, 0},
    {"BadFirstLine", "SParameters\n", "Spar.dat", "x\n", PlotStatus::Failed, 0},
    {"CurrentNodeOutOfOrder", "Current\n", "fieldcur.dat", "2  1\n0  0\n2 1 1 2 3 4\n\n1 1 1 2 3 4\n\n",
     PlotStatus::Failed, 0},
};

class PlotDataRead : public ::testing::TestWithParam<PlotCase> {
protected:
    TempDir dir;
};

TEST_P(PlotDataRead, ShowsOnlyWholeFiles)
{
    const PlotCase& c = GetParam();
    // An empty optional writes no file, which is how the missing-file cases arise.
    if (c.flag) {
        ASSERT_TRUE(WriteTextFile("PPflag.log", *c.flag));
    }
    if (c.data) {
        ASSERT_TRUE(WriteTextFile(c.file, *c.data));
    }
    PlotData data;
    std::string message;
    EXPECT_EQ(ReadPlotData(data, message), c.status) << message;
    // NoRows needs a message too, not only Failed.
    if (c.status != PlotStatus::Ready) {
        EXPECT_FALSE(message.empty());
    }
    // Rejected files expect 0, so rows read before the error was met, as in FewerRowsThanCounted,
    // must not remain in data.
    EXPECT_EQ(data.x.size(), c.points);
    // The widened single row is covered as well: its x grows to two values, so each curve has to
    // grow with it.
    if (c.status == PlotStatus::Ready && !data.isTable) {
        for (const auto& curve : data.curves)
            EXPECT_EQ(curve.size(), data.x.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotDataRead, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A FIFO in the place of "PPflag.log" or of the data file is a file that cannot be read: the
// message says so at once instead of the window waiting on the FIFO for a writer. In a child
// with a time-out of its own.
TEST(PlotDataFiles, AFileThatIsNotRegularCannotBeReadAndIsNotWaitedOn)
{
    struct Case {
        const char* fifo;
        const char* message;
    };
    const Case cases[] = {
        {"PPflag.log", "PPflag.log cannot be read: no post-processing data to show."},
        {"time.dat", "time.dat cannot be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifo);
        TempDir dir;
        // For the first case this file is removed again and replaced by the FIFO. For the second
        // it stays regular, so that reading gets as far as time.dat.
        ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
        // mkfifo fails on a name that exists; where there is no such file, the failed remove does
        // not matter.
        std::remove(c.fifo);
        ASSERT_EQ(::mkfifo(c.fifo, 0644), 0);
        ChildLimits limits;
        // Opening a FIFO for reading normally blocks until a writer comes, so a reader that waits
        // runs into this limit and fails the test instead of hanging it.
        limits.seconds = 20;
        const int status = RunInChild(limits, [&] {
            PlotData data;
            std::string message;
            return ReadPlotData(data, message) == PlotStatus::Failed && message == c.message ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
    }
}

TEST(PlotDataValues, AOneRowFileSpansAUnitAroundItsX)
{
    TempDir dir;
    ASSERT_TRUE(WriteTextFile("PPflag.log", "SParameters\n"));
    ASSERT_TRUE(WriteTextFile("Spar.dat", "0  1\n2.000000  -1.0e+00  -2.0e+00  \n"));
    PlotData data;
    std::string message;
    ASSERT_EQ(ReadPlotData(data, message), PlotStatus::Ready);
    EXPECT_TRUE(data.widened);
    // The single x of 2 becomes 2 - 0.5 and 2 + 0.5. These values are exact in binary, so
    // comparing for equality is sound.
    EXPECT_EQ(data.x, (std::vector<float>{1.5f, 2.5f}));
    // Row 1 is the added one; it repeats the values of the file's only row, which draws each curve
    // as a level line.
    EXPECT_EQ((std::vector<float>{data.Value(1, 0), data.Value(1, 1)}), (std::vector<float>{-1.0f, -2.0f}));
    EXPECT_EQ(data.curveNames, (std::vector<std::string>{"|S11|", "|S21|"}));
}

} // namespace
