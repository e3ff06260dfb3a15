// Store purchases, as the rest of the game sees them. Every selling screen buys through a PackItem, the only caller of
// BuyProductId, so that one purchase runs at a time in the whole game.
#pragma once

#include <memory>

#include "core/analytics/transaction_data.h"
#include "core/events/safe_action.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CustomProductType, Consumable, NonConsumable, Subscription)

struct CommonProductData {
    std::string ProductId;
    CustomProductType ProductType = CustomProductType::Consumable;
    // The last transaction of this product processed in this run, or null. The manager replaces it on its own
    // catalogue entry, so whoever holds the entry sees the latest.
    std::shared_ptr<const Tidewater::CustomTransactionData> CustomTransactionData;

    std::string ToString() const;
};
using ICommonProductData = CommonProductData;

// A source of products for the store's catalogue.
class IPurchaseSupportable {
public:
    virtual ~IPurchaseSupportable() = default;

    virtual std::vector<CommonProductData> GetProducts() const = 0;
};

class IPurchaseManager {
public:
    // The product is the catalogue's entry, null on a failure.
    using BuyCallback = Fn<void(bool success, const ICommonProductData* product)>;

    static constexpr std::string_view DefaultPriceText = "?.??$";

    virtual ~IPurchaseManager() = default;

    // Raised when the store reports that it is ready.
    virtual const ISafeAction<>& OnInitializationFinished() const = 0;
    // Raised for every processed purchase, after it is recorded.
    virtual const ISafeAction<const ICommonProductData&>& OnProcessPurchase() const = 0;
    // A seller's payout of a purchase that no request waited for and that was not recorded before: one paid for in a
    // run that ended before it was delivered, which the store delivers again at the next start, often before the
    // seller exists. Answers whether the product is the seller's, and so paid out.
    using PayOut = Fn<bool(const ICommonProductData& product)>;
    // Hands the seller each such purchase that no seller has taken, now and as they come.
    virtual void CallOnUnansweredPurchase(PayOut payOut) = 0;
    virtual bool HasAnyBoughtProduct() const = 0;
    // At once when the store is ready; otherwise at each report that it is.
    virtual void CallOnInit(Callback action) = 0;
    // Answers the callback once, unless a later request replaces it. The reward description goes to analytics.
    virtual void BuyProductId(const std::string& productId, BuyCallback callback,
                              TransactionRewardData transactionRewardData = {}) = 0;
    // Starts the store when it is not ready.
    virtual bool CheckInitialized() = 0;
    virtual bool IsInitialized() const = 0;
    // "$0.99", or "?.??$" when the store does not offer the product.
    virtual std::string GetProductPriceAndSymbolById(const std::string& productId) const = 0;
    // "USD" when the store does not offer the product.
    virtual std::string GetProductISOCurrencyCodeById(const std::string& productId) const = 0;
    // The price before a discount of that many percent, ending in 9, or "?.??$".
    virtual std::string GetProductFakePrice(const std::string& productId, Decimal percent) const = 0;
    virtual void RestorePurchases(Fn<void(bool)> callback) = 0;
    // The catalogue's first entry for the id, or null.
    virtual const ICommonProductData* GetCommonProductData(const std::string& productId) const = 0;
    // Whether any recorded purchase is of that product, consumables too.
    virtual bool IsProductBought(const std::string& productId) const = 0;
    // How many recorded purchases are of that product.
    virtual int CountBoughtProduct(const std::string& productId) const = 0;
    // The latest purchase's, or now when there is none.
    virtual DateTime GetLastPurchaseDate() const = 0;
    // 0.67 when the store does not offer the product.
    virtual Decimal GetProductPriceById(const std::string& productId) const = 0;
};

}  // namespace Tidewater
