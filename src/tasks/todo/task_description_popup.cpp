/*
 * Shows one to-do task and carries its claim through to the closing. StartUp fills in the items,
 * rewards and day progress, and offers either the claim or the way to the board, as the to-do list
 * decides. A claim may first pass through the smaller popup, which asks about units the board
 * lacks; after that the reward flights, the opener's completion command and the delayed closing
 * run side by side. A pending lesson is started once the popup is open, and is completed by a tap
 * or paused by the closing. The data object brings the services in and carries the play button's
 * answer back to the opener.
 */
#include "tasks/todo/task_description_popup.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "core/commands/flow.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/levels/popup_reward_item.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "platform/render/canvas.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "tasks/days/day_progress_container.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

using ClaimStep = KeystoneTutorialStepName;

// The order matters: TryStartTutorial takes the first step in this list that may start.
constexpr ClaimStep kClaimSteps[] = {ClaimStep::FirstTaskComplete, ClaimStep::SecondTaskComplete,
                                     ClaimStep::ThirdTaskComplete, ClaimStep::FifthTaskComplete};
// Closing is asked for 0.35 seconds into a claim, later than the 0.2 seconds of delay given to the
// flights, so the rewards are due to leave while the popup is still up.
constexpr float kCloseDelay = 0.35f;
constexpr float kFlightDelay = 0.2f;
constexpr float kFlightSeconds = 0.8f;

// The lessons of a player who has passed them all, as the popup is opened from the garden most of the game: then it
// says how it closes.
class LessonsPassed final : public ITutorialManager {
public:
    void StartStep(Step, SubStep) override {}
    void PauseStep(Step) override {}
    void CompleteStep(Step, SubStep, bool) override {}
    void SkipStep(Step) override {}
    bool IsStepComplete(Step) const override { return true; }
    bool IsStepInProgress(Step) const override { return false; }
    // This answer alone makes MayCloseByBackground true, so the sample shows the closing hint.
    bool IsAnyStepInProgress() const override { return false; }
    const ISafeAction<Step>& OnTutorialStepComplete() const override { return _onStepComplete; }
    const ISafeAction<>& OnTutorialProgressStateChanged() const override { return _onStateChanged; }

private:
    // The two accessors return references, so there must be objects behind them; nothing in this
    // class raises them.
    SafeAction<Step> _onStepComplete;
    SafeAction<> _onStateChanged;
};

// With the game's own lessons unless others are given.
TaskDescriptionPopupData SampleData(PopupSample& game, ITutorialManager* lessons) {
    auto& todoList = game.Get<TodoListManager>();
    // The sample takes the last task of the list, so the list must not be empty.
    const ToDoListTaskData& task = todoList.ServerData().TodoListData().back();
    // The popup brings these panels back as it closes, so the sample hides them first, as a real
    // opener does.
    game.HideHudPanels(TaskDescriptionPopup::HiddenPanels());
    const TaskDescriptionPopupData data = todoList.GetDescriptionData(task, todoList.GetFirstDecorPack(task.ID));
    // The tutorial manager is a reference member and cannot be pointed elsewhere afterwards, so
    // the data is built anew, field by field. A field added to the struct with a default value
    // must be copied here too, or the sample keeps that default.
    return {
        .TodoList = data.TodoList,
        .BoardDataManager = data.BoardDataManager,
        .PopupManager = data.PopupManager,
        .ElementViewAssetsManager = data.ElementViewAssetsManager,
        .ElementInfoManager = data.ElementInfoManager,
        .TutorialBaseManager = lessons ? *lessons : data.TutorialBaseManager,
        .TutorialStepController = data.TutorialStepController,
        .DayProgressManager = data.DayProgressManager,
        .HudVisibilityManager = data.HudVisibilityManager,
        .CollectableItemAnimationFactory = data.CollectableItemAnimationFactory,
        .TaskData = data.TaskData,
        .OnTaskComplete = data.OnTaskComplete,
        .DecorInformationPack = data.DecorInformationPack,
        .IsInDebug = data.IsInDebug,
    };
}

}  // namespace

// The popup's data holds the lessons by plain reference, so the shared pointer is handed to the
// sample game instead of ending with this expression.
REGISTER_POPUP(TaskDescriptionPopup,
               [](PopupSample& game) { return SampleData(game, game.Keep(std::make_shared<LessonsPassed>()).get()); });
