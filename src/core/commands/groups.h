// The composite commands. Each hands its skip level and any accepted skip on to its children; none hands on a cancel.
// A factory that gives no command, or whose owner has died, counts as a step that is already done.
#pragma once

#include <deque>

#include "core/commands/command.h"

namespace Tidewater {

// A Holder step is started even if it has completed before, where a Default one is passed over.
enum class CommandCompileType { Default, Holder };

// Runs its commands one after another, also those added while it runs.
class ConsecutiveCommandGroup final : public Command {
public:
    using Command::Command;

    // Null is ignored.
    ConsecutiveCommandGroup& AddCommand(CommandPtr command,
                                        CommandCompileType commandCompileType = CommandCompileType::Default);
    ConsecutiveCommandGroup& AddCommand(const std::vector<CommandPtr>& commands,
                                        CommandCompileType commandCompileType = CommandCompileType::Default);
    ConsecutiveCommandGroup& Clear();
    bool HasAnyCommand() const { return !_commands.empty(); }
    // The running command stays at the head of the queue until it completes.
    CommandPtr GetCurrentCommand() const { return _commands.empty() ? nullptr : _commands.front(); }
    std::vector<CommandPtr> GetAllCommands() const { return {_commands.begin(), _commands.end()}; }
    // Cancels the head and starts this one in its place.
    void TryReplaceCurrentCommand(CommandPtr command);
    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    void RunNext();
    void StartHead();
    void OnChildDone(const ICommand* child);

    std::deque<CommandPtr> _commands;
    CommandPtr _currentCommand;
    bool _isStartingHead = false;
};

// Starts its commands together, and completes with the last. Add them before the start.
class ParallelCommandGroup final : public Command {
public:
    using Command::Command;

    // Null is ignored, with a warning.
    ParallelCommandGroup& AddCommand(CommandPtr command);
    ParallelCommandGroup& AddCommand(const std::vector<CommandPtr>& commands);
    std::vector<CommandPtr> GetAllCommands() const { return _commands; }
    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    void OnChildDone(const ICommand* child);

    std::vector<CommandPtr> _commands;
};

// Builds its command when it starts. Skipped before that, it builds one for the skip and another at the start.
class CommandHolderCommand : public Command {
public:
    explicit CommandHolderCommand(CommandFactory getCommand) : _getCommand(std::move(getCommand)) {}

    bool TrySkip(int skipLevel, bool isForce = false) override;

protected:
    virtual CommandPtr Build() { return _getCommand(); }
    virtual void OnChildDone();

    CommandFactory _getCommand;

private:
    void Started() override;

    CommandPtr _currentCommand;
};

// Chooses between two factories when it starts. It runs once.
class ConditionalCommand final : public CommandHolderCommand {
public:
    ConditionalCommand(Condition condition, CommandFactory getConditionValidCaseCommand,
                       CommandFactory getConditionNotValidCaseCommand = {});

private:
    CommandPtr Build() override;
    void OnChildDone() override;

    Condition _condition;
    CommandFactory _getConditionNotValidCaseCommand;
};

// A factory that always gives this command.
CommandFactory Just(CommandPtr command);

}  // namespace Tidewater
