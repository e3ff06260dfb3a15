#include "economy/energy/energy_panel_item.h"

#include "economy/market/combined_market_data_manager.h"

#include "platform/text/label.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {

REGISTER_COMPONENT(EnergyPanelItem);

void EnergyPanelItem::Init() {
    const auto& data = Data<EnergyPanelItemData>();
    // Enabled whatever the balance: a tap that cannot be paid for says what is missing.
    Require<TheButton>("RefillButton").Init(TheButton::State::Default, data.SoundManager, data.RefillAction);
    data.Price.Subscribe(Bind(&EnergyPanelItem::SetPriceView));
    data.RefreshingTimeText.Subscribe(Bind(&EnergyPanelItem::SetTimerView));
    SetPriceView();
    SetTimerView();
}

void EnergyPanelItem::Dispose() {
    Data<EnergyPanelItemData>().Price.UnsubscribeAll(*this);
    Data<EnergyPanelItemData>().RefreshingTimeText.UnsubscribeAll(*this);
}

void EnergyPanelItem::SetPriceView() {
    const Currency& price = Data<EnergyPanelItemData>().Price.Value();
    Require<TheButton>("RefillButton").CurrentText().SetText(price.GetCoinsText(CoinTextureType::AtTheBeginning));
    // The countdown says when a raised price falls back: at the day's first price there is nothing to wait for.
    const bool isRaised = price > Currency(CombinedMarketDataItem::kRefillPriceStep);
    Require("TimerCaption").SetActive(isRaised);
    Require("RefreshTimer").SetActive(isRaised);
}

void EnergyPanelItem::SetTimerView() {
    Require<Label>("RefreshTimer/Label").SetText(Data<EnergyPanelItemData>().RefreshingTimeText.Value());
}

}  // namespace Tidewater
