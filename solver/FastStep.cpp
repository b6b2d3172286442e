#include "FastStep.h"
#include "FastClones.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

// ---- kernels: one run of equal sets, contiguous along j ----

namespace {

using D = double;

// e = ((c1 e) + c2 (a - am)) + c3 (b - bm), in double, rounded once.
FAST_CLONES void kernelE(float* __restrict e, const float* __restrict a, const float* __restrict am,
                         const float* __restrict b, const float* __restrict bm, int len, double c1,
                         double c2, double c3)
{
    for (int t = 0; t < len; ++t)
        e[t] = static_cast<float>((c1 * e[t] + c2 * (D(a[t]) - am[t])) + c3 * (D(b[t]) - bm[t]));
}

// h = (c2 (a - am) + h) + c3 (b - bm), in double, rounded once.
FAST_CLONES void kernelH(float* __restrict h, const float* __restrict a, const float* __restrict am,
                         const float* __restrict b, const float* __restrict bm, int len, double c2,
                         double c3)
{
    for (int t = 0; t < len; ++t)
        h[t] = static_cast<float>((c2 * (D(a[t]) - am[t]) + h[t]) + c3 * (D(b[t]) - bm[t]));
}

// The same with per-j coefficients of a line pattern.
FAST_CLONES void kernelEP(float* __restrict e, const float* __restrict a, const float* __restrict am,
                          const float* __restrict b, const float* __restrict bm, int len,
                          const float* __restrict c1, const float* __restrict c2,
                          const float* __restrict c3)
{
    for (int t = 0; t < len; ++t)
        e[t] = static_cast<float>((D(c1[t]) * e[t] + D(c2[t]) * (D(a[t]) - am[t]))
                                  + D(c3[t]) * (D(b[t]) - bm[t]));
}

FAST_CLONES void kernelHP(float* __restrict h, const float* __restrict a, const float* __restrict am,
                          const float* __restrict b, const float* __restrict bm, int len,
                          const float* __restrict c2, const float* __restrict c3)
{
    for (int t = 0; t < len; ++t)
        h[t] = static_cast<float>((D(c2[t]) * (D(a[t]) - am[t]) + h[t]) + D(c3[t]) * (D(b[t]) - bm[t]));
}

} // namespace

// ---- stepper ----

namespace {

// How long a worker spins for the H of the workers next to it.
constexpr int kNeighbourSpins = 4000;

// Line patterns beyond this would not stay in the caches the fields leave free.
constexpr size_t kPatternBytesLimit = size_t(4) << 20;

} // namespace

FastStepper::FastStepper(const SolverRun& run, const Boundary& boundary, int threads, int cores)
    : boundary_(boundary), workers_(std::max(1, std::min(threads, run.kmax * run.imax)), cores)
{
    // Patterns pay where they stay in cache beside the fields: at most a quarter of the fields'
    // bytes, and no more than the caches hold.
    const size_t fieldBytes = 6 * sizeof(float) * static_cast<size_t>(run.N);
    const size_t budget = std::min<size_t>(fieldBytes / 4, kPatternBytesLimit);
    const float* const eArrays[] = {run.coef_EX_1, run.coef_EX_2, run.coef_EX_3,
                                    run.coef_EY_1, run.coef_EY_2, run.coef_EY_3,
                                    run.coef_EZ_1, run.coef_EZ_2, run.coef_EZ_3};
    const float* const hArrays[] = {run.coef_HX_2, run.coef_HX_3, run.coef_HY_2,
                                    run.coef_HY_3, run.coef_HZ_2, run.coef_HZ_3};
    patterns_ = buildPatterns(run, run.grid_prop_ID_E, eArrays, 9, budget, pe_)
        && buildPatterns(run, run.grid_prop_ID_H, hArrays, 6, budget, ph_);
    if (!patterns_) {
        pe_ = {};
        ph_ = {};
        buildRuns(run, run.grid_prop_ID_E, e_);
        buildRuns(run, run.grid_prop_ID_H, h_);
    }
    // Every update touches lines (k, i) with k < kmax and i < imax only; a share of those lines
    // per worker balances better than whole planes. Each line weighs its E and H updates and its
    // boundary work (the lines next to the faces carry whole planes of it).
    const int imax = run.imax, kmax = run.kmax;
    const int lines = kmax * imax;
    const int t = workers_.count();
    std::vector<double> cost(lines);
    for (int line = 0; line < lines; ++line) {
        const int k = line / imax, i = line % imax;
        // The components a line updates: Ex, Ey and Hz need k >= 1, Ey, Ez and Hx need i >= 1.
        const int components = (k >= 1) + (k >= 1 && i >= 1) + (i >= 1) + (i >= 1) + 1 + (k >= 1);
        cost[line] = static_cast<double>(components) * run.jmax;
    }
    boundary_.addLineCosts(run, cost);
    // A worker's fields reach a plane and a line beyond its own lines: the H it reads, the E the
    // others read of it, the boundary values and histories next to its lines.
    split_ = LineSplit(std::move(cost), t, imax + 1);
    endedH_ = std::vector<EndedPass>(t);
    saveWithH_ = t > 1 && boundary_.saveMayWaitForH(run);
}

