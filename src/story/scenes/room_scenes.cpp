// Maya stands alone in a room, and thinks.
#include "core/time/day_and_night.h"
#include "locations/estate/estate_layout.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "story/actions/storyline_hud.h"
#include "story/scenes/balloon_thoughts_item.h"
#include "story/scenes/custom_animation_item.h"
#include "ui/camera/camera.h"
#include "ui/sound/sound.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

class ThinkingAloudAnimationItem : public RoomAnimationItem {
protected:
    Figure& Zezez() const { return Require<Figure>("Zezez"); }
    BalloonThoughtsItem& Balloon() const { return Require<BalloonThoughtsItem>("Thoughts"); }

    void PlaceObjects(const PlaceLayout& room) override {
        // The player may have panned the room: she and her balloon must be in view even on a narrow screen.
        constexpr float kLeeway = 0.6f;
        const float viewCentre = Services().camera.Camera().GetNode().Position().x;
        const Vec2 spot = room.Point("Zezez");
        GetNode().SetPosition(
            PlaceLayout::Standing({std::clamp(spot.x, viewCentre - kLeeway, viewCentre + kLeeway), spot.y}));
        Zezez().GetNode().SetLocalScale(room.FigureScale);
    }

    CommandPtr Enter() {
        return Do([this] {
            SetActive(true);
            Balloon().ResetItem();
            Zezez().SetAlpha(1);
            Zezez().Play("room_noise_idle", true);
        });
    }

    CommandPtr Think(std::string key) {
        return Do([this, key] {
            Balloon().SetThoughtText(key);
            Balloon().ShowThoughtBalloon();
        });
    }

    CommandPtr ThinkOn(std::string key) {
        return Do([this, key] { Balloon().ChangeText(key); });
    }

    CommandPtr StopThinking() {
        return Do([this] { Balloon().HideThoughtBalloon(); });
    }
};

// Something scrabbles in the attic.
class WeirdNoiseAnimationItem final : public ThinkingAloudAnimationItem {
    void PlaceObjects(const PlaceLayout& room) override {
        ThinkingAloudAnimationItem::PlaceObjects(room);
        Require("Noise").SetPosition(Vec2(GetNode().Position().x, room.Point("Noise").y));
    }

    ConsecutivePtr ConstructAnimationCommand() override {
        ISoundManager* sound = &Services().sound;
        // Bound to what outlives the room, since the loop must stop whatever happens.
        const auto silence = Services().hud.Bind([sound] {
            sound->StopSfx(SfxText::CreepyMusic);
            sound->StopSfx(SfxText::SquirrelsNoise);
        });
        return Consecutive(
            {
                Hide("Noise"),
                Enter(),
                If(Unowned([] { return DayAndNightManager::IsDay(); }), Bind(&WeirdNoiseAnimationItem::DarkenMusic)),
                Delay(1),
                Think("WeirdNoise_1"),
                Delay(3),
                ThinkOn("WeirdNoise_2"),
                Delay(3),
                StopThinking(),
                Delay(1),
                Do([this] { Startle(); }),
                FadeMusic(true, 0.5f),
                Delay(3.5f),
                Hide("Noise"),
                Think("WeirdNoise_3"),
                Delay(3),
                StopThinking(),
                Parallel({Lazy(Bind([this] { return Tween(Tweens::Fade(Zezez(), 0, 1)); })), ChatUnlessSkipped("14")}),
                Parallel({FadeMusic(false, 0.5f), sound->SmoothChangeVolume(SfxText::CreepyMusic, false, true, 0.5f)}),
                Action(silence),
            },
            kSkipLevel);
    }

    CommandPtr FadeMusic(bool isToMute, float seconds) const {
        return Services().sound.SmoothChangeVolume(true, isToMute, seconds);
    }

    CommandPtr DarkenMusic() {
        return Parallel({
            Services().sound.SmoothChangePitch(true, 0.8f, 1.25f),
            Consecutive({FadeMusic(true, 0.25f), Delay(0.75f, 1), FadeMusic(false, 1)}),
        });
    }

    void Startle() {
        Zezez().Play("room_noise_scared");
        Zezez().Queue("room_noise_idle");
        Require("Noise").SetActive(true);
        if (!IsSkipActive()) Services().vibration.Vibrate(VibrateType::Heavy);
        Services().sound.PlaySfx(SfxText::CreepyMusic, 1, true);
        Services().sound.PlaySfx(SfxText::SquirrelsNoise);
    }
};

class ReceptionFirstEnterAnimationItem final : public ThinkingAloudAnimationItem {
    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                Enter(),
                Delay(1),
                Think("ReceptionEnter_1"),
                Delay(4),
                ThinkOn("ReceptionEnter_2"),
                Delay(3),
                ThinkOn("ReceptionEnter_3"),
                Delay(3),
                StopThinking(),
                Do([this] { Tweens::Fade(Zezez(), 0, 0.5f); }),
                Delay(0.6f),
            },
            kSkipLevel);
    }
};

REGISTER_COMPONENT(WeirdNoiseAnimationItem);
REGISTER_COMPONENT(ReceptionFirstEnterAnimationItem);

}  // namespace
}  // namespace Tidewater
