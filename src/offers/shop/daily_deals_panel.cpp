/*
 * Shows the piggy bank and the energy chest with their stock, prices and the time to the next
 * refresh. Init wires the buttons, subscribes to the balances, the claims and the timer, and then
 * draws everything once; later changes come through the subscriptions, which Dispose removes.
 * Presses go out through the callbacks in DailyDealsPanelData, and a claim returns as a change in
 * ClaimedDailyDeals that redraws the view.
 */
#include "offers/shop/daily_deals_panel.h"

#include "config/remote/experiments_manager.h"
#include "offers/shop/daily_deals_manager.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "ui/buttons/click.h"
#include "ui/buttons/the_button.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(DailyDealsPanel);

void DailyDealsPanel::Init() {
    const auto& data = Data<DailyDealsPanelData>();
    // Starts disabled and becomes pressable in the RefreshPrices call at the end of Init.
    Require<TheButton>("EnergyChest/CoinButton").Init(TheButton::State::Disabled, data.SoundManager, Bind([this] {
                                                          OnEnergyChestPressed("EnergyChest/CoinButton");
                                                      }));
    Require<TheButton>("EnergyChest/CrystalButton").Init(TheButton::State::Disabled, data.SoundManager, Bind([this] {
                                                             OnEnergyChestPressed("EnergyChest/CrystalButton");
                                                         }));
    BindClick(Require<Button>("PiggyBank/ClaimButton"), data.SoundManager, data.GetPiggyBank);
    // Copies the callback into the handler, so the click does not reach back into the panel's
    // data.
    BindClick(Require<Button>("PiggyBank/InfoButton"), data.SoundManager,
              Bind([open = data.OpenInfoPopup] { open(UnitType::PiggyBank, 0); }));
    BindClick(Require<Button>("EnergyChest/InfoButton"), data.SoundManager,
              Bind([open = data.OpenInfoPopup] { open(UnitType::EnergyChest, 0); }));
    data.SoftCurrency.Subscribe(Bind(&DailyDealsPanel::RefreshPrices));
    data.HardCurrency.Subscribe(Bind(&DailyDealsPanel::RefreshPrices));
    for (const auto& [deal, isClaimed] : data.ClaimedDailyDeals)
        isClaimed.Subscribe(Bind(&DailyDealsPanel::RefreshView));
    data.RefreshingTimeText.Subscribe(Bind(&DailyDealsPanel::SetTimerText));
    // The first drawing is done by hand, so it does not depend on whether subscribing reports the
    // current value.
    RefreshPrices();
    RefreshView();
    SetTimerText();
}

void DailyDealsPanel::Dispose() {
    const auto& data = Data<DailyDealsPanelData>();
    // The values belong to the manager's services and not to the panel, so a subscription left
    // here would still point at a closed panel.
    for (const auto& [deal, isClaimed] : data.ClaimedDailyDeals) isClaimed.UnsubscribeAll(*this);
    data.SoftCurrency.UnsubscribeAll(*this);
    data.HardCurrency.UnsubscribeAll(*this);
    data.RefreshingTimeText.UnsubscribeAll(*this);
}

// Sets both buttons whatever the balance is; whether the player can pay is settled by the manager
// after the press.
void DailyDealsPanel::RefreshPrices() {
    for (const auto& [button, price] : {std::pair{"EnergyChest/CoinButton", EnergyChestPriceCoins},
                                        {"EnergyChest/CrystalButton", EnergyChestPriceCrystals}}) {
        auto& theButton = Require<TheButton>(button);
        theButton.SetState(TheButton::State::Default);
        theButton.CurrentText().SetText("<sprite=0>" + ToString(price));
    }
}

void DailyDealsPanel::RefreshView() {
    const auto& data = Data<DailyDealsPanelData>();
    const auto isClaimed = [&data](UnitType deal) {
        // A deal with no entry in the map counts as not claimed.
        const auto found = data.ClaimedDailyDeals.find(deal);
        return found != data.ClaimedDailyDeals.end() && found->second.Value();
    };
    for (UnitType deal : {UnitType::PiggyBank, UnitType::EnergyChest}) {
        // The nodes are named after the enum values, so renaming either one breaks this lookup. A
        // deal can be had once, so the stock is either one left or none.
        Require<Label>(EnumName(deal) + "/Count")
            .SetText(isClaimed(deal) ? Translate("CombineMarket_Panel_OutOfStock")
                                     : Format(TranslateCount("CombineMarket_Panel_Left", 1), 1));
    }
    const bool isExperiment = data.ExperimentsManager.IsOnGameplayExperiment();
    const bool isChestClaimed = isClaimed(UnitType::EnergyChest);
    // At most one of the chest's two buttons is visible: coins outside the experiment, crystals in
    // it, neither once the chest is claimed.
    Require("EnergyChest/CoinButton").SetActive(!isExperiment && !isChestClaimed);
    Require("EnergyChest/CrystalButton").SetActive(isExperiment && !isChestClaimed);
    Require("PiggyBank/ClaimButton").SetActive(!isClaimed(UnitType::PiggyBank));
}

void DailyDealsPanel::SetTimerText() {
    Require<Label>("Timer/Label").SetText(Data<DailyDealsPanelData>().RefreshingTimeText.Value());
}

void DailyDealsPanel::OnEnergyChestPressed(std::string_view button) {
    // A press in any state but Default is dropped.
    if (Require<TheButton>(button).CurrentState() == TheButton::State::Default)
        Data<DailyDealsPanelData>().GetEnergyChest();
}

}  // namespace Tidewater
