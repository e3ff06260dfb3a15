/*
 * Shows the boxes on sale and keeps each item's price and buy button up to date. The panel pairs
 * its item views with the box types by position; each item then keeps a pointer to the panel's
 * data, redraws when the soft currency changes and buys through the data's callback. Items must be
 * disposed while that data is still alive, because they unsubscribe through it.
 */
#include "offers/shop/market_boxes_panel.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "offers/shop/market_boxes_manager.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "ui/buttons/click.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {

REGISTER_COMPONENT(MarketBoxesPanelItem);
REGISTER_COMPONENT(MarketBoxesPanel);

void MarketBoxesPanelItem::Init(const MarketBoxesPanelData& data, UnitType boxType) {
    _data = &data;
    _boxType = boxType;
    Require<Image>("Picture").SetSprite(data.ElementViewAssetsManager.GetSprite(boxType, 0));
    Require<Label>("Title").SetText(IBoardElementsDataManagersContainer::GetElementLocalization(boxType, 0));
    Require<TheButton>("BuyButton")
        .Init(TheButton::State::Disabled, data.SoundManager, Bind(&MarketBoxesPanelItem::OnBuyPressed));
    // The lambda holds its own copies of the callback and the type, so it does not rely on _data,
    // which Dispose clears.
    BindClick(Require<Button>("InfoButton"), data.SoundManager,
              Bind([open = data.OpenInfoPopup, boxType] { open(boxType, 0); }));
    data.SoftCurrency.Subscribe(Bind(&MarketBoxesPanelItem::RefreshPrice));
    RefreshPrice();
}

void MarketBoxesPanelItem::Dispose() {
    // An item view beyond the four box types never gets Init and has no data to unsubscribe from.
    if (_data) _data->SoftCurrency.UnsubscribeAll(*this);
    _data = nullptr;
}

void MarketBoxesPanelItem::RefreshPrice() {
    auto& button = Require<TheButton>("BuyButton");
    button.SetState(TheButton::State::Default);
    button.CurrentText().SetText("<sprite=0>" + _data->GetBoxPrice(_boxType).GetCoinsText());
}

void MarketBoxesPanelItem::OnBuyPressed() {
    if (Require<TheButton>("BuyButton").CurrentState() != TheButton::State::Default) return;
    // The payment comes before the count is raised, so a redraw set off by the balance alone would
    // still show the old price.
    if (_data->TryGetBox(_boxType)) RefreshPrice();
}

void MarketBoxesPanel::Init() {
    const auto& data = Data<MarketBoxesPanelData>();
    const auto items = Items();
    for (size_t i = 0; i < items.size() && i < std::size(kBoxTypes); ++i) items[i]->Init(data, kBoxTypes[i]);
}

void MarketBoxesPanel::Dispose() {
    for (MarketBoxesPanelItem* item : Items()) item->Dispose();
}

std::vector<MarketBoxesPanelItem*> MarketBoxesPanel::Items() const {
    return Require("Items").GetComponentsInChildren<MarketBoxesPanelItem>();
}

}  // namespace Tidewater
