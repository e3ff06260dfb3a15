// Switches between the locations behind the curtain: destroys the current scene controller, applies the remote
// configuration fetched meanwhile, and has the factory make the next. Changes are not queued; input is blocked while
// one runs.
#pragma once

#include "core/logger.h"
#include "locations/game_location.h"

namespace Tidewater {

class IBlocker;
class IRemoteConfigManager;
class ISoundManager;
class SceneController;
class SceneLoader;

class LocationChangeManager final : public Object, public ILocationChangeManager {
public:
    struct Services {
        ISoundManager& sound;
        IRemoteConfigManager& remoteConfig;
        Fn<CommandPtr(const std::string& adPoint)> getInterstitialCommand;
        SceneLoader& loader;
        const IUpdatingValue<bool>& isGameStarted;
        Fn<SceneController*(const GameLocationDataPtr&)> getAndInitCurrentLocation;
        IBlocker& blocker;
        // Builds, over a few frames behind the curtain and before the factory is called, what the factory can make
        // ahead, so that no one frame has to make all of a location. Optional.
        Fn<CommandPtr(const GameLocationDataPtr&)> prepareLocation = {};
    };

    explicit LocationChangeManager(Services services) : _services(std::move(services)) {}

    CommandPtr GetLocationChangeCommand(GameLocationDataPtr locationData, bool isAutoChange = false) override;
    const IUpdatingValue<GameLocationDataPtr>& LocationData() const override { return _locationLocalData; }
    const ISafeAction<>& OnLocationChangeStarted() const override { return _onLocationChangeStarted; }
    const ISafeAction<>& OnLocationChangeFinished() const override { return _onLocationChangeFinished; }
    const ISafeAction<>& OnLocationChangeCallback() const override { return _onLocationChangeCallback; }

    // Null between two locations.
    SceneController* CurrentSceneController() const { return _currentSceneController.Get(); }
    void ApplicationBackgroundStateChanged(bool isInBackground);
    void CloseLocation();

private:
    void OpenLocation(const GameLocationDataPtr& locationData);

    Services _services;
    Ref<SceneController> _currentSceneController;
    UpdatingValue<GameLocationDataPtr> _locationLocalData;
    SafeAction<> _onLocationChangeStarted;
    SafeAction<> _onLocationChangeFinished;
    SafeAction<> _onLocationChangeCallback;
    ConsoleOutDebugLogUtil _debugLogUtil{"LocationChangeManager"};
};

}  // namespace Tidewater