// While a lesson of the opening runs, the lesson leads the way out and the popup keeps quiet about closing.
REGISTER_POPUP_STATE(TaskDescriptionPopup, InLesson, [](PopupSample& game) { return SampleData(game, nullptr); });
REGISTER_POPUP(NeedItemsForTaskPopup, [](PopupSample& game) {
    return NeedItemsForTaskPopupData{
        .ElementViewAssetsManager = game.Get<IItemViewAssetsManager>(),
        .InventoriedElements = {{UnitType::GardeningGloves, 3, 1}, {UnitType::GardeningTools, 5, 2}},
    };
});

void TaskDescriptionPopup::Awake() {
    _taskItemsList = {"Tasks/LargeTaskItem", Require("TaskItems")};
    _rewardItemsList = {"Tasks/RewardItem", Require("RewardItems")};
}

// The to-do list decides, not a count of units on the board. So a task may be claimable here while
// TryCompleteTask still finds units that the board lacks.
bool TaskDescriptionPopup::CanComplete() const {
    return Data().TodoList.IsTaskValidForClaim(Data().TaskData);
}

bool TaskDescriptionPopup::IsCloseButtonActive() const {
    return Popup::IsCloseButtonActive() && MayCloseByBackground();
}

// A running step blocks the closing only until the opening lessons are passed; after that, steps
// in progress no longer matter.
bool TaskDescriptionPopup::MayCloseByBackground() const {
    const ITutorialManager& tutorial = Data().TutorialBaseManager;
    return tutorial.IsFtueTutorialsPassed() || !tutorial.IsAnyStepInProgress();
}

void TaskDescriptionPopup::UpdateCloseHint() {
    Require("CloseHint").SetActive(MayCloseByBackground());
}

void TaskDescriptionPopup::StartUp() {
    // Reset on each start, not just at construction: a popup object that is started again would
    // otherwise drop its claim at once in CompleteTask.
    _isClaimed = false;
    BindButton("CompleteButton", Bind(&TaskDescriptionPopup::TryCompleteTask));
    // The flag is set before the closing because the opener reads it afterwards.
    BindButton("PlayButton", Bind([this] {
                   Data().IsPlayButtonPressed = true;
                   Close();
               }));
    auto& developerButton = Require<Button>("CompleteEditorButton");
    developerButton.SetActive(Data().IsInDebug);
    // This path skips both CanComplete and the question about missing units, and passes true on to
    // the opener's completion function.
    developerButton.SetOnClick(Bind([this] { CompleteTask(true); }));
    Require<DayProgressContainer>("DayProgress")
        .Init(*_soundManager, Data().DayProgressManager, Data().CollectableItemAnimationFactory);
    SetPopupItemsView();
}

void TaskDescriptionPopup::SetPopupItemsView() {
    // Exactly one of these two buttons shows. The choice is made at StartUp and is not made again
    // while the popup stays open.
    Require("CompleteButton").SetActive(CanComplete());
    Require("PlayButton").SetActive(!CanComplete());
    Require("CloseButton").SetActive(false);
    UpdateCloseHint();
    SetText("TaskText", Translate("ToDoList/" + Data().TaskData.LocalizationKey));
    // The title is the zone of the task's decor, so the pack must not be null.
    SetText("Title", MetaSceneZoneNameUtil::GetZoneNameLocalization(Data().DecorInformationPack->MetaSceneZoneName));
    InitTaskItems();
    InitRewardItems();
}

void TaskDescriptionPopup::InitTaskItems() {
    const ToDoListTaskData& task = Data().TaskData;
    const bool isLevelTask = task.TaskType == ToDoListTaskType::LevelUp;
    SetText("Hint", Translate(isLevelTask ? "TaskDescriptionPopup/ReachLevel" : "TaskDescriptionPopup/BringItems"));
    if (isLevelTask) Require<TaskLevelItem>("TargetLevel").Init(task.OneBasedTargetLevel);

    size_t index = 0;
    // Views are matched to elements by position, so the rows follow the order of the task's data.
    // A task without elements simply gets no rows.
    for (const ElementItemCountingServerData& element : task.TaskItemsData.ElementItems) {
        _taskItemsList.At(index++).Init(
            element, Data().ElementViewAssetsManager.GetSprite(element.UnitType, element.UnitLevel()),
            GetInfoAction(element), Data().TodoList.GetEnoughUnitCount(element),
            Data().TodoList.IsTaskCompleted(task.ID));
    }
}

