/*
 * Prices and hands out the daily deals, and builds the data through which the panel asks for them.
 * The panel's callbacks lead to TryGetDailyDeal, which charges the price, queues the unit and
 * records the claim, in that order. The experiment decides both the currency and the chest's
 * price.
 */
#include "offers/shop/daily_deals_manager.h"

#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/experiments_manager.h"
#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/market/combined_market_data_manager.h"

namespace Tidewater {
namespace {

constexpr const char* kSource = "DailyDealsPanel";
// DailyDealsPanel shows prices from constants of its own, so a change here has to be made there as
// well.
constexpr int kEnergyChestCoins = 50;
constexpr int kEnergyChestCrystals = 5;

}  // namespace

Currency DailyDealsManager::GetDailyDealPrice(UnitType dailyDealType) const {
    switch (dailyDealType) {
        case UnitType::PiggyBank: return 0;
        case UnitType::EnergyChest:
            return _services.experiments.IsOnGameplayExperiment() ? kEnergyChestCrystals : kEnergyChestCoins;
        default: throw std::out_of_range("dailyDealType");
    }
}

void DailyDealsManager::TryGetDailyDeal(UnitType dailyDealType) {
    const CurrencyType currency =
        _services.experiments.IsOnGameplayExperiment() ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency;
    // The free piggy bank takes this path too, with a price of 0. A type that is no deal throws
    // while its price is looked up, before anything is charged, queued or recorded.
    if (_services.notEnoughFunds.TryBuyCurrency(currency, GetDailyDealPrice(dailyDealType), kSource)) {
        _services.unitsQueue.AddUnit(dailyDealType, 0);
        _services.marketData.OnDailyDealClaim(dailyDealType);
    }
    // Also when it was not paid for.
    StartFlow(_services.monetization.GetInterstitialCommand({}, kSource, true));
}

std::shared_ptr<DailyDealsPanelData> DailyDealsManager::GetDailyDealsPanelData() {
    // The data refers to the services and its callbacks capture this manager, so neither may go
    // away while a panel uses it.
    return std::make_shared<DailyDealsPanelData>(DailyDealsPanelFields{
        .SoundManager = _services.sound,
        .ExperimentsManager = _services.experiments,
        .SoftCurrency = _services.softCurrency,
        .HardCurrency = _services.hardCurrency,
        .RefreshingTimeText = _services.newDayTime,
        .ClaimedDailyDeals = _services.marketData.GetDailyDealsState(),
        .OpenInfoPopup =
            Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .GetPiggyBank = Bind([this] { TryGetDailyDeal(UnitType::PiggyBank); }),
        .GetEnergyChest = Bind([this] { TryGetDailyDeal(UnitType::EnergyChest); }),
    });
}

}  // namespace Tidewater
