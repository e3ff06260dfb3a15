/*
 * Runs one tutorial step as two hints, an arrow at a look and then one at the confirm button. The
 * tutorial manager holds the step's progress, and an arrow that is already active makes a repeated
 * call do nothing. Init must come before either hint starts.
 */
#include "meta/decor/variation_popup_tutorial.h"

#include "core/commands/flow.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_manager.h"

namespace Tidewater {
namespace {

constexpr auto kStep = KeystoneTutorialStepName::ChooseVariation;

// The centre is read once, so the arrows do not follow a target that moves later.
void ShowAt(Node& arrows, const Node& target) {
    arrows.SetPosition(target.WorldRect().Center());
    arrows.SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(VariationPopupTutorialItem);

void VariationPopupTutorialItem::Awake() {
    _variationArrowsContainer = &Require("VariationArrows");
    _confirmArrowContainer = &Require("ConfirmArrow");
}

void VariationPopupTutorialItem::Init(ITutorialManager& tutorial, ITutorialBlocker& blocker, const Node& lit,
                                      const Node& lookToTry, const Node& confirmButton) {
    _tutorial = &tutorial;
    _blocker = &blocker;
    _lit = &lit;
    _lookToTry = &lookToTry;
    _confirmButton = &confirmButton;
    // Comes last, as it uses the blocker set above and the containers found in Awake.
    DisableTutorials();
}

void VariationPopupTutorialItem::DisableTutorials() {
    StartFlow(_blocker->Hide());
    _variationArrowsContainer->SetActive(false);
    _confirmArrowContainer->SetActive(false);
}

void VariationPopupTutorialItem::TryStartChooseVariationTutorial() {
    if (!_tutorial->CanStartStep(kStep) || _variationArrowsContainer->IsActiveSelf()) return;
    _tutorial->StartStep(kStep);
    StartFlow(_blocker->Show(_lit->IsActiveSelf() ? _lit : nullptr));
    ShowAt(*_variationArrowsContainer, *_lookToTry);
}

void VariationPopupTutorialItem::TryStartConfirmTutorial() {
    if (!_tutorial->IsStepInProgress(kStep) || _confirmArrowContainer->IsActiveSelf()) return;
    // Goes before ShowAt, since it switches off both arrows; the step itself stays in progress.
    DisableTutorials();
    ShowAt(*_confirmArrowContainer, *_confirmButton);
}

void VariationPopupTutorialItem::TryStartCompleteTutorial() {
    // The null test lets this be called before Init.
    if (!_tutorial || !_tutorial->IsStepInProgress(kStep)) return;
    DisableTutorials();
    _tutorial->CompleteStep(kStep);
}

}  // namespace Tidewater
