// Keeps the drop weights of unit_item_difficulty.h up to date with the board and the day's tasks. Each request takes a
// snapshot and is worked out on a worker; until the first answer every type has the standard weight.
#pragma once

#include "board/gameplay/drops/unit_item_difficulty.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class IBoardDataManager;
class Mergeable;

class TaskDifficultyManager final : public Object {
public:
    struct Services {
        const IBoardDataManager& board;
        // The current day's rows, in order.
        Fn<std::vector<TaskDifficultySnapshot::Task>()> getDayTasks;
        // Each of these asks for a new calculation.
        const ISafeAction<>& completedDays;
        const ISafeAction<>& availableTasks;
        const ISafeAction<Mergeable&>& onUnitGenerate;
        const ISafeAction<Mergeable&>& onMergeComplete;
    };

    explicit TaskDifficultyManager(const Services& services);

    const IUpdatingValue<Tidewater::UnitItemDifficultyDataContainer>& UnitItemDifficultyDataContainer() const {
        return _container;
    }
    float GetDifficultyMultiplier(UnitType unitType) const {
        return _container.Value().GetDifficultyMultiplier(unitType);
    }
    void UpdateData();
    // Stops listening, and drops the answers that are still to come.
    void Dispose() { BeginNewLife(); }

private:
    const IBoardDataManager& _board;
    Fn<std::vector<TaskDifficultySnapshot::Task>()> _getDayTasks;
    UpdatingValue<Tidewater::UnitItemDifficultyDataContainer> _container;
    int _lastRequested = 0;
    int _lastPublished = 0;
};

}  // namespace Tidewater
