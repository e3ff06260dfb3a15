#include "core/time/async_task.h"

#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {
namespace {

// For closures that hold nothing but tasks, which are values.
template <class Callable>
Callback Detached(Callable callable) {
    return Bound<Callable>{ImmortalToken(), std::move(callable)};
}

}  // namespace

struct AsyncTask::State {
    bool completed = false;
    bool faulted = false;
    std::string error;
    std::vector<Callback> continuations;
};

AsyncTask::AsyncTask() : _state(std::make_shared<State>()) {}

AsyncTask AsyncTask::Finished() {
    AsyncTask task;
    task.Finish();
    return task;
}

void AsyncTask::Finish() const {
    const auto state = _state;
    if (std::exchange(state->completed, true)) return;
    // Each on its own, as the frame loop runs callbacks: what one throws is logged, and cannot stop the others, nor
    // be taken by whoever finished the task for a failure of its own.
    for (const Callback& continuation : std::exchange(state->continuations, {})) Guard(continuation);
}

void AsyncTask::Fail(std::string error) const {
    if (_state->completed) return;
    _state->faulted = true;
    _state->error = std::move(error);
    Finish();
}

bool AsyncTask::IsCompleted() const {
    return _state->completed;
}

bool AsyncTask::IsFaulted() const {
    return _state->faulted;
}

const std::string& AsyncTask::Error() const {
    return _state->error;
}

void AsyncTask::Then(Callback continuation) const {
    if (_state->completed) return continuation();
    _state->continuations.push_back(std::move(continuation));
}

void AsyncTask::Follow(const AsyncTask& source) const {
    // A plain pointer: the source holds this closure, and is alive whenever it calls it.
    source.Then(Detached([follower = *this, outcome = source._state.get()] {
        outcome->faulted ? follower.Fail(outcome->error) : follower.Finish();
    }));
}

AsyncTask TimeoutAfterUtil::TimeoutAfter(const AsyncTask& task, TimeSpan timeout) {
    const AsyncTask bounded;
    bounded.Follow(task);
    const Callback expire = Detached([bounded] {
        if (bounded.IsCompleted()) return;
        Log::Warning("The operation has timed out.");
        bounded.Finish();
    });
    if (timeout <= TimeSpan::Zero()) {
        expire();
    } else if (!bounded.IsCompleted()) {
        Schedule::AfterRealtime(timeout.TotalSeconds(), expire);
    }
    return bounded;
}

}  // namespace Tidewater
