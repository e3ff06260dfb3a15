/*
 * Runs a repeating TimerCommand that measures the time left between the owner's target and
 * Clock::Now. CheckTimer creates or resumes the command while time is left, and otherwise
 * completes or pauses. Each Tick reports to the listeners and calls Complete once the time is up,
 * which pauses the command and starts the closing actions as a separate sequence.
 */
#include "core/time/countdown.h"

#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

TimerHandlerUtil::TimerHandlerUtil(Fn<DateTime()> getTargetDateTime, Callback onTimePassed, TickListener onTimerTick,
                                   float intervalSeconds, TickListener onTickPassed, bool isCallWithComplete)
    : _getTargetDateTime(std::move(getTargetDateTime)),
      _onTimePassed(std::move(onTimePassed)),
      _onTickPassed(std::move(onTickPassed)),
      _intervalSeconds(intervalSeconds),
      _lastTickTime(Clock::Now()) {
    if (onTimerTick) _onTimerTick.Subscribe(std::move(onTimerTick));
    CheckTimer(isCallWithComplete);
}

bool TimerHandlerUtil::CheckTimer(bool isCallWithComplete) {
    if (GetTimeSpan() <= TimeSpan::Zero()) {
        isCallWithComplete ? Complete() : PauseTimer();
        return false;
    }
    // Time spent paused must not count as passed. This also holds before the first start, since
    // IsPaused is true while there is no command.
    if (IsPaused()) ResetLastTickTime();
    if (_timerCommand) {
        _timerCommand->Resume();
    } else {
        _timerCommand = std::make_shared<TimerCommand>(Bind(&TimerHandlerUtil::Tick), _intervalSeconds);
        _timerCommand->StartCommand();
    }
    return true;
}

void TimerHandlerUtil::Complete(Callback callback) {
    PauseTimer();
    // The steps belong to their own owners, so they run even if this countdown is replaced meanwhile.
    Consecutive({OneFrame(), Action(_onTimePassed), Action(std::move(callback))})->StartCommand();
}

void TimerHandlerUtil::PauseTimer() {
    // IsActive also guards against a null command, as when the target had already passed at
    // construction.
    if (IsActive()) _timerCommand->Pause();
}

void TimerHandlerUtil::Subscribe(TickListener listener) {
    _onTimerTick.Subscribe(std::move(listener));
    _onTimerTick.Invoke(GetTimeSpan());
}

bool TimerHandlerUtil::IsActive() const {
    return _timerCommand && _timerCommand->IsRunning();
}

bool TimerHandlerUtil::IsPaused() const {
    return !_timerCommand || _timerCommand->IsPaused();
}

TimeSpan TimerHandlerUtil::GetTimeSpan() const {
    return _getTargetDateTime() - Clock::Now();
}

void TimerHandlerUtil::ResetLastTickTime() {
    _lastTickTime = Clock::Now();
}

void TimerHandlerUtil::Tick() {
    // Any listener may destroy the countdown.
    const Token alive = Existence();
    const TimeSpan remaining = GetTimeSpan();
    _onTimerTick.Invoke(remaining);
    if (!alive.IsAlive()) return;
    // With an interval of 1, a tick that comes 5 seconds late reports 1, and one after 0.4 seconds
    // reports 0.4.
    const double passed = std::min<double>((Clock::Now() - _lastTickTime).TotalSeconds(), _intervalSeconds);
    _onTickPassed(TimeSpan::FromSeconds(passed));
    if (alive.IsAlive()) _onTimerTickOneTime.Invoke(remaining);
    if (alive.IsAlive()) _onTickPass.Invoke(passed);
    if (!alive.IsAlive()) return;
    ResetLastTickTime();
    // Uses the time read at the start of the tick, so completion agrees with what the listeners
    // were just told.
    if (remaining <= TimeSpan::Zero()) Complete();
}

}  // namespace Tidewater
