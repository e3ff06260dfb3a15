/*
 * Opens the settings, contact and feedback popups, taps through them and reads the outcome from
 * the managers, the screen, the log, the analytics events and the links handed to the device. The
 * fixture gathers opened links from its constructor on and does not clear them, so a test sees
 * them in order of opening. Choices that must last are checked on the running game's managers and
 * again on those that RestartGame returns.
 */
#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/cloud_installations.h"
#include "platform/hosted/delta_dna.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "tools/notifications/notifications_data.h"
#include "tools/support/custom_support_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Settings : public GameTest {
protected:
    Settings() {
        Device::OnUrlOpened().Subscribe(Bind([this](const std::string& url) { opened.push_back(url); }));
    }

    // The wait lets the popup settle before the first tap. A failed ASSERT leaves just this
    // helper, so the calling test goes on to its next line.
    void OpenSettings() {
        driver.Tap("SettingsButton");
        ASSERT_TRUE(
            driver.WaitUntil([this] { return driver.TopPopup() && driver.Popups().back() == "SettingsPopup"; }, 5));
        driver.Wait(1);
    }

    void Tap(std::string_view place) {
        driver.Tap(place);
        driver.Wait(0.5);
    }

    // The visible text, as the player finds it.
    void TapText(const std::string& text) {
        // Nodes without a text, or with one that is not a string, are passed over, and the first
        // exact match is tapped. The rect holds left, top or bottom, width and height, so its
        // middle is the start plus half the size: 100 with a width of 40 gives 120.
        const Json screen = driver.DescribeScreen();
        for (const Json& node : screen.At("nodes").Items()) {
            const Json* shown = node.Find("text");
            if (!shown || !shown->IsString() || shown->AsString() != text) continue;
            const auto& rect = node.At("rect").Items();
            return Tap(Format("{0},{1}", rect[0].AsFloat() + rect[2].AsFloat() / 2,
                              rect[1].AsFloat() + rect[3].AsFloat() / 2));
        }
        FAIL() << "no text " << text;
    }

    // Takes the driver's gathered events and turns those of the given name into lines such as
    // "SupportFeedback SupportFeedbackState=Facebook". Events of other names are taken as well and
    // dropped, so a second call cannot look for them.
    std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> found;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name != name) continue;
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters.Entries()) line += " " + key.text + "=" + value.ToString();
            found.push_back(line);
        }
        return found;
    }

    std::vector<std::string> opened;
};

TEST_F(Settings, SwitchesFlipAndEveryChoiceOutlastsARestart) {
    Managers& m = StartGame();
    // A level that is neither 0 nor 1: a switch that restored the old level would show 0.4 after
    // the second tap and fail the check.
    m.sound->SetSfxVolume(0.4f);
    OpenSettings();
    EXPECT_TRUE(driver.ShowsText("v " + Device::AppVersion()));
    Tap("SoundButton");
    EXPECT_EQ(m.sound->SfxVolume(), 0);
    // Back to full, not to where it was.
    Tap("SoundButton");
    EXPECT_EQ(m.sound->SfxVolume(), 1);
    Tap("MusicButton");
    Tap("VibrationButton");
    Tap("NotificationsButton");
    EXPECT_EQ(m.sound->MusicVolume(), 0);
    EXPECT_FALSE(m.vibration->IsActive());
    EXPECT_FALSE(m.notificationsData->Data().NotificationPermissionAllowed.Value());
    // Each switch shows which way it stands: one that is off is crossed out.
    EXPECT_FALSE(driver.FindVisible("SoundButton/Disabled/OffMark"));
    // These three were tapped once and stand off, while the sound button was tapped twice and is
    // on again.
    for (const std::string off : {"MusicButton", "VibrationButton", "NotificationsButton"})
        EXPECT_TRUE(driver.FindVisible(off + "/Disabled/OffMark")) << off;
    // The language list names each language in its own words.
    Tap("LanguageDropdown/Box");
    TapText("Français");
    EXPECT_EQ(m.language->GetCurrentLanguageName(), "French");

    // The managers come anew from the restart, so the checks below go through this reference and
    // no longer through m.
    Managers& again = RestartGame();
    EXPECT_EQ(again.sound->MusicVolume(), 0);
    EXPECT_EQ(again.sound->SfxVolume(), 1);
    EXPECT_FALSE(again.vibration->IsActive());
    EXPECT_FALSE(again.notificationsData->Data().NotificationPermissionAllowed.Value());
    EXPECT_EQ(again.language->GetCurrentLanguageName(), "French");
    OpenSettings();
    EXPECT_EQ(driver.FindVisible("LanguageDropdown/Box/Label")->Require<Label>().Text(), "Français");
    // One tap must turn the permission on, which shows that the switch started from the restored
    // "off" and not from a default.
    Tap("NotificationsButton");
    EXPECT_TRUE(again.notificationsData->Data().NotificationPermissionAllowed.Value());
}

