/*
 * Stands in for the analytics service by journaling what the game reports and keeping one user id
 * in the saved state. Events and transactions are turned into JSON and passed to Send, while
 * settings, consent and the start go straight to the journal. Starting makes the user id if there
 * is none, and UserID reads it back from the same state.
 */
#include "platform/hosted/delta_dna.h"

#include "platform/hosted/cloud_analytics.h"
#include "platform/runtime/random.h"

namespace Platform {

void LocalDeltaDNA::SetLogLevel(DeltaDNALogLevel level) {
    Journal("log level", Json(EnumName(level)));
}

void LocalDeltaDNA::IsPiplConsentRequired(Fn<void(bool)> done) {
    Journal("is consent required");
    // Failing mode throws to the caller at once, before an answer is queued, so callers must be
    // ready for an exception as well as for the callback.
    if (GetMode() == Mode::Failing) throw std::runtime_error("The consent check failed (simulated)");
    // Asked of the device's region, so it needs neither the network nor a person.
    Answer(Bind([done] { done(false); }), Bind([done](const std::string&) { done(false); }));
}

void LocalDeltaDNA::IsPiplConsentGiven(bool use, bool exportOutside) {
    Json given = Json::Object();
    given.Set("use", use);
    given.Set("export", exportOutside);
    Journal("consent given", std::move(given));
}

void LocalDeltaDNA::StartSDK() {
    Json state = LoadState();
    // The id is stored as a key, so a state of another kind gives way to an empty object.
    if (!state.IsObject()) state = Json::Object();
    if (!state.Find("userId")) {
        state.Set("userId", NewGuid());
        SaveState(state);
    }
    // Set after the id is saved: if saving throws, the service does not count as started.
    _isStarted = true;
    Journal("start", Json(state.At("userId").AsString()));
}

std::string LocalDeltaDNA::UserID() const {
    // Read from the saved state, not from memory, so an id made in an earlier run is known even
    // before this run's start.
    const Json state = LoadState();
    const Json* id = state.Find("userId");
    return id && id->IsString() ? id->AsString() : std::string();
}

void LocalDeltaDNA::RecordEvent(const std::string& name, const ServiceParameters& parameters) {
    Json given = Json::Object();
    given.Set("name", name);
    given.Set("parameters", TypedJson(parameters));
    Send("event", std::move(given));
}

void LocalDeltaDNA::RecordTransaction(const DeltaDNATransaction& transaction) {
    Json given = Json::Object();
    given.Set("name", transaction.name);
    given.Set("type", transaction.type);
    Json spent = Json::Object();
    spent.Set("realCurrencyType", transaction.realCurrencyType);
    // Written as given, without conversion: the caller must already have it in minor units, as
    // ConvertCurrency returns them.
    spent.Set("realCurrencyAmount", transaction.realCurrencyAmount);
    given.Set("productsSpent", std::move(spent));
    // What was spent is a single object, but what was received is a list, in the transaction's
    // order, and empty when there are no products.
    Json received = Json::Array();
    for (const DeltaDNAProduct& product : transaction.virtualCurrencies) {
        Json item = Json::Object();
        item.Set("name", product.name);
        item.Set("type", product.type);
        item.Set("amount", product.amount);
        received.Append(std::move(item));
    }
    given.Set("productsReceived", std::move(received));
    given.Set("parameters", TypedJson(transaction.parameters));
    given.Set("server", transaction.server);
    given.Set("receiptLength", transaction.receipt.size());
    given.Set("receiptSignatureLength", transaction.receiptSignature.size());
    given.Set("transactionId", transaction.transactionId);
    Send("transaction", std::move(given));
}

int64_t LocalDeltaDNA::ConvertCurrency(const std::string& isoCode, const Decimal& amount) const {
    return MinorUnits(isoCode, amount);
}

}  // namespace Platform
