/*
 * Gathers the day's tasks and the matching board units into a snapshot, lets a worker calculate
 * the difficulties from it, and publishes the answer in _container. The constructor makes the
 * first request itself, and the four subscribed events make further ones.
 */
#include "board/gameplay/drops/task_difficulty_manager.h"

#include "board/engine/saves/board_data_manager.h"
#include "core/logger.h"
#include "platform/runtime/executor.h"

namespace Tidewater {
namespace {

using Difficulties = UnitItemDifficultyDataContainer;

const ConsoleOutDebugLogUtil kLog("TaskDifficultyManager");

}  // namespace

TaskDifficultyManager::TaskDifficultyManager(const Services& services)
    : _board(services.board), _getDayTasks(services.getDayTasks) {
    const auto update = BindToLife([this] { UpdateData(); });
    services.completedDays.Subscribe(update);
    services.availableTasks.Subscribe(update);
    services.onUnitGenerate.Subscribe(update);
    services.onMergeComplete.Subscribe(update);
    UpdateData();
}

void TaskDifficultyManager::UpdateData() {
    TaskDifficultySnapshot snapshot{_getDayTasks()};
    for (UnitType type : snapshot.GetActiveUnitTypes()) {
        for (const auto& unit : _board.GetUnits(type)) snapshot.AddBoardUnit(type, unit->Level);
        kLog.Log(snapshot.GetBoardReport(type));
    }
    const auto publish = BindToLife([this, number = ++_lastRequested](Difficulties result) {
        // Answers may arrive out of order. If request 2 has been published before request 1
        // answers, 1 <= 2 drops the older result, so stale data never replaces newer.
        if (number <= _lastPublished) return;
        _lastPublished = number;
        _container = std::move(result);
        kLog.Log(_container.Value().ToString());
    });
    Executor::Compute<Difficulties>([snapshot = std::move(snapshot)] { return snapshot.Calculate(); }, publish);
}

}  // namespace Tidewater
