// The reward queue's lessons point at its button, which sits at the board's top left, under the energy.
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "guidance/tutorial_hand.h"
#include "locations/scene_controller.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/screen.h"
#include "startup/composition/managers.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

class QueueTutorials : public BoardGameTest {
protected:
    // The hand lies clear of the energy and its countdown while it points, at every shape of screen.
    void ExpectTheEnergyInViewWhileTheHandPoints(Step step, UnitType unit) {
        Begin({step});
        Game().unitsQueue->AddUnit(unit, 0);
        for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
            SCOPED_TRACE(Format("{0}x{1}", screen.x, screen.y));
            Screen::Resize(screen);
            Open({Unit(kLast, Wood)});
            const TutorialHandController& hand =
                Game().locations->CurrentSceneController()->UiElements().ContainerUnderPopups().Hand();
            ASSERT_TRUE(driver.WaitUntil(
                [&] {
                    return Game().tutorial->IsStepInProgress(step) && hand.IsActiveAndEnabled() &&
                           hand.CurrentGesture();
                },
                10));
            // The hand has flown in.
            driver.Wait(1.5);
            const Node* energy = driver.FindVisible("TopPanel/Energy");
            ASSERT_TRUE(energy);
            int pictures = 0;
            for (const Image* picture : hand.GetNode().GetComponentsInChildren<Image>()) {
                if (!picture->IsActiveAndEnabled()) continue;
                ++pictures;
                EXPECT_FALSE(ScreenRect(picture->GetNode()).Overlaps(ScreenRect(*energy)));
            }
            EXPECT_GT(pictures, 0);
        }
    }
};

TEST_F(QueueTutorials, TheHandOnTheQueueButtonForAChestLeavesTheEnergyInView) {
    ExpectTheEnergyInViewWhileTheHandPoints(ChestDrop, BrownChest);
}

TEST_F(QueueTutorials, TheHandOnTheQueueButtonForAPlainBoxLeavesTheEnergyInView) {
    ExpectTheEnergyInViewWhileTheHandPoints(PlainBoxDrop, PlainBox);
}

}  // namespace
}  // namespace Tidewater
