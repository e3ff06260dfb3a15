/*
 * Keeps waits in four heaps, for game time, real time, frame numbers and the frame's end, and runs
 * those that have come due. The Schedule functions compute a due value in the units of their queue
 * and push it with a token, which the caller gets back as a handle. RunDue serves the first three
 * queues in the Routines phase, RunEndOfFrame the last. Both take the due waits out before running
 * any, so an action can add new ones freely.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

struct Wait {
    double due;
    uint64_t order;
    int64_t frame;
    Token pending;
    Callback action;
};

// Waits on one clock, soonest first, so that a frame in which nothing is due costs one comparison.
class WaitQueue {
public:
    void Push(Wait wait) {
        _heap.push_back(std::move(wait));
        std::push_heap(_heap.begin(), _heap.end(), IsLater);
    }

    void TakeDue(double now, std::vector<Wait>& due) {
        while (!_heap.empty() && _heap.front().due <= now) {
            std::pop_heap(_heap.begin(), _heap.end(), IsLater);
            due.push_back(std::move(_heap.back()));
            _heap.pop_back();
        }
    }

private:
    // The standard heap keeps its greatest element in front, so "later" as the ordering puts the
    // soonest there; equal times go by order of creation.
    static bool IsLater(const Wait& a, const Wait& b) { return std::tie(a.due, a.order) > std::tie(b.due, b.order); }

    std::vector<Wait> _heap;
};

class Scheduler final : public Object {
public:
    Scheduler() {
        Runtime::OnPhase(Phase::Routines, Bind(&Scheduler::RunDue));
        Runtime::OnPhase(Phase::EndOfFrame, Bind(&Scheduler::RunEndOfFrame));
    }

    WaitHandle Add(WaitQueue& queue, double due, Callback action) {
        const Token pending = Token::Create();
        queue.Push({due, _nextOrder++, Time::Frame(), pending, std::move(action)});
        return WaitHandle(pending);
    }

    WaitQueue gameTime;
    WaitQueue realTime;
    WaitQueue frames;
    WaitQueue endOfFrame;

private:
    void RunDue() {
        std::vector<Wait> due;
        gameTime.TakeDue(Time::Now(), due);
        realTime.TakeDue(Clock::Monotonic(), due);
        frames.TakeDue(Time::Frame(), due);
        // Across the clocks, waits run in the order they were made, not by due time: if one long
        // frame covers both After(2) and a later After(1), the After(2) runs first.
        if (due.size() > 1) std::ranges::sort(due, {}, &Wait::order);
        for (Wait& wait : due) {
            // A wait never runs in the frame that made it. One made with zero delay in frame 10,
            // ahead of this phase, moves to the frame queue with due 11 and keeps its order.
            if (wait.frame == Time::Frame()) {
                wait.due = Time::Frame() + 1;
                frames.Push(std::move(wait));
            } else {
                Run(wait);
            }
        }
    }

    void RunEndOfFrame() {
        std::vector<Wait> due;
        // Waits in this queue are all due at 0, so this empties it; one added by an action below
        // stays for the next frame's end.
        endOfFrame.TakeDue(0, due);
        for (Wait& wait : due) Run(wait);
    }

    static void Run(Wait& wait) {
        // A wait whose token went down early stays in its heap until due, and is dropped here.
        if (!wait.pending.IsAlive()) return;
        // Lowered first, so that the wait no longer counts as pending while its own action runs.
        wait.pending.Expire();
        Guard(wait.action);
    }

    uint64_t _nextOrder = 0;
};

WaitHandle Add(WaitQueue Scheduler::* queue, double due, Callback action) {
    Scheduler& scheduler = Runtime::Get<Scheduler>();
    return scheduler.Add(scheduler.*queue, due, std::move(action));
}

}  // namespace

WaitHandle Schedule::After(double seconds, Callback action) {
    // A negative delay counts as zero.
    return Add(&Scheduler::gameTime, Time::Now() + std::max(0.0, seconds), std::move(action));
}

WaitHandle Schedule::AfterRealtime(double seconds, Callback action) {
    return Add(&Scheduler::realTime, Clock::Monotonic() + std::max(0.0, seconds), std::move(action));
}

WaitHandle Schedule::AfterFrames(int frames, Callback action) {
    return Add(&Scheduler::frames, Time::Frame() + frames, std::move(action));
}

WaitHandle Schedule::AtEndOfFrame(Callback action) {
    return Add(&Scheduler::endOfFrame, 0, std::move(action));
}

}  // namespace Platform
