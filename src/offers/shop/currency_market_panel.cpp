/*
 * Turns the catalogue's currency offers into item views, sells their packs and credits what was
 * bought. CurrencyMarketPanel::Init pairs the template's views with the offers by index, and
 * CurrencyMarketItem::Init sets up a paired view and hands its DiscountPackItem a reward and a
 * callback. A successful purchase comes back through PurchaseCallback, which reports the product
 * to the panel, updates the balance and starts the flight and the success popup. The panel gathers
 * the bought product ids and passes them to the market manager in Dispose. Views and panel share
 * one CurrencyMarketPanelData, which has to live from Init to Dispose.
 */
#include "offers/shop/currency_market_panel.h"

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/market/currency_market_data_manager.h"
#include "hud/effects/flow_animation_manager.h"
#include "monetization/purchases/pack_item.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(CurrencyBonusItem);
REGISTER_COMPONENT(CurrencyFlagItem);
REGISTER_COMPONENT(CurrencyMarketItem);
REGISTER_COMPONENT(HardCurrencyMarketPanel);
REGISTER_COMPONENT(SoftCurrencyMarketPanel);

namespace {

constexpr float kFlowAnimationDelay = 0.5f;
// Places are counted from zero, so the third and the sixth view carry the flags.
constexpr int kPopularIndex = 2;
constexpr int kBestDealIndex = 5;

AbTestScenario Scenario(const CurrencyMarketPanelData& data, RemoteConfigDataCustomKey key) {
    return data.Services.remoteConfig.GetData(key).GetAbScenario();
}

}  // namespace

void CurrencyBonusItem::SetCount(int count) {
    Require<Label>("Label").SetText("+" + ToString(count));
}

void CurrencyFlagItem::Load(const Json& properties) {
    // An absent property leaves None, and a name that does not parse becomes None too.
    if (const Json* flag = properties.Find("flag"))
        _flagType = ParseEnum<SpecialFlagType>(flag->AsString()).value_or(SpecialFlagType::None);
}

SpecialFlagType CurrencyMarketItem::FlagOf(int index) {
    switch (index) {
        case kPopularIndex: return SpecialFlagType::Popular;
        case kBestDealIndex: return SpecialFlagType::BestDeal;
        default: return SpecialFlagType::None;
    }
}

void CurrencyMarketItem::Awake() {
    _packItem = &Require<DiscountPackItem>("PackItem");
}

void CurrencyMarketItem::Init(int index, const CurrencyMarketPanelData& data, const CurrencyOfferDataItem& offer,
                              Fn<void(const std::string&)> onBought) {
    _index = index;
    _data = &data;
    _offer = offer;
    _onBought = std::move(onBought);
    GetNode().SetActive(true);

    // Settled once per Init and then used for the label, the reward, the flight and the credit, so
    // that all four agree.
    _amount = data.Market.PackAmount(offer);
    _isBonusActive = data.Market.IsFirstBonusActive(data.CurrencyType, index);
    Require<Label>("Amount").SetText(Currency(_amount).GetCoinsText());
    SetVisual();

    const AbTestScenario strikethrough = Scenario(data, RemoteConfigDataCustomKey::CurrencyItemStrikethrough);
    for (const CurrencyFlagItem* flag : GetNode().GetComponentsInChildren<CurrencyFlagItem>()) {
        // Scenario A hides every flag, because it shows the struck-through amount in their stead.
        flag->GetNode().SetActive(flag->FlagType() == FlagOf(index) && strikethrough != AbTestScenario::A);
    }
    Node& struck = Require("Strikethrough");
    // Equal counts leave nothing to strike: 400 against 500 shows 400 struck through, 500 against
    // 500 hides the node.
    struck.SetActive(strikethrough == AbTestScenario::A && offer._originalCount != offer._mainCount);
    struck.Require<Label>("Label").SetText(Currency(offer._originalCount).GetCoinsText());

    TransactionRewardData reward;
    // The name counts places from one, so index 0 gives "CurrencyMarketItem_1". The reward holds
    // the amount without the bonus.
    reward.VirtualCurrenciesTransactionRewardData.push_back(
        {Format("{0}_{1}", "CurrencyMarketItem", index + 1), EnumName(data.CurrencyType), _amount});
    _packItem->Init(data.Services.sound, data.Services.purchases,
                    data.Services.purchases.GetCommonProductData(offer._productId),
                    Bind(&CurrencyMarketItem::PurchaseCallback), data.SetLoaderVisibility, offer._discountPercent,
                    strikethrough == AbTestScenario::B, std::move(reward));

    Require<CurrencyBonusItem>("Bonus").SetCount(offer._bonusCount);
    // What the pack pays is settled as the panel opens; the marker follows each purchase.
    SetBonusVisibility(_isBonusActive);
}

