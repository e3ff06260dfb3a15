// Points at one button until it has been tapped. In blocker mode the rest of the screen goes dark, and a clear copy
// of the button over the dark layer takes the tap and passes it on.
#pragma once

#include "guidance/tutorial_step_controller.h"

namespace Tidewater {

class ButtonTapTutorialStep final : public TutorialStepCommand {
public:
    ButtonTapTutorialStep(ButtonTapTutorialData data, TutorialContainer& container, bool canSkip);

    void CompleteTutorial() override;

private:
    void StartTutorial() override;
    void ShowBlocker();
    void CopyButton();
    void ListenToTarget();
    void PointAtButton();
    void OnClick();

    ButtonTapTutorialData _data;
    Ref<TutorialContainer> _container;
    Ref<Platform::Button> _buttonCopy;
    int _remainingTaps;
    bool _canSkip;
    bool _isCompleting = false;
};

}  // namespace Tidewater
