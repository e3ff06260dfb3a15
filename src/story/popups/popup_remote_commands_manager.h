// Serves the story action that opens a popup by name. The story goes on when it has closed.
#pragma once

#include "core/logger.h"
#include "story/actions/remote_command.h"

namespace Tidewater {

class IBlocker;
class IDecorPacks;
class IDecorVariations;
class IPopupManager;
class ISoundManager;

class PopupRemoteCommandsManager final : public Object, public IRemoteCommandSupportable {
public:
    // Apart from the factory these are references, so the objects behind them must outlive the
    // manager and the commands it hands out, which use them when they run.
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IDecorVariations& decors;
        IDecorPacks& metaSceneData;
        CommandFactory tryShowNotificationAllowPopup;
        IBlocker& blocker;
    };

    explicit PopupRemoteCommandsManager(Services services) : _services(std::move(services)) {}

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::Popup; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    // For callers that already have the name. dataString is the action's whole JSON; it matters
    // for the designer's note and the decor variation choice, and the other names ignore it.
    CommandPtr GetPopupAction(const std::string& popupName, const std::string& dataString);

private:
    CommandPtr ShowCVPopup();
    CommandPtr ShowClothChoosePopup();

    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"PopupRemoteCommandsManager"};
};

}  // namespace Tidewater
