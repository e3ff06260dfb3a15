/*
 * Turns pointer events into click, down and up signals, and squashes the node while it is held.
 * Animate works out a factor for the time elapsed and reschedules itself each frame until done;
 * Squash applies it to the node's scale.
 */
#include "platform/widgets/button.h"

#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kSpringSeconds = 0.16f;
// How far the spring overshoots, as a share of the squash.
constexpr float kSpring = 0.45f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Load(const Json& properties) {
    Control::Load(properties);
    ReadProperty(properties, "pressedScale", _pressedScale);
}

void Button::SetOnClick(Callback action) {
    OnClick.Clear();
    OnClick.Subscribe(std::move(action));
}

void Button::Click() {
    if (!CanInteract()) return;
    _onClickObserved.Invoke();
    OnClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!CanInteract()) return;
    _isPressed = true;
    // Starts one frame in, so the squash already shows in the frame of the press.
    Animate(Time::UnscaledDelta());
    OnDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Ignores a release whose press was refused or was dropped by OnDisable.
    if (!std::exchange(_isPressed, false)) return;
    Animate(0);
    OnUp.Invoke();
}

void Button::OnDisable() {
    _isPressed = false;
    _animation.Cancel();
    if (_squashedScale) Squash(1);
}

void Button::Animate(float elapsed) {
    if (_pressedScale == 1) return;
    _animation.Cancel();
    const float t = Clamp01(elapsed / (_isPressed ? kPressSeconds : kSpringSeconds));
    // Exactly 0 at the end, which the sine of pi in floats is not: Squash needs a factor of
    // exactly 1 to finish. At a pressed scale of 0.92 the peak is 1.036.
    const float spring = t < 1 ? (1 - _pressedScale) * kSpring * std::sin(t * kPi) : 0;
    Squash(_isPressed ? Lerp(1.f, _pressedScale, t) : 1 + spring);
    if (t < 1) _animation = Schedule::NextFrame(Bind([this, elapsed] { Animate(elapsed + Time::UnscaledDelta()); }));
}

void Button::Squash(float factor) {
    Node& node = GetNode();
    // A scale other than the one last written here was set by someone else, and becomes the new
    // resting scale.
    if (_squashedScale != node.LocalScale()) _restingScale = node.LocalScale();
    node.SetLocalScale(_restingScale * factor);
    _squashedScale = factor == 1 ? std::nullopt : std::optional(node.LocalScale());
}

}  // namespace Platform
