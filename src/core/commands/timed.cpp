/*
 * Builds waits out of scheduled callbacks, routines and short chains of other commands. The
 * wrappers and loops make a chain whose last action calls back into the command, either to
 * complete it or to begin the next round. Those that can be skipped keep the running chain or wait
 * in a member, so that TrySkip can reach it.
 */
#include "core/commands/timed.h"

#include "core/commands/flow.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

// By value: the skip may make its holder drop the command.
void SkipIfAny(CommandPtr command, int skipLevel, bool isForce) {
    if (command) command->TrySkip(skipLevel, isForce);
}

CommandPtr UnlessCanceled(const Command& wrapper, const CommandPtr& command) {
    // The condition is a callback and not a value read here, so a cancel that comes during the
    // wait still counts.
    return If(wrapper.Bind([&wrapper] { return !wrapper.IsCanceled(); }), Just(command));
}

}  // namespace

DelayCommand::DelayCommand(float delaySeconds, int waitForNextFrameCount, int skipLevel)
    : Command(skipLevel), _delaySeconds(delaySeconds), _waitForNextFrameCount(waitForNextFrameCount) {}

bool DelayCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    // Without this the pending callback would still fire after the command has completed.
    _wait.Cancel();
    Complete();
    return true;
}

void DelayCommand::Started() {
    if (IsSkipped()) return Complete();
    Time::SetScale(1);
    _wait = Schedule::After(_delaySeconds, Bind([this] { WaitForFrameEnds(_waitForNextFrameCount); }));
}

void DelayCommand::WaitForFrameEnds(int count) {
    // With a count of 2 this waits for two frame ends and completes on the third call; zero or
    // less completes straight after the delay.
    if (count <= 0) return CompleteIfRunning();
    _wait = Schedule::AtEndOfFrame(Bind([this, count] { WaitForFrameEnds(count - 1); }));
}

DelayWrappedCommand::DelayWrappedCommand(CommandPtr command, float delay, int waitForNextFrameCount, int skipLevel)
    : Command(skipLevel), _command(std::move(command)), _delay(delay), _waitForNextFrameCount(waitForNextFrameCount) {}

bool DelayWrappedCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    // Before the start there is no chain yet, so one is made to carry the skip. Started replaces
    // it with a fresh one.
    if (!_currentCommand) _currentCommand = BuildSteps();
    _currentCommand->TryActivateSkip(SkipLevel());
    SkipIfAny(_currentCommand, skipLevel, isForce);
    return true;
}

void DelayWrappedCommand::Started() {
    _currentCommand = BuildSteps();
    _currentCommand->StartCommand();
}

CommandPtr DelayWrappedCommand::BuildSteps() {
    const CommandPtr finish = Action(Bind([this] {
        _currentCommand = nullptr;
        Complete();
    }));
    // A cancel leaves out only the middle step; finish still runs, and so the wrapper does not
    // hang.
    return Consecutive({Delay(_delay, _waitForNextFrameCount), UnlessCanceled(*this, _command), finish}, SkipLevel());
}

ConditionDelayCommand::ConditionDelayCommand(Condition condition, float checkingDuration)
    : _condition(std::move(condition)), _checkingDuration(checkingDuration) {}

bool ConditionDelayCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    SkipIfAny(_currentCommand, skipLevel, isForce);
    return true;
}

void ConditionDelayCommand::Started() {
    // One round. With a duration of 0.5 and a condition that turns false at 0.7 seconds, the check
    // at about 0.5 starts another round and the one at about 1.0 completes.
    _currentCommand = Consecutive({Delay(_checkingDuration), Action(Bind(&ConditionDelayCommand::Check))});
    _currentCommand->TryActivateSkip(SkipLevel());
    _currentCommand->StartCommand();
}

void ConditionDelayCommand::Check() {
    _currentCommand = nullptr;
    if (IsComplete()) return;
    if (!_condition() || IsCanceled() || IsSkipped()) return Complete();
    // Calls the body directly and not StartCommand, as this is the same run going on.
    Started();
}

WhileBaseCommand::WhileBaseCommand(Condition condition, CommandFactory getActionCommand, bool isDoWhile)
    : _condition(std::move(condition)), _getActionCommand(std::move(getActionCommand)), _isDoWhile(isDoWhile) {}

bool WhileBaseCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    SkipIfAny(_currentCommand, skipLevel, isForce);
    return true;
}

void WhileBaseCommand::Started() {
    if (IsSkipped()) return Complete();
    // A do-while passes false, so its first round runs untested; later rounds come through
    // Check(true).
    Check(!_isDoWhile);
}

void WhileBaseCommand::Check(bool testCondition) {
    // A skip ends the current round early, and the check after it stops the loop here.
    if ((testCondition && !_condition()) || IsSkipped() || !_getActionCommand) return Complete();
    _currentCommand = Consecutive({_getActionCommand(), Action(Bind([this] { Check(true); }))}, SkipLevel());
    _currentCommand->StartCommand();
}

TimerCommand::TimerCommand(Callback timedAction, float intervalSeconds)
    : _timedAction(std::move(timedAction)),
      _onIntervalEnd(Bind([this] {
          _isOnProcess = false;
          RunInterval();
      })),
      _intervalSeconds(intervalSeconds) {}

void TimerCommand::Resume() {
    // With an interval of 5 seconds and a pause at 2, a resume at 3 leaves the next action at 5. A
    // resume at 7 finds no interval pending, acts at once, and acts again at 12.
    if (std::exchange(_isPaused, false) && !_isOnProcess) RunInterval();
}

// A board runs hundreds of these, so an interval is a bare wait and not a group with a DelayCommand.
void TimerCommand::RunInterval() {
    if (_isPaused || !_timedAction) return LetGo();
    KeepAlive();
    // Raised before the action, so that an action which pauses and resumes its own timer does not
    // begin a second interval.
    _isOnProcess = true;
    _timedAction();
    Time::SetScale(1);
    Schedule::After(_intervalSeconds, _onIntervalEnd);
}

TaskCommand::TaskCommand(AsyncTask task, float timeoutDurationAsSeconds)
    : _task(std::move(task)), _timeoutDurationAsSeconds(timeoutDurationAsSeconds) {}

void TaskCommand::Started() {
    TimeoutAfterUtil::TimeoutAfter(_task, TimeSpan::FromSeconds(_timeoutDurationAsSeconds)).Then(Bind([this] {
        if (_task.IsFaulted()) Log::Warning(_task.Error());
        Complete();
    }));
}

void RoutineCommand::Started() {
    if (!_owner || !_start) return Complete();
    CompleteWhenGone(*_owner);
    _start();
}

void RoutineCommand::Run(Routine routine) {
    // The owner's end may have completed the command already, hence the check for running.
    StartRoutine(*_owner, std::move(routine), Bind([this] { CompleteIfRunning(); }));
}

void EndOfFrameCommand::Started() {
    Schedule::AtEndOfFrame(Bind([this] { Complete(); }));
}

void EndOfFrameWrappedCommand::Started() {
    Consecutive({EndOfFrame(), UnlessCanceled(*this, _command), Action(Bind([this] { Complete(); }))})->StartCommand();
}

}  // namespace Tidewater
