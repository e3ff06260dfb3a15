// The store's buy button that every selling screen puts on its pack: the price, or a loader while the store is not
// ready, and a press that buys the product. Only one purchase runs at a time in the whole game, from whichever
// button: while one does, every button ignores presses. An accepted press plays the button click before it buys.
// Template "Widgets/PackButton"; DiscountPackItem, with a struck-through former price, "Widgets/DiscountPackButton".
//
// The screen takes the entry from IPurchaseManager::GetCommonProductData, calls Init, and Dispose when it closes.
// For one accepted press it hears setLoaderVisibility(true) at once, and later setLoaderVisibility(false) and then
// callback(true, entry) once the purchase is recorded, or callback(false, null).
#pragma once

#include "economy/purchases/purchase_manager.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Tidewater {

class ISoundManager;

class PackItem : public Component {
public:
    using SetLoaderVisibility = Fn<void(bool)>;

    void Init(ISoundManager& soundManager, IPurchaseManager& purchaseManager, const ICommonProductData* productData,
              IPurchaseManager::BuyCallback callback, SetLoaderVisibility setLoaderVisibility,
              TransactionRewardData transactionRewardData = {});
    // Shows the price, or the loader; it also asks the store to start when it is not ready.
    virtual void SetPacksData();
    void SetLoaderView(bool loading);
    // Stops following the store.
    void Dispose();

    IPurchaseManager* PurchaseManager() const { return _purchaseManager; }
    const ICommonProductData* ProductData() const { return _productData; }
    // Whether a purchase from any pack button is under way.
    static bool IsBuyOnProcess();

protected:
    void Awake() override;
    const std::string& ProductId() const { return _productId; }

private:
    void OnPressed();

    Button* _packButton = nullptr;
    Label* _priceText = nullptr;
    Node* _loaderImage = nullptr;
    ISoundManager* _soundManager = nullptr;
    IPurchaseManager* _purchaseManager = nullptr;
    const ICommonProductData* _productData = nullptr;
    std::string _productId;
    IPurchaseManager::BuyCallback _callback;
    SetLoaderVisibility _setLoaderVisibility;
    TransactionRewardData _transactionRewardData;
};

class DiscountPackItem final : public PackItem {
public:
    void Init(ISoundManager& soundManager, IPurchaseManager& purchaseManager, const ICommonProductData* productData,
              IPurchaseManager::BuyCallback callback, SetLoaderVisibility setLoaderVisibility, float discountPercent,
              bool isActive, TransactionRewardData transactionRewardData = {});
    void SetPacksData() override;

protected:
    void Awake() override;

private:
    Node* _originalPriceObject = nullptr;
    Label* _originalPriceText = nullptr;
    float _discountPercent = 0;
    bool _isActive = false;
};

}  // namespace Tidewater