void FastStepper::buildRuns(const SolverRun& run, const unsigned short* id, LineRuns& out)
{
    const int lines = (run.kmax + 1) * (run.imax + 1);
    const int nj = run.jmax + 1;
    out.first.assign(static_cast<size_t>(lines) + 1, 0);
    out.runs.clear();
    for (int line = 0; line < lines; ++line) {
        out.first[line] = static_cast<int>(out.runs.size());
        const unsigned short* row = id + static_cast<size_t>(line) * nj;
        for (int j = 0; j < nj; ++j)
            if (j == 0 || row[j] != row[j - 1])
                out.runs.push_back({j, row[j]});
        out.runs.push_back({nj, 0}); // closes the line
    }
    out.first[lines] = static_cast<int>(out.runs.size());
}

bool FastStepper::buildPatterns(const SolverRun& run, const unsigned short* id,
                                const float* const* arrays, int count, size_t budget,
                                LinePatterns& out)
{
    const int imax = run.imax, nj = run.jmax + 1;
    const int lines = run.kmax * imax;
    const size_t patternFloats = static_cast<size_t>(count) * nj;
    std::unordered_map<std::string, int> known;
    out.of.assign(static_cast<size_t>(lines), 0);
    out.coef.clear();
    for (int work = 0; work < lines; ++work) {
        const int k = work / imax, i = work % imax;
        const unsigned short* row = id + static_cast<size_t>(k * (imax + 1) + i) * nj;
        std::string key(reinterpret_cast<const char*>(row), sizeof(unsigned short) * nj);
        auto [at, added] = known.try_emplace(std::move(key), static_cast<int>(out.coef.size()));
        if (added) {
            if ((out.coef.size() + patternFloats) * sizeof(float) > budget) {
                out = {};
                return false;
            }
            for (int a = 0; a < count; ++a)
                for (int j = 0; j < nj; ++j)
                    out.coef.push_back(arrays[a][row[j]]);
        }
        out.of[work] = at->second;
    }
    return true;
}

size_t FastStepper::bytesHeld() const
{
    return (e_.runs.size() + h_.runs.size()) * sizeof(SetRun) +
           (e_.first.size() + h_.first.size()) * sizeof(int) +
           (pe_.coef.size() + ph_.coef.size()) * sizeof(float) +
           (pe_.of.size() + ph_.of.size()) * sizeof(int);
}

namespace {

// Calls f(j0, j1, s) for the parts of the line's runs inside [lo, hi].
template <typename F>
inline void forRunsIn(const std::vector<int>& first, const auto& runs, int line, int lo, int hi, F&& f)
{
    const int end = first[line + 1] - 1; // the closing run
    for (int r = first[line]; r < end; ++r) {
        const int j0 = std::max(runs[r].j0, lo);
        const int j1 = std::min(runs[r + 1].j0 - 1, hi);
        if (j0 <= j1)
            f(j0, j1 - j0 + 1, runs[r].s);
    }
}

// Calls f(k, i, k * imax + i) for the block's lines, plane by plane.
template <typename F>
inline void forLines(const LineBlock& block, int imax, int kmax, F&& f)
{
    for (int k = 0; k < kmax; ++k) {
        int a = 0, b = 0;
        if (block.columns(k, imax, &a, &b))
            for (int i = a; i < b; ++i)
                f(k, i, k * imax + i);
    }
}

} // namespace

