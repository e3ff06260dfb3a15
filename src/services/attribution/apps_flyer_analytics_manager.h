// The attribution service as an analytics back end: events with their values as texts, and ad revenue.
#pragma once

#include "services/analytics/analytics_source.h"
#include "services/attribution/apps_flyer_manager.h"

namespace Tidewater {

class AppsFlyerAnalyticsManager final : public AnalyticSourceBaseManager {
public:
    // Ready at once; it starts the service's ad-revenue module once the service has started.
    AppsFlyerAnalyticsManager(IAppsFlyerManager& appsFlyerManager, const CommonGameSettingsData& settingsData,
                              AnalyticsFilter filter);

    AnalyticsSource Kind() const override { return AnalyticsSource::AppsFlyer; }
    void TrackMonetization(const MonetizationAnalyticsData& data) override;

protected:
    // Purchases do not go to the attribution service.
    void FireTrackPurchase(const CustomTransactionData&, const TransactionRewardData*) override {}
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    IAppsFlyerManager& _appsFlyerManager;
    [[maybe_unused]] const CommonGameSettingsData& _settingsData;
};

}  // namespace Tidewater
