/*
 * Fills the fixed places of the panel with the drawn items and keeps each view in step with its
 * item. The panel matches places to items by index and wraps the shared actions so that each view
 * calls them for its own item. A view then listens to the balance and to the claimed count, and
 * redraws its price or its stock when they change. Whatever Init subscribes, Dispose has to
 * release, both in the panel and in its views.
 */
#include "offers/shop/flash_sale_panel.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "ui/buttons/click.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {
REGISTER_COMPONENT(FlashSaleItem);
REGISTER_COMPONENT(FlashSalePanel);

// Borrows the panel data through a plain pointer, so the data must stay alive until Dispose. The
// buy button is chosen by currency, and has to be set before the refresh methods run because both
// of them use it.
void FlashSaleItem::Init(const FlashSalePanelData& data, FlashSaleItemPtr item, Actions actions) {
    _data = &data;
    _item = std::move(item);
    _actions = std::move(actions);
    GetNode().SetActive(true);
    Require<Image>("Picture").SetSprite(data.ItemViewAssetsManager.GetSprite(_item->UnitType, _item->Level));
    Require<Label>("Name").SetText(
        IBoardElementsDataManagersContainer::GetElementLocalization(_item->UnitType, _item->Level));
    const bool isHard = _item->PriceCurrencyType == CurrencyType::HardCurrency;
    Require("CrystalButton").SetActive(isHard);
    Require("CoinButton").SetActive(!isHard);
    _buyButton = &Require<TheButton>(isHard ? "CrystalButton" : "CoinButton");
    _buyButton->Init(TheButton::State::Disabled, data.SoundManager, Bind(&FlashSaleItem::OnBuyPressed));
    BindClick(Require<Button>("InfoButton"), data.SoundManager, _actions.info);

    // The callbacks are bound to this separate object rather than to the component, so that
    // Dispose can end them by resetting it.
    auto& listening = _listening.emplace();
    data.CurrenciesManager.Balance(_item->PriceCurrencyType).Subscribe(listening.Bind([this] { RefreshBuyButton(); }));
    _item->ClaimedCount.Subscribe(listening.Bind([this] { RefreshCount(); }));
    auto& video = Require<RewardedAdsButton>("VideoButton");
    video.Init(data.SoundManager, _actions.video);
    // Decided once per Init, and before RefreshCount, which reads it. An empty OnVideoAction keeps
    // the button hidden, so the wrapper that the panel builds around it is not pressed.
    _isVideoOffered = _item->IsFreeAvailable && data.OnVideoAction.IsSet() &&
                      data.MonetizationManager.CheckIsAdsAvailable(PlacementType::RewardedVideo);
    RefreshBuyButton();
    RefreshCount();
    data.MonetizationManager.Subscribe(video);
}

void FlashSaleItem::Dispose() {
    _listening.reset();
    // The panel disposes every place, including those that the draw left empty. Such a place was
    // given no data and has nothing to unsubscribe.
    if (_data) _data->MonetizationManager.Unsubscribe(Require<RewardedAdsButton>("VideoButton"));
    _data = nullptr;
    _item.reset();
}

void FlashSaleItem::RefreshBuyButton() {
    // The button stays pressable whatever the balance is; whether the player can pay is settled by
    // the buy action.
    _buyButton->SetState(TheButton::State::Default);
    _buyButton->CurrentText().SetText("<sprite=0>" + ToString(_item->Cost.Value()));
}

// Decides from the remaining stock what the view offers. With a MaxCount of 5 and 3 claimed, it
// says that 2 are left and shows the buttons; with 5 claimed, or more, it says that the item is
// out of stock and hides both the price button and the video button.
void FlashSaleItem::RefreshCount() {
    const int remaining = _item->RemainCount();
    // An item that never runs out, as the event's are, has no stock to tell of: its count would be a huge number.
    Label& count = Require<Label>("Count");
    count.SetActive(_item->MaxCount != FlashSaleDataItem::kUnlimited);
    count.SetText(remaining < 1 ? Translate("CombineMarket_Panel_OutOfStock")
                                : Format(TranslateCount("CombineMarket_Panel_Left", remaining), remaining));
    _buyButton->GetNode().SetActive(remaining > 0);
    Require("VideoButton").SetActive(remaining > 0 && _isVideoOffered);
}

void FlashSaleItem::OnBuyPressed() {
    if (_buyButton->CurrentState() == TheButton::State::Default) _actions.buy();
    // The item may have gone with a rebuilt panel.
    if (_item) RefreshBuyButton();
}

void FlashSalePanel::Init() {
    auto& data = Data<FlashSalePanelData>();
    const auto items = Items();
    // With 6 places and 4 items, places 0 to 3 are filled and 4 and 5 are hidden.
    for (size_t i = 0; i < items.size(); ++i) {
        // A place that the draw left out shows nothing.
        if (i >= data.FlashSalesData.size()) {
            items[i]->GetNode().SetActive(false);
            continue;
        }
        const FlashSaleItemPtr item = data.FlashSalesData[i];
        // Each action captures the shared item itself, not its index, so it still means the same
        // item after the record is redrawn.
        items[i]->Init(data, item,
                       {.buy = Bind([buy = data.OnBuyAction, item] { buy(*item, false); }),
                        .video = Bind([video = data.OnVideoAction, item] { video(item); }),
                        .info = Bind([open = data.OpenInfoPopup, item] { open(item->UnitType, item->Level); })});
    }
    Require("RefreshButton").SetActive(static_cast<bool>(data.RefreshAction));
    if (data.RefreshAction) BindClick(Require<Button>("RefreshButton"), data.SoundManager, data.RefreshAction);
    data.FlashSaleTimerText.Subscribe(Bind(&FlashSalePanel::SetTimerText));
    SetTimerText();
}

void FlashSalePanel::Dispose() {
    Data<FlashSalePanelData>().FlashSaleTimerText.UnsubscribeAll(*this);
    for (FlashSaleItem* item : Items()) item->Dispose();
}

void FlashSalePanel::SetTimerText() {
    // The permanent event's sale has no countdown, and never sets its text.
    const std::string& text = Data<FlashSalePanelData>().FlashSaleTimerText.Value();
    // The text is also empty until the manager's first tick, so the countdown stays hidden until
    // then.
    Require("Timer").SetActive(!text.empty());
    Require<Label>("Timer/Label").SetText(text);
}

std::vector<FlashSaleItem*> FlashSalePanel::Items() const {
    return Require("Items").GetComponentsInChildren<FlashSaleItem>();
}

}  // namespace Tidewater
