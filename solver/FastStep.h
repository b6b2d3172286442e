// The fast E and H updates: the same formulas, in double from float operands and rounded once,
// as the reference loops, so every stored value is bit for bit the same. Lines (k, i) whose set
// numbers along j are the same share one pattern of per-j coefficients, so a line is one
// vectorised loop a component; where the patterns would not fit in cache, a line is held as runs
// of equal sets, each one loop with constant coefficients. The lines are split into one block per
// worker thread, the same for both updates (LineSplit); each worker follows its E update with the
// boundary's update of the same block and, where the boundary allows, its H update with the
// boundary's save of the block; and while waits spin, a step's H and the next step's E run in one
// pass in which a worker waits only for the workers next to it.
#pragma once

#include <vector>

#include "Boundary.h"
#include "LineSplit.h"
#include "SolverRun.h"
#include "StepWorkers.h"
#include "Stepper.h"

class FastStepper final : public Stepper {
public:
    // Builds the runs of equal sets from the run's set numbers (after the coefficient sets are
    // final) and starts threads - 1 workers, spinning only while threads <= cores.
    FastStepper(const SolverRun& run, const Boundary& boundary, int threads, int cores);
    ~FastStepper() override = default;

    // The interior E and the boundary's E in one pass, each worker on its own block.
    // With more than one worker, the H update of a step waits for the E update of the next: one
    // pass does both, each worker going on to E once the workers next to it ended their H.
    void updateE(SolverRun& run) override;
    // With more than one worker and a boundary that allows it, put off into the H update's pass.
    void saveBoundary(SolverRun& run) override;
    void updateH(SolverRun& run) override;
    void finishStep(SolverRun& run) override;

    // Bytes the stepper holds beside the run's own arrays.
    size_t bytesHeld() const;

private:
    struct SetRun {
        int j0;            // first j of the run; the run ends where the next one starts
        unsigned short s;  // its set number
    };
    // Runs of line (k, i) are runs[first[line] .. first[line + 1]), with a closing run at jmax + 1.
    struct LineRuns {
        std::vector<SetRun> runs;
        std::vector<int> first;
    };
    static void buildRuns(const SolverRun& run, const unsigned short* id, LineRuns& out);
    // Lines whose set numbers are the same along j share one pattern: each of its `arrays`
    // coefficient arrays (E: x1 x2 x3 y1 y2 y3 z1 z2 z3, H: x2 x3 y2 y3 z2 z3) spelt out per j,
    // so a line is one loop per component with no runs. Only for grids with few patterns.
    struct LinePatterns {
        std::vector<float> coef; // pattern p, array a, j at (p * arrays + a) * (jmax + 1) + j
        std::vector<int> of;     // per line k * imax + i: the offset of its pattern in coef
    };
    // False (and out empty) when the patterns would hold more than `budget` bytes.
    static bool buildPatterns(const SolverRun& run, const unsigned short* id,
                              const float* const* arrays, int count, size_t budget, LinePatterns& out);
    void patternE(SolverRun& run, const LineBlock& block) const;
    void patternH(SolverRun& run, const LineBlock& block) const;
    void sliceE(SolverRun& run, const LineBlock& block) const;
    void sliceH(SolverRun& run, const LineBlock& block) const;

    // One worker's part of a pass.
    void passE(SolverRun& run, int t);
    void passH(SolverRun& run, int t);

    const Boundary& boundary_;
    LineRuns e_, h_;
    LinePatterns pe_, ph_;
    bool patterns_ = false;
    bool saveWithH_ = false;
    LineSplit split_;
    std::vector<EndedPass> endedH_; // the last fused pass whose H each worker ended
    unsigned fusedPasses_ = 0;
    bool pendingH_ = false;
    StepWorkers workers_;
};
