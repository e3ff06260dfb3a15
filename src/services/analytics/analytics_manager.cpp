/*
 * Passes game events, purchases and ad revenue on to a set of analytics sources that it owns. An
 * event goes through the active list, the choice of sources and the standard parameters before it
 * is sent, and is then announced to subscribers and logged. Purchases and ad revenue skip those
 * steps and go straight to every source. The sources do their own filtering and caching, so events
 * may be logged before they are ready.
 */
#include "services/analytics/analytics_manager.h"

#include "core/analytics/monetization_analytics_data.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/executor.h"

namespace Tidewater {

AnalyticsManager::AnalyticsManager(Sources sources)
    : _analyticSourceManagers(std::move(sources)), _lastEventSendingDateTime(Clock::Now()) {
    _debugLogUtil.Log("Init Start");
    // A source that is already ready calls CheckInitialized at once, inside this loop; the others
    // call it when they become ready.
    for (const auto& source : _analyticSourceManagers) source->CallOnInit(Bind(&AnalyticsManager::CheckInitialized));
    _debugLogUtil.Log("Init Finished");
}

void AnalyticsManager::SetData(std::vector<std::string> activeEvents,
                               Fn<void(AnalyticsParameters&)> checkStandardParams) {
    _activeEvents = std::move(activeEvents);
    _checkStandardParams = std::move(checkStandardParams);
}

void AnalyticsManager::Dispose() {
    for (const auto& source : _analyticSourceManagers) source->Dispose();
}

float AnalyticsManager::DurationFromPreviousEvent() const {
    return (Clock::Now() - _lastEventSendingDateTime).TotalSeconds();
}

void AnalyticsManager::LogAppEvent(AnalyticsName name, AnalyticsParameters parameters, AnalyticsOptions options) {
    if (!IsValid(name.text, options)) return;
    // Runs before anything is sent, so an invalid source value throws with no source reached and
    // the event time unchanged.
    const auto sources = ChooseSources(options.source);
    if (options.addStandardParams) _checkStandardParams(parameters);
    for (auto* source : sources) source->LogEventWithParameter(name.text, parameters, options.isSpecialKeyNeeded);
    // Moves even when a source filters the event out or caches it, so it marks the last accepted
    // event rather than the last delivery.
    _lastEventSendingDateTime = Clock::Now();
    // Subscribers get the parameters with the standard ones added, but before any source has
    // filtered or renamed them.
    const AnalyticsEvent event{name.text, parameters, options.addStandardParams, options.source};
    _onLogAppEvent.Invoke(event);
    SetLogData(event);
}

// isForce carries the report past the active list, which need not name it. Each source's own
// filter still applies.
void AnalyticsManager::LogAppExceptionEvent(const std::exception& error, AnalyticsSource source) {
    LogAppEvent("GameAnalyticsException", {{"GameAnalyticsMessage", error.what()}},
                {.source = source, .isForce = true});
}

void AnalyticsManager::TrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward) {
    _debugLogUtil.Log("TrackPurchase: PASS. Product: '" + transaction.ProductId + "'");
    for (const auto& source : _analyticSourceManagers) source->TrackPurchase(transaction, reward);
}

void AnalyticsManager::TackMonetization(const MonetizationAnalyticsData& data) {
    _debugLogUtil.Log(Format("{0}: Data: \n{1}", "TackMonetization", data));
    for (const auto& source : _analyticSourceManagers) source->TrackMonetization(data);
}

// Zero stands for a kind that has no source. A source that has sent nothing yet counts from its
// own creation.
TimeSpan AnalyticsManager::GetPassedTimeSinceLastEvent(AnalyticsSource kind) const {
    const auto* source = FindSource(kind);
    return source ? Clock::Now() - source->LastEventDateTime() : TimeSpan::Zero();
}

// The active list applies only to events for All or Standard. With the list {"A"}, event "B" to
// Standard is dropped, while "B" aimed at one named source passes.
bool AnalyticsManager::IsValid(const std::string& name, const AnalyticsOptions& options) const {
    const bool isChecked = options.source == AnalyticsSource::All || options.source == AnalyticsSource::Standard;
    return options.isForce || !isChecked || _activeEvents.empty() || std::ranges::count(_activeEvents, name) > 0;
}

AnalyticSourceBaseManager* AnalyticsManager::FindSource(AnalyticsSource kind) const {
    const auto found = std::ranges::find(_analyticSourceManagers, kind, &AnalyticSourceBaseManager::Kind);
    return found == _analyticSourceManagers.end() ? nullptr : found->get();
}

// The returned pointers do not own anything; they stay valid as long as _analyticSourceManagers
// keeps its sources. All takes every source, Standard the two kinds tested below, and any other
// value the first source of that kind.
std::vector<AnalyticSourceBaseManager*> AnalyticsManager::ChooseSources(AnalyticsSource target) const {
    using enum AnalyticsSource;
    if (!IsEnumMember(target)) throw std::out_of_range("analyticsSource");
    std::vector<AnalyticSourceBaseManager*> chosen;
    if (target == All || target == Standard) {
        for (const auto& source : _analyticSourceManagers) {
            if (target == All || source->Kind() == Platform || source->Kind() == DeltaDNA)
                chosen.push_back(source.get());
        }
    } else if (auto* source = FindSource(target)) {
        chosen.push_back(source);
    } else {
        // The empty result is not an error for LogAppEvent: no source receives the event, but
        // subscribers and the log still do.
        _debugLogUtil.Log(Format("AnalyticsSource : {0} is not declared!", target));
    }
    return chosen;
}

// Counts afresh on each call instead of keeping a tally, so the order in which sources become
// ready does not matter. With two of three ready it logs "2/3" and a line for each source.
void AnalyticsManager::CheckInitialized() {
    const size_t ready = std::ranges::count_if(_analyticSourceManagers, &AnalyticSourceBaseManager::IsInitialized);
    if (ready == _analyticSourceManagers.size()) {
        _onInitialized.Invoke();
        return _debugLogUtil.Log("All analytics managers are initialized");
    }
    std::string report = Format("Initialized state -> {0}/{1}", ready, _analyticSourceManagers.size()) + "\nReport:\n";
    for (const auto& source : _analyticSourceManagers) {
        // typeid on a reference to a polymorphic object yields the derived class, so the report
        // names the concrete source and not the base.
        const auto& concrete = *source;
        report += Format("{0} IsInitialized -> {1}\n", TypeName(typeid(concrete)), source->IsInitialized());
    }
    _debugLogUtil.Log(report);
}

void AnalyticsManager::SetLogData(const AnalyticsEvent& event) const {
    // Captures the event by value because the work is handed to Executor, while the reference
    // points to a local of LogAppEvent that may be gone by then.
    const auto describe = [event] {
        std::string text = Format("LogAppEvent : {0} -> to {1}\n-----------------\n", event.name, event.source);
        for (const auto& [key, value] : event.parameters.Entries()) text += Format("\n{0}: {1}", key.text, value);
        return text;
    };
    Executor::Compute<std::string>(describe, Bind([this](std::string text) { _debugLogUtil.Log(text); }));
}

}  // namespace Tidewater
