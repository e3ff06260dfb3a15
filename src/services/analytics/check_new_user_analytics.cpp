/*
 * Logs a single new-player event, filled from the attribution conversion data, when that data
 * arrives. A preferences entry named after the event marks it as done, so later updates and later
 * starts stop at the first test.
 */
#include "services/analytics/check_new_user_analytics.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"
#include "services/attribution/apps_flyer_manager.h"

namespace Tidewater {
namespace {

using enum AppsFlyerParamsName;

// Booleans stay booleans, strings are taken as they are, and other JSON becomes its text, so 5
// turns into "5". A missing or null value gets a default by name.
AnalyticsValue ValueOf(AppsFlyerParamsName name, const Json* given) {
    if (given && given->IsBool()) return given->AsBool();
    if (given && !given->IsNull()) return given->IsString() ? given->AsString() : given->Dump();
    if (name == AFIsFirstLaunch) return false;
    if (name == AFInstallTime) return Clock::Now();
    return "";
}

}  // namespace

CheckNewUserAnalyticsManager::CheckNewUserAnalyticsManager(IAnalyticsManager& analytics,
                                                           const IUpdatingValue<Json>& conversionData)
    : _analytics(analytics), _conversionData(conversionData) {
    conversionData.Subscribe(Bind(&CheckNewUserAnalyticsManager::Check));
}

void CheckNewUserAnalyticsManager::Dispose() {
    _conversionData.UnsubscribeAll(*this);
}

void CheckNewUserAnalyticsManager::Check() {
    const std::string event = EnumText(CheckNewUserAnalyticsUtil::EventAnalyticsText::NewPlayer);
    if (!Preferences::GetString(event).empty()) return;
    AnalyticsParameters parameters;
    for (const auto& [name, key] : AppsFlyerManager::AppsFlyerParamsNamePair())
        parameters.Set(name, ValueOf(name, _conversionData.Value().Find(key)));
    _analytics.LogAppEvent(event, parameters, {.source = AnalyticsSource::All});
    // Only being non-empty matters to the test above; the ticks just record when the event was
    // logged.
    Preferences::SetString(event, ToString(Clock::Now().Ticks()));
}

}  // namespace Tidewater
