/*
 * Turns drags and calls from code into one clamped value, which SetValueWithoutNotify stores and
 * draws and SetValue announces if it changed.
 */
#include "platform/widgets/slider.h"

#include "platform/render/image.h"
#include "platform/scene/properties.h"

namespace Platform {

REGISTER_COMPONENT(Slider);

void Slider::Load(const Json& properties) {
    Control::Load(properties);
    ReadProperty(properties, "min", _min);
    ReadProperty(properties, "max", _max);
    ReadProperty(properties, "value", _value);
    ReadProperty(properties, "wholeNumbers", _wholeNumbers);
}

void Slider::Awake() {
    Control::Awake();
    // The loaded value has been neither clamped nor drawn until now; no event goes out.
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding precedes the clamp, so a fractional limit still holds: in a range of 0 to 4.5 with
    // whole numbers, 4.6 rounds to 5 and ends as 4.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    const float share = InverseLerp(_min, _max, _value);
    if (const Node* fill = GetNode().Find("Fill")) fill->Require<Image>().SetFillAmount(share);
    if (Node* handle = GetNode().Find("Handle")) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanInteract()) return;
    const Node* handle = GetNode().Find("Handle");
    const Node& track = handle ? *handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75, or 7.5 in a range of 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, event.PointIn(track).x)));
}

}  // namespace Platform
