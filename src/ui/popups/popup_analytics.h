// The two events that each opening and each closing of a popup sends.
#pragma once

#include "core/analytics/analytics.h"
#include "locations/game_location.h"

namespace Tidewater {

class Popup;

namespace PopupAnalyticsUtil {

// PopUp is one event for both directions, told apart by PopUpState, while Opened and Closed are
// separate events. CurrentSceneName and SceneName carry the same value under different texts.
NAMED_ENUM(EventAnalyticsText, PopUp ENUM_TEXT("PopUp"), Opened ENUM_TEXT("popup opened"),
           Closed ENUM_TEXT("popup closed"))
NAMED_ENUM(ParameterAnalyticsText, PopUpName ENUM_TEXT("PopUpName"), PopUpState ENUM_TEXT("PopUpState"),
           PopUpDuration ENUM_TEXT("PopUpDuration"), CurrentSceneName ENUM_TEXT("SceneName"), Name ENUM_TEXT("name"),
           SceneName ENUM_TEXT("scene name"), Duration ENUM_TEXT("duration"), ButtonTapped ENUM_TEXT("button tapped"))

inline const std::vector<EventAnalyticsText>& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

// Without a location the scene is sent as an empty text. A closing must be reported before the
// popup's next opening, which resets the start time and later the presses.
void SendAnalytics(IAnalyticsManager& analytics, const Popup& popup, std::optional<GameLocation> location,
                   bool isOpened);

}  // namespace PopupAnalyticsUtil
}  // namespace Tidewater
