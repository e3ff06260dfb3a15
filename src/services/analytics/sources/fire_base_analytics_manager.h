// The cloud back end's analytics. Each parameter is sent as a whole number, a real number or a text, whichever its
// text reads as, except the app's version, which stays text so that "1.30" does not arrive as 1.3.
#pragma once

#include "platform/hosted/cloud_analytics.h"
#include "services/analytics/analytics_source.h"
#include "services/cloud/fire_base_manager.h"

namespace Tidewater {

class FireBaseAnalyticsManager final : public AnalyticSourceBaseManager {
public:
    // The parameters, prefixed or not, that are always sent as text.
    static inline const std::vector<std::string> NoNeedToParseToNumericalEventNames = {"ClientVersion"};

    // Ready when the back end is; then it also sends the back end's app-open event.
    FireBaseAnalyticsManager(IFireBaseManager& fireBaseManager, ICloudAnalytics& service, AnalyticsFilter filter);

    AnalyticsSource Kind() const override { return AnalyticsSource::Firebase; }

    // As the back end receives a parameter of that name and text.
    static CloudAnalyticsParameter ToCloudParameter(const std::string& key, const std::string& text);
    // An event whose values are texts already, under its final name: each is typed as the back end receives it, in
    // the order given.
    void FireLogEventWithParameter(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& parameters);

protected:
    // Purchases do not go to the back end's analytics.
    void FireTrackPurchase(const CustomTransactionData&, const TransactionRewardData*) override {}
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    ICloudAnalytics& _service;
};

}  // namespace Tidewater
