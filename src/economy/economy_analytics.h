// The names under which money, days, levels and the collection are reported. Most events go out twice: in one word to
// the standard back end, and in lower-case words to Amplitude.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// clang-format off
namespace CurrenciesAnalyticsUtil {

// The texts are what goes out; the code uses the enumerators. A currency change sends both events,
// the lower-case one with the four lower-case keys. UnknownSource is no key: it is the value sent
// as the reason when a change gives none. AllEvents reads the enum, so an event added here joins
// it without further work.
NAMED_ENUM(EventAnalyticsText,
    CurrencyExchange ENUM_TEXT("CurrencyExchange"),
    CurrencyExchangeAmplitude ENUM_TEXT("currency exchange"))
NAMED_ENUM(ParameterAnalyticsText,
    Reason ENUM_TEXT("CurrencyExchangeReason"),
    Type ENUM_TEXT("CurrencyExchangeType"),
    Amount ENUM_TEXT("CurrencyExchangeAmount"),
    ReasonType ENUM_TEXT("CurrencyExchangeReasonType"),
    UnknownSource ENUM_TEXT("UnknownSource"),
    ReasonAmplitude ENUM_TEXT("reason"),
    TypeAmplitude ENUM_TEXT("type"),
    AmountAmplitude ENUM_TEXT("amount"),
    ReasonTypeAmplitude ENUM_TEXT("reason type"))
NAMED_ENUM(BalanceAnalyticsText,
    SoftCurrencyBalance ENUM_TEXT("SoftCurrencyBalance"),
    HardCurrencyBalance ENUM_TEXT("HardCurrencyBalance"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace CurrenciesAnalyticsUtil

namespace DayProgressAnalyticsUtil {

inline constexpr const char* Key = "Day";

// Day stands in both enums, as the event "Day" and as the parameter "day", so the two texts differ
// in case alone. Bringing both enums into one scope with using enum would clash.
NAMED_ENUM(EventAnalyticsText,
    Day ENUM_TEXT("Day"),
    DayStarted ENUM_TEXT("day started"),
    DayCompleted ENUM_TEXT("day completed"))
NAMED_ENUM(ParameterAnalyticsText,
    DayChangeDuration ENUM_TEXT("DayChangeDuration"),
    Day ENUM_TEXT("day"),
    Duration ENUM_TEXT("duration"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace DayProgressAnalyticsUtil

namespace ProgressAnalyticsUtil {

// Same text as the UserProgress event below, so a rename has to touch both if they are to stay
// equal.
inline constexpr const char* Key = "UserProgress";

NAMED_ENUM(EventAnalyticsText,
    UserProgress ENUM_TEXT("UserProgress"),
    UserLevelStarted ENUM_TEXT("user level started"),
    UserLevelCompleted ENUM_TEXT("user level completed"))
NAMED_ENUM(ParameterAnalyticsText,
    LevelUpDuration ENUM_TEXT("LevelUpDuration"),
    Level ENUM_TEXT("level"),
    Duration ENUM_TEXT("duration"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace ProgressAnalyticsUtil

namespace ElementCollectionAnalyticsUtil {

// The one event here has no lower-case twin. CollectionItemRewardStatus is both a parameter key
// and an enum of two texts, Available and Claimed.
NAMED_ENUM(EventAnalyticsText, Collection ENUM_TEXT("Collection"))
NAMED_ENUM(ParameterAnalyticsText,
    CollectionItemRewardStatus ENUM_TEXT("CollectionItemRewardStatus"),
    CollectionItemType ENUM_TEXT("CollectionItemType"))
NAMED_ENUM(CollectionItemRewardStatus, Available ENUM_TEXT("Available"), Claimed ENUM_TEXT("Claimed"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

}  // namespace ElementCollectionAnalyticsUtil
// clang-format on

}  // namespace Tidewater
