/*
 * Unwraps a store receipt in two layers and gives the transaction types a text for the log.
 * GetGooglePlayReceipt builds on GetTransactionReceipt: the first parse yields a payload string,
 * which is then parsed as JSON in its turn. Text that does not parse ends in a warning and empty
 * fields. Both methods log what they return, with the sensitive strings reduced to their lengths.
 */
#include "core/analytics/transaction_data.h"

#include "core/logger.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

std::string Field(const Json& json, std::string_view key) {
    const Json* value = json.Find(key);
    // A missing key and a value of another type both give an empty string, so a number under
    // "Store" reads like no store at all.
    return value && value->IsString() ? value->AsString() : std::string();
}

const ConsoleOutDebugLogUtil kLog("CustomTransactionData");

std::string Withheld(const std::string& secret) {
    // A secret of 5 bytes becomes "<5 characters>"; size counts bytes, not letters.
    return Format("<{0} characters>", secret.size());
}

}  // namespace

std::string TransactionReceipt::ToString() const {
    return "TransactionReceipt\nStore: " + Store + "\nTransactionID: " + TransactionID +
           "\nPayload: " + Withheld(Payload);
}

std::string GooglePlayReceipt::ToString() const {
    return "GooglePlayReceipt\njson: " + Withheld(json) + "\nsignature: " + Withheld(signature);
}

std::string CustomTransactionData::ToString() const {
    return Format(
        "ProductId: {0}\nLocalizedPrice: {1}\nIsoCurrencyCode: {2}\nTransactionID: {3}\nLocalizedTitle: {4}"
        "\nReceipt: {5}",
        ProductId, LocalizedPrice.ToInvariantText(), IsoCurrencyCode, TransactionID, LocalizedTitle, Withheld(Receipt));
}

TransactionReceipt CustomTransactionData::GetTransactionReceipt() const {
    TransactionReceipt receipt;
    try {
        const Json json = Json::Parse(Receipt);
        receipt = {Field(json, "Store"), Field(json, "TransactionID"), Field(json, "Payload")};
    } catch (const JsonError& error) {
        // Parse throws before the assignment, so the fields are still empty here.
        kLog.LogWarning(std::string("the receipt is no JSON: ") + error.what());
    }
    kLog.Log(receipt.ToString());
    return receipt;
}

GooglePlayReceipt CustomTransactionData::GetGooglePlayReceipt() const {
    const TransactionReceipt outer = GetTransactionReceipt();
    GooglePlayReceipt receipt;
    try {
        const Json json = Json::Parse(outer.Payload);
        receipt = {Field(json, "json"), Field(json, "signature")};
    } catch (const JsonError& error) {
        kLog.LogWarning(std::string("the payload is no JSON: ") + error.what());
    }
    kLog.Log(receipt.ToString());
    return receipt;
}

std::string UnitItemTransactionRewardData::ToString() const {
    return Format("{0}{1} -> {2}", Name, Level + 1, Amount);
}

}  // namespace Tidewater
