// Runs queued actions in the main thread's next update, in order. For a job with one result, the Executor is simpler.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "core/time/async_task.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Tidewater {

// The only part that a worker thread may touch. What a worker enqueues holds plain values: no Object, Ref or Fn.
class MainThreadQueue {
public:
    void Enqueue(std::function<void()> action);
    // Also those that are enqueued meanwhile. If one throws, the rest wait for the next call.
    void RunAll();

private:
    std::mutex _lock;
    std::deque<std::function<void()>> _actions;
};

class PlatformMainThreadDispatcher final : public Component {
public:
    static void CheckInit();
    static bool Exists();
    // Throws when there is none.
    static PlatformMainThreadDispatcher& Instance();
    // To hand to a worker. It outlasts the dispatcher.
    static std::shared_ptr<MainThreadQueue> Queue();

    void Enqueue(Callback action);
    void Enqueue(const Object& owner, Routine routine);
    // Fails with the error that the action throws.
    AsyncResult<bool> EnqueueAsync(Callback action);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace Tidewater
