/*
 * Keeps the interactable state that widgets share, and shows it by greying the node's CanvasGroup.
 * Awake relies on the values Load has read.
 */
#include "platform/widgets/control.h"

#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"

namespace Platform {

void CatchTouches(Node& node) {
    if (!node.GetComponent<Graphic>()) node.AddComponent<Image>().SetRaycastTarget(true);
}

void Control::Load(const Json& properties) {
    ReadProperty(properties, "interactable", _interactable);
    ReadProperty(properties, "greyWhenDisabled", _greyWhenDisabled);
}

void Control::Awake() {
    CatchTouches(GetNode());
    // An interactable control looks normal already, so it gets no CanvasGroup until it is first
    // disabled.
    if (!_interactable) ShowInteractable();
}

void Control::SetInteractable(bool interactable) {
    // Setting the same state again does nothing.
    if (std::exchange(_interactable, interactable) != interactable) ShowInteractable();
}

bool Control::CanInteract() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::ShowInteractable() {
    if (!_greyWhenDisabled) return;
    // Reuses the node's own group, if it has one, so its other settings stay.
    auto* group = GetNode().GetComponent<CanvasGroup>();
    (group ? *group : GetNode().AddComponent<CanvasGroup>()).SetGrey(!_interactable);
}

}  // namespace Platform
