/*
 * Builds the commands of story actions that need little more than parsing: a named action with a
 * text argument, and a change of location. An unknown name or an unusable location is logged and
 * the story goes on, while a malformed delay throws, which RemoteCommandsManager catches and
 * reports as it builds the action.
 */
#include "story/actions/simple_actions.h"

#include <charconv>
#include <cmath>

#include "core/commands/flow.h"
#include "locations/meta_location_data.h"
#include "story/actions/payloads.h"

namespace Tidewater {

CommandPtr SimpleRemoteCommandManager::GetRemoteCommand(const std::string& json) {
    const auto action = FromJsonText<SimpleRemoteCommandData>(json);
    return GetSimpleCommandAction(action.Type, action.Data);
}

CommandPtr SimpleRemoteCommandManager::GetSimpleCommandAction(const std::string& commandType,
                                                              const std::string& dataString) {
    if (commandType == "Delay") return GetDelayCommand(dataString);
    if (commandType == "MainCharacter") return _services.changeMainCharacter(dataString);
    if (commandType == DecorsVisibilityCommandName) return _services.changeDecorsVisibility(dataString);
    // The message is logged when the action runs, not when it is built, so the name is captured by
    // value.
    return Action(Bind([this, commandType] { _debugLogUtil.Log("Can't find " + commandType + " command"); }));
}

CommandPtr SimpleRemoteCommandManager::GetDelayCommand(const std::string& delayString) {
    float seconds = 0;
    const char* end = delayString.data() + delayString.size();
    const auto [stop, error] = std::from_chars(delayString.data(), end, seconds);
    // Each test stops something else: "abc" gives an error, "1.5s" stops at the s, and "inf"
    // parses cleanly but is not finite. "1.5" passes all three and gives 1.5 seconds.
    if (error != std::errc() || stop != end || !std::isfinite(seconds)) {
        throw std::invalid_argument("The delay is no number: " + delayString);
    }
    return Delay(seconds);
}

CommandPtr SceneChangeRemoteCommandManager::GetRemoteCommand(const std::string& json) {
    const auto change = ParsePayload<SceneChangeRemoteCommandData>(json);
    // Enumerations may be given by number, so one that matches no location is turned away here, as
    // is an empty or "null" payload.
    if (!change || !IsEnumMember(change->GameLocation)) {
        ConsoleOutDebugLogUtil("LocationChangeManager")
            .LogError("GetRemoteCommand is broken!\nCommandDataString: " + json);
        return Action();
    }
    // Only the building takes a room; for other locations ZoneName is ignored.
    GameLocationDataPtr location = change->GameLocation == GameLocation::Building
                                       ? std::make_shared<BuildingLocationData>(change->GameLocation, change->ZoneName)
                                       : std::make_shared<GameLocationData>(change->GameLocation);
    return _locations.GetLocationChangeCommand(std::move(location), true);
}

}  // namespace Tidewater
