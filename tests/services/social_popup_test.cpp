/*
 * Drives the social popup as a player would, through taps and waits, and reads the result from the
 * visible nodes. Friends are written straight into the cloud at the player's own path, from where
 * the running game picks them up and the open popup redraws its slots and bonus. The invite and
 * sign-in tests watch the loader and the connect button while an answer is awaited, and the last
 * test covers the group pages, which bypass the popup.
 */
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/cloud_database.h"
#include "platform/hosted/share_sheet.h"
#include "platform/render/canvas.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/social/combined_social_popup.h"
#include "services/social/referrals_manager.h"
#include "services/social/social_controller.h"
#include "services/social/social_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

class SocialPopup : public GameTest {
protected:
    // The driver reports popups by name only, so the object itself is looked up by its type among
    // the live instances. A reference has to be returned, so finding none throws.
    CombinedSocialPopup& Open() {
        Game().social->ShowCombinedSocialPopup(SocialTabType::Referrals);
        driver.Wait(1);
        EXPECT_EQ(driver.Popups().back(), "CombinedSocialPopup");
        for (Popup* popup : Popup::Instances()) {
            if (auto* social = dynamic_cast<CombinedSocialPopup*>(popup)) return *social;
        }
        throw std::runtime_error("no social popup");
    }
    // A hidden label gives a marker text, so a failed comparison says what happened where reading
    // through a null node would crash.
    std::string Text(std::string_view path) const {
        const Node* node = driver.FindVisible(path);
        return node ? node->Require<Label>().Text() : "(hidden)";
    }
    int FilledSlots(const CombinedSocialPopup& popup) const {
        int filled = 0;
        // Each slot adds 0 or 1, as a bool converts to an integer.
        for (const ReferralSlot* slot : popup.GetNode().GetComponentsInChildren<ReferralSlot>())
            filled += slot->IsFilled();
        return filled;
    }
    // Friends who came through the player's link, as the cloud lists them.
    void SetFriends(int count) {
        // The whole list is replaced, not added to. The entries differ by key alone and share one
        // id inside, so the count goes by entries and not by distinct ids. With no friends a null
        // is written in place of an empty object.
        Json friends = Json::Object();
        for (int i = 0; i < count; ++i)
            friends.Set("friend" + std::to_string(i), Json::Parse(R"({"AppsFlyerUID":"f","FirebaseUserId":""})"));
        Runtime::Get<LocalCloudDatabase>().Poke(Game().referrals->ReferralsPath(), count ? friends : Json());
        driver.Wait(1);
    }
};

TEST_F(SocialPopup, TheReferralsTabShowsAFilledSlotAndFivePercentForEachFriend) {
    StartGame();
    CombinedSocialPopup& popup = Open();
    EXPECT_EQ(popup.CurrentTabType(), SocialTabType::Referrals);
    EXPECT_EQ(Text("AddReferralsText"), "Invite a friend: +5%");
    EXPECT_EQ(Text("EachReferralText"),
              "Every friend who joins the game through your invite link adds +5% to your bonus.");
    EXPECT_EQ(Text("Bonus/PercentText"), "+0%");
    EXPECT_EQ(FilledSlots(popup), 0);
    // Its one tab is nothing to choose from: no strip of tabs stands over it, and its panel reaches up to the ribbon.
    EXPECT_FALSE(driver.FindVisible("ReferralsTabButton"));
    // Compares the upper edges on screen, with one unit allowed for rounding.
    const Node& content = popup.GetNode().Require("Frame/Content");
    EXPECT_NEAR(ScreenRect(popup.GetNode().Require("ReferralsTab")).max.y, ScreenRect(content).max.y, 1);
    // The tab's icon grows into its active place.
    const Node& icon = popup.GetNode().Require("ReferralsTabButton/Icon");
    EXPECT_FLOAT_EQ(icon.LocalScale().x, SocialTabButton::kActiveIconScale);
    EXPECT_FLOAT_EQ(icon.LocalPosition().y, SocialTabButton::kActiveIconY);

    // Counts beyond the five slots fill them all and stop at 25 %.
    for (const auto& [friends, filled, percent] : {std::tuple{3, 3, "+15%"}, {7, 5, "+25%"}, {1, 1, "+5%"}}) {
        SetFriends(friends);
        EXPECT_EQ(Game().referrals->ReferralsCount().Value(), friends);
        EXPECT_EQ(FilledSlots(popup), filled) << friends;
        EXPECT_EQ(Text("Bonus/PercentText"), percent) << friends;
    }

    // Closed and opened again, it stops listening and then shows the count afresh.
    driver.Tap("CombinedSocialPopup/CloseButton");
    driver.Wait(1);
    EXPECT_TRUE(driver.Popups().empty() || driver.Popups().back() != "CombinedSocialPopup");
    // The list changes while the popup is closed, so the new count can only come from reading it
    // at the next opening.
    SetFriends(2);
    Open();
    // This is the reference from the first opening, so the check relies on the popup being kept
    // when it closes, not made anew.
    EXPECT_EQ(FilledSlots(popup), 2);
    EXPECT_EQ(Text("Bonus/PercentText"), "+10%");
}

