/*
 * Tests whether a dropped or double-clicked unit works as a booster, and raises the matching event
 * if it does. The three drop methods pair a const check with Raise, joined by && so that a failed
 * check raises nothing. HasAnyMergeableBooster runs the same checks without the events, which
 * keeps its answer in step with what a drop would do. No board state is changed here; that is left
 * to the subscribers.
 */
#include "board/gameplay/boosters/boosters_manager.h"

#include "board/engine/booster_data_util.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"

namespace Tidewater {
namespace {

// The order turns round here: callers pass the dragged unit first, but the event carries the one
// in the cell first. A Mergeable that is not a KeystoneUnit makes the cast throw std::bad_cast.
bool Raise(SafeAction<KeystoneUnit&, KeystoneUnit&>& event, Mergeable& dragged, Mergeable& resident) {
    event.Invoke(dynamic_cast<KeystoneUnit&>(resident), dynamic_cast<KeystoneUnit&>(dragged));
    return true;
}

}  // namespace

bool BoostersManager::IsValidSplitBooster(Mergeable& dragged, Mergeable& resident) {
    return CheckSplitBooster(dragged, resident) && Raise(_splitAction, dragged, resident);
}

bool BoostersManager::IsValidLevelUpBooster(Mergeable& dragged, Mergeable& resident) {
    return CheckLevelUpBooster(dragged, resident) && Raise(_levelUpAction, dragged, resident);
}

bool BoostersManager::TryStackBoosters(Mergeable& dragged, Mergeable& resident) {
    return CheckStackableBooster(dragged, resident) && Raise(_stackIncreaseAction, dragged, resident);
}

// Raises no event, though a refusal is still logged.
bool BoostersManager::HasAnyMergeableBooster(const Mergeable& dragged, const Mergeable& resident) const {
    return CheckStackableBooster(dragged, resident) || CheckSplitBooster(dragged, resident) ||
           CheckLevelUpBooster(dragged, resident);
}

void BoostersManager::TryActivateDoubleClickBooster(KeystoneUnit& boosterUnit) {
    const MergeableStorableData& data = boosterUnit.Data();
    // A time charge booster that is already active matches neither branch, so another double click
    // does nothing.
    if (data.UnitType == UnitType::TimeChargeBooster && !data.BoosterLocalData.IsBoosterActive) {
        _timeChargeAction.Invoke(boosterUnit);
    } else if (data.UnitType == UnitType::TimeSkipBooster) {
        _timeSkipAction.Invoke(boosterUnit);
    }
}

bool BoostersManager::CheckSplitBooster(const Mergeable& boosterUnit, const Mergeable& sourceUnit) const {
    // Returns without a log entry, since an ordinary drop is no refused booster.
    if (boosterUnit.Data().UnitType != UnitType::SplitBooster || boosterUnit.Data().IsInBubble()) return false;
    const MergeableStorableData& source = sourceUnit.Data();
    if (!source.IsInteractable()) return Refuse("Can't split unit under box/layer/bubble");
    if (source.Level < 1) return Refuse("Can't split level 1 unit");
    // Impact counts levels from one and Level from zero: an Impact of 5 still splits a unit at
    // Level 4, but not one at Level 5.
    if (ElementOf(boosterUnit).BoosterData.Impact < source.Level + 1)
        return Refuse("Split booster is too low for this unit");
    if (ElementOf(sourceUnit).IsGenerator()) return Refuse("Can't split generator");
    if (_settings.IsUnitUnsaleable(source.UnitType)) return Refuse("Can't split Chest or currency");
    if (BoosterDataUtil::IsBoosterUnit(source.UnitType)) return Refuse("Can't split Booster");
    return true;
}

bool BoostersManager::CheckLevelUpBooster(const Mergeable& boosterUnit, const Mergeable& sourceUnit) const {
    const UnitType card = boosterUnit.Data().UnitType;
    if (!BoosterDataUtil::IsCard(card) || boosterUnit.Data().IsInBubble()) return false;
    const MergeableStorableData& source = sourceUnit.Data();
    if (!source.IsInteractable()) return Refuse("Can't level up unit under box/layer/bubble");
    if (source.Level == _elements.GetMaxLevel(source.UnitType)) return Refuse("Can't level up max level unit");
    // Decides which card fits: a unit that drops on double click and takes energy refuses the
    // green card, and any other unit refuses the purple one. A card of neither colour passes both
    // tests.
    const bool takesEnergy =
        ElementOf(sourceUnit).DoubleClickDropsData.IsGenerator() && !_settings.IsUnitNotTakeEnergy(source.UnitType);
    if (takesEnergy && card == UnitType::GreenCardBooster) return Refuse("Can't level up generator with item booster");
    if (!takesEnergy && card == UnitType::PurpleCardBooster)
        return Refuse("Can't level up item with generator booster");
    return true;
}

bool BoostersManager::CheckStackableBooster(const Mergeable& dragged, const Mergeable& resident) const {
    // A stack in a bubble would take the absorbed cards with it when it bursts.
    if (dragged.Data().IsInBubble() || resident.Data().IsInBubble()) return false;
    // With the types matched first, looking up the dragged unit's type is enough for both.
    return UnitsCompareUtil::IsUnitTypeMatch(dragged, resident) &&
           _settings.IsStackableUnitType(dragged.Data().UnitType);
}

// Element data belongs to a type and a level together, so a booster's Impact can differ from level
// to level.
const BoardElementData& BoostersManager::ElementOf(const Mergeable& unit) const {
    return _elements.GetBoardElementData(unit.Data().UnitType, unit.Data().Level);
}

// Returns false so that a check can log its reason and fail in one statement.
bool BoostersManager::Refuse(std::string_view reason) const {
    _debugLogUtil.Log(reason);
    return false;
}

}  // namespace Tidewater
