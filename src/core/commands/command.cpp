/*
 * Drives a command from start to completion and covers the cases where nothing would call it back.
 * StartCommand opens a run, puts the command in the run list and hands over to Started; Complete
 * closes the run, releases the command and then calls its callbacks. CommandWatch checks in
 * LateUpdate for waits whose callback has lost its owner, and SkipRegistry collects the commands
 * that a skip-all must reach. Both are shared through Runtime::Get. The run counter ties a wait to
 * the run that registered it.
 */
#include "core/commands/command.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "core/time/async_task.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/run_list.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scheduler.h"
#include "platform/tween/tween.h"

namespace Tidewater {

// Completes the commands whose wait can no longer end.
class CommandWatch final : public Object {
public:
    CommandWatch() { Runtime::OnPhase(Phase::LateUpdate, Bind(&CommandWatch::Check)); }

    void Add(Command& command, Callback awaited) { _waits.push_back({command, command._runs, std::move(awaited)}); }

private:
    struct Wait {
        // A restart raises _runs, so a wait from run 1 is over in run 2 and cannot complete it.
        bool IsOver() const { return !command || !command->_isRunning || command->_runs != run; }

        Ref<Command> command;
        int run;
        Callback awaited;
    };

    void Check() {
        // Completing a command may add new waits and move the vector, so the loop goes by index
        // and the lambda holds its own Ref.
        for (size_t i = 0; i < _waits.size(); ++i) {
            if (_waits[i].awaited || _waits[i].IsOver()) continue;
            Guard([command = _waits[i].command] { command->Complete(); });
        }
        std::erase_if(_waits, [](const Wait& wait) { return wait.IsOver(); });
    }

    std::vector<Wait> _waits;
};

namespace {

constexpr double kTaskPollSeconds = 0.025;

std::string NowText() {
    return Command::GetDateTimeText(Clock::Now());
}

class SkipRegistry final : public Object {
public:
    void Add(Command& command) {
        if (!isSkipModeActive) return;
        std::erase(_commands, nullptr);
        _commands.emplace_back(command);
    }

    void Remove(const Command& command) { std::erase(_commands, &command); }

    CommandPtr GetSkipAllCommand() {
        return Consecutive({
            Action(Bind(&SkipRegistry::SkipAll)),
            OneFrame(),
            Action(Bind(&SkipRegistry::ClearTweens)),
            OneFrame(),
        });
    }

    bool isSkipModeActive = true;

private:
    void SkipAll() {
        constexpr std::string_view kName = "TrySkipAllSkipActiveCommands";
        _debugLog.Log(Format("Try {0}: {1}", kName, NowText()));
        std::vector<CommandPtr> pending;
        // The list is emptied first and the survivors are held by shared pointers, since a skip
        // can complete a command, take it out of the registry and drop other commands.
        for (const Ref<Command>& command : std::exchange(_commands, {})) {
            if (command && !command->IsComplete()) pending.push_back(command->shared_from_this());
        }
        // Turned off before the skips, so that commands built by their callbacks are not
        // registered.
        isSkipModeActive = false;
        if (pending.empty()) return;
        _debugLog.Log(Format("Start {0} count: {1} {2}", kName, pending.size(), NowText()));
        for (const CommandPtr& command : pending) command->TrySkip(kSkipAllLevel);
        _debugLog.Log(Format("Complete {0} count: {1} {2}", kName, pending.size(), NowText()));
    }

    void ClearTweens() {
        _debugLog.Log("Clear tweens: " + NowText());
        Tweens::KillAll();
    }

    std::vector<Ref<Command>> _commands;
    ConsoleOutDebugLogUtil _debugLog{"CommandReport"};
};

class SceneCommandProxy final : public Object, public ICommand {
public:
    // The ID is copied now, so that it can still be told after the target has died.
    explicit SceneCommandProxy(ICommand& target) : _target(target), _id(target.ID()) {}

