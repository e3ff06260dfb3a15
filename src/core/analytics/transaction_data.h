// One store transaction as the game keeps it, and what a purchase grants, as analytics receives it.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/hosted/money.h"

namespace Tidewater {

// The store's receipt, read as JSON. The payload is the store's own proof of payment.
struct TransactionReceipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    // The payload is a token that could be replayed against the store, so the text tells only its length.
    std::string ToString() const;
};

struct GooglePlayReceipt {
    std::string json;
    std::string signature;

    // Tells the lengths of both, for the same reason.
    std::string ToString() const;
};

struct CustomTransactionData {
    // The store's receipt text as delivered.
    std::string Receipt;
    std::string ProductId;
    // In the store's currency.
    Decimal LocalizedPrice;
    std::string IsoCurrencyCode;
    std::string TransactionID;
    std::string LocalizedTitle;

    // Leaves the receipt out.
    std::string ToString() const;
    // Null fields when the receipt is not JSON.
    TransactionReceipt GetTransactionReceipt() const;
    GooglePlayReceipt GetGooglePlayReceipt() const;
};

struct VirtualCurrencyTransactionRewardData {
    std::string Name;
    std::string Type;
    int Amount = 0;
};

struct UnitItemTransactionRewardData {
    std::string Name;
    // Zero-based.
    int Level = 0;
    int Amount = 0;

    // "Hammer3 -> 2": the level one-based.
    std::string ToString() const;
};

struct TransactionRewardData {
    std::vector<VirtualCurrencyTransactionRewardData> VirtualCurrenciesTransactionRewardData;
    std::vector<UnitItemTransactionRewardData> UnitItemsTransactionRewardData;
};

}  // namespace Tidewater
