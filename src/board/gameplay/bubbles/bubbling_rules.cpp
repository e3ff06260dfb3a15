/*
 * Decides for which reasons a merge may leave a bubble, and works out the price of popping one.
 * GetGenerateBubbleReasons first takes the general conditions, then lets event boards and the
 * first bubble tutorial answer early, and otherwise runs one test for each reason. The tests share
 * a Decision, which collects the log text and applies what the remote scenario adds. Nothing here
 * changes the saved record; it is only read, to see the cycle, the pause and the reasons in use.
 */
#include "board/gameplay/bubbles/bubbling_rules.h"

#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "config/remote/remote_config_data.h"
#include "economy/inventory/inventory_data_manager.h"
#include "guidance/tutorial_manager.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

using Step = KeystoneTutorialStepName;

// Used on the event boards and in scenario E. The other chance is for scenarios B and D, where
// each test draws for itself.
constexpr float kRandomBubbleChance = 0.25f;
constexpr float kScenarioChance = 0.33f;

// Whether any of the item tasks asks for something that passes the test.
template <class Test>
bool IsAnyItemWanted(const std::vector<const ToDoListTaskData*>& tasks, Test test) {
    return std::ranges::any_of(tasks, [&](const ToDoListTaskData* task) {
        return task->TaskType == ToDoListTaskType::Items && std::ranges::any_of(task->TaskItemsData.ElementItems, test);
    });
}

}  // namespace

// One decision's report, and the conditions that the scenario adds to each test.
class BubblingRules::Decision {
public:
    Decision(AbTestScenario scenario, const BubblingData& record) : _scenario(scenario), _record(record) {}

    void Write(const std::string& line) { _report += (_report.empty() ? "" : "\n") + line; }
    // Gives the answer back.
    bool Note(const std::string& question, bool answer) {
        Write(question + ": " + ToString(answer));
        return answer;
    }
    const std::string& Report() const { return _report; }

    bool AllowsEachReasonOnce() const { return _scenario == AbTestScenario::C || _scenario == AbTestScenario::D; }
    // Outside C and D a reason is always free. In those two it is taken while the record holds an
    // entry with it, and becomes free again when that entry is removed.
    bool IsReasonFree(BubblingReason reason) const {
        const auto& entries = _record.BubblingUnitsData;
        return !AllowsEachReasonOnce() ||
               std::ranges::find(entries, reason, &BubblingUnitData::Reason) == entries.end();
    }
    // Each call in B or D draws a new number, so one test can be lucky and the next not. The other
    // scenarios pass without a draw and without a line in the report.
    bool IsLucky() {
        const bool hasChance = _scenario == AbTestScenario::B || _scenario == AbTestScenario::D;
        return !hasChance || Note("RandomChance", Random::Value() <= kScenarioChance);
    }
    // The draw comes first, so that it is in the report even when the reason is taken.
    bool Passes(BubblingReason reason) { return IsLucky() && IsReasonFree(reason); }

private:
    AbTestScenario _scenario;
    const BubblingData& _record;
    std::string _report;
};

bool BubblingRules::IsFeatureActive() const {
    return _services.todoListData.Data().IsTaskCompleted(
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::BubblingUnlockTaskId).Value);
}

