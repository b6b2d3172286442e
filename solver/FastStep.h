// The fast E and H updates: the same formulas, in double from float operands and rounded once,
// as the reference loops, so every stored value is bit for bit the same. Lines (k, i) whose set
// numbers along j are the same share one pattern of per-j coefficients, so a line is one
// vectorised loop a component; where the patterns would not fit in cache, a line is held as runs
// of equal sets, each one loop with constant coefficients. The lines are split into one run of
// lines per worker thread, the same for both updates and split again now and then by the speed
// each worker reached; each worker follows its E update with the boundary update and its H
// update with the history save of the same lines, and while waits spin, a step's H and the next
// step's E run in one pass in which a worker waits only for the workers next to it.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "MurBoundary.h"
#include "SolverRun.h"
#include "Stepper.h"

// Worker threads that belong to one run: made by it and joined before it ends. They touch only
// the field arrays handed to them, never a file, a message or an event.
//
// A pass of a small grid takes microseconds, so a waiting thread spins - but only while every
// thread has a core of its own: with more threads than `cores`, or once a thread finds it was
// preempted (another program, or a second run, wants its core), every wait blocks at once, and
// spinning is tried again only after a quiet stretch.
// The last pass a worker ended, on a cache line of its own.
struct alignas(64) EndedPass {
    std::atomic<unsigned> pass{0};
};

class StepWorkers {
public:
    StepWorkers(int count, int cores);
    ~StepWorkers();
    StepWorkers(const StepWorkers&) = delete;
    StepWorkers& operator=(const StepWorkers&) = delete;

    int count() const { return count_; }
    // Whether a wait may spin now.
    bool spinning() const;
    // Runs job(t) for t = 0 .. count-1, t = 0 on the calling thread, and returns when all ended.
    void run(const std::function<void(int)>& job);

private:
    void loop(int index);
    void notePreemption(long& seen);

    int count_;
    bool mayspin_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    // Each on a cache line of its own: the pass the workers are told to run, and the last pass
    // each worker ended (a write of one worker never stalls the reads of the others).
    alignas(64) std::atomic<unsigned> generation_{0};
    std::vector<EndedPass> ended_;
    std::atomic<bool> quit_{false};
    // Passes before which nobody spins (set when a thread was preempted).
    std::atomic<unsigned> blockUntil_{0};
    long mainSwitches_ = 0;
};

class FastStepper final : public Stepper {
public:
    // Builds the runs of equal sets from the run's set numbers (after the coefficient sets are
    // final) and starts threads - 1 workers, spinning only while threads <= cores.
    FastStepper(const SolverRun& run, int threads, int cores);
    ~FastStepper() override = default;

    // The interior E and, in the same pass, Mur's boundary update (UpdateMurLines on each
    // worker's slab): the same values as the one-thread stages, so updateMur does nothing.
    // With more than one worker, the H update of a step waits for the E update of the next: one
    // pass does both, each worker going on to E once the workers next to it ended their H.
    void updateE(SolverRun& run) override;
    void updateH(SolverRun& run) override;
    void finishStep(SolverRun& run) override;
    void updateMur(SolverRun& run) override;
    // When no source adds to a saved plane, the sources cannot change what the save reads, so
    // the save runs inside the H update's pass (both only read E) and this does nothing.
    void saveMurHistories(SolverRun& run) override;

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

    static bool sourcesAvoidSavedPlanes(const SolverRun& run);

    LineRuns e_, h_;
    LinePatterns pe_, ph_;
    bool patterns_ = false;
    bool saveWithH_ = false;
    // Each worker's run of lines, the same in both passes so that a worker's fields stay in its
    // own cache.
    std::vector<LineBlock> blocks_;
    // What each line costs, each worker's share of the total, and the seconds each worker spent
    // in its passes since the last split.
    struct alignas(64) Busy {
        double seconds = 0;
    };
    std::vector<double> lineCost_, share_;
    std::vector<Busy> busy_;
    int stepsSinceSplit_ = 0;
    // The workers whose lines lie within a plane (and a line) of each worker's: the only ones
    // whose H it reads, or who read its E, or save or read histories next to its lines.
    std::vector<std::vector<int>> near_;
    std::vector<EndedPass> endedH_; // the last fused pass whose H each worker ended
    unsigned fusedPasses_ = 0;
    int reach_ = 0; // lines
    bool pendingH_ = false;
    void passH(SolverRun& run, int t);
    void passE(SolverRun& run, int t);
    void split();
    void rebalance();
    template <typename F>
    void timed(int t, F&& f);
    StepWorkers workers_;
};
