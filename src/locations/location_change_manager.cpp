/*
 * Builds the command that takes the player from one location to another, and does the swap when
 * that command runs. The command blocks input, records the new location data, lowers the curtain,
 * closes the old scene controller, has the factory make the next one and raises the curtain. Three
 * signals mark the way: started before the curtain moves, finished once the factory has returned,
 * and callback after the curtain has gone. The current controller is shared with the
 * background-state handler, so both have to cope with null.
 */
#include "locations/location_change_manager.h"

#include "config/remote/remote_config_manager.h"
#include "core/commands/flow.h"
#include "locations/meta_location_data.h"
#include "locations/scene_controller.h"
#include "locations/scene_loader.h"
#include "platform/runtime/clock.h"
#include "ui/blockers/blocker.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr const char* kBlockerReason = "GetLocationChangeCommand";
constexpr float kFetchTimeoutSeconds = 600;

// The type of the data is tested before its location: building data for Room2 gives
// "ZoneNames/Room2" whatever its Location holds.
std::string DestinationNameKey(const GameLocationData& data) {
    if (const auto* building = dynamic_cast<const BuildingLocationData*>(&data)) {
        return "ZoneNames/" + EnumName(building->RoomName);
    }
    return data.Location == GameLocation::MergeCoreGame ? "Loading/Board" : "Loading/Garden";
}

}  // namespace

CommandPtr LocationChangeManager::GetLocationChangeCommand(GameLocationDataPtr locationData, bool isAutoChange) {
    // Tested when the command is built, not when it runs. In this case none of the three signals
    // fires.
    if (IsAt(locationData->Location)) return Action();
    // Read once, so that StartLoader and EndLoader get the same answer and a curtain that fell
    // also rises.
    const bool isGameStarted = _services.isGameStarted.Value();
    const std::string name = EnumText(locationData->Location);
    // The first and last steps run long after this call has returned, so they share the start time
    // through a counted pointer.
    const auto startTime = std::make_shared<double>();
    return Consecutive({
        Action(Bind([this, name, startTime] {
            _debugLogUtil.Log("Start opening location => " + name);
            *startTime = Clock::Monotonic();
        })),
        _services.blocker.Increase(kBlockerReason),
        Action(Bind([this, locationData] {
            // Set before the signal, so that its listeners already read the new data from
            // LocationData().
            _locationLocalData = locationData;
            _onLocationChangeStarted.Invoke();
            _services.loader.SetDestination(DestinationNameKey(*locationData));
        })),
        _services.loader.StartLoader(isGameStarted),
        isGameStarted && !isAutoChange ? _services.getInterstitialCommand("SceneChange") : nullptr,
        isAutoChange ? nullptr : Command::TrySkipAllSkipActiveCommands(),
        Action(Bind(&LocationChangeManager::CloseLocation)),
        OneFrame(),
        _services.remoteConfig.CheckUpdate(),
        // Not waited for: what it brings is applied at the next change.
        Action(Bind([this] { StartFlow(Await(_services.remoteConfig.TryFetchDataAsync(), kFetchTimeoutSeconds)); })),
        Lazy(Bind([this, locationData] {
            // Lazy puts this call off until the old location is closed and a frame has passed.
            return _services.prepareLocation ? _services.prepareLocation(locationData) : nullptr;
        })),
        Action(Bind([this, locationData] { OpenLocation(locationData); })),
        OneFrame(),
        Action(Bind([this] {
            Command::TryActivateSkipMode();
            StartFlow(_services.sound.SetPitchToDefault(true));
        })),
        _services.loader.EndLoader(isGameStarted),
        _services.blocker.Decrease(kBlockerReason),
        Action(Bind([this, name, startTime] {
            _onLocationChangeCallback.Invoke();
            _debugLogUtil.Log(Format("Complete opening location => {0} / {1}", name, Clock::Monotonic() - *startTime));
        })),
    });
}

void LocationChangeManager::ApplicationBackgroundStateChanged(bool isInBackground) {
    if (_currentSceneController) _currentSceneController->ApplicationBackgroundStateChanged(isInBackground);
}

void LocationChangeManager::CloseLocation() {
    // Unless overridden, this destroys the controller's node, which also makes it count its last
    // stretch of time.
    if (_currentSceneController) _currentSceneController->OnSceneChange();
    // With the reference cleared, a second call does nothing, which OpenLocation relies on.
    _currentSceneController = nullptr;
}

void LocationChangeManager::OpenLocation(const GameLocationDataPtr& locationData) {
    // Two changes can run side by side; the later one must not leave the earlier one's location standing.
    CloseLocation();
    _currentSceneController = _services.getAndInitCurrentLocation(locationData);
    if (_currentSceneController) {
        _currentSceneController->SetLocationChangeAction(
            Bind([this](GameLocationDataPtr next) { LocationChangeAction(next); }));
    }
    // Fires even when the factory returned null, so listeners must not count on a current
    // controller.
    _onLocationChangeFinished.Invoke();
}

}  // namespace Tidewater
