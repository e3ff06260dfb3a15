// How hard the day's tasks that lack a unit type are, and from that how often the type should drop: up to twice as
// often for easy tasks, down to half for hard ones. It works on plain values, so that it can run on a worker.
#pragma once

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

struct UnitItemDifficultyData {
    static constexpr float StandardDifficulty = 50;

    std::string ToString() const;

    Tidewater::UnitType UnitType{};
    float Difficulty = StandardDifficulty;
};

struct UnitItemDifficultyDataContainer {
    // The standard for a type that has no entry.
    float GetDifficulty(UnitType unitType) const;
    // 2 at difficulty 0, 1 at 50 and 0.5 at 100.
    float GetDifficultyMultiplier(UnitType unitType) const;
    std::string ToString() const;

    std::vector<UnitItemDifficultyData> PlatformItemsDifficultyData;
};

struct TaskDifficultySnapshot {
    enum class TaskState { OnProcess, NotStarted, Completed };
    struct Task {
        TaskState State = TaskState::NotStarted;
        int Difficulty = 0;
        std::vector<ElementItemCountingServerData> Items;
    };

    // The types that the tasks ask for, in the order of their first appearance.
    std::vector<UnitType> GetActiveUnitTypes() const;
    void AddBoardUnit(UnitType unitType, int zeroBasedLevel);
    std::string GetBoardReport(UnitType unitType) const;
    UnitItemDifficultyDataContainer Calculate() const;

    std::vector<Task> Tasks;
    // What stands on the board, lowest level first.
    std::vector<ElementItemCountingCalculableData> Inventory;
};

}  // namespace Tidewater
