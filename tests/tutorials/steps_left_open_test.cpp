// A tutorial that cannot go on, or whose scene closes under it, lets go of its step, of the HUD and of the blockers,
// so that the next one can start.
#include "board/gameplay/board_game_test.h"
#include "economy/levels/progress_bar_item.h"
#include "guidance/button_tap_step.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "hud/screen/hud_manager.h"
#include "locations/game_location.h"
#include "locations/scene_controller.h"
#include "platform/widgets/button.h"
#include "startup/composition/managers.h"
#include "tutorials/board/board_step_controller.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

using enum KeystoneTutorialStepName;

// A step that lets go is paused, not finished: neither in progress nor complete, so it can be
// offered again. The helpers read the step, the HUD, the mask and the blocker separately, because
// any one of them can be left behind while the others are released.
class StepsLeftOpen : public BoardGameTest {
protected:
    bool IsRunning(Step step) const { return Game().tutorial->IsStepInProgress(step); }
    bool IsHudShown() const { return Game().scene.Require("TopPanel").IsActiveInHierarchy(); }
    bool IsBlocked() const { return Game().blocker->IsBlocked().Value(); }
    const UiElementsContainer& Elements() const { return Game().locations->CurrentSceneController()->UiElements(); }
    bool IsMaskShown() const {
        return Elements().ContainerOverPopups().TutorialBlocker<TutorialBlocker>().IsActiveSelf();
    }
    // The hand is read from the container under the popups and the mask from the one over them. A
    // step that shows its hand over the popups would leave FollowTheHand waiting until it times
    // out.
    const TutorialHandController& Hand() const { return Elements().ContainerUnderPopups().Hand(); }
    // A failed wait ends only this helper, not the test that called it, so the checks after a call
    // still run.
    void FollowTheHand() {
        ASSERT_TRUE(driver.WaitUntil([this] { return Hand().IsActiveAndEnabled() && Hand().CurrentGesture(); }, 10));
        // Both points are copied before the input, since the tap or drag may end the step and
        // clear the gesture. Equal points mean a tap, different ones a drag.
        const auto [from, to] = *Hand().CurrentGesture();
        from == to ? driver.Tap(from) : driver.Drag(from, to);
        driver.Wait(1);
    }
    // The first stage's guided steps, and all that may follow them.
    static std::vector<Step> FirstStageFrom(Step first) {
        std::vector<Step> steps;
        // Membership goes by the order of the enumerators, so a step added or moved in the enum
        // changes what these tests begin with.
        for (const Step step : EnumValues<Step>()) {
            if (step >= first && step != Bubble1 && step != Bubble2) steps.push_back(step);
        }
        return steps;
    }
};

TEST_F(StepsLeftOpen, AMergeTutorialThatRunsOutOfPairsPausesItsStep) {
    Begin(FirstStageFrom(SecondMerge));
    // One pair of the two that the step asks for.
    Open({Unit(kMiddle, GardeningGloves), Unit(kUp, GardeningGloves)});
    ASSERT_TRUE(driver.WaitUntil([this] { return IsRunning(SecondMerge); }, 10));
    EXPECT_FALSE(IsHudShown());
    FollowTheHand();
    // The two cells are joined because the merged unit may stand on either; the text matches only
    // if the other cell adds nothing.
    EXPECT_EQ(Kind(kUp) + Kind(kMiddle), "GardeningGloves 1");

    driver.Settle();
    EXPECT_FALSE(IsRunning(SecondMerge));
    EXPECT_FALSE(Game().tutorial->IsStepComplete(SecondMerge));
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(IsMaskShown());
    EXPECT_FALSE(IsBlocked());
    // Giving up is logged exactly once; a step that kept retrying and failing on the same board
    // would raise the count.
    EXPECT_EQ(Logged("Error during tutorial SecondMerge"), 1);
}

TEST_F(StepsLeftOpen, WithNoGeneratorTheDropStepIsPausedAndTheChainGoesOn) {
    Begin(FirstStageFrom(FirstDrop));
    // There is no generator here, but both merges are possible: the two plain gloves make a
    // "GardeningGloves 1", which then pairs with the third unit.
    Open({Unit(kMiddle, GardeningGloves), Unit(kUp, GardeningGloves), Unit(kUpRight, GardeningGloves, 1)});
    ASSERT_TRUE(driver.WaitUntil([this] { return IsRunning(SecondMerge); }, 10));
    EXPECT_FALSE(IsRunning(FirstDrop));
    EXPECT_FALSE(Game().tutorial->IsStepComplete(FirstDrop));

    // The board is left while SecondMerge is still running, so leaving has to release that step as
    // well as the HUD and the blocker.
    Leave();
    EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(IsBlocked());
}

TEST_F(StepsLeftOpen, ABoardClosedUnderTheMaskLeavesNoBlockerUp) {
    Begin(FirstStageFrom(SecondMerge));
    Open({Unit(kMiddle, GardeningGloves), Unit(kUp, GardeningGloves)});
    // Waiting for the step alone could leave the board before the mask is up, and the test would
    // then prove nothing about it.
    ASSERT_TRUE(driver.WaitUntil([this] { return IsRunning(SecondMerge) && IsMaskShown(); }, 10));

    Leave();
    EXPECT_FALSE(IsRunning(SecondMerge));
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(IsHudShown());
    // Offered again on the next visit.
    Enter();
    EXPECT_TRUE(driver.WaitUntil([this] { return IsRunning(SecondMerge); }, 10));
}

