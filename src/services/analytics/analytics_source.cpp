/*
 * Carries an event from the manager to one analytics service: filter, hold back until ready,
 * rename, send. Renaming comes last, so cached events keep their original names and can go through
 * the same method again when SetInitialized replays them. Purchases have their own cache and skip
 * both filter and renaming. Derived classes supply the actual sending through the two Fire
 * methods.
 */
#include "services/analytics/analytics_source.h"

#include "core/analytics/monetization_analytics_data.h"
#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

bool Passes(const std::optional<std::vector<std::string>>& allowed, std::string_view name) {
    return !allowed || std::ranges::find(*allowed, name) != allowed->end();
}

}  // namespace

bool AnalyticsFilter::CanPassEvent(std::string_view name) const {
    return Passes(PassedEvents, name);
}
bool AnalyticsFilter::CanPassParam(std::string_view name) const {
    return Passes(PassedParams, name);
}

AnalyticSourceBaseManager::AnalyticSourceBaseManager(AnalyticsFilter filter)
    : _filter(std::move(filter)), _lastEventDateTime(Clock::Now()) {}

// Goes out as an ordinary event, so "ad_impression" and its parameter names must pass the filter
// lists, and it is cached like the rest before the service is ready.
void AnalyticSourceBaseManager::TrackMonetization(const MonetizationAnalyticsData& data) {
    LogEventWithParameter("ad_impression",
                          {{"ad_platform", data.AdPlatform},
                           {"ad_source", data.AdSource},
                           {"ad_unit_name", data.AdUnitName},
                           {"ad_format", data.AdFormat},
                           {"value", data.Value},
                           {"currency", data.Currency}},
                          false);
}

void AnalyticSourceBaseManager::LogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters,
                                                      bool isSpecialKeyNeeded) {
    if (!_filter.CanPassEvent(name)) return;
    AnalyticsParameters passed;
    for (const auto& [key, value] : parameters.Entries()) {
        if (_filter.CanPassParam(key.text)) passed.Set(key, value);
    }
    // Holds the filtered parameters under their original names. The replay filters them again with
    // the same result and adds the prefix just once.
    if (!_isInitialized) return _cachedEvents.push_back({name, passed, isSpecialKeyNeeded});
    const auto [finalName, finalParameters] = AddCustomKey(name, passed, isSpecialKeyNeeded);
    // Set only when an event is really sent, so caching or filtering one leaves the time alone.
    _lastEventDateTime = Clock::Now();
    FireLogEventWithParameter(finalName, finalParameters);
}

void AnalyticSourceBaseManager::TrackPurchase(const CustomTransactionData& transaction,
                                              const TransactionRewardData* reward) {
    if (_isInitialized) return FireTrackPurchase(transaction, reward);
    // The reward is copied because the caller's pointer may no longer be valid when the purchase
    // is replayed.
    _cachedTransactionsData.emplace_back(transaction, reward ? std::optional(*reward) : std::nullopt);
}

void AnalyticSourceBaseManager::SetInitialized(bool isInitialized) {
    // Must be set before the replay, or LogEventWithParameter and TrackPurchase would put
    // everything back into the caches.
    _isInitialized = isInitialized;
    if (!isInitialized) return;
    LogEventWithParameter(EnumText(DefaultAnalyticsUtil::EventAnalyticsText::StartAnalytics), {}, false);
    // std::exchange empties the member first and loops over the list it returns, so an event
    // logged during the replay cannot disturb the iteration.
    for (const CachedEvent& event : std::exchange(_cachedEvents, {})) {
        LogEventWithParameter(event.name, event.parameters, event.isSpecialKeyNeeded);
    }
    // Cached purchases follow all cached events, whatever order they were made in.
    for (const auto& [transaction, reward] : std::exchange(_cachedTransactionsData, {})) {
        TrackPurchase(transaction, reward ? &*reward : nullptr);
    }
    // Comes last, so a subscriber finds the source ready and its backlog already passed on.
    _onInitialized.Invoke();
}

// Runs the action at once when ready; otherwise it waits for the signal that ends SetInitialized.
void AnalyticSourceBaseManager::CallOnInit(Callback action) {
    _isInitialized ? action() : _onInitialized.Subscribe(std::move(action));
}

// A name without a space is returned unchanged, so "loading" keeps its small letter. Empty words
// from repeated spaces are skipped: "a  b" gives "AB".
std::string AnalyticSourceBaseManager::TryChangeToStandard(const std::string& name) const {
    if (!IsStandardNamingNeeded() || !Contains(name, " ")) return name;
    std::string joined;
    for (const std::string& word : Split(name, ' ')) {
        if (!word.empty()) joined += ToUpper(word.substr(0, 1)) + word.substr(1);
    }
    return joined;
}

// The prefix is put on after the renaming, so it is never capitalised itself. With "bf_" and
// standard naming, "level id" becomes "bf_LevelId", for the event name and the parameter keys
// alike.
std::pair<std::string, AnalyticsParameters> AnalyticSourceBaseManager::AddCustomKey(
    const std::string& name, const AnalyticsParameters& parameters, bool isSpecialKeyNeeded) const {
    const std::string prefix = isSpecialKeyNeeded ? AnalyticsCustomKey() : "";
    AnalyticsParameters renamed;
    for (const auto& [key, value] : parameters.Entries()) renamed.Set(prefix + TryChangeToStandard(key.text), value);
    return {prefix + TryChangeToStandard(name), renamed};
}

}  // namespace Tidewater
