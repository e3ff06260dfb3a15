/*
 * Casts each touch of the chosen phase into the world and acts when the first hit is this node's
 * own collider.
 */
#include "ui/buttons/raycast_button.h"

#include "platform/input/collider.h"
#include "platform/render/camera.h"

namespace Tidewater {

REGISTER_COMPONENT(RaycastButton);

void RaycastButton::Init(Camera& camera, TouchPhase triggerTouchPhase) {
    _camera = camera;
    _triggerTouchPhase = triggerTouchPhase;
}

void RaycastButton::Update() {
    for (const Touch& touch : _touchManager.GetTouches()) {
        // Without a camera, as before Init, touches are ignored.
        if (!_camera || touch.Phase != _triggerTouchPhase) continue;
        const auto hits = NonUiRaycastHitGetter::GetNonUiHitCollider(touch, *_camera);
        if (hits && !hits->empty() && &hits->front().Collider->GetNode() == &GetNode()) OnClickAction();
    }
}

}  // namespace Tidewater
