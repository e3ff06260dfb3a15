/*
 * Builds the button-pointing commands that several tutorials use, for the play button, a task's
 * star and the progress bar. Some only show the tap and leave starting and completing the step to
 * the caller, while others start the step themselves. Buttons inside a Lazy are looked up when the
 * flow reaches them, not when the command is made. The constructor sets up a tutorial blocker in
 * both UI containers, and Dispose takes both down again after pausing a step that is still
 * running.
 */
#include "tutorials/keystone_step_controller.h"

#include "core/commands/flow.h"
#include "economy/levels/progress_bar_item.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_blocker.h"
#include "hud/screen/hud_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/widgets/button.h"
#include "story/characters/character_state_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

KeystoneTutorialStepController::KeystoneTutorialStepController(const TutorialServices& services,
                                                               UiElementsContainer& uiElements)
    : TutorialStepController(services.tutorial, uiElements), _services(services) {
    for (const bool isUnderPopups : {true, false}) {
        Container(isUnderPopups).TutorialBlocker<TutorialBlocker>().Init(services.charactersState);
    }
}

void KeystoneTutorialStepController::Dispose() {
    const auto step = CurrentTutorialStepName();
    // Pausing comes before the base class is disposed, and the name is read first for the same
    // reason: both rely on the controller's current step.
    if (step && Tutorial().IsStepInProgress(*step)) Tutorial().PauseStep(*step);
    TutorialStepController::Dispose();
    for (const bool isUnderPopups : {true, false})
        Container(isUnderPopups).TutorialBlocker<TutorialBlocker>().Dispose();
}

CommandPtr KeystoneTutorialStepController::GetGoToGameplayCommand(bool isHardTutorial) {
    return Lazy(Bind([this, isHardTutorial] {
        return StartButtonTapTutorialStep({.Button = Hud().MetaPanel().GameplayButton(),
                                           .IsUnderPopups = true,
                                           .YShiftRatio = 0,
                                           .Angle = 60,
                                           .IsBlocker = isHardTutorial,
                                           .StartFromCenter = true});
    }));
}

// The star is held as a Ref and tested only when the flow gets here, since it may be gone by then;
// the tap is then given no button.
CommandPtr KeystoneTutorialStepController::GetOpenTaskCommand(Ref<ToDoStarButton> starItem) {
    return Lazy(Bind([this, starItem] {
        const TutorialStepPtr tap = StartButtonTapTutorialStep({.Button = starItem ? &starItem->StarButton() : nullptr,
                                                                .IsUnderPopups = true,
                                                                .YShiftRatio = 0,
                                                                .IsWorldSpace = true});
        // The task can also be opened from the board, and claimed without a tap on its star.
        _services.todoList.OnTaskCompleteStartAction().SetOneTimeAction(
            tap->Bind(&TutorialStepCommand::CompleteTutorial));
        // The returned tap is the same object that the one-time action holds, so a tap on the star
        // or the start of a task's completion ends it, whichever comes first.
        return tap;
    }));
}

CommandPtr KeystoneTutorialStepController::GetTaskCompleteTutorialCommand(Step step, bool withComplete) {
    ToDoStarButton* star = _services.stars.TryGetAvailableStarButton();
    // An empty action, not null, lets a caller pass the result straight to StartFlow. The step is
    // not started, so it stays available for a later try.
    if (!star) return Action();
    return Consecutive({
        GetStartStepCommand(step),
        Hud().Blocker().GetDelayBlocker("GetTaskCompleteTutorialCommand", 0.7f),
        GetOpenTaskCommand(star),
        withComplete ? GetCompleteStepCommand(step) : nullptr,
    });
}

void KeystoneTutorialStepController::TryStartLevelUpTutorial(bool isProgressFull, Step step, bool isHard) {
    if (!isProgressFull || !Tutorial().CanStartStep(step)) return;
    // Starts the step but does not complete it; completion is left to code outside this method.
    StartStep(step);
    StartFlow(MakeCurrent(StartButtonTapTutorialStep({.Button = Hud().ProgressBarItem().InnerButton(),
                                                      .IsUnderPopups = true,
                                                      .YShiftRatio = 0,
                                                      .Angle = 60,
                                                      .IsBlocker = isHard,
                                                      .StartFromCenter = true},
                                                     true)));
}

}  // namespace Tidewater
