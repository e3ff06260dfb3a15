/*
 * Wires the bag button to the callbacks given to Init and pairs it with an InventoryFrame, a
 * separate node that receives the drop action and the hover callbacks. LateUpdate lays that frame
 * over the button, and SetHovered turns its enter and leave events into the flag, the merge switch
 * and the hold animation. Init has to come first, since the frame and the callbacks do not exist
 * before it.
 */
#include "economy/inventory/inventory_button.h"

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/scene/template.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(InventoryButton);

void InventoryButton::Awake() {
    _innerButton = &Require<Button>("InnerButton");
    _holdAnimation = &Require<Figure>("HoldAnimation");
    _dropAnimationObject = &Require("DropAnimation");
}

void InventoryButton::Init(Actions actions) {
    _actions = std::move(actions);
    _innerButton->SetActive(_actions.isInventoryFeatureActive());
    _innerButton->SetOnClick(_actions.onInventoryPressed);
    _holdAnimation->SetActive(false);
    _dropAnimationObject->SetActive(false);
    _canMoveToInventory = false;
    // The frame is made once; a later Init reuses it and just hands it the new callbacks.
    if (!_inventoryFrame) _inventoryFrame = Instantiate<InventoryFrame>("Economy/InventoryFrame");
    _inventoryFrame->Init(_actions.dropAction, Bind([this] { SetHovered(true); }), Bind([this] { SetHovered(false); }));
    SetInteractableState(true);
}

void InventoryButton::SetInteractableState(bool state) {
    _isInteractable = state;
    _innerButton->SetEnabled(state);
    // Called directly so that the frame follows the new state at once and not at the next update.
    LateUpdate();
}

// The button slides with the HUD and moves with the window, so the frame keeps following it.
void InventoryButton::LateUpdate() {
    if (!_inventoryFrame) return;
    SetScreenPosition(_inventoryFrame->GetNode(), ScreenPosition(_innerButton->GetNode()));
    _inventoryFrame->SetActive(_isInteractable && _innerButton->GetNode().IsActiveInHierarchy());
}

void InventoryButton::OnDisable() {
    // The frame has its own node, so hiding the button would otherwise leave it there to take
    // drops.
    if (_inventoryFrame) _inventoryFrame->SetActive(false);
}

void InventoryButton::OnDestroy() {
    if (_inventoryFrame) _inventoryFrame->GetNode().Destroy();
}

void InventoryButton::SetHovered(bool isHovered) {
    // Only a drag starts a hover, but any leaving ends it: a drop may have ended the drag already.
    if (isHovered == _canMoveToInventory || (isHovered && !_actions.isUnitDragged())) return;
    _canMoveToInventory = isHovered;
    // Merging is off while the hover lasts, so a unit held over the bag is not also merged with
    // one beneath it.
    _actions.setMergeEnableState(!isHovered);
    _holdAnimation->SetActive(isHovered);
    if (!isHovered) return _holdAnimation->Stop();
    _holdAnimation->Play("animation");
    _holdAnimation->Queue("animation2", true);
}

void InventoryButton::PlayDropInAnimation() {
    // Switching off first restarts the effect when an earlier drop left the object active.
    _dropAnimationObject->SetActive(false);
    _dropAnimationObject->SetActive(true);
    Node& button = _innerButton->GetNode();
    // Without this, two quick drops would run two sequences on the same scale. The new one ends at
    // a fixed 1, so a cut in mid-shrink leaves no lasting change.
    _buttonAnimationSequence.Kill();
    _buttonAnimationSequence = Sequence(*this)
                                   .Append(Tweens::Scale(button, 0.8f, 0.2f))
                                   .Append(Tweens::Scale(button, 1, 0.15f).SetEase(Ease::OutBack));
    StartFlow(Tween(_buttonAnimationSequence));
}

}  // namespace Tidewater
