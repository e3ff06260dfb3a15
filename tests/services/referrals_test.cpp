/*
 * Plays an invitation from both ends: the inviter shares a link, a friend installs through it, and
 * the inviter's count rises. One program runs at a time, each on its own profile folder, and a
 * shared cloud file carries the entries from one to the next. Conversion data is scripted between
 * launching and playing, because the game handles it as it starts. Around that story stand checks
 * on which ids may become part of a cloud path, on a player without an id, and on the id that a
 * social profile reports.
 */
#include "core/saves/common_preferences.h"
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/apps_flyer.h"
#include "platform/hosted/cloud_database.h"
#include "platform/hosted/share_sheet.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/social/referrals_manager.h"
#include "services/social/social_controller.h"
#include "services/social/user_profile_data.h"
#include "startup/service_registry.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// The last row passes its length explicitly. Without the 4, the string would end at the null
// character and become the plain key "nul", which holds nothing to refuse.
TEST(Referrals, OnlyAPlainKeyNamesAPath) {
    for (const auto& [id, isValid] : std::vector<std::pair<std::string, bool>>{{"8f3c-21", true},
                                                                               {"", false},
                                                                               {"a/b", false},
                                                                               {"..", false},
                                                                               {"a.b", false},
                                                                               {"#1", false},
                                                                               {"$x", false},
                                                                               {"[0]", false},
                                                                               {"a]", false},
                                                                               {"line\nbreak", false},
                                                                               {std::string("nul\0", 4), false}}) {
        EXPECT_EQ(ReferralsBaseManager::IsValidKey(id), isValid) << id;
    }
}

// Two profiles on one cloud: the inviter's device and a friend's.
class InviteFriends : public LoggingTest {
protected:
    // Ends the program while the folders that hold its cloud and profiles still exist.
    ~InviteFriends() override { device.reset(); }

    // The running program ends before the next is made, so references taken from it, such as the
    // result of Play, must not be used after another Launch. The inviter's folder gets seed 1 and
    // any other folder seed 2, while the cloud file is the same for both.
    Driver& Launch(const std::filesystem::path& folder) {
        device.reset();
        device.emplace(RuntimeOptions{.profile = folder,
                                      .seed = folder == profile.Path() ? 1u : 2u,
                                      .cloudDatabase = cloud.Path() / "cloud.sqlite"});
        WatchLog(device->OnLog());
        return *device;
    }
    // TryGame is asked first, so Game() is not called before there is a game. The two extra
    // seconds leave the services time to finish what they begin once the game has started.
    Managers& Play() {
        device->Start();
        EXPECT_TRUE(device->WaitUntil([this] { return device->TryGame() && Game().isGameStarted.Value(); }));
        device->Wait(2);
        return Game();
    }
    Managers& Game() const { return device->Game(); }
    // Reads the cloud directly, past the game's own services, through whichever program is running
    // at the moment.
    Json Cloud(const std::string& path) const { return Runtime::Get<LocalCloudDatabase>().Peek(path); }

    TemporaryFolder cloud;
    TemporaryFolder friendsProfile;
    std::optional<Driver> device;
};

