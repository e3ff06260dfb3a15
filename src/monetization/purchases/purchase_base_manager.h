// The purchase manager's part that does not depend on the store: the catalogue, the one pending request, the record,
// analytics, and the price texts. PlatformPurchaseManager speaks to the store.
#pragma once

#include "core/logger.h"
#include "monetization/purchases/purchase_data_manager.h"
#include "monetization/purchases/purchase_products_data.h"

namespace Tidewater {

class IAnalyticsManager;

namespace PurchaseAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Purchase ENUM_TEXT("Purchase"))
NAMED_ENUM(ParameterAnalyticsText, PurchaseIsoCurrencyCode ENUM_TEXT("PurchaseIsoCurrencyCode"),
           PurchaseLocalizedPrice ENUM_TEXT("PurchaseLocalizedPrice"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace PurchaseAnalyticsUtil

class PurchaseBaseManager : public Object, public IPurchaseManager {
public:
    ~PurchaseBaseManager() override;

    const ISafeAction<>& OnInitializationFinished() const override { return _onInitializationFinished; }
    const ISafeAction<const ICommonProductData&>& OnProcessPurchase() const override { return _onProcessPurchase; }
    void CallOnUnansweredPurchase(PayOut payOut) override;
    bool HasAnyBoughtProduct() const override { return _dataManager.Data().HasAnyPurchase().Value(); }
    void CallOnInit(Callback action) override;
    void BuyProductId(const std::string& productId, BuyCallback callback,
                      TransactionRewardData transactionRewardData = {}) override;
    bool CheckInitialized() override;
    const ICommonProductData* GetCommonProductData(const std::string& productId) const override;
    bool IsProductBought(const std::string& productId) const override;
    int CountBoughtProduct(const std::string& productId) const override;
    DateTime GetLastPurchaseDate() const override { return _dataManager.Data().GetLastPurchaseDate(); }
    // Unsubscribes what CallOnInit queued.
    virtual void Dispose();

    PurchaseDataManager& DataManager() const { return _dataManager; }
    const std::vector<CommonProductData>& Catalogue() const { return _catalogue; }

protected:
    PurchaseBaseManager(PurchaseDataManager& dataManager, IAnalyticsManager& analytics,
                        const PurchaseProductsData& products);

    // Tracks a requested purchase, records it and announces it.
    void OnProcessPurchaseCompleted(CommonProductData& entry);
    virtual void OnTransactionWasSuccessful() {}
    // Answers the pending request, if any.
    void BuyProductComplete(bool success, const ICommonProductData* product);
    // Whether the pending request, if any, is for that product.
    bool IsRequested(const std::string& productId) const {
        return _buyCallback.IsSet() && _pendingProductId == productId;
    }
    // The request's product, while one is pending.
    const std::string& PendingProductId() const { return _pendingProductId; }
    CommonProductData* FindEntry(const std::string& productId);

    virtual bool IsProductAvailable(const std::string& productId) const = 0;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual void InitializePurchasing() = 0;

    SafeAction<> _onInitializationFinished;
    ConsoleOutDebugLogUtil _debugLogUtil{"PurchaseBaseManager"};

private:
    PurchaseDataManager& _dataManager;
    IAnalyticsManager& _analytics;
    std::vector<Callback> _onInitActions;
    BuyCallback _buyCallback;
    std::string _pendingProductId;
    TransactionRewardData _transactionRewardData;
    std::vector<CommonProductData> _catalogue;
    SafeAction<const ICommonProductData&> _onProcessPurchase;
    std::vector<PayOut> _sellers;
    // Unanswered purchases that no seller has taken yet.
    std::vector<CommonProductData> _unanswered;
};

}  // namespace Tidewater
