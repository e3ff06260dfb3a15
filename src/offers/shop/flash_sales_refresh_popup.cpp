/*
 * Offers two ways to get new items sooner: paying crystals for a redraw, or watching a video that
 * shortens the wait. The popup changes no sale data itself; it calls the two actions in its data
 * and then closes. While it is open, the refresh button follows the crystal balance.
 */
#include "offers/shop/flash_sales_refresh_popup.h"

#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/buttons/the_button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// Names the place that the rewarded video is requested from.
constexpr const char* kAdPoint = "FlashSaleTimeSkip";
// What one video takes off the wait.
constexpr int kHoursSaved = 1;

}  // namespace

REGISTER_POPUP(FlashSalesRefreshPopup, [](PopupSample& game) {
    // This data carries no actions; in the game, FlashSaleManager supplies them when it shows the
    // popup.
    return FlashSalesRefreshPopupData{
        .SoundManager = game.Get<ISoundManager>(),
        .MonetizationManager = game.Get<IMonetizationManager>(),
        .CrystalCount = game.Get<ICurrenciesManager>().Balance(CurrencyType::HardCurrency),
    };
});

void FlashSalesRefreshPopup::StartUp() {
    auto& refresh = Require<TheButton>("RefreshButton");
    refresh.Init(TheButton::State::Disabled, Data().SoundManager, Bind(&FlashSalesRefreshPopup::OnRefreshPressed));
    // Bound to an object of its own, which Dispose resets to end the listening.
    Data().CrystalCount.Subscribe(_showing.emplace().Bind([this] { SetRefreshButtonState(); }));
    SetRefreshButtonState();
    auto& video = Require<RewardedAdsButton>("VideoButton");
    // The number is only for display. The hour itself is taken off by TimeBoostAction, so
    // kHoursSaved has to agree with BoostTimeInHours in the data manager.
    for (Label* label : video.GetNode().GetComponentsInChildren<Label>())
        label->SetText(Format(Translate("FlashSalesRefreshPopup_RvButton"), kHoursSaved));
    video.Init(Data().SoundManager, Bind(&FlashSalesRefreshPopup::OnVideoPressed));
    video.GetNode().SetActive(Data().MonetizationManager.CheckIsAdsAvailable(PlacementType::RewardedVideo));
    Data().MonetizationManager.Subscribe(video);
}

void FlashSalesRefreshPopup::Dispose() {
    _showing.reset();
    Data().MonetizationManager.Unsubscribe(Require<RewardedAdsButton>("VideoButton"));
}

void FlashSalesRefreshPopup::SetRefreshButtonState() {
    auto& refresh = Require<TheButton>("RefreshButton");
    // A balance equal to the cost is enough, since only a smaller one disables the button.
    refresh.SetState(Data().CrystalCount.Value() < Currency(kRefreshCost) ? TheButton::State::Disabled
                                                                          : TheButton::State::Default);
    refresh.CurrentText().SetText(Format("{0} <sprite=0>", kRefreshCost));
}

void FlashSalesRefreshPopup::OnRefreshPressed() {
    if (Require<TheButton>("RefreshButton").CurrentState() == TheButton::State::Disabled) return;
    // The action returns no result, so the popup closes whether or not the payment went through.
    Data().RefreshAction();
    CloseWithSound();
}

void FlashSalesRefreshPopup::OnVideoPressed() {
    // The video plays over the open popup, which closes once the boost is taken.
    const Callback boost = Data().TimeBoostAction;
    // The action is copied into the callback, so it does not have to be read from the popup's data
    // when the video ends. If the video was not watched, the popup stays open and the wait is
    // unchanged.
    StartFlow(Data().MonetizationManager.GetRewardedVideoCommand(Bind([this, boost](bool isWatched) {
                                                                     if (!isWatched) return;
                                                                     boost();
                                                                     CloseWithSound();
                                                                 }),
                                                                 kAdPoint));
}

}  // namespace Tidewater
