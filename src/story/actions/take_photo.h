// The story's photograph: the camera flies to a decor, and a flash goes off.
#pragma once

#include "core/logger.h"
#include "platform/scene/component.h"
#include "story/actions/remote_command.h"

namespace Tidewater {

class ISoundManager;
class TweenCommand;

// Template "Story/PhotoFlash".
class TakePhotoVisualItem final : public Component {
public:
    CommandPtr GetFlashLightAnimationCommand();

private:
    CommandPtr GetFadeCommand();

    std::shared_ptr<TweenCommand> _flash;
};

class TakePhotoManager final : public Object, public IRemoteCommandSupportable {
public:
    struct Services {
        ISoundManager& sound;
        TakePhotoVisualItem& flash;
        // Starts the camera's flight. Throws for a decor that is not declared.
        Fn<void(const std::string& decorId)> focusOnDecor;
    };

    explicit TakePhotoManager(Services services) : _services(std::move(services)) {}

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::TakePhoto; }
    CommandPtr GetRemoteCommand(const std::string& json) override;

private:
    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"TakePhotoManager"};
};

}  // namespace Tidewater
