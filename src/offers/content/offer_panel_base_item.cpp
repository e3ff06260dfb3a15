/*
 * Shows one offer pack with its currencies, units, title, timer and buy button. Awake collects the
 * child objects, and Init then binds a pack to them; Init can run again for another pack, which
 * reuses the unit items already created. Within Init the slots are filled first, then the reward
 * report is read back from them, and last the button is set up with that report. Dispose ends the
 * timer subscription, the button and its animation.
 */
#include "offers/content/offer_panel_base_item.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "core/localization/localization.h"
#include "monetization/purchases/pack_item.h"
#include "offers/content/currency_offer_item.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(OfferPanelBaseItem);

namespace {

constexpr const char* kElementTemplate = "Offers/ElementOfferItem";

}  // namespace

void OfferPanelBaseItem::Awake() {
    _softCurrencyItem = &Require<CurrencyOfferItem>("SoftCurrencyItem");
    _hardCurrencyItem = &Require<CurrencyOfferItem>("HardCurrencyItem");
    _energyItem = &Require<CurrencyOfferItem>("EnergyItem");
    _packItem = &Require("PackItem");
    _packItemButton = &_packItem->Require<PackItem>();
    _elementsParent = &Require("Elements");
    _headerText = &Require<Label>("Header");
    _canvasGroup = &Require<CanvasGroup>();
    _refreshTimer = &Require("RefreshTimer");
    _refreshTimerText = &_refreshTimer->Require<Label>("Label");
    // A change of language redraws the title only. Before Init there is no pack for ShowHeader to
    // read, and a name given without a key has nothing to translate.
    Translations::OnChanged().Subscribe(Bind([this] {
        if (_currentOfferPack && !_bundleNameKey.empty()) ShowHeader();
    }));
}

void OfferPanelBaseItem::Init(OfferPanelInitData data) {
    _purchaseManager = &data.PurchaseManager;
    _itemViewAssetsManager = &data.ItemViewAssetsManager;
    _openInfoPopup = std::move(data.OpenInfoPopup);
    _bundleName = std::move(data.BundleName);
    _bundleNameKey = std::move(data.BundleNameKey);
    _index = data.Index;
    _currentOfferPack = std::move(data.OfferPackItem);
    // The old timer text is let go before the pointer is replaced. Otherwise a second Init would
    // leave the panel listening to the earlier text, or twice to the same one.
    if (_refreshingTimeText) _refreshingTimeText->UnsubscribeAll(*this);
    _refreshingTimeText = &data.RefreshingTimeText;
    _offerId = std::move(data.OfferId);
    _callback = std::move(data.Callback);
    _setLoaderVisibility = std::move(data.SetLoaderVisibility);
    _isSoftTypeChanged = data.IsSoftTypeChanged;
    // HideItem fades the group to 0, so a panel used again would stay transparent without this.
    _canvasGroup->SetAlpha(1);

    CheckTimer();
    SetOfferView();
    // Must follow SetOfferView: the report is built from the counts and unit data that the slots
    // hold at this moment.
    BuildTransactionRewardData();
    _packItemButton->Init(data.SoundManager, *_purchaseManager, _purchaseManager->GetCommonProductData(_offerId),
                          Bind([this](bool success, const ICommonProductData* product) {
                              // The pack and index are read when the purchase ends, not when the
                              // handler is made, so they are those of the latest Init.
                              if (_callback) _callback(*_currentOfferPack, _index, success, product);
                          }),
                          _setLoaderVisibility, _transactionRewardData);
}

void OfferPanelBaseItem::CheckTimer() {
    _refreshingTimeText->Subscribe(Bind(&OfferPanelBaseItem::UpdateTimerText));
    // Shows the present text at once instead of waiting for its next change.
    UpdateTimerText();
}

void OfferPanelBaseItem::UpdateTimerText() {
    // SetTimerVisibility may be called before Init, when there is no text yet; the wish is kept in
    // _isTimerVisible and applied by CheckTimer.
    if (!_refreshingTimeText) return;
    const std::string& text = _refreshingTimeText->Value();
    _refreshTimer->SetActive(_isTimerVisible && !text.empty());
    _refreshTimerText->SetText(text);
}

void OfferPanelBaseItem::SetTimerVisibility(bool isVisible) {
    _isTimerVisible = isVisible;
    UpdateTimerText();
}

void OfferPanelBaseItem::SetOfferView() {
    const OfferPackBaseItem& pack = *_currentOfferPack;
    // With _isSoftTypeChanged the coin slot gets the crystal entry. The crystal slot below gets
    // that entry too, and whether it is drawn is up to its own "drawn" setting.
    _softCurrencyItem->SetItemView(
        pack.GetCurrencyProductData(_isSoftTypeChanged ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency));
    _hardCurrencyItem->SetItemView(pack.GetCurrencyProductData(CurrencyType::HardCurrency));
    _energyItem->SetItemView(Currency(pack.EnergyCount));

    ShowHeader();

    // Items are hidden and reused, never removed. After a pack of five units, a pack of three
    // turns the first three on again and leaves two hidden; a later pack of six creates just one
    // more.
    for (ElementOfferItem* item : _elementOfferItems) item->SetActive(false);
    for (size_t i = 0; i < pack.RewardItems.size(); ++i) {
        // The index rises by one at a time, so it can be at most equal to the size here, and one
        // new item is enough.
        if (i == _elementOfferItems.size()) {
            _elementOfferItems.push_back(&Instantiate<ElementOfferItem>(kElementTemplate, _elementsParent));
        }
        ElementOfferItem& item = *_elementOfferItems[i];
        item.SetActive(true);
        item.SetItem(*_itemViewAssetsManager, pack.RewardItems[i], _openInfoPopup);
    }
}

