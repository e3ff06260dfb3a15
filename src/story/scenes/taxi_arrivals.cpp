// Three people come by taxi: it stops at the gate, lets them out and drives on.
#include "platform/animation/figure.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"
#include "story/characters/ai_character_2d_control.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/walk_commands.h"
#include "story/scenes/custom_animation_item.h"
#include "ui/camera/camera.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

using enum CharactersName;

constexpr Vec2 kTaxiStart{-3.35f, -18};
constexpr Vec2 kTaxiStop{-20.5f, -8.2f};
constexpr Vec2 kTaxiEnd{-40, 3};
constexpr const char* kKerbPoint = "5";
constexpr const char* kStopSign = "TaxiStop1";

class TaxiArrivalAnimationItem : public GardenAnimationItem {
protected:
    // The story's first shot cuts to the road, rather than passing over the garden that it has yet to show.
    CommandPtr CallTaxi(float cameraSeconds = kCameraSeconds) {
        return Do([this, cameraSeconds] {
            _departure.Kill();
            Taxi().GetNode().SetPosition(kTaxiStart);
            SetActive(true);
            Taxi().Play("Idle_Ride", true);
            MoveCameraTo(Point(kKerbPoint), StopSign(), cameraSeconds);
        });
    }

    CommandPtr DropOff(CharactersName passenger) {
        return Consecutive({
            Parallel({
                Lazy(Bind([this] { return Tween(Tweens::Move(Taxi().GetNode(), kTaxiStop, 4)); })),
                Consecutive({Delay(3.5f), Do([this] {
                                 Taxi().Play("Stop");
                                 Taxi().Queue("Idle_Stop", true);
                             })}),
            }),
            Delay(1),
            ShowCharacter(passenger, kKerbPoint),
            Do([this] {
                Taxi().Play("Idle_Ride", true);
                _departure = Tweens::Move(Taxi().GetNode(), kTaxiEnd, 5).SetEase(Ease::InSine);
            }),
        });
    }

    // Ends with the screen white.
    CommandPtr WalkToTheHouse(CharactersName guest) {
        AICharacter2DControl* character = &Character(guest);
        return Consecutive({
            UnlessSkipped(Bind([this, character] {
                return std::make_shared<PathDestinationCharacterReachCommand>(*character, Point("6"),
                                                                              character->Position());
            })),
            OneFrame(),
            character->GetFocusingSideCommand(StandingDirection::Right),
            Delay(0.5f),
            FadeToWhite(),
        });
    }

private:
    Figure& Taxi() const { return Require<Figure>("Taxi"); }
    // The stop's sign in the garden, which the shot of the kerb keeps whole with whoever waits there.
    static Rect StopSign() {
        for (const Node* root : Scene::Roots()) {
            const Node* sign = root->Find(kStopSign);
            if (const auto* sprite = sign ? sign->GetComponent<SpriteRenderer>() : nullptr)
                return sprite->WorldBounds();
        }
        return {};
    }

    TweenHandle _departure;
};

// Maya walks up from the gate, thinking, and hugs Grandpa.
class ZezezArrivalAnimationItem final : public TaxiArrivalAnimationItem {
public:
    void OnSkipPressed() override {
        // First, since the story goes on from inside the scene's skip, perhaps with a walk of its own.
        Services().characterMovement.OnSkipPressed();
        TaxiArrivalAnimationItem::OnSkipPressed();
    }

private:
    ConsecutivePtr ConstructAnimationCommand() override {
        const MovementPositionsDataArray walkUp{
            .CharactersMovementData = {{Zezez, kKerbPoint, "12", StandingDirection::Right},
                                       {Grandpa, "1", "1", StandingDirection::Left}},
            .PrimaryCharacter = Zezez,
            .ThoughtsData = {{"ZezezT_01", 0, 2.5f}, {"ZezezT_02", 1.5f, 2.5f}, {"ZezezT_03", 1.5f, 2.5f}},
        };
        return Consecutive(
            {
                Hide("Hug"),
                CallTaxi(0),
                DropOff(Zezez),
                Services().characterMovement.GetNavFlowRemoteCommand(walkUp, true),
                Do([this] { SetHugging(true); }),
                Delay(5.8f),
                Do([this] { SetHugging(false); }),
                Hide(),
            },
            kSkipLevel);
    }

    void SetHugging(bool isHugging) {
        for (const CharactersName name : {Zezez, Grandpa}) Character(name).SetActive(!isHugging);
        auto& hug = Require<Figure>("Hug");
        hug.SetActive(isHugging);
        if (!isHugging) return;
        hug.Play("hugging");
        // The camera trails a walker, and would leave Grandpa at the edge of a narrow screen.
        MoveCameraTo(hug.GetNode().Position());
    }
};

class AlexArrivalAnimationItem final : public TaxiArrivalAnimationItem {
    void ResetObjects() override { Require("Door").SetActive(false); }
    Figure& Alex() const { return Require<Figure>("Door/Picture"); }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive(
            {
                CallTaxi(),
                DropOff(Robber),
                WalkToTheHouse(Robber),
                Show("Door"),
                Do([this] {
                    Alex().Play("idle_bag", true);
                    Services().sound.PlaySfx(SfxText::GuestAppearsAtTheDoor);
                    Character(Robber).TeleportToPosition(Point("7"));
                }),
                FadeFromWhite(),
                Do([this] {
                    Alex().Play("putting_down_bag");
                    Alex().Queue("putting_down_bag_idle", true);
                }),
                Delay(3),
                ChatUnderPictureUnlessSkipped("35", "Door/Picture", {"hips"}),
                FadeToWhite(),
                Hide("Door"),
                FadeFromWhite(),
                Do([this] { StartFlow(Services().camera.FocusOnDefaultCenter(1)); }),
                Hide(),
            },
            kSkipLevel);
    }
};

class JosephArrivalAnimationItem final : public TaxiArrivalAnimationItem {
    void ResetObjects() override { Require("Door").SetActive(false); }

    ConsecutivePtr ConstructAnimationCommand() override {
        return Consecutive({
            CallTaxi(),
            Parallel({HideCharacter(Zezez), HideCharacter(Grandpa), HideCharacter(Robber)}),
            DropOff(Joseph),
            WalkToTheHouse(Joseph),
            Show("Door"),
            Do([this] {
                Require<Figure>("Door/Picture").Play("door_scene", true);
                Character(Joseph).TeleportToPosition(Point("11"));
            }),
            Parallel({ShowCharacter(Zezez, "13"), ShowCharacter(Grandpa, "14")}),
            Do([this] { Services().sound.PlaySfx(SfxText::GuestAppearsAtTheDoor); }),
            FadeFromWhite(),
            Delay(3),
            ChatUnderPictureUnlessSkipped("95", "Door/Picture", {"hips"}),
            FadeToWhite(),
            // The story ends here, with no chat to keep room for.
            Do([this] { MoveCameraTo(Character(Joseph).Position(), {}, kCameraSeconds, 0); }),
            Hide("Door"),
            FadeFromWhite(),
            Hide(),
        });
    }
};

REGISTER_COMPONENT(ZezezArrivalAnimationItem);
REGISTER_COMPONENT(AlexArrivalAnimationItem);
REGISTER_COMPONENT(JosephArrivalAnimationItem);

}  // namespace
}  // namespace Tidewater
