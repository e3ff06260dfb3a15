// The garden's scenes in which nobody arrives.
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "story/characters/ai_character_2d_control.h"
#include "story/scenes/custom_animation_item.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

using enum CharactersName;

// Maya follows the dog, bargains with it and chases it back. Two figures of the scene, moved by its animator, stand in
// for the characters.
class DogRunAnimationItem final : public GardenAnimationItem {
    void OnDestroy() override { StopFollowing(); }
    Figure& StandIn(CharactersName name) const { return Require<Figure>(EnumName(name)); }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                Do([this] { Begin(); }),
                Delay(1.5f),
                Do([this] {
                    Require<Animator>().SetTrigger("FirstStep");
                    for (const CharactersName name : {Zezez, Dog}) StandIn(name).Play("walk", true);
                }),
                Delay(4.5f),
                Do([this] { StandIn(Dog).Play("idle_01", true); }),
                Delay(1),
                Do([this] {
                    StandIn(Zezez).Play("idle_02", true);
                    MoveCharactersToStandIns();
                }),
                // The camera frames the two for their chat, as it would frame them in person, and then trails Maya
                // again.
                Do([this] { StopFollowing(); }),
                ChatAmongUnlessSkipped("91", {Zezez, Dog}),
                Do([this] {
                    Follow();
                    Require<Animator>().SetTrigger("SecondStep");
                    StandIn(Dog).Play("run_start_02");
                    StandIn(Dog).Queue("run_02", true);
                }),
                Delay(1.5f),
                Do([this] {
                    StandIn(Zezez).Play("confused");
                    StandIn(Zezez).Queue("run_02");
                    StandIn(Zezez).Queue("run_03", true);
                }),
                Delay(5),
                Do([this] {
                    StandIn(Zezez).Play("run_to_idle");
                    StandIn(Zezez).Queue("idle_01", true);
                    StandIn(Dog).Play("idle_01", true);
                    StopFollowing();
                    // The camera trailed Maya, and may have left someone at the edge of the screen.
                    MoveCameraTo(StandIn(Zezez).GetNode().Position());
                }),
                Delay(2),
                Do([this] { End(); }),
                Character(Zezez).GetFocusingSideCommand(StandingDirection::Right),
                Character(Dog).GetFocusingSideCommand(StandingDirection::Left),
            },
            kSkipLevel);
    }

    void Begin() {
        SetActive(true);
        Follow();
        for (const CharactersName name : {Zezez, Dog}) {
            StandIn(name).Play("idle_01", true);
            // From the start, since the stand-ins set out from where these two usually are.
            Character(name).SetActive(false);
        }
    }

    void Follow() {
        Services().camera.SetFollowTargetData(CommonCameraFollowTargetData{StandIn(Zezez).GetNode()});
        _isFollowed = true;
    }

    void StopFollowing() {
        if (std::exchange(_isFollowed, false)) Services().camera.SetFollowTargetData(std::nullopt);
    }

    void MoveCharactersToStandIns() {
        for (const CharactersName name : {Zezez, Dog})
            Character(name).TeleportToPosition(StandIn(name).GetNode().Position());
    }

    void End() {
        if (IsSkipActive()) {
            Character(Zezez).TeleportToPosition(Point("11"));
            Character(Dog).TeleportToPosition(Point("16"));
            MoveCameraTo(Point("11"));
        } else {
            MoveCharactersToStandIns();
        }
        for (const CharactersName name : {Zezez, Dog}) Character(name).SetActive(true);
        SetActive(false);
    }

    bool _isFollowed = false;
};

// A card, over the dimmed garden. Template property: "backgroundAlpha".
class DogBirthdayAnimationItem final : public GardenAnimationItem {
    void Load(const Json& properties) override {
        GardenAnimationItem::Load(properties);
        ReadProperty(properties, "backgroundAlpha", _backgroundAlpha);
    }

    CommandPtr FadeBackground(float alpha) {
        return Lazy(Bind([this, alpha] { return Tween(Tweens::Fade(Require<Image>("Background"), alpha, 1)); }));
    }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                Do([this] { Require<Image>("Background").SetAlpha(0); }),
                Hide("Card"),
                Show(),
                FadeBackground(_backgroundAlpha),
                Show("Card"),
                Delay(5.5f),
                FadeBackground(0),
                Hide(),
            },
            kSkipLevel);
    }

    float _backgroundAlpha = 0.8f;
};

// The picture comes and goes with the bands that frame it on a narrow screen, both while the screen is white: the
// bands shown before the fade would cover the garden with their dark, and the fade from white would go through grey.
class ZezezCoffeeAnimationItem final : public GardenAnimationItem {
    void ResetObjects() override { SetPictureActive(false); }

    void SetPictureActive(bool isActive) {
        for (const char* path : {"Bands", "Picture"}) Require(path).SetActive(isActive);
    }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                Show(),
                FadeToWhite(),
                Do([this] { SetPictureActive(true); }),
                FadeFromWhite(),
                Delay(1),
                ChatUnderPictureUnlessSkipped("39", "Picture", {"mayaHips", "alexHips"}),
                FadeToWhite(),
                Do([this] { SetPictureActive(false); }),
                FadeFromWhite(),
                Hide(),
            },
            kSkipLevel);
    }
};

// Grandpa falls off the ladder, which lies beside him while they speak of it and is then gone for good.
class SteveInjuredAnimationItem final : public GardenAnimationItem {
    static constexpr const char* kLadderId = "1";

    Figure& Steve() const { return Require<Figure>("Injury"); }
    void ResetObjects() override { Steve().SetActive(false); }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                Services().camera.DOMove(Steve().GetNode().Position(), kCameraSeconds),
                Do([this] { Fall(); }),
                Delay(5.2f),
                // Grandpa speaks from the ground, where the scene's figure stands in for him.
                ChatBesideUnlessSkipped("98", "Injury"),
                Do([this] { Character(Grandpa).SetActive(true); }),
                Hide("Injury"),
            },
            kSkipLevel);
    }

    void Fall() {
        SetActive(true);
        ChangeFixedDecorVisibility(kLadderId, false);
        Character(Grandpa).TeleportToPosition(Point("16"));
        Character(Grandpa).SetActive(false);
        Steve().SetActive(true);
        Steve().Play("injure");
        Steve().Queue("idle_02");
    }
};

REGISTER_COMPONENT(DogRunAnimationItem);
REGISTER_COMPONENT(DogBirthdayAnimationItem);
REGISTER_COMPONENT(ZezezCoffeeAnimationItem);
REGISTER_COMPONENT(SteveInjuredAnimationItem);

}  // namespace
}  // namespace Tidewater
