#pragma once

#include "core/prelude.h"
#include "platform/runtime/format.h"

namespace Tidewater {

NAMED_ENUM(PlacementType, Interstitial ENUM_TEXT("Interstitial"), RewardedVideo ENUM_TEXT("RewardedVideo"))

namespace PlacementTypeUtil {

// Both, in order.
inline const auto& All() {
    return EnumValues<PlacementType>();
}

}  // namespace PlacementTypeUtil

// The ad network that served an ad.
struct ImpressionData {
    std::string NetworkName;
};

// The revenue of one shown ad.
struct MonetizationAnalyticsData {
    std::string AdPlatform;
    std::string AdSource;
    std::string AdUnitName;
    std::string AdFormat;
    double Value = 0;
    std::string Currency;
    Tidewater::PlacementType PlacementType = PlacementType::Interstitial;

    std::string ToString() const {
        return Format(
            "\nAdPlatform : {0}\nAdSource : {1}\nAdUnitName : {2}\nAdFormat : {3}\nValue : {4}\nCurrency : {5}"
            "\nPlacementType : {6}",
            AdPlatform, AdSource, AdUnitName, AdFormat, Value, Currency, PlacementType);
    }
};

}  // namespace Tidewater
