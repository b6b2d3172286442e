// Runs that meet a full device, memory that runs out or values that cannot give finite fields:
// each ends through the failure exit with a "debug.log" line naming the cause, and no result
// file claims more than the run computed.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine.h"
#include "Event.h"
#include "FdtdSolver.h"
#include "FileUtil.h"
#include "Messages.h"
#include "SetupTestSupport.h"
#include "SolverMessages.h"
#include "TestSupport.h"

using namespace setup_test;

#if defined(__SANITIZE_ADDRESS__)
#define QUINTARA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTARA_ASAN 1
#endif
#endif

#if defined(QUINTARA_ASAN)
// The allocation hook of this test program under AddressSanitizer, which cannot run under an
// address-space limit: a single block above 512 MB is refused as an exhausted machine refuses it.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=512";
}
#endif

namespace {

ParamFileBuilder Circuit()
{
    ParamFileBuilder f;
    f.Grid(6, 5, 4).Steps(40);
    f.AddBox(0, 6, 0, 5, 0, 1, 3.38f).AddSource(3, 2, 2, 2, 2, 0, 1).AddObservation(3, 4, 4, 2, 2, 0, 1);
    return f;
}

ParamFileBuilder WithPattern(ParamFileBuilder f)
{
    f.patternFlag = 1;
    const int box[6] = {1, 5, 1, 4, 1, 3};
    std::copy(box, box + 6, f.vbox);
    f.patternFreqs = {10.0f};
    f.patternCuts = {0};
    return f;
}

ParamFileBuilder WithFieldPlot(ParamFileBuilder f)
{
    f.fieldPlotFlag = 1;
    f.fieldPlots = {{3, 2, 10.0f}};
    return f;
}

// The file's text with the first vacuum box's permeability replaced (the builder prints "%f",
// which cannot show such values).
std::string WithPermeability(const ParamFileBuilder& f, const char* mu)
{
    std::string t = f.Text();
    const std::string vacuum = "  1.000000 0.000000\n";
    const size_t at = t.find(vacuum);
    return at == std::string::npos ? t : t.replace(at, vacuum.size(), std::string("  ") + mu + " 0.000000\n");
}

// The rows of "output.dat": the last step whose row is whole, -1 for none.
int LastWholeRow(const std::string& text)
{
    int last = -1;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        int step;
        if (row >> step)
            last = step;
    }
    return last;
}

// A file's text, or "" for a link to a device (reading /dev/full never ends).
std::string ReadRegular(const char* path)
{
    struct stat st;
    if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return ReadTextFile(path);
}

struct FaultCase {
    const char* name;
    std::function<std::string()> file;     // the text of "in_par.dat"
    const char* fullDevice = nullptr;      // a file of the run that is a link to /dev/full
    bool dump = false;                     // the debug-dump switch
    const char* line;                      // the line that names the cause
    bool onStdout = false;                 // the line goes to standard output ("debug.log" is the failing file)
};

class FaultTest : public WorkDirTest {
protected:
    void TearDown() override { unsetenv("QUINTARA_DEBUG_DUMP"); }
};

