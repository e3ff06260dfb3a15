#include "core/time/main_thread_dispatcher.h"

#include "platform/runtime/runtime.h"

namespace Tidewater {
namespace {

struct Dispatch {
    std::shared_ptr<MainThreadQueue> executionQueue = std::make_shared<MainThreadQueue>();
    Ref<PlatformMainThreadDispatcher> instance;
};

}  // namespace

REGISTER_COMPONENT(PlatformMainThreadDispatcher);

void MainThreadQueue::Enqueue(std::function<void()> action) {
    const std::lock_guard guard(_lock);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::RunAll() {
    for (std::unique_lock guard(_lock); !_actions.empty(); guard.lock()) {
        const auto action = std::move(_actions.front());
        _actions.pop_front();
        guard.unlock();
        action();
    }
}

void PlatformMainThreadDispatcher::CheckInit() {
    if (!Exists()) Node::Create("PlatformMainThreadDispatcher").AddComponent<PlatformMainThreadDispatcher>();
}

bool PlatformMainThreadDispatcher::Exists() {
    return Runtime::Get<Dispatch>().instance != nullptr;
}

PlatformMainThreadDispatcher& PlatformMainThreadDispatcher::Instance() {
    if (!Exists()) {
        throw std::runtime_error(
            "PlatformMainThreadDispatcher could not find the PlatformMainThreadDispatcher object. Please ensure you "
            "have added the MainThreadExecutor Template to your scene.");
    }
    return *Runtime::Get<Dispatch>().instance;
}

std::shared_ptr<MainThreadQueue> PlatformMainThreadDispatcher::Queue() {
    return Runtime::Get<Dispatch>().executionQueue;
}

void PlatformMainThreadDispatcher::Enqueue(Callback action) {
    Queue()->Enqueue(std::move(action));
}

void PlatformMainThreadDispatcher::Enqueue(const Object& owner, Routine routine) {
    Enqueue(owner.BindToLife([&owner, waiting = std::make_shared<Routine>(std::move(routine))] {
        StartRoutine(owner, std::move(*waiting));
    }));
}

AsyncResult<bool> PlatformMainThreadDispatcher::EnqueueAsync(Callback action) {
    const AsyncResult<bool> task;
    Queue()->Enqueue([task, action] {
        try {
            action();
        } catch (const std::exception& error) {
            return task.Fail(error.what());
        }
        task.Finish(true);
    });
    return task;
}

void PlatformMainThreadDispatcher::Awake() {
    if (Exists()) return;
    Runtime::Get<Dispatch>().instance = this;
    GetNode().KeepAcrossScenes();
}

void PlatformMainThreadDispatcher::Update() {
    Queue()->RunAll();
}

}  // namespace Tidewater
