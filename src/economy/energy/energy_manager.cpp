/*
 * Decides when energy is spent, refilled or given for a video, and leaves the balance itself to
 * the data manager. A tap goes through TryDecreaseEnergy, which spends one unit or leads the
 * player to the refill lesson or popup. A purchase ends in RefillEnergy, which raises the market
 * price and the refill count; the price in turn resets that count once it is back at its start.
 */
#include "economy/energy/energy_manager.h"

#include "config/remote/remote_config_data.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/energy/energy_panel_item.h"
#include "economy/energy/fill_energy_popup.h"
#include "economy/market/combined_market_data_manager.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// A video is offered at this much energy or less. It pays the base, and a step more for each one before it.
constexpr int kFreeEnergyThreshold = 20;
constexpr int kFreeEnergyBase = 20;
constexpr int kFreeEnergyStep = 10;

}  // namespace

EnergyManager::EnergyManager(Services services) : _services(services) {
    _services.marketData.EnergyRefillPrice().Subscribe(Bind(&EnergyManager::TryResetRefillCount));
    TryResetRefillCount();
}

bool EnergyManager::TryDecreaseEnergy(UnitType unitType, bool isNoNeedEnergy) {
    if (isNoNeedEnergy) return true;
    if (HasEnergy()) {
        _services.data.ChangeEnergyCount(-1);
        return true;
    }
    const auto& controller = _services.tutorialStepController.Value();
    // A lesson never asks for what the player cannot pay: when it has them tap a generator with no energy left, the
    // tap is on the house.
    if (controller && controller->IsAskingForATapOn(unitType)) return true;
    // The call that starts the lesson stands last, so it is not tried while another step runs.
    // When it succeeds, it takes the place of the popup.
    const bool isTaught =
        !_services.tutorial.IsAnyStepInProgress() && controller && controller->TryStartEnergyRefillTutorial();
    if (!isTaught) ShowMoreEnergyPopup();
    return false;
}

void EnergyManager::RefillEnergy() {
    // Adds 100 to what is left rather than filling up to 100, so 15 becomes 115.
    _services.data.ChangeEnergyCount(EnergyMaxCount);
    if (!_services.tutorial.IsStepInProgress(KeystoneTutorialStepName::EnergyRefill))
        _services.marketData.IncreaseRefillPrice();
    _services.data.SetRefillCount(_services.data.Data().EnergyRefillCount.Value() + 1);
}

void EnergyManager::TryResetRefillCount() {
    // Judges by the price: 5 / 5 is 1 and resets the count, while 10 / 5 is 2 and keeps it.
    if (_services.marketData.EnergyRefillPrice().Value() / RefillStartPrice <= 1) _services.data.SetRefillCount(1);
}

int EnergyManager::EnergyFreeCount() const {
    // The remainder starts the scale again after three videos: counts 0, 1, 2 and 3 pay 20, 30, 40
    // and 20.
    return kFreeEnergyBase +
           _services.data.Data().MonetizationData.ShowCount.Value() % FreeRefillIteration * kFreeEnergyStep;
}

// All four conditions must hold. Progress is zero-based, so an unlock level of 5 is met at 4; an
// iteration count of 2 allows 6 videos a day.
bool EnergyManager::IsFreeActive() const {
    const IRemoteConfigData& remote = _services.remoteConfig;
    return _services.monetization.CheckIsAdsAvailable(PlacementType::RewardedVideo) &&
           EnergyCount() <= kFreeEnergyThreshold &&
           _services.progressLevel.Value() + 1 >=
               remote.GetData(RemoteConfigDataCustomKey::FreeEnergyUnlockLevel).GetInt() &&
           _services.data.Data().MonetizationData.ShowCount.Value() <
               remote.GetData(RemoteConfigDataCustomKey::FreeEnergyIterationCount).GetInt() * FreeRefillIteration;
}

void EnergyManager::GetFreeEnergy() {
    // Paid before it is counted, as the count sets the amount: the other way round the first video
    // would give 30.
    _services.data.ChangeEnergyCount(EnergyFreeCount());
    _services.data.IncrementRvShowCount();
}

void EnergyManager::ShowMoreEnergyPopup() {
    _services.popups.ShowExclusive<FillEnergyPopup>(GetFillEnergyPopupData(), true);
}

FillEnergyPopupData EnergyManager::GetFillEnergyPopupData() {
    return {{}, *this, _services};
}

std::shared_ptr<EnergyPanelItemData> EnergyManager::GetEnergyPanelData() {
    const Callback buyRefill = Bind([this] {
        // The price is read at the press, and RefillEnergy follows only a successful payment, as
        // it raises that price.
        if (_services.notEnoughFunds.TryBuyCurrency(
                CurrencyType::HardCurrency, _services.marketData.EnergyRefillPrice().Value(), "EnergyPanelItem"))
            RefillEnergy();
    });
    return std::make_shared<EnergyPanelItemData>(_services.sound, _services.marketData.EnergyRefillPrice(), buyRefill,
                                                 _services.marketData.GetNewDayTimeUpdatingValue());
}

std::vector<NotificationData> EnergyManager::GetNotificationsData() {
    // With 40 left, 60 are missing and the notice comes 120 minutes from now; at 100 or above
    // there is none.
    const double missing = EnergyMaxCount - EnergyCount().ToDouble();
    if (missing <= 0) return {};
    return {{NotificationsKey::EnergyRefilled, NotificationsTimeType::CallToAction,
             Clock::Now().AddMinutes(missing * AutoRefillDelayInMinutes)}};
}

}  // namespace Tidewater
