#include "tutorials/estate/estate_step_controllers.h"

#include "config/remote/experiments_manager.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "economy/collection/element_collection_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/meta_location_data.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/widgets/button.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

constexpr const char* kTaskBeforeRoomTutorials = "8";

std::optional<KeystoneTutorialStepName> FirstThatCanStart(const ITutorialManager& tutorial,
                                                          std::initializer_list<KeystoneTutorialStepName> steps) {
    for (const auto step : steps) {
        if (tutorial.CanStartStep(step)) return step;
    }
    return std::nullopt;
}

}  // namespace

CommandPtr KeystoneMetaTutorialStepController::GetTutorials() {
    const bool isNewPlayer = Tutorial().CanStartStep(Intro) && !Tutorial().IsStepComplete(SecondMerge);
    const bool hasMetaData = dynamic_cast<const MetaLocationData*>(Shared().locations.LocationData().Value().get());
    return Consecutive({
        isNewPlayer ? GetIntroTutorialCommand() : nullptr,
        StartRegularTutorials(),
        _services.experiments.IsOnFTUEExperimentActive() ? StartExperimentTutorials() : nullptr,
        TryStartRoomEnterTutorial(),
        // Also on an arrival for a decor, the usual way back from the board, once its claim is over: the book stands in
        // the garden from the moment it is due, and a player who left before its tutorial began is shown it on return.
        !hasMetaData          ? nullptr
        : IsEnteredForDecor() ? GetCollectionBookAfterClaim()
                              : TryStartCollectionBook(),
        TryStartPermanentEvent(),
    });
}

// A player may open the short event's board while the claim's flow goes on. The buttons that these point at are hidden
// behind it, and their blockers would leave the board no way to close: they wait until the player has closed it.
CommandPtr KeystoneMetaTutorialStepController::GetTaskCompletePostProcess() {
    return Consecutive({WaitWhile(_services.isEventBoardOpen, 0), TryStartGoToGameplayTutorials(),
                        TryStartRoomEnterTutorial(), TryStartPermanentEvent(), TryStartCollectionBook()});
}

// The player can leave while a flow of the garden still runs (Play pressed while the camera goes to the next star):
// the change's target is set at the press, and from then on no step may start under its curtain.
bool KeystoneMetaTutorialStepController::IsLeavingGarden() const {
    return !IsInitialized() || !Shared().locations.IsAt(GameLocation::Meta);
}

bool KeystoneMetaTutorialStepController::IsEnteredForDecor() const {
    const auto* data = dynamic_cast<const MetaLocationData*>(Shared().locations.LocationData().Value().get());
    return data && data->DecorData;
}

CommandPtr KeystoneMetaTutorialStepController::GetIntroTutorialCommand() {
    return Consecutive(
        {GetStartStepCommand(Intro), Delay(0, 3), GetGoToGameplayCommand(false), GetCompleteStepCommand(Intro)});
}

// For a player who has come back with a guided task still to claim, or to an opening that goes on on the board: one who
// left in the middle of a stage, or after a claim, where the hand that a claim puts on the board button is gone with
// the last run. In the experiment the stages do not come back to the garden, and its own tutorial takes over there.
CommandPtr KeystoneMetaTutorialStepController::StartRegularTutorials() {
    const auto isDue = [this](Step merge, Step claim) {
        return Tutorial().IsStepComplete(merge) && Tutorial().CanStartStep(claim);
    };
    const bool isClaimDue = isDue(SecondMerge, FirstTaskComplete) || isDue(ThirdMerge, SecondTaskComplete) ||
                            isDue(FourthMerge, ThirdTaskComplete);
    const bool isOpeningUnderWay = Tutorial().IsStepComplete(Intro) && Tutorial().CanStartStep(FifthTaskComplete) &&
                                   !_services.experiments.IsOnFTUEExperimentActive();
    return (isClaimDue || isOpeningUnderWay) && !IsEnteredForDecor() ? GetGoToGameplayCommand(false) : nullptr;
}

