// A routine is a method that spreads over frames:
//
//     Routine Lamp::Blink(int times) {
//         while (times-- > 0) {
//             Toggle();
//             co_await WaitSeconds{0.5};
//         }
//     }
//     _blinking = StartRoutine(*this, Blink(3));
//
// It runs to its first wait at once, and is dropped when its owner dies or its handle is cancelled. Write it as a
// method, not a lambda, and take arguments by value: both must outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

#include "platform/runtime/scheduler.h"

namespace Platform {

struct WaitSeconds {
    double seconds;
};
struct WaitRealtime {
    double seconds;
};
struct WaitFrames {
    int frames = 1;
};
struct WaitEndOfFrame {};

class [[nodiscard]] Routine {
public:
    using Wait = std::variant<WaitFrames, WaitSeconds, WaitRealtime, WaitEndOfFrame>;

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

// The routine ends with its owner's present life: also when the owner goes back to its pool. `onEnd` is called
// when it has run to its end.
WaitHandle StartRoutine(const Object& owner, Routine routine, Callback onEnd = {});

}  // namespace Platform
