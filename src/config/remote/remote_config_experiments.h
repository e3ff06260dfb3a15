// What running experiments asks of the game: that a player stays in one variant of the tables, and that every run
// reports its values.
#pragma once

#include "core/events/updating_value.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class IAnalyticsManager;
class IRemoteConfigData;
class IRemoteConfigManager;

// Freezes the sheet scenario once the player has finished a day.
class RemoteConfigCustomIgnoreKeysManager final : public Object {
public:
    RemoteConfigCustomIgnoreKeysManager(IRemoteConfigManager& remoteConfigManager,
                                        const IUpdatingValue<int>& completedDays);
    void Dispose() { _completedDays.UnsubscribeAll(*this); }

private:
    void Check();

    IRemoteConfigManager& _remoteConfigManager;
    const IUpdatingValue<int>& _completedDays;
};

namespace RemoteConfigDataAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, BalancingSheet ENUM_TEXT("BalancingSheet"), Experiment ENUM_TEXT("Experiment"))
NAMED_ENUM(ParameterAnalyticsText, BalancingSheetVersion ENUM_TEXT("BalancingSheetVersion"), ExpKey ENUM_TEXT("ExpKey"),
           ExpValue ENUM_TEXT("ExpValue"))

inline const std::vector<EventAnalyticsText>& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace RemoteConfigDataAnalyticsUtil

// Reports every live value, once, when it is built.
class RemoteConfigDataAnalyticsManager final {
public:
    RemoteConfigDataAnalyticsManager(IAnalyticsManager& analytics, const IRemoteConfigData& remoteConfigData);
};

}  // namespace Tidewater
