/*
 * Keeps the energy, refill and video counts saved, and brings energy back with time. Construction
 * repairs the loaded counts, grants the periods that passed while away, starts the timers and only
 * then subscribes to the energy count. From then on a change of energy reaches
 * OnEnergyCountChanged, which saves and rechecks the refill timer. That timer and the catch-up
 * both end in Regenerate, and both measure from NextRefillTime.
 */
#include "economy/energy/energy_data_manager.h"

#include <limits>
#include <tuple>

#include "core/time/timer_text.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

constexpr TimeSpan kPeriod = TimeSpan::FromMinutes(EnergyData::kRefillMinutes);
constexpr float kMonetizationTickSeconds = 60;

}  // namespace

void EnergyMonetizationData::Reset() {
    ShowCount = 0;
    // Moves the date to today, so the new-day check stays false until the next midnight.
    Date = Clock::Now();
}

// A start 100 hours back makes 3000 periods of two minutes, which CheckRefillEnergy then cuts to
// the cap.
EnergyData::EnergyData(const EnergyDataSaveFormat& saved)
    : EnergyCount(saved.EnergyCount), EnergyRefillCount(saved.EnergyRefillCount) {
    // A record from before the key existed comes back full.
    NextRefillTime = saved.NextRefillTimeTicks.empty() ? Clock::Now().AddHours(-100)
                                                       : DateTime(Json(saved.NextRefillTimeTicks).AsInt64());
    if (!saved.MonetizationData) return;
    MonetizationData.ShowCount = saved.MonetizationData->EnergyCount;
    MonetizationData.Date = saved.MonetizationData->Date;
}

EnergyDataSaveFormat EnergyData::ToSaveFormat() const {
    return {EnergyCount.Value(), EnergyRefillCount.Value(), ToString(NextRefillTime.Ticks()),
            EnergyMonetizationDataSaveFormat{MonetizationData.ShowCount.Value(), MonetizationData.Date}};
}

void EnergyData::Reset() {
    NextRefillTime = Clock::Now();
    EnergyCount = kMaxCount;
    EnergyRefillCount = 1;
    MonetizationData.Reset();
}

EnergyDataManager::EnergyDataManager(IDataManager& store)
    : BaseDataManager(store, {"EnergyDataManager", "EnergyData"}) {
    // The counts are repaired before regeneration adds to them, and the subscription waits for the
    // timers because its handler dereferences the refill timer.
    LoadData();
    CheckSavedCounts();
    CheckRefillEnergy();
    StartTimers();
    Data().EnergyCount.Subscribe(Bind(&EnergyDataManager::OnEnergyCountChanged));
}

void EnergyDataManager::CheckSavedCounts() {
    // What no play can reach: below nothing, or beyond what a counter of 32 bits shows.
    const Currency highest(std::numeric_limits<int32_t>::max());
    bool isChanged = false;
    for (auto [name, count, lowest] : {std::tuple{"energy", &LocalData().EnergyCount, Currency(0)},
                                       std::tuple{"refill count", &LocalData().EnergyRefillCount, Currency(1)}}) {
        const Currency saved = count->Value();
        // A saved energy of -5 becomes 0, and a refill count of 0 becomes 1.
        const Currency sound = Currency::Min(Currency::Max(saved, lowest), highest);
        if (sound == saved) continue;
        DebugLogUtil.LogError(
            Format("The saved {0} {1} is out of range, and is taken as {2}", name, saved.ToString(), sound.ToString()));
        *count = sound;
        isChanged = true;
    }
    if (isChanged) SaveData();
}

void EnergyDataManager::StartTimers() {
    // A timer reports its end a frame late, and once for every check made in between; so each looks at the clock again.
    _energyRefillTimer.emplace(Bind([this] { return Data().NextRefillTime + kPeriod; }), Bind([this] {
                                   if (Clock::Now() >= Data().NextRefillTime + kPeriod) IncrementEnergyCount();
                                   _energyRefillTimer->CheckTimer();
                               }),
                               Bind([this](TimeSpan left) { _nextEnergyTimerText = TimerUtil::GetTimerText(left); }));

    const Callback resetOnNewDay = Bind([this] {
        // Compares calendar dates, not elapsed hours: a count dated 23:50 is dropped at 00:00. A
        // date ahead of the clock resets nothing.
        if (Data().MonetizationData.Date.Date() < Clock::Now().Date()) LocalData().MonetizationData.Reset();
    });
    _monetizationTimer.emplace(Bind([this] { return Data().MonetizationData.Date.Date().AddDays(1); }),
                               Bind([this, resetOnNewDay] {
                                   resetOnNewDay();
                                   SaveData();
                                   _monetizationTimer->CheckTimer();
                               }),
                               Bind([resetOnNewDay] { resetOnNewDay(); }), kMonetizationTickSeconds);
}

void EnergyDataManager::CheckRefillEnergy() {
    // Whole periods only: 7 minutes give 3, so 95 becomes 98. A start in the future gives zero or
    // less, and nothing is granted.
    const int64_t periods = (Clock::Now() - Data().NextRefillTime).Ticks() / kPeriod.Ticks();
    if (periods > 0) Regenerate(periods);
    if (_energyRefillTimer) _energyRefillTimer->CheckTimer();
}

void EnergyDataManager::IncrementEnergyCount() {
    Regenerate(1);
}

void EnergyDataManager::Regenerate(int64_t periods) {
    EnergyData& data = LocalData();
    // Set before the count, because a change of the count runs the handler that rechecks the timer
    // against this time.
    data.NextRefillTime = Clock::Now();
    // Energy above the cap, say 140 after a refill, is left alone; Min by itself would cut it to
    // 100.
    if (data.EnergyCount.Value() < EnergyData::kMaxCount)
        data.EnergyCount = Currency::Min(data.EnergyCount.Value() + periods, EnergyData::kMaxCount);
}

// Sets no limits: a negative count spends, and the sum may pass 100, so the caller checks the
// balance first.
void EnergyDataManager::ChangeEnergyCount(int count) {
    LocalData().EnergyCount = Data().EnergyCount.Value() + count;
    SaveData();
}

void EnergyDataManager::SetRefillCount(Currency count) {
    LocalData().EnergyRefillCount = std::move(count);
    SaveData();
}

void EnergyDataManager::IncrementRvShowCount() {
    LocalData().MonetizationData.ShowCount = Data().MonetizationData.ShowCount.Value() + 1;
    SaveData();
}

void EnergyDataManager::ResetData() {
    LocalData().Reset();
    SaveData();
}

void EnergyDataManager::Dispose() {
    BaseDataManager::Dispose();
    // The handler uses the refill timer, so it is detached before the timers are disposed.
    Data().EnergyCount.UnsubscribeAll(*this);
    _energyRefillTimer->Dispose();
    _monetizationTimer->Dispose();
}

void EnergyDataManager::OnEnergyCountChanged() {
    const auto& count = Data().EnergyCount;
    // Leaving the cap starts a new period: from 100 to 99 the clock begins now. From 99 to 98 a
    // running period goes on, as otherwise each tap would put off the next unit.
    const bool startsPeriod = !_energyRefillTimer->IsActive() || count.PreviousValue() == EnergyData::kMaxCount;
    if (count.Value() < EnergyData::kMaxCount && startsPeriod) LocalData().NextRefillTime = Clock::Now();
    SaveData();
    _energyRefillTimer->CheckTimer();
}

}  // namespace Tidewater
