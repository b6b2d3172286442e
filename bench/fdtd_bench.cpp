// Solver speed: cell updates per second of the reference loop and of the fast loop (one thread,
// 1 to 8 threads where the machine has more CPUs, and the count a run chooses) on cubic vacuum
// grids with a dielectric slab and first-order Mur, a 200 x 100 x 40 grid, and the example
// project over its own 8000 steps; each row prints the threads it used; the machine's memory bandwidth from a triad loop in the same run and the
// fraction of the bandwidth bound that the largest grid reaches; the set-up time against one
// step; the memory held per node while stepping (measured in a process of its own).
//
//     fdtd_bench [--quick] [google-benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Engine.h"
#include "FileUtil.h"
#include "Format.h"
#include "MessageBox.h"
#include "Process.h"
#include "SolverRun.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bytes the update loops move per node and step: E and H read and written (2 x 24), each read
// once more by the other update (2 x 12), and the two 16-bit set numbers.
constexpr double kBytesPerCellStep = 2 * 24 + 2 * 12 + 2 * 2;

std::string g_examplesDir = QUINTARA_EXAMPLES_DIR;
bool g_quick = false;

struct Figures {
    int threads = 0;        // as the run used them
    double mcells = 0;      // million cell updates per second
    double setupSeconds = 0;
    double stepSeconds = 0; // one step
    long long cells = 0;
};
std::map<std::string, Figures> g_results;

// A vacuum grid of nx x ny x nz one-millimetre cells, a dielectric slab through its lower half,
// first-order Mur, a pulse at the centre and one observation point.
std::string boxGrid(int nx, int ny, int nz, int steps)
{
    const int ci = nx / 2, cj = ny / 2, ck = nz / 2;
    std::string s;
    AppendFmt(s, "1856\n\n0\n\n%d  %d  %d  %d  \n\n", nx, ny, nz, steps);
    for (int n : {nx, ny, nz})
        AppendFmt(s, "1\n   0  %d  1.000e-03  \n", n);
    s += "\n";
    AppendFmt(s, "1\n1  3  1  %d  %d  %d  %d  %d  %d  \n1  3.000e-11  9.000e-11  0.000e+00  \n\n", ci, ci, cj, cj,
              ck, ck);
    s += "1\n6\n\n";
    AppendFmt(s, "2\n0  0 %d 0 %d 0 %d  1.000000 0.000000  1.000000 0.000000\n", nx, ny, nz);
    AppendFmt(s, "0  0 %d 0 %d %d %d  4.000000 0.000000  1.000000 0.000000\n\n", nx, ny, nz / 4, nz / 2);
    s += "0\n\n\n\n\n";
    s += "0\n\n0\n\n0\n\n0\n\n0\n\n";
    AppendFmt(s, "1\n3  %d  %d  %d  %d  %d  %d  \n\n", ci + 2, ci + 2, cj, cj, ck, ck);
    s += "1  0\n\n0  \n\n0  0  0  0  0  0  \n0  \n\n0  \n\n0  \n\n0  \n\n6581\n";
    return s;
}

std::string cubicGrid(int n, int steps) { return boxGrid(n, n, n, steps); }

