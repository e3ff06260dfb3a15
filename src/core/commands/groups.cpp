/*
 * Runs child commands in a queue, side by side, or built by a factory at the start. Started
 * launches the children, their callbacks come back to OnChildDone, and the last of them leads to
 * Complete. RunNext drives the queue, with _currentCommand as the child it waits for. A child may
 * finish during its own start or skip, so such loops walk copies and hold local pointers.
 */
#include "core/commands/groups.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

// Lowers the flag on every way out, an exception included. It clears and does not restore, so two
// must not overlap on one flag; the check at the top of RunNext sees to that.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

CommandFactory Just(CommandPtr command) {
    auto give = [command = std::move(command)] { return command; };
    return Bound<decltype(give)>{ImmortalToken(), std::move(give)};
}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::AddCommand(CommandPtr command,
                                                             CommandCompileType commandCompileType) {
    if (!command) return *this;
    command->TryActivateSkip(SkipLevel());
    if (commandCompileType == CommandCompileType::Holder) {
        command = std::make_shared<CommandHolderCommand>(Just(std::move(command)));
    } else if (commandCompileType != CommandCompileType::Default) {
        throw std::out_of_range("commandCompileType");
    }
    _commands.push_back(std::move(command));
    return *this;
}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::AddCommand(const std::vector<CommandPtr>& commands,
                                                             CommandCompileType commandCompileType) {
    for (const CommandPtr& command : commands) AddCommand(command, commandCompileType);
    return *this;
}

ConsecutiveCommandGroup& ConsecutiveCommandGroup::Clear() {
    _commands.clear();
    return *this;
}

void ConsecutiveCommandGroup::TryReplaceCurrentCommand(CommandPtr command) {
    if (_commands.empty()) return Log::Warning("Queue where you trying to add Command is empty");
    _commands.front()->CancelCommand();
    _commands.pop_front();
    if (command) _commands.push_front(std::move(command));
    // From here OnChildDone ignores a late callback of the old head. If the head is replaced from
    // inside its own start, RunNext returns at once and the loop already on the stack starts the
    // new one.
    _currentCommand = nullptr;
    RunNext();
}

bool ConsecutiveCommandGroup::TrySkip(int skipLevel, bool isForce) {
    for (const CommandPtr& command : _commands) command->TryActivateSkip(SkipLevel());
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    if (const CommandPtr current = _currentCommand) current->TrySkip(skipLevel, isForce);
    // A copy, because a child that completes on the skip is popped from _commands during this
    // loop.
    for (const CommandPtr& command : GetAllCommands()) command->TrySkip(skipLevel, isForce);
    return true;
}

void ConsecutiveCommandGroup::Started() {
    for (const CommandPtr& command : _commands) command->TryActivateSkip(SkipLevel());
    _currentCommand = nullptr;
    RunNext();
}

// A child that completes inside its start returns to this loop, so that a long run of them does not nest.
void ConsecutiveCommandGroup::RunNext() {
    if (_isStartingHead) return;
    // Complete or a child may drop the last other reference to the group while the loop still
    // needs its members.
    const auto self = shared_from_this();
    // If A and B finish inside their starts and C has to wait, this goes round three times and
    // leaves with C current; C's callback later enters RunNext afresh.
    while (!_currentCommand) {
        if (_commands.empty() || IsCanceled()) return Complete();
        if (_commands.front()->IsComplete()) {
            _commands.pop_front();
        } else {
            StartHead();
        }
    }
}

void ConsecutiveCommandGroup::StartHead() {
    const ScopedFlag starting(_isStartingHead);
    // Set before the start, since a child that completes inside StartCommand is compared with
    // _currentCommand at once.
    const CommandPtr head = _currentCommand = _commands.front();
    head->SetCompleteCallback(Bind([this, child = head.get()] { OnChildDone(child); }));
    head->StartCommand();
    // Hands an earlier skip to a child whose turn comes only now. One that finished or was
    // replaced during its start fails the comparison.
    if (IsSkipped() && _currentCommand == head) head->TrySkip(SkippedLevel());
}

void ConsecutiveCommandGroup::OnChildDone(const ICommand* child) {
    // A replaced popup still calls back.
    if (child != _currentCommand.get()) return;
    // Clear() may have emptied the queue while the child ran. If B was added since, B is now at
    // the front and must stay there to be run next.
    if (GetCurrentCommand() == _currentCommand) _commands.pop_front();
    _currentCommand = nullptr;
    RunNext();
}

ParallelCommandGroup& ParallelCommandGroup::AddCommand(CommandPtr command) {
    if (command) {
        command->TryActivateSkip(SkipLevel());
        _commands.push_back(std::move(command));
    } else {
        Log::Warning("Command you truing to add is null");
    }
    return *this;
}

ParallelCommandGroup& ParallelCommandGroup::AddCommand(const std::vector<CommandPtr>& commands) {
    for (const CommandPtr& command : commands) AddCommand(command);
    return *this;
}

bool ParallelCommandGroup::TrySkip(int skipLevel, bool isForce) {
    for (const CommandPtr& command : _commands) command->TryActivateSkip(SkipLevel());
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    for (const CommandPtr& command : GetAllCommands()) command->TrySkip(skipLevel, isForce);
    return true;
}

void ParallelCommandGroup::Started() {
    if (_commands.empty()) return Complete();
    // The whole set is in _commands before the first start, so a child that finishes at once
    // cannot empty the list while others still wait for their start.
    for (const CommandPtr& command : GetAllCommands()) {
        StartChild(command, Bind([this, child = command.get()] { OnChildDone(child); }));
    }
}

void ParallelCommandGroup::OnChildDone(const ICommand* child) {
    const auto found = std::ranges::find(_commands, child, [](const CommandPtr& command) { return command.get(); });
    if (found == _commands.end()) return;
    _commands.erase(found);
    if (_commands.empty()) Complete();
}

bool CommandHolderCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    if (!_currentCommand) _currentCommand = Build();
    if (const CommandPtr command = _currentCommand) {
        command->TryActivateSkip(SkipLevel());
        command->TrySkip(skipLevel, isForce);
    }
    return true;
}

void CommandHolderCommand::Started() {
    const CommandPtr command = _currentCommand = Build();
    if (!command) return OnChildDone();
    // The member pointer still dispatches virtually, so the override in ConditionalCommand runs
    // for that class.
    StartChild(command, Bind(&CommandHolderCommand::OnChildDone));
}

void CommandHolderCommand::OnChildDone() {
    _currentCommand = nullptr;
    Complete();
}

ConditionalCommand::ConditionalCommand(Condition condition, CommandFactory getConditionValidCaseCommand,
                                       CommandFactory getConditionNotValidCaseCommand)
    : CommandHolderCommand(std::move(getConditionValidCaseCommand)),
      _condition(std::move(condition)),
      _getConditionNotValidCaseCommand(std::move(getConditionNotValidCaseCommand)) {}

// The condition is asked at each build, so a skip before the start and the start itself may take
// different branches.
CommandPtr ConditionalCommand::Build() {
    return _condition() ? _getCommand() : _getConditionNotValidCaseCommand();
}

void ConditionalCommand::OnChildDone() {
    _getCommand = {};
    _getConditionNotValidCaseCommand = {};
    CommandHolderCommand::OnChildDone();
}

}  // namespace Tidewater
