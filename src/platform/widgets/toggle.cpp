/*
 * Keeps an on/off state and the nodes that show it in step, raising OnValueChanged only when SetOn
 * really changes the state.
 */
#include "platform/widgets/toggle.h"

#include "platform/scene/properties.h"

namespace Platform {

REGISTER_COMPONENT(Toggle);

void Toggle::Load(const Json& properties) {
    Button::Load(properties);
    ReadProperty(properties, "on", _isOn);
}

void Toggle::Awake() {
    Button::Awake();
    SetOnWithoutNotify(_isOn);
}

void Toggle::SetOn(bool isOn) {
    if (_isOn == isOn) return;
    SetOnWithoutNotify(isOn);
    OnValueChanged.Invoke(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    Require("On").SetActive(isOn);
    if (Node* off = GetNode().Find("Off")) off->SetActive(!isOn);
}

void Toggle::Click() {
    if (!CanInteract()) return;
    SetOn(!_isOn);
    // Runs after the flip, so what the button's click sets off sees the new state.
    Button::Click();
}

}  // namespace Platform
