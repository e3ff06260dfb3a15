// How the to-do list opens a task, completes it and reports it.
#include "board/engine/units/units_queue.h"
#include "config/remote/remote_config_data.h"
#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "platform/runtime/format.h"
#include "tasks/days/day_progress_container.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/task_analytics.h"
#include "tasks/todo/decor_packs.h"
#include "tasks/todo/decor_variations.h"
#include "tasks/todo/task_description_popup.h"
#include "tasks/todo/to_do_task_tab.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Each Increase and its Decrease pass this same name.
constexpr const char* kBlockerSource = "GetTaskCompleteProcess";
constexpr float kDelayBeforeCollect = 0.25f;
constexpr float kDayBarFillSeconds = 0.3f;

// The row numbers whose completion has an event of its own.
constexpr int kAppsFlyerMilestones[] = {2, 3, 4, 5, 9, 10, 11, 16, 19, 23, 26, 39};
constexpr int kFirebaseMilestones[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 19, 23, 26, 29, 32, 35, 39};

// A task without a pack counts as having no variations.
bool HasMultiVariation(const DecorPackPtr& pack) {
    return pack && pack->MetaSceneDecorServerData.HasVariation;
}

// Number 1 goes to Firebase alone, 2 to both services, and 13 to neither.
void SendMilestone(IAnalyticsManager& analytics, int number) {
    const std::string name = Format("Task_{0}_Completed", number);
    if (std::ranges::count(kAppsFlyerMilestones, number) > 0)
        analytics.LogAppEvent(name, {}, {.source = AnalyticsSource::AppsFlyer});
    if (std::ranges::count(kFirebaseMilestones, number) > 0)
        analytics.LogAppEvent(name, {}, {.source = AnalyticsSource::Firebase});
}

}  // namespace

CommandPtr TodoListManager::CheckTaskInteraction(const ToDoListTaskData& task) {
    // While the experiment runs, a press completes the task directly, with no look at its decor
    // and no description popup.
    if (_services.isFtueExperimentActive.Value()) return GetDirectCompleteCommand(task);
    const DecorPackPtr pack = GetFirstDecorPack(task.ID);
    // A task without a decor pack has nothing to focus on or describe, so the press does nothing.
    if (!pack) return Action();
    return Consecutive({
        _services.focusOnDecor(pack, true),
        Action(Bind([this, task = &task, pack] { ShowTaskDescriptionPopup(*task, pack); })),
    });
}

// The star knows only its decor, and the pack's QuestID leads back to the task. A star whose task
// is not among the available ones opens nothing.
void TodoListManager::OnStarButtonPressed(const std::string& decorID) {
    const DecorPackPtr pack = _services.metaSceneData.GetDecorInformationPack(decorID);
    const auto task = std::ranges::find(_availableTasks, pack->QuestID, &ToDoListTaskData::ID);
    if (task != _availableTasks.end()) ShowTaskDescriptionPopup(**task, pack);
}

// The claim callback keeps the task's address, not a copy, so the task must outlive the popup. It
// passes on the popup's isForce but always claims with isImmediately false, which leaves the
// decor's variations open to choice.
TaskDescriptionPopupData TodoListManager::GetDescriptionData(const ToDoListTaskData& task, DecorPackPtr pack) {
    return {
        .TodoList = *this,
        .BoardDataManager = _boardDataManager,
        .PopupManager = _services.popups,
        .ElementViewAssetsManager = _services.elementViews,
        .ElementInfoManager = _services.elementInfo,
        .TutorialBaseManager = _services.tutorial,
        .TutorialStepController = _services.tutorialStepController.Value(),
        .DayProgressManager = _services.dayProgress,
        .HudVisibilityManager = _services.hud.HudVisibilityManager(),
        .CollectableItemAnimationFactory = _services.rewardFactory,
        .TaskData = task,
        .OnTaskComplete =
            Bind([this, task = &task, pack](bool isForce) { return GetClaimCommand(*task, pack, isForce, false); }),
        .DecorInformationPack = pack,
        .IsInDebug = _services.isQaModeActive,
    };
}

void TodoListManager::ShowTaskDescriptionPopup(const ToDoListTaskData& task, DecorPackPtr pack) {
    _services.hud.HudVisibilityManager().ChangePanelsVisibilityByType(TaskDescriptionPopup::HiddenPanels(), false);
    const AnyPopupData data = GetDescriptionData(task, std::move(pack));
    _services.popups.ShowPopup(PopupTypeOf<TaskDescriptionPopup>(), data, true)
        .SetCompleteCallback(Bind([this, data, id = task.ID] {
            // The flag is looked at when the popup completes, not when it is shown. The ID was
            // copied beforehand, so this step does not need the task itself.
            if (data.As<TaskDescriptionPopupData>()->IsPlayButtonPressed) _services.goToBoard(id);
        }));
}