struct Workspace {
    std::string dir;
    std::string old;
    Workspace()
    {
        old = GetCurrentDirectory();
        char tmpl[] = "/tmp/fdtd-bench-XXXXXX";
        dir = AddTrailingSeparator(::mkdtemp(tmpl));
        SetCurrentDirectory(dir);
    }
    ~Workspace()
    {
        SetCurrentDirectory(old);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

bool writeFile(const std::string& name, const std::string& text)
{
    FILE* f = std::fopen(name.c_str(), "w");
    if (!f)
        return false;
    std::fputs(text.c_str(), f);
    return std::fclose(f) == 0;
}

// Runs the solver once on "in_par.dat" of the current folder and times the set-up and the steps;
// the rate counts the steps after the first `warmup` (0: all of them).
Figures timedRun(UpdateLoop loop, int threads, int warmup = 0)
{
    Figures f;
    Clock::time_point start = Clock::now(), loopStart, rateStart, loopEnd;
    int steps = 0;
    EngineOptions options;
    options.threads = threads;
    options.loop = loop;
    options.afterSetup = [&](const SolverRun& run) {
        loopStart = rateStart = Clock::now();
        f.cells = static_cast<long long>(run.imax) * run.jmax * run.kmax;
        f.threads = run.threads;
    };
    options.afterStep = [&](const SolverRun&, int) {
        ++steps;
        loopEnd = Clock::now();
        if (steps == warmup)
            rateStart = loopEnd;
    };
    if (FdtdSolverRun(0, options) != 1 || steps <= warmup) {
        std::fprintf(stderr, "fdtd_bench: the run failed\n");
        std::exit(1);
    }
    f.setupSeconds = std::chrono::duration<double>(loopStart - start).count();
    const double stepping = std::chrono::duration<double>(loopEnd - rateStart).count();
    const int counted = steps - warmup;
    f.stepSeconds = stepping / counted;
    f.mcells = static_cast<double>(f.cells) * counted / stepping / 1e6;
    return f;
}

int allCores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Grids by name: "40" .. "160" cubic, "200x100x40", "example".
struct Grid {
    std::string name;
    int nx, ny, nz;
};

int stepsFor(const Grid& g)
{
    const long long cells = static_cast<long long>(g.nx) * g.ny * g.nz;
    const int base = cells <= 64000 ? 400 : cells <= 700000 ? 300 : cells <= 900000 ? 100 : 40;
    return g_quick ? std::max(3, base / 10) : base;
}

void BM_Grid(benchmark::State& state, Grid g, UpdateLoop loop, int threads, std::string key)
{
    Workspace ws;
    writeFile("in_par.dat", boxGrid(g.nx, g.ny, g.nz, stepsFor(g)));
    Figures f;
    for (auto _ : state) {
        f = timedRun(loop, threads);
        state.SetIterationTime(f.stepSeconds);
    }
    state.counters["Mcells/s"] = f.mcells;
    state.counters["threads"] = f.threads;
    state.counters["setup_s"] = f.setupSeconds;
    g_results[key + " " + g.name] = f;
}

// The example over its own 8000 steps: its rate is that of a whole run, which the start of a
// run (caches, the first checkpoints) does not stand for. The quick run takes 800 steps and
// counts those after the first 300.
void BM_Example(benchmark::State& state, UpdateLoop loop, int threads, std::string key)
{
    Workspace ws;
    std::string text;
    ReadWholeFile(g_examplesDir + "/microstrip/in_par_m.dat", text);
    int warmup = 0;
    if (g_quick) {
        const std::string from = "80  34  14  8000  ";
        const size_t at = text.find(from);
        if (at != std::string::npos)
            text.replace(at, from.size(), "80  34  14  800  ");
        warmup = 300;
    }
    writeFile("in_par.dat", text);
    Figures f;
    for (auto _ : state) {
        f = timedRun(loop, threads, warmup);
        state.SetIterationTime(f.stepSeconds);
    }
    state.counters["Mcells/s"] = f.mcells;
    state.counters["threads"] = f.threads;
    g_results[key + " example"] = f;
}

// Triad a = b + s c over arrays far larger than the caches, on all cores.
double triadBandwidth()
{
    const size_t n = g_quick ? (size_t(1) << 23) : (size_t(1) << 25); // floats per array
    std::vector<float> a(n), b(n, 1.0f), c(n, 2.0f);
    const int threads = allCores();
    double best = 0;
    for (int rep = 0; rep < 5; ++rep) {
        const auto t0 = Clock::now();
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                const size_t lo = n * t / threads, hi = n * (t + 1) / threads;
                for (size_t i = lo; i < hi; ++i)
                    a[i] = b[i] + 3.0f * c[i];
            });
        for (std::thread& t : pool)
            t.join();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        // Read b and c, write a (with its read for ownership).
        best = std::max(best, 4.0 * sizeof(float) * n / s);
    }
    benchmark::DoNotOptimize(a.data());
    return best;
}

long residentBytes()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// In a process of its own: the largest resident size while the 160^3 grid steps, less the size
// before the run, per node.
int memoryProbe(int n)
{
    Workspace ws;
    writeFile("in_par.dat", cubicGrid(n, 4));
    const long before = residentBytes();
    long peak = 0;
    long long nodes = 0;
    EngineOptions options;
    options.threads = kChooseThreads;
    options.afterSetup = [&](const SolverRun& run) { nodes = run.N; };
    options.afterStep = [&](const SolverRun&, int) { peak = std::max(peak, residentBytes()); };
    if (FdtdSolverRun(0, options) != 1)
        return 1;
    // The solver prints its checkpoints to stdout too; the figure has a line of its own.
    std::printf("memory-per-node %.2f\n", nodes ? double(peak - before) / nodes : 0.0);
    return 0;
}