TEST_F(InviteFriends, AnInstallThroughTheLinkRaisesTheInvitersCount) {
    Launch(profile.Path());
    Managers& inviter = Play();
    const std::string inviterId = AppsFlyerManager::AppsFlyerUID();
    ASSERT_FALSE(inviterId.empty());
    EXPECT_EQ(inviter.referrals->ReferralsPath(), "ReferralSystemData/Referrals/" + inviterId);
    // Left empty until the callback runs, so that no answer yet can be told from the answer false.
    std::optional<bool> shared;
    inviter.referrals->ShareUserInviteLink(Bind([&shared](bool result) { shared = result; }));
    device->Wait(0.5);
    const auto& sheet = Runtime::Get<LocalShareSheet>().Shared();
    ASSERT_EQ(sheet.size(), 1u);
    const std::string prefix = "#Tidewater \n";
    ASSERT_TRUE(sheet[0].text.starts_with(prefix)) << sheet[0].text;
    // Cutting off the greeting leaves the bare link, which the friend's install is scripted with
    // further down.
    const std::string link = sheet[0].text.substr(prefix.size());
    EXPECT_NE(link.find(".invalid"), std::string::npos) << link;
    EXPECT_EQ(sheet[0].contentType, "text/plain");
    EXPECT_EQ(Device::CopiedText(), sheet[0].text);
    // Android never says what the player did, so a second later the share counts as done.
    EXPECT_FALSE(shared);
    device->Wait(1);
    EXPECT_EQ(shared, true);
    EXPECT_EQ(inviter.referrals->ReferralsCount().Value(), 0);

    Launch(friendsProfile.Path());
    // Has to come before Play, which starts the game that looks for the install's origin.
    Runtime::Get<LocalAppsFlyer>().ScriptInstallThrough(link);
    Play();
    const std::string friendId = AppsFlyerManager::AppsFlyerUID();
    ASSERT_FALSE(friendId.empty());
    // The entry lies under the inviter's id and is keyed by the friend's own, so it names both
    // sides of the invitation.
    const Json entry = Cloud("ReferralSystemData/Referrals/" + inviterId + "/" + friendId);
    ASSERT_TRUE(entry.IsObject()) << entry.Dump();
    EXPECT_EQ(entry.Dump(), R"({"AppsFlyerUID":")" + friendId + R"(","FirebaseUserId":""})");
    // Neither is signed in, so the list by cloud user is left alone.
    EXPECT_TRUE(Cloud("Referrals").IsNull());

    // Back on the first profile the inviter has the same id as before, so the same path is read
    // and the friend's entry is found there.
    Launch(profile.Path());
    Managers& back = Play();
    EXPECT_EQ(back.referrals->ReferralsCount().Value(), 1);
    ASSERT_EQ(back.referralsData->ReferralUsers().size(), 1u);
    EXPECT_EQ(back.referralsData->ReferralUsers()[0].AppsFlyerUID, friendId);

    // Another friend joins while the inviter plays: the listener hears it at once.
    Runtime::Get<LocalCloudDatabase>().Poke("ReferralSystemData/Referrals/" + inviterId + "/second",
                                            Json::Parse(R"({"AppsFlyerUID":"second","FirebaseUserId":"u2"})"));
    device->Wait(1);
    EXPECT_EQ(back.referrals->ReferralsCount().Value(), 2);
    // Taking every friend away leaves the count as it was.
    Runtime::Get<LocalCloudDatabase>().Poke("ReferralSystemData/Referrals/" + inviterId, Json());
    device->Wait(1);
    EXPECT_EQ(back.referrals->ReferralsCount().Value(), 2);
}

TEST_F(InviteFriends, AGameWithoutAnAttributionIdOfItsOwnNeitherListensNorReads) {
    Launch(profile.Path());
    Managers& game = Play();
    auto& cloudDatabase = Runtime::Get<LocalCloudDatabase>();
    // This entry is there before the manager is made and would be found by a read of the whole
    // tree. The one added after the construction would be found by a listener. The two together
    // cover both halves of the test's name.
    cloudDatabase.Poke("ReferralSystemData/Referrals/someone/friend",
                       Json::Parse(R"({"AppsFlyerUID":"friend","FirebaseUserId":""})"));
    // The id is removed only after the game has started with it, so the manager built next is the
    // one that finds none.
    CommonPreferences::DeleteKey(std::string(AppsFlyerManager::AppsFlyerUIDKey));
    // It works on the running game's own services and shares its list of referral users, so
    // anything it read by mistake would show up in that list.
    ReferralsManager lonely(ReferralsManager::Services{.sound = *game.sound,
                                                       .popups = *game.popups,
                                                       .data = *game.referralsData,
                                                       .database = *game.registry.FireBaseDataBaseManager,
                                                       .authData = *game.registry.FireBaseAuthDataManager},
                            *game.registry.FireBaseManager, game.registry.AppsFlyerManager.get(),
                            *game.socialController);
    device->Wait(1);
    // Its path would name everyone's lists.
    EXPECT_EQ(lonely.ReferralsPath(), "ReferralSystemData/Referrals/");
    cloudDatabase.Poke("ReferralSystemData/Referrals/another/friend",
                       Json::Parse(R"({"AppsFlyerUID":"friend","FirebaseUserId":""})"));
    device->Wait(1);
    EXPECT_EQ(lonely.ReferralsCount().Value(), 0);
    EXPECT_TRUE(game.referralsData->ReferralUsers().empty());
    // Disposed of by hand while the services it was given are still alive.
    lonely.Dispose();
}

