// What a purchase reports to analytics.
#pragma once

#include <string>
#include <vector>

namespace Tidewater {

// Plain records of one purchase: the store's side of it, with price and transaction id, and the
// rewards it gives, split into currencies and board units. An offer panel fills the reward lists
// and hands them to its buy button.
struct CustomTransactionData {
    std::string Receipt;
    std::string ProductId;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string TransactionID;
    std::string LocalizedTitle;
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
};

struct TransactionRewardData {
    std::vector<VirtualCurrencyTransactionRewardData> VirtualCurrenciesTransactionRewardData;
    std::vector<UnitItemTransactionRewardData> UnitItemsTransactionRewardData;
};

}  // namespace Tidewater