void FastStepper::sliceE(SolverRun& run, const LineBlock& block) const
{
    const int imax = run.imax, jmax = run.jmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    float* Ex = run.Field_E;
    float* Ey = run.Field_E + N;
    float* Ez = run.Field_E + 2 * N;
    const float* Hx = run.Field_H;
    const float* Hy = run.Field_H + N;
    const float* Hz = run.Field_H + 2 * N;
    const float *x1 = run.coef_EX_1, *x2 = run.coef_EX_2, *x3 = run.coef_EX_3;
    const float *y1 = run.coef_EY_1, *y2 = run.coef_EY_2, *y3 = run.coef_EY_3;
    const float *z1 = run.coef_EZ_1, *z2 = run.coef_EZ_2, *z3 = run.coef_EZ_3;

    forLines(block, imax, run.kmax, [&](int k, int i, int) {
        const int line = k * (imax + 1) + i;
        const int base = line * sx;
        if (k >= 1) {
            forRunsIn(e_.first, e_.runs, line, 1, jmax - 1, [&](int j, int len, int s) {
                const int n = base + j;
                kernelE(Ex + n, Hz + n, Hz + n - 1, Hy + n, Hy + n - sz, len, x1[s], x2[s], x3[s]);
            });
            if (i >= 1)
                forRunsIn(e_.first, e_.runs, line, 0, jmax - 1, [&](int j, int len, int s) {
                    const int n = base + j;
                    kernelE(Ey + n, Hx + n, Hx + n - sz, Hz + n, Hz + n - sx, len, y1[s], y2[s], y3[s]);
                });
        }
        if (i >= 1)
            forRunsIn(e_.first, e_.runs, line, 1, jmax - 1, [&](int j, int len, int s) {
                const int n = base + j;
                kernelE(Ez + n, Hy + n, Hy + n - sx, Hx + n, Hx + n - 1, len, z1[s], z2[s], z3[s]);
            });
    });
}

void FastStepper::sliceH(SolverRun& run, const LineBlock& block) const
{
    const int imax = run.imax, jmax = run.jmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;
    float* Hx = run.Field_H;
    float* Hy = run.Field_H + N;
    float* Hz = run.Field_H + 2 * N;
    const float *x2 = run.coef_HX_2, *x3 = run.coef_HX_3;
    const float *y2 = run.coef_HY_2, *y3 = run.coef_HY_3;
    const float *z2 = run.coef_HZ_2, *z3 = run.coef_HZ_3;

    forLines(block, imax, run.kmax, [&](int k, int i, int) {
        const int line = k * (imax + 1) + i;
        const int base = line * sx;
        if (i >= 1)
            forRunsIn(h_.first, h_.runs, line, 0, jmax - 1, [&](int j, int len, int s) {
                const int n = base + j;
                kernelH(Hx + n, Ey + n + sz, Ey + n, Ez + n + 1, Ez + n, len, x2[s], x3[s]);
            });
        forRunsIn(h_.first, h_.runs, line, 1, jmax - 1, [&](int j, int len, int s) {
            const int n = base + j;
            kernelH(Hy + n, Ez + n + sx, Ez + n, Ex + n + sz, Ex + n, len, y2[s], y3[s]);
        });
        if (k >= 1)
            forRunsIn(h_.first, h_.runs, line, 0, jmax - 1, [&](int j, int len, int s) {
                const int n = base + j;
                kernelH(Hz + n, Ex + n + 1, Ex + n, Ey + n + sx, Ey + n, len, z2[s], z3[s]);
            });
    });
}

