// An endless wiggle that draws the eye to a HUD button.
#pragma once

#include "core/prelude.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class HudButtonAnimationData {
public:
    explicit HudButtonAnimationData(Node& buttonRect);

    void Play();
    void Kill();
    // Puts the button back as it was found.
    void Reset();

private:
    TweenHandle _seq;
    Ref<Node> _buttonRect;
    Vec2 _starterScale;
    float _starterRotation;
};

}  // namespace Tidewater
