/*
 * Provides the list of standard event names and the standard parameters that describe the player's
 * state. CheckStandardParams reads the session, balances, level, day and finished tasks from the
 * game's managers when it is called and adds them to the event it is given. Values that the event
 * already carries are left alone.
 */
#include "services/analytics/standard_analytics_manager.h"

#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "platform/device/device.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {

// Builds a new list at each call. The entries are plain strings in which case and spaces count, so
// "CurrencyExchange" and "currency exchange" are two different events.
std::vector<std::string> StandardAnalyticsManager::GetValidEvents() {
    // clang-format off
    return {
        "StartAnalytics", "ApplicationPause",
        "Purchase",
        "loading started", "loading completed", "loading substep started", "loading substep completed",
        "Tutorial", "tutorial started", "tutorial completed",
        "Scene", "scene opened", "scene closed",
        "Dialog", "dialog started", "dialog completed",
        "Task", "main task started", "main task completed", "side task started", "side task completed",
        "DailyTask",
        "UserProgress", "user level started", "user level completed",
        "PopUp", "popup opened", "popup closed",
        "Day", "day started", "day completed",
        "PushNotificationRequest", "BackGameNotificationState", "back game push notification",
        "BalancingSheet", "Experiment",
        "Review",
        "SupportFeedback",
        "Diary", "diary started", "diary completed", "diary sub step started", "diary sub step completed",
        "NewPlayer",
        "EndSession",
        "Bubble",
        "Ad", "rv started", "rv completed", "rv load failed", "inter started", "inter completed", "inter load failed",
        "FlashSalesRefresh",
        "Collection",
        "CurrencyExchange", "currency exchange",
        "MergeCoreAction",
        "EventMergeCoreRetention",
        "offers statistic",
        "battle pass progress",
        "plain event state", "plain event progress", "plain event task",
    };
    // clang-format on
}

// Changes the caller's parameters in place. A second call on the same parameters adds nothing,
// because every standard key is then present.
void StandardAnalyticsManager::CheckStandardParams(AnalyticsParameters& parameters) const {
    using enum StandardAnalyticsUtil::ParameterAnalyticsText;
    // Both balances are read as they stand at the call and sent as floats.
    const auto balance = [this](CurrencyType type) { return _services.currencies.Balance(type).Value().ToFloat(); };
    // All the values are gathered first, even those the event turns out to have. The stored level
    // counts from zero, so level 0 is sent as 1. Finished tasks are sent as a count, not as their
    // ids: three finished tasks give 3.
    const AnalyticsParameters standard{
        {SessionDuration, _services.retention.GetSessionTimeSeconds()},
        {SessionCount, _services.retention.Data().SessionCount.Value()},
        {SoftCurrencyBalance, balance(CurrencyType::SoftCurrency)},
        {HardCurrencyBalance, balance(CurrencyType::HardCurrency)},
        {UserProgressLevel, _services.progress.Data().Level().Value() + 1},
        {ClientVersion, Device::AppVersion()},
        {CurrentDay, _services.dayProgress.CurrentDayNumber()},
        {TasksCompleted, static_cast<int>(_services.todoList.Data().GetCompletedIds().size())},
    };
    for (const auto& [key, value] : standard.Entries()) {
        // The event's own value wins: if it already carries CurrentDay as 3, it keeps 3 whatever
        // the day is now, and only the missing parameters are filled in. Setting without this test
        // could replace what the event meant to report.
        if (!parameters.Find(key)) parameters.Set(key, value);
    }
}

}  // namespace Tidewater
