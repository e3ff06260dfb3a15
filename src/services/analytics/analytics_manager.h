// Checks each event against the valid list, adds the standard parameters, and hands it to the matching sources.
#pragma once

#include "core/logger.h"
#include "services/analytics/analytics_source.h"

namespace Tidewater {

// Owns its sources and hands out no pointers to them; callers address a source by its
// AnalyticsSource kind.
class AnalyticsManager final : public Object, public IAnalyticsManager {
public:
    using Sources = std::vector<std::unique_ptr<AnalyticSourceBaseManager>>;

    explicit AnalyticsManager(Sources sources);

    // Until this is called, every event counts as valid.
    void SetData(std::vector<std::string> activeEvents, Fn<void(AnalyticsParameters&)> checkStandardParams);
    // Lets each source go, in order.
    void Dispose();

    const ISignal<>& OnInitialized() const override { return _onInitialized; }
    // In seconds, counted from construction until a first event is accepted.
    float DurationFromPreviousEvent() const override;
    void LogAppEvent(AnalyticsName name, AnalyticsParameters parameters = {}, AnalyticsOptions options = {}) override;
    void LogAppExceptionEvent(const std::exception& error, AnalyticsSource source = AnalyticsSource::All) override;
    void TrackPurchase(const CustomTransactionData& transaction,
                       const TransactionRewardData* reward = nullptr) override;
    void TackMonetization(const MonetizationAnalyticsData& data) override;
    // Raised for events that pass the active list, after the sources have been called; purchases
    // and ad revenue do not raise it.
    const ISignal<const AnalyticsEvent&>& OnLogAppEvent() const override { return _onLogAppEvent; }
    TimeSpan GetPassedTimeSinceLastEvent(AnalyticsSource source) const override;

private:
    bool IsValid(const std::string& name, const AnalyticsOptions& options) const;
    // Null when no source has this kind, so callers must test the result.
    AnalyticSourceBaseManager* FindSource(AnalyticsSource kind) const;
    std::vector<AnalyticSourceBaseManager*> ChooseSources(AnalyticsSource target) const;
    // Invokes _onInitialized only when every source reports ready, and otherwise logs which ones
    // are still missing.
    void CheckInitialized();
    void SetLogData(const AnalyticsEvent& event) const;

    ConsoleOutDebugLogUtil _debugLogUtil{"AnalyticsManager"};
    Sources _analyticSourceManagers;
    // Empty means no restriction, not that every event is blocked.
    std::vector<std::string> _activeEvents;
    // Changes the parameters in place, before the sources see them.
    Fn<void(AnalyticsParameters&)> _checkStandardParams;
    // Shared by all sources; each source also keeps the time of its own last sent event.
    DateTime _lastEventSendingDateTime;
    Signal<> _onInitialized;
    Signal<const AnalyticsEvent&> _onLogAppEvent;
};

}  // namespace Tidewater
