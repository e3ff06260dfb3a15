// The two small handlers: the actions named by a text, and the change of location.
#pragma once

#include "core/logger.h"
#include "story/actions/remote_command.h"

namespace Tidewater {

class ILocationChangeManager;

class SimpleRemoteCommandManager final : public Object, public IRemoteCommandSupportable {
public:
    static constexpr const char* DecorsVisibilityCommandName = "DecorsVisibility";

    // Each is given the action's argument.
    struct Services {
        Fn<CommandPtr(const std::string&)> changeMainCharacter;
        Fn<CommandPtr(const std::string&)> changeDecorsVisibility;
    };

    explicit SimpleRemoteCommandManager(Services services) : _services(std::move(services)) {}

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::SimpleCommand; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    CommandPtr GetSimpleCommandAction(const std::string& commandType, const std::string& dataString);
    // Seconds, with a decimal point. Throws at anything else.
    static CommandPtr GetDelayCommand(const std::string& delayString);

private:
    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"SimpleRemoteCommandManager"};
};

// Asking for the location that is on show when the block starts does nothing.
class SceneChangeRemoteCommandManager final : public Object, public IRemoteCommandSupportable {
public:
    explicit SceneChangeRemoteCommandManager(ILocationChangeManager& locations) : _locations(locations) {}

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::SceneChange; }
    CommandPtr GetRemoteCommand(const std::string& json) override;

private:
    ILocationChangeManager& _locations;
};

}  // namespace Tidewater
