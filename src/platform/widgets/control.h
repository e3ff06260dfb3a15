// What every widget that answers a finger has in common.
#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Platform {

class Control : public Component, public IPointerHandler {
public:
    // A control that is not interactable still stops touches. It is drawn grey, unless "greyWhenDisabled" is false.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Active, interactable, and in no group that forbids it.
    bool CanInteract() const;

protected:
    void Load(const Json& properties) override;
    void Awake() override;

private:
    void ShowInteractable();

    bool _interactable = true;
    bool _greyWhenDisabled = true;
};

// Gives a node that draws nothing itself a clear image, so that its whole box catches touches.
void CatchTouches(Node& node);

}  // namespace Platform