    std::string ID() const override { return _id; }
    void StartCommand() override {
        if (_target) return _target->StartCommand();
        // With the target dead, the start is the moment the step counts as done: callbacks stored
        // since the death are called here with the proxy itself.
        for (const CompleteCallback& callback : std::exchange(_lateCallbacks, {})) callback(*this);
    }
    void SetCompleteCallback(CompleteCallback callback) override {
        if (_target) return _target->SetCompleteCallback(std::move(callback));
        _lateCallbacks.push_back(std::move(callback));
    }
    void CancelCommand() override {
        if (_target) _target->CancelCommand();
    }
    bool IsRunning() const override { return _target && _target->IsRunning(); }
    bool IsComplete() const override { return !_target || _target->IsComplete(); }
    bool IsCanceled() const override { return _target && _target->IsCanceled(); }
    bool IsSkipped() const override { return _target && _target->IsSkipped(); }
    int SkipLevel() const override { return _target ? _target->SkipLevel() : 0; }
    void TryActivateSkip(int skipLevel) override {
        if (_target) _target->TryActivateSkip(skipLevel);
    }
    bool TrySkip(int skipLevel, bool isForce) override { return _target && _target->TrySkip(skipLevel, isForce); }

private:
    Ref<ICommand> _target;
    std::string _id;
    std::vector<CompleteCallback> _lateCallbacks;
};

// Polled, because a cancelled command completes without calling back.
void FinishWhenComplete(const Ref<ICommand>& command, const AsyncTask& task) {
    // A dead command finishes the task as well, or the task would never end.
    if (!command || command->IsComplete()) return task.Finish();
    const auto check = [command, task] { FinishWhenComplete(command, task); };
    Schedule::AfterRealtime(kTaskPollSeconds, Runtime::Get<CommandWatch>().Bind(check));
}

}  // namespace

AsyncTask ICommand::StartCommandAsTask() {
    const AsyncTask task;
    // Starting may destroy this command, so what follows goes through a Ref and not through this.
    const Ref<ICommand> self(this);
    try {
        StartCommand();
    } catch (const std::exception& error) {
        task.Fail(error.what());
        return task;
    }
    FinishWhenComplete(self, task);
    return task;
}

bool SkipState::TryAccept(int requestedLevel, bool isForce) {
    // A level of 3 accepts a request of 5 but not of 2, unless forced, which lowers the level to
    // 2. A negative level refuses even a forced skip.
    if (level < 0 || (!isForce && level > requestedLevel)) return false;
    if (isForce) level = requestedLevel;
    isSkipped = true;
    skippedLevel = requestedLevel;
    return true;
}

Command::Command(int skipLevel)
    : _skip{.level = skipLevel}, _constructDateTime(Clock::Now()), _startDateTime(_constructDateTime.AddDays(-365)) {
    if (skipLevel > 0) {
        _isRegistered = true;
        Runtime::Get<SkipRegistry>().Add(*this);
    }
}

std::string Command::ToString() const {
    return Format(
        "{0} (ID: {1})\nConstructDateTime: {2}\nIsRunning: {3}\nStartDateTime: {4}\nIsCanceled: {5}\n"
        "IsSkipActive: {6}\nIsSkipped: {7}\nIsComplete: {8}",
        TypeName(typeid(*this)), ID(), GetDateTimeText(_constructDateTime), _isRunning, GetDateTimeText(_startDateTime),
        _isCanceled, _skip.level, _skip.isSkipped, _isComplete);
}

std::string Command::ID() const {
    // Drawn at first use: hardly any command is ever asked.
    if (_id.empty()) _id = NewGuid();
    return _id;
}

void Command::StartCommand() {
    if (_isRunning) return;
    _startDateTime = Clock::Now();
    _isComplete = false;
    _isRunning = true;
    _isCanceled = false;
    ++_runs;
    // This must come before Started, which may complete at once: added afterwards, the finished
    // command would stay in the run list.
    KeepAlive();
    Started();
}

void Command::SetCompleteCallback(CompleteCallback callback) {
    _completeCallbacks.push_back(std::move(callback));
}

void Command::TryActivateSkip(int skipLevel) {
    _skip.level = std::max(_skip.level, skipLevel);
}

bool Command::TrySkip(int skipLevel, bool isForce) {
    if (_isComplete || !_skip.TryAccept(skipLevel, isForce)) return false;
    // The skip may complete the command, and whoever holds it drop it, before the override returns.
    Runtime::HoldForFrame(weak_from_this().lock());
    return true;
}

void Command::CompleteWhenGone(const Object& target) {
    // The empty callback serves only as a sign of life: once it can no longer be called, the next
    // watch check completes the command.
    CompleteWhenOrphaned(target.BindToLife([] {}));
}

std::string Command::GetDateTimeText(DateTime dateTime) {
    return dateTime.ToString("HH:mm:ss.fff");
}

CommandPtr Command::TrySkipAllSkipActiveCommands() {
    return Lazy(Runtime::Get<SkipRegistry>().Bind(&SkipRegistry::GetSkipAllCommand));
}

void Command::TryActivateSkipMode() {
    Runtime::Get<SkipRegistry>().isSkipModeActive = true;
}

void Command::Complete() {
    // LetGo may give up the last other shared pointer, so this one keeps the command alive to the
    // end of the method.
    const auto self = weak_from_this().lock();
    _isRunning = false;
    _isComplete = true;
    LetGo();
    // Taken out before the calls, because a callback may start the command again and add callbacks
    // for that run.
    const auto callbacks = std::exchange(_completeCallbacks, {});
    if (!_isCanceled) {
        for (const CompleteCallback& callback : callbacks) callback(*this);
    }
    // Callbacks added meanwhile are dropped too, unless they belong to a new run.
    if (!_isRunning) _completeCallbacks.clear();
    if (std::exchange(_isRegistered, false)) Runtime::Get<SkipRegistry>().Remove(*this);
}

void Command::CompleteIfRunning() {
    if (_isRunning) Complete();
}

void Command::CompleteWhenOrphaned(Callback callback) {
    if (_isRunning) Runtime::Get<CommandWatch>().Add(*this, std::move(callback));
}

void Command::LetGo() {
    // The flag pairs an addition to the run list with one removal, however often either method is
    // called.
    if (std::exchange(_isKeptAlive, false)) RunList::Remove(*this);
}

void Command::KeepAlive() {
    if (!std::exchange(_isKeptAlive, true)) RunList::Add(shared_from_this());
}

void Command::StartChild(const CommandPtr& child, CompleteCallback onDone) {
    child->TryActivateSkip(SkipLevel());
    // Set before the start, since a child may complete inside StartCommand and would then call
    // nobody.
    child->SetCompleteCallback(std::move(onDone));
    child->StartCommand();
    // A parent skipped at 100 passes 100 on to a child it starts later, so the skip also reaches
    // steps that begin after it.
    if (IsSkipped() && !child->IsComplete()) child->TrySkip(SkippedLevel());
}

CommandPtr AsCommand(ICommand& sceneCommand) {
    return std::make_shared<SceneCommandProxy>(sceneCommand);
}

}  // namespace Tidewater
