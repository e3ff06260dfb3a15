// The saved state of one unit. The unit on the board, the board's record, the inventory and undo all share one record,
// and change it in place. Dates are the device's local clock.
#pragma once

#include "board/engine/elements/board_element_data.h"
#include "core/events/updating_value.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

struct MergeableStackData {
    std::string ToString() const;

    int ReserveDropCount = 0;
    DateTime DropStartDate;
};

// A generator's charges of one drop type.
struct MergeableDropData {
    MergeableDropData() = default;
    MergeableDropData(int dropsCount, bool isBlank, DateTime rechargeDateTime = Clock::Now())
        : DropsCount(isBlank ? 0 : dropsCount), RechargeDateTime(rechargeDateTime) {}
    // As a new unit has them.
    explicit MergeableDropData(const DropsData& drops) : MergeableDropData(drops.DropsPerRecharge, drops.IsBlank) {}

    int TotalDropCount() const { return DropsCount + StackData.ReserveDropCount; }
    bool HasDropCount() const { return DropsCount > 0; }
    std::string ToString() const;

    int DropsCount = 0;
    // When the current recharge began.
    DateTime RechargeDateTime = Clock::Now();
    int RechargedCount = 0;
    bool IsStackBlocked = false;
    MergeableStackData StackData;
    // Seconds taken off the current recharge.
    double BoostedRechargeTime = 0;
    // The recharge's place in its series, at least 1, and when the series began.
    int RechargeIteration = 1;
    DateTime RechargeIterationResetTime;
};

struct LockLocalData {
    LockLocalData() = default;
    explicit LockLocalData(bool isUnlocked) : IsUnlocked(isUnlocked) {}

    // Both in minutes.
    float GetDuration(float serverDataDuration) const { return (DurationMultiplier + 1) * serverDataDuration; }
    DateTime GetUnlockDateTime(float delay) const {
        return UnlockStartDateTime.AddMinutes(delay).AddSeconds(-BoostedRechargeTime);
    }
    void SetUnlockProcessState(bool state) { IsInUnlockProcess = state; }
    std::string ToString() const;

    bool IsUnlocked = true;
    bool IsInUnlockProcess = false;
    DateTime UnlockStartDateTime = Clock::Now();
    // An extra fraction of the duration: -0.2 is a fifth shorter.
    float DurationMultiplier = 0;
    // Seconds taken off the countdown, and the videos watched for that.
    double BoostedRechargeTime = 0;
    int RvBoostedCount = 0;
};

struct BoosterLocalData {
    std::string ToString() const;

    bool IsBoosterActive = false;
    DateTime ActivatingDate;
    int StackCount = 1;
};

struct BubbleLocalData {
    static constexpr double kLifeSeconds = 60;

    BubbleLocalData() = default;
    // Without a bubble, the time is long over.
    explicit BubbleLocalData(bool state)
        : IsInBubbleState(state), BubbleStartDateTime(Clock::Now().AddDays(state ? 0 : -1)) {}

    DateTime BubblingEndDateTime() const { return BubbleStartDateTime.AddSeconds(kLifeSeconds); }
    std::string ToString() const;

    UpdatingValue<bool> IsInBubbleState;
    DateTime BubbleStartDateTime = Clock::Now();
    // Discounts taken on the price of popping it.
    int BoostedCostCount = 0;
};

// What the unit must be fed, and how much of that it has eaten. Levels given to it are zero-based.
struct PreyLocalData {
    PreyLocalData() = default;
    // Draws one target for each slot.
    explicit PreyLocalData(const PreyData& preyData);

    bool IsFull() const;
    bool IsUnitNeeded(UnitType unitType, int unitLevel) const;
    void IncrementPreyCount(UnitType unitType, int unitLevel);
    std::string ToString() const;

    ElementItemCalculatingDataArray CurrentPreyItems;
    ElementItemCalculatingDataArray TargetPreyItems;
};

struct MergeableStorableData {
    // An unlocked unit without charges. Every new record gets a new id.
    MergeableStorableData(Tidewater::UnitType unitType, int level, int frameId, Tidewater::BubbleLocalData bubble = {});
    // A new unit as its definition has it: with its charges, its lock and a freshly drawn prey.
    MergeableStorableData(Tidewater::UnitType unitType, int level, int frameId, const BoardElementData& definition,
                          bool hasLayer = false, bool isInBox = false);
    MergeableStorableData() = default;

    bool Matches(Tidewater::UnitType unitType, int level) const { return UnitType == unitType && Level == level; }
    bool IsInBubble() const { return BubbleLocalData.IsInBubbleState.Value(); }
    bool IsInteractable() const { return !IsInBubble() && !HasLayer.Value() && !IsInBox.Value(); }
    bool IsUnlocked() const { return !HasLayer.Value() && !IsInBox.Value() && LockLocalData.IsUnlocked; }
    bool IsAvailable() const { return IsUnlocked() && !IsInBubble(); }
    bool HasAnyDropCount() const;
    bool IsAvailableGenerator(DropType dropType) const;

    MergeableDropData& GetMergeableDropData(DropType dropType);
    const MergeableDropData& GetMergeableDropData(DropType dropType) const;
    void ResetMergeableDropData(DropType dropType) { GetMergeableDropData(dropType) = {}; }

    // Timers stand still while the unit is away: unfreezing moves them on by the time since Freeze.
    void Freeze() { FreezeDateTime = Clock::Now(); }
    void UnfreezeDropTimer();
    void UnfreezeBubbleTimer();

    std::string ToString() const;

    int Level = 0;  // Zero-based.
    Tidewater::UnitType UnitType{};
    UpdatingValue<bool> HasLayer;
    UpdatingValue<bool> IsInBox;
    UpdatingValue<int> FrameId;
    std::string UniqueId;
    MergeableDropData DoubleClickMergeableDropData;
    MergeableDropData EmptyCellMergeableDropData;
    Tidewater::LockLocalData LockLocalData;
    Tidewater::BoosterLocalData BoosterLocalData;
    Tidewater::BubbleLocalData BubbleLocalData;
    Tidewater::PreyLocalData PreyLocalData;
    DateTime FreezeDateTime = Clock::Now();
};

using MergeableStorableDataPtr = std::shared_ptr<MergeableStorableData>;
using MergeableStorableDataList = std::vector<MergeableStorableDataPtr>;

}  // namespace Tidewater

namespace Platform {

// Both can be fields of any saved record. A unit that cannot be read throws; a list logs it and goes on without it.
PLATFORM_DECLARE_JSON_TEXT_CODEC(Tidewater::MergeableStorableData);
PLATFORM_DECLARE_JSON_TEXT_CODEC(Tidewater::MergeableStorableDataList);

}  // namespace Platform
