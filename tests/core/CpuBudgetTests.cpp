// The CPUs a run may use: the affinity mask of the calling thread, and a cgroup CPU quota read
// from a tree laid out as /proc and /sys would be.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "CpuBudget.h"
#include "TestSupport.h"

namespace {

// One file of a fake tree. The path has no leading slash because the test joins it to the root
// with one, and the text is written as given, so each row supplies its own newlines.
struct FakeFile {
    std::string path; // below the fake root
    std::string text;
};

// One row of the table. An empty file list means that nothing is created, not even the root
// folder, so the reader is given a root that does not exist.
struct QuotaCase {
    const char* name;
    std::vector<FakeFile> files;
    int quota; // whole CPUs, 0 for none
};

// Creates the parent folders of a file and leaves the last component to the file itself:
// "r/proc/self/cgroup" gives r, r/proc and r/proc/self. The search starts at 1 so that a leading
// slash yields no empty name. The result of mkdir is ignored since files of one case share
// folders; a folder that is really missing makes the write after it fail.
void MakeDirs(const std::string& path)
{
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        ::mkdir(path.substr(0, at).c_str(), 0755);
}

const char* const kV2Mount = "30 25 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";
// The memory mount comes first and the cpu mount's folder has a comma in its name, so a reader
// must pick the line by its controller, not by its position.
const char* const kV1Mounts =
    "31 25 0:27 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n"
    "32 25 0:28 / /sys/fs/cgroup/cpu,cpuacct rw - cgroup cgroup rw,cpu,cpuacct\n";

class CpuBudgetTest : public WorkDirTest {};

TEST_F(CpuBudgetTest, QuotaFromTheControlGroupTree)
{
    // The expected number is quota divided by period, rounded down but never below 1, since 0
    // stands for no quota: 250000/100000 gives 2 and 50000/100000 gives 1. Along /a/b the ratios
    // are compared, not the raw quotas: 300000/100000 is 3, 400000/200000 is 2, so 2 holds. In the
    // container row the mount's root equals the group, so its file lies right at the mount point.
    const std::vector<QuotaCase> cases = {
        {"v2 two CPUs", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/run\n"},
                         {"sys/fs/cgroup/run/cpu.max", "200000 100000\n"}}, 2},
        {"v2 no limit", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/run\n"},
                         {"sys/fs/cgroup/run/cpu.max", "max 100000\n"}}, 0},
        {"v2 a part CPU rounds down", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/run\n"},
                                       {"sys/fs/cgroup/run/cpu.max", "250000 100000\n"}}, 2},
        {"v2 under one CPU gives one", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/run\n"},
                                        {"sys/fs/cgroup/run/cpu.max", "50000 100000\n"}}, 1},
        {"v2 a parent's limit holds", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/a/b\n"},
                                       {"sys/fs/cgroup/a/cpu.max", "300000 100000\n"},
                                       {"sys/fs/cgroup/a/b/cpu.max", "max 100000\n"}}, 3},
        {"v2 the smallest along the path", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/a/b\n"},
                                            {"sys/fs/cgroup/a/cpu.max", "300000 100000\n"},
                                            {"sys/fs/cgroup/a/b/cpu.max", "400000 200000\n"}}, 2},
        {"v1 quota over period", {{"proc/self/mountinfo", kV1Mounts},
                                  {"proc/self/cgroup", "5:memory:/job\n4:cpu,cpuacct:/job\n"},
                                  {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "400000\n"},
                                  {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}}, 4},
        {"v1 no quota", {{"proc/self/mountinfo", kV1Mounts}, {"proc/self/cgroup", "4:cpu,cpuacct:/job\n"},
                         {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "-1\n"},
                         {"sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}}, 0},
        {"v1 memory controller only is no quota",
         {{"proc/self/mountinfo", "31 25 0:27 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n"},
          {"proc/self/cgroup", "5:memory:/job\n"},
          {"sys/fs/cgroup/memory/job/cpu.cfs_quota_us", "100000\n"},
          {"sys/fs/cgroup/memory/job/cpu.cfs_period_us", "100000\n"}}, 0},
        {"a container's mount shows its own group at the mount point",
         {{"proc/self/mountinfo", "30 25 0:26 /box /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
          {"proc/self/cgroup", "0::/box\n"}, {"sys/fs/cgroup/cpu.max", "300000 100000\n"}}, 3},
        {"a mount path with an escaped space",
         {{"proc/self/mountinfo", "30 25 0:26 / /sys/fs/cg\\040v2 rw - cgroup2 cgroup2 rw\n"},
          {"proc/self/cgroup", "0::/run\n"}, {"sys/fs/cg v2/run/cpu.max", "100000 100000\n"}}, 1},
        {"a quota file that does not parse", {{"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/run\n"},
                                              {"sys/fs/cgroup/run/cpu.max", "lots\n"}}, 0},
        {"no cgroup files at all", {}, 0},
    };
    int n = 0;
    for (const QuotaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a root of its own, or a quota file left by an earlier row would be read
        // in a later one.
        const std::string root = dir.path() + "root" + std::to_string(n++);
        for (const FakeFile& f : c.files) {
            const std::string path = root + "/" + f.path;
            MakeDirs(path);
            ASSERT_TRUE(WriteTextFile(path, f.text));
        }
        const CpuBudget budget = ReadCpuBudget(root);
        EXPECT_EQ(budget.quota, c.quota);
        // The fake tree does not set the affinity, which depends on the machine running the test,
        // so just its lower bound can be checked.
        EXPECT_GE(budget.affinity, 1);
        // With a quota of 4 on a machine that allows 2 CPUs the answer is 2; a quota of 0 must not
        // enter the minimum, or it would give 0 CPUs.
        EXPECT_EQ(budget.usable(), c.quota > 0 ? std::min(c.quota, budget.affinity) : budget.affinity);
    }
}

// A thread pinned to one CPU, as under "taskset -c 0", may use one CPU whatever the hardware has.
TEST_F(CpuBudgetTest, AffinityMaskOfThePinnedThread)
{
    int seen = 0, usable = 0;
    // The mask is changed in a thread of its own because pid 0 means the calling thread; the
    // test's main thread keeps its mask for the tests that follow. A failed ASSERT leaves just the
    // lambda, and seen and usable then stay 0 and fail the checks below.
    std::thread pinned([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
        int first = 0;
        // CPU 0 may lie outside the mask the test was started with, so the first allowed one is
        // looked up.
        while (!CPU_ISSET(first, &set))
            ++first;
        CPU_ZERO(&set);
        CPU_SET(first, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        const CpuBudget b = ReadCpuBudget();
        seen = b.affinity;
        usable = b.usable();
    });
    // The join must come before seen and usable are read, as the thread writes them without a
    // lock.
    pinned.join();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(usable, 1);
}

} // namespace
