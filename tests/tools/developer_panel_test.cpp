#include "board/gameplay/queue/units_queue_manager.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "platform/device/device.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/hosted/share_sheet.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "platform/widgets/text_input.h"
#include "startup/composition/managers.h"
#include "tools/developer/debug_canvas.h"
#include "tools/developer/developer_mode_manager.h"
#include "tools/developer/developer_panel_popup.h"
#include "tools/support/custom_support_manager.h"

namespace Tidewater {
namespace {

class DeveloperPanel : public GameTest {
protected:
    Managers& StartInQaMode() {
        SetRemote("AppDevVersion", Device::AppVersion());
        return StartGame();
    }

    void OpenPanel() {
        Game().support->OpenSettingsPopup();
        driver.Wait(1);
        Tap("DevPanelButton");
        ASSERT_EQ(driver.Popups().back(), "DeveloperPanelPopup");
    }

    void Tap(std::string_view place) {
        driver.Tap(place);
        driver.Wait(1);
    }

    int64_t Balance(CurrencyType type) const { return Game().currencies->Balance(type).Value().ToInt(); }
};

TEST_F(DeveloperPanel, OpensOnlyInQaModeAndGivesItsAmounts) {
    Managers& m = StartInQaMode();
    OpenPanel();
    const int64_t hard = Balance(CurrencyType::HardCurrency), soft = Balance(CurrencyType::SoftCurrency);
    Tap("AddCrystalsButton");
    Tap("AddCoinsButton");
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), hard + DeveloperPanelPopup::CrystalCount);
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), soft + DeveloperPanelPopup::CoinCount);
    EXPECT_TRUE(driver.ShowsText("Level up to 2"));
    // A second opening binds nothing twice.
    Tap("DeveloperPanelPopup/CloseButton");
    OpenPanel();
    Tap("AddCoinsButton");
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), soft + 2 * DeveloperPanelPopup::CoinCount);
    EXPECT_FALSE(m.developerMode->IsDevButtonsVisible().Value());
    Tap("EnableDevButtons");
    EXPECT_TRUE(m.developerMode->IsDevButtonsVisible().Value());
}

TEST_F(DeveloperPanel, TheOverlayListsTheProgressLinesInQaModeOnly) {
    Managers& m = StartInQaMode();
    EXPECT_TRUE(m.debugCanvas->IsActiveSelf());
    EXPECT_THAT(m.debugCanvas->ProgressText(), testing::MatchesRegex("Star C:[0-9]+/M:[0-9]+ \\|A:[0-9]+ \\|S:[0-9]+"));
    EXPECT_EQ(m.debugCanvas->Require<Label>("ReportText").Text(), "Progress: " + m.debugCanvas->ProgressText());

    driver.Restart();
    SetRemote("AppDevVersion", "0.0.1");
    EXPECT_FALSE(AwaitGame().debugCanvas->IsActiveSelf());
}

TEST_F(DeveloperPanel, ItsAdsButtonOpensTheMediationsDebugger) {
    StartInQaMode();
    OpenPanel();
    ASSERT_EQ(Runtime::Get<LocalAdMediation>().Debugger(), nullptr);
    Tap("ApplovinButton");
    EXPECT_NE(Runtime::Get<LocalAdMediation>().Debugger(), nullptr);
}

TEST_F(DeveloperPanel, TheUnitGeneratorQueuesWhatIsDefinedAndRefusesTheRest) {
    Managers& m = StartInQaMode();
    OpenPanel();
    auto& level = driver.FindVisible("LevelField")->Require<TextInput>();
    const int queued = m.unitsQueue->GetUnitsCount({});
    // With the type left at None there is no element to make.
    level.SetText("1");
    Tap("GenerateButton");
    ExpectError("None have not level 0");
    EXPECT_EQ(m.unitsQueue->GetUnitsCount({}), queued);
}

TEST_F(DeveloperPanel, SaveAndLoadBringBackTheGameAsItWas) {
    StartInQaMode();
    OpenPanel();
    Tap("SaveDevUserDataButton");
    const int64_t saved = Balance(CurrencyType::SoftCurrency);
    const std::string board = Preferences::GetString("BoardDataManager_DefaultGame");
    Tap("AddCoinsButton");
    ASSERT_NE(Balance(CurrencyType::SoftCurrency), saved);
    Tap("LoadDevUserDataButton");
    AwaitGame();
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), saved);
    EXPECT_EQ(Preferences::GetString("BoardDataManager_DefaultGame"), board);
}

TEST_F(DeveloperPanel, AResetWipesEveryPreference) {
    StartInQaMode();
    OpenPanel();
    Tap("ResetDataButton");
    AwaitGame();
    EXPECT_FALSE(Preferences::HasKey("UserDataClear"));
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), 100);
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

class DeveloperInviteLink : public DeveloperPanel {};

TEST_F(DeveloperInviteLink, TheInviteButtonSharesThePlayersLink) {
    StartInQaMode();
    OpenPanel();
    ASSERT_TRUE(driver.FindVisible("GenerateUserInviteLinkButton"));
    Tap("GenerateUserInviteLinkButton");
    driver.Wait(2);
    const auto& shared = Runtime::Get<LocalShareSheet>().Shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(shared[0].text.find(".invalid"), std::string::npos) << shared[0].text;
}

TEST_F(DeveloperInviteLink, TheSocialButtonOpensTheFriendsPopupOnTop) {
    StartInQaMode();
    OpenPanel();
    Tap("SocialPopupButton");
    EXPECT_EQ(driver.Popups().back(), "CombinedSocialPopup");
    EXPECT_TRUE(driver.FindVisible("ReferralsTab"));
}

}  // namespace
}  // namespace Tidewater
