/*
 * Fills a day's set position by position, drawing a reward box from the sheet and then one of its
 * elements as the thing to ask for. GetTaskByRule first tries with the to-do list's conditions,
 * then without them, and GetTasks puts in a default task if both fail. The growing
 * _generatedTasksList gives the current position and also feeds the check for tasks that are too
 * easy, so each task must be appended before the next is drawn. The outcome of each position is
 * written to the log.
 */
#include "tasks/daily/daily_task_generator.h"

#include <map>

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "core/util/collections.h"
#include "economy/inventory/inventory_data_manager.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const RegisterSheet<DailyTaskServerDataContainer> kDailyTasks("DailyTasks");

constexpr int kTasksCount = 6;
constexpr int kFirstRarePosition = 4;
// A set must have fewer tasks than this that can be claimed at once.
constexpr int kInstantTasksLimit = 3;

bool Has(const std::vector<UnitType>& types, UnitType type) {
    return std::ranges::count(types, type) > 0;
}

}  // namespace

void DailyTaskServerDataContainer::OnLoadComplete(const SheetTable& table) {
    std::vector<DailyTaskBoxServerData> rows;
    for (const std::string& name : table.Column("UnitType")) {
        // The size before the push is the index of the current row, which pairs each name with the
        // elements of its own row.
        rows.push_back(
            {UnitTypeUtil::Parse(name), SheetRow(table, rows.size()).Get<ElementItemCountingDataArray>("Elements")});
    }
    SetData(std::move(rows));
}

std::vector<DailyTaskData> DailyTaskStackGeneratorManager::GetTasks() {
    using enum UnitType;
    return {
        DailyTaskData::Create(1, GardeningGloves, 3, DTBGardeningTool),
        DailyTaskData::Create(2, GardeningTools, 5, DTBOrangeFlower),
        DailyTaskData::Create(3, GardeningGloves, 3, DTBGardeningTool),
        DailyTaskData::Create(4, Vase, 4, DTBCleaningTools),
        DailyTaskData::Create(5, GardeningTools, 6, DTBOrangeFlower),
        DailyTaskData::Create(6, GardeningGloves, 3, DTBGardeningTool),
    };
}

std::vector<DailyTaskData> DailyTaskGeneratorManager::GetTasks() {
    // The position is the list's size plus one. Without this a second call would start at 7, skip
    // the loop and return the old set.
    _generatedTasksList.clear();
    std::string log;
    while (NewtTaskIndex() <= kTasksCount) {
        Attempt result = GetTaskByRule();
        // Each pass has to append a task, because only the list's growth moves the position on and
        // ends the loop.
        if (!result.task) {
            result = {DailyTaskData::Create(NewtTaskIndex(), UnitType::TheBeginning, 13, UnitType::DTBTool),
                      Format("Task {0} is a {1}", NewtTaskIndex(), "GetDefaultDailyTaskData")};
        }
        _generatedTasksList.push_back(*result.task);
        log += "\n" + result.text + "\n";
    }
    _log.Log(log);
    LogSheet();
    return _generatedTasksList;
}

DailyTaskGeneratorManager::Attempt DailyTaskGeneratorManager::GetTaskByRule() {
    // Positions 1 to 3 ask for ordinary types and 4 to 6 for rare ones. The reward types include
    // rare items at every position.
    const auto taskTypes =
        GetAvailable(NewtTaskIndex() < kFirstRarePosition ? GetRequiredTypes(false) : UnitTypeUtil::RareTypes);
    const auto rewardTypes = GetAvailable(GetRequiredTypes(true));
    const Attempt steered = TryGetTask(taskTypes, rewardTypes, true);
    if (steered.task) return {steered.task, Format("Task {0} is\n{1}", NewtTaskIndex(), steered.text)};
    // The second try drops the to-do conditions but keeps the other filters, and may come back
    // empty too. The text is that of the first try, so the log tells why the steered draw failed.
    return {TryGetTask(taskTypes, rewardTypes, false).task,
            Format("Task {0} is random!\n{1}", NewtTaskIndex(), steered.text)};
}

// Narrows the boxes, draws one, then narrows its elements and draws one of those. On failure the
// task is empty and the text names the stage that ran dry.
DailyTaskGeneratorManager::Attempt DailyTaskGeneratorManager::TryGetTask(const std::vector<UnitType>& taskTypes,
                                                                         const std::vector<UnitType>& rewardTypes,
                                                                         bool isSteered) const {
    if (taskTypes.empty() || rewardTypes.empty()) return {{}, "Hasn't valid types!"};
    const auto isReward = [&](const auto& element) { return Has(rewardTypes, element.UnitType); };
    const auto isAskable = [&](const auto& element) {
        return Has(taskTypes, element.UnitType) && (!isSteered || IsWantedType(element.UnitType));
    };

    // This is a copy, since the filters below erase from it and the sheet must stay whole for
    // later draws.
    std::vector<DailyTaskBoxServerData> boxes = _services.sheet.Data();
    // A box stays if it is defined and lists at least one reward type. The definition is tested
    // first, because IsWantedBox looks up the box's element data.
    std::erase_if(boxes, [&](const DailyTaskBoxServerData& box) {
        return !_services.elements.IsDefined(box.UnitType, 0) ||
               std::ranges::none_of(box.Elements.ElementItems, isReward) || (isSteered && !IsWantedBox(box.UnitType));
    });
    if (boxes.empty()) return {{}, "Hasn't valid boxes!"};
    std::erase_if(boxes, [&](const auto& box) { return std::ranges::none_of(box.Elements.ElementItems, isAskable); });
    if (boxes.empty()) return {{}, "Hasn't additional required statement!"};

    DailyTaskBoxServerData box = EnumerableHelper::Random(boxes);
    std::vector<ElementItemCountingServerData>& candidates = box.Elements.ElementItems;
    // The box is already drawn here. If its askable elements are all too easy, the attempt ends
    // without trying another box.
    std::erase_if(candidates, [&](const auto& element) { return !isAskable(element) || IsTooEasy(element); });
    if (candidates.empty()) return {{}, "Hasn't valid elements!"};

    const ElementItemCountingServerData element = EnumerableHelper::Random(candidates);
    // Create sets the required count to 1, whatever count the sheet gives for the element.
    return {DailyTaskData::Create(NewtTaskIndex(), element.UnitType, element.OneBasedUnitLevel, box.UnitType),
            "Valid case."};
}

