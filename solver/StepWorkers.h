// The fast loops' worker threads. They belong to one run: made by it and joined before it ends,
// touching only the field arrays handed to them, never a file, a message or an event.
//
// A pass of a small grid takes microseconds, so a waiting thread spins - but only while every
// thread has a core of its own: with more threads than `cores`, or once a thread finds it was
// preempted (another program, or a second run, wants its core), every wait blocks at once, and
// spinning is tried again only after a quiet stretch.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define FAST_PAUSE() _mm_pause()
#else
#define FAST_PAUSE() ((void)0)
#endif

// The last pass a worker ended, on a cache line of its own.
struct alignas(64) EndedPass {
    std::atomic<unsigned> pass{0};
};

// Waits until `ended` reaches `pass`: spinning while *spins lasts (it counts down across the
// waits of one caller), then blocking.
inline void AwaitPass(std::atomic<unsigned>& ended, unsigned pass, int* spins)
{
    for (unsigned seen = ended.load(std::memory_order_acquire); seen != pass;
         seen = ended.load(std::memory_order_acquire)) {
        if (*spins > 0) {
            --*spins;
            FAST_PAUSE();
        } else {
            ended.wait(seen, std::memory_order_acquire);
        }
    }
}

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
