// A button squashes while it is held and springs back. The squash multiplies whatever scale others give the node, so
// a button can pulse or pop in meanwhile.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/runtime/signal.h"
#include "platform/widgets/control.h"

namespace Platform {

class Button : public Control {
public:
    // Listeners are called in the order they were added.
    Signal<> OnClick;
    Signal<> OnDown;
    Signal<> OnUp;

    // Replaces every click listener.
    void SetOnClick(Callback action);
    // Clicks from code, if a finger could.
    virtual void Click();
    // For whoever only watches: raised before the click listeners, and not removed with them.
    const ISignal<>& OnClickObserved() const { return _onClickObserved; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { Click(); }

protected:
    void Load(const Json& properties) override;
    void OnDisable() override;

private:
    void Animate(float elapsed);
    void Squash(float factor);

    Signal<> _onClickObserved;
    float _pressedScale = 0.92f;
    bool _isPressed = false;
    WaitHandle _animation;
    Vec2 _restingScale{1};
    std::optional<Vec2> _squashedScale;
};

}  // namespace Platform
