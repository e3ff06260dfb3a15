/*
 * Binds the press handler and the click sound to the button, which is looked up anew on each call.
 */
#include "hud/screen/play_button.h"

#include "ui/buttons/click.h"

namespace Tidewater {

REGISTER_COMPONENT(PlayButton);

void PlayButton::Init(ISoundManager& soundManager, Callback onPressed) {
    BindClick(InnerButton(), soundManager, std::move(onPressed));
}

Button& PlayButton::InnerButton() const {
    return Require<Button>();
}

}  // namespace Tidewater
