/*
 * Puts events in a queue that a timer empties, one event a round, once the DeltaDNA manager has
 * initialized. Purchases skip the queue, so one can reach the service ahead of events that were
 * logged before it. The callback given to CallOnInit creates the timer, and Dispose pauses it.
 */
#include "services/analytics/sources/delta_dna_analytics_manager.h"

#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {
namespace {

// The interval handed to the timer. Each round sends at most one event, so a burst of 50 events
// takes 50 rounds to go out.
constexpr float kQueueInterval = 0.01f;

}  // namespace

DeltaDNAAnalyticsManager::DeltaDNAAnalyticsManager(IDeltaDNAManager& manager, IDeltaDNA& service,
                                                   AnalyticsFilter filter)
    : AnalyticSourceBaseManager(std::move(filter)), _service(service) {
    // The timer is created only in this callback, so no queued event is sent before the service's
    // manager is ready. It is started before SetInitialized, so the queue is already being drained
    // when this source reports itself ready.
    manager.CallOnInit(Bind([this] {
        _timerCommand =
            std::make_shared<TimerCommand>(Bind(&DeltaDNAAnalyticsManager::FireLogFromQueue), kQueueInterval);
        _timerCommand->StartCommand();
        SetInitialized(true);
    }));
}

void DeltaDNAAnalyticsManager::Dispose() {
    // The timer is still null if Dispose comes before the manager has initialized.
    if (_timerCommand && _timerCommand->IsRunning()) _timerCommand->Pause();
}

void DeltaDNAAnalyticsManager::FireLogEventWithParameter(const std::string& name,
                                                         const AnalyticsParameters& parameters) {
    // The queue keeps its own copies, since the references are only good for this call and the
    // event is sent in a later round.
    _eventsQueue.emplace_back(name, parameters);
}

void DeltaDNAAnalyticsManager::FireLogFromQueue() {
    if (_eventsQueue.empty()) return;
    // The event is moved out before pop_front destroys its slot. It is off the queue by the time
    // the service is called, so it is not sent a second time.
    const auto [name, parameters] = std::move(_eventsQueue.front());
    _eventsQueue.pop_front();
    _service.RecordEvent(name, ToServiceParameters(parameters));
}

void DeltaDNAAnalyticsManager::FireTrackPurchase(const CustomTransactionData& transaction,
                                                 const TransactionRewardData* reward) {
    // Without a currency code or a positive price there is no real amount to convert, so nothing
    // is recorded.
    if (transaction.IsoCurrencyCode.empty() || transaction.LocalizedPrice.units <= 0) return;
    DeltaDNATransaction record{
        .name = transaction.LocalizedTitle,
        .type = "PURCHASE",
        .realCurrencyType = transaction.IsoCurrencyCode,
        .realCurrencyAmount = _service.ConvertCurrency(transaction.IsoCurrencyCode, transaction.LocalizedPrice),
        .parameters = {{"productID", transaction.ProductId}},
    };
    if (reward) {
        for (const auto& currency : reward->VirtualCurrenciesTransactionRewardData) {
            record.virtualCurrencies.push_back(
                {.name = currency.Name, .type = currency.Type, .amount = currency.Amount});
        }
    }
    if (!transaction.Receipt.empty()) {
        const TransactionReceipt receipt = transaction.GetTransactionReceipt();
        // The store is read from the receipt, not from the device. A receipt from any other store
        // leaves the server and receipt fields unset, but the transaction is still recorded.
        if (receipt.Store == "AppleAppStore") {
            record.server = "APPLE";
            record.receipt = receipt.Payload;
            record.transactionId = receipt.TransactionID;
        } else if (receipt.Store == "GooglePlay") {
            const GooglePlayReceipt googlePlay = transaction.GetGooglePlayReceipt();
            record.server = "GOOGLE";
            record.receipt = googlePlay.json;
            record.receiptSignature = googlePlay.signature;
        }
    }
    _service.RecordTransaction(record);
}

}  // namespace Tidewater
