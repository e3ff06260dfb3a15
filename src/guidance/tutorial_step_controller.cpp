/*
 * Ties the commands that show a tutorial step to the manager that records it. A command takes the
 * shared hand, listens for the player, and ends through CompleteTutorial, which lets its flow go
 * on. The controller remembers the step it started last and the command handed to MakeCurrent, so
 * that a pause or a skip can end both. The two functions at the end are flow pieces that work on
 * the manager alone.
 */
#include "guidance/tutorial_step_controller.h"

#include "core/commands/flow.h"
#include "guidance/button_tap_step.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_hand.h"
#include "platform/widgets/button.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

// Making a command hides the hand at once, even before it starts, so one made too early takes the
// hand from the step that is showing it.
TutorialStepCommand::TutorialStepCommand(TutorialHandController& hand) : _hand(hand) {
    HideHand();
}

void TutorialStepCommand::Started() {
    // With no hand, or when disposed before its start, it completes at once, so that the flow does
    // not wait for a tap that cannot be noticed.
    if (!_hand || !_listening.IsAlive()) return Complete();
    CompleteWhenGone(*_hand);
    StartTutorial();
}

void TutorialStepCommand::CompleteTutorial() {
    // Once it has ended, the hand may be another step's.
    if (IsComplete()) return;
    // Completing comes last: it may start another step that takes the same hand, and releasing the
    // hand after that would hide it from that step.
    Dispose();
    ReleaseHand();
    CompleteIfRunning();
}

TutorialHandController& TutorialStepCommand::ShowHand(float scale) {
    // Reset before the scale is set, so that what an earlier step left on the hand does not carry
    // over.
    _hand->ResetHand();
    _hand->GetNode().SetAsLastSibling();
    _hand->GetNode().SetLocalScale(scale);
    _hand->SetActive(true);
    return *_hand;
}

void TutorialStepCommand::HideHand() {
    if (_hand) _hand->SetActive(false);
}

void TutorialStepCommand::ReleaseHand() {
    if (_hand) _hand->ResetHand();
    HideHand();
}

void TutorialStepController::Dispose() {
    // This only stops the listening. The command is not completed, so its flow does not go on from
    // here.
    if (const TutorialStepPtr& step = _currentTutorialStep.Value()) step->Dispose();
    Retire();
}

void TutorialStepController::StartStep(Step step, SubStep subStep) {
    _currentTutorialStepName = step;
    _tutorial.StartStep(step, subStep);
}

void TutorialStepController::CompleteStep(Step step, SubStep subStep, bool isSubStep) {
    // Forgets the command without ending it, unlike a pause or a skip.
    _currentTutorialStepName.reset();
    _currentTutorialStep = nullptr;
    _tutorial.CompleteStep(step, subStep, isSubStep);
}

void TutorialStepController::PauseStep(Step step) {
    EndCurrentCommand();
    _tutorial.PauseStep(step);
}

void TutorialStepController::SkipCurrentTutorialStep() {
    if (!_currentTutorialStepName) return;
    // Skipped before the command ends, so that a flow that goes on from there already finds the
    // step complete.
    _tutorial.SkipStep(*_currentTutorialStepName);
    EndCurrentCommand();
}

void TutorialStepController::EndCurrentCommand() {
    _currentTutorialStepName.reset();
    // Cleared first: ending it lets its flow go on, perhaps to another step.
    const TutorialStepPtr command = _currentTutorialStep.Value();
    _currentTutorialStep = nullptr;
    if (command) command->CompleteTutorial();
}

void TutorialStepController::CompleteAllTutorials() {
    for (const Step step : EnumValues<Step>()) CompleteStep(step);
}

CommandPtr TutorialStepController::GetStartStepCommand(Step step) {
    return Action(Bind([this, step] { StartStep(step); }));
}

CommandPtr TutorialStepController::GetCompleteStepCommand(Step step) {
    return Action(Bind([this, step] { CompleteStep(step); }));
}

TutorialStepPtr TutorialStepController::MakeCurrent(TutorialStepPtr step) {
    _currentTutorialStep = step;
    return step;
}

TutorialStepPtr TutorialStepController::StartButtonTapTutorialStep(ButtonTapTutorialData data, bool canSkip) {
    return std::make_shared<ButtonTapTutorialStep>(data, Container(data.IsUnderPopups), canSkip);
}

CommandPtr TutorialStepController::GetToDoListTutorialCommand(Ref<Platform::Button> button) {
    // Built only when the flow gets here, as making the step hides the hand and replaces the
    // current command.
    return Lazy(Bind([this, button] {
        return MakeCurrent(StartButtonTapTutorialStep({.Button = button,
                                                       .IsUnderPopups = true,
                                                       .YShiftRatio = 0,
                                                       .IsWorldSpace = true,
                                                       .StartFromCenter = true}));
    }));
}

void TutorialStepController::SetTutorialParentVisibility(bool isVisible) {
    // Two hides make 2, and one show leaves 1, so both containers stay hidden until the second
    // show. A show too many stays at 0, so the next hide still works.
    _hideRequests = std::max(0, _hideRequests + (isVisible ? -1 : 1));
    for (const bool isUnderPopups : {true, false}) Container(isUnderPopups).SetActive(_hideRequests == 0);
}

TutorialContainer& TutorialStepController::Container(bool isUnderPopups) const {
    return isUnderPopups ? _uiElements.ContainerUnderPopups() : _uiElements.ContainerOverPopups();
}

CommandPtr TutorialStarterCommand(CommandFactory getTutorialCommand, KeystoneTutorialStepName step,
                                  ITutorialManager& tutorial) {
    return Lazy(tutorial.Bind([getTutorialCommand, step, &tutorial]() -> CommandPtr {
        if (tutorial.IsStepComplete(step)) return nullptr;
        // Goes to the manager directly, so the controller's CurrentTutorialStepName is not set by
        // this.
        tutorial.StartStep(step);
        return getTutorialCommand();
    }));
}

CommandPtr TutorialStepCompleteCommand(ITutorialManager& tutorial, KeystoneTutorialStepName step) {
    return WaitFor(tutorial, tutorial.Bind([step, &tutorial](Callback done) {
        // Asked first, since a step that is already complete may not be announced again.
        if (tutorial.IsStepComplete(step)) return done();
        tutorial.OnTutorialStepComplete().Subscribe(tutorial.Bind([step, done](KeystoneTutorialStepName completed) {
            if (completed == step) done();
        }));
    }));
}

}  // namespace Tidewater
