// The HUD in the running game.
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "hud/board/keystone_hud.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/info_banner/element_info_banner.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "platform/device/device.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "startup/composition/managers.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tutorials/keystone_tutorial_base_manager.h"
#include "tutorials/tutorial_hint_banner.h"

namespace Tidewater {

namespace {

class HudInGame : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
    }

    bool Shows(std::string_view node) const { return Game().scene.Require(node).IsActiveInHierarchy(); }
    std::string Text(std::string_view node) const { return Game().hud->Require<Label>(node).Text(); }
    void Travel(std::string_view button, GameLocation to) {
        ASSERT_TRUE(Shows(button)) << button;
        driver.Settle();
        driver.Tap(button);
        ASSERT_TRUE(driver.WaitUntil([this, to] { return Game().hud->GameLocation() == to; }));
        driver.Wait(3);
    }
};

TEST_F(HudInGame, TheTopPanelFollowsBalancesEnergyAndTheNetwork) {
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 25);
    for (const auto& [change, count, hasTimer] : {std::tuple{-1, "99", true}, {1, "100", false}, {50, "150", false}}) {
        Game().energyData->ChangeEnergyCount(change);
        driver.Wait(1);
        EXPECT_EQ(Text("Energy/Count"), count);
        EXPECT_EQ(Game().hud->Require("Energy/Timer").IsActiveSelf(), hasTimer) << count;
    }
    EXPECT_EQ(Text("SoftCurrencyButton/Count"), "125");
    EXPECT_EQ(Text("HardCurrencyButton/Count"), "100");

    for (const bool isOnline : {false, true}) {
        Device::SetReachable(isOnline);
        EXPECT_TRUE(driver.WaitUntil([this, isOnline] { return Shows("ConnectionLostIcon") != isOnline; }));
    }
}

TEST_F(HudInGame, TheWayHomeOpensWithTaskFiveAndAHintHidesTheInfoBanner) {
    Travel("PlayButton", GameLocation::MergeCoreGame);
    EXPECT_FALSE(Shows("MetaPanel"));
    auto& boardHud = *Game().scene.GetComponentInChildren<KeystoneWorldHud>();
    EXPECT_FALSE(boardHud.BackButton().IsActiveSelf());
    EXPECT_TRUE(Shows("ElementInfoBannerBottom"));
    EXPECT_FALSE(Shows("ElementInfoBannerTop"));

    HintHud& hints = *Game().scene.GetComponentInChildren<HintHud>();
    hints.ShowHintBanner("Merge_1", "01", TutorialHintBannerPosition::Top);
    driver.Wait(1);
    EXPECT_FALSE(Shows("ElementInfoBannerBottom"));
    hints.HideHintBanner();
    EXPECT_TRUE(Shows("ElementInfoBannerBottom"));

    Game().todoListData->AddCompletedId("5");
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::Meta));
    driver.Wait(5);
    Travel("PlayButton", GameLocation::MergeCoreGame);
    Travel("BottomRow/BackButton", GameLocation::Meta);
}

TEST_F(HudInGame, AVisitToTheBuildingLeavesNoSecondListenerBehind) {
    EXPECT_FALSE(Shows("RoomEnterButton"));
    Game().todoListData->AddCompletedId("44");
    Game().hud->InitMetaPanel(GameLocation::Meta);
    Travel("RoomEnterButton", GameLocation::Building);
    EXPECT_TRUE(Shows("RoomPanel"));
    EXPECT_FALSE(Shows("RoomEnterButton"));
    Travel("BackToGardenButton", GameLocation::Meta);
    EXPECT_FALSE(Shows("RoomPanel"));

    // One preview is one request to hide the HUD, which one release ends.
    IHudVisibilityManager& visibility = Game().hud->HudVisibilityManager();
    Game().decorSceneState->SetDecorPreviewSceneState(true);
    driver.Wait(1);
    EXPECT_TRUE(visibility.IsBlocked().Value());
    EXPECT_TRUE(Shows("PreviewDisableButton"));
    visibility.Decrease("Test")->StartCommand();
    EXPECT_FALSE(visibility.IsBlocked().Value());
}

}  // namespace

}  // namespace Tidewater