TEST_F(FaultTest, EveryFailingWriteOrValueEndsTheRunFailedWithItsCause)
{
    const FaultCase cases[] = {
        {"output.dat on a full device", [] { return Circuit().Text(); }, "output.dat", false,
         "output.dat could not be written !!\n"},
        {"output_no.dat on a full device", [] { return Circuit().Text(); }, "output_no.dat", false,
         "output_no.dat could not be written !!\n"},
        {"debug.log on a full device", [] { return Circuit().Text(); }, "debug.log", false,
         "debug.log could not be written !!\n", true},
        {"check.dat on a full device", [] { return Circuit().Text(); }, "check.dat", true,
         "check.dat could not be written !!\n"},
        {"pattern.dat on a full device", [] { return WithPattern(Circuit()).Text(); }, "pattern.dat", false,
         "pattern.dat file write error! \n"},
        {"current.dat on a full device", [] { return WithFieldPlot(Circuit()).Text(); }, "current.dat", false,
         "current.dat file write error! \n"},
        {"a permeability whose fields grow past any float", [] { return WithPermeability(Circuit(), "1e-38"); },
         nullptr, false, "The fields are no longer finite numbers at step "},
        {"a permeability that gives no finite H coefficient", [] { return WithPermeability(Circuit(), "1e-45"); },
         nullptr, false, "Input error: dielectric box 1: permeability = 1.4013e-45 gives an H coefficient that is not a finite number !!\n"},
        {"cells of 3e38 m",
         [] {
             ParamFileBuilder f = Circuit();
             f.cellSize = 3e38f;
             return f.Text();
         },
         nullptr, false, "Input error: Delta X segment 1: the axis is inf m long, not a finite length !!\n"},
        {"a pattern frequency of 3e38 GHz",
         [] {
             ParamFileBuilder f = WithPattern(Circuit());
             f.patternFreqs = {3e38f};
             return f.Text();
         },
         nullptr, false, "Input error: radiation pattern frequency 1: frequency = 3e+38 GHz is not a finite number in hertz !!\n"},
        {"a field-plot frequency of 3e38 GHz",
         [] {
             ParamFileBuilder f = WithFieldPlot(Circuit());
             f.fieldPlots[0].freq = 3e38f;
             return f.Text();
         },
         nullptr, false, "Input error: field plot 1: frequency = 3e+38 GHz is not a finite number in hertz !!\n"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"in_par.dat", "output.dat", "output_no.dat", "debug.log", "check.dat", "pattern.dat",
                              "current.dat"})
            ::unlink(f);
        ASSERT_TRUE(WriteTextFile("in_par.dat", c.file()));
        ASSERT_TRUE(WriteTextFile("output_no.dat", "-1"));
        if (c.fullDevice) {
            ::unlink(c.fullDevice);
            ASSERT_EQ(::symlink("/dev/full", c.fullDevice), 0);
        }
        if (c.dump)
            setenv("QUINTARA_DEBUG_DUMP", "1", 1);
        else
            unsetenv("QUINTARA_DEBUG_DUMP");

        testing::internal::CaptureStdout();
        const RunRecord rec = RunHere();
        const std::string out = testing::internal::GetCapturedStdout();

        EXPECT_EQ(rec.result, 0u);
        EXPECT_EQ(rec.last(), WM_SOLVER_FAILED);
        // The window is told when the log cannot hold the reason.
        EXPECT_EQ(rec.lastWParam, c.onStdout ? kRunLogNotWritten : 0);
        EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), WM_SOLVER_FINISHED), 0);
        const std::string where = c.onStdout ? out : ReadRegular("debug.log");
        EXPECT_NE(where.find(c.line), std::string::npos) << where.substr(where.size() > 400 ? where.size() - 400 : 0);

        // Nothing claims more than was computed: no row past the checkpoint's step, no number
        // that is not finite, no partial transform file.
        const std::string rows = ReadRegular("output.dat");
        for (const char* bad : {"nan", "inf"})
            EXPECT_EQ(rows.find(bad), std::string::npos) << bad;
        const std::string last = ReadRegular("output_no.dat");
        if (!c.fullDevice || std::string(c.fullDevice) != "output_no.dat") {
            ASSERT_FALSE(last.empty());
            EXPECT_LE(std::atoi(last.c_str()), LastWholeRow(rows));
        }
        struct stat st;
        for (const char* transform : {"pattern.dat", "current.dat"})
            EXPECT_NE(::lstat(transform, &st) == 0 && S_ISREG(st.st_mode), true) << transform;
    }
}

// A "debug.log" that cannot be created: a run goes on without it, and one that fails tells the
// window that no log holds its reason.
TEST_F(FaultTest, ARunWithoutItsLogSaysSoWhenItFails)
{
    ASSERT_EQ(::mkdir("debug.log", 0755), 0);
    struct Case {
        const char* name;
        int cells;
        UINT last;
        WPARAM wParam;
    };
    for (const Case& c : {Case{"a good run finishes", 4, WM_SOLVER_FINISHED, 0},
                          Case{"a grid of one cell fails", 1, WM_SOLVER_FAILED, kRunLogNotWritten}}) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f = Circuit();
        f.Grid(c.cells, c.cells, c.cells).Steps(2);
        f.dielectrics.clear();
        ASSERT_TRUE(WriteTextFile("in_par.dat", f.Text()));
        testing::internal::CaptureStdout();
        const RunRecord rec = RunHere();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(rec.last(), c.last);
        EXPECT_EQ(rec.lastWParam, c.wParam);
    }
}

// The loop ends for every step count the reader takes: an nmax of INT_MAX runs until stopped.
TEST_F(FaultTest, TheLargestStepCountRunsAndStops)
{
    ParamFileBuilder f = Circuit();
    f.Steps(INT_MAX);
    ASSERT_TRUE(f.Write());
    CEvent stop(false, false);
    EngineOptions options;
    options.stop = &stop;
    options.afterStep = [&](const SolverRun&, int n) {
        if (n == 3)
            stop.SetEvent();
    };
    std::mutex mutex;
    std::vector<UINT> messages;
    const HWND hwnd = RegisterHandle([&](HWND, UINT msg, WPARAM, LPARAM) {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(msg);
    });
    EXPECT_EQ(FdtdSolverRun(hwnd, options), 1u);
    UnregisterHandle(hwnd);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), WM_SOLVER_STOPPED);
    EXPECT_EQ(LastWholeRow(ReadTextFile("output.dat")), 3);
    EXPECT_EQ(ReadTextFile("output_no.dat"), "3");
}