std::vector<BubblingReason> BubblingRules::GetGenerateBubbleReasons(const MergeableStorableData& unitData) const {
    const BubblingDataManager& data = _services.data;
    const AbTestScenario scenario =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::BubblingSpecialConditionAbScenario).GetAbScenario();
    const bool isConstant = _services.settings.IsConstantBubbleDrop(unitData.UnitType, unitData.Level);

    Decision gate(scenario, data.Data());
    const bool isActive = gate.Note("IsFeatureActive", IsFeatureActive());
    const bool hasRoom = gate.Note("!_dataManager.IsMaxBubblesOnBoard", !data.IsMaxBubblesOnBoard());
    const bool isRested = gate.Note("!_dataManager.IsOnBubbleCooldown", !data.IsOnBubbleCooldown());
    const bool hasCost =
        gate.Note("isCostValidForBubble",
                  _services.elements.GetBoardElementData(unitData.UnitType, unitData.Level).IsValidForBubble());
    // Drawn once per call, and the same result serves the event boards and scenario E, so the
    // logged answer is the one that was used.
    const bool isRolled = gate.Note("isRandomValid", Random::Value() <= kRandomBubbleChance);
    _debugLogUtil.Log(gate.Report());
    // The roll is left out on purpose of this flag: outside E, the main board does not depend on
    // it.
    const bool isAllowed = isActive && hasRoom && isRested && hasCost;

    // Event boards know just two reasons. A successful roll wins over a constant drop, while the
    // constant drop needs neither the roll nor room, rest or a valid cost.
    if (!_services.settings.IsDefaultGame()) {
        if (isAllowed && isRolled) return {BubblingReason::Random};
        if (isConstant) return {BubblingReason::Constant};
        return {};
    }
    // Until the first bubble step has begun, an orange flower is the one unit that gets a bubble,
    // and it does so without regard to room, pause or cost. Other units get none, not even as a
    // constant drop.
    if (isActive && !_services.tutorial.IsStepComplete(Step::Bubble1) &&
        !_services.tutorial.IsStepInProgress(Step::Bubble1)) {
        if (unitData.UnitType == UnitType::OrangeFlower) return {BubblingReason::Tutorial};
        return {};
    }

    const bool isRandomCase = isRolled && scenario == AbTestScenario::E;
    Decision decision(scenario, data.Data());
    decision.Note("IsFeatureActive", isActive);
    decision.Write("A/B Test :" + EnumName(scenario));
    decision.Write("IsNotMaxBubblesOnBoard :" + ToString(hasRoom));
    decision.Write(Format("IsNotOnBubbleCooldown :{0} >= {1} is {2}", data.CurrentBubblingCooldownSeconds(),
                          BubblingDataManager::BubblingCooldownSeconds, ToString(isRested)));
    decision.Write("IsCostValidForBubble :" + ToString(hasCost));
    decision.Write("A/B E: random case :" + ToString(isRandomCase));

    std::vector<BubblingReason> reasons;
    // The tests run even if a bubble is not allowed, so that the report shows how each came out.
    // The list is emptied further down in that case.
    if (scenario != AbTestScenario::E) {
        if (IsTaskRequiredItem(unitData, decision)) reasons.push_back(BubblingReason::UnitNextLevelsNeedsForTask);
        if (IsValidGenerator(unitData, decision)) reasons.push_back(BubblingReason::TaskRequiredItemMaxLevelGenerator);
        if (IsCanBeGenerator(unitData, decision)) reasons.push_back(BubblingReason::CanBeGenerator);
        if (IsValidCoin(unitData, decision)) reasons.push_back(BubblingReason::ValidCoin);
    }
    if (isRandomCase) reasons.push_back(BubblingReason::Random);

    // A constant drop replaces whatever reasons were found, and it returns before the general
    // conditions can clear the list.
    if (isConstant) return {BubblingReason::Constant};
    _debugLogUtil.Log(decision.Report());
    if (!isAllowed) reasons.clear();
    return reasons;
}

bool BubblingRules::IsTaskRequiredItem(const MergeableStorableData& unitData, Decision& decision) const {
    const auto tasks = _services.getAvailableTasks();
    decision.Write("---IsTaskRequiredItem---");
    // Only higher levels count. For a unit of level 2, a task that wants level 4 of the same type
    // fits, but one that wants level 2 does not.
    bool holds = decision.Note("IsUnitNextLevelsNeedsForTask", IsAnyItemWanted(tasks, [&](const auto& item) {
                                   return item.UnitType == unitData.UnitType && item.UnitLevel() > unitData.Level;
                               }));
    // Where each reason is allowed once, a wish alone is not enough: the board must also hold too
    // few of the item.
    if (decision.AllowsEachReasonOnce()) {
        holds &=
            decision.Note("IsNotAnyWithSameReason", decision.IsReasonFree(BubblingReason::UnitNextLevelsNeedsForTask));
        const auto isShort = [&](const ToDoListTaskData* task) {
            const auto& items = task->TaskItemsData.ElementItems;
            const auto item = std::ranges::find(items, unitData.UnitType, &ElementItemCountingServerData::UnitType);
            if (item == items.end()) return false;
            // Counts units at the level the task asks for, not at that of the merged unit. With 3
            // wanted, 2 on the board are short, while 3 are enough.
            const int onBoard = _services.board.GetUnitsCount(item->UnitType, item->UnitLevel());
            if (onBoard >= item->UnitCount) return false;
            decision.Write(Format("TaskNeededElementData: {0} Count: {1} -> On board count: {2}",
                                  EnumName(item->UnitType), item->UnitCount, onBoard));
            return true;
        };
        holds &= decision.Note("IsTaskRequiredItemCountOnBoardIsLess", std::ranges::any_of(tasks, isShort));
    }
    // The draw stands before `holds` so that it is made and logged even when the test has failed
    // already. The reason was checked above, so Passes is not needed here.
    return decision.IsLucky() && holds;
}

bool BubblingRules::IsValidGenerator(const MergeableStorableData& unitData, Decision& decision) const {
    // This test and the next wait until the first bubble step is complete. While it is in
    // progress, only the task and coin tests can give a reason.
    if (!_services.tutorial.IsStepComplete(Step::Bubble1)) return false;
    decision.Write("---IsValidGenerator---");
    bool holds = decision.Note("IsMaxLevel", unitData.Level == _services.elements.GetMaxLevel(unitData.UnitType));
    // `&=` does not stop at the first false, unlike `&&`, so each condition is worked out and
    // reaches the report.
    holds &= decision.Note(
        "IsGeneratorForAnyTaskItem", IsAnyItemWanted(_services.getAvailableTasks(), [&](const auto& item) {
            const auto generators = _services.elements.GetItemGenerators(item.UnitType, 0, false, true);
            return std::ranges::find(generators, unitData.UnitType, &ElementSource::Type) != generators.end();
        }));
    return decision.Passes(BubblingReason::TaskRequiredItemMaxLevelGenerator) && holds;
}

