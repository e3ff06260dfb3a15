// Hands each story action to the first handler of its type. An action that has no handler, or that fails as it is built
// or started, is logged and does nothing: one bad cell of the sheet must not lock the game with its HUD hidden.
#pragma once

#include "story/actions/remote_command.h"

namespace Tidewater {

class RemoteCommandsManager {
public:
    explicit RemoteCommandsManager(std::vector<IRemoteCommandSupportable*> handlers) : _handlers(std::move(handlers)) {}

    CommandPtr GetRemoteCommand(const RemoteCommandData& commandData) const;

private:
    std::vector<IRemoteCommandSupportable*> _handlers;
};

}  // namespace Tidewater
