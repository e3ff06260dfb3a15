/*
 * Connects the game's purchase requests to the store. The constructor queues the subscription
 * check, then waits for the platform services before it hands the catalogue to the store. The
 * store answers through four bound listener methods, and its readiness is simply the two pointers
 * that OnInitialized keeps. A purchase leaves through BuyProduct and comes back later through
 * ProcessPurchase or OnPurchaseFailed, which end the pending request held by the base class. The
 * price getters share AvailableProduct and give fixed fallback values while the store cannot sell
 * the product.
 */
#include "monetization/purchases/platform_purchase_manager.h"

#include "platform/device/device.h"
#include "platform/runtime/format.h"

namespace Tidewater {

PlatformPurchaseManager::PlatformPurchaseManager(Services services)
    : PurchaseBaseManager(services.dataManager, services.analytics, services.products), _store(services.store) {
    _subscriptionManager = std::make_unique<PlatformSubscriptionManager>(*this);
    // Queued before the store can start, so the check of the recorded subscriptions is already
    // subscribed when OnInitialized reports readiness.
    CallOnInit(_subscriptionManager->Bind(&PlatformSubscriptionManager::CheckSubscriptionInfo));
    // Set before the next line registers InitializePurchasing, which returns without doing
    // anything while this flag is false.
    _isReadyForInitialize = true;
    services.platformServices.CallOnInit(Bind(&PlatformPurchaseManager::InitializePurchasing));
}

StoreProductType PlatformPurchaseManager::GetPlatformProductType(CustomProductType customProductType) {
    switch (customProductType) {
        case CustomProductType::Consumable: return StoreProductType::Consumable;
        case CustomProductType::NonConsumable: return StoreProductType::NonConsumable;
        case CustomProductType::Subscription: return StoreProductType::Subscription;
    }
    // Reached only by a value outside the three listed kinds, such as a bad cast from a number.
    // With no default case, a compiler can still warn when a new kind is added and not handled
    // here.
    throw std::out_of_range("customProductType");
}

// Runs when the platform services are ready, and again from CheckInitialized whenever someone asks
// while the store is not ready. After a failed start both store pointers are still null, so a
// later call tries again; after a successful one it does nothing.
void PlatformPurchaseManager::InitializePurchasing() {
    if (!_isReadyForInitialize || IsInitialized()) return;
    std::vector<StoreProductDefinition> products;
    std::string text = "InitializePurchasing -> Products";
    for (const CommonProductData& product : Catalogue()) {
        if (std::ranges::find(products, product.ProductId, &StoreProductDefinition::id) != products.end()) continue;
        // The catalogue id serves both as the product's own id and as its id in the store.
        products.push_back({product.ProductId, product.ProductId, GetPlatformProductType(product.ProductType)});
        text += Format("\n{0} -> {1}", product.ProductId, EnumName(product.ProductType));
    }
    _debugLogUtil.Log(text);
    _store.Initialize(std::move(products), {
                                               .onInitialized = Bind(&PlatformPurchaseManager::OnInitialized),
                                               .onInitializeFailed = Bind(&PlatformPurchaseManager::OnInitializeFailed),
                                               .processPurchase = Bind(&PlatformPurchaseManager::ProcessPurchase),
                                               .onPurchaseFailed = Bind(&PlatformPurchaseManager::OnPurchaseFailed),
                                           });
}

void PlatformPurchaseManager::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
    // Both pointers are set before the listeners are told, because IsInitialized needs both and
    // the subscription check reads them at once. The objects belong to the store and must outlive
    // their use here.
    _storeController = &controller;
    _extensionProvider = &extensions;
    _onInitializationFinished.Invoke();
}

void PlatformPurchaseManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    if (message.empty()) {
        return _debugLogUtil.LogWarning(
            Format("{0} InitializationFailureReason: {1}", "OnInitializeFailed", EnumName(reason)));
    }
    _debugLogUtil.LogWarning(
        Format("{0} InitializationFailureReason: {1}\nMessage: {2}", "OnInitializeFailed", EnumName(reason), message));
}

// Gives null in three cases: the store is not ready, it does not know the id, or it knows the
// product but does not offer it now. The purchase check and the price getters all go through here,
// so they agree on what can be sold.
const StoreProduct* PlatformPurchaseManager::AvailableProduct(const std::string& productId) const {
    if (!_storeController) return nullptr;
    const StoreProduct* product = _storeController->WithId(productId);
    return product && product->availableToPurchase ? product : nullptr;
}

bool PlatformPurchaseManager::IsProductAvailable(const std::string& productId) const {
    return AvailableProduct(productId) != nullptr;
}

// Needs a ready store, as the pointer is not checked here. BuyProductId makes sure of that and of
// the product's availability before it calls this.
void PlatformPurchaseManager::BuyProduct(const std::string& productId) {
    _storeController->InitiatePurchase(productId);
}

