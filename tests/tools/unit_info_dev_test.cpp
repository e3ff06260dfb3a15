// The testers' view of one board unit, opened from the banner's developer button in QA mode.
#include "board/gameplay/board_game_test.h"
#include "core/localization/language_manager.h"
#include "platform/device/device.h"
#include "platform/text/label.h"
#include "tools/developer/developer_mode_manager.h"
#include "tools/developer/unit_info_dev_popup.h"

namespace Tidewater {
namespace {

// The tests keep to one order: Begin, then any language or element data, then Open with the
// prepared unit, then OpenInfo on its cell. Text and Tabs see just what is visible, so a panel has
// to be switched to before its texts can be read.
class UnitInfoDev : public BoardGameTest {
protected:
    // Runs before a test calls Begin, so the game starts with the remote AppDevVersion already
    // equal to the running version.
    UnitInfoDev() { SetRemote("AppDevVersion", Device::AppVersion()); }

    // A generator of both kinds: a tap drops Vase (weight 1) or Wood (weight 3, levels 1 and 2 at 1 and 3); an empty
    // cell calls for Screws.
    void DefineGenerator(UnitType type) const {
        BoardElementData& element = Define(type, 0);
        element.DoubleClickDropsData.DropElementsData = {{Vase, 1, {{1, 4}}}, {Wood, 3, {{1, 1}, {2, 3}}}};
        element.DoubleClickDropsData.DropsPerRecharge = 4;
        element.DoubleClickDropsData.RechargeTime = 30;
        element.EmptyCellDropsData.DropElementsData = {{Screws, 2, {{1, 1}}}};
    }

    // Taps the unit first so that it is the chosen one when the info button is pressed. The
    // developer buttons are switched on by hand, and the wait gives them time to appear. A failed
    // ASSERT leaves this helper alone, not the test.
    void OpenInfo(int cell) {
        Tap(cell);
        Game().developerMode->IsDevButtonsVisible() = true;
        driver.Wait(0.5);
        Press("DevButtons/InfoDevButton");
        driver.Wait(1);
        ASSERT_THAT(driver.Popups(), testing::Contains("UnitInfoDevPopup"));
    }
    // A missing or invisible node gives "(hidden)", which keeps it apart from a visible label with
    // empty text. A visible node must carry a Label, as it is used unchecked.
    std::string Text(std::string_view path) const {
        const Node* node = driver.FindVisible(path);
        return node ? node->GetComponent<Label>()->Text() : "(hidden)";
    }
    // Goes through the names in a fixed order, so ElementsAre on the result tells which tabs are
    // shown, not how they are laid out.
    std::vector<std::string> Tabs() const {
        std::vector<std::string> shown;
        for (const char* tab : {"Main", "DoubleClick", "EmptyCell", "Prey"}) {
            if (driver.FindVisible(std::string("DevInfoPanelButton - ") + tab)) shown.push_back(tab);
        }
        return shown;
    }
};

TEST_F(UnitInfoDev, APlainUnitShowsOnlyWhoItIs) {
    Begin();
    // The unit's level counts from zero, while the popup counts from one: 1 here is shown as
    // "Level : 2".
    Open({Unit(10, Wood, 1)});
    OpenInfo(10);
    EXPECT_THAT(Tabs(), testing::ElementsAre("Main"));
    EXPECT_THAT(Text("UnitDevMainInfoPanel/UnitTypeText"), testing::EndsWith(" (Wood)"));
    EXPECT_EQ(Text("UnitDevMainInfoPanel/LevelText"), "Level : 2");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/FrameIdText"), "Frame ID: 10");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/HasLayerText"), "In Cobweb : False");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/IsUnlocked"), "Unlocked : True");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/UniqueIdText"), "UniqueId: " + At(10)->Data().UniqueId);
    EXPECT_EQ(Text("UnitDevMainInfoPanel/BubbleTimer/Text"), "(hidden)");
}

// Its fields, tabs and yes-or-no answers are in the tester's language, like every other text; the type's name in the
// code stays as it is.
TEST_F(UnitInfoDev, ItsNamesFollowTheLanguage) {
    Begin();
    // Set before the popup opens, so its texts are first built in German.
    Game().language->SetLanguage("German");
    Open({Unit(10, Wood, 1)});
    OpenInfo(10);
    EXPECT_EQ(Text("UnitDevMainInfoPanel/LevelText"), "Stufe : 2");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/HasLayerText"), "In Spinnweben : Nein");
    EXPECT_EQ(Text("UnitDevMainInfoPanel/IsUnlocked"), "Freigeschaltet : Ja");
    EXPECT_THAT(Text("UnitDevMainInfoPanel/UnitTypeText"), testing::EndsWith(" (Wood)"));
    EXPECT_THAT(Text("UnitDevMainInfoPanel/UnitTypeText"), testing::StartsWith("Typ : "));
    EXPECT_EQ(Text("DevInfoPanelButton - Main/Button/Label"), "Allgemein");
}

