// The panel of one pack, shared by every offer screen: a title ("Header"), the coin, crystal and energy slots
// ("SoftCurrencyItem", "HardCurrencyItem", "EnergyItem"), the units it gives (under "Elements", from the template
// "Offers/ElementOfferItem"), a countdown ("RefreshTimer/Label") and the buy button ("PackItem"). A CanvasGroup on the
// root fades it out.
//
// A panel is bound to a pack by Init, may be bound to another later, and must be disposed by the screen that bound it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/transaction_data.h"
#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "economy/purchases/purchase_manager.h"
#include "offers/content/element_offer_item.h"
#include "offers/content/offer_pack_item.h"
#include "platform/scene/component.h"

namespace Platform {
class CanvasGroup;
class Label;
}  // namespace Platform

namespace Tidewater {

class CurrencyOfferItem;
class ISoundManager;
class PackItem;

// The pack, the panel's index, whether it was bought, and the product that was.
using OfferPanelPurchaseCallback = Fn<void(const OfferPackBaseItem&, int, bool, const CommonProductData*)>;

struct OfferPanelInitData {
    ISoundManager& SoundManager;
    IPurchaseManager& PurchaseManager;
    const IItemViewAssetsManager& ItemViewAssetsManager;
    OpenInfoPopupAction OpenInfoPopup;
    // Translated by the offer.
    std::string BundleName;
    // Given instead of the name, the name is its translation and follows a change of language.
    std::string BundleNameKey;
    int Index = 0;
    std::shared_ptr<const OfferPackBaseItem> OfferPackItem;
    const IUpdatingValue<std::string>& RefreshingTimeText;
    std::string OfferId;
    OfferPanelPurchaseCallback Callback;
    Fn<void(bool)> SetLoaderVisibility;
    // The soft slot shows the pack's crystals.
    bool IsSoftTypeChanged = false;
};

class OfferPanelBaseItem : public Component {
public:
    void Init(OfferPanelInitData data);
    void CheckTimer();
    // A countdown with nothing to count shows no empty pill.
    void UpdateTimerText();
    void SetTimerVisibility(bool isVisible);
    void SetOfferView();
    void PlayBuyButtonAnimation();
    // Fades out, and then hides the panel.
    CommandPtr HideItem();
    virtual void Dispose();

    Node& BuyButtonTransform() const { return *_packItem; }
    const OfferPackBaseItem& CurrentOfferPack() const { return *_currentOfferPack; }
    // What analytics is told that the purchase gives.
    const TransactionRewardData& RewardData() const { return _transactionRewardData; }
    int Index() const { return _index; }
    const std::string& OfferId() const { return _offerId; }
    int ShownElementCount() const;

protected:
    void Awake() override;

    CurrencyOfferItem* _softCurrencyItem = nullptr;
    CurrencyOfferItem* _hardCurrencyItem = nullptr;
    CurrencyOfferItem* _energyItem = nullptr;

private:
    void BuildTransactionRewardData();
    void StopButtonSequence();
    void ShowHeader();

    Node* _packItem = nullptr;
    PackItem* _packItemButton = nullptr;
    Node* _elementsParent = nullptr;
    Label* _headerText = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Node* _refreshTimer = nullptr;
    Label* _refreshTimerText = nullptr;
    bool _isTimerVisible = true;
    const IUpdatingValue<std::string>* _refreshingTimeText = nullptr;
    IPurchaseManager* _purchaseManager = nullptr;
    const IItemViewAssetsManager* _itemViewAssetsManager = nullptr;
    OpenInfoPopupAction _openInfoPopup;
    std::string _bundleName;
    std::string _bundleNameKey;
    int _index = 0;
    std::vector<ElementOfferItem*> _elementOfferItems;
    bool _isSoftTypeChanged = false;
    std::string _offerId;
    std::shared_ptr<const OfferPackBaseItem> _currentOfferPack;
    OfferPanelPurchaseCallback _callback;
    Fn<void(bool)> _setLoaderVisibility;
    TransactionRewardData _transactionRewardData;
    CommandPtr _buttonSequence;
};

}  // namespace Tidewater
