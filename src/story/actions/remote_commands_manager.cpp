/*
 * Turns a story action into a command that the story can run even when the action is bad. There
 * are two nets: GetRemoteCommand catches what a handler throws while it builds, and the wrapper it
 * puts round the result catches what is thrown at the start. Both report the action and let the
 * flow go on.
 */
#include "story/actions/remote_commands_manager.h"

#include <algorithm>

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

void Report(const RemoteCommandData& action, std::string_view reason) {
    ConsoleOutDebugLogUtil("RemoteCommandsManager")
        .LogError(Format("The story action {0} is passed over: {1}\n{2}", EnumName(action.Type), reason, action.Data));
}

// Completes even when its command fails as it starts.
class GuardedActionCommand final : public Command {
public:
    GuardedActionCommand(RemoteCommandData action, CommandPtr command)
        : _action(std::move(action)), _command(std::move(command)) {}

    bool TrySkip(int skipLevel, bool isForce) override {
        // The base decides first, so a skip that it refuses does not reach the child.
        if (!Command::TrySkip(skipLevel, isForce)) return false;
        // One that has not started is told as it starts.
        if (IsRunning()) _command->TrySkip(skipLevel, isForce);
        return true;
    }

private:
    void Started() override {
        try {
            StartChild(_command, Bind([this] { CompleteIfRunning(); }));
        } catch (const std::exception& error) {
            // A child may finish within StartChild, and completing this command can then start
            // later steps inside this same try. Such an error is not this action's, so it is
            // neither reported here nor allowed to complete the command twice.
            if (IsComplete()) throw;  // It came from a later step.
            Report(_action, error.what());
            Complete();
        }
    }

    RemoteCommandData _action;
    CommandPtr _command;
};

}  // namespace

CommandPtr RemoteCommandsManager::GetRemoteCommand(const RemoteCommandData& commandData) const {
    const auto handler =
        std::ranges::find(_handlers, commandData.Type, &IRemoteCommandSupportable::GetRemoteCommandType);
    if (handler == _handlers.end()) {
        Report(commandData, "nothing handles its type");
        return Action();
    }
    try {
        // A handler may return null; that falls through to the empty action below without a log
        // entry.
        if (CommandPtr command = (*handler)->GetRemoteCommand(commandData.Data)) {
            return std::make_shared<GuardedActionCommand>(commandData, std::move(command));
        }
    } catch (const std::exception& error) {
        Report(commandData, error.what());
    }
    return Action();
}

}  // namespace Tidewater
