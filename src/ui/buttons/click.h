// A press plays the click before it acts.
#pragma once

#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {

// The result lasts as long as the owner.
inline Callback WithClick(const Object& owner, ISoundManager& soundManager, Callback action) {
    return owner.Bind([&soundManager, action = std::move(action)] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        action();
    });
}

// Replaces the button's listeners.
inline void BindClick(Button& button, ISoundManager& soundManager, Callback action) {
    button.SetOnClick(WithClick(button, soundManager, std::move(action)));
}

}  // namespace Tidewater