TEST_F(UnitInfoDev, AGeneratorShowsItsDropTablesAndFinishesARechargeForFree) {
    Begin();
    DefineGenerator(Toolbox);
    auto generator = Unit(10, Toolbox);
    // The drops are used up before the unit goes on the board, so that there is a recharge to show
    // and to speed up.
    generator->GetMergeableDropData(DropType::DoubleClick).DropsCount = 0;
    Open({generator});
    // Adds the negative of the balance to bring it to zero. With nothing to pay with, a speed-up
    // that works must be free.
    Game().currencies->UpdateCurrency(CurrencyType::HardCurrency, Currency(-Crystals()));
    ASSERT_EQ(Crystals(), 0);
    OpenInfo(10);
    EXPECT_THAT(Tabs(), testing::ElementsAre("Main", "DoubleClick", "EmptyCell"));
    // The popup opens on the Main tab, so the drop panel exists as a tab but its texts are not
    // visible yet.
    EXPECT_EQ(Text("UnitDoubleClickInfoDevPanel/DropsText"), "(hidden)");

    Press("DevInfoPanelButton - EmptyCell/Button");
    EXPECT_NE(driver.FindVisible("UnitEmptyCellInfoDevPanel"), nullptr);
    EXPECT_EQ(driver.FindVisible("UnitDevMainInfoPanel"), nullptr);
    Press("DevInfoPanelButton - DoubleClick/Button");
    const Node* dropsNode = driver.FindVisible("UnitDoubleClickInfoDevPanel/DropsText");
    ASSERT_NE(dropsNode, nullptr) << driver.DescribeScreen().Dump();
    const Label& drops = *dropsNode->GetComponent<Label>();
    // The level lines are set at 0.7 of the label's own font size, so the expected number is
    // worked out from the label.
    const std::string size = Format("{0}", 0.7f * drops.FontSize());
    // Shares are weight over the sum at the same depth. Vase has 1 of 1 + 3, so 25%, and Wood 3 of
    // 4, so 75%. Levels are shared out within their own unit: Vase's single level has 4 of 4,
    // Wood's have 1 and 3 of 4. The weight itself stands in brackets.
    EXPECT_EQ(drops.Text(), "\nVase -> 25.00% (1)\n<size=" + size + ">Level: 1 -> 100.00% (4)</size>\n" +
                                "\nWood -> 75.00% (3)\n<size=" + size +
                                ">Level: 1 -> 25.00% (1)</size>\n<size=" + size + ">Level: 2 -> 75.00% (3)</size>\n");
    EXPECT_THAT(Text("UnitDoubleClickInfoDevPanel/DescriptionText"), testing::StartsWith("ServerData\n"));
    EXPECT_THAT(Text("UnitDoubleClickInfoDevPanel/Recharge/TimerText"), testing::StartsWith("Recharge Iteration: 1\n"));

    Press("UnitDoubleClickInfoDevPanel/Recharge/SpeedUpButton");
    driver.Wait(0.5);
    // Read from the unit on the board, since that is the one the popup acts on.
    EXPECT_GT(At(10)->Data().GetMergeableDropData(DropType::DoubleClick).DropsCount, 0);
    EXPECT_EQ(Crystals(), 0);
}

TEST_F(UnitInfoDev, APreyShowsWhatItHasEatenOfEachTarget) {
    Begin();
    // The level given to Define must be the one the unit is made with below, as the data belong to
    // one type and level.
    BoardElementData& element = Define(Wood, 3);
    element.PreyData.PreyItems.ElementItems = {{{{Vase, 1, 5, 1}}}};
    auto prey = Unit(10, Wood, 3);
    // Built from the element's data, so PreyItems has to be filled before this line. The two
    // increments that follow make the panel show <2> beside the target's <5>.
    prey->PreyLocalData = PreyLocalData(element.PreyData);
    prey->PreyLocalData.IncrementPreyCount(Vase, 0);
    prey->PreyLocalData.IncrementPreyCount(Vase, 0);
    Open({prey});
    OpenInfo(10);
    EXPECT_THAT(Tabs(), testing::ElementsAre("Main", "Prey"));
    Press("DevInfoPanelButton - Prey/Button");
    EXPECT_EQ(Text("UnitDevPreyInfoPanel/PreyDescription"),
              "Current -> Vase(1)<2>\nTarget   -> Vase(1)<5>\n--------------------\n");
}

}  // namespace
}  // namespace Tidewater
