// The thread count a run chooses: from the CPUs it may use and the size of the grid, written in
// "debug.log"; and a fast run with more threads than CPUs, whose waits must block.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "CpuBudget.h"
#include "Engine.h"
#include "ParamFileBuilder.h"
#include "SolverRun.h"
#include "TestSupport.h"

namespace {

class ThreadChoiceTest : public WorkDirTest {};

TEST_F(ThreadChoiceTest, CountFollowsTheCpusAndTheWork)
{
    struct Case {
        const char* name;
        int cpus;
        long long cells;
        int threads;
    };
    const long long W = kMinCellsPerWorker;
    // The expected count is the number of whole shares of W in the grid, at least 1 and at most
    // the CPU count: 5.5 W holds 5 whole shares, below 15 CPUs, so 5; 100 W on 4 CPUs is capped at
    // 4; W - 1 holds none and still gets 1.
    const Case cases[] = {
        {"one CPU runs one thread", 1, 1000000, 1},
        {"no CPU count known runs one thread", 0, 1000000, 1},
        {"a large grid uses every CPU", 15, 200LL * 100 * 40, 15},
        {"a tiny grid runs on one thread", 15, W - 1, 1},
        {"each worker gets at least its share", 15, 5 * W + W / 2, 5},
        {"just enough work for two", 8, 2 * W, 2},
        {"work for more workers than CPUs", 4, 100 * W, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseThreadCount(c.cpus, c.cells), c.threads);
    }
}

// Gives the first matching line without its newline, or an empty string when the log has none.
std::string ThreadLine()
{
    const std::string log = ReadTextFile("debug.log");
    const size_t at = log.find("Solver threads: ");
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

ParamFileBuilder Grid(int i, int j, int k, int steps)
{
    ParamFileBuilder b;
    b.Grid(i, j, k).Steps(steps);
    b.AddSource(3, i / 2, i / 2, j / 2, j / 2, 0, k / 2);
    b.AddObservation(3, i / 2 + 1, i / 2 + 1, j / 2, j / 2, 0, k / 2);
    return b;
}

// Runs in a thread of its own, pinned to one CPU when asked, as "taskset -c 0" would.
unsigned RunOnThread(const EngineOptions& options, bool pinned)
{
    unsigned result = 0;
    // An affinity call with pid 0 acts on the calling thread, and threads started from it inherit
    // the mask. The pin therefore covers the run and its workers but ends with this thread,
    // leaving the test's own thread unpinned.
    std::thread t([&] {
        if (pinned) {
            cpu_set_t set;
            CPU_ZERO(&set);
            sched_getaffinity(0, sizeof set, &set);
            // The lowest CPU already allowed is taken, since CPU 0 may lie outside the set: with 4
            // to 7 allowed, this stops at 4.
            int first = 0;
            while (!CPU_ISSET(first, &set))
                ++first;
            CPU_ZERO(&set);
            CPU_SET(first, &set);
            // On failure the result stays 0, which the callers' check for 1 reports.
            if (sched_setaffinity(0, sizeof set, &set) != 0)
                return;
        }
        result = FdtdSolverRun(0, options);
    });
    t.join();
    return result;
}

TEST_F(ThreadChoiceTest, ChosenCountIsWrittenInTheDebugLog)
{
    const int cpus = ReadCpuBudget().usable();
    struct Case {
        const char* name;
        int i, j, k;
        int threads; // as asked
        bool pinned;
        std::string line;
    };
    const long long big = 40LL * 40 * 20;
    // The last two cases share a grid of 120 cells: left to choose, the run takes one thread,
    // while an explicit 3 is used as given.
    const Case cases[] = {
        {"chosen on this machine", 40, 40, 20, kChooseThreads, false,
         "Solver threads: " + std::to_string(ChooseThreadCount(cpus, big)) + " (usable CPUs: " + std::to_string(cpus) + ")"},
        {"chosen on one CPU", 40, 40, 20, kChooseThreads, true, "Solver threads: 1 (usable CPUs: 1)"},
        {"chosen for a tiny grid", 6, 5, 4, kChooseThreads, false,
         "Solver threads: 1 (usable CPUs: " + std::to_string(cpus) + ")"},
        {"asked for", 6, 5, 4, 3, false, "Solver threads: 3 (usable CPUs: " + std::to_string(cpus) + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Grid(c.i, c.j, c.k, 3).Write());
        EngineOptions options;
        options.threads = c.threads;
        EXPECT_EQ(RunOnThread(options, c.pinned), 1u);
        // ThreadLine takes the first match, so the log must start anew with each run.
        EXPECT_EQ(ThreadLine(), c.line);
    }
}

// Four threads on one CPU: every wait blocks, the run ends, and its fields are those of the
// reference loop.
TEST_F(ThreadChoiceTest, MoreThreadsThanCpusGiveTheReferenceFields)
{
    ASSERT_TRUE(Grid(12, 9, 8, 40).Write());
    std::vector<float> fields[2];
    for (int r = 0; r < 2; ++r) {
        EngineOptions options;
        options.loop = r == 0 ? UpdateLoop::Reference : UpdateLoop::Fast;
        options.threads = r == 0 ? 1 : 4;
        options.afterStep = [&](const SolverRun& run, int n) {
            if (n == run.nmax) {
                // E comes first and H after it, 3 N floats each; the cast makes the product a
                // size_t, not an int.
                fields[r].assign(run.Field_E, run.Field_E + 3 * static_cast<size_t>(run.N));
                fields[r].insert(fields[r].end(), run.Field_H, run.Field_H + 3 * static_cast<size_t>(run.N));
            }
        };
        ASSERT_EQ(RunOnThread(options, r == 1), 1u);
    }
    // Two empty vectors would compare equal, so this proves that the hook reached the last step.
    ASSERT_FALSE(fields[0].empty());
    EXPECT_EQ(ThreadLine(), "Solver threads: 4 (usable CPUs: 1)");
    // The comparison is exact, with no tolerance, and a NaN in either run fails it.
    EXPECT_TRUE(fields[0] == fields[1]);
}

} // namespace
