// The lines of the fast loops' passes split into one block per worker: by what each line costs
// at first, and now and then again by the speed each worker reached, since other programs share
// the cores. Results do not depend on the split; it only says who updates what.
#pragma once

#include <chrono>
#include <vector>

#include "LineBlock.h"

class LineSplit {
public:
    LineSplit() = default;
    // cost[line] for every line; `reach`: the lines within which one worker's work reads or
    // writes what another's does.
    LineSplit(std::vector<double> cost, int workers, int reach);

    int workers() const { return static_cast<int>(blocks_.size()); }
    const LineBlock& block(int t) const { return blocks_[t]; }
    // The workers whose lines lie within reach of worker t's.
    const std::vector<int>& near(int t) const { return near_[t]; }

    // Runs f() on worker t and counts its seconds to the worker's speed.
    template <typename F>
    void timed(int t, F&& f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        busy_[t].seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Once a step, between passes: every so many steps the lines are split again by the speeds.
    void step();

private:
    void split();
    void rebalance();

    // What each line costs, each worker's share of the total, and the seconds each worker spent
    // in its passes since the last split.
    struct alignas(64) Busy {
        double seconds = 0;
    };
    std::vector<double> lineCost_, share_;
    std::vector<Busy> busy_;
    int reach_ = 0;
    int stepsSinceSplit_ = 0;
    // Each worker's run of lines, the same in both passes so that a worker's fields stay in its
    // own cache, and the workers near each.
    std::vector<LineBlock> blocks_;
    std::vector<std::vector<int>> near_;
};
