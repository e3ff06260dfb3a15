// A value along a horizontal track. It fills its "Fill" image and moves its "Handle" node; both are optional.
#pragma once

#include "platform/runtime/signal.h"
#include "platform/widgets/control.h"

namespace Platform {

class Slider final : public Control, public IDragHandler {
public:
    Signal<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Load(const Json& properties) override;
    void Awake() override;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Platform
