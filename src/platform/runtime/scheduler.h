// One-off waits. None ends in the phase that registered it: that one belongs to the next frame. A wait whose callback
// has lost its owner is dropped.
#pragma once

#include "platform/runtime/fn.h"

namespace Platform {

// Lets its holder call a wait or a routine off. Dropping the handle changes nothing.
class WaitHandle {
public:
    WaitHandle() = default;
    explicit WaitHandle(Token pending) : _pending(std::move(pending)) {}
    bool IsPending() const { return _pending.IsAlive(); }
    void Cancel() { _pending.Expire(); }

private:
    Token _pending;
};

namespace Schedule {

// In game time, and on a later frame at the earliest.
WaitHandle After(double seconds, Callback action);
// The same on the monotonic clock.
WaitHandle AfterRealtime(double seconds, Callback action);
WaitHandle AfterFrames(int frames, Callback action);
inline WaitHandle NextFrame(Callback action) {
    return AfterFrames(1, std::move(action));
}
// After this frame has been drawn.
WaitHandle AtEndOfFrame(Callback action);

}  // namespace Schedule
}  // namespace Platform
