// Turns the retention record into analytics events, at launch and at each new session.
#pragma once

#include "core/analytics/analytics.h"
#include "economy/notifications/notification_data.h"

namespace Tidewater {

class RetentionDataManager;

namespace RetentionAnalyticsUtil {
NAMED_ENUM(EventAnalyticsText, EndSession ENUM_TEXT("EndSession"))
NAMED_ENUM(ParameterAnalyticsText, PrevSessionDuration ENUM_TEXT("PrevSessionDuration"))
}  // namespace RetentionAnalyticsUtil

class RetentionManager : public Object {
public:
    RetentionManager(IAnalyticsManager& analytics, RetentionDataManager& dataManager);

    void CheckAndSendLastSessionAnalytics();
    void CheckAndSendDayAnalytics();

private:
    IAnalyticsManager& _analytics;
    RetentionDataManager& _dataManager;
};

// The game's own, which also supplies the "come back" notifications.
class CustomRetentionManager final : public RetentionManager, public INotificationsSupportable {
public:
    using RetentionManager::RetentionManager;

    std::vector<NotificationData> GetNotificationsData() override;
};

}  // namespace Tidewater
