/*
 * Runs a button that shows a store product's price and buys it, with a variant that also shows the
 * price before a discount. Until the purchase manager is initialized a loader stands in for the
 * price, and the button refreshes when the manager reports that it is ready. One flag shared by
 * all buttons lets a single purchase run at a time, from the press to the store's answer. Awake
 * finds the child nodes that Init draws on, so it has to run first.
 */
#include "monetization/purchases/pack_item.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// Shared by every pack button of every screen. Its answers are bound to it rather than to a button, so that the
// flag clears even when the screen that bought is gone before the store answers.
struct PurchaseInProgress final : Object {
    bool _isBuyOnProcess = false;
};

PurchaseInProgress& Shared() {
    return Runtime::Get<PurchaseInProgress>();
}

}  // namespace

REGISTER_COMPONENT(PackItem);
REGISTER_COMPONENT(DiscountPackItem);

bool PackItem::IsBuyOnProcess() {
    return Shared()._isBuyOnProcess;
}

void PackItem::Awake() {
    _packButton = &GetNode().Require<Button>();
    _priceText = &GetNode().Require<Label>("Label");
    _loaderImage = &GetNode().Require("Loader");
}

void PackItem::Init(ISoundManager& soundManager, IPurchaseManager& purchaseManager,
                    const ICommonProductData* productData, IPurchaseManager::BuyCallback callback,
                    SetLoaderVisibility setLoaderVisibility, TransactionRewardData transactionRewardData) {
    // Drops the subscription of an earlier Init, so that a button set up again is not refreshed
    // twice.
    Dispose();
    _soundManager = &soundManager;
    _purchaseManager = &purchaseManager;
    _productData = productData;
    // A null product gives an empty id.
    _productId = productData ? productData->ProductId : std::string();
    _callback = std::move(callback);
    _setLoaderVisibility = std::move(setLoaderVisibility);
    _transactionRewardData = std::move(transactionRewardData);
    _packButton->SetOnClick(Bind(&PackItem::OnPressed));
    purchaseManager.OnInitializationFinished().Subscribe(Bind(&PackItem::SetPacksData));
    // Called at once as well as on the event, since the manager may have been ready before this
    // button subscribed.
    SetPacksData();
}

void PackItem::SetPacksData() {
    // The price is asked for only once the manager is ready.
    const bool isInitialized = _purchaseManager->CheckInitialized();
    SetLoaderView(!isInitialized);
    if (isInitialized) _priceText->SetText(_purchaseManager->GetProductPriceAndSymbolById(_productId));
}

void PackItem::SetLoaderView(bool loading) {
    _loaderImage->SetActive(loading);
    _priceText->GetNode().SetActive(!loading);
}

// Does nothing before the first Init. A purchase already sent to the store goes on, and its answer
// still reaches the callback.
void PackItem::Dispose() {
    if (_purchaseManager) _purchaseManager->OnInitializationFinished().Unsubscribe(Bind(&PackItem::SetPacksData));
}

void PackItem::OnPressed() {
    PurchaseInProgress& shared = Shared();
    // A press during any button's purchase, or before the store is ready, is dropped without a
    // sound.
    if (shared._isBuyOnProcess || !_purchaseManager->CheckInitialized()) return;
    _soundManager->PlaySfx(SfxText::ButtonClick);
    // Set before the purchase is sent: if the answer came within that call, setting it afterwards
    // would leave every pack button blocked.
    shared._isBuyOnProcess = true;
    _setLoaderVisibility(true);
    // Holds copies of the two callbacks and not the button, which may be gone by the time of the
    // answer.
    const auto complete = shared.Bind([state = &shared, setLoaderVisibility = _setLoaderVisibility,
                                       callback = _callback](bool success, const ICommonProductData* product) {
        // Cleared before the callback runs, so that code called from there finds the buttons free
        // again.
        state->_isBuyOnProcess = false;
        setLoaderVisibility(false);
        callback(success, product);
    });
    _purchaseManager->BuyProductId(_productId, complete, _transactionRewardData);
}

void DiscountPackItem::Awake() {
    PackItem::Awake();
    _originalPriceObject = &GetNode().Require("OriginalPrice");
    _originalPriceText = &_originalPriceObject->Require<Label>("Label");
}

void DiscountPackItem::Init(ISoundManager& soundManager, IPurchaseManager& purchaseManager,
                            const ICommonProductData* productData, IPurchaseManager::BuyCallback callback,
                            SetLoaderVisibility setLoaderVisibility, float discountPercent, bool isActive,
                            TransactionRewardData transactionRewardData) {
    // SetPacksData below reads both values, so they are stored before PackItem::Init, which ends
    // with a SetPacksData call.
    _discountPercent = discountPercent;
    _isActive = isActive;
    PackItem::Init(soundManager, purchaseManager, productData, std::move(callback), std::move(setLoaderVisibility),
                   std::move(transactionRewardData));
}

void DiscountPackItem::SetPacksData() {
    PackItem::SetPacksData();
    const bool isInitialized = PurchaseManager()->CheckInitialized();
    // A discount of 0 or an inactive one hides the old price, as it would say nothing beside the
    // real one.
    _originalPriceObject->SetActive(isInitialized && _isActive && _discountPercent > 0);
    if (!isInitialized) return;
    // The percent as a decimal of two places, as the settings write it.
    const Decimal percent{std::llround(static_cast<double>(_discountPercent) * 100), 2};
    // Rounding matters because a float may lie just under its written value: 33.3 times 100 is
    // about 3329.9999, which rounds to 3330 and so to 33.30, where cutting off would give 33.29.
    _originalPriceText->SetText(PurchaseManager()->GetProductFakePrice(ProductId(), percent));
}

}  // namespace Tidewater
