// A button in the world: it answers when its node's collider is the nearest thing under a touch.
#pragma once

#include "platform/scene/component.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

class RaycastButton : public Component {
public:
    Callback OnClickAction;

    void Init(Camera& camera, TouchPhase triggerTouchPhase);

private:
    void Update() override;

    TouchManager _touchManager;
    Ref<Camera> _camera;
    TouchPhase _triggerTouchPhase = TouchPhase::Began;
};

}  // namespace Tidewater
