// The game's settings for analytics: which events are valid, and the standard parameters.
#pragma once

#include "core/analytics/analytics.h"

namespace Tidewater {

class DayProgressDataManager;
class ICurrenciesManager;
class IProgressDataManager;
class ITodoListDataManager;
class RetentionDataManager;

namespace StandardAnalyticsUtil {
inline constexpr const char* Key = "Standard";
NAMED_ENUM(ParameterAnalyticsText, SessionDuration, SessionCount, SoftCurrencyBalance, HardCurrencyBalance,
           UserProgressLevel, ClientVersion, CurrentDay, TasksCompleted)
}  // namespace StandardAnalyticsUtil

class StandardAnalyticsManager final : public Object {
public:
    struct Services {
        const RetentionDataManager& retention;
        const ICurrenciesManager& currencies;
        const IProgressDataManager& progress;
        const DayProgressDataManager& dayProgress;
        const ITodoListDataManager& todoList;
    };

    explicit StandardAnalyticsManager(const Services& services) : _services(services) {}

    // The only ones that may go, unforced, to all back ends or to the standard ones.
    static std::vector<std::string> GetValidEvents();
    // Adds those that the caller has not set.
    void CheckStandardParams(AnalyticsParameters& parameters) const;

private:
    Services _services;
};

}  // namespace Tidewater