CommandPtr KeystoneMetaTutorialStepController::StartExperimentTutorials() {
    const bool isOver = Shared().todoList.IsTaskCompleted(_services.experiments.FTUEExperimentLastTaskId());
    if (!isOver || !Tutorial().CanStartStep(FifthTaskComplete)) return nullptr;
    return GetStartingTasksCompleteTutorialCommand(FifthTaskComplete, false);
}

CommandPtr KeystoneMetaTutorialStepController::GetStartingTasksCompleteTutorialCommand(Step step, bool isImmediate) {
    ToDoStarButton* star = Shared().stars.TryGetAvailableStarButton();
    if (!star) return nullptr;
    const CommandPtr start = Tutorial().IsStepInProgress(step) ? nullptr : GetStartStepCommand(step);
    if (IsEnteredForDecor()) return start;

    const Callback afterPopup = Bind([this, step] {
        if (!Tutorial().IsStepComplete(step))
            return void(StartFlow(GetStartingTasksCompleteTutorialCommand(step, true)));
        Shared().todoList.TaskCompleteAction().SetOneTimeAction(
            Bind([this] { StartFlow(TryStartGoToGameplayTutorials()); }));
    });
    return Consecutive({
        start,
        isImmediate ? nullptr : Hud().Blocker().GetDelayBlocker("GetStartingTasksCompleteTutorialCommand", 0.5f),
        GetOpenTaskCommand(star),
        Delay(1),
        Action(Bind([this, afterPopup] { Shared().popups.DoWhenLastPopupCloses(afterPopup); })),
    });
}

CommandPtr KeystoneMetaTutorialStepController::TryStartGoToGameplayTutorials() {
    return If(Bind([this] { return !Tutorial().IsStepComplete(FifthTaskComplete); }),
              Just(GetGoToGameplayCommand(false)));
}

CommandPtr KeystoneMetaTutorialStepController::TryStartRoomEnterTutorial() {
    const auto step = FirstThatCanStart(Tutorial(), {EnterRoomButton1, EnterRoomButton2});
    if (!step || !Shared().todoList.IsAnyRoomTaskValidForClaim() || !Shared().todoList.IsRoomUnlocked()) return nullptr;
    return Lazy(Bind([this, step = *step]() -> CommandPtr {
        if (IsLeavingGarden() || !Tutorial().CanStartStep(step)) return nullptr;
        return Consecutive({
            GetStartStepCommand(step),
            Lazy(Bind(&KeystoneMetaTutorialStepController::GetRoomButtonTapTutorialCommand)),
            GetCompleteStepCommand(step),
        });
    }));
}

CommandPtr KeystoneMetaTutorialStepController::GetRoomButtonTapTutorialCommand() {
    return StartButtonTapTutorialStep(
        {.Button = Hud().MetaPanel().RoomEnterButton(), .IsUnderPopups = true, .YShiftRatio = 0, .Angle = -130});
}

// The collection's popup carries the step on, and ends it.
CommandPtr KeystoneMetaTutorialStepController::TryStartCollectionBook() {
    return Lazy(Bind([this]() -> CommandPtr {
        if (IsLeavingGarden() || !_services.elementCollection.IsFeatureActive() ||
            Tutorial().IsStepComplete(CollectionBook) || Tutorial().IsStepInProgress(CollectionBook)) {
            return nullptr;
        }
        StartStep(CollectionBook);
        return MakeCurrent(StartButtonTapTutorialStep(
            {.Button = Hud().ElementCollectionButton().InnerButton(),
             .IsUnderPopups = true,
             .YShiftRatio = 0,
             .Angle = -130,
             .IsBlocker = true,
             .StartFromCenter = true,
             .TutorialHintBannerData = {{"CollectionBook_1", "01", TutorialHintBannerPosition::Center}}}));
    }));
}