void TaskDescriptionPopup::InitRewardItems() {
    const ToDoListTaskData& task = Data().TaskData;
    if (task.RewardXp > 0) Require<XpRewardItem>("XpReward").Init(static_cast<int>(task.RewardXp));
    size_t index = 0;
    for (const ElementItemCountingServerData& element : task.RewardsData.ElementItems) {
        _rewardItemsList.At(index++).Init(Data().ElementViewAssetsManager, element, GetInfoAction(element));
    }
}

Callback TaskDescriptionPopup::GetInfoAction(const ElementItemCountingServerData& element) {
    // The element is copied into the callback, which runs at a later tap, long after the loop that
    // asked for it.
    return Bind(
        [this, element] { Data().ElementInfoManager.ShowCorrectInfoPopup(element.UnitType, element.UnitLevel()); });
}

void TaskDescriptionPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    // The lesson comes before the hint: starting a step can change the answer of
    // MayCloseByBackground, and the hint set in StartUp would then be out of date.
    TryStartTutorial();
    UpdateCloseHint();
}

// Starts at most one lesson, and only for a claimable task. The lesson points at the claim button
// and lasts until the pointer's command ends, by a tap or by the closing.
void TaskDescriptionPopup::TryStartTutorial() {
    if (!CanComplete()) return;
    ITutorialManager& tutorial = Data().TutorialBaseManager;
    auto& button = Require<Button>("CompleteButton");
    // A name left from an earlier opening would make the closing pause a step that this opening
    // did not start.
    _tutorialStepName.reset();
    const ClaimStep* step =
        std::ranges::find_if(kClaimSteps, [&](ClaimStep candidate) { return tutorial.CanStartStep(candidate); });
    // All the conditions are checked before StartStep, so that no step is left running without a
    // pointer to finish it.
    if (step == std::end(kClaimSteps) || !button.IsActiveSelf() || !Data().TutorialStepController) return;

    _tutorialStepName = *step;
    tutorial.StartStep(*step);
    _currentTutorialStep = Data().TutorialStepController->StartButtonTapTutorialStep(
        {.Button = button, .YShiftRatio = 0, .Angle = 60, .StartFromCenter = true});
    StartFlow(_currentTutorialStep, Bind([this, &tutorial] {
                  // The name is gone when the popup closed without a tap.
                  if (_tutorialStepName) tutorial.CompleteStep(*_tutorialStepName);
                  // Cleared once the pointer is done, so that the closing does not end it a second
                  // time.
                  _currentTutorialStep.reset();
              }));
}

// Works out what the board lacks. If 5 units are needed and 3 are on the board, 2 remain and go
// into the question; if 3 are needed and 3 are there, 0 remain and the element is left out. The
// loop copies each element because it lowers the count, and the task's own data must stay as it
// is.
void TaskDescriptionPopup::TryCompleteTask() {
    std::vector<ElementItemCountingServerData> inventoried;
    for (ElementItemCountingServerData element : Data().TaskData.TaskItemsData.ElementItems) {
        element.UnitCount -= Data().BoardDataManager.GetUnitsCount(element.UnitType, element.UnitLevel());
        if (element.UnitCount > 0) inventoried.push_back(element);
    }
    // With nothing lacking there is nothing to ask, and the claim goes straight through.
    if (inventoried.empty()) return CompleteTask(false);
    Data().PopupManager.Show<NeedItemsForTaskPopup>({.ElementViewAssetsManager = Data().ElementViewAssetsManager,
                                                     .InventoriedElements = std::move(inventoried),
                                                     .ConfirmAction = Bind([this] { CompleteTask(false); })},
                                                    true);
}

void TaskDescriptionPopup::CompleteTask(bool isForce) {
    // The first call wins. A second tap, or a confirmation that comes after another claim, would
    // otherwise pay the rewards and complete the task again.
    if (std::exchange(_isClaimed, true)) return;
    // The braced list is evaluated from left to right before anything runs: the flights are built
    // from the task's data first, and then the opener's completion function is called for its
    // command.
    StartFlow(Parallel(
        {
            Action(Bind([this] { Require("CompleteButton").SetActive(false); })),
            Delayed(Action(Bind(&Popup::Close)), kCloseDelay),
            GetRewardFlightsCommand(),
            Data().OnTaskComplete(isForce),
        },
        1));
    SetCompleteCallback(Bind([this] { _soundManager->PlaySfx(SfxText::TaskStarDisappear); }));
}

