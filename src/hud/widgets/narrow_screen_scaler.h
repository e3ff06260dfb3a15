// The HUD is laid out for a screen at least 1080 units wide. This fills its parent's box, and on a narrower screen
// shrinks what it holds just as the board shrinks.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class NarrowScreenScaler final : public Component {
public:
    void Fit();

private:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Tidewater
