// Runs the to-do list: which rows of the sheet are active, whether one can be claimed with the units on the board and
// in the inventory, and how a task is opened and completed.
#pragma once

#include <set>

#include "core/saves/data_recovery.h"
#include "locations/estate/decor_state.h"
#include "tasks/task_type_base_manager.h"
#include "tasks/todo/to_do_stars.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class CustomProgressManager;
class DayProgressContainer;
class DayProgressManager;
class GameplayProgressReportManager;
class HapticFeedbackManager;
class IAnalyticsManager;
class ICurrenciesManager;
class IDecorPacks;
class IDecorVariations;
class IElementInfoManager;
class IHudManager;
class IInventoryDataManager;
class IItemViewAssetsManager;
class ILocationChangeBaseManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class ITutorialManager;
class IUnitsQueueBaseManager;
class KeystoneUnit;
class TutorialStepController;
struct TaskCompletion;
struct TaskDescriptionPopupData;

class ITodoListManager : public virtual ITaskTabSource {
public:
    using TaskCondition = Fn<bool(const ToDoListTaskData&)>;

    // The active tasks, in the order of the sheet.
    virtual const IUpdatingValue<ToDoTaskList>& AvailableTasks() const = 0;
    virtual TodoListDataManager& DataManager() const = 0;
    virtual bool IsToDoListAvailable() const = 0;
    virtual const ISafeAction<const ToDoListTaskData&>& OnTaskCompleteStartAction() const = 0;
    // After the decor has been placed.
    virtual const ISafeAction<const CompletedTaskData&>& TaskCompleteAction() const = 0;

    // Null, or left out, for an id that no row has.
    virtual const ToDoListTaskData* GetTaskData(const std::string& id) const = 0;
    virtual ToDoTaskList GetTaskData(const std::vector<std::string>& ids) const = 0;
    virtual int GetIndexByID(const std::string& id) const = 0;
    virtual ToDoTaskList GetNotCompletedTasks(int maxCount, const TaskCondition& condition) const = 0;
    virtual int GetCompletedSideTasksCount() const = 0;
    virtual bool IsTaskCompleted(const std::string& id) const = 0;
    // From the tap on its item until the location has done with it.
    virtual bool IsTaskBeingClaimedDirectly(const std::string& id) const = 0;
    virtual bool IsDoItTask(const std::string& id) const = 0;

    // Whether the player has the task's level. A task for units asks for none.
    virtual bool IsTaskCanComplete(const std::string& id) const = 0;
    virtual bool IsTaskValidForClaim(const ToDoListTaskData& task) const = 0;
    virtual bool IsTaskValidForClaim(const std::string& id) const = 0;
    // On the board and in the inventory together.
    virtual bool HasEnoughUnit(const ElementItemCountingServerData& element) const = 0;
    virtual int GetEnoughUnitCount(const ElementItemCountingServerData& element) const = 0;

    // Brings the player to the task's decor and opens its description.
    virtual CommandPtr CheckTaskInteraction(const ToDoListTaskData& task) = 0;

    virtual void UpdateToDoStarButtonsState() = 0;
    virtual CommandPtr UpdateToDoStarButtonsIntractabilityState(bool isInteractable) = 0;
    virtual CommandPtr ChangeToDoStarsVisibility(bool state) = 0;
};