// An arrival for a decor brings the player to a claim, and the book waits for it to be over, story and all. Once the
// story ends it is offered in the same frame, before the player can be on the way back to the board: the offer after
// the claim's last steps comes too late for one who leaves at once. A claim without a story leaves it to that offer.
CommandPtr KeystoneMetaTutorialStepController::GetCollectionBookAfterClaim() {
    return Action(Bind([this] {
        if (Tutorial().IsStepComplete(CollectionBook)) return;
        if (_services.storyline.HasAnyStartedStory().Value()) return QueueCollectionBookAfterStory();
        Shared().todoList.TaskCompleteAction().SetOneTimeAction(Bind([this](const CompletedTaskData& task) {
            if (task.IsForceCompleted || !_services.storyline.HasStoryline(task.ID)) return;
            const IUpdatingValue<bool>& story = _services.storyline.HasAnyStartedStory();
            if (story.Value()) return QueueCollectionBookAfterStory();
            story.UnsubscribeAll(_claimStoryWatch);
            story.Subscribe(_claimStoryWatch.Bind([this, &story] {
                if (!story.Value()) return;
                story.UnsubscribeAll(_claimStoryWatch);
                QueueCollectionBookAfterStory();
            }));
        }));
    }));
}

// Through the idle queue, which also waits for a popup that the story's end leaves open.
void KeystoneMetaTutorialStepController::QueueCollectionBookAfterStory() {
    _services.storyline.DoWhenStorylineBlockComplete(
        Bind([this] { _services.gameFlowEnd.DoWhenGameFlowComplete(TryStartCollectionBook()); }));
}

void KeystoneMetaTutorialStepController::Dispose() {
    _services.storyline.HasAnyStartedStory().UnsubscribeAll(_claimStoryWatch);
    KeystoneTutorialStepController::Dispose();
}

// The events' popup completes the first step.
CommandPtr KeystoneMetaTutorialStepController::TryStartPermanentEvent() {
    return Lazy(Bind([this]() -> CommandPtr {
        if (IsLeavingGarden() || !_services.hasAnyAvailablePermanentEvent() ||
            !Tutorial().CanStartStep(PermanentEventStart)) {
            return nullptr;
        }
        StartStep(PermanentEventStart);
        return Consecutive({
            Parallel({
                // No dark cover: the garden's welcome may start it just as a claimed task's story begins, and the
                // story must still take its taps.
                StartButtonTapTutorialStep({.Button = Hud().MetaPanel().PermanentEventsButton(),
                                            .IsUnderPopups = true,
                                            .YShiftRatio = 0,
                                            .Angle = 60,
                                            .IsBlocker = false,
                                            .StartFromCenter = true}),
                std::make_shared<LastPopupCloseAwaiterCommand>(Shared().popups, "PermanentEventsPopup"),
            }),
            Lazy(Bind(&KeystoneMetaTutorialStepController::TryEnterPermanentEvent)),
        });
    }));
}

CommandPtr KeystoneMetaTutorialStepController::TryEnterPermanentEvent() {
    if (IsLeavingGarden() || !_services.hasActivePermanentEvent() || !Tutorial().CanStartStep(PermanentEventEnter) ||
        !Tutorial().IsStepComplete(PermanentEventStart)) {
        return nullptr;
    }
    return Consecutive({
        GetStartStepCommand(PermanentEventEnter),
        OneFrame(),
        StartButtonTapTutorialStep(
            {.Button = Hud().MetaPanel().PermanentEventHudButton().GetComponentInChildren<Button>(),
             .IsUnderPopups = true,
             .YShiftRatio = 0,
             .Angle = 60,
             .StartFromCenter = true}),
        GetCompleteStepCommand(PermanentEventEnter),
    });
}

void KeystoneBuildingTutorialStepController::TryStartRoomTaskTutorials() {
    const auto step = FirstThatCanStart(Tutorial(), {RoomTask1, RoomTask2, RoomTask3});
    if (step && Shared().todoList.IsTaskCompleted(kTaskBeforeRoomTutorials))
        StartFlow(GetTaskCompleteTutorialCommand(*step, true));
}

}  // namespace Tidewater
