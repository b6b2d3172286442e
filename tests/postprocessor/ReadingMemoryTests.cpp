// The memory the viewer's reading takes: within a small factor of the file's size, whatever the
// file's first line claims. Allocations are counted through the test hook on operator new
// while a test reads.
#include <gtest/gtest.h>

#include <cstdio>

#include "AllocationHooks.h"
#include "Format.h"
#include "PlotData.h"
#include "TestSupport.h"

namespace {

// The peak of the bytes allocated and not yet freed while `read` runs.
template <typename F>
long long PeakWhile(F read)
{
    const AllocationPeak peak;
    read();
    return static_cast<long long>(peak.Peak());
}

struct MemoryCase {
    const char* name;
    const char* kind;
    const char* file;
    std::string text;
    PlotStatus status;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

std::string LongWaveforms(int rows)
{
    std::string text = Fmt("%d  3\n", rows - 1);
    for (int n = 0; n < rows; ++n)
        AppendFmt(text, "%d  %8.4e  %8.4e  %8.4e  %8.4e  \n", n, 1e-3 * n, -2e-3, 0.5, 1.0 / (n + 1));
    return text;
}

std::string LongCurrents(int last)
{
    std::string text = Fmt("%d  %d\n1  1\n0  %d  1.000e-03\n0  %d  1.000e-03\n", last, last, last + 1, last + 1);
    for (int u = 1; u <= last; ++u) {
        for (int v = 1; v <= last; ++v)
            AppendFmt(text, "%d %d %8.4e %6.2f %8.4e %6.2f\n", u, v, 1e-3, 12.5, 2e-3, -45.0);
        text += "\n";
    }
    return text;
}

// A row of a million values where two are counted.
std::string OneVeryLongRow()
{
    std::string text = "0  1\n0.5";
    for (int i = 0; i < 1000000; ++i)
        text += " 1";
    return text + "\n";
}

const MemoryCase kCases[] = {
    {"ARowOfAMillionValues", "SParameters", "Spar.dat", OneVeryLongRow(), PlotStatus::Failed},
    {"LongWaveforms", "TimeDomainWaveforms", "time.dat", LongWaveforms(100000), PlotStatus::Ready},
    // The first line claims a billion rows of a thousand values; the file holds two lines.
    {"HugeClaimedRows", "TimeDomainWaveforms", "time.dat", "999999999  999\n0  1.0\n", PlotStatus::Failed},
    {"HugeClaimedSParameters", "SParameters", "Spar.dat", "2000000000  1000\n0  1.0  2.0\n", PlotStatus::Failed},
    {"LargestCurrentPlaneClaimed", "Current", "fieldcur.dat", "1000  1000\n0  0\n1 1 1 2 3 4\n", PlotStatus::Failed},
    {"WholeCurrentPlane", "Current", "fieldcur.dat", LongCurrents(300), PlotStatus::Ready},
};

class ReadingMemory : public ::testing::TestWithParam<MemoryCase> {
protected:
    TempDir dir;
};

TEST_P(ReadingMemory, StaysWithinASmallFactorOfTheFile)
{
    const MemoryCase& c = GetParam();
    ASSERT_TRUE(WriteTextFile("PPflag.log", std::string(c.kind) + "\n"));
    ASSERT_TRUE(WriteTextFile(c.file, c.text));
    PlotStatus status = PlotStatus::Failed;
    std::string message;
    const long long bytes = PeakWhile([&] {
        PlotData data;
        status = ReadPlotData(data, message);
    });
    EXPECT_EQ(status, c.status) << message;
    // A small file still takes the stream's buffers.
    const long long bound = 2 * (long long)c.text.size() + (1 << 16);
    EXPECT_LE(bytes, bound) << "file of " << c.text.size() << " bytes";
    std::printf("%s: file %zu bytes, peak %lld bytes\n", c.name, c.text.size(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadingMemory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
