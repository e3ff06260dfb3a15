/*
 * Turns a photo action into a timed chain: the camera is sent off, and after a fixed delay the
 * sound and the flash follow. The flash keeps hold of its latest fade, so that a new one can stop
 * it before touching the same image.
 */
#include "story/actions/take_photo.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "story/actions/payloads.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kAimSeconds = 0.7f;

}  // namespace

REGISTER_COMPONENT(TakePhotoVisualItem);

CommandPtr TakePhotoVisualItem::GetFlashLightAnimationCommand() {
    return Consecutive({
        Action(Bind([this] {
            if (_flash) _flash->Kill();
            Require<Image>("Flash").SetColor(Color::White().WithAlpha(0.7f));
        })),
        Lazy(Bind(&TakePhotoVisualItem::GetFadeCommand)),
        // A skipped fade may never play.
        Action(Bind([this] { Require<Image>("Flash").SetAlpha(0); })),
    });
}

CommandPtr TakePhotoVisualItem::GetFadeCommand() {
    Image& image = Require<Image>("Flash");
    // Alpha rises from 0.7 to 1 in 0.2 seconds, then falls to 0 in 0.6.
    const TweenHandle fade = Sequence(*this).Append(Tweens::Fade(image, 1, 0.2f)).Append(Tweens::Fade(image, 0, 0.6f));
    return _flash = TweenCommand::Create(fade, 0, "GetFlashLightAnimationCommand");
}

CommandPtr TakePhotoManager::GetRemoteCommand(const std::string& json) {
    return Consecutive({
        Action(Bind([this, json] {
            const auto photo = FromJsonText<TakePhotoData>(json);
            _debugLogUtil.Log(json);
            // This only starts the flight, and nothing waits for its arrival; the delay of 0.7
            // seconds is all the time it gets.
            _services.focusOnDecor(photo.FocusingDecorId);
        })),
        Delay(kAimSeconds),
        _services.sound.GetPlayCommand(SfxText::TakePhoto),
        _services.flash.GetFlashLightAnimationCommand(),
    });
}

}  // namespace Tidewater