TaskTabRequest TodoListManager::GetTaskTabData(bool isValidCheckNewItems) {
    const ToDoItemServices services{_services.sound, *this, _services.elementViews, _services.elementInfo,
                                    _services.isFtueExperimentActive};
    // The tab and the callback below share this one record: the tab writes the picked task into
    // it, and the callback reads it. If the player picked nothing, the pointer is still null and
    // no flow starts.
    const auto data = std::make_shared<ToDoTaskTabData>(services, _boardDataManager, isValidCheckNewItems);
    return {data, Bind([this, data] {
                if (data->SelectedToDoListTaskData) StartFlow(CheckTaskInteraction(*data->SelectedToDoListTaskData));
            })};
}

CommandPtr TodoListManager::GetClaimCommand(const ToDoListTaskData& task, DecorPackPtr pack, bool isForce,
                                            bool isImmediately) {
    // The list's own part of the claim is handed over as a function, for the game flow to place
    // among its other steps. The process takes its force, immediate and storyline values from that
    // call, not from the arguments given here.
    const TaskCompletion completion{
        .taskId = task.ID,
        .hasMultiVariation = HasMultiVariation(pack),
        .getTodoListProcess = Bind([this, task = &task, pack](bool force, bool immediately, bool hasStoryline) {
            return GetTaskCompleteProcess(*task, pack, force, immediately, hasStoryline);
        }),
    };
    return _services.getGameFlowProcess(completion, isForce, isImmediately);
}

CommandPtr TodoListManager::GetTaskCompleteProcess(const ToDoListTaskData& taskData, DecorPackPtr pack, bool isForce,
                                                   bool isImmediately, bool hasStoryline) {
    const ToDoListTaskData* task = &taskData;
    // An immediate completion offers no choice, even when the pack has variations.
    const bool hasChoice = HasMultiVariation(pack) && !isImmediately;
    const bool opensStarterPack =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::StarterPackTaskId).Value == task->ID;
    // The first flag covers the rewards, the second the change of decor. The starter pack's task
    // without variations, claimed in the usual way, sets both, so the blocker goes up and down
    // twice. With variations only the first is set, and the screen is free while the decor step
    // runs. An ordinary task without variations sets neither.
    const bool isBlockerNeeded = opensStarterPack || hasChoice;
    const bool isDecorBlocked = opensStarterPack && !isImmediately && !hasChoice;
    IBlocker& blocker = _services.hud.Blocker();
    // Paid by an action: a skipped factory may run twice.
    const auto rewardAnimation = std::make_shared<CommandPtr>();

    // The order matters. The ID is recorded as completed first, so the check of the day that
    // follows, the analytics and the rebuilt task lists all work from data that includes this
    // task. The reward command is made in an action and only handed out by the lazy step after it,
    // and listeners to the completion hear of it last, once the decor step is over.
    return Consecutive(
        {
            Action(Bind([this, task, pack, isForce] {
                _debugLogUtil.Log(Format("GetTaskCompleteProcess\nTaskID:{0}\nDecorInformationPack{1}", task->ID,
                                         pack ? pack->ToString() : ""));
                _onTaskCompleteStartAction.Invoke(*task);
                // A forced completion leaves the units that the task asks for where they are.
                if (!isForce) RemoveTaskUnitItems(task->TaskItemsData);
                _services.data.AddCompletedId(task->ID);
            })),
            isBlockerNeeded ? blocker.Increase(kBlockerSource) : nullptr,
            Action(Bind([this, task, rewardAnimation, hasMore = isBlockerNeeded || hasStoryline] {
                *rewardAnimation = GetTaskRewards(*task, hasMore || _services.dayProgress.IsCurrentDayCompleted());
            })),
            Lazy(Bind([rewardAnimation] { return *rewardAnimation; })),
            Lazy(Bind([this, task] { return GetStarAndDayBarCommand(task->ID); })),
            isBlockerNeeded ? blocker.Decrease(kBlockerSource) : nullptr,
            Action(Bind([this, task] {
                SendAnalytics(*task, false);
                _services.stars.TryRemoveToDoStarButton(task->ID);
                SetAvailableTasks();
                SetDisabledTasks();
            })),
            isDecorBlocked ? blocker.Increase(kBlockerSource) : nullptr,
            pack ? _services.decors.GetCheckVariationCommand(*pack->MetaSceneZoneItemData,
                                                             {.isForce = true,
                                                              .visibility = task->DecorsVisibilityData,
                                                              .isImmediately = isImmediately,
                                                              .hasStoryline = hasStoryline})
                 : nullptr,
            isDecorBlocked ? blocker.Decrease(kBlockerSource) : nullptr,
            Action(Bind([this, task, isImmediately] { _taskCompleteAction.Invoke({task->ID, isImmediately}); })),
        },
        1);
}

// The bar of a finished day is left to the day's end.
CommandPtr TodoListManager::GetStarAndDayBarCommand(const std::string& taskId) {
    // There may be no bar on show either; then only the star is disabled.
    DayProgressContainer* bar = _services.dayProgress.IsCurrentDayCompleted() ? nullptr : _services.getDayBar();
    return Parallel(
        {_services.stars.DisableTaskStar(taskId), bar ? bar->GetFillProgressCommand(kDayBarFillSeconds) : nullptr});
}