// Each row pairs conversion data with the cloud roots it may write. The first two rows are not
// invites from the expected source. After that each id opens its own list: with "inviter" and
// "u.1" the attribution list is written, but the dot keeps the cloud user's list untouched. An
// empty id closes its list in the same way.
TEST_F(InviteFriends, OnlyAnInviteWithPlainIdsIsEntered) {
    for (const auto& [conversion, written] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {R"({"af_status":"Non-organic","AppsFlyerUID":"inviter"})", {}},
             {R"({"CustomSource":"Elsewhere","AppsFlyerUID":"inviter"})", {}},
             {R"({"CustomSource":"InviteSource","AppsFlyerUID":"../all","FirebaseUserId":"u/1"})", {}},
             {R"({"CustomSource":"InviteSource","AppsFlyerUID":"","FirebaseUserId":"u1"})", {"Referrals"}},
             {R"({"CustomSource":"InviteSource","AppsFlyerUID":"inviter","FirebaseUserId":"u.1"})",
              {"ReferralSystemData"}},
             {R"({"CustomSource":"InviteSource","AppsFlyerUID":"inviter","FirebaseUserId":"u1"})",
              {"ReferralSystemData", "Referrals"}},
             {R"({"CustomSource":"InviteSource","AppsFlyerUID":"inviter","FirebaseUserId":""})",
              {"ReferralSystemData"}},
         }) {
        // A new folder for each row makes each start a first one, with nothing remembered from the
        // row before.
        TemporaryFolder folder;
        Launch(folder.Path());
        Runtime::Get<LocalAppsFlyer>().ScriptConversionData(Json::Parse(conversion));
        // Signed in, so that the list by cloud user is written where the inviter's id allows it.
        ExecuteCommand(*device, R"(set FireBaseAuthDataManager {"UserId":"me"})");
        // The cloud file outlives the rows, so both roots are emptied here. Otherwise an entry
        // from an earlier row would pass for one written in this one.
        Runtime::Get<LocalCloudDatabase>().Poke("ReferralSystemData", Json());
        Runtime::Get<LocalCloudDatabase>().Poke("Referrals", Json());
        Play();
        std::vector<std::string> roots;
        // The roots are visited in the order in which the table lists them, since the vectors are
        // compared element by element.
        for (const std::string root : {"ReferralSystemData", "Referrals"}) {
            if (!Cloud(root).IsNull()) roots.push_back(root);
        }
        EXPECT_EQ(roots, written) << conversion;
        // Rows that write nothing stop here, because front() and back() need at least one element.
        // The program is ended before the row's folder goes out of scope.
        if (written.empty()) {
            device.reset();
            continue;
        }
        // When both roots are written this one is first and the other last, so the two checks
        // cover a single root as well as both.
        if (written.front() == "ReferralSystemData") {
            EXPECT_TRUE(Cloud("ReferralSystemData/Referrals/inviter/" + AppsFlyerManager::AppsFlyerUID()).IsObject());
        }
        if (written.back() == "Referrals") EXPECT_TRUE(Cloud("Referrals/u1/Referrals/me").IsObject());
        device.reset();
    }
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater::Social {
namespace {

TEST(SocialProfile, TheCloudIdComesFirstThenTheAttributionId) {
    for (const auto& [cloud, attribution, id] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"u1", "af1", "u1"}, {"", "af1", "af1"}, {"", "", ""}}) {
        const UserProfileData profile({.FirebaseUserId = cloud, .AppsflyerUserId = attribution, .DisplayName = "Maya"});
        // The two checks together tell an absent id from an empty one: with neither source set,
        // the profile has no id at all.
        EXPECT_EQ(profile.UserId().value_or(""), id);
        EXPECT_EQ(profile.UserId().has_value(), !id.empty());
        // Both ways through the save format.
        const UserProfileData again(FromJson<UserProfileDataSaveFormat>(ToJson(profile.ToSaveFormat())));
        EXPECT_EQ(again.DisplayName(), "Maya");
        EXPECT_EQ(again.FirebaseUserId(), cloud);
    }
}

}  // namespace
}  // namespace Tidewater::Social
