/*
 * Turns analytics calls into JSON records and passes them to Send, for the cloud back end and for
 * the engine maker's service. Parameter values keep their type on the way, and a purchase becomes
 * one record with what was spent and what was received. MinorUnits stands apart from the records:
 * it turns a decimal price into a whole number by the currency's digits.
 */
#include "platform/hosted/cloud_analytics.h"

namespace Platform {

int64_t MinorUnits(const std::string& isoCode, const Decimal& amount) {
    const CurrencyStyle* style = FindCurrencyStyle(isoCode);
    // Rescaling to the currency's digits makes the units the answer: with two digits 4.99 gives
    // 499, with none 120 stays 120. Zero can thus mean a free item or an unknown code.
    return style ? amount.Rescaled(style->minorDigits).units : 0;
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const std::vector<CloudAnalyticsParameter>& parameters) {
    Json typed = Json::Object();
    for (const auto& [key, value] : parameters) {
        // The visit runs on whichever type the value holds, so a whole number stays a whole number
        // and is not turned into a real number or a text.
        typed.Set(key, TypedJson(std::visit([](const auto& held) { return ServiceValue(held); }, value)));
    }
    Json given = Json::Object();
    given.Set("name", name);
    given.Set("parameters", std::move(typed));
    Send("event", std::move(given));
}

// Leaves "parameters" out altogether, whereas the other overload given an empty list records an
// empty object.
void LocalCloudAnalytics::LogEvent(const std::string& name) {
    Json given = Json::Object();
    given.Set("name", name);
    Send("event", std::move(given));
}

void LocalEngineAnalytics::CustomData(const std::string& name, const ServiceParameters& parameters) {
    Json given = Json::Object();
    given.Set("name", name);
    given.Set("parameters", TypedJson(parameters));
    Send("event", std::move(given));
}

void LocalEngineAnalytics::Transaction(const EngineTransaction& transaction) {
    Json given = Json::Object();
    given.Set("transactionName", transaction.transactionName);
    given.Set("transactionType", transaction.transactionType);
    given.Set("productId", transaction.productId);
    given.Set("transactionId", transaction.transactionId);
    given.Set("receiptLength", transaction.receipt.size());
    given.Set("receiptSignatureLength", transaction.receiptSignature.size());
    given.Set("transactionServer", transaction.transactionServer);
    Json spent = Json::Object();
    spent.Set("realCurrencyType", transaction.realCurrencyType);
    // Recorded as given; nothing here converts it, so the caller picks the unit.
    spent.Set("realCurrencyAmount", transaction.realCurrencyAmount);
    given.Set("productsSpent", std::move(spent));
    // Stays an empty array, not a missing key, when the purchase brings no virtual currency.
    Json received = Json::Array();
    for (const EngineVirtualCurrency& currency : transaction.virtualCurrencies) {
        Json item = Json::Object();
        item.Set("name", currency.name);
        item.Set("type", currency.type);
        item.Set("amount", currency.amount);
        received.Append(std::move(item));
    }
    given.Set("productsReceived", std::move(received));
    Send("transaction", std::move(given));
}

int64_t LocalEngineAnalytics::ConvertToMinorUnits(const std::string& isoCode, const Decimal& amount) const {
    return MinorUnits(isoCode, amount);
}

}  // namespace Platform
