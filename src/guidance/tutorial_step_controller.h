// Shows the tutorial steps of one location: the pointing hand, the dark layer and the hint.
#pragma once

#include "core/events/updating_value.h"
#include "guidance/tutorial_hint_banner.h"
#include "guidance/tutorial_manager.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Tidewater {

enum class UnitType;

class KeystoneTutorialBaseManager;
class TutorialContainer;
class TutorialHandController;
class UiElementsContainer;

// Completes when the player has done what it points at, or when its scene is gone.
class TutorialStepCommand : public Command {
public:
    explicit TutorialStepCommand(TutorialHandController& hand);

    // Also how it is ended early.
    virtual void CompleteTutorial();
    // Stops listening, without completing.
    void Dispose() { _listening.Retire(); }

protected:
    virtual void StartTutorial() = 0;
    // Owns the step's listeners.
    const Object& Listening() const { return _listening; }
    // Resets it, and brings it to the front.
    TutorialHandController& ShowHand(float scale = 1);
    void HideHand();
    // Stops its animation and puts it back at rest, hidden.
    void ReleaseHand();

private:
    void Started() final;

    Ref<TutorialHandController> _hand;
    Object _listening;
};

struct ButtonTapTutorialData {
    Ref<Platform::Button> Button;
    bool IsUnderPopups = false;
    // The hand is lowered by this share of half a height.
    float YShiftRatio = 0.75f;
    float Angle = 30;
    bool IsWorldSpace = false;
    // Darkens all but the button.
    bool IsBlocker = false;
    int TapCount = 1;
    float Delay = 0;
    // The shape and place of the hole in the dark layer.
    Ref<Image> BlockerHoleTemplate;
    bool StartFromCenter = false;
    bool HideImmediately = true;
    bool ShowBlockerAnimation = true;
    std::optional<Tidewater::TutorialHintBannerData> TutorialHintBannerData;
};

using TutorialStepPtr = std::shared_ptr<TutorialStepCommand>;

// Dispose ends it as an Object too, so whatever is left of its flows does nothing.
class TutorialStepController : public Object {
public:
    using Step = ITutorialManager::Step;
    using SubStep = ITutorialManager::SubStep;

    TutorialStepController(KeystoneTutorialBaseManager& tutorial, UiElementsContainer& uiElements)
        : _tutorial(tutorial), _uiElements(uiElements) {}
    virtual void Dispose();
    bool IsInitialized() const { return IsAlive(); }

    void StartStep(Step step, SubStep subStep = {});
    void CompleteStep(Step step, SubStep subStep = {}, bool isSubStep = false);
    void PauseStep(Step step);
    void SkipCurrentTutorialStep();
    void CompleteAllTutorials();
    // The step that this controller started last, unless it has ended it.
    const std::optional<Step>& CurrentTutorialStepName() const { return _currentTutorialStepName; }
    const IUpdatingValue<TutorialStepPtr>& CurrentTutorialStep() const { return _currentTutorialStep; }

    // The same as steps of a flow.
    CommandPtr GetStartStepCommand(Step step);
    CommandPtr GetCompleteStepCommand(Step step);
    // So that it can be skipped or paused.
    TutorialStepPtr MakeCurrent(TutorialStepPtr step);

    // Makes the step, and does not start it.
    TutorialStepPtr StartButtonTapTutorialStep(ButtonTapTutorialData data, bool canSkip = false);
    CommandPtr GetToDoListTutorialCommand(Ref<Platform::Button> button);
    // Whether it started. Only the board has that tutorial.
    virtual bool TryStartEnergyRefillTutorial() { return false; }
    // Whether a lesson is asking for a tap on a generator of that type now. Only the board has such lessons.
    virtual bool IsAskingForATapOn(UnitType) const { return false; }
    // Counted: each false needs its true.
    void SetTutorialParentVisibility(bool isVisible);

    KeystoneTutorialBaseManager& Tutorial() const { return _tutorial; }
    TutorialContainer& Container(bool isUnderPopups) const;

private:
    void EndCurrentCommand();

    KeystoneTutorialBaseManager& _tutorial;
    UiElementsContainer& _uiElements;
    UpdatingValue<TutorialStepPtr> _currentTutorialStep;
    std::optional<Step> _currentTutorialStepName;
    int _hideRequests = 0;
};

// Unless the step is complete, starts it and runs the tutorial's command. It does not complete the step.
CommandPtr TutorialStarterCommand(CommandFactory getTutorialCommand, KeystoneTutorialStepName step,
                                  ITutorialManager& tutorial);
// Waits until the step is complete.
CommandPtr TutorialStepCompleteCommand(ITutorialManager& tutorial, KeystoneTutorialStepName step);

}  // namespace Tidewater