double memoryPerNode(const char* self, int n)
{
    const std::string cmd = Fmt("'%s' --memory-probe %d", self, n);
    FILE* p = ::popen(cmd.c_str(), "r");
    double v = -1;
    if (p) {
        char line[256];
        while (std::fgets(line, sizeof line, p))
            std::sscanf(line, "memory-per-node %lf", &v);
        ::pclose(p);
    }
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareProcess();
    ConsoleUiService console;
    SetUiService(&console);
    std::vector<char*> args;
    for (int a = 0; a < argc; ++a) {
        if (std::strcmp(argv[a], "--memory-probe") == 0 && a + 1 < argc)
            return memoryProbe(std::atoi(argv[a + 1]));
        if (std::strcmp(argv[a], "--quick") == 0) {
            g_quick = true;
            continue;
        }
        args.push_back(argv[a]);
    }
    // The solver prints its checkpoints; the table is what matters here.
    std::fflush(stdout);
    const int cores = allCores();
    // Rows: the reference loop, the fast loop on 1 thread, on 2, 4 and 8 where the machine has
    // more CPUs than that, and on the count the run chooses ("fastN").
    std::vector<std::pair<std::string, int>> fastRows = {{"fast1", 1}};
    for (int t : {2, 4, 8})
        if (t < cores)
            fastRows.push_back({Fmt("fast%d", t), t});
    fastRows.push_back({"fastN", kChooseThreads});
    const std::vector<Grid> grids = {{"40", 40, 40, 40}, {"87", 87, 87, 87}, {"160", 160, 160, 160},
                                     {"200x100x40", 200, 100, 40}};
    auto label = [](const std::string& key) { return key == "fastN" ? std::string("fast_chosen") : key; };
    for (const Grid& g : grids) {
        benchmark::RegisterBenchmark(("reference/" + g.name).c_str(), BM_Grid, g, UpdateLoop::Reference, 1,
                                     std::string("reference"))
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
        for (const auto& [key, threads] : fastRows)
            benchmark::RegisterBenchmark((label(key) + "/" + g.name).c_str(), BM_Grid, g, UpdateLoop::Fast, threads, key)
                ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("reference/example", BM_Example, UpdateLoop::Reference, 1, std::string("reference"))
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const auto& [key, threads] : fastRows)
        benchmark::RegisterBenchmark((label(key) + "/example").c_str(), BM_Example, UpdateLoop::Fast, threads, key)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

    int bargc = static_cast<int>(args.size());
    benchmark::Initialize(&bargc, args.data());
    // Solver progress lines would mix with the tables.
    std::fflush(stdout);
    const int saved = ::dup(1);
    std::FILE* quiet = std::fopen("/dev/null", "w");
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(new std::ostream(std::cerr.rdbuf()));
    if (quiet)
        ::dup2(::fileno(quiet), 1);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    if (quiet)
        std::fclose(quiet);

    const double bandwidth = triadBandwidth();
    const double perNode = memoryPerNode(argv[0], 160);

    std::printf("\nFDTD solver speed (%d hardware threads)\n", cores);
    std::printf("%-12s %-12s %8s %12s %8s\n", "grid", "loop", "threads", "Mc/s", "x ref");
    std::vector<std::string> names;
    for (const Grid& g : grids)
        names.push_back(g.name);
    names.push_back("example");
    for (const std::string& g : names) {
        const Figures& r = g_results["reference " + g];
        const std::string shown = g == "example" || g.find('x') != std::string::npos ? g : g + "^3";
        std::printf("%-12s %-12s %8d %12.1f %8.2f\n", shown.c_str(), "reference", r.threads, r.mcells, 1.0);
        for (const auto& [key, threads] : fastRows) {
            const Figures& f = g_results[key + " " + g];
            std::printf("%-12s %-12s %8d %12.1f %8.2f\n", "", label(key).c_str(), f.threads, f.mcells,
                        r.mcells > 0 ? f.mcells / r.mcells : 0);
        }
    }
    const double bound = bandwidth / kBytesPerCellStep / 1e6;
    const Figures& big = g_results["fastN 160"];
    std::printf("\nmemory bandwidth (triad, all cores): %.1f GB/s\n", bandwidth / 1e9);
    std::printf("bandwidth bound at %.0f bytes per cell and step: %.1f Mc/s; 160^3 fast, chosen threads: %.1f Mc/s = %.0f %%\n",
                kBytesPerCellStep, bound, big.mcells, bound > 0 ? 100.0 * big.mcells / bound : 0);
    std::printf("set-up of 160^3: %.3f s = %.1f steps of %.4f s\n", big.setupSeconds,
                big.stepSeconds > 0 ? big.setupSeconds / big.stepSeconds : 0, big.stepSeconds);
    std::printf("memory while stepping 160^3: %.1f bytes per node\n", perNode);
    return 0;
}