CommandPtr TodoListManager::GetTaskRewards(const ToDoListTaskData& task, bool isBlockerNeeded) {
    // One unit for each entry, whatever its count.
    for (const ElementItemCountingServerData& reward : task.RewardsData.ElementItems)
        _services.unitsQueue.AddUnit(reward.UnitType, reward.UnitLevel());
    // The units above are queued as soon as this method is called, while the star progress is
    // added by the returned command. Each call therefore queues the units again, even if its
    // command is never played.
    return _services.progress.IncrementProgressWithAutoLevelUp(ProgressType::Star, task.RewardXp, kDelayBeforeCollect,
                                                               isBlockerNeeded);
}

// Building this command already queues the unit rewards and marks the ID, so the caller must play
// what it gets. The mark is lifted by the last step; by then the ID is among the completed ones,
// and the first half of the check below turns away further presses.
CommandPtr TodoListManager::GetDirectCompleteCommand(const ToDoListTaskData& taskData) {
    // The button stays live through the animation, and a second press must not pay again.
    if (IsTaskCompleted(taskData.ID) || !_directlyCompletingIds.insert(taskData.ID).second) return Action();
    return Consecutive({
        GetTaskRewards(taskData, false),
        Action(Bind([this, task = &taskData] {
            // Unlike the claim through the popup, this path takes the task's units in every case.
            // The completed ID goes in before the two lists are set again.
            RemoveTaskUnitItems(task->TaskItemsData);
            _services.data.AddCompletedId(task->ID);
            SetAvailableTasks();
            SetDisabledTasks();
            // A task may have no decor; it is then completed without a change to the place.
            if (const DecorPackPtr pack = GetFirstDecorPack(task->ID))
                _services.decors.ForceChangeDecorVariation(*pack);
            // The true marks the completion as immediate, as the other path does with its
            // isImmediately.
            _taskCompleteAction.Invoke({task->ID, true});
        })),
        // The board refills its first-time drops here, as after a claim in the garden; without it the next guided
        // drops have nothing to drop.
        Lazy(Bind([this]() -> CommandPtr {
            // The hook is optional: when it is not set, the null leaves this step out.
            return _services.getTaskCompletePostProcess ? _services.getTaskCompletePostProcess() : nullptr;
        })),
        Action(Bind([this, id = taskData.ID] { _directlyCompletingIds.erase(id); })),
    });
}

// Reports a start or a completion twice: in the standard event, and in an Amplitude event whose
// name depends on main or side task and on start or completion. The task must already have its
// local data, since the start time is read from there.
void TodoListManager::SendAnalytics(const ToDoListTaskData& task, bool isStarted) {
    using Event = TaskAnalyticsUtil::EventAnalyticsText;
    using Parameter = TaskAnalyticsUtil::ParameterAnalyticsText;
    const DateTime start = _services.data.Data().GetLocalTaskData(task.ID)->StartDateTimeTicks;
    // A start has no duration yet, so it reports zero in the standard event and leaves the
    // parameter out for Amplitude.
    const TimeSpan duration = isStarted ? TimeSpan::Zero() : Clock::Now() - start;
    const bool isMain = !task.IsNotBelongDay;
    // Rows count from one here: the task at index 0 is number 1. Side tasks take up numbers too.
    const int number = GetIndexByID(task.ID) + 1;
    const int mainCount = GetCompletedMainTasksCount();

    AnalyticsParameters standard{
        {Parameter::TaskId, task.ID},
        {Parameter::TaskNumber, number},
        {Parameter::TaskState, isStarted ? "Started" : "Completed"},
        {Parameter::TaskDuration, duration.TotalSeconds()},
    };
    if (isMain) standard.Set(Parameter::TaskMainCount, mainCount);
    standard.Merge(_services.progressReport.GetAnalyticsReport(TaskAnalyticsUtil::Key, start));
    _services.analytics.LogAppEvent(Event::Task, standard, {.addStandardParams = true});

    AnalyticsParameters amplitude{{Parameter::ID, task.ID}};
    // Minutes here, but seconds in the standard event: a task that took 90 seconds sends 1.5 here
    // and 90 there.
    if (!isStarted) amplitude.Set(Parameter::Duration, duration.TotalMinutes());
    // The index means two things: for a main task the count of completed main tasks, for a side
    // task its row number.
    amplitude.Set(Parameter::Index, isMain ? mainCount : number);
    if (isMain) _services.currencies.AddCurrentBalanceParams(amplitude);
    const Event started = isMain ? Event::MainTaskStarted : Event::SideTaskStarted;
    const Event completed = isMain ? Event::MainTaskCompleted : Event::SideTaskCompleted;
    _services.analytics.LogAppEvent(isStarted ? started : completed, amplitude, {.source = AnalyticsSource::Amplitude});

    // The day begins with the start of a main task while no main task has been completed.
    if (isMain && isStarted && mainCount == 0) _services.dayProgress.StartDay();
    // Milestones go by row number, not by the count of main tasks. A side task in row 3 sends
    // none, so Task_3_Completed is then never sent.
    if (isMain && !isStarted) SendMilestone(_services.analytics, number);
}

}  // namespace Tidewater