// The first rare task competes with the to-do list for its units, and the other two do not.
bool DailyTaskGeneratorManager::IsWantedType(UnitType type) const {
    // Positions 1 to 3 accept any type. Position 4 needs one that a to-do task asks for, and 5 and
    // 6 need one that none asks for.
    if (NewtTaskIndex() < kFirstRarePosition) return true;
    return IsNeededByToDoTask(type) == (NewtTaskIndex() == kFirstRarePosition);
}

// Every box but the last drops something that the to-do list needs.
bool DailyTaskGeneratorManager::IsWantedBox(UnitType boxType) const {
    const std::vector<UnitType> rewardTypes = GetRequiredTypes(true);
    // Up to position 3 a needed drop must also be among the required types. From position 4 on,
    // the to-do list's need is enough.
    const auto isNeeded = [&](const DropElementData& drop) {
        return IsNeededByToDoTask(drop.CurrentType) &&
               (NewtTaskIndex() >= kFirstRarePosition || Has(rewardTypes, drop.CurrentType));
    };
    const auto passes = [&](const DropsData& drops) {
        const bool helps = std::ranges::any_of(drops.DropElementsData, isNeeded);
        // The last position turns the test round: the drops must be a generator's and hold nothing
        // that is needed.
        return NewtTaskIndex() == kTasksCount ? drops.IsGenerator() && !helps : helps;
    };
    const BoardElementData& box = _services.elements.GetBoardElementData(boxType, 0);
    // One passing set of drops is enough, even if the other fails.
    return passes(box.DoubleClickDropsData) || passes(box.EmptyCellDropsData);
}

bool DailyTaskGeneratorManager::IsNeededByToDoTask(UnitType type) const {
    return std::ranges::any_of(_services.activeTasks.Value(), [type](const ToDoListTaskData* task) {
        return std::ranges::count(task->TaskItemsData.ElementItems, type, &ElementItemCountingServerData::UnitType) > 0;
    });
}

std::vector<UnitType> DailyTaskGeneratorManager::GetRequiredTypes(bool includeRareItems) const {
    return _services.elements.GetRequiredTypes(includeRareItems, _services.validTypes);
}

std::vector<UnitType> DailyTaskGeneratorManager::GetAvailable(std::vector<UnitType> types) const {
    std::erase_if(types, [this](UnitType type) { return !IsAvailableType(type); });
    return types;
}

// Whether the player owns something, other than a chest, that leads to the type.
bool DailyTaskGeneratorManager::IsAvailableType(UnitType type) const {
    if (UnitTypeUtil::IsChest(type) || !_services.elements.IsDefined(type, 0)) return false;
    for (const ElementTreeItem& source : _services.elements.GetUnitTypeTree(type, 1)) {
        if (UnitTypeUtil::IsChest(source.Type)) continue;
        // A source counts from the level in the tree up to its highest. With 2 in the tree and a
        // maximum of 5, one unit of level 2, 3, 4 or 5 will do, on the board or in the inventory.
        for (int level = source.Level; level <= _services.elements.GetMaxLevel(source.Type); ++level) {
            if (_services.board.HasEnoughUnit(source.Type, level, 1) ||
                _services.inventory.HasEnoughUnit(source.Type, level, 1))
                return true;
        }
    }
    return false;
}

bool DailyTaskGeneratorManager::IsTooEasy(const ElementItemCountingServerData& candidate) const {
    // A unit that the board lacks cannot be handed in at once, so such a candidate is never too
    // easy.
    if (!_services.board.HasEnoughUnit(candidate.UnitType, candidate.UnitLevel(), candidate.UnitCount)) return false;
    // Counts how many tasks ask for each unit and level, with the candidate as the first entry.
    std::map<std::pair<UnitType, int>, int> checklist{{{candidate.UnitType, candidate.UnitLevel()}, 1}};
    for (const DailyTaskData& task : _generatedTasksList)
        ++checklist[{task.RequiredItem.UnitType, task.RequiredItem.UnitLevel()}];

    int instantCount = 0;
    // A unit on the board can serve only one task, hence the smaller of the two numbers. Three
    // tasks for a unit that the board holds twice add 2, which is still allowed; one more task
    // with its own unit on the board makes 3, and the candidate is refused.
    for (const auto& [unit, count] : checklist)
        instantCount += std::min(count, _services.board.GetUnitsCount(unit.first, unit.second));
    return instantCount >= kInstantTasksLimit;
}

void DailyTaskGeneratorManager::LogSheet() const {
    std::string text = "Daily task current server data";
    for (const DailyTaskBoxServerData& box : _services.sheet.Data()) {
        text += Format("\nBox {0} contains \n", box.UnitType);
        for (const auto& element : box.Elements.ElementItems)
            text += Format("{0} Level {1} \n", element.UnitType, element.OneBasedUnitLevel);
    }
    _log.Log(text);
}

}  // namespace Tidewater
