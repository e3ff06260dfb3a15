// The Amplitude back end: events without prefix, each uploaded at once, and purchases as revenue in the base
// currency of the exchange rates.
#pragma once

#include "services/analytics/analytics_source.h"
#include "services/analytics/sources/amplitude_manager.h"
#include "services/exchange_rates/currency_converter_manager.h"

namespace Tidewater {

class AmplitudeAnalyticsManager final : public AnalyticSourceBaseManager {
public:
    // Ready at once.
    AmplitudeAnalyticsManager(IAmplitudeManager& amplitudeManager, const ICurrencyConverterManager& currencyConverter,
                              AnalyticsFilter filter, bool isQaModeActive);

    AnalyticsSource Kind() const override { return AnalyticsSource::Amplitude; }

protected:
    std::string AnalyticsCustomKey() const override { return ""; }
    void FireTrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward) override;
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    IAmplitudeManager& _amplitudeManager;
    const ICurrencyConverterManager& _currencyConverterManager;
    [[maybe_unused]] bool _isQaModeActive;
};

}  // namespace Tidewater
