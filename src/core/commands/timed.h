// Commands that wait for time to pass.
#pragma once

#include "core/commands/command.h"
#include "core/time/async_task.h"
#include "platform/runtime/routine.h"

namespace Tidewater {

// Sets the time scale to 1, waits the seconds (until the next frame at least), and then for that many frame ends.
class DelayCommand final : public Command {
public:
    explicit DelayCommand(float delaySeconds, int waitForNextFrameCount = 0, int skipLevel = 0);
    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    void WaitForFrameEnds(int count);

    float _delaySeconds;
    int _waitForNextFrameCount;
    WaitHandle _wait;
};

// A delay and then the command, unless cancelled meanwhile.
class DelayWrappedCommand final : public Command {
public:
    DelayWrappedCommand(CommandPtr command, float delay, int waitForNextFrameCount = 0, int skipLevel = 0);
    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    CommandPtr BuildSteps();

    CommandPtr _command;
    float _delay;
    int _waitForNextFrameCount;
    CommandPtr _currentCommand;
};

// Waits while the condition holds. The first check comes after the first interval.
class ConditionDelayCommand final : public Command {
public:
    ConditionDelayCommand(Condition condition, float checkingDuration);
    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    void Check();

    Condition _condition;
    float _checkingDuration;
    CommandPtr _currentCommand;
};

class WhileBaseCommand : public Command {
public:
    bool TrySkip(int skipLevel, bool isForce = false) override;

protected:
    WhileBaseCommand(Condition condition, CommandFactory getActionCommand, bool isDoWhile);

private:
    void Started() override;
    void Check(bool testCondition);

    Condition _condition;
    CommandFactory _getActionCommand;
    CommandPtr _currentCommand;
    bool _isDoWhile;
};

class WhileCommand final : public WhileBaseCommand {
public:
    WhileCommand(Condition condition, CommandFactory getActionCommand)
        : WhileBaseCommand(std::move(condition), std::move(getActionCommand), false) {}
};

class DoWhileCommand final : public WhileBaseCommand {
public:
    DoWhileCommand(Condition condition, CommandFactory getActionCommand)
        : WhileBaseCommand(std::move(condition), std::move(getActionCommand), true) {}
};

// Acts at its start and then once per interval, until it is paused or the action's owner dies. It never completes,
// and a cancel does not stop it.
class TimerCommand final : public Command {
public:
    TimerCommand(Callback timedAction, float intervalSeconds);

    void Pause() { _isPaused = true; }
    // Acts at once, unless an interval is still pending.
    void Resume();
    bool IsPaused() const { return _isPaused; }

private:
    void Started() override { RunInterval(); }
    void RunInterval();

    Callback _timedAction;
    Callback _onIntervalEnd;
    float _intervalSeconds;
    bool _isPaused = false;
    bool _isOnProcess = false;
};

// Completes when the task ends or the time-out passes. A failure or a time-out is only a warning.
class TaskCommand final : public Command {
public:
    TaskCommand(AsyncTask task, float timeoutDurationAsSeconds);

private:
    void Started() override;

    AsyncTask _task;
    float _timeoutDurationAsSeconds;
};

// Runs a routine of `owner` to its end, or until the owner is gone.
class RoutineCommand final : public Command {
public:
    template <class Callable>
    RoutineCommand(const Object& owner, Bound<Callable> action) : _owner(owner) {
        auto start = [this, make = action.callable] { Run(make()); };
        _start = Bound<decltype(start)>{action.owner, start};
    }

private:
    void Started() override;
    void Run(Routine routine);

    Ref<const Object> _owner;
    Callback _start;
};

class EndOfFrameCommand final : public Command {
    void Started() override;
};

// The end of the frame and then the command, unless cancelled meanwhile.
class EndOfFrameWrappedCommand final : public Command {
public:
    explicit EndOfFrameWrappedCommand(CommandPtr command) : _command(std::move(command)) {}

private:
    void Started() override;

    CommandPtr _command;
};

}  // namespace Tidewater