TEST_F(StepsLeftOpen, AnEventBoardClosedDuringThePreyStepPausesIt) {
    Begin({EventDrop, EventMerge, EventPrey});
    Enter("Event1");
    // A tap that selects the register, one that drops, and a merge.
    for (int i = 0; i < 3; ++i) FollowTheHand();
    ASSERT_TRUE(driver.WaitUntil([this] { return IsRunning(EventPrey); }, 10));
    Leave();
    EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());
    EXPECT_FALSE(Game().tutorial->IsStepComplete(EventPrey));
    EXPECT_FALSE(IsBlocked());
}

TEST_F(StepsLeftOpen, AnEventBoardWithNothingToFeedLetsThePreyStepGo) {
    Begin({EventPrey});
    // The state is set before the board is entered, so that it opens with this single unit and
    // nothing to feed.
    Game().boards->GetDataManagerLocal("Event1").UpdateBoardState({Unit(kMiddle, Numbers_103)}, true);
    Enter("Event1");
    driver.Settle();
    // The mask's fade.
    driver.Wait(3);
    EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());
    EXPECT_FALSE(Game().tutorial->IsStepComplete(EventPrey));
    EXPECT_FALSE(IsMaskShown());
    EXPECT_FALSE(Elements().ContainerOverPopups().TutorialBlocker<TutorialBlocker>().HintBanner().IsActiveSelf());
    EXPECT_FALSE(IsBlocked());
}

// The step is checked right after StartCommand with no frames run between, so it has to complete
// within that call.
TEST_F(StepsLeftOpen, AButtonTapStepWithNoButtonEndsAtOnce) {
    Begin();
    const TutorialStepPtr step = Game().tutorialStepController.Value()->StartButtonTapTutorialStep({});
    step->StartCommand();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_FALSE(Hand().IsActiveSelf());
}

TEST_F(StepsLeftOpen, AButtonTappedUnderTheDarkLayerLeavesTheHandAtRest) {
    Begin();
    driver.Settle();
    // IsUnderPopups puts the hand in the container that Hand() reads, which FollowTheHand relies
    // on.
    const TutorialStepPtr step = Game().tutorialStepController.Value()->StartButtonTapTutorialStep(
        {.Button = Game().hud->ProgressBarItem().InnerButton(),
         .IsUnderPopups = true,
         .IsBlocker = true,
         .StartFromCenter = true});
    step->StartCommand();
    FollowTheHand();
    EXPECT_TRUE(step->IsComplete());
    EXPECT_FALSE(Hand().IsActiveSelf());
    // An old gesture left on the hand could send a later FollowTheHand to a button that is no
    // longer asked for.
    EXPECT_FALSE(Hand().CurrentGesture());
}

// A star in a box cannot be merged: with it, one free star is no pair, and the tutorial waits for a second one.
TEST_F(StepsLeftOpen, AStarInABoxIsNoPartnerForTheStarTutorial) {
    Begin({StarMerge});
    const auto boxed = Covered(kFirst, Star);
    boxed->IsInBox = true;
    // The tutorial is started by hand once the board has settled, and the callers check it at
    // once, without waiting. The controller is fetched on each call, not kept across the second
    // Open, and the cast throws if it is of another type.
    const auto tryStart = [this] {
        driver.Settle();
        dynamic_cast<KeystoneGameplayTutorialStepController&>(*Game().tutorialStepController.Value())
            .TryStartStarMergeTutorial();
    };
    Open({boxed, Unit(kMiddle, Star)});
    tryStart();
    EXPECT_FALSE(IsRunning(StarMerge));

    // The boxed star stays on the board, so three stars are present but only the two free ones
    // make a pair.
    Open({boxed, Unit(kMiddle, Star), Unit(kUp, Star)});
    tryStart();
    ASSERT_TRUE(IsRunning(StarMerge));
    FollowTheHand();
    EXPECT_TRUE(Game().tutorial->IsStepComplete(StarMerge));
    // The star in the box is untouched, which shows that the hand led to the free pair.
    EXPECT_EQ(Kind(kFirst), "Star 0");
}

TEST_F(StepsLeftOpen, LeavingTheBuildingPausesItsRoomStep) {
    Begin({RoomTask1, RoomTask2, RoomTask3});
    CompleteTask("44");
    Game().hud->InitMetaPanel(GameLocation::Meta);
    driver.Settle();
    driver.Tap("RoomEnterButton");
    // The step belongs to the building, so it is started only once the HUD reports that location
    // and the scene has settled.
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().hud->GameLocation() == GameLocation::Building; }));
    driver.Settle();
    Game().tutorialStepController.Value()->StartStep(RoomTask1);

    Leave();
    EXPECT_FALSE(Game().tutorial->IsAnyStepInProgress());
    // Being startable again is what tells a paused step from a completed one here.
    EXPECT_TRUE(Game().tutorial->CanStartStep(RoomTask1));
}

}  // namespace
}  // namespace Tidewater
