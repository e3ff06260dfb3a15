/*
 * Drives a coroutine from wait to wait: Resume runs it to its next co_await, then gives the
 * scheduler a callback that will call Resume again. That callback holds the shared pointer that
 * keeps the routine alive, so dropping the wait destroys the coroutine too.
 */
#include "platform/runtime/routine.h"

#include <memory>

#include "platform/runtime/log.h"

namespace Platform {

// Owned by the wait it is in.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(Token owner, Routine routine) : owner(std::move(owner)), routine(std::move(routine)) {}
    ~RunningRoutine() { running.Expire(); }

    void Resume() {
        if (!running.IsAlive()) return;
        routine._handle.resume();
        auto& promise = routine._handle.promise();
        if (routine._handle.done()) {
            // Lowered before onEnd, so that a handler already finds this routine over.
            running.Expire();
            if (promise.error) Guard([&promise] { std::rethrow_exception(promise.error); });
            onEnd();
            return;
        }
        auto resume = [self = shared_from_this()] { self->Resume(); };
        // The owner's life token guards the callback, which goes dead with that life.
        const Callback next = Bound<decltype(resume)>{owner, resume};
        if (const auto* wait = std::get_if<WaitFrames>(&promise.wait)) {
            Schedule::AfterFrames(wait->frames, next);
        } else if (const auto* wait = std::get_if<WaitSeconds>(&promise.wait)) {
            Schedule::After(wait->seconds, next);
        } else if (const auto* wait = std::get_if<WaitRealtime>(&promise.wait)) {
            Schedule::AfterRealtime(wait->seconds, next);
        } else {
            Schedule::AtEndOfFrame(next);
        }
    }

    Token owner;
    Routine routine;
    Callback onEnd;
    Token running = Token::Create();
};

WaitHandle StartRoutine(const Object& owner, Routine routine, Callback onEnd) {
    if (!owner.IsAlive()) return {};
    const auto running = std::make_shared<RunningRoutine>(owner.Life(), std::move(routine));
    running->onEnd = std::move(onEnd);
    // This may run the routine to its very end, so onEnd has to be set beforehand, and the handle
    // returned can be over already.
    running->Resume();
    return WaitHandle(running->running);
}

}  // namespace Platform