// ---- memory that runs out, in a child process ----

// Exit status of a run in the child: 10 failed with WM_SOLVER_FAILED last, 11 finished, 12
// anything else.
int RunAndReport(int threads)
{
    std::mutex mutex;
    UINT last = 0;
    const HWND hwnd = RegisterHandle([&](HWND, UINT msg, WPARAM, LPARAM) {
        std::lock_guard<std::mutex> lock(mutex);
        last = msg;
    });
    EngineOptions options;
    options.threads = threads;
    const unsigned result = FdtdSolverRun(hwnd, options);
    UnregisterHandle(hwnd);
    if (result == 0 && last == WM_SOLVER_FAILED)
        return 10;
    if (result == 1 && last == WM_SOLVER_FINISHED)
        return 11;
    return 12;
}

// The line a run writes for memory that ran out, or "" when there is none.
std::string OutOfMemoryLine(const std::string& log)
{
    const size_t at = log.find("Memory Allocation Error: ");
    if (at == std::string::npos)
        return {};
    return log.substr(at, log.find('\n', at) - at);
}

// The solver tool itself under a file-size limit that "output.dat" outgrows: the tool ignores
// the limit's signal as every program does, so the run ends failed with its message in
// "debug.log" instead of the process being killed with the file cut. The child gives the signal
// back its default action before the exec, so only the tool's own start-up can ignore it.
TEST_F(FaultTest, TheSolverToolUnderAFileSizeLimitEndsTheRunFailed)
{
    ParamFileBuilder f = Circuit();
    f.Steps(2000);
    ASSERT_TRUE(f.Write());
    ASSERT_TRUE(WriteTextFile("output_no.dat", "-1"));
    ChildLimits limits;
    limits.fileSize = 20480;
    limits.seconds = 300;
    const std::string folder = dir.path();
    const int status = RunInChild(limits, [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const int out = ::open("run.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0)
            return 126;
        ::execl(QUINTARA_SOLVER_RUN, "solver_run", "--threads", "1", folder.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    EXPECT_EQ(status, 1) << "killed by signal " << -status;
    const std::string out = ReadTextFile("run.out");
    const std::string last = "WM_SOLVER_FAILED\n";
    EXPECT_TRUE(out.size() >= last.size() && out.compare(out.size() - last.size(), last.size(), last) == 0) << out;
    EXPECT_NE(DebugLogText().find("output.dat could not be written !!\n"), std::string::npos);
}

TEST_F(FaultTest, AGridTooLargeForMemoryFailsNamingItsFirstArray)
{
    ParamFileBuilder f = Circuit();
    f.Grid(600, 600, 600).Steps(2);
    f.dielectrics.clear();
    ASSERT_TRUE(f.Write());
    ChildLimits limits;
    // Under AddressSanitizer the program's allocation hook refuses the block instead.
    if (!kAddressSanitizer)
        limits.addressSpace = VirtualSize() + (512ull << 20);
    EXPECT_EQ(RunInChild(limits, [] { return RunAndReport(1); }), 10);
    EXPECT_EQ(OutOfMemoryLine(DebugLogText()),
              "Memory Allocation Error: int array ID_mapping[601][601][601] of 868327204 bytes could not be made !!");
}

// Limits between nothing and enough fall into every allocation of the run, on its worker threads
// too: each run either finishes or fails naming what it could not make, and none crashes.
TEST_F(FaultTest, EveryAllocationOfTheRunIsChecked)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
    ParamFileBuilder f = Circuit();
    f.Grid(120, 120, 120).Steps(2);
    f.dielectrics.clear();
    f.AddBox(0, 120, 0, 120, 0, 20, 3.38f);
    ASSERT_TRUE(f.Write());
    const unsigned long long base = VirtualSize();
    const unsigned long long node = 121ull * 121 * 121;
    int failed = 0, finished = 0;
    for (const int perNode : {4, 8, 16, 24, 32, 40, 48, 64, 72, 80, 96, 112, 128, 200}) {
        SCOPED_TRACE(perNode);
        ::unlink("debug.log");
        ChildLimits limits;
        limits.addressSpace = base + perNode * node;
        const int status = RunInChild(limits, [] { return RunAndReport(4); });
        ASSERT_TRUE(status == 10 || status == 11) << "status " << status;
        const std::string line = OutOfMemoryLine(DebugLogText());
        if (status == 10) {
            ++failed;
            EXPECT_NE(line.find(" bytes could not be made !!"), std::string::npos) << line;
        } else {
            ++finished;
            EXPECT_EQ(line, "");
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(finished, 0);
}

} // namespace
