#include "economy/energy/fill_energy_popup.h"

#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/pass_offer.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

constexpr const char* kSource = "FillEnergyPopup";
// Leaves room for the tutorial's hint.
constexpr float kTutorialShift = -220;
// The content's width with both offers, and with the refill alone; the window keeps its rims around it.
constexpr float kBothOffersWidth = 704;
constexpr float kOneOfferWidth = 480;
constexpr float kFrameRims = 96;

// A season whose paid track is on sale, so that the popup shows the pass's band under its offers.
class SeasonOnSale final : public IPassOffer {
    bool IsPassActive() override { return true; }
    bool IsPassPurchased() override { return false; }
    const IUpdatingValue<bool>* SeasonPurchased() override { return nullptr; }
    TimerHandlerUtil* SeasonTimer() override { return nullptr; }
    const ISafeAction<>& OnPassComplete() override { return _complete; }
    void ShowPassPopup(bool) override {}

    SafeAction<> _complete;
};

// As the game shows it while a season's paid track is on sale.
FillEnergyPopupData WithSeasonOnSale(PopupSample& game) {
    auto& energy = game.Get<EnergyManager>();
    const FillEnergyPopupData usual = energy.GetFillEnergyPopupData();
    const EnergyManager::Services& in = usual.Services;
    IPassOffer& pass = *game.Keep(std::make_shared<SeasonOnSale>());
    return FillEnergyPopupData{{},
                               energy,
                               {in.data, in.sound, in.marketData, in.popups, in.notEnoughFunds, in.monetization,
                                in.tutorial, pass, in.remoteConfig, in.tutorialStepController, in.progressLevel}};
}

}  // namespace

REGISTER_POPUP(FillEnergyPopup, [](PopupSample& game) { return game.Get<EnergyManager>().GetFillEnergyPopupData(); });
REGISTER_POPUP_STATE(FillEnergyPopup, PremiumPass, [](PopupSample& game) { return WithSeasonOnSale(game); });

void FillEnergyPopup::StartUp() {
    const auto& services = Data().Services;
    PopupContent().SetAnchoredPosition({0, IsInTutorial() ? kTutorialShift : 0});
    Require<Button>("RefillButton").SetOnClick(Bind(&FillEnergyPopup::OnRefillPressed));
    Require<Button>("PremiumPassButton").SetOnClick(Bind([this] {
        IPassOffer& pass = Data().Services.battlePass;
        pass.ShowPassPopup(pass.IsPassPurchased());
    }));
    auto& videoButton = Require<RewardedAdsButton>("RewardedAdsButton");
    videoButton.Init(services.sound, Bind(&FillEnergyPopup::OnVideoPressed));

    const auto refresh = _showing.emplace().Bind([this] { SetButtonsState(); });
    if (const auto* purchased = services.battlePass.SeasonPurchased()) purchased->Subscribe(refresh);
    // Midnight may pass while it is open.
    services.marketData.EnergyRefillPrice().Subscribe(refresh);
    SetButtonsState();
    SetFreeEnergyView();
    services.monetization.Subscribe(videoButton);
}

void FillEnergyPopup::OnOpeningComplete() {
    if (const auto& controller = Data().Services.tutorialStepController.Value(); controller && IsInTutorial()) {
        auto* tutorial = &Data().Services.tutorial;
        StartFlow(Consecutive({
            controller->StartButtonTapTutorialStep(
                {.Button = Require<Button>("RefillButton"),
                 .YShiftRatio = 0.5f,
                 .Angle = 30,
                 .IsBlocker = true,
                 .TutorialHintBannerData = {{"EnergyRefill_2", "01", TutorialHintBannerPosition::Top}}}),
            Action(tutorial->Bind([tutorial] { tutorial->CompleteStep(KeystoneTutorialStepName::EnergyRefill); })),
        }));
    }
    Popup::OnOpeningComplete();
}

void FillEnergyPopup::Shutdown() {
    Popup::Shutdown();
    _showing.reset();
    Data().Services.monetization.Unsubscribe(Require<RewardedAdsButton>("RewardedAdsButton"));
}

bool FillEnergyPopup::IsInTutorial() const {
    return Data().Services.tutorial.IsStepInProgress(KeystoneTutorialStepName::EnergyRefill);
}

bool FillEnergyPopup::IsRefillFree() const {
    const auto& services = Data().Services;
    const bool isFirstOfTheDay = services.marketData.EnergyRefillPrice().Value() == EnergyManager::RefillStartPrice;
    return IsInTutorial() || (isFirstOfTheDay && services.battlePass.IsPassPurchased());
}

void FillEnergyPopup::SetButtonsState() {
    const auto& services = Data().Services;
    SetText("RefillButton", IsRefillFree() ? Translate("Popup_freeButton")
                                           : "<sprite=0>" + services.marketData.EnergyRefillPrice().Value().ToString());
    Require("PremiumPass").SetActive(services.battlePass.IsPassActive() && !services.battlePass.IsPassPurchased());
    FitWidth();
}

void FillEnergyPopup::SetFreeEnergyView() {
    Require("FreeEnergy").SetActive(Data().Energy.IsFreeActive());
    SetText("FreeEnergyCount", "+" + ToString(Data().Energy.EnergyFreeCount()));
    FitWidth();
}

void FillEnergyPopup::FitWidth() {
    // With the refill alone the window narrows to it rather than leaving half of itself bare; the premium pass's band
    // keeps it wide, as it would stand out past the rims of the narrow one.
    const bool isWide = Require("FreeEnergy").IsActiveSelf() || Require("PremiumPass").IsActiveSelf();
    const float width = isWide ? kBothOffersWidth : kOneOfferWidth;
    for (const char* name : {"Frame/Content", "Message", "Offers"}) {
        Node& node = Require(name);
        node.SetSize({width, node.Size().y});
    }
    Node& frame = Require("Frame");
    frame.SetSize({width + kFrameRims, frame.Size().y});
}

void FillEnergyPopup::OnRefillPressed() {
    const auto& services = Data().Services;
    if (!IsRefillFree() && !services.notEnoughFunds.TryBuyCurrency(
                               CurrencyType::HardCurrency, services.marketData.EnergyRefillPrice().Value(), kSource))
        return;
    // The price rises with the refill, and is not to be seen doing so.
    _showing.reset();
    Data().Energy.RefillEnergy();
    CloseWithSound();
}

void FillEnergyPopup::OnVideoPressed() {
    ShowLoader();
    // Bound to the manager: a watched video is paid for even if the popup has gone.
    EnergyManager* energy = &Data().Energy;
    const Callback refresh = Bind([this] {
        HideLoader();
        SetFreeEnergyView();
    });
    StartFlow(Data().Services.monetization.GetRewardedVideoCommand(energy->Bind([energy, refresh](bool isWatched) {
        if (isWatched) energy->GetFreeEnergy();
        refresh();
    }),
                                                                   kSource));
}

}  // namespace Tidewater
