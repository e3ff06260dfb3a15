/*
 * Gives a unit's saved state its behaviour: it builds new units, draws and counts the prey they
 * must be fed, tells whether their charges can be used, and moves their timers on after a freeze.
 * Targets are drawn when a unit is built from its definition, and the feeding methods then compare
 * two parallel lists, one of targets and one of amounts eaten. The ToString methods nest into one
 * text for the whole unit.
 */
#include "board/engine/saves/mergeable_storable_data.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {
namespace {

// A weighted draw: the first candidate whose running sum passes the drawn number wins. With
// weights 2 and 3, draws 0 and 1 give the first and 2 to 4 the second.
const MergeElementItemServerData& DrawPrey(const std::vector<MergeElementItemServerData>& candidates) {
    int total = 0;
    for (const auto& candidate : candidates) total += candidate.Possibility;
    const int draw = Random::Range(0, total);
    int sum = 0;
    for (const auto& candidate : candidates) {
        sum += candidate.Possibility;
        if (sum > draw) return candidate;
    }
    // Reached when no running sum passes the draw, as with a draw of 0 over weights that are all
    // 0.
    return candidates.at(candidates.size() - 1);
}

template <class Array>
auto* FindPrey(Array& array, UnitType unitType, int level) {
    // Gives the first match, or null. The pointer leads into the array itself, so
    // IncrementPreyCount can change the entry through it.
    const auto found =
        std::ranges::find_if(array.ElementItems, [&](const auto& item) { return item.Matches(unitType, level); });
    return found == array.ElementItems.end() ? nullptr : &*found;
}

}  // namespace

PreyLocalData::PreyLocalData(const PreyData& preyData) {
    for (const auto& slot : preyData.PreyItems.ElementItems) {
        const auto& prey = DrawPrey(slot.ElementItems);
        // Both lists get the same type and level in the same order; only the count differs, as
        // nothing is eaten yet. IsFull relies on their sizes being equal.
        TargetPreyItems.ElementItems.emplace_back(prey.UnitType, prey.OneBasedUnitLevel, prey.UnitCount);
        CurrentPreyItems.ElementItems.emplace_back(prey.UnitType, prey.OneBasedUnitLevel, 0);
    }
}

bool PreyLocalData::IsFull() const {
    // Only a damaged save has lists that do not correspond.
    if (CurrentPreyItems.ElementItems.size() != TargetPreyItems.ElementItems.size()) return false;
    // A unit with no prey has two empty lists and so counts as full.
    return std::ranges::all_of(CurrentPreyItems.ElementItems, [&](const auto& eaten) {
        const auto* target = FindPrey(TargetPreyItems, eaten.UnitType, eaten.UnitLevel());
        return target && eaten.UnitCount >= target->UnitCount;
    });
}

bool PreyLocalData::IsUnitNeeded(UnitType unitType, int unitLevel) const {
    const auto* target = FindPrey(TargetPreyItems, unitType, unitLevel);
    const auto* eaten = FindPrey(CurrentPreyItems, unitType, unitLevel);
    // A unit that is not a target is never needed. With a target of 3, it is needed at 2 eaten and
    // no longer at 3.
    return target && (eaten ? eaten->UnitCount : 0) < target->UnitCount;
}

void PreyLocalData::IncrementPreyCount(UnitType unitType, int unitLevel) {
    // A unit that is not listed changes nothing. The count is not capped at the target, which is
    // why IsFull compares with >=.
    if (auto* eaten = FindPrey(CurrentPreyItems, unitType, unitLevel)) eaten->ChangeCount(1);
}

// Inside the class the members UnitType and BubbleLocalData hide the types of the same names, so
// the parameters need the namespace.
MergeableStorableData::MergeableStorableData(Tidewater::UnitType unitType, int level, int frameId,
                                             Tidewater::BubbleLocalData bubble)
    : Level(level), UnitType(unitType), FrameId(frameId), UniqueId(NewGuid()), BubbleLocalData(std::move(bubble)) {}

MergeableStorableData::MergeableStorableData(Tidewater::UnitType unitType, int level, int frameId,
                                             const BoardElementData& definition, bool hasLayer, bool isInBox)
    : Level(level),
      UnitType(unitType),
      HasLayer(hasLayer),
      IsInBox(isInBox),
      FrameId(frameId),
      UniqueId(NewGuid()),
      DoubleClickMergeableDropData(definition.DoubleClickDropsData),
      EmptyCellMergeableDropData(definition.EmptyCellDropsData),
      LockLocalData(definition.LockData.IsUnlocked()),
      PreyLocalData(definition.PreyData) {}

