// What the post-processing commands take of memory: every table is sized from what its input
// file can hold, so a short file whose header claims a huge count is refused with its message
// and costs no more than a small multiple of its size, counted by the allocation hook.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AllocationHooks.h"
#include "PostFiles.h"
#include "PostProcessing.h"
#include "PostTestSupport.h"
#include "TestSupport.h"

namespace {

// A header of 61 bytes with one row: the step count claims fifty million steps.
const std::string kHugeSteps = "50000000   1   1.00000e-12  1.50000e-11  0.000000\n\n0   0   1 \n";
const std::string kHugeObservations = "3   100000000   1.00000e-12  1.50000e-11  0.000000\n\n0   0   1 \n";

std::string GoodPair(int N, int nobs)
{
    const ResultFileHeader h{N, nobs, 1e-12f, 1.5e-11f, 0.0f};
    std::vector<std::vector<float>> rows(size_t(N) + 1, std::vector<float>(size_t(nobs), 0.5f));
    return ResultFileText(h, rows);
}

unsigned long long FileBytes(const char* file)
{
    struct stat st;
    return ::stat(file, &st) == 0 ? static_cast<unsigned long long>(st.st_size) : 0;
}

struct BoundCase {
    const char* name;
    void (*run)(PostProcessingHost&);
    std::vector<std::pair<const char*, std::string>> files;
    std::string message;
};

void PrintTo(const BoundCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kNoProgram = "Could not start FDTD core.\nReturn status code is 2";

const BoundCase kBoundCases[] = {
    {"TimeDomainWaveformOfAPairClaimingFiftyMillionSteps", RunTimeDomainWaveform,
     {{"output_m.dat", kHugeSteps}, {"output_r.dat", kHugeSteps}}, kCorruptedMessage},
    {"SParametersOfAPairClaimingFiftyMillionSteps", RunSParameters,
     {{"output_m.dat", kHugeSteps}, {"output_r.dat", kHugeSteps}}, kCorruptedMessage},
    {"AReferenceClaimingFiftyMillionSteps", RunTimeDomainWaveform,
     {{"output_m.dat", GoodPair(3, 1)}, {"output_r.dat", kHugeSteps}}, kCorruptedMessage},
    {"AMainClaimingAHundredMillionObservationPoints", RunTimeDomainWaveform,
     {{"output_m.dat", kHugeObservations}, {"output_r.dat", GoodPair(3, 1)}}, kCorruptedMessage},
    // Whole files that disagree: the wide main file is short, the reference long and narrow.
    {"APairWhoseTableWouldOutgrowBothFiles", RunTimeDomainWaveform,
     {{"output_m.dat", GoodPair(1, 2000)}, {"output_r.dat", GoodPair(2000, 1)}}, kCorruptedMessage},
    {"CurrentClaimingAThousandByAThousandNodes", RunCurrent, {{"current.dat", "1000 1000 \n0 0 \n"}},
     kCorruptedMessage},
    {"PatternOfOneRow", RunRadiationPattern, {{"pattern.dat", "1.0 0 0 1.0 1.0\n"}}, kCorruptedMessage},
    // Results as a run writes them: read whole, memory stays a small multiple of the files.
    {"AWholePairOfTwentyThousandSteps", RunTimeDomainWaveform,
     {{"output_m.dat", GoodPair(20000, 3)}, {"output_r.dat", GoodPair(20000, 3)}}, kNoProgram},
    {"AWholeCurrentBlock", RunCurrent,
     {{"current.dat",
       [] {
           std::string t = "200 200 \n0 0 \n";
           for (int u = 1; u < 200; ++u)
               for (int v = 1; v < 200; ++v)
                   t += "3 1 1.0 " + std::to_string(u) + " " + std::to_string(v) + " 1 0 0 1\n";
           return t;
       }()}},
     kNoProgram},
};

class MemoryBound : public WorkDirTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(MemoryBound, StaysWithinASmallMultipleOfTheInput)
{
    const BoundCase& c = GetParam();
    unsigned long long input = 0;
    for (const auto& [file, text] : c.files) {
        ASSERT_TRUE(WriteTextFile(file, text));
        input += FileBytes(file);
    }
    RecordingHost host;
    host.projectDir = dir.path();
    host.programDir = dir.file("no-such-folder/");
    ui.Expect(c.message);
    size_t peak = 0;
    {
        const AllocationPeak counted;
        c.run(host);
        peak = counted.Peak();
    }
    // Streams, lines and the launch's own few blocks, then four bytes per byte of input: the
    // table and the data file's text.
    const unsigned long long bound = (256u << 10) + 4 * input;
    EXPECT_LE(peak, bound) << "peak " << peak << " bytes for " << input << " bytes of input";
}

INSTANTIATE_TEST_SUITE_P(Commands, MemoryBound, ::testing::ValuesIn(kBoundCases),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

} // namespace
