/*
 * Works out for each requested unit type how difficult the tasks are that the board cannot yet
 * satisfy, and turns that into a drop multiplier. AddBoardUnit fills the inventory first;
 * Calculate then copies it and lets the task checks use up the copy, so the snapshot itself stays
 * as it was. Tasks in progress decide the result, those not started only stand in when no task in
 * progress lacks the type.
 */
#include "board/gameplay/drops/unit_item_difficulty.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

using Stock = std::vector<ElementItemCountingCalculableData>;
using Task = TaskDifficultySnapshot::Task;
using TaskState = TaskDifficultySnapshot::TaskState;

auto FindUnits(Stock& stock, UnitType unitType, int level) {
    return std::ranges::find_if(stock, [&](const auto& units) { return units.Matches(unitType, level); });
}

// Takes what it counts out of the stock. Each unit that is missing asks for two of the level below.
bool IsEnough(const ElementItemCountingServerData& item, Stock& stock) {
    constexpr int64_t kBeyondAnyBoard = 1 << 20;
    int64_t need = item.UnitCount;
    // Example: one unit of level 3 is needed, and the stock holds none of level 3, one of level 2
    // and two of level 1. The need doubles to 2 at level 2, where one unit covers half, and the
    // remaining 1 doubles to 2 at level 1, which is covered. The cap keeps the doubling from
    // overflowing on long chains.
    for (int level = item.UnitLevel();; --level, need = std::min(need * 2, kBeyondAnyBoard)) {
        if (const auto units = FindUnits(stock, item.UnitType, level); units != stock.end()) {
            // Read before ChangeCount alters the entry, since the remaining need is worked out
            // from the old count.
            const int present = units->UnitCount;
            units->ChangeCount(static_cast<int>(-need));
            if (units->UnitCount == 0) stock.erase(units);
            need -= present;
            if (need < 1) return true;
        }
        if (level <= 0) return false;
    }
}

bool IsElementEnoughForTask(const Task& task, Stock& stock) {
    return std::ranges::all_of(task.Items, [&](const auto& item) { return IsEnough(item, stock); });
}

// The mean difficulty of the tasks in that state which ask for the type and cannot be delivered.
std::optional<float> MeanOfLacking(const std::vector<Task>& tasks, TaskState state, UnitType unitType, Stock& stock) {
    float sum = 0;
    int count = 0;
    for (const Task& task : tasks) {
        const bool asksForType = std::ranges::count(task.Items, unitType, &ElementItemCountingServerData::UnitType) > 0;
        // The stock check stands last on purpose: it uses up units, so tasks in another state or
        // without this type must be skipped before it runs.
        if (task.State != state || !asksForType || IsElementEnoughForTask(task, stock)) continue;
        sum += task.Difficulty;
        ++count;
    }
    // Two lacking tasks of difficulty 40 and 70 give 55. No lacking task gives nullopt rather than
    // 0, so that Calculate can fall back to its next choice.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace

std::string UnitItemDifficultyData::ToString() const {
    return Format("{0} Difficulty:{1}", UnitType, Difficulty);
}

float UnitItemDifficultyDataContainer::GetDifficulty(UnitType unitType) const {
    const auto found = std::ranges::find(PlatformItemsDifficultyData, unitType, &UnitItemDifficultyData::UnitType);
    return found == PlatformItemsDifficultyData.end() ? UnitItemDifficultyData::StandardDifficulty : found->Difficulty;
}

float UnitItemDifficultyDataContainer::GetDifficultyMultiplier(UnitType unitType) const {
    const float ratio = GetDifficulty(unitType) / UnitItemDifficultyData::StandardDifficulty;
    // Two straight lines that meet at 1 for the standard difficulty. Difficulty 25 has ratio 0.5
    // and gives 1.5; difficulty 75 has ratio 1.5 and gives 0.75.
    return ratio < 1 ? 2 - ratio : (3 - ratio) / 2;
}

std::string UnitItemDifficultyDataContainer::ToString() const {
    std::string text;
    for (const auto& item : PlatformItemsDifficultyData) text += item.ToString() + "\n";
    return text;
}

std::vector<UnitType> TaskDifficultySnapshot::GetActiveUnitTypes() const {
    std::vector<UnitType> types;
    for (const Task& task : Tasks) {
        for (const auto& item : task.Items) {
            if (std::ranges::count(types, item.UnitType) == 0) types.push_back(item.UnitType);
        }
    }
    return types;
}

void TaskDifficultySnapshot::AddBoardUnit(UnitType unitType, int zeroBasedLevel) {
    if (const auto units = FindUnits(Inventory, unitType, zeroBasedLevel); units != Inventory.end())
        return units->ChangeCount(1);
    // Inserting behind the last entry of the same or a lower level keeps the inventory sorted by
    // level. The entry itself stores a one-based level, hence the + 1.
    const auto place =
        std::ranges::upper_bound(Inventory, zeroBasedLevel, {}, &ElementItemCountingServerData::UnitLevel);
    Inventory.emplace(place, unitType, zeroBasedLevel + 1, 1);
}

std::string TaskDifficultySnapshot::GetBoardReport(UnitType unitType) const {
    std::string text = Format("Board state report : {0}", unitType);
    for (const auto& units : Inventory) {
        if (units.UnitType == unitType)
            text += Format("\nOn board Level: {0} -> Count: {1}", units.OneBasedUnitLevel, units.UnitCount);
    }
    return text;
}

UnitItemDifficultyDataContainer TaskDifficultySnapshot::Calculate() const {
    // All checks share one stock, so a task that asks for two types is checked the second time against what is left.
    Stock stock = Inventory;
    UnitItemDifficultyDataContainer result;
    for (UnitType type : GetActiveUnitTypes()) {
        const auto onProcess = MeanOfLacking(Tasks, TaskState::OnProcess, type, stock);
        // Runs even when onProcess has a value, and after it, so tasks in progress have first
        // claim on the stock.
        const auto notStarted = MeanOfLacking(Tasks, TaskState::NotStarted, type, stock);
        result.PlatformItemsDifficultyData.push_back(
            {type, onProcess.value_or(notStarted.value_or(UnitItemDifficultyData::StandardDifficulty))});
    }
    return result;
}

}  // namespace Tidewater