bool MergeableStorableData::HasAnyDropCount() const {
    return DoubleClickMergeableDropData.HasDropCount() || EmptyCellMergeableDropData.HasDropCount();
}

// Looks at the ready charges of one drop type only: a reserve in StackData does not make a
// generator available by itself.
bool MergeableStorableData::IsAvailableGenerator(DropType dropType) const {
    return !IsInBubble() && LockLocalData.IsUnlocked && !HasLayer.Value() &&
           GetMergeableDropData(dropType).HasDropCount();
}

MergeableDropData& MergeableStorableData::GetMergeableDropData(DropType dropType) {
    // The cast is sound because this overload runs only on a non-const unit. It keeps the choice
    // by drop type in one place.
    return const_cast<MergeableDropData&>(std::as_const(*this).GetMergeableDropData(dropType));
}

const MergeableDropData& MergeableStorableData::GetMergeableDropData(DropType dropType) const {
    switch (dropType) {
        case DropType::DoubleClick: return DoubleClickMergeableDropData;
        case DropType::EmptyCell: return EmptyCellMergeableDropData;
    }
    throw std::out_of_range("dropType");
}

void MergeableStorableData::UnfreezeDropTimer() {
    // Frozen at 10:00 with a recharge begun at 9:50, and unfrozen at 10:30, the start moves to
    // 10:20: ten minutes have still passed. FreezeDateTime is not reset, so a second call without
    // a new Freeze would add the whole span again.
    const TimeSpan frozen = Clock::Now() - FreezeDateTime;
    DoubleClickMergeableDropData.RechargeDateTime += frozen;
    EmptyCellMergeableDropData.RechargeDateTime += frozen;
}

void MergeableStorableData::UnfreezeBubbleTimer() {
    // Works from the same FreezeDateTime as the drop timers, but moves only the bubble: 20 seconds
    // used before the freeze are still 20 after it.
    BubbleLocalData.BubbleStartDateTime += Clock::Now() - FreezeDateTime;
}

std::string MergeableStackData::ToString() const {
    return Format("\nReserveDropCount: {0}\nDropStartDate: {1}", ReserveDropCount, DropStartDate);
}

std::string MergeableDropData::ToString() const {
    // Nothing separates {3} from {4}, because the stack's text begins with its own line break.
    return Format(
        "\nDropsCount: {0}\nRechargeDateTime: {1}\nRechargedCount: {2}\nIsStackBlocked: {3}{4}"
        "\nBoostedRechargeTime: {5}\nRechargeIteration: {6}\nRechargeIterationResetTime: {7}",
        DropsCount, RechargeDateTime, RechargedCount, IsStackBlocked, StackData, BoostedRechargeTime, RechargeIteration,
        RechargeIterationResetTime);
}

std::string LockLocalData::ToString() const {
    return Format(
        "\nIsUnlocked: {0}\nIsInUnlockProcess: {1}\nUnlockStartDateTime: {2}\nDurationMultiplier: {3}"
        "\nBoostedRechargeTime: {4}\nRvBoostedCount: {5}",
        IsUnlocked, IsInUnlockProcess, UnlockStartDateTime, DurationMultiplier, BoostedRechargeTime, RvBoostedCount);
}

std::string BoosterLocalData::ToString() const {
    return Format("\nIsBoosterActive: {0}\nActivatingDate: {1}\nStackCount: {2}", IsBoosterActive, ActivatingDate,
                  StackCount);
}

std::string BubbleLocalData::ToString() const {
    return Format("\nIsInBubbleState: {0}\nBubbleStartDateTime: {1}\nBoostedCostCount: {2}", IsInBubbleState.Value(),
                  BubbleStartDateTime, BoostedCostCount);
}

std::string PreyLocalData::ToString() const {
    return Format("\nCurrentPreyItems: {0}\nTargetPreyItems: {1}", Join(CurrentPreyItems.ElementItems, ", "),
                  Join(TargetPreyItems.ElementItems, ", "));
}

std::string MergeableStorableData::ToString() const {
    return Format(
        "UnitType: {0}\nLevel: {1}\nHasLayer: {2}\nIsInBox: {3}\nFrameId: {4}\nUniqueId: {5}\nFreezeDateTime: {6}"
        "\n--- DoubleClick{7}\n--- EmptyCell{8}\n--- Lock{9}\n--- Booster{10}\n--- Bubble{11}\n--- Prey{12}",
        UnitType, Level, HasLayer.Value(), IsInBox.Value(), FrameId.Value(), UniqueId, FreezeDateTime,
        DoubleClickMergeableDropData, EmptyCellMergeableDropData, LockLocalData, BoosterLocalData, BubbleLocalData,
        PreyLocalData);
}

}  // namespace Tidewater
