/*
 * Chooses the active tasks from the sheet and answers whether they can be claimed.
 * SetAvailableTasks fills the active list, which the claim checks, the unit checkmarks and the
 * choice of disabled room stars then read, so it has to run before them and again when completions
 * change. Completion itself is not cached here but asked of the data manager each time. The lists
 * hold pointers to sheet rows, so the sheet must outlive them.
 */
#include "tasks/todo/todo_list_manager.h"

#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_hud.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "locations/game_location.h"
#include "platform/runtime/format.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/decor_packs.h"

namespace Tidewater {
namespace {

constexpr int kDefaultMaxTasksCount = 5;
// Stands in a row's blocker list to say that nothing blocks it.
constexpr const char* kNoBlockerId = "0";
constexpr const char* kRoomUnlockTaskId = "44";
// Active and disabled ones together.
constexpr size_t kRoomStarsCount = 2;
constexpr float kStarRefreshSeconds = 0.5f;

}  // namespace

// The base is initialised before the member, so `services` is read there before it is moved from.
// The active list stays empty until Init.
TodoListManager::TodoListManager(Services services)
    : TaskTypeBaseManager("TodoListManager", services.board, services.boardElementUnits),
      _services(std::move(services)) {
    _services.progress.GetDataManager().OnProgressChangedAction().Subscribe(
        Bind(&TodoListManager::UpdateToDoStarButtonsState));
    // Runs after any location change; SetDisabledTasks itself ignores those that do not end in the
    // building.
    _services.locations.OnLocationChangeFinished().Subscribe(Bind(&TodoListManager::SetDisabledTasks));
}

int TodoListManager::MaxActiveTasksCount() const {
    const std::string& text = _services.remoteConfig.GetData(RemoteConfigDataCustomKey::MaxTasksCount).Value;
    // Any integer is taken as it is, with no range check. Only text that does not parse falls back
    // to the default.
    if (const auto count = ParseInt(text)) return *count;
    _debugLogUtil.LogWarning("MaxTasksCount is not an integer: " + text);
    return kDefaultMaxTasksCount;
}

bool TodoListManager::IsRoomUnlocked() const {
    return IsTaskCompleted(kRoomUnlockTaskId);
}

// Rebuilds the list from nothing, so it can be called repeatedly. Completed and blocked rows are
// passed over without using up a place.
void TodoListManager::SetAvailableTasks() {
    _availableTasks.Clear();
    const int maxCount = MaxActiveTasksCount();
    for (const ToDoListTaskData& task : _services.sheet.TodoListData()) {
        if (IsTaskCompleted(task.ID) || IsBlocked(task)) continue;
        _availableTasks.Add(&task);
        // The test keeps a rebuild from adding a second star for a task that already has one.
        if (!_services.stars.IsToDoStarAvailable(task.ID)) _services.stars.TryAddToDoStarButton(task.ID);
        // A task that stays active across rebuilds is recorded and reported as started only the
        // first time.
        if (_services.data.Data().IsTaskNotStarted(task.ID)) {
            _services.data.AddStartedId(task.ID);
            SendAnalytics(task, true);
        }
        // With a limit of 5, the walk ends once the fifth task is in, so rows earlier in the sheet
        // take precedence.
        if (_availableTasks.Count() >= maxCount) break;
    }
}

// Beside a real blocker "0" counts as a task too, and so blocks for ever.
bool TodoListManager::IsBlocked(const ToDoListTaskData& task) const {
    // An empty list or a lone "0" does not block. With blockers "3" and "7", the task stays
    // blocked until both are completed.
    return std::ranges::any_of(task.BlockersId, [](const std::string& id) { return id != kNoBlockerId; }) &&
           !std::ranges::all_of(task.BlockersId, [this](const std::string& id) { return IsTaskCompleted(id); });
}

void TodoListManager::SetDisabledTasks() {
    // Elsewhere the last choice is kept, along with its stars.
    if (!_services.locations.IsAt(GameLocation::Building)) return;
    _services.stars.ClearDisabledStarButtons();
    _disabledRoomTasks.clear();
    // Tested after the clearing above, so a locked room ends up with no disabled tasks.
    if (!IsRoomUnlocked()) return;

    // Counts decors rather than tasks: an active task with two decors in the room counts as 2 and
    // leaves no place for disabled ones.
    const size_t activeCount =
        std::ranges::count_if(GetAllRoomTasks(), [this](const auto* task) { return IsActive(task); });
    for (const ToDoListTaskData* task : GetLockedRoomTasks()) {
        // With one active entry, the first locked one brings the sum to 2 and the loop stops at
        // the next.
        if (activeCount + _disabledRoomTasks.size() >= kRoomStarsCount) break;
        _disabledRoomTasks.push_back(task);
        _services.stars.TryAddDisabledStarButtons(*task);
    }
}

// A task is listed once for each of its decors in the first room.
ToDoTaskList TodoListManager::GetAllRoomTasks() const {
    const std::vector<DecorPackPtr> packs = _services.metaSceneData.GetDecorInformationPacks(MetaSceneZoneName::Room1);
    ToDoTaskList tasks;
    for (const ToDoListTaskData& task : _services.sheet.TodoListData()) {
        // Inserts the row's pointer as many times as a pack names its task, which is zero for
        // tasks outside the room.
        tasks.insert(tasks.end(), std::ranges::count(packs, task.ID, &DecorInformationPack::QuestID), &task);
    }
    return tasks;
}

ToDoTaskList TodoListManager::GetLockedRoomTasks() const {
    ToDoTaskList tasks = GetAllRoomTasks();
    std::erase_if(tasks, [this](const auto* task) { return IsActive(task) || IsTaskCompleted(task->ID); });
    return tasks;
}

// Rebuilds lost completions from the day progress, but only when none are saved. The second part
// runs either way and gives the decors of completed tasks their first variation.
void TodoListManager::RecoverData() {
    if (_services.data.Data().GetCompletedIds().empty()) {
        const DayProgressDataManager& days = _services.dayProgress.DataManager();
        int left = days.Days().GetPassedDaysTaskCount(days.Data().CompletedDays.Value());
        for (const ToDoListTaskData& task : _services.sheet.TodoListData()) {
            // Side tasks fail the first test and so do not use up the count. With 3 left and rows
            // day, side, day, day, day, the three earliest day rows are completed and the last is
            // not.
            if (!task.IsNotBelongDay && left-- > 0) _services.data.AddCompletedId(task.ID);
        }
    }
    for (const std::string& id : _services.data.Data().GetCompletedIds()) {
        for (const DecorPackPtr& pack : _services.metaSceneData.GetDecorsInformationPackByQuestId(id)) {
            pack->MetaSceneZoneItemData->ItemVariation = MetaSceneZoneItemVariation::First;
        }
    }
    // One save covers all the variations set above.
    _services.metaSceneData.SaveMetaSceneZoneItemChanges();
}

ToDoTaskList TodoListManager::GetTaskData(const std::vector<std::string>& ids) const {
    ToDoTaskList tasks;
    for (const std::string& id : ids) {
        if (const ToDoListTaskData* task = GetTaskData(id)) tasks.push_back(task);
    }
    return tasks;
}

ToDoTaskList TodoListManager::GetNotCompletedTasks(int maxCount, const TaskCondition& condition) const {
    ToDoTaskList tasks;
    for (const ToDoListTaskData& task : _services.sheet.TodoListData()) {
        // The condition is asked only about uncompleted rows. Blocked rows are not filtered out
        // here, so a caller that minds them must say so in the condition.
        if (IsTaskCompleted(task.ID) || !condition(task)) continue;
        tasks.push_back(&task);
        if (std::ssize(tasks) >= maxCount) break;
    }
    return tasks;
}

int TodoListManager::CountCompleted(bool isSideTask) const {
    // Ids without a row in the sheet drop out here and are counted neither as main nor as side
    // tasks.
    const ToDoTaskList completed = GetTaskData(_services.data.Data().GetCompletedIds());
    return static_cast<int>(std::ranges::count(completed, isSideTask, &ToDoListTaskData::IsNotBelongDay));
}

DecorPackPtr TodoListManager::GetFirstDecorPack(const std::string& taskId) const {
    const std::vector<DecorPackPtr> packs = _services.metaSceneData.GetDecorsInformationPackByQuestId(taskId);
    return packs.empty() ? nullptr : packs.front();
}

bool TodoListManager::IsDoItTask(const std::string& id) const {
    return std::ranges::any_of(_services.metaSceneData.GetDecorsInformationPackByQuestId(id),
                               [](const DecorPackPtr& pack) {
                                   return pack->MetaSceneDecorServerData.Type == MetaSceneServerDataItemType::DoIt;
                               });
}

bool TodoListManager::CanLevelUpAfterTaskComplete(const std::string& id) const {
    const ToDoListTaskData* task = GetTaskData(id);
    // Reaching the remainder exactly is enough: with 50 left, a reward of 50 levels up and 49 does
    // not. An unknown id gives false.
    return task && task->RewardXp >= _services.progress.GetDataManager().Data().Remaining();
}

const IUpdatingValue<int>& TodoListManager::Level() const {
    return _services.progress.GetDataManager().Data().Level();
}

bool TodoListManager::HasLevelFor(const ToDoListTaskData& task) const {
    return Level().Value() >= task.TargetLevel();
}

bool TodoListManager::IsTaskCanComplete(const std::string& id) const {
    const ToDoListTaskData* task = GetTaskData(id);
    return task && HasLevelFor(*task);
}

// A level task looks only at the level and an item task only at the units. Each listed element
// must be covered, so an item task with an empty list passes.
bool TodoListManager::IsTaskValidForClaim(const ToDoListTaskData& task) const {
    switch (task.TaskType) {
        case ToDoListTaskType::LevelUp: return HasLevelFor(task);
        case ToDoListTaskType::Items:
            return std::ranges::all_of(task.TaskItemsData.ElementItems,
                                       [this](const auto& element) { return HasEnoughUnit(element); });
    }
    // Reached only by a type that neither case handles, such as one newly added to the enum.
    throw std::out_of_range("TaskType");
}

bool TodoListManager::IsTaskValidForClaim(const std::string& id) const {
    const ToDoListTaskData* task = GetTaskData(id);
    return task && IsTaskValidForClaim(*task);
}

bool TodoListManager::HasAnyValidForClaim() const {
    return std::ranges::any_of(_availableTasks, [this](const auto* task) { return IsTaskValidForClaim(*task); });
}

bool TodoListManager::IsAnyRoomTaskValidForClaim() const {
    // A decor id without a pack counts as outside a room. One decor in a room is enough for the
    // task.
    const auto isInRoom = [this](const std::string& decorId) {
        const DecorPackPtr pack = _services.metaSceneData.FindDecorInformationPack(decorId);
        return pack && MetaSceneZoneNameUtil::IsRoom(pack->MetaSceneZoneName);
    };
    return std::ranges::any_of(_availableTasks, [&](const auto* task) {
        return IsTaskValidForClaim(*task) && std::ranges::any_of(task->AvailabilityDecorIds, isInRoom);
    });
}

bool TodoListManager::HasEnoughUnit(const ElementItemCountingServerData& element) const {
    return GetEnoughUnitCount(element) >= element.UnitCount;
}

int TodoListManager::GetEnoughUnitCount(const ElementItemCountingServerData& element) const {
    // Two units on the board and one in the inventory satisfy a need for 3.
    return _boardDataManager.GetUnitsCount(element.UnitType, element.UnitLevel()) +
           _services.inventory.GetUnitsCount(element);
}

bool TodoListManager::IsUnitValidForTask(KeystoneUnit& unit) const {
    const MergeableStorableData& data = unit.Data();
    if (!data.IsUnlocked()) return false;

    // Stays empty when no active task asks for this unit, which is different from a match. Needs
    // are not summed: if one task asks for 2 and another for 4, the result is 4.
    std::optional<int> mostNeeded;
    for (const ToDoListTaskData* task : _availableTasks) {
        for (const ElementItemCountingServerData& element : task->TaskItemsData.ElementItems) {
            if (element.Matches(data.UnitType, data.Level))
                mostNeeded = std::max(mostNeeded.value_or(0), element.UnitCount);
        }
    }
    if (!mostNeeded) return false;

    // Gives feedback only while the checkmark is not yet shown and the board holds no more than
    // the largest need: with 4 needed, the fourth unit gets it and a fifth does not. Units in the
    // inventory are not counted here, and the return value is true in both cases.
    if (!unit.VisualContainer().UnitHud().ToDoCheckmarkObjectState() &&
        *mostNeeded >= _boardDataManager.GetUnitsCount(data.UnitType, data.Level)) {
        _services.hapticFeedback.ShowHapticFeedback(HapticFeedbackType::Great, unit);
    }
    return true;
}

// Also runs on each progress change, through the subscription made in the constructor.
void TodoListManager::UpdateToDoStarButtonsState() {
    StartFlow(_services.stars.UpdateToDoStarButtonsState(kStarRefreshSeconds));
}

}  // namespace Tidewater
