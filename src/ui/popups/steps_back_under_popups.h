// On a window that opens over the screen as a popup does without being one, such as an event's board: while a popup
// is opening or open over it, the window steps back out of sight, as a popup does under a modal, so that only the
// window on top is seen; it comes back as the last one starts to close. It fades the CanvasGroup on its node.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class StepsBackUnderPopups final : public Component {
public:
    bool IsSteppedBack() const { return _isBack; }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    TweenHandle _fade;
    bool _isBack = false;
};

}  // namespace Tidewater
