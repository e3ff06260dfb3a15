// A lesson asks only for what the player can do, and a popup that opens during one is the player's to answer: it
// stands above the lesson's dimmer.
#include "board/gameplay/board_game_test.h"
#include "economy/energy/energy_manager.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_hint_banner.h"
#include "locations/scene_controller.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "scenes/board/board_session.h"
#include "startup/composition/managers.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

class LessonsAndPopups : public BoardGameTest {
protected:
    bool IsRunning(Step step) const { return Game().tutorial->IsStepInProgress(step); }
    const UiElementsContainer& Elements() const { return Game().locations->CurrentSceneController()->UiElements(); }
    TutorialBlocker& Mask() const { return Elements().ContainerOverPopups().TutorialBlocker<TutorialBlocker>(); }
    // The one that points now, over the popups or under them.
    const TutorialHandController* Hand() const {
        for (const TutorialContainer* container :
             {&Elements().ContainerOverPopups(), &Elements().ContainerUnderPopups()}) {
            const TutorialHandController& hand = container->Hand();
            if (hand.IsActiveAndEnabled() && hand.CurrentGesture()) return &hand;
        }
        return nullptr;
    }
    void FollowTheHand() {
        ASSERT_TRUE(driver.WaitUntil([this] { return Hand() != nullptr; }, 10));
        const auto [from, to] = *Hand()->CurrentGesture();
        from == to ? driver.Tap(from) : driver.Drag(from, to);
        driver.Wait(1);
    }
    void SpendAllEnergy() const { Game().energy->DataManager().ChangeEnergyCount(-EnergyLeft()); }
    // The one out of the crates.
    KeystoneUnit* Register() const {
        for (KeystoneUnit* unit : Board().frames->GetAllUnits<KeystoneUnit>()) {
            if (unit->Data().UnitType == CashRegister_109 && !unit->Data().IsInBox.Value()) return unit;
        }
        return nullptr;
    }
};

// The festival's board opens with its lesson on the register. With no energy left the tap it asks for still drops,
// free, and the lesson goes on; once it is over a tap costs energy again.
TEST_F(LessonsAndPopups, ALessonsTapOnAGeneratorGoesAheadWithNoEnergyLeft) {
    Begin({EventDrop, EventMerge, EventPrey});
    SpendAllEnergy();
    Enter("Event1");
    const int units = UnitCount();
    // A tap that selects the register, and one that drops.
    FollowTheHand();
    FollowTheHand();
    EXPECT_EQ(UnitCount(), units + 1);
    EXPECT_EQ(EnergyLeft(), 0);
    EXPECT_THAT(driver.Popups(), testing::IsEmpty());
    EXPECT_TRUE(Game().tutorial->IsStepComplete(EventDrop));
    EXPECT_TRUE(driver.WaitUntil([this] { return IsRunning(EventMerge); }, 10));

    // Merged, fed and explained, the board is the player's own.
    ASSERT_TRUE(driver.WaitUntil(
        [this] {
            if (IsRunning(EventMerge) || IsRunning(EventPrey)) FollowTheHand();
            return Game().tutorial->IsStepComplete(EventPrey);
        },
        60));
    driver.Settle();
    for (int i = 0; i < 3 && !driver.Popups().empty(); ++i) {
        driver.Tap("CloseButton");
        driver.Wait(1);
    }
    driver.Settle();
    ASSERT_THAT(driver.Popups(), testing::IsEmpty());
    const int before = UnitCount();
    TapTwice(Register()->Data().FrameId.Value());
    EXPECT_EQ(UnitCount(), before);
    EXPECT_THAT(driver.Popups(), testing::ElementsAre("FillEnergyPopup"));
}

// The dimmer of a lesson on the board lies over the popups' layer. A popup that opens under a lesson, whatever opens
// it, is drawn above it and takes touches; once it has closed the lesson's dimmer and banner are back.
TEST_F(LessonsAndPopups, APopupThatOpensDuringALessonStandsAboveItsDimmer) {
    Begin({EventDrop, EventMerge, EventPrey});
    Enter("Event1");
    ASSERT_TRUE(driver.WaitUntil([this] { return IsRunning(EventDrop) && Mask().IsActiveSelf(); }, 10));
    driver.Wait(1);
    EXPECT_FALSE(Mask().IsStandingAside());
    EXPECT_TRUE(Mask().HintBanner().IsActiveSelf());

    Game().energy->ShowMoreEnergyPopup();
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), testing::ElementsAre("FillEnergyPopup"));
    EXPECT_TRUE(Mask().IsActiveSelf());
    EXPECT_TRUE(Mask().IsStandingAside());

    driver.Tap("FillEnergyPopup/CloseButton");
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), testing::IsEmpty());
    EXPECT_FALSE(Mask().IsStandingAside());
    EXPECT_TRUE(Mask().HintBanner().IsActiveSelf());
    // And the lesson goes on where it was.
    FollowTheHand();
    FollowTheHand();
    EXPECT_TRUE(Game().tutorial->IsStepComplete(EventDrop));
}

// The festival's lesson on its hungry machine shows its hint at the top over the dimmed board: on a tablet, and on a
// phone of 9:16, it has no room above the event's row, which makes way for it and comes back once the lesson is over.
class FestivalHint : public LessonsAndPopups, public testing::WithParamInterface<Vec2i> {};

TEST_P(FestivalHint, CoversNothingOfTheBoardsRows) {
    Screen::Resize(GetParam());
    Begin({EventDrop, EventMerge, EventPrey});
    Enter("Event1");
    ASSERT_TRUE(driver.WaitUntil(
        [this] {
            if (IsRunning(EventDrop) || IsRunning(EventMerge)) FollowTheHand();
            return IsRunning(EventPrey);
        },
        60));
    driver.Wait(1);
    // Drawn, and not faded out with a row that makes way.
    const auto isSeen = [](const Node& node) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->Alpha() < 0.01f) return false;
        }
        return node.IsActiveInHierarchy();
    };
    const Node& banner = Mask().HintBanner().GetNode();
    ASSERT_TRUE(banner.IsActiveInHierarchy());
    for (const char* name : {"TopRow", "SideButtons"}) {
        for (const Node* part : Board().root.Require(name).Children()) {
            if (isSeen(*part))
                EXPECT_TRUE(ScreenRect(banner).Intersection(ScreenRect(*part)).IsEmpty())
                    << "the hint over " << part->Name();
        }
    }
    ASSERT_TRUE(driver.WaitUntil(
        [this] {
            if (IsRunning(EventPrey)) FollowTheHand();
            return Game().tutorial->IsStepComplete(EventPrey);
        },
        60));
    driver.Wait(2);
    EXPECT_TRUE(isSeen(Board().root.Require("TopRow"))) << "the row stays hidden after the lesson";
    Screen::Resize({1080, 1920});
}

INSTANTIATE_TEST_SUITE_P(Shapes, FestivalHint, testing::Values(Vec2i(1536, 2048), Vec2i(1080, 1920)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Tidewater
