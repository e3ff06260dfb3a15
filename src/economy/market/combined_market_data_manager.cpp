/*
 * Keeps the shop's record, with saved keys and values as text, and starts its daily part afresh
 * when the date changes. A countdown to midnight writes its text into a value, and changes of that
 * text run the date check, so a new day is noticed while the game is running. The constructor also
 * runs the check itself, for days that passed while the game was closed.
 */
#include "economy/market/combined_market_data_manager.h"

#include "core/time/timer_text.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// In the order in which they are saved.
constexpr UnitType kBoxes[] = {UnitType::PlainBox, UnitType::GreenBox, UnitType::RedBox, UnitType::BlueBox};
constexpr UnitType kDeals[] = {UnitType::PiggyBank, UnitType::EnergyChest};

}  // namespace

// The last reset is put at yesterday, so the first check of a new record finds it out of date and
// stamps it with today.
CombinedMarketDataItem::CombinedMarketDataItem() : LastResetTimeTicks(Clock::Now().AddDays(-1)) {
    for (UnitType box : kBoxes) BoughtChestsCount[box] = 0;
    for (UnitType deal : kDeals) ClaimedDailyDeals[deal] = false;
}

// The default constructor runs first, so a box or deal that the save lacks keeps 0 or false, and
// later lookups with at() find it.
CombinedMarketDataItem::CombinedMarketDataItem(const CombinedMarketDataSaveFormat& saved) : CombinedMarketDataItem() {
    LastResetTimeTicks = saved.LastResetTimeTicks;
    EnergyRefillPrice = saved.EnergyRefillPrice;
    for (const auto& [box, count] : saved.BoughtChestsCount)
        BoughtChestsCount[UnitTypeUtil::Parse(box)] = Json(count).AsInt();
    for (const auto& [deal, isClaimed] : saved.ClaimedDailyDeals)
        ClaimedDailyDeals[UnitTypeUtil::Parse(deal)] = Json(isClaimed).AsBool();
}

CombinedMarketDataSaveFormat CombinedMarketDataItem::ToSaveFormat() const {
    CombinedMarketDataSaveFormat saved{LastResetTimeTicks.Value(), EnergyRefillPrice.Value()};
    for (UnitType box : kBoxes) saved.BoughtChestsCount.push_back({EnumName(box), ToString(BoughtChestsCount.at(box))});
    for (UnitType deal : kDeals)
        saved.ClaimedDailyDeals.push_back({EnumName(deal), ToString(ClaimedDailyDeals.at(deal).Value())});
    return saved;
}

CombinedMarketDataManager::CombinedMarketDataManager(IDataManager& store)
    : BaseDataManager(store, {"CombinedMarketDataManager", "CombinedMarketData"}) {
    LoadData();
    // The target moves with the date, so this countdown never ends.
    _newDayTimer.emplace(Unowned([] { return Clock::Now().Date().AddDays(1); }), nullptr,
                         Bind([this](TimeSpan left) { _newDayTime = TimerUtil::GetTimerText(left); }));
    _newDayTime.Subscribe(Bind(&CombinedMarketDataManager::TryResetData));
    TryResetData();
}

void CombinedMarketDataManager::IncreaseRefillPrice() {
    // From the starting price of 5 the refills cost 5, 10, 15 and so on until the next reset.
    LocalData().EnergyRefillPrice = EnergyRefillPrice().Value() + CombinedMarketDataItem::kRefillPriceStep;
    SaveData();
}

void CombinedMarketDataManager::ResetRefillPrice() {
    LocalData().EnergyRefillPrice = CombinedMarketDataItem::kRefillPriceStep;
    SaveData();
}

void CombinedMarketDataManager::IncreaseMarketBoxCount(UnitType boxType) {
    // Throws for a unit that has no entry, where [] would quietly start a new count.
    ++LocalData().BoughtChestsCount.at(boxType);
    SaveData();
}

void CombinedMarketDataManager::OnDailyDealClaim(UnitType dailyDealType) {
    LocalData().ClaimedDailyDeals.at(dailyDealType) = true;
    SaveData();
}

void CombinedMarketDataManager::ResetDailyDeals() {
    for (auto& [deal, isClaimed] : LocalData().ClaimedDailyDeals) isClaimed = false;
    SaveData();
}

void CombinedMarketDataManager::TryResetData() {
    // Dates are compared, not hours: a reset at 23:50 is followed by another at 00:10. If the
    // clock is set back, the stored date is the later one and nothing happens.
    if (Data().LastResetTimeTicks.Value().Date() >= Clock::Now().Date()) return;
    // The stamp comes last because each step saves by itself. If the game stops in between, the
    // old date remains and the next check repeats the reset.
    ResetRefillPrice();
    ResetDailyDeals();
    UpdateLastResetTicks();
}

void CombinedMarketDataManager::UpdateLastResetTicks() {
    LocalData().LastResetTimeTicks = Clock::Now();
    SaveData();
}

void CombinedMarketDataManager::Dispose() {
    BaseDataManager::Dispose();
    _newDayTimer->Dispose();
}

}  // namespace Tidewater
