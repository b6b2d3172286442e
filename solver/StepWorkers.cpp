#include "StepWorkers.h"

#include <algorithm>

#include <sys/resource.h>

namespace {

// How long a waiter spins before it sleeps (a pass of a small grid is a few microseconds; the
// serial part between passes, sources and the output row, about as long).
constexpr int kSpins = 4000;
// Each thread looks at its involuntary context switches every kCheckEvery passes. A thread that
// was preempted kSwitchesToBlock times since its last look shares its core: every wait blocks
// for the next kQuietPasses passes. A rare preemption (a kernel thread, a timer) costs less
// than blocking would.
constexpr unsigned kCheckEvery = 64;
constexpr long kSwitchesToBlock = 2;
constexpr unsigned kQuietPasses = 1024;

long InvoluntarySwitches()
{
    rusage usage{};
    return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nivcsw : 0;
}

} // namespace

StepWorkers::StepWorkers(int count, int cores)
    : count_(std::max(1, count)), mayspin_(count_ <= cores), ended_(count_)
{
    mainSwitches_ = InvoluntarySwitches();
    try {
        for (int t = 1; t < count_; ++t)
            threads_.emplace_back([this, t] { loop(t); });
    } catch (...) {
        // A worker that cannot be started ends the run's loop: the ones started are joined first.
        quit_.store(true, std::memory_order_release);
        generation_.fetch_add(1, std::memory_order_acq_rel);
        generation_.notify_all();
        for (std::thread& t : threads_)
            t.join();
        throw;
    }
}

StepWorkers::~StepWorkers()
{
    quit_.store(true, std::memory_order_release);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    generation_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

bool StepWorkers::spinning() const
{
    if (!mayspin_)
        return false;
    const unsigned now = generation_.load(std::memory_order_relaxed);
    return static_cast<int>(now - blockUntil_.load(std::memory_order_relaxed)) >= 0;
}

void StepWorkers::notePreemption(long& seen)
{
    const long now = InvoluntarySwitches();
    if (now - seen >= kSwitchesToBlock) {
        blockUntil_.store(generation_.load(std::memory_order_relaxed) + kQuietPasses,
                          std::memory_order_relaxed);
    }
    seen = now;
}

void StepWorkers::run(const std::function<void(int)>& job)
{
    if (count_ == 1) {
        job(0);
        return;
    }
    job_ = &job;
    const unsigned pass = generation_.fetch_add(1, std::memory_order_acq_rel) + 1;
    generation_.notify_all();
    job(0);
    if (mayspin_ && pass % kCheckEvery == 0)
        notePreemption(mainSwitches_);
    int spins = spinning() ? kSpins : 0;
    for (int t = 1; t < count_; ++t)
        AwaitPass(ended_[t].pass, pass, &spins);
}

void StepWorkers::loop(int index)
{
    unsigned seen = 0;
    long switches = InvoluntarySwitches();
    for (;;) {
        unsigned now = generation_.load(std::memory_order_acquire);
        if (now == seen && spinning())
            for (int spin = 0; now == seen && spin < kSpins; ++spin) {
                FAST_PAUSE();
                now = generation_.load(std::memory_order_acquire);
            }
        while (now == seen) {
            generation_.wait(seen, std::memory_order_acquire);
            now = generation_.load(std::memory_order_acquire);
        }
        seen = now;
        if (quit_.load(std::memory_order_acquire))
            return;
        (*job_)(index);
        if (mayspin_ && now % kCheckEvery == 0)
            notePreemption(switches);
        ended_[index].pass.store(now, std::memory_order_release);
        ended_[index].pass.notify_one();
    }
}
