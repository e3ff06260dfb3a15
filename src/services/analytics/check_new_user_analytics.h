// Sends "NewPlayer" once for each device, when the attribution service says where the player came from.
#pragma once

#include "core/analytics/analytics.h"
#include "core/events/updating_value.h"
#include "platform/json/json.h"

namespace Tidewater {

namespace CheckNewUserAnalyticsUtil {
NAMED_ENUM(EventAnalyticsText, NewPlayer ENUM_TEXT("NewPlayer"))
}  // namespace CheckNewUserAnalyticsUtil

class CheckNewUserAnalyticsManager final : public Object {
public:
    CheckNewUserAnalyticsManager(IAnalyticsManager& analytics, const IUpdatingValue<Json>& conversionData);
    void Dispose();

private:
    void Check();

    IAnalyticsManager& _analytics;
    const IUpdatingValue<Json>& _conversionData;
};

}  // namespace Tidewater