void FastStepper::patternE(SolverRun& run, const LineBlock& block) const
{
    const int imax = run.imax, jmax = run.jmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    float* Ex = run.Field_E;
    float* Ey = run.Field_E + N;
    float* Ez = run.Field_E + 2 * N;
    const float* Hx = run.Field_H;
    const float* Hy = run.Field_H + N;
    const float* Hz = run.Field_H + 2 * N;

    forLines(block, imax, run.kmax, [&](int k, int i, int work) {
        const int n = (k * (imax + 1) + i) * sx;
        const float* c = pe_.coef.data() + pe_.of[work];
        if (k >= 1) {
            kernelEP(Ex + n + 1, Hz + n + 1, Hz + n, Hy + n + 1, Hy + n + 1 - sz, jmax - 1,
                     c + 1, c + sx + 1, c + 2 * sx + 1);
            if (i >= 1)
                kernelEP(Ey + n, Hx + n, Hx + n - sz, Hz + n, Hz + n - sx, jmax, c + 3 * sx,
                         c + 4 * sx, c + 5 * sx);
        }
        if (i >= 1)
            kernelEP(Ez + n + 1, Hy + n + 1, Hy + n + 1 - sx, Hx + n + 1, Hx + n, jmax - 1,
                     c + 6 * sx + 1, c + 7 * sx + 1, c + 8 * sx + 1);
    });
}

void FastStepper::patternH(SolverRun& run, const LineBlock& block) const
{
    const int imax = run.imax, jmax = run.jmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;
    float* Hx = run.Field_H;
    float* Hy = run.Field_H + N;
    float* Hz = run.Field_H + 2 * N;

    forLines(block, imax, run.kmax, [&](int k, int i, int work) {
        const int n = (k * (imax + 1) + i) * sx;
        const float* c = ph_.coef.data() + ph_.of[work];
        if (i >= 1)
            kernelHP(Hx + n, Ey + n + sz, Ey + n, Ez + n + 1, Ez + n, jmax, c, c + sx);
        kernelHP(Hy + n + 1, Ez + n + 1 + sx, Ez + n + 1, Ex + n + 1 + sz, Ex + n + 1, jmax - 1,
                 c + 2 * sx + 1, c + 3 * sx + 1);
        if (k >= 1)
            kernelHP(Hz + n, Ex + n + 1, Ex + n, Ey + n + sx, Ey + n, jmax, c + 4 * sx, c + 5 * sx);
    });
}

void FastStepper::passE(SolverRun& run, int t)
{
    const LineBlock& block = split_.block(t);
    split_.timed(t, [&] {
        if (patterns_)
            patternE(run, block);
        else
            sliceE(run, block);
        boundary_.updateBlock(run, block);
    });
}

void FastStepper::passH(SolverRun& run, int t)
{
    const LineBlock& block = split_.block(t);
    split_.timed(t, [&] {
        if (patterns_)
            patternH(run, block);
        else
            sliceH(run, block);
        if (saveWithH_)
            boundary_.saveBlock(run, block);
    });
}

void FastStepper::updateE(SolverRun& run)
{
    split_.step();
    if (!pendingH_) {
        workers_.run([&](int t) { passE(run, t); });
        return;
    }
    pendingH_ = false;
    // Waits that block cost a wake-up each: then two passes with one wake-up each cost less.
    if (!workers_.spinning()) {
        workers_.run([&](int t) { passH(run, t); });
        workers_.run([&](int t) { passE(run, t); });
        return;
    }
    ++fusedPasses_;
    // The job captures no more than fits in the function object itself: no allocation a step.
    workers_.run([this, &run](int t) {
        const unsigned pass = fusedPasses_;
        passH(run, t);
        endedH_[t].pass.store(pass, std::memory_order_release);
        endedH_[t].pass.notify_all();
        int spins = workers_.spinning() ? kNeighbourSpins : 0;
        for (int u : split_.near(t))
            AwaitPass(endedH_[u].pass, pass, &spins);
        passE(run, t);
    });
}

void FastStepper::updateH(SolverRun& run)
{
    if (workers_.count() > 1) {
        pendingH_ = true;
        return;
    }
    passH(run, 0);
}

void FastStepper::finishStep(SolverRun& run)
{
    if (!pendingH_)
        return;
    pendingH_ = false;
    workers_.run([&](int t) { passH(run, t); });
}

void FastStepper::saveBoundary(SolverRun& run)
{
    // Both it and the H update only read E, and nothing between them changes what it reads.
    if (saveWithH_)
        return;
    workers_.run([&](int t) { boundary_.saveBlock(run, split_.block(t)); });
}
