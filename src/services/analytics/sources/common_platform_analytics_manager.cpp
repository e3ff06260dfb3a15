/*
 * Passes events straight to the engine's analytics service and turns a purchase into an
 * EngineTransaction. The record is built from the transaction, then gets its receipt if there is
 * one and the rewarded currencies if there are any. It is recorded and flushed in the same call.
 */
#include "services/analytics/sources/common_platform_analytics_manager.h"

#include "platform/device/device.h"
#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {

CommonPlatformAnalyticsManager::CommonPlatformAnalyticsManager(
    ICommonPlatformServicesManager& commonPlatformServicesManager, IEngineAnalytics& service, AnalyticsFilter filter)
    : AnalyticSourceBaseManager(std::move(filter)),
      _commonPlatformServicesManager(commonPlatformServicesManager),
      _service(service) {
    SetInitialized(true);
}

void CommonPlatformAnalyticsManager::FireLogEventWithParameter(const std::string& name,
                                                               const AnalyticsParameters& parameters) {
    _service.CustomData(name, ToServiceParameters(parameters));
}

void CommonPlatformAnalyticsManager::FireTrackPurchase(const CustomTransactionData& transaction,
                                                       const TransactionRewardData* reward) {
    // A purchase with no currency code, or with a price of zero or less, is not recorded at all,
    // and its rewards are not reported either.
    if (transaction.IsoCurrencyCode.empty() || transaction.LocalizedPrice.units <= 0) return;
    const bool isAndroid = Device::IsAndroid();
    // The store name follows the device: Google Play on Android, Apple's store on everything else.
    // The amount is in minor units, so 4.99 in a currency with two decimals is 499.
    EngineTransaction record{
        .transactionName = transaction.LocalizedTitle,
        .productId = transaction.ProductId,
        .transactionId = transaction.TransactionID,
        .transactionServer = isAndroid ? "GooglePlay" : "AppleAppStore",
        .realCurrencyType = transaction.IsoCurrencyCode,
        .realCurrencyAmount = _service.ConvertToMinorUnits(transaction.IsoCurrencyCode, transaction.LocalizedPrice),
    };
    // With an empty receipt there is nothing to parse: the receipt fields keep their defaults and
    // the transaction is still recorded. Only the Android branch fills in a signature.
    if (!transaction.Receipt.empty()) {
        if (isAndroid) {
            const GooglePlayReceipt receipt = transaction.GetGooglePlayReceipt();
            record.receipt = receipt.json;
            record.receiptSignature = receipt.signature;
        } else {
            record.receipt = transaction.GetTransactionReceipt().Payload;
        }
    }
    if (reward) {
        for (const auto& currency : reward->VirtualCurrenciesTransactionRewardData) {
            record.virtualCurrencies.push_back({.name = currency.Name, .amount = currency.Amount});
        }
    }
    _service.Transaction(record);
    // The flush must follow Transaction so that the new record is part of it. Plain events are not
    // flushed here.
    _service.FlushData();
}

}  // namespace Tidewater
