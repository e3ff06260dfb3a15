// A purchase manager whose store never gets ready, for the tests of screens that sell: prices read "?.??$" and every
// purchase is refused at once.
#pragma once

#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

// Nothing here raises either signal and both initialization checks stay false, so a screen under
// test remains in its waiting state for as long as it lives.
class PurchasesNotReady final : public Object, public IPurchaseManager {
public:
    const ISafeAction<>& OnInitializationFinished() const override { return _onInitializationFinished; }
    const ISafeAction<const ICommonProductData&>& OnProcessPurchase() const override { return _onProcessPurchase; }
    void CallOnUnansweredPurchase(PayOut) override {}
    bool HasAnyBoughtProduct() const override { return false; }
    // The callback is dropped, not deferred. Code that continues only from here never continues.
    void CallOnInit(Callback) override {}
    // The refusal arrives before the call returns, with no product data, so the caller's state
    // must be in place before it asks. The callback is called without a check and may not be
    // empty.
    void BuyProductId(const std::string&, BuyCallback callback, TransactionRewardData) override {
        callback(false, nullptr);
    }
    bool CheckInitialized() override { return false; }
    bool IsInitialized() const override { return false; }
    std::string GetProductPriceAndSymbolById(const std::string&) const override {
        return std::string(DefaultPriceText);
    }
    std::string GetProductISOCurrencyCodeById(const std::string&) const override { return "USD"; }
    std::string GetProductFakePrice(const std::string&, Decimal) const override {
        return std::string(DefaultPriceText);
    }
    // Reports failure at once, in the same way as a purchase.
    void RestorePurchases(Fn<void(bool)> callback) override { callback(false); }
    const ICommonProductData* GetCommonProductData(const std::string&) const override { return nullptr; }
    bool IsProductBought(const std::string&) const override { return false; }
    int CountBoughtProduct(const std::string&) const override { return 0; }
    DateTime GetLastPurchaseDate() const override { return {}; }
    // The number is independent of the price texts: those keep the default text even when a test
    // sets another Price.
    Decimal GetProductPriceById(const std::string&) const override { return Price; }

    // What every product is priced at.
    Decimal Price{67, 2};

private:
    SafeAction<> _onInitializationFinished;
    SafeAction<const ICommonProductData&> _onProcessPurchase;
};

}  // namespace Tidewater
