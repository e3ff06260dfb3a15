// The shop's saved record. The price of an energy refill and the daily deals start again at local midnight; the count
// of boxes bought never does.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/unit_type.h"
#include "core/saves/record_manager.h"
#include "core/time/countdown.h"

namespace Tidewater {

struct CombinedMarketDataSaveFormat {
    struct Pair {
        std::string Key;
        std::string Value;

        BOOST_DESCRIBE_CLASS(Pair, (), (Key, Value), (), ())
    };

    DateTime LastResetTimeTicks;
    Currency EnergyRefillPrice;
    std::vector<Pair> BoughtChestsCount;
    std::vector<Pair> ClaimedDailyDeals;
};
BOOST_DESCRIBE_STRUCT(CombinedMarketDataSaveFormat, (),
                      (LastResetTimeTicks, EnergyRefillPrice, BoughtChestsCount, ClaimedDailyDeals))

// Always holds an entry for each of the four boxes and the two deals.
struct CombinedMarketDataItem {
    // In crystals. Each refill makes the next dearer by as much.
    static constexpr int kRefillPriceStep = 5;

    CombinedMarketDataItem();
    explicit CombinedMarketDataItem(const CombinedMarketDataSaveFormat& saved);
    CombinedMarketDataSaveFormat ToSaveFormat() const;

    UpdatingValue<DateTime> LastResetTimeTicks;
    UpdatingValue<Currency> EnergyRefillPrice{kRefillPriceStep};
    std::map<UnitType, int> BoughtChestsCount;
    std::map<UnitType, UpdatingValue<bool>> ClaimedDailyDeals;
};

class CombinedMarketDataManager final : public BaseDataManager<CombinedMarketDataItem, CombinedMarketDataSaveFormat> {
public:
    explicit CombinedMarketDataManager(IDataManager& store);

    // The time until midnight.
    const IUpdatingValue<std::string>& GetNewDayTimeUpdatingValue() const { return _newDayTime; }

    const IUpdatingValue<Currency>& EnergyRefillPrice() const { return Data().EnergyRefillPrice; }
    void IncreaseRefillPrice();
    void ResetRefillPrice();

    const std::map<UnitType, int>& GetBoughtBoxesCount() const { return Data().BoughtChestsCount; }
    void IncreaseMarketBoxCount(UnitType boxType);

    const std::map<UnitType, UpdatingValue<bool>>& GetDailyDealsState() const { return Data().ClaimedDailyDeals; }
    void OnDailyDealClaim(UnitType dailyDealType);
    void ResetDailyDeals();

    void TryResetData();
    void UpdateLastResetTicks();
    void Dispose() override;

private:
    UpdatingValue<std::string> _newDayTime;
    std::optional<TimerHandlerUtil> _newDayTimer;
};

}  // namespace Tidewater
