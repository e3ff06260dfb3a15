// The only door to worker threads. Headless, jobs run on the main thread, in order, on the next frame.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/runtime/fn.h"

namespace Platform::Executor {

enum class HandBack {
    // On the first frame after the job is done.
    WhenDone,
    // Together with every other job of this kind that was started in the same frame, once all of them are done, in
    // the order they were started: what one frame saves reaches the disk in one transaction.
    WithItsFrame,
};

// Runs `job` on a worker and then `done` on the main thread. The job owns what it captures: plain values, and no
// Object, Ref or Fn. What it throws is logged, and `done` is then not called.
void Run(std::function<void()> job, Callback done = {}, HandBack handBack = HandBack::WhenDone);

template <class Result>
void Compute(std::function<Result()> job, Fn<void(Result)> done, HandBack handBack = HandBack::WhenDone) {
    auto result = std::make_shared<std::optional<Result>>();
    auto deliver = [result, done] { done(std::move(**result)); };
    Run([result, job = std::move(job)] { *result = job(); }, Bound<decltype(deliver)>{ImmortalToken(), deliver},
        handBack);
}

// Runs `job` on a worker, also headless, for what nothing in the game waits for, such as a file that only a later run
// reads: the same seed still gives the same game. What it throws is logged as an error, and play goes on; the runtime
// ends after it.
void RunBeside(std::function<void()> job);

// Waits for every job, and hands their results back now.
void Drain();

// Runs `part` for each of 0 to count - 1 at once, on workers beside this thread, and returns when all are done: one
// long computation cut into parts that share nothing. What a part throws is thrown here.
void Split(int count, const std::function<void(int)>& part);

// Starts `job` at once on a worker, for this thread to wait for through the future before the frame ends: work done
// beside something slow of this thread's own. Headless, it runs when it is waited for. What it throws, the future
// holds. The future does not wait for the job when it is destroyed: its holder waits before what the job reads goes.
std::future<void> Start(std::function<void()> job);

// The same, but on a worker also headless: for pictures that only the frames drawn one after another take up as they
// come, and that a capture waits for in full, so that nothing the headless game shows or answers depends on the
// worker's pace.
std::future<void> StartDrawing(std::function<void()> job);

}  // namespace Platform::Executor
