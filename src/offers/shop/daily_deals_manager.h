// The shop's daily deals: a piggy bank for nothing and a chest of energy, each once a day.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "economy/market/combined_market_panel.h"

namespace Tidewater {

// Declares the daily deals' manager and the data it gives to the shop's panel. The panel reads
// live values through references and acts through callbacks, so it needs no knowledge of how a
// deal is paid for or delivered.
class CombinedMarketDataManager;
class IElementInfoManager;
class IExperimentsManager;
class IMonetizationManager;
class INotEnoughFundsManager;
class ISoundManager;
class IUnitsQueueBaseManager;

// Filled by designated initialisers, which must follow the order of declaration, so a field that
// moves here has to move in GetDailyDealsPanelData as well.
struct DailyDealsPanelFields {
    ISoundManager& SoundManager;
    const IExperimentsManager& ExperimentsManager;
    const IUpdatingValue<Currency>& SoftCurrency;
    const IUpdatingValue<Currency>& HardCurrency;
    const IUpdatingValue<std::string>& RefreshingTimeText;
    // True once the deal is claimed; the panel subscribes to each value.
    const std::map<UnitType, UpdatingValue<bool>>& ClaimedDailyDeals;
    Fn<void(UnitType, int)> OpenInfoPopup;
    Callback GetPiggyBank;
    Callback GetEnergyChest;
};

// The fields sit in a plain aggregate of their own because a type with a constructor cannot take
// designated initialisers.
struct DailyDealsPanelData final : CombinedMarketPanelBaseData, DailyDealsPanelFields {
    explicit DailyDealsPanelData(DailyDealsPanelFields fields) : DailyDealsPanelFields(std::move(fields)) {}
};

class IDailyDealsManager {
public:
    virtual ~IDailyDealsManager() = default;
    virtual std::shared_ptr<DailyDealsPanelData> GetDailyDealsPanelData() = 0;
};

class DailyDealsManager final : public Object, public IDailyDealsManager {
public:
    // Held by reference, so all of these must outlive the manager.
    struct Services {
        ISoundManager& sound;
        IMonetizationManager& monetization;
        CombinedMarketDataManager& marketData;
        IUnitsQueueBaseManager& unitsQueue;
        INotEnoughFundsManager& notEnoughFunds;
        IElementInfoManager& elementInfo;
        const IExperimentsManager& experiments;
        const IUpdatingValue<Currency>& softCurrency;
        const IUpdatingValue<Currency>& hardCurrency;
        const IUpdatingValue<std::string>& newDayTime;
    };

    explicit DailyDealsManager(Services services) : _services(services) {}

    // Throws std::out_of_range, naming "dailyDealType", for a type that is no deal.
    Currency GetDailyDealPrice(UnitType dailyDealType) const;
    // Takes payment first; a refused payment queues no unit and leaves the deal unclaimed.
    void TryGetDailyDeal(UnitType dailyDealType);
    std::shared_ptr<DailyDealsPanelData> GetDailyDealsPanelData() override;

private:
    Services _services;
};

}  // namespace Tidewater