class TodoListManager final : public TaskTypeBaseManager, public ITodoListManager, public IDataRecoverable {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        IDecorVariations& decors;
        TodoListDataManager& data;
        CustomProgressManager& progress;
        IAnalyticsManager& analytics;
        const IRemoteConfigData& remoteConfig;
        const IItemViewAssetsManager& elementViews;
        IBoardDataManager& board;
        BoardElementUnitsManager& boardElementUnits;
        IElementInfoManager& elementInfo;
        IDecorPacks& metaSceneData;
        IUnitsQueueBaseManager& unitsQueue;
        ITutorialManager& tutorial;
        DayProgressManager& dayProgress;
        const ILocationChangeBaseManager& locations;
        GameplayProgressReportManager& progressReport;
        // While it is on, a task is completed straight from the board.
        const IUpdatingValue<bool>& isFtueExperimentActive;
        // Moves the camera to the decor, or changes the location or the room to get there.
        Fn<CommandPtr(DecorPackPtr pack, bool withPlayerMove)> focusOnDecor;
        IToDoStarItemsManager& stars;
        const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
        CollectableItemAnimationUiFactory& rewardFactory;
        const ToDoListServerData& sheet;
        const HapticFeedbackManager& hapticFeedback;
        const IInventoryDataManager& inventory;
        IHudManager& hud;
        // The day's bar on the HUD.
        Fn<DayProgressContainer*()> getDayBar;
        Fn<void(const std::string& targetTaskId)> goToBoard;
        // The game flow's process, of which this manager's is one step.
        Fn<CommandPtr(const TaskCompletion&, bool isForce, bool isImmediately)> getGameFlowProcess;
        // What the current location and the timed features do after any claim, the direct one included.
        Fn<CommandPtr()> getTaskCompletePostProcess;
        bool isQaModeActive = false;
    };

    explicit TodoListManager(Services services);
    void Init() { SetAvailableTasks(); }

    const IUpdatingValue<ToDoTaskList>& AvailableTasks() const override { return _availableTasks; }
    TodoListDataManager& DataManager() const override { return _services.data; }
    bool IsToDoListAvailable() const override { return true; }
    const ISafeAction<const ToDoListTaskData&>& OnTaskCompleteStartAction() const override {
        return _onTaskCompleteStartAction;
    }
    const ISafeAction<const CompletedTaskData&>& TaskCompleteAction() const override { return _taskCompleteAction; }
    IToDoStarItemsManager& ToDoStarItemsManager() { return _services.stars; }
    const ToDoListServerData& ServerData() const { return _services.sheet; }
    // The room tasks that come next, as last chosen in the building.
    const ToDoTaskList& DisabledRoomTasks() const { return _disabledRoomTasks; }
    int MaxActiveTasksCount() const;
    bool IsRoomUnlocked() const;

    void SetAvailableTasks();
    void SetDisabledTasks();
    void RecoverData() override;

    const ToDoListTaskData* GetTaskData(const std::string& id) const override {
        return _services.sheet.GetDataById(id);
    }
    ToDoTaskList GetTaskData(const std::vector<std::string>& ids) const override;
    int GetIndexByID(const std::string& id) const override { return _services.sheet.GetIndexById(id); }
    ToDoTaskList GetNotCompletedTasks(int maxCount, const TaskCondition& condition) const override;
    int GetCompletedMainTasksCount() const { return CountCompleted(false); }
    int GetCompletedSideTasksCount() const override { return CountCompleted(true); }
    bool IsTaskCompleted(const std::string& id) const override { return _services.data.Data().IsTaskCompleted(id); }
    bool IsTaskBeingClaimedDirectly(const std::string& id) const override {
        return _directlyCompletingIds.contains(id);
    }
    bool IsDoItTask(const std::string& id) const override;
    bool CanLevelUpAfterTaskComplete(const std::string& id) const;
    // The player's level, which level tasks wait for.
    const IUpdatingValue<int>& Level() const;

    bool IsTaskCanComplete(const std::string& id) const override;
    bool IsTaskValidForClaim(const ToDoListTaskData& task) const override;
    bool IsTaskValidForClaim(const std::string& id) const override;
    bool HasAnyValidForClaim() const;
    bool IsAnyRoomTaskValidForClaim() const;
    bool HasEnoughUnit(const ElementItemCountingServerData& element) const override;
    int GetEnoughUnitCount(const ElementItemCountingServerData& element) const override;
    // Whether the unit earns a checkmark. One that has just earned it is praised.
    bool IsUnitValidForTask(KeystoneUnit& unit) const;

    CommandPtr CheckTaskInteraction(const ToDoListTaskData& task) override;
    void OnStarButtonPressed(const std::string& decorID);
    TaskTabRequest GetTaskTabData(bool isValidCheckNewItems) override;
    TaskDescriptionPopupData GetDescriptionData(const ToDoListTaskData& task, DecorPackPtr pack);

    void UpdateToDoStarButtonsState() override;
    CommandPtr UpdateToDoStarButtonsIntractabilityState(bool isInteractable) override {
        return _services.stars.UpdateToDoStarButtonsIntractabilityState(isInteractable);
    }
    CommandPtr ChangeToDoStarsVisibility(bool state) override {
        return _services.stars.ChangeToDoStarsVisibility(state);
    }

    // The whole of a claim: this manager's process inside the game flow's. The pack may be null. `isForce` takes no
    // units, and `isImmediately` leaves out the choice of a look and the story.
    CommandPtr GetClaimCommand(const ToDoListTaskData& task, DecorPackPtr pack, bool isForce, bool isImmediately);
    CommandPtr GetTaskCompleteProcess(const ToDoListTaskData& task, DecorPackPtr pack, bool isForce, bool isImmediately,
                                      bool hasStoryline);
    // Pays now; the command shows the experience.
    CommandPtr GetTaskRewards(const ToDoListTaskData& task, bool isBlockerNeeded);
    // The decor that carries the task's star, or null.
    DecorPackPtr GetFirstDecorPack(const std::string& taskId) const;
    // The tasks of the first room that are neither active nor done.
    ToDoTaskList GetLockedRoomTasks() const;

private:
    bool IsBlocked(const ToDoListTaskData& task) const;
    bool IsActive(const ToDoListTaskData* task) const { return _availableTasks.Contains(task); }
    bool HasLevelFor(const ToDoListTaskData& task) const;
    int CountCompleted(bool isSideTask) const;
    ToDoTaskList GetAllRoomTasks() const;
    void ShowTaskDescriptionPopup(const ToDoListTaskData& task, DecorPackPtr pack);
    CommandPtr GetStarAndDayBarCommand(const std::string& taskId);
    CommandPtr GetDirectCompleteCommand(const ToDoListTaskData& task);
    void SendAnalytics(const ToDoListTaskData& task, bool isStarted);

    Services _services;
    UpdatingList<const ToDoListTaskData*> _availableTasks;
    ToDoTaskList _disabledRoomTasks;
    // Paid for, and waiting for their animation to end.
    std::set<std::string> _directlyCompletingIds;
    SafeAction<const ToDoListTaskData&> _onTaskCompleteStartAction;
    SafeAction<const CompletedTaskData&> _taskCompleteAction;
};

}  // namespace Tidewater