TEST_F(SocialPopup, TheInviteButtonSharesTheLinkUnderTheLoader) {
    StartGame();
    Open();
    // Half a second after the tap the link is shared but unanswered, so the loader still stands.
    // Two seconds after it, the answer has come and the loader must be gone.
    driver.Tap("AddReferralButton");
    driver.Wait(0.5);
    const auto& shared = Runtime::Get<LocalShareSheet>().Shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(shared[0].text.find(".invalid"), std::string::npos) << shared[0].text;
    EXPECT_TRUE(driver.FindVisible("CombinedSocialPopup/Loader")) << "the loader waits for the share's answer";
    driver.Wait(1.5);
    EXPECT_FALSE(driver.FindVisible("CombinedSocialPopup/Loader"));
}

TEST_F(SocialPopup, TheFacebookButtonGoesOnlyOnceAnAccountIsConnected) {
    StartGame();
    Open();
    ASSERT_TRUE(driver.FindVisible("FacebookConnectButton"));
    driver.Tap("FacebookConnectButton");
    driver.Wait(1);
    ASSERT_EQ(driver.Popups().back(), "SimulatedSignInPopup");
    // A cancelled sign-in must leave the player able to try again: the button stays, the loader
    // goes, and the attempt is logged as an error.
    driver.Tap("SimulatedSignInPopup/CancelButton");
    driver.Wait(2);
    EXPECT_TRUE(driver.FindVisible("FacebookConnectButton")) << "no user came back";
    EXPECT_FALSE(driver.FindVisible("CombinedSocialPopup/Loader"));
    ExpectError("Facebook login: canceled");

    driver.Tap("FacebookConnectButton");
    driver.Wait(1);
    ASSERT_EQ(driver.Popups().back(), "SimulatedSignInPopup");
    driver.Tap("NameField");
    driver.Type("Maya");
    driver.Tap("SimulatedSignInPopup/SignInButton");
    driver.Wait(3);
    EXPECT_EQ(driver.Popups().back(), "CombinedSocialPopup");
    EXPECT_FALSE(driver.FindVisible("FacebookConnectButton"));

    // The first check saw the button vanish in the open popup. This one makes sure that a new
    // opening looks at the account again and does not bring the button back.
    driver.Tap("CombinedSocialPopup/CloseButton");
    driver.Wait(1);
    Open();
    EXPECT_FALSE(driver.FindVisible("FacebookConnectButton")) << "connected already";
}

// No button of the game leads to the player group pages; they are there for a screen that may want them.
TEST_F(SocialPopup, ThePlayerGroupPagesOpenInTheBrowserAndTheirEventsGoNowhere) {
    Managers& game = StartGame();
    std::vector<std::string> opened;
    Device::OnUrlOpened().Subscribe(Bind([&opened](const std::string& url) { opened.push_back(url); }));
    game.socialController->OpenFacebookGroup();
    game.socialController->OpenDiscord();
    const SocialSettingsData settings = SocialSettingsData::Load();
    // The inner parentheses are needed, as the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(opened, (std::vector{settings.FacebookGroupUrl, settings.DiscordInviteUrl}));
    EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
    driver.Wait(1);
    // Neither event is among the valid ones.
    for (const std::string service : {"cloud", "deltadna", "engine"}) {
        const Json received = ExecuteCommand(driver, "analytics " + service);
        for (const Json& name : received.At("events").Items()) {
            for (const std::string_view page : {"OpenFacebookGroup", "OpenDiscord"})
                EXPECT_EQ(name.AsString().find(page), std::string::npos) << service << ": " << name.AsString();
        }
    }
}

}  // namespace
}  // namespace Tidewater