void OfferPanelBaseItem::ShowHeader() {
    // A key takes precedence over the name given to Init and overwrites it, so the name follows
    // the current language.
    if (!_bundleNameKey.empty()) _bundleName = CommonLocalizationManager::GetTranslation(_bundleNameKey);
    // A pack without a size shows the bundle name alone. The other sizes put the name into a
    // translated pattern, and a value outside the enum throws.
    switch (_currentOfferPack->OfferPackType) {
        case OfferPackType::None: _headerText->SetText(_bundleName); break;
        case OfferPackType::Small:
            _headerText->SetText(
                Format(CommonLocalizationManager::GetTranslation("Offers/Offer_pack_small"), _bundleName));
            break;
        case OfferPackType::Medium:
            _headerText->SetText(
                Format(CommonLocalizationManager::GetTranslation("Offers/Offer_pack_medium"), _bundleName));
            break;
        case OfferPackType::Large:
            _headerText->SetText(
                Format(CommonLocalizationManager::GetTranslation("Offers/Offer_pack_large"), _bundleName));
            break;
        default: throw std::out_of_range("OfferPackType");
    }
}

// The list also holds items left over from larger packs, so its size is not the number shown.
int OfferPanelBaseItem::ShownElementCount() const {
    return static_cast<int>(
        std::ranges::count_if(_elementOfferItems, [](const ElementOfferItem* item) { return item->IsActiveSelf(); }));
}

void OfferPanelBaseItem::BuildTransactionRewardData() {
    // Every unit item is listed, also those that the last pack left hidden.
    _transactionRewardData = {};
    // typeid looks at the actual object, so a panel derived from this one reports its own type
    // name.
    const std::string name = TypeName(typeid(*this));
    // The stored count decides, not visibility: a slot that the template never draws is still
    // reported.
    if (_softCurrencyItem->Count() > 0) {
        _transactionRewardData.VirtualCurrenciesTransactionRewardData.push_back(
            {name, "SoftCurrency", _softCurrencyItem->Count().ToInt()});
    }
    if (_hardCurrencyItem->Count() > 0) {
        _transactionRewardData.VirtualCurrenciesTransactionRewardData.push_back(
            {name, "HardCurrency", _hardCurrencyItem->Count().ToInt()});
    }
    for (const ElementOfferItem* item : _elementOfferItems) {
        _transactionRewardData.UnitItemsTransactionRewardData.push_back(
            {EnumText(item->Data().UnitType), item->Data().OneBasedUnitLevel, item->Data().UnitCount});
    }
}

// One pass lasts a second: a wait of 0.5, a shrink to 0.95 in 0.2 and a growth to 1.1 in 0.3. Yoyo
// then plays it backwards, which brings the button back to 1 before the next round.
void OfferPanelBaseItem::PlayBuyButtonAnimation() {
    StopButtonSequence();
    // Stopping the old sequence leaves the scale wherever it was, so it is reset for the new one
    // to start from 1.
    _packItem->SetLocalScale(1);
    _buttonSequence = Tween(Sequence(*this)
                                .AppendInterval(0.5f)
                                .Append(Tweens::Scale(*_packItem, 0.95f, 0.2f))
                                .Append(Tweens::Scale(*_packItem, 1.1f, 0.3f))
                                .SetLoops(kEndlessLoops, LoopType::Yoyo),
                            0, "PlayBuyButtonAnimation");
    StartFlow(_buttonSequence);
}

void OfferPanelBaseItem::StopButtonSequence() {
    if (!_buttonSequence) return;
    // The loop has no end of its own, so the tween is killed before the reference to it is
    // dropped.
    if (auto* tween = dynamic_cast<TweenCommand*>(_buttonSequence.get())) tween->Kill();
    _buttonSequence = nullptr;
}

// Only builds the command; nothing fades until the caller runs it. The panel is switched off after
// the fade of half a second, as doing it first would make it vanish at once.
CommandPtr OfferPanelBaseItem::HideItem() {
    return Consecutive({
        Tween(Tweens::Fade(*_canvasGroup, 0, 0.5f), 0, "HideItem"),
        Action(Bind([this] { SetActive(false); })),
    });
}

void OfferPanelBaseItem::Dispose() {
    // The timer text is owned elsewhere and may outlive the panel, so the subscription is ended
    // here. The check covers a panel that was never given to Init.
    if (_refreshingTimeText) _refreshingTimeText->UnsubscribeAll(*this);
    _packItemButton->Dispose();
    StopButtonSequence();
}

}  // namespace Tidewater
