// Things in the world that a touch can act on. Each sits on a node with a Collider, and the location's InputManager
// calls it.
#pragma once

#include "core/events/updating_value.h"
#include "platform/scene/component.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual UpdatingValue<bool>& IsInteractable() = 0;
};

class IHittable {
public:
    virtual ~IHittable() = default;
    virtual void OnHit(const InputData& inputData) = 0;
};

// Answers a touch-down.
class Hittable : public Component, public IHittable, public IInteractable {
public:
    UpdatingValue<bool>& IsInteractable() override { return _isInteractable; }

private:
    UpdatingValue<bool> _isInteractable{true};
};

}  // namespace Tidewater
