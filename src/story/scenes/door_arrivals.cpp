// Three people are first seen at the door, in a picture that fills the screen.
#include "platform/animation/figure.h"
#include "story/actions/storyline_hud.h"
#include "story/scenes/custom_animation_item.h"
#include "tasks/todo/decor_packs.h"
#include "tasks/todo/decor_variations.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

class DoorArrivalAnimationItem : public GardenAnimationItem {
protected:
    ConsecutivePtr AnswerTheDoor(SfxText knock, std::string chatId, CommandPtr whileWhite = nullptr) {
        return Consecutive(
            {
                FadeToWhite(),
                std::move(whileWhite),
                Do([this, knock] {
                    Services().sound.PlaySfx(knock);
                    SetActive(true);
                    Require<Figure>("Picture").Play("door_scene", true);
                }),
                FadeFromWhite(),
                Delay(3),
                ChatUnderPictureUnlessSkipped(std::move(chatId), "Picture", {"hips"}),
                FadeToWhite(),
                Hide(),
                FadeFromWhite(),
            },
            kSkipLevel);
    }
};

class JacquelineArrivalAnimationItem final : public DoorArrivalAnimationItem {
    ConsecutivePtr ConstructAnimationCommand() override { return AnswerTheDoor(SfxText::GuestAppearsAtTheDoor, "68"); }
};

class SheriffArrivalAnimationItem final : public DoorArrivalAnimationItem {
    ConsecutivePtr ConstructAnimationCommand() override {
        return AnswerTheDoor(SfxText::SheriffAppearsAtTheDoor, "77");
    }
};

// The gardener's corner springs up, he calls at the house, and the season's pass may begin.
class GardenerArrivalAnimationItem final : public DoorArrivalAnimationItem {
    ConsecutivePtr ConstructAnimationCommand() override {
        const auto scene = Consecutive({}, kSkipLevel);
        scene->AddCommand(Services().focusOnDecor(Services().metaSceneData.GetDecorInformationPack("BP5"), false));
        for (const char* id : {"BP1", "BP2", "BP3", "BP4", "BP5"})
            scene->AddCommand({Do([this, id] { BuildDecor(id); }), Delay(0.3f)});
        scene->AddCommand({
            Delay(1),
            AnswerTheDoor(SfxText::GuestAppearsAtTheDoor, "BP_unlock",
                          Do([this] { Services().hud.SetSkipButtonState(false); })),
            Lazy(Bind([this] { return Services().tryGetPassActivation(); })),
        });
        return scene;
    }

    void BuildDecor(const std::string& id) {
        const DecorPackPtr pack = Services().metaSceneData.GetDecorInformationPack(id);
        pack->MetaSceneZoneItemData->IsAvailable = true;
        Services().decors.SetDecorDefaultVariation(*pack, false);
    }
};

REGISTER_COMPONENT(JacquelineArrivalAnimationItem);
REGISTER_COMPONENT(SheriffArrivalAnimationItem);
REGISTER_COMPONENT(GardenerArrivalAnimationItem);

}  // namespace
}  // namespace Tidewater
