/*
 * Builds commands that fade an image in and out. Showing stores its colour, and a later hide
 * starts from that colour. A hide without a show before it starts from the clear colour.
 */
#include "ui/widgets/screen_fade_item.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

namespace {
constexpr float kFadeSeconds = 1;
constexpr int kSkipLevel = 1;
}  // namespace

REGISTER_COMPONENT(ScreenFadeItem);

void ScreenFadeItem::Awake() {
    _fadeImage = &Require<Image>("FadeImage");
}

CommandPtr ScreenFadeItem::GetShowCommand(Color screenColor, bool hideInComplete) {
    return Consecutive(
        {
            Lazy(Bind([this, screenColor] {
                // Lazy puts this off until the command runs, so building a command changes neither
                // the stored colour nor the image.
                _currentScreenColor = screenColor;
                return Fade(screenColor.WithAlpha(0), 1, "GetShowCommand");
            })),
            Action(Bind([this, hideInComplete] {
                if (hideInComplete) _fadeImage->SetActive(false);
            })),
        },
        kSkipLevel);
}

CommandPtr ScreenFadeItem::GetHideCommand() {
    return Consecutive(
        {
            Lazy(Bind([this] { return Fade(_currentScreenColor, 0, "GetHideCommand"); })),
            Action(Bind([this] { _fadeImage->SetActive(false); })),
        },
        kSkipLevel);
}

CommandPtr ScreenFadeItem::Fade(Color from, float toAlpha, std::string label) {
    // The start colour is set before the tween, which would otherwise begin from what the last
    // fade left.
    _fadeImage->SetColor(from);
    _fadeImage->SetActive(true);
    return Tween(Tweens::Fade(*_fadeImage, toAlpha, kFadeSeconds), 0, std::move(label));
}

}  // namespace Tidewater
