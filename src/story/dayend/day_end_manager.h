// Serves the story action DayEnd: night falls, the diary is written, and a new day begins.
#pragma once

#include "story/actions/remote_command.h"

namespace Tidewater {

class IAnalyticsManager;
class ICameraController;
class IPopupManager;
class ISoundManager;
class IToDoStarItemsManager;
class IVibrationManager;
class LightController;
class OneDayLaterItem;
class ScreenFadeItem;

class DayEndManager final : public Object, public IRemoteCommandSupportable {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IAnalyticsManager& analytics;
        // The interstitial ad that may follow the diary; none shows nothing.
        Fn<CommandPtr()> getDayEndInterstitial;
        IVibrationManager& vibration;
        IToDoStarItemsManager& stars;
        ICameraController& camera;
        OneDayLaterItem& oneDayLater;
        ScreenFadeItem& screenFade;
    };

    explicit DayEndManager(const Services& services) : _services(services) {}

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::DayEnd; }
    CommandPtr GetRemoteCommand(const std::string& json) override;

    // Outside the garden the day ends without a night.
    void SetMetaSceneData(LightController& lightController);
    void RemoveMetaSceneData() { _lightController = nullptr; }

private:
    CommandPtr GetNightfallCommand();
    CommandPtr GetDaybreakCommand();

    Services _services;
    Ref<LightController> _lightController;
};

}  // namespace Tidewater
