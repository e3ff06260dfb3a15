// A countdown on the device's local clock. Keep it as a member (a std::optional or unique_ptr): it ends with that.
//
// The target is asked for at every tick, so an owner moves the countdown by changing what the function returns and
// calling CheckTimer. The last tick reports no time left, and the time-passed action runs a frame later.
#pragma once

#include <memory>

#include "core/events/safe_action.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

class TimerCommand;

class ITimerHandlerUtil {
public:
    virtual ~ITimerHandlerUtil() = default;
    // Stays true once it has ticked, also while paused.
    virtual bool IsActive() const = 0;
    virtual bool IsPaused() const = 0;
};

class TimerHandlerUtil final : public Object, public ITimerHandlerUtil {
public:
    using TickListener = Fn<void(TimeSpan)>;

    // Checks the timer, so the first tick comes from inside the constructor. `onTimerTick` is given the time left,
    // and `onTickPassed` the time since the last tick, which is at most the interval.
    TimerHandlerUtil(Fn<DateTime()> getTargetDateTime, Callback onTimePassed, TickListener onTimerTick = {},
                     float intervalSeconds = 1, TickListener onTickPassed = {}, bool isCallWithComplete = true);

    // Runs the timer and returns true when time is left. Otherwise it completes, or only pauses.
    bool CheckTimer(bool isCallWithComplete = true);
    // Pauses, and a frame later runs the time-passed action and then the callback.
    void Complete(Callback callback = {});
    void PauseTimer();
    void Dispose() { PauseTimer(); }

    // Calls every tick listener at once.
    void Subscribe(TickListener listener);
    void Unsubscribe(const TickListener& listener) { _onTimerTick.Unsubscribe(listener); }
    void SetOneTimeAction(TickListener listener) { _onTimerTickOneTime.SetOneTimeAction(std::move(listener)); }
    // The seconds since the last tick.
    const ISafeAction<double>& OnTickPass() const { return _onTickPass; }

    bool IsActive() const override;
    bool IsPaused() const override;
    TimeSpan GetTimeSpan() const;
    void ResetLastTickTime();

private:
    void Tick();

    std::shared_ptr<TimerCommand> _timerCommand;
    Fn<DateTime()> _getTargetDateTime;
    Callback _onTimePassed;
    SafeAction<TimeSpan> _onTimerTick;
    SafeAction<TimeSpan> _onTimerTickOneTime;
    TickListener _onTickPassed;
    SafeAction<double> _onTickPass;
    float _intervalSeconds;
    DateTime _lastTickTime;
};

}  // namespace Tidewater
