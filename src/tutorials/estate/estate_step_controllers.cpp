#include "tutorials/estate/estate_step_controllers.h"

#include "config/remote/experiments_manager.h"
#include "core/commands/flow.h"
#include "economy/collection/element_collection_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/meta_location_data.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/widgets/button.h"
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
        hasMetaData && !IsEnteredForDecor() ? TryStartCollectionBook() : nullptr,
        TryStartPermanentEvent(),
    });
}

// A player may open the short event's board while the claim's flow goes on. The buttons that these point at are hidden
// behind it, and their blockers would leave the board no way to close: they wait until the player has closed it.
CommandPtr KeystoneMetaTutorialStepController::GetTaskCompletePostProcess() {
    return Consecutive({WaitWhile(_services.isEventBoardOpen, 0), TryStartGoToGameplayTutorials(),
                        TryStartRoomEnterTutorial(), TryStartPermanentEvent(), TryStartCollectionBook()});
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
    return Consecutive({
        GetStartStepCommand(*step),
        Lazy(Bind(&KeystoneMetaTutorialStepController::GetRoomButtonTapTutorialCommand)),
        GetCompleteStepCommand(*step),
    });
}

CommandPtr KeystoneMetaTutorialStepController::GetRoomButtonTapTutorialCommand() {
    return StartButtonTapTutorialStep(
        {.Button = Hud().MetaPanel().RoomEnterButton(), .IsUnderPopups = true, .YShiftRatio = 0, .Angle = -130});
}

// The collection's popup carries the step on, and ends it.
CommandPtr KeystoneMetaTutorialStepController::TryStartCollectionBook() {
    return Lazy(Bind([this]() -> CommandPtr {
        if (!_services.elementCollection.IsFeatureActive() || Tutorial().IsStepComplete(CollectionBook)) return nullptr;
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

// The events' popup completes the first step.
CommandPtr KeystoneMetaTutorialStepController::TryStartPermanentEvent() {
    return Lazy(Bind([this]() -> CommandPtr {
        if (!_services.hasAnyAvailablePermanentEvent() || !Tutorial().CanStartStep(PermanentEventStart)) return nullptr;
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
    if (!_services.hasActivePermanentEvent() || !Tutorial().CanStartStep(PermanentEventEnter) ||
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