CommandPtr TaskDescriptionPopup::GetRewardFlightsCommand() {
    CollectableItemAnimationUiFactory& factory = Data().CollectableItemAnimationFactory;
    const ToDoListTaskData& task = Data().TaskData;
    std::vector<CommandPtr> flights;
    // The number of flights so far doubles as the index of the reward's view. That holds only
    // while nothing else has been added, so the star's and the diamonds' flights must stay after
    // this loop.
    for (const ElementItemCountingServerData& element : task.RewardsData.ElementItems) {
        flights.push_back(factory.GetAnimationCommand(element, _rewardItemsList.At(flights.size()).GetNode(),
                                                      kFlightDelay, kFlightSeconds));
    }
    // The star level is raised by one for the flying unit: a result of 0 sends a star with 1 in
    // that place.
    const int starLevel = XpRewardItem::GetStarLevel(static_cast<int>(task.RewardXp));
    flights.push_back(factory.GetAnimationCommand({UnitType::Star, starLevel + 1, 1}, Require("XpReward"), kFlightDelay,
                                                  kFlightSeconds));
    // The button's position is read here, while the command is built, before the claim's first
    // action hides the button.
    flights.push_back(factory.GetDiamondVaultAnimationCommand(
        {UnitType::Diamonds, 2, 1}, ScreenPosition(Require("CompleteButton")), kFlightDelay, kFlightSeconds));
    return Parallel(flights);
}

void TaskDescriptionPopup::OnClosingStarted() {
    // The two managers are captured as references now, so the callback does not go through Data()
    // a frame later, when the closing is under way.
    const Callback letGo = Bind([this, &tutorial = Data().TutorialBaseManager, &hud = Data().HudVisibilityManager] {
        // A step that was completed in the meantime, as after a tap, is left alone; one still open
        // is paused so that it can come back.
        if (_tutorialStepName && !tutorial.IsStepComplete(*_tutorialStepName)) {
            // The name is cleared before the pointer is ended. Ending it runs the callback from
            // TryStartTutorial, which would otherwise record the paused step as completed.
            tutorial.PauseStep(*std::exchange(_tutorialStepName, std::nullopt));
            // The local copy keeps the pointer's command alive, since that same callback resets
            // the member while CompleteTutorial may still be running.
            if (const auto pointer = _currentTutorialStep) pointer->CompleteTutorial();
        }
        // The panels come back on every closing, with or without a lesson.
        hud.ChangePanelsVisibilityByType(HiddenPanels(), true);
    });
    // The frame's wait gives a tap that both ends the lesson and closes the popup time to record
    // its step first.
    StartFlow(Consecutive({OneFrame(), Action(letGo)}));
    Popup::OnClosingStarted();
}

void TaskDescriptionPopup::Dispose() {
    for (TaskItem* item : _taskItemsList) item->Dispose();
    // This view and the experience's are disposed even when the task never initialised them, so
    // their Dispose has to accept that.
    Require<TaskLevelItem>("TargetLevel").Dispose();
    for (PopupRewardItem* item : _rewardItemsList) item->Dispose();
    Require<XpRewardItem>("XpReward").Dispose();
    Require<DayProgressContainer>("DayProgress").Dispose();
}

void NeedItemsForTaskPopup::Awake() {
    _itemsList = {"Tasks/InventoriedItem", Require("Items")};
}

void NeedItemsForTaskPopup::StartUp() {
    BindButton("CancelButton", Bind(&Popup::Close));
    // Confirming runs the claim first and then closes this popup. Cancelling leaves the claim
    // unmarked, so the player can press the claim button again.
    BindButton("ConfirmButton", Bind([this] {
                   Data().ConfirmAction();
                   Close();
               }));
    size_t index = 0;
    for (const ElementItemCountingServerData& element : Data().InventoriedElements) {
        _itemsList.At(index++).Init(Data().ElementViewAssetsManager.GetSprite(element.UnitType, element.UnitLevel()));
    }
}

}  // namespace Tidewater