TEST_F(Settings, TheIdentifiersNameTheInstallOnceItsIdArrives) {
    StartGame();
    OpenSettings();
    // Looks the label up on each call, because the popup is closed and reopened between the
    // checks.
    const auto identifiers = [this] { return driver.FindVisible("IdentifiersText")->GetComponent<Label>()->Text(); };
    // The analytics service's own id for the player, not the device's.
    const std::string userId = Runtime::Get<LocalDeltaDNA>().UserID();
    ASSERT_FALSE(userId.empty());
    EXPECT_NE(userId, Device::UniqueIdentifier());
    const std::string analytics = "DDNA: " + userId;
    ASSERT_THAT(identifiers(), testing::StartsWith(analytics + "\nFire: "));
    // The 7 is the length of "\nFire: ": the line break and six characters. What follows is the
    // installation id.
    const std::string id = identifiers().substr(analytics.size() + 7);
    EXPECT_EQ(id.size(), 22u);
    EXPECT_EQ(Logged("FirebaseInstallations ID -> " + id), 1);

    // The same install keeps its id; without an answer the line names the analytics id alone.
    Tap("CloseButton");
    // The mode changes while the popup is closed, and the text is read after the next opening.
    Runtime::Get<LocalCloudInstallations>().SetMode(StandIn::Mode::Failing);
    OpenSettings();
    EXPECT_EQ(identifiers(), analytics);
    Runtime::Get<LocalCloudInstallations>().SetMode(StandIn::Mode::Working);
    Tap("CloseButton");
    OpenSettings();
    EXPECT_EQ(identifiers(), analytics + "\nFire: " + id);
}

TEST_F(Settings, TheDeveloperPanelButtonDoesNothingOutsideQaMode) {
    StartGame();
    OpenSettings();
    Tap("DevPanelButton");
    EXPECT_EQ(driver.Popups().back(), "SettingsPopup");
}

TEST_F(Settings, TheContactPopupsMailHasNoLogBlockAndThePagesOpen) {
    StartGame();
    OpenSettings();
    Tap("SupportButton");
    ASSERT_EQ(driver.Popups().back(), "ContactUsPopup");
    Tap("MailButton");
    Tap("DiscordButton");
    // It stays open for the next way.
    EXPECT_EQ(driver.Popups().back(), "ContactUsPopup");
    // An ASSERT, since the checks below index both links and could not go on with fewer.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].starts_with("mailto:support@tidewater.example?subject=Tidewater%20Support%21&body="))
        << opened[0];
    EXPECT_EQ(opened[0].find("Log"), std::string::npos);
    EXPECT_EQ(opened[1], SupportSettingsData::Load().DiscordUrl);
}

TEST_F(Settings, TheFeedbackPopupReportsTheWayThePlayerWent) {
    Managers& m = StartGame();
    // The page counts are running totals, because opened is not cleared between rounds: closing
    // adds none, Facebook makes 1 and the support mail makes 2.
    for (const auto& [button, state, pages] : {std::tuple{"CloseButton", "", 0u},
                                               {"FacebookButton", "Facebook", 1u},
                                               {"SupportButton", "SupportMail", 2u}}) {
        // Clears out events from opening the game or from the round before, so that ElementsAre
        // can demand exactly one line.
        driver.TakeEvents();
        m.support->OpenFeedbackPopup();
        driver.Wait(1);
        Tap(button);
        EXPECT_THAT(driver.Popups(), Not(Contains("FeedbackPopup"))) << button;
        EXPECT_THAT(Events("SupportFeedback"),
                    ElementsAre(std::string("SupportFeedback SupportFeedbackState=") + state));
        EXPECT_EQ(opened.size(), pages) << button;
    }
    EXPECT_TRUE(opened.back().starts_with("mailto:"));
}

}  // namespace
}  // namespace Tidewater
