// Local notifications. Nothing is scheduled while the game runs: at every pause each supplier says what it wants,
// each notification is moved into the hours of its kind and the day's cap, and the rest is handed to the system with
// its texts. At every return (and once at construction) everything pending is cancelled and the return is reported,
// with the notification that the player came back through, if any.
#pragma once

#include "config/remote/remote_config_data.h"
#include "core/logger.h"
#include "tools/notifications/notifications_data.h"
#include "tools/notifications/notifications_tool.h"

namespace Tidewater {

class IAnalyticsManager;
class RetentionDataManager;

class NotificationsManager final : public Object {
public:
    struct Services {
        NotificationsDataManager& data;
        IAnalyticsManager& analytics;
        RetentionDataManager& retention;
        // In this order, which is also the order in which the day's cap moves them.
        std::vector<INotificationsSupportable*> suppliers;
        const IRemoteConfigData& remoteConfig;
        RemoteConfigDataCustomKey textScenarioKey = RemoteConfigDataCustomKey::NotificationTextAbScenario;
        RemoteConfigDataCustomKey dayLimitScenarioKey = RemoteConfigDataCustomKey::NotificationDayLimitAbScenario;
        // The system's service; by default the runtime's stand-in.
        ILocalNotificationsService* service = nullptr;
    };

    explicit NotificationsManager(Services services);

    NotificationsTool& GetNotificationsTool() { return *_notificationsTool; }
    // Called last by the game controller's pause handling.
    void ApplicationBackgroundStateChanged(bool isPaused);
    CommandPtr GetTryRegisterForNotificationsCommand(bool isForce);
    void ScheduleNotification(const NotificationData& notificationData, bool isForce);

    // Whether a notification of that kind may arrive then: not in the past, and inside the hours of its kind.
    static bool IsValidDateTime(DateTime dateTime, NotificationsTimeType timeType);
    // The first whole hour of the next day, or a later one, that is inside those hours.
    static DateTime ChangeToNextDay(DateTime dateTime, NotificationsTimeType timeType);
    // The hours, [start, end], in which a notification of that kind may arrive on that date.
    static std::pair<int, int> GetTimeWindow(NotificationsTimeType timeType, bool isWeekend);

private:
    void TrySendNotifications();
    void CheckNotificationsStatus();
    void TrySendFiredNotifications(const std::string& callbackData);
    void ApplyDayLimit(std::vector<NotificationData>& notifications) const;
    std::string GetTranslation(const NotificationData& notificationData, AbTestScenario scenario, bool isMessage) const;
    void LogNotifications(std::string_view title, const std::vector<NotificationData>& notifications) const;

    Services _services;
    std::unique_ptr<AndroidNotificationsTool> _notificationsTool;
    ConsoleOutDebugLogUtil _debugLogUtil{"NotificationsManager"};
};

}  // namespace Tidewater
