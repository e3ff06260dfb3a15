// What dialogs and chats have in common: their kinds, the two sides, the look of a caller, and the analytics texts.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(DialogType, None = 0, Standard, Animated, Balloon, Chat)

NAMED_ENUM(DialogUnitItemSide, Left = 0, Right)

// What a speaker's figure in the garden does during a page.
NAMED_ENUM(DialogWorldAnimationType, Idle = 0, Idle2, Idle3, Idle4, Clapping, Cleaning, Ipad, Laughing, Talking,
           Thinking, Walk)

// The text is the clip's name.
NAMED_ENUM(DialogAnimationType, PhoneIdle = 0 ENUM_TEXT("idle_phone"), PhoneSpeak ENUM_TEXT("talking_phone"))

// The name is that of a picture in Characters/Backdrops/.
NAMED_ENUM(DialogBackgroundType, Garden = 0, ZezezHome, AshleyOffice, VincentOffice, RobberStreet, CourtneyHome,
           JacquelineHome, SheriffOffice)

namespace DialogAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Dialog ENUM_TEXT("Dialog"), Started ENUM_TEXT("dialog started"),
           Completed ENUM_TEXT("dialog completed"))
NAMED_ENUM(ParameterAnalyticsText, DialogId ENUM_TEXT("DialogId"), DialogState ENUM_TEXT("DialogState"),
           DialogType ENUM_TEXT("DialogType"), DialogDuration ENUM_TEXT("DialogDuration"),
           DialogSkipRate ENUM_TEXT("DialogSkipRate"), DialogSkipRateLifeTime ENUM_TEXT("DialogSkipRateLifeTime"),
           ID ENUM_TEXT("id"), ReadRateLifetime ENUM_TEXT("read rate lifetime"), ReadRate ENUM_TEXT("read rate"),
           Duration ENUM_TEXT("duration"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace DialogAnalyticsUtil
}  // namespace Tidewater