// Both branches set both nodes, so a view that is initialised again keeps nothing of the other
// look.
void CurrencyMarketItem::SetVisual() {
    auto& picture = Require<Image>("Picture");
    Node& area = Require("Animation");
    if (Scenario(*_data, RemoteConfigDataCustomKey::CurrencyItemVisual) == AbTestScenario::None) {
        picture.SetSprite(Sprite::Named(_data->Services.data.GetViewData(_data->CurrencyType, _index).Sprite));
        picture.GetNode().SetActive(true);
        area.SetActive(false);
        return;
    }
    picture.GetNode().SetActive(false);
    area.SetActive(true);
    // The node is kept between calls; without this test a second Init would stack another figure
    // in the area.
    if (!_animation) {
        _animation = &Node::Create("Figure", &area);
        _animation->SetSize(area.Size());
        _animation->AddComponent<Figure>().SetFigure(_data->Services.data.GetAnimationData(_data->CurrencyType));
    }
    // The clip starts a frame later, when the figure may already be gone, so the action holds a
    // Ref and tests it. Index 0 looks for "Anim0"; a figure without the clip is left as it is.
    const Ref<Figure> figure = _animation->GetComponent<Figure>();
    const std::string clip = "Anim" + ToString(_index);
    StartFlow(Consecutive({OneFrame(), Action(Bind([figure, clip] {
                               if (figure && figure->HasClip(clip)) figure->Play(clip, true);
                           }))}));
}

void CurrencyMarketItem::SetBonusVisibility(bool isVisible) {
    Require("Bonus").SetActive(isVisible);
}

void CurrencyMarketItem::PurchaseCallback(bool success, const ICommonProductData* productData) {
    // Dispose clears _data, so a result that arrives after it ends here.
    if (!success || !_data) return;
    _onBought(_offer._productId);
    const CurrencyType currency = _data->CurrencyType;
    const FlowAnimationStart flight = _data->Services.flowAnimation.PrepareFlowAnimation(
        currency == CurrencyType::HardCurrency ? FlowAnimationType::HardCurrency : FlowAnimationType::SoftCurrency,
        _amount, kFlowAnimationDelay);
    const std::string title = productData && productData->CustomTransactionData
                                  ? productData->CustomTransactionData->LocalizedTitle
                                  : std::string();
    // The bonus joins the credit but not the flight: an amount of 100 with an active bonus of 20
    // flies as 100 and credits 120.
    _data->Services.currencies.UpdateCurrency(currency, _amount + (_isBonusActive ? _offer._bonusCount : 0), title,
                                              CurrencyChangeReasonType::IAP);
    flight(GetNode());
    StartFlow(_data->Market.ShowPaymentSuccessPopup());
}

void CurrencyMarketItem::Dispose() {
    _packItem->Dispose();
    _data = nullptr;
}

std::vector<CurrencyMarketItem*> CurrencyMarketPanel::Items() const {
    return Require("Items").GetComponentsInChildren<CurrencyMarketItem>();
}

void CurrencyMarketPanel::Init() {
    CurrencyMarketPanelData& data = PanelData();
    // Starts empty at each opening, so Dispose reports the purchases of this opening alone.
    _boughtProducts.clear();
    // In the order of the template, which a reversal changes.
    if (_items.empty()) _items = Items();
    const std::vector<CurrencyOfferDataItem> offers = data.Services.data.GetOfferItems(data.CurrencyType);
    const bool isReversed = data.Market.IsItemsReverseActive(data.CurrencyType);
    for (size_t i = 0; i < _items.size(); ++i) {
        CurrencyMarketItem& item = *_items[i];
        // A catalogue that shows fewer packs leaves the rest of the views hidden.
        if (i >= offers.size()) {
            item.GetNode().SetActive(false);
            continue;
        }
        item.Init(static_cast<int>(i), data, offers[i],
                  Bind([this](const std::string& productId) { _boughtProducts.push_back(productId); }));
        // Moving each view to the front in turn reverses them: 0, 1, 2 end up as 2, 1, 0. The
        // index given to Init stays that of the template, so prices, flags and bonuses stay with
        // their pack.
        if (isReversed) {
            item.GetNode().SetAsFirstSibling();
        } else {
            // Also puts the views back in template order after an earlier reversed opening.
            item.GetNode().SetSiblingIndex(static_cast<int>(i));
        }
    }
    data.Services.purchases.OnProcessPurchase().Subscribe(Bind(&CurrencyMarketPanel::RefreshBonuses));
}

void CurrencyMarketPanel::RefreshBonuses() {
    const CurrencyMarketPanelData& data = PanelData();
    for (size_t i = 0; i < _items.size(); ++i) {
        // Hidden views have no offer in this opening, so there is no bonus to ask for.
        if (_items[i]->GetNode().IsActiveSelf())
            _items[i]->SetBonusVisibility(data.Market.IsFirstBonusActive(data.CurrencyType, static_cast<int>(i)));
    }
}

void CurrencyMarketPanel::Dispose() {
    CurrencyMarketPanelData& data = PanelData();
    for (CurrencyMarketItem* item : _items) {
        // Relies on the active state that Init left: an active view was initialised, a hidden one
        // was skipped.
        if (item->GetNode().IsActiveSelf()) item->Dispose();
    }
    data.Services.purchases.OnProcessPurchase().UnsubscribeAll(*this);
    data.Market.CheckBoughtProducts(_boughtProducts);
}

}  // namespace Tidewater
