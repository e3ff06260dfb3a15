/*
 * Reports the retention record to analytics and supplies timed notifications. Construction sends
 * the length of the last session and then the number of the day with play, so the data manager
 * must already have loaded its record and opened today's session.
 */
#include "services/retention/retention_manager.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "services/retention/retention_data_manager.h"

namespace Tidewater {
namespace {

constexpr int kLastReportedDay = 14;
constexpr int kAttributionDays[] = {1, 2, 3, 7, 14};

}  // namespace

RetentionManager::RetentionManager(IAnalyticsManager& analytics, RetentionDataManager& dataManager)
    : _analytics(analytics), _dataManager(dataManager) {
    CheckAndSendLastSessionAnalytics();
    CheckAndSendDayAnalytics();
}

// The seconds add up over several trips to the background until they are reported here; the reset
// afterwards keeps them out of the next report. A record with no counted session has nothing to
// report.
void RetentionManager::CheckAndSendLastSessionAnalytics() {
    using namespace RetentionAnalyticsUtil;
    const RetentionData& data = _dataManager.Data();
    if (data.SessionCount.Value() < 1) return;
    _analytics.LogAppEvent(EventAnalyticsText::EndSession,
                           {{ParameterAnalyticsText::PrevSessionDuration, data.SessionLifeTimeSeconds.Value()}});
    _dataManager.ResetSessionLifeTimeSeconds();
}

// Four day records make day 3, which goes to both services; five make day 4, which goes to
// Firebase alone; sixteen make day 15, which is not sent. IsNewDay stops a later launch on the
// same day from repeating the event, but it holds for the whole launch, so one call a launch is
// enough.
void RetentionManager::CheckAndSendDayAnalytics() {
    // Days with play after the first, not days since the installation.
    const int day = std::ssize(_dataManager.Data().DaysRetentionData) - 1;
    if (day < 1 || day > kLastReportedDay || !_dataManager.IsNewDay()) return;
    const std::string name = Format("RetentionDay_{0}", day);
    _analytics.LogAppEvent(name, {}, {.source = AnalyticsSource::Firebase});
    if (std::ranges::count(kAttributionDays, day))
        _analytics.LogAppEvent(name, {}, {.source = AnalyticsSource::AppsFlyer});
}

std::vector<NotificationData> CustomRetentionManager::GetNotificationsData() {
    const DateTime now = Clock::Now();
    std::vector<NotificationData> notifications = {
        {NotificationsKey::PushAfter4, NotificationsTimeType::Humor, now.AddHours(4)},
        {NotificationsKey::PushAfter8, NotificationsTimeType::Humor, now.AddHours(8)},
    };
    // Not drawn from the source of play: when the player leaves must not change what drops.
    for (const int days : {0, 1, 2}) {
        // The three times fall 0 to 2.5, 24 to 26.5 and 48 to 50.5 hours from now, each with its
        // own random offset.
        notifications.push_back({NotificationsKey::RandomAfterWork, NotificationsTimeType::CallToAction,
                                 now.AddDays(days).AddHours(Random::Cosmetic().Range(0.f, 2.5f))});
    }
    return notifications;
}

}  // namespace Tidewater
