#include "LineSplit.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Steps between two splits of the lines by the workers' speeds, and the least share a split
// gives a worker (times an equal share).
constexpr int kStepsPerSplit = 100;
constexpr double kLeastShare = 0.25;

// Slab starts that split lines [0, cost.size()) into runs, run t holding about share[t] of the
// total cost (the shares add up to 1).
std::vector<int> SplitByCost(const std::vector<double>& cost, const std::vector<double>& share)
{
    const int parts = static_cast<int>(share.size());
    double total = 0;
    for (double c : cost)
        total += c;
    std::vector<int> start(1, 0);
    double sum = 0, bound = total * share[0];
    const int lines = static_cast<int>(cost.size());
    for (int line = 0; line < lines && static_cast<int>(start.size()) < parts; ++line) {
        sum += cost[line];
        // A slab ends once it holds its share; the line goes to the slab whose share it fills.
        while (static_cast<int>(start.size()) < parts && sum >= bound) {
            start.push_back(line + 1);
            bound += total * share[start.size() - 1];
        }
    }
    while (static_cast<int>(start.size()) < parts)
        start.push_back(lines);
    start.push_back(lines);
    return start;
}

} // namespace

LineSplit::LineSplit(std::vector<double> cost, int workers, int reach)
    : lineCost_(std::move(cost)), share_(workers, 1.0 / workers), busy_(workers), reach_(reach),
      blocks_(workers)
{
    split();
}

void LineSplit::step()
{
    if (blocks_.size() <= 1 || ++stepsSinceSplit_ < kStepsPerSplit)
        return;
    stepsSinceSplit_ = 0;
    try {
        rebalance();
    } catch (const std::bad_alloc&) {
        // Without memory for a new split the one in use stays.
    }
}

void LineSplit::split()
{
    const std::vector<int> start = SplitByCost(lineCost_, share_);
    const int t = static_cast<int>(blocks_.size());
    std::vector<LineBlock> blocks(t);
    for (int w = 0; w < t; ++w)
        blocks[w] = {start[w], start[w + 1]};
    std::vector<std::vector<int>> near(t);
    for (int w = 0; w < t; ++w)
        for (int u = 0; u < t; ++u) {
            const LineBlock& a = blocks[w];
            const LineBlock& b = blocks[u];
            if (u != w && a.line0 < a.line1 && b.line0 < b.line1 && b.line0 < a.line1 + reach_
                && a.line0 < b.line1 + reach_)
                near[w].push_back(u);
        }
    // Only a whole split replaces the one in use: the fused pass waits on the neighbours listed.
    blocks_.swap(blocks);
    near_.swap(near);
}

void LineSplit::rebalance()
{
    // Each worker's speed over the last stretch, in cost per second of its own passes; the next
    // shares move half way to the ones that would have ended every pass at once.
    const int t = static_cast<int>(blocks_.size());
    std::vector<double> speed(t, 0.0);
    double known = 0;
    int counted = 0;
    for (int w = 0; w < t; ++w) {
        double cost = 0;
        for (int line = blocks_[w].line0; line < blocks_[w].line1; ++line)
            cost += lineCost_[line];
        if (cost > 0 && busy_[w].seconds > 0) {
            speed[w] = cost / busy_[w].seconds;
            known += speed[w];
            ++counted;
        }
        busy_[w].seconds = 0;
    }
    if (counted == 0)
        return;
    for (double& v : speed)
        if (v == 0)
            v = known / counted;
    double sum = 0;
    for (double v : speed)
        sum += v;
    for (int w = 0; w < t; ++w)
        share_[w] = std::max(0.5 * share_[w] + 0.5 * speed[w] / sum, kLeastShare / t);
    double total = 0;
    for (double v : share_)
        total += v;
    for (double& v : share_)
        v /= total;
    split();
}
