/*
 * Sends game events and purchases to Amplitude through the service that IAmplitudeManager holds.
 * An event is converted by ToServiceParameters, logged and followed by an upload request. A
 * purchase first needs an exchange rate for its currency: with one it becomes a revenue record
 * with the rewards as event properties, without one an "Error" event takes its place.
 */
#include "services/analytics/sources/amplitude_analytics_manager.h"

#include "platform/device/device.h"
#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {

AmplitudeAnalyticsManager::AmplitudeAnalyticsManager(IAmplitudeManager& amplitudeManager,
                                                     const ICurrencyConverterManager& currencyConverter,
                                                     AnalyticsFilter filter, bool isQaModeActive)
    : AnalyticSourceBaseManager(std::move(filter)),
      _amplitudeManager(amplitudeManager),
      _currencyConverterManager(currencyConverter),
      _isQaModeActive(isQaModeActive) {
    SetInitialized(true);
}

void AmplitudeAnalyticsManager::FireLogEventWithParameter(const std::string& name,
                                                          const AnalyticsParameters& parameters) {
    _amplitudeManager.Instance().LogEvent(name, ToServiceParameters(parameters));
    _amplitudeManager.Instance().UploadEvents();
}

void AmplitudeAnalyticsManager::FireTrackPurchase(const CustomTransactionData& transaction,
                                                  const TransactionRewardData* reward) {
    // The rate is looked up before anything is built, because the revenue price is divided by it.
    // An undeclared currency ends the purchase here, so no revenue is logged in an unconverted
    // amount.
    const auto rate = _currencyConverterManager.GetCurrencyConvertDataItem(transaction.IsoCurrencyCode);
    if (!rate) {
        return LogEventWithParameter(
            "Error",
            {{"Name", "CurrencyConvert"},
             {"Data", "IsoCurrencyCode: <" + transaction.IsoCurrencyCode + "> is not declared!"}},
            false);
    }
    AnalyticsParameters properties{{"IsoCurrencyCode", transaction.IsoCurrencyCode},
                                   {"LocalizedPrice", transaction.LocalizedPrice},
                                   {"TransactionID", transaction.TransactionID}};
    if (reward && !reward->VirtualCurrenciesTransactionRewardData.empty()) {
        // Only the first currency names the source. Every currency then adds its amount under its
        // own type as the key.
        properties.Set("Source", reward->VirtualCurrenciesTransactionRewardData.front().Name);
        for (const auto& currency : reward->VirtualCurrenciesTransactionRewardData) {
            properties.Set(currency.Type, currency.Amount);
        }
    }
    if (reward && !reward->UnitItemsTransactionRewardData.empty()) {
        std::string items;
        for (const auto& unit : reward->UnitItemsTransactionRewardData) {
            // The comma is put before each unit but the first, so units "a" and "b" give "a,b".
            items += (items.empty() ? "" : ",") + unit.ToString();
        }
        properties.Set("BoardItems", items);
    }
    IAmplitude& service = _amplitudeManager.Instance();
    // Rate counts units of the purchase's currency for one of the base currency: a price of 10.00
    // at a rate of 1.25 is logged as 8.00. The quantity is fixed at 1, so that price stands for
    // the whole purchase.
    service.LogRevenue({
        .productId = transaction.ProductId,
        .quantity = 1,
        .price = transaction.LocalizedPrice.ToDouble() / rate->Rate,
        .receipt = transaction.Receipt,
        // A purchase without a receipt has no signature to read, and no warning to give about it.
        .receiptSignature = Device::IsAndroid() && !transaction.Receipt.empty()
                                ? transaction.GetGooglePlayReceipt().signature
                                : std::string(),
        .revenueType = "purchase",
        .eventProperties = ToServiceParameters(properties),
    });
    service.UploadEvents();
}

}  // namespace Tidewater
