// An operation that ends later, well or badly. Whoever does the work keeps a copy and calls Finish or Fail; only the
// first of those counts. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

class AsyncTask {
public:
    AsyncTask();
    static AsyncTask Finished();

    void Finish() const;
    void Fail(std::string error) const;
    // Finish, as a callback to hand to a service. It takes the place of any reply that is an Fn<void(...)>.
    auto Finisher() const {
        auto finish = [task = *this] { task.Finish(); };
        return Bound<decltype(finish)>{ImmortalToken(), finish};
    }

    bool IsCompleted() const;
    bool IsFaulted() const;
    const std::string& Error() const;
    // Called when it ends either way; at once when it has.
    void Then(Callback continuation) const;
    // Ends as `source` does.
    void Follow(const AsyncTask& source) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

template <class T>
class AsyncResult : public AsyncTask {
public:
    void Finish(T result) const {
        if (IsCompleted()) return;
        *_result = std::move(result);
        AsyncTask::Finish();
    }
    // Throws unless it has finished well.
    const T& Result() const { return _result->value(); }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

// Time-outs run on real time. One that passes only logs a warning; the task goes on by itself.
namespace TimeoutAfterUtil {

// Ends with the task, or well when the time-out passes.
AsyncTask TimeoutAfter(const AsyncTask& task, TimeSpan timeout);

// There is no result but the task's, so this goes on waiting after the warning.
template <class T>
AsyncResult<T> TimeoutAfter(const AsyncResult<T>& task, TimeSpan timeout) {
    TimeoutAfter(static_cast<const AsyncTask&>(task), timeout);
    return task;
}

}  // namespace TimeoutAfterUtil
}  // namespace Tidewater
