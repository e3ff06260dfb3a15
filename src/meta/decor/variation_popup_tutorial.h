// Teaches the first choice of a look, inside the decor's popup; template "Tutorials/VariationTutorial".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ITutorialBlocker;
class ITutorialManager;

class VariationPopupTutorialItem final : public Component {
public:
    // The blocker's dark layer lies under the popup's window, so that what the adviser says and the button that keeps
    // the look do not seem disabled, and leaves `lit` bright while it is active: the decors that show the looks. One
    // hint at a time: an arrow points at `lookToTry`, and then at `confirmButton`.
    void Init(ITutorialManager& tutorial, ITutorialBlocker& blocker, const Node& lit, const Node& lookToTry,
              const Node& confirmButton);
    void DisableTutorials();
    // As the popup has opened, at a press of a look, and as it has closed.
    void TryStartChooseVariationTutorial();
    void TryStartConfirmTutorial();
    void TryStartCompleteTutorial();

private:
    void Awake() override;

    ITutorialManager* _tutorial = nullptr;
    ITutorialBlocker* _blocker = nullptr;
    Node* _variationArrowsContainer = nullptr;
    Node* _confirmArrowContainer = nullptr;
    const Node* _lit = nullptr;
    const Node* _lookToTry = nullptr;
    const Node* _confirmButton = nullptr;
};

}  // namespace Tidewater