bool BubblingRules::IsCanBeGenerator(const MergeableStorableData& unitData, Decision& decision) const {
    if (!_services.tutorial.IsStepComplete(Step::Bubble1)) return false;
    const BoardElementsData& elements = _services.elements;
    const UnitType type = unitData.UnitType;
    // The inventory holds units of various types, hence the test of the type. IsDefined comes
    // before the lookup, so a level without a definition is passed over.
    const auto isSuchGenerator = [&](const MergeableStorableDataPtr& unit) {
        return unit->UnitType == type && elements.IsDefined(type, unit->Level) &&
               elements.GetBoardElementData(type, unit->Level).IsGenerator();
    };
    decision.Write("---IsCanBeGenerator---");
    // Holds for a unit that is no generator yet but whose type becomes one at some level, as long
    // as no generator of that type is on the board or in the inventory.
    bool holds =
        decision.Note("IsCurrentItemIsNotGenerator", !elements.GetBoardElementData(type, unitData.Level).IsGenerator());
    holds &= decision.Note("IsGeneratorType", elements.HasAnyGeneratorLevel(type));
    holds &= decision.Note("HasNotAnyGeneratorOfCurrentTypeInInventory",
                           std::ranges::none_of(_services.inventory.StoredItems, isSuchGenerator));
    holds &= decision.Note("HasNotAnyGeneratorOfCurrentTypeOnBoard",
                           std::ranges::none_of(_services.board.GetUnits(type), isSuchGenerator));
    return decision.Passes(BubblingReason::CanBeGenerator) && holds;
}

bool BubblingRules::IsValidCoin(const MergeableStorableData& unitData, Decision& decision) const {
    const auto& entries = _services.data.Data().BubblingUnitsData;
    decision.Write("---IsValidCoin---");
    bool holds = decision.Note("IsCurrentUnitBronzeCoinType", unitData.UnitType == UnitType::BronzeCoins);
    // Looks at the type in the record, whatever the reason was, so a recorded coin bubble made by
    // a constant drop blocks this one too.
    holds &= decision.Note(
        "HasNotAnyBronzeCoinBubbled",
        std::ranges::find(entries, UnitType::BronzeCoins, &BubblingUnitData::BubbledUnitType) == entries.end());
    return decision.Passes(BubblingReason::ValidCoin) && holds;
}

int BubblingRules::GetUnitNeedPercentage(const MergeableStorableData& unitData) const {
    int needed = 0;
    for (const ToDoListTaskData* task : _services.getAvailableTasks()) {
        const auto& items = task->TaskItemsData.ElementItems;
        const auto item = std::ranges::find_if(
            items, [&](const auto& wanted) { return wanted.Matches(unitData.UnitType, unitData.Level); });
        if (item != items.end()) needed = item->UnitCount;
    }
    // A unit that no task wants at this level gives 0, which GetBubbleFinalCost treats as a low
    // need.
    if (needed < 1) return 0;

    int percent = needed * 100;
    // Units of lower levels count by what they add towards a whole one, since each level down is
    // worth half. With 2 wanted at level 2, and one unit each at levels 2, 1 and 0, the result is
    // 200 - 100 - 50 - 25 = 25. The halves are whole numbers, so 25 is followed by 12. A board
    // with more than enough gives a negative result.
    for (int level = unitData.Level, weight = 100; level >= 0; --level, weight /= 2) {
        percent -= weight * _services.board.GetUnitsCount(unitData.UnitType, level);
    }
    return percent;
}

Currency BubblingRules::GetBubbleFinalCost(const MergeableStorableData& unitData) const {
    // Popping is free during the second bubble step, before the need or any discount is looked at.
    if (_services.tutorial.IsStepInProgress(Step::Bubble2)) return 0;
    int cost = _services.elements.GetBoardElementData(unitData.UnitType, unitData.Level).BubbleCost;
    // A quarter of the base cost, rounded down. A cost of 50 gives a step of 12: the price is 38
    // at a need of 50 or less, 50 in between, and 62 from 100 up. A cost below 4 has a step of 0
    // and does not move.
    const int step = cost / 4;
    const int percent = GetUnitNeedPercentage(unitData);
    if (percent <= 50) cost -= step;
    if (percent >= 100) cost += step;
    // Each boost takes off the same amount after the need is priced in, so 62 with two boosts
    // becomes 52. The floor of 0 keeps many boosts from making the price negative.
    return std::max(0, cost - DiscountPriceFromAd * unitData.BubbleLocalData.BoostedCostCount);
}

}  // namespace Tidewater
