// A button that flips. It shows its "On" node while on and its "Off" node, if it has one, while off.
#pragma once

#include "platform/widgets/button.h"

namespace Platform {

class Toggle final : public Button {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);
    void Click() override;

private:
    void Load(const Json& properties) override;
    void Awake() override;

    bool _isOn = false;
};

}  // namespace Platform
