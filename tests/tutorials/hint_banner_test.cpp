// The hint banner: on every screen the speaker's portrait and the close button keep clear of the text; and a
// blocker starts its banner afresh.
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_blocker.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

class HintBannerLayout : public GameTest {};

TEST_F(HintBannerLayout, ThePortraitAndTheCloseButtonLeaveTheTextClearAtEveryPositionAndScreen) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
    driver.Settle();
    const UiElementsContainer& elements = Game().locations->CurrentSceneController()->UiElements();
    auto& blocker = elements.ContainerUnderPopups().TutorialBlocker<TutorialBlocker>();
    TutorialHintBanner& banner = blocker.HintBanner();
    blocker.Show(nullptr)->StartCommand();

    for (const Vec2i size : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1440, 1920)}) {
        Screen::Resize(size);
        for (const auto position : {TutorialHintBannerPosition::Top, TutorialHintBannerPosition::Center,
                                    TutorialHintBannerPosition::Bottom}) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", position, size.x, size.y));
            blocker.ShowHint({"CollectionBook_1", "01", position});
            driver.Wait(1.5);
            ASSERT_TRUE(banner.GetNode().IsActiveInHierarchy());
            const Rect text = ScreenRect(banner.Require("HintText"));
            const Rect portrait = ScreenRect(banner.Require("Window"));
            const Rect body = ScreenRect(banner.GetNode());
            EXPECT_LE(portrait.max.x, text.min.x);
            EXPECT_FALSE(ScreenRect(banner.Require("HideHintButton")).Overlaps(text));
            // With the portrait, which stands above the body.
            EXPECT_GE(body.min.x, 0);
            EXPECT_LE(body.max.x, size.x);
            EXPECT_GE(body.min.y, 0);
            EXPECT_LE(portrait.max.y, size.y);
        }
        blocker.HideHint();
    }
}

// A hint asked of a blocker before it was ever shown does not outlast its first showing, and the speaker enters with
// the first hint after that.
TEST_F(HintBannerLayout, ABlockersFirstShowingClearsItsBanner) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
    driver.Settle();
    const UiElementsContainer& elements = Game().locations->CurrentSceneController()->UiElements();
    auto& blocker = elements.ContainerUnderPopups().TutorialBlocker<TutorialBlocker>();
    TutorialHintBanner& banner = blocker.HintBanner();
    const auto& character = banner.Require<Figure>("Character");
    blocker.ShowHint({"CollectionBook_1", "01", TutorialHintBannerPosition::Center});
    driver.Wait(1);
    ASSERT_TRUE(banner.IsActiveSelf());

    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing ? "the second showing" : "the first showing");
        blocker.Show(nullptr)->StartCommand();
        driver.Wait(1);
        EXPECT_EQ(banner.IsActiveSelf(), showing == 1);
        blocker.ShowHint({"CollectionBook_2", "02", TutorialHintBannerPosition::Center});
        std::string firstClip;
        driver.WaitUntil([&] { return !(firstClip = character.CurrentClip()).empty(); }, 1);
        EXPECT_EQ(firstClip, showing == 0 ? "Hint_Start" : "Hint_02_Idle");
        driver.Wait(1);
        EXPECT_EQ(banner.Require<Label>("HintText").Key(), "TutorialHints/CollectionBook_2");
    }
}

// The window that holds the speaker cuts off whatever sinks below the banner's rim: a speaker who leaves has faded
// out before she sinks far enough to be seen cut off there.
TEST_F(HintBannerLayout, ALeavingSpeakerFadesOutBeforeTheRimCutsHerOff) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
    driver.Settle();
    const UiElementsContainer& elements = Game().locations->CurrentSceneController()->UiElements();
    auto& blocker = elements.ContainerUnderPopups().TutorialBlocker<TutorialBlocker>();
    TutorialHintBanner& banner = blocker.HintBanner();
    blocker.Show(nullptr)->StartCommand();
    blocker.ShowHint({"CollectionBook_1", "01", TutorialHintBannerPosition::Bottom});
    driver.Wait(1.5);
    const Node& character = banner.Require("Character");
    const auto& window = banner.Require<CanvasGroup>("Window");
    ASSERT_FLOAT_EQ(window.Alpha(), 1);
    const float rest = ScreenPosition(character).y;
    const float deep = ScreenRect(banner.Require("Window")).Height() / 4;
    StartFlow(banner.HideHintWithAnimation());
    bool sankDeep = false;
    for (int frame = 0; frame < 30 && banner.IsActiveSelf(); ++frame) {
        driver.Wait(1 / 60.);
        // Screen y points up.
        if (rest - ScreenPosition(character).y < deep) continue;
        sankDeep = true;
        EXPECT_LT(window.Alpha(), 0.05f) << "frame " << frame;
    }
    EXPECT_TRUE(sankDeep);
    // The next hint brings her back whole.
    blocker.ShowHint({"CollectionBook_2", "01", TutorialHintBannerPosition::Bottom});
    driver.Wait(1.5);
    EXPECT_FLOAT_EQ(window.Alpha(), 1);
    EXPECT_NEAR(ScreenPosition(character).y, rest, 1);
}

}  // namespace
}  // namespace Tidewater