// Handles each purchase that the store delivers, requested or not. The order matters: the
// transaction is attached to the catalogue entry first, since the recording and the analytics read
// it from there, and the buyer is answered last, when the purchase is already in the record.
PurchaseProcessingResult PlatformPurchaseManager::ProcessPurchase(const StoreProduct& product) {
    CommonProductData* entry = FindEntry(product.definition.id);
    if (!entry) {
        // The store sells only what the catalogue lists; a stray id is acknowledged so that it is not sent forever.
        _debugLogUtil.LogWarning("ProcessPurchase: an unknown product is ignored: '" + product.definition.id + "'");
        return PurchaseProcessingResult::Complete;
    }
    // A new object is made for each purchase instead of changing the old one. Copies of the entry
    // that wait for a pay-out share the earlier object, so a second purchase of the same product
    // leaves their transaction as it was.
    entry->CustomTransactionData = std::make_shared<const CustomTransactionData>(CustomTransactionData{
        .Receipt = product.receipt,
        .ProductId = product.definition.id,
        .LocalizedPrice = product.metadata.localizedPrice,
        .IsoCurrencyCode = product.metadata.isoCurrencyCode,
        .TransactionID = product.transactionID,
        .LocalizedTitle = product.metadata.localizedTitle,
    });
    if (entry->ProductType == CustomProductType::Subscription) _subscriptionManager->CheckSubscription();
    // Read before the purchase is announced, because a listener may start another request and so
    // change what is pending.
    const bool isRequested = IsRequested(entry->ProductId);
    OnProcessPurchaseCompleted(*entry);
    // Only the requested product answers the request: another one (delivered late, or again) was recorded and
    // announced as if none were pending.
    if (isRequested) BuyProductComplete(true, entry);
    return PurchaseProcessingResult::Complete;
}

void PlatformPurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    _debugLogUtil.Log(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                             product.definition.storeSpecificId, EnumName(reason)));
    // The reason goes no further than the log; the buyer hears only false and a null product.
    BuyProductComplete(false, nullptr);
}

Decimal PlatformPurchaseManager::GetProductPriceById(const std::string& productId) const {
    const StoreProduct* product = AvailableProduct(productId);
    // The fallback is 67 units at scale 2, that is 0.67, and the currency getter below falls back
    // to USD in the same cases.
    return product ? product->metadata.localizedPrice : Decimal{67, 2};
}

std::string PlatformPurchaseManager::GetProductISOCurrencyCodeById(const std::string& productId) const {
    const StoreProduct* product = AvailableProduct(productId);
    return product ? product->metadata.isoCurrencyCode : "USD";
}

std::string PlatformPurchaseManager::GetProductPriceAndSymbolById(const std::string& productId) const {
    const StoreProduct* product = AvailableProduct(productId);
    if (!product) return std::string(DefaultPriceText);
    _debugLogUtil.Log(product->ToJson().Dump());
    return FormatCurrency(product->metadata.localizedPrice, product->metadata.isoCurrencyCode);
}

std::string PlatformPurchaseManager::GetProductFakePrice(const std::string& productId, Decimal percent) const {
    const StoreProduct* product = AvailableProduct(productId);
    if (!product) return std::string(DefaultPriceText);
    return FakePriceText(product->metadata.localizedPrice, percent, product->metadata.isoCurrencyCode);
}

std::string PlatformPurchaseManager::FakePriceText(Decimal price, Decimal percent, const std::string& currencyCode) {
    // price × (percent + 100) / 100, kept exact until the currency's own rounding.
    const Decimal hundredths = percent.Rescaled(2);
    // Working in whole units avoids binary fractions. For a price of 0.99 and 100 percent, units
    // are 99 and hundredths 10000, so 99 × 20000 = 1980000 at scale 6, which is 1.98. The 4 added
    // to the scale covers the two decimals of the percent and the division by 100.
    const Decimal full{price.units * (hundredths.units + 10000), price.scale + 4};
    std::string text = FormatCurrency(full, currencyCode);
    // The last digit, wherever the symbol stands: "1,98 €" becomes "1,99 €".
    const size_t last = text.find_last_of("0123456789");
    // In a currency written without decimals this is the last whole digit, so 240 becomes 249. A
    // text without digits is left alone.
    if (last != std::string::npos) text[last] = '9';
    return text;
}

std::string PlatformPurchaseManager::FormatCurrency(Decimal amount, const std::string& currencyCode) {
    // The namespace is needed: the bare name would find this method itself and recurse without
    // end.
    return Platform::FormatCurrency(amount, currencyCode);
}

// Answers false at once when the store is not ready or the device is not iOS. Otherwise the answer
// comes from the store's reply, so the callback is captured by value to outlast this call.
void PlatformPurchaseManager::RestorePurchases(Fn<void(bool)> callback) {
    if (!IsInitialized()) {
        _debugLogUtil.Log("RestorePurchases FAIL. Not initialized.");
        return callback(false);
    }
    if (!Device::IsIOS()) {
        _debugLogUtil.Log("RestorePurchases FAIL. Not supported on this platform. Current = " + Device::PlatformName());
        return callback(false);
    }
    _debugLogUtil.Log("RestorePurchases started ...");
    _extensionProvider->GetAppleExtensions().RestoreTransactions(
        Bind([this, callback](bool result, const std::string& message) {
            _debugLogUtil.Log(Format(
                "RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.\n{1}",
                result, message));
            callback(true);
        }));
}

void PlatformPurchaseManager::Dispose() {
    PurchaseBaseManager::Dispose();
}

}  // namespace Tidewater
