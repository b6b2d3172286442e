#include "CpuBudget.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

int AffinityCount()
{
    // Masks grow until the kernel's fits (machines with more than 1024 CPUs).
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            break;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int rc = sched_getaffinity(0, size, set);
        const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (rc == 0)
            return std::max(1, count);
        if (errno != EINVAL)
            break;
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(hw);
}

struct Mount {
    std::string root;  // the group the mount shows at its mount point
    std::string point; // where it is mounted
    bool v2 = false;
};

// Unescapes the octal escapes of a mountinfo field ("\040" for a space).
std::string Unescape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            const std::string oct = s.substr(i + 1, 3);
            if (std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(std::stoi(oct, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The cgroup mounts that carry the cpu controller: v2 mounts and v1 mounts with "cpu" among
// their super options.
std::vector<Mount> CpuMounts(const std::string& mountinfo)
{
    std::vector<Mount> mounts;
    std::istringstream lines(mountinfo);
    std::string line;
    while (std::getline(lines, line)) {
        // id parent major:minor root point options [optional fields] - fstype source superoptions
        const size_t dash = line.find(" - ");
        if (dash == std::string::npos)
            continue;
        std::istringstream head(line.substr(0, dash)), tail(line.substr(dash + 3));
        std::string id, parent, dev, root, point, fstype, source, super;
        if (!(head >> id >> parent >> dev >> root >> point) || !(tail >> fstype >> source))
            continue;
        tail >> super;
        Mount m{Unescape(root), Unescape(point), fstype == "cgroup2"};
        if (!m.v2) {
            if (fstype != "cgroup")
                continue;
            bool cpu = false;
            std::istringstream opts(super);
            for (std::string o; std::getline(opts, o, ',');)
                cpu = cpu || o == "cpu";
            if (!cpu)
                continue;
        }
        mounts.push_back(m);
    }
    return mounts;
}

// The group of the process in the hierarchy of a v2 mount ("0::/path") or of the v1 hierarchy
// whose controllers include cpu ("4:cpu,cpuacct:/path"); false when the file names none.
bool GroupPath(const std::string& cgroupFile, bool v2, std::string& path)
{
    std::istringstream lines(cgroupFile);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t a = line.find(':');
        const size_t b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos)
            continue;
        const std::string controllers = line.substr(a + 1, b - a - 1);
        bool match = false;
        if (v2) {
            match = line.compare(0, a, "0") == 0 && controllers.empty();
        } else {
            std::istringstream list(controllers);
            for (std::string c; std::getline(list, c, ',');)
                match = match || c == "cpu";
        }
        if (match) {
            path = line.substr(b + 1);
            return true;
        }
    }
    return false;
}

long long ParseNumber(const std::string& text, bool* ok)
{
    std::istringstream in(text);
    long long v = 0;
    *ok = static_cast<bool>(in >> v);
    return v;
}

// The smallest quota along the group's path, from the group up to the mount's root.
int QuotaOf(const std::string& root, const Mount& m, const std::string& group)
{
    // The mount shows the hierarchy from m.root; a group outside it cannot be reached.
    std::string rel;
    if (m.root == "/")
        rel = group;
    else if (group.compare(0, m.root.size(), m.root) == 0
             && (group.size() == m.root.size() || group[m.root.size()] == '/'))
        rel = group.substr(m.root.size());
    else
        return 0;
    while (!rel.empty() && rel.back() == '/')
        rel.pop_back();
    int best = 0;
    for (;;) {
        const std::string dir = root + m.point + rel + "/";
        int cpus = 0;
        std::string text;
        if (m.v2) {
            if (ReadText(dir + "cpu.max", text))
                cpus = CpuMaxCpus(text);
        } else {
            std::string period;
            bool ok1 = false, ok2 = false;
            if (ReadText(dir + "cpu.cfs_quota_us", text) && ReadText(dir + "cpu.cfs_period_us", period)) {
                const long long q = ParseNumber(text, &ok1);
                const long long p = ParseNumber(period, &ok2);
                if (ok1 && ok2)
                    cpus = QuotaCpus(q, p);
            }
        }
        if (cpus > 0)
            best = best == 0 ? cpus : std::min(best, cpus);
        if (rel.empty())
            break;
        rel.erase(rel.rfind('/'));
    }
    return best;
}

} // namespace

int QuotaCpus(long long quota, long long period)
{
    if (quota <= 0 || period <= 0)
        return 0;
    return static_cast<int>(std::max(1LL, quota / period));
}

int CpuMaxCpus(const std::string& text)
{
    std::istringstream in(text);
    std::string quota;
    long long period = 100000;
    if (!(in >> quota) || quota == "max")
        return 0;
    in >> period;
    bool ok = false;
    const long long q = ParseNumber(quota, &ok);
    return ok ? QuotaCpus(q, period) : 0;
}

CpuBudget ReadCpuBudget(const std::string& root)
{
    CpuBudget budget;
    budget.affinity = AffinityCount();
    std::string mountinfo, cgroup;
    if (!ReadText(root + "/proc/self/mountinfo", mountinfo) || !ReadText(root + "/proc/self/cgroup", cgroup))
        return budget;
    for (const Mount& m : CpuMounts(mountinfo)) {
        std::string group;
        if (!GroupPath(cgroup, m.v2, group))
            continue;
        const int cpus = QuotaOf(root, m, group);
        if (cpus > 0)
            budget.quota = budget.quota == 0 ? cpus : std::min(budget.quota, cpus);
    }
    return budget;
}
