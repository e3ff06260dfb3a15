// The saved energy and its two clocks: one unit comes back every two minutes, also while the game is closed, and the
// count of free-energy videos starts again at midnight.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/saves/record_manager.h"
#include "core/time/countdown.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

struct EnergyMonetizationDataSaveFormat {
    // The count of videos, despite its name.
    int EnergyCount = 0;
    DateTime Date;
};
BOOST_DESCRIBE_STRUCT(EnergyMonetizationDataSaveFormat, (), (EnergyCount, Date))

struct EnergyDataSaveFormat {
    Currency EnergyCount;
    Currency EnergyRefillCount;
    std::string NextRefillTimeTicks;
    std::optional<EnergyMonetizationDataSaveFormat> MonetizationData;
};
BOOST_DESCRIBE_STRUCT(EnergyDataSaveFormat, (), (EnergyCount, EnergyRefillCount, NextRefillTimeTicks, MonetizationData))

struct EnergyMonetizationData {
    void Reset();

    // The free-energy rewards taken on that date.
    UpdatingValue<int> ShowCount;
    DateTime Date = Clock::Now();
};

struct EnergyData {
    // Only regeneration stops here.
    static constexpr int kMaxCount = 100;
    static constexpr int kRefillMinutes = 2;

    EnergyData() = default;
    explicit EnergyData(const EnergyDataSaveFormat& saved);
    EnergyDataSaveFormat ToSaveFormat() const;
    void Reset();

    UpdatingValue<Currency> EnergyCount{kMaxCount};
    // One more than the day's refills.
    UpdatingValue<Currency> EnergyRefillCount{1};
    // When the current period STARTED.
    DateTime NextRefillTime = Clock::Now();
    EnergyMonetizationData MonetizationData;
};

class EnergyDataManager final : public BaseDataManager<EnergyData, EnergyDataSaveFormat> {
public:
    explicit EnergyDataManager(IDataManager& store);

    // The time until the next unit.
    const IUpdatingValue<std::string>& NextEnergyTimerText() const { return _nextEnergyTimerText; }

    // Makes up for time away. The part of a period that has begun is dropped.
    void CheckRefillEnergy();
    void IncrementEnergyCount();
    void ChangeEnergyCount(int count);
    void SetRefillCount(Currency count);
    void IncrementRvShowCount();
    void ResetData() override;
    void Dispose() override;

private:
    // Counts out of range take the nearest sound value.
    void CheckSavedCounts();
    void Regenerate(int64_t periods);
    void OnEnergyCountChanged();
    void StartTimers();

    UpdatingValue<std::string> _nextEnergyTimerText;
    std::optional<TimerHandlerUtil> _energyRefillTimer;
    std::optional<TimerHandlerUtil> _monetizationTimer;
};

}  // namespace Tidewater
