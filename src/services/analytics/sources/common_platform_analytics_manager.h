// The game engine maker's analytics: events as they are, and purchases as transactions in the currency's minor units.
#pragma once

#include "platform/hosted/cloud_analytics.h"
#include "services/analytics/analytics_source.h"
#include "services/cloud/common_platform_services_manager.h"

namespace Tidewater {

class CommonPlatformAnalyticsManager final : public AnalyticSourceBaseManager {
public:
    // Ready at once.
    CommonPlatformAnalyticsManager(ICommonPlatformServicesManager& commonPlatformServicesManager,
                                   IEngineAnalytics& service, AnalyticsFilter filter);

    AnalyticsSource Kind() const override { return AnalyticsSource::Platform; }

protected:
    bool IsStandardNamingNeeded() const override { return true; }
    void FireTrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward) override;
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    // Kept for the engine services' start, which the purchases wait for elsewhere.
    [[maybe_unused]] ICommonPlatformServicesManager& _commonPlatformServicesManager;
    IEngineAnalytics& _service;
};

}  // namespace Tidewater
