// The purchase manager over the store's billing (platform/hosted/store_service.h). The registry makes it once a run,
// after analytics, and every feature that sells reaches it as IPurchaseManager.
#pragma once

#include "core/common_manager.h"
#include "monetization/purchases/platform_subscription_manager.h"
#include "monetization/purchases/purchase_base_manager.h"
#include "platform/hosted/store_service.h"

namespace Tidewater {

class PlatformPurchaseManager final : public PurchaseBaseManager {
public:
    struct Services {
        IStoreService& store;
        // The store starts once these are ready.
        ICommonManager& platformServices;
        PurchaseDataManager& dataManager;
        IAnalyticsManager& analytics;
        const PurchaseProductsData& products;
    };

    explicit PlatformPurchaseManager(Services services);

    bool IsInitialized() const override { return _storeController && _extensionProvider; }
    std::string GetProductPriceAndSymbolById(const std::string& productId) const override;
    std::string GetProductISOCurrencyCodeById(const std::string& productId) const override;
    std::string GetProductFakePrice(const std::string& productId, Decimal percent) const override;
    void RestorePurchases(Fn<void(bool)> callback) override;
    Decimal GetProductPriceById(const std::string& productId) const override;
    void Dispose() override;

    // Null until the store is ready.
    IStoreController* StoreController() const { return _storeController; }
    IExtensionProvider* ExtensionProvider() const { return _extensionProvider; }
    const PlatformSubscriptionManager& SubscriptionManager() const { return *_subscriptionManager; }

    // The store's listener.
    void OnInitialized(IStoreController& controller, IExtensionProvider& extensions);
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    static StoreProductType GetPlatformProductType(CustomProductType customProductType);
    // Each currency in the look of the first region that uses it; the bare amount with two decimals for a code that
    // none does.
    static std::string FormatCurrency(Decimal amount, const std::string& currencyCode);
    // The text of the price before a discount of that many percent, its last digit made a 9.
    static std::string FakePriceText(Decimal price, Decimal percent, const std::string& currencyCode);

private:
    bool IsProductAvailable(const std::string& productId) const override;
    void BuyProduct(const std::string& productId) override;
    void InitializePurchasing() override;
    // Null when the store lacks the product or does not sell it.
    const StoreProduct* AvailableProduct(const std::string& productId) const;

    IStoreService& _store;
    IStoreController* _storeController = nullptr;
    IExtensionProvider* _extensionProvider = nullptr;
    std::unique_ptr<PlatformSubscriptionManager> _subscriptionManager;
    bool _isReadyForInitialize = false;
};

}  // namespace Tidewater
