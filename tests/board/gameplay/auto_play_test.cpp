// The testers' auto play: one step every 0.7 s while the auto-merge button is held.
#include "board/gameplay/actions/auto_play_manager.h"
#include "board/gameplay/board_game_test.h"
#include "economy/energy/energy_manager.h"
#include "hud/screen/hud_manager.h"
#include "platform/device/device.h"
#include "scenes/board/board_session.h"
#include "startup/composition/managers.h"
#include "tools/developer/developer_mode_manager.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {
namespace {

using enum UnitType;

class AutoPlayTest : public BoardGameTest {
protected:
    bool IsBoardBlocked() const { return Game().hud->Blocker().IsBlocked().Value(); }
};

TEST_F(AutoPlayTest, AQuickTapMergesOnceAndReleasingFreesTheBoard) {
    Begin();
    Open({Unit(10, Wood), Unit(11, Wood), Unit(30, Vase), Unit(31, Vase)});
    driver.Wait(8);  // Until a hint shows.
    Board().autoPlay->TryStartAutoPlay();
    driver.RunFrames(2);
    EXPECT_TRUE(IsBoardBlocked());
    Board().autoPlay->TryStartAutoPlay();
    driver.Wait(2);
    EXPECT_FALSE(IsBoardBlocked());
    EXPECT_FALSE(Board().autoPlay->IsOnProcess());
    // One pair merged, the other left for the next step that never came.
    EXPECT_EQ(UnitCount(), 3);
}

TEST_F(AutoPlayTest, HeldItPlaysOnUntilNothingIsLeftToDo) {
    Begin();
    Open({Unit(10, Wood), Unit(11, Wood), Unit(30, Vase), Unit(31, Vase)});
    driver.Wait(8);
    Board().autoPlay->TryStartAutoPlay();
    driver.Wait(5);
    // Both pairs merged, then a step found nothing and it stopped by itself.
    EXPECT_EQ(UnitCount(), 2);
    EXPECT_FALSE(Board().autoPlay->IsOnProcess());
    EXPECT_FALSE(IsBoardBlocked());
}

TEST_F(AutoPlayTest, WithEnergyAStepTapsAFreeGeneratorFirstAndWithoutItCollectsFirst) {
    Begin();
    // A toolbox that takes energy, and a plain box after it that takes none; each drops a vase.
    for (const UnitType type : {Toolbox, PlainBox}) {
        BoardElementData& element = Define(type, 0);
        element.DoubleClickDropsData.DropElementsData = {{Vase, 1, {{1, 1}}}};
        element.DoubleClickDropsData.DropsPerRecharge = 4;
        element.DoubleClickDropsData.RechargeTime = 30;
    }
    const auto dropsLeft = [this](int cell) {
        return At(cell)->Data().GetMergeableDropData(DropType::DoubleClick).DropsCount;
    };
    for (const bool hasEnergy : {true, false}) {
        SCOPED_TRACE(hasEnergy ? "with energy" : "without energy");
        Open({Unit(10, Toolbox), Unit(20, PlainBox), Unit(40, BronzeCoins)});
        const int energy = Game().energy->EnergyCount().ToInt();
        Game().energy->IncreaseEnergy(hasEnergy ? 10 - energy : -energy);
        const int toolbox = dropsLeft(10), box = dropsLeft(20);
        // A quick tap is one step.
        Board().autoPlay->TryStartAutoPlay();
        Board().autoPlay->TryStartAutoPlay();
        driver.Wait(2);
        EXPECT_EQ(dropsLeft(10), toolbox) << "the toolbox is never the first choice";
        EXPECT_EQ(dropsLeft(20), hasEnergy ? box - 1 : box);
        EXPECT_EQ(Kind(40), hasEnergy ? "BronzeCoins 0" : "");
    }
}

TEST_F(AutoPlayTest, TheBannersDeveloperButtonsFollowThePanelsSwitchInQaMode) {
    Runtime::Get<LocalRemoteConfig>().Publish("AppDevVersion", Device::AppVersion());
    Begin();
    Open({Unit(10, Wood)});
    Tap(10);
    EXPECT_EQ(driver.FindVisible("DevButtons"), nullptr);
    Game().developerMode->IsDevButtonsVisible() = true;
    driver.Wait(0.5);
    EXPECT_NE(driver.FindVisible("DevButtons/AutoMergeButton"), nullptr);
}

}  // namespace
}  // namespace Tidewater
