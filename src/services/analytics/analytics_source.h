// One outside analytics service. A source filters each event, holds it back until its service is ready, renames it
// by the service's conventions, and passes it on.
#pragma once

#include <optional>

#include "core/analytics/analytics.h"
#include "core/analytics/transaction_data.h"

namespace Tidewater {

// A missing list lets everything pass; an empty one nothing.
struct AnalyticsFilter {
    AnalyticsSource Source = AnalyticsSource::All;
    std::optional<std::vector<std::string>> PassedEvents;
    std::optional<std::vector<std::string>> PassedParams;

    bool CanPassEvent(std::string_view name) const;
    bool CanPassParam(std::string_view name) const;
};

class AnalyticSourceBaseManager : public Object {
public:
    explicit AnalyticSourceBaseManager(AnalyticsFilter filter);

    virtual AnalyticsSource Kind() const = 0;
    virtual void TrackMonetization(const MonetizationAnalyticsData& data);
    virtual void Dispose() {}

    void LogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters, bool isSpecialKeyNeeded);
    void TrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward);

    bool IsInitialized() const { return _isInitialized; }
    // True sends "StartAnalytics" and then everything that was held back.
    void SetInitialized(bool isInitialized);
    void CallOnInit(Callback action);
    DateTime LastEventDateTime() const { return _lastEventDateTime; }

protected:
    virtual std::string AnalyticsCustomKey() const { return "bf_"; }
    virtual bool IsStandardNamingNeeded() const { return false; }
    virtual void FireTrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward) = 0;
    virtual void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) = 0;

    // "loading started" becomes "LoadingStarted".
    std::string TryChangeToStandard(const std::string& name) const;
    std::pair<std::string, AnalyticsParameters> AddCustomKey(const std::string& name,
                                                             const AnalyticsParameters& parameters,
                                                             bool isSpecialKeyNeeded) const;

private:
    struct CachedEvent {
        std::string name;
        AnalyticsParameters parameters;
        bool isSpecialKeyNeeded;
    };

    AnalyticsFilter _filter;
    bool _isInitialized = false;
    std::vector<CachedEvent> _cachedEvents;
    std::vector<std::pair<CustomTransactionData, std::optional<TransactionRewardData>>> _cachedTransactionsData;
    DateTime _lastEventDateTime;
    Signal<> _onInitialized;
};

}  // namespace Tidewater
