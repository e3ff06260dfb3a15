// Fades the whole screen into a colour, and out of it again.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace Tidewater {

class ScreenFadeItem final : public Component {
public:
    // Always fades in to full opacity: the colour's own alpha is where the next hide starts from.
    CommandPtr GetShowCommand(Color screenColor, bool hideInComplete);
    CommandPtr GetHideCommand();

private:
    void Awake() override;
    CommandPtr Fade(Color from, float toAlpha, std::string label);

    Image* _fadeImage = nullptr;
    Color _currentScreenColor = Color::Clear();
};

}  // namespace Tidewater
