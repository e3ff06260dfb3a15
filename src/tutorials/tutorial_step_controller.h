// Shows the tutorial steps of one location: the pointing hand, the dark layer and the hint.
#pragma once

#include "tutorials/tutorial_hint_banner.h"
#include "tutorials/tutorial_step_name.h"

namespace Platform {
class Button;
class Image;
}  // namespace Platform

namespace Tidewater {

// Completes when the player has done what it points at.
class TutorialStepCommand : public Command {
public:
    // Ends it early.
    virtual void CompleteTutorial() = 0;
    // Stops listening, without completing.
    virtual void Dispose() = 0;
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

class TutorialStepController : public Object {
public:
    // Makes the step, and does not start it.
    std::shared_ptr<TutorialStepCommand> StartButtonTapTutorialStep(ButtonTapTutorialData data, bool canSkip = false);
    // Whether it started. Only the board has that tutorial.
    virtual bool TryStartEnergyRefillTutorial() { return false; }
};

}  // namespace Tidewater
