// The CPUs this process may really use: the CPUs of its affinity mask, lowered by a CPU quota of
// its control group where one is set (cgroup v2 "cpu.max", v1 "cpu.cfs_quota_us" over
// "cpu.cfs_period_us", the smallest along the group's path). The hardware's count alone says
// nothing of a taskset, a container or a desktop's limits.
#pragma once

#include <string>

struct CpuBudget {
    int affinity = 1; // CPUs in the affinity mask
    int quota = 0;    // whole CPUs the quota allows (at least 1); 0: no quota
    int usable() const { return quota > 0 && quota < affinity ? quota : affinity; }
};

// Reads the budget of the calling process. `root` prefixes every path read ("/proc/self/...",
// the cgroup mounts), so a test can hand it a tree of its own; "" reads the real system. The
// affinity mask is the calling thread's (sched_getaffinity), whatever the root.
CpuBudget ReadCpuBudget(const std::string& root = "");

// Whole CPUs of a quota: the quota over the period, rounded down, at least 1; 0 for no quota
// ("max", -1 or text that does not parse). Rounded down, because workers that wait for each other
// every step lose far more to a throttled period than to one CPU left idle.
int QuotaCpus(long long quota, long long period);
// The same from the text of a cgroup v2 "cpu.max" file ("max 100000", "150000 100000").
int CpuMaxCpus(const std::string& text);
