/*
 * Runs two opposite paths from the pause state and one for the permission. A pause collects,
 * moves, caps and schedules; a return clears, reports and empties the list of fired records. The
 * two meet in the data manager: ScheduleNotification adds to the list that
 * TrySendFiredNotifications later reads and resets. The permission command stores the allow flag,
 * without which a pause schedules nothing.
 */
#include "tools/notifications/notifications_manager.h"

#include <algorithm>
#include <map>

#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "services/retention/retention_data_manager.h"
#include "tools/notifications/notifications_analytics.h"

namespace Tidewater {
namespace {

using namespace NotificationsAnalyticsUtil;

// Days count from Sunday as 0, so 6 is Saturday.
bool IsWeekend(DateTime dateTime) {
    return dateTime.DayOfWeek() == 0 || dateTime.DayOfWeek() == 6;
}

std::string Substitute(std::string text, const std::string& additionalData) {
    // The search goes on behind the inserted text, so data that itself contains "{0}" cannot make
    // the loop endless. An empty text simply removes the placeholder.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + additionalData.size()))
        text.replace(at, 3, additionalData);
    return text;
}

std::string WithWeekend(std::string_view format, DateTime dateTime) {
    return Format(format, dateTime, IsWeekend(dateTime));
}

}  // namespace

// The scenario's name is joined straight to the key's text, with no separator, so every scenario
// in use needs its own title entry and its own "_Description" entry in the localization.
std::string NotificationsKeyUtil::GetTitleLocalizationKey(NotificationsKey key, AbTestScenario scenario) {
    return std::string(LocalizationKey) + "/" + EnumText(key) + EnumName(scenario);
}

std::string NotificationsKeyUtil::GetMessageLocalizationKey(NotificationsKey key, AbTestScenario scenario) {
    return GetTitleLocalizationKey(key, scenario) + "_Description";
}

std::vector<std::string> NotificationsAnalyticsUtil::AllEvents() {
    std::vector<std::string> events;
    for (const EventAnalyticsText event : EnumValues<EventAnalyticsText>()) events.emplace_back(EnumText(event));
    return events;
}

// The tool's initializer reads _services, so _services must stay declared before
// _notificationsTool. The status check in the body needs both: it clears through the tool and
// reports through the services.
NotificationsManager::NotificationsManager(Services services)
    : _services(std::move(services)),
      _notificationsTool(std::make_unique<AndroidNotificationsTool>(
          _services.service ? *_services.service : Runtime::Get<LocalNotifications>())) {
    CheckNotificationsStatus();
}

void NotificationsManager::ApplicationBackgroundStateChanged(bool isPaused) {
    if (isPaused) {
        TrySendNotifications();
    } else {
        CheckNotificationsStatus();
    }
}

// Hours count from midnight of the notification's own date; an end of 24 is the midnight that
// closes it. A kind without a case throws, so a new kind needs its window here first.
std::pair<int, int> NotificationsManager::GetTimeWindow(NotificationsTimeType timeType, bool isWeekend) {
    switch (timeType) {
        case NotificationsTimeType::CallToAction: return isWeekend ? std::pair{11, 22} : std::pair{19, 22};
        case NotificationsTimeType::Humor: return isWeekend ? std::pair{10, 22} : std::pair{13, 15};
        case NotificationsTimeType::Urgency: return isWeekend ? std::pair{9, 24} : std::pair{9, 22};
    }
    throw std::out_of_range("notificationsTimeType");
}

bool NotificationsManager::IsValidDateTime(DateTime dateTime, NotificationsTimeType timeType) {
    // The weekend is judged by the date being tested, not by today. Both ends are exclusive: for
    // Humor on a weekday (13 to 15), 14:00:00 passes, while 13:00:00 and 15:00:00 exactly do not.
    const auto [start, end] = GetTimeWindow(timeType, IsWeekend(dateTime));
    const DateTime midnight = dateTime.Date();
    return dateTime >= Clock::Now() && dateTime > midnight.AddHours(start) && dateTime < midnight.AddHours(end);
}

// Goes to midnight of the following day and then tries hour by hour. Humor due on Friday at
// 16:20:05 starts from Saturday 00:00; 10:00 is still refused because the window's start is
// exclusive, so it lands on Saturday at 11:00.
DateTime NotificationsManager::ChangeToNextDay(DateTime dateTime, NotificationsTimeType timeType) {
    // What is below a second stays, so the start hour itself qualifies when there is any.
    const TimeSpan time = dateTime.TimeOfDay();
    DateTime next = dateTime - TimeSpan(time.Hours(), time.Minutes(), time.Seconds()) + TimeSpan(1, 0, 0, 0);
    // Every window opens within a day, so a fortnight of hours reaches one even from a time long past.
    for (int hour = 0; hour < 24 * 14; ++hour) {
        // The hour is added before the test, so midnight itself is not tried; no window contains
        // it. If the loop runs out, the last time is returned unchecked, and an unforced
        // ScheduleNotification drops it.
        next = next.AddHours(1);
        if (IsValidDateTime(next, timeType)) break;
    }
    return next;
}

void NotificationsManager::TrySendNotifications() {
    // Without the stored permission the suppliers are not even asked. The flag is the saved one,
    // not a fresh question to the system.
    if (!_services.data.Data().NotificationPermissionAllowed.Value()) return;
    std::vector<NotificationData> notifications;
    for (INotificationsSupportable* supplier : _services.suppliers) {
        for (NotificationData& notification : supplier->GetNotificationsData())
            notifications.push_back(std::move(notification));
    }
    LogNotifications("Before", notifications);
    // Entries exempt from the day limit also keep the time their supplier gave. The hours are
    // fixed before the cap is applied, because the cap must count the days on which the others
    // will really arrive.
    for (NotificationData& notification : notifications) {
        if (!notification.IsDayCountLimitIgnored && !IsValidDateTime(notification.FireDateTime, notification.TimeType))
            notification.FireDateTime = ChangeToNextDay(notification.FireDateTime, notification.TimeType);
    }
    ApplyDayLimit(notifications);
    for (const NotificationData& notification : notifications) ScheduleNotification(notification, false);
    LogNotifications("After", notifications);
}

void NotificationsManager::ApplyDayLimit(std::vector<NotificationData>& notifications) const {
    const AbTestScenario scenario = _services.remoteConfig.GetData(_services.dayLimitScenarioKey).GetAbScenario();
    // Any scenario other than B and C gives 0, which means no cap.
    const int limit = scenario == AbTestScenario::B ? 3 : scenario == AbTestScenario::C ? 5 : 0;
    if (limit == 0) return;
    // By day of the month, as the reports count them.
    std::map<int, int> perDay;
    // Earlier entries keep their place and later ones give way. Under B, with four entries due on
    // the 14th, the first three stay and the fourth moves to the 15th, where it counts as one.
    for (NotificationData& notification : notifications) {
        // Exempt entries are neither moved nor counted, so a day can hold more than the limit.
        if (notification.IsDayCountLimitIgnored) continue;
        // A moved entry counts on its new day, however full that day already is.
        if (perDay[notification.FireDateTime.Day()] >= limit)
            notification.FireDateTime = ChangeToNextDay(notification.FireDateTime, notification.TimeType);
        ++perDay[notification.FireDateTime.Day()];
    }
}

void NotificationsManager::ScheduleNotification(const NotificationData& notificationData, bool isForce) {
    // This also drops an exempt entry outside its hours, since TrySendNotifications did not move
    // it. Forcing skips both the hours and the check against the past.
    if (!isForce && !IsValidDateTime(notificationData.FireDateTime, notificationData.TimeType)) return;
    // The record holds the same key text that the tool posts as callback data, so the key reported
    // on a return can be matched with the fired list.
    _services.data.AddFiredNotification({std::string(EnumText(notificationData.Key)), notificationData.FireDateTime});
    const AbTestScenario scenario = _services.remoteConfig.GetData(_services.textScenarioKey).GetAbScenario();
    _notificationsTool->ScheduleNotification(notificationData, GetTranslation(notificationData, scenario, false),
                                             GetTranslation(notificationData, scenario, true));
}

std::string NotificationsManager::GetTranslation(const NotificationData& notificationData, AbTestScenario scenario,
                                                 bool isMessage) const {
    const std::string key = isMessage ? NotificationsKeyUtil::GetMessageLocalizationKey(notificationData.Key, scenario)
                                      : NotificationsKeyUtil::GetTitleLocalizationKey(notificationData.Key, scenario);
    return Substitute(CommonLocalizationManager::GetTranslation(key), notificationData.AdditionalData);
}

// Clearing comes first because it also yields the callback data that the report needs.
void NotificationsManager::CheckNotificationsStatus() {
    TrySendFiredNotifications(_notificationsTool->ClearNotifications());
}

void NotificationsManager::TrySendFiredNotifications(const std::string& callbackData) {
    const RetentionData& retention = _services.retention.Data();
    // With no session counted yet there is no return to report, but the list is still emptied
    // below.
    if (retention.SessionCount.Value() > 0) {
        // The time away is worked out only for a return through a notification; otherwise 0 is
        // reported.
        const double hours = callbackData.empty() ? 0.0 : (Clock::Now() - retention.LastCloseTime.Value()).TotalHours();
        const std::string fired = _services.data.Data().GetFiredNotificationsData();
        const AnalyticsOptions options{.source = AnalyticsSource::Standard, .isSpecialKeyNeeded = true};
        _services.analytics.LogAppEvent(EventAnalyticsText::BackGameNotificationState,
                                        {{ParameterAnalyticsText::BackGameNotificationKey, callbackData},
                                         {ParameterAnalyticsText::GameInBackgroundDuration, hours},
                                         {ParameterAnalyticsText::FiredNotificationsList, fired}},
                                        options);
        // A return through a notification logs this second event as well as the general one above.
        if (!callbackData.empty()) {
            _services.analytics.LogAppEvent(EventAnalyticsText::BackGamePushNotification,
                                            {{ParameterAnalyticsText::Key, callbackData},
                                             {ParameterAnalyticsText::Duration, hours},
                                             {ParameterAnalyticsText::FiredNotificationsList, fired}},
                                            {.source = AnalyticsSource::Amplitude, .isSpecialKeyNeeded = true});
        }
    }
    // Must follow the reports, which take their text from this list. It runs on every path, so the
    // next pause starts with an empty list.
    _services.data.ResetFiredNotifications();
}

// Lazy puts off the choice of branch until the command runs, so it sees the registration and the
// saved flag as they are then, not as they were when the command was made.
CommandPtr NotificationsManager::GetTryRegisterForNotificationsCommand(bool isForce) {
    return Lazy(Bind([this, isForce]() -> CommandPtr {
        if (_notificationsTool->IsNotificationRegistered()) {
            return Action(Bind([this] { _debugLogUtil.Log("No need to GetTryRegisterForNotificationsCommand"); }));
        }
        if (!_services.data.Data().NotificationPermissionRequested) {
            return Consecutive({
                _notificationsTool->RequestAuthorization(),
                Action(Bind([this] { _services.data.NotificationPermissionRequested(); })),
                Delay(0, 1),
                Action(Bind([this] {
                    // The system is asked again here because RequestAuthorization passes on only
                    // that an answer came, not what it was. The result becomes the flag that
                    // TrySendNotifications checks.
                    const bool isRegistered = _notificationsTool->IsNotificationRegistered();
                    _services.data.SetNotificationAllowState(isRegistered);
                    using DefaultAnalyticsUtil::ParameterAnalyticsText;
                    _services.analytics.LogAppEvent(
                        EventAnalyticsText::PushNotificationRequest,
                        {{NotificationsAnalyticsUtil::ParameterAnalyticsText::PushNotificationState,
                          isRegistered ? ParameterAnalyticsText::Allowed : ParameterAnalyticsText::NotAllowed}},
                        {.source = AnalyticsSource::Standard, .isSpecialKeyNeeded = true});
                })),
            });
        }
        // The question was asked before and notifications are still not registered: an unforced
        // call ends quietly with an empty command.
        if (!isForce) return Action();
        // An Android phone has no page of the system settings to send the player to.
        return Action(Bind([this] { _debugLogUtil.Log("OpenGameSettings"); }));
    }));
}

void NotificationsManager::LogNotifications(std::string_view title,
                                            const std::vector<NotificationData>& notifications) const {
    std::string text =
        Format("--- {0} ---\n", title) + WithWeekend("DateTime.Now (24h->{0:HH:mm:ss}) IsWeekend:{1}\n", Clock::Now());
    // Pointers are sorted instead of the entries, so the log reads by time while the caller's
    // order, on which the cap and the scheduling depend, stays as it was.
    std::vector<const NotificationData*> byTime;
    for (const NotificationData& notification : notifications) byTime.push_back(&notification);
    std::ranges::stable_sort(byTime, {}, [](const NotificationData* item) { return item->FireDateTime; });
    for (const NotificationData* notification : byTime) {
        const auto [start, end] = GetTimeWindow(notification->TimeType, IsWeekend(notification->FireDateTime));
        text += "\n--- --- --- --- ---\n";
        text += Format("{0} -> {1}", EnumText(notification->Key), notification->FireDateTime.ToString());
        text += "\n" + WithWeekend("FireDateTime (24h->{0:HH:mm:ss}) IsWeekend:{1}", notification->FireDateTime);
        text += "\n" +
                WithWeekend("FireDateTimeAtStart (24h->{0:HH:mm:ss}) IsWeekend:{1}", notification->FireDateTimeAtStart);
        // The log uses the texts of scenario A whatever scenario is active, so they can differ
        // from those posted.
        text += "\nTitle: " + GetTranslation(*notification, AbTestScenario::A, false);
        text += "\nMessage: " + GetTranslation(*notification, AbTestScenario::A, true);
        text += Format("\nTimeType: {0} ({1}:00->{2}:00)", EnumName(notification->TimeType), start, end);
        text += Format("\nIsDayCountLimitIgnored: {0}", notification->IsDayCountLimitIgnored);
        // Under "After", a false here marks an entry that the unforced scheduling has left out,
        // unless its time passed only since then.
        text += Format("\nIsValidDateTime: {0}", IsValidDateTime(notification->FireDateTime, notification->TimeType));
    }
    _debugLogUtil.Log(text);
}

}  // namespace Tidewater
