/*
 * Sends analytics events and ad revenue to the attribution service, which it reaches through the
 * manager it is given. The base class takes the filter, and the overrides here do the sending.
 */
#include "services/attribution/apps_flyer_analytics_manager.h"

#include "core/analytics/monetization_analytics_data.h"
#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {

AppsFlyerAnalyticsManager::AppsFlyerAnalyticsManager(IAppsFlyerManager& appsFlyerManager,
                                                     const CommonGameSettingsData& settingsData, AnalyticsFilter filter)
    : AnalyticSourceBaseManager(std::move(filter)), _appsFlyerManager(appsFlyerManager), _settingsData(settingsData) {
    // The ad-revenue module waits for the manager's start, while the source itself is marked
    // initialised below without waiting for it.
    _appsFlyerManager.CallOnInit(Bind([this] {
        _appsFlyerManager.Service().StartAdRevenue();
        _appsFlyerManager.Service().SetAdRevenueDebug(false);
    }));
    SetInitialized(true);
}

void AppsFlyerAnalyticsManager::FireLogEventWithParameter(const std::string& name,
                                                          const AnalyticsParameters& parameters) {
    _appsFlyerManager.Service().SendEvent(name, ToServiceTexts(parameters));
}

void AppsFlyerAnalyticsManager::TrackMonetization(const MonetizationAnalyticsData& data) {
    // The base class handles the data first. The revenue record then names the ad platform as the
    // monetization network, while the mediation network is fixed to AppLovin MAX whatever the data
    // holds.
    AnalyticSourceBaseManager::TrackMonetization(data);
    _appsFlyerManager.Service().LogAdRevenue({
        .monetizationNetwork = data.AdPlatform,
        .mediationNetwork = std::string(IAppsFlyer::kMediationApplovinMax),
        .eventRevenue = data.Value,
        .revenueCurrency = data.Currency,
        .additionalParameters = {{"ad_source", data.AdSource},
                                 {"ad_unit_name", data.AdUnitName},
                                 {"ad_format", data.AdFormat},
                                 {"ad_placementType", EnumName(data.PlacementType)}},
    });
}

}  // namespace Tidewater
