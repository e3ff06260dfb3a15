/*
 * Plays one account on two simulated devices that share a cloud database, and checks which save
 * wins and that neither side ends up with a mix of two. Tests launch a device with `Play`, sign in
 * through the real popups, then compare the preferences, the files on disk and the cloud's
 * contents. The cloud can be switched to failing or offline at a chosen moment, and the process
 * can be killed between two frames. Launching a device closes the one before it, so values needed
 * for a later comparison are copied out first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "board/engine/saves/board_data_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/settings/game_settings.h"
#include "driver/driver.h"
#include "economy/currencies/currencies_manager.h"
#include "platform/device/device.h"
#include "platform/hosted/cloud_auth.h"
#include "platform/runtime/format.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "services/accounts/user_data_synchronization_check_manager.h"
#include "startup/composition/managers.h"
#include "startup/composition/settings_account.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_data.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tools/support/custom_support_manager.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// Two profiles that name one cloud are two devices of one account. One of them plays at a time.
class TwoDevices : public LoggingTest {
protected:
    // The device closes while the folders it works in and the log that watches it still exist.
    ~TwoDevices() override { device.reset(); }

    // A device's identifier comes from the seed of its first run, so the second device has a seed of its own.
    // `cloudMode` holds from the launch on, so that the start-up load meets it.
    Driver& Play(const std::filesystem::path& profileFolder, StandIn::Mode cloudMode = StandIn::Mode::Working) {
        device.reset();
        // Both profiles open the same database file. It lives in a folder of the test, so what one
        // device uploads is there for the next.
        device.emplace(RuntimeOptions{.profile = profileFolder,
                                      .seed = profileFolder == profile.Path() ? 1u : 2u,
                                      .cloudDatabase = cloud.Path() / "cloud.sqlite"});
        // Set on each launch, between building the device and starting it. A launch without a mode
        // therefore puts the cloud back to `Working`, whatever the device before it was set to.
        Runtime::Get<LocalCloudDatabase>().SetMode(cloudMode);
        WatchLog(device->OnLog());
        device->Start();
        AwaitGame();
        return *device;
    }
    void AwaitGame() {
        // The remote commands are emptied as soon as the storyline exists, ahead of the wait for
        // the game to start. If this first wait times out, nothing is reported here; the assertion
        // after it reports the failure.
        if (device->WaitUntil([this] { return device->TryGame() && Game().storyline; }))
            Game().serverData->GetData<RemoteCommandServerDataContainer>().SetData({});
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_TRUE(device->WaitUntil([this] { return device->TryGame() && Game().isGameStarted.Value(); }));
        device->Wait(1);
    }
    // The game can go away and come back within one device, as it does when a cloud save is taken.
    // Fetch the managers through this call each time and keep no reference across a restart.
    Managers& Game() const { return device->Game(); }
    // And lets the last one finish opening.
    bool AwaitPopups(std::vector<std::string> popups) {
        // The whole list must match, in order, so an empty list waits until no popup is left. The
        // limit is 20 seconds, and the extra second passes even when the wait failed.
        const bool shown = device->WaitUntil([&] { return device->Popups() == popups; }, 20);
        device->Wait(1);
        return shown;
    }
    // "cell type level" of each unit saved on the main board.
    std::vector<std::string> BoardUnits() const {
        std::vector<std::string> units;
        for (const auto& unit : Game().boards->GetDataManagerLocal().Data().StorableAssetData)
            units.push_back(Format("{0} {1} {2}", unit->FrameId.Value(), EnumName(unit->UnitType), unit->Level));
        // Sorted as text, which is enough to compare two boards whatever order their units are
        // stored in.
        std::ranges::sort(units);
        return units;
    }
    std::string UserId() const { return Game().registry.FireBaseAuthDataManager->Data().UserId(); }
    Currency Coins() const {
        return Game().currencies->Data().GetCurrencyDataItem(CurrencyType::SoftCurrency).Currency.Value();
    }
    // Through the popup that the settings' connect button opens.
    void SignInWithFacebook(const std::string& account) {
        // The same account name leads to the same user id on either device, which is how two
        // profiles come to share one account. The helper stops at the last tap; what follows
        // depends on the cloud, so the caller waits for the popups it expects.
        Game().userDataSynchronizationCheck->ShowSignInPopup({});
        ASSERT_TRUE(AwaitPopups({"SignInPopup"}));
        device->Tap("FacebookButton");
        ASSERT_TRUE(AwaitPopups({"SignInPopup", "SimulatedSignInPopup"}));
        device->Tap("NameField");
        device->Type(account);
        device->Tap("SimulatedSignInPopup/SignInButton");
    }
    Json Cloud(const std::string& path) const { return Runtime::Get<LocalCloudDatabase>().Peek(path); }
    // Read from the game's settings, so the tests follow when a key is added to the mirrored ones
    // or taken away.
    std::vector<std::string> MirroredKeys() const { return CommonGameSettingsData::Load().UserDataSynchronizationKeys; }
    // What a process killed now would find at its next start.
    KeyValueFile::Values OnDisk(const std::filesystem::path& folder) const {
        return KeyValueFile(folder / Preferences::kFileName, false).ReadAll();
    }
    std::string UserIdOnDisk(const std::filesystem::path& folder) const {
        const auto values = OnDisk(folder);
        const auto record = values.find("FireBaseAuthDataManager");
        // Empty as long as no sign-in has reached the disk, which callers use to tell that it is
        // too early to look into the cloud.
        return record == values.end() ? "" : Json::Parse(record->second).At("UserId").AsString();
    }
    // The mirrored keys that the cloud holds for that user, as a killed process would leave them.
    std::map<std::string, std::string> CloudSave(const std::string& userId) const {
        std::map<std::string, std::string> save;
        for (const std::string& key : MirroredKeys()) {
            const Json value = Cloud("UsersData/" + userId + "/UserData/" + key);
            // Keys the cloud lacks are left out, so the size of the result tells an empty save (0)
            // from a whole one (as many as the mirrored keys).
            if (!value.IsNull()) save[key] = value.AsString();
        }
        return save;
    }
    // What the cloud holds of players, leaving out the profile records, which go under the device's id whoever is
    // signed in.
    std::vector<std::string> PlayerPaths() const {
        std::vector<std::string> paths;
        const Json users = Cloud("UsersData");
        // With no users' branch at all, nothing has been uploaded and the list is empty.
        if (!users.IsObject()) return paths;
        for (const auto& [id, branch] : users.Members()) {
            for (const auto& [key, value] : branch.Members()) {
                if (key != "BioData") paths.push_back(id + "/" + key);
            }
        }
        return paths;
    }

    TemporaryFolder cloud;
    TemporaryFolder secondProfile;
    // Declared after the folders, so it would also be destroyed before them.
    std::optional<Driver> device;
};

TEST_F(TwoDevices, TheSecondDeviceOfAnAccountCanTakeTheFirstsSave) {
    Play(profile.Path());
    // Gives the first device some progress, at least three finished tasks, so that its save
    // clearly differs from that of a fresh device.
    ASSERT_TRUE(ExecuteCommand(*device, "play 3").At("ok").AsBool());
    ASSERT_TRUE(device->WaitUntil([this] { return device->Popups().empty() && !device->IsBlocked(); }, 30));
    const std::vector<std::string> firstTasks = Game().todoListData->Data().GetCompletedIds();
    ASSERT_GE(firstTasks.size(), 3u);
    const std::vector<std::string> firstBoard = BoardUnits();
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 1234);
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({})) << "no cloud save yet: the local one goes up";
    const std::string userId = UserId();
    ASSERT_FALSE(userId.empty());
    device->Wait(1);
    // The save is copied out as text, to be compared with the cloud now and with the second
    // device's download later.
    const std::string firstSave = Preferences::GetString("UserData");
    EXPECT_EQ(Cloud("UsersData/" + userId + "/UserData/UserData").AsString(), firstSave);
    EXPECT_EQ(Cloud("UsersData/" + userId + "/ActiveDeviceData/Identifier").AsString(), Device::UniqueIdentifier());
    const Currency firstCoins = Coins();
    const std::string token = CredentialStore::Get("FireBaseAuth.Facebook.Token");
    ASSERT_FALSE(token.empty());

    Play(secondProfile.Path());
    // The second device must start with different progress, or the equalities after the switch
    // would prove nothing.
    EXPECT_NE(Coins(), firstCoins);
    EXPECT_NE(Game().todoListData->Data().GetCompletedIds(), firstTasks);
    EXPECT_NE(BoardUnits(), firstBoard);
    SignInWithFacebook("Maya");
    // This time the cloud already has a save, so the check offers both instead of uploading the
    // local one.
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    EXPECT_EQ(UserId(), userId) << "one account";
    // The cloud's save waits under a key of its own until the player has chosen.
    EXPECT_EQ(Preferences::GetString("UserDataServer"), firstSave);
    // Each column shows its own side's progress.
    for (const auto& [column, coins] : {std::pair{"LocalItem", Coins()}, {"CloudItem", firstCoins}}) {
        Node* text = device->FindVisible(std::string(column) + "/SoftCurrencyText");
        ASSERT_TRUE(text) << column;
        EXPECT_EQ(text->Require<Label>().Text(), coins.GetCoinsText()) << column;
    }
    device->Tap("CloudItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    device->Tap("YesButton");
    // Wait for the old game to go first: `AwaitGame` on its own would be satisfied by the game
    // that is about to close.
    ASSERT_TRUE(device->WaitUntil([this] { return !device->TryGame(); }, 10)) << "the game starts again";
    AwaitGame();
    EXPECT_EQ(Coins(), firstCoins);
    EXPECT_EQ(Game().todoListData->Data().GetCompletedIds(), firstTasks);
    EXPECT_EQ(BoardUnits(), firstBoard);
    EXPECT_EQ(Cloud("UsersData/" + userId + "/ActiveDeviceData/Identifier").AsString(), Device::UniqueIdentifier());
    // The identifier belongs to whichever device is running, so it has to be noted before the
    // first one starts again.
    const std::string secondDevice = Device::UniqueIdentifier();

    // The first device comes back, claims the account, and hears when the second takes it over again.
    Play(profile.Path());
    device->Wait(2);
    EXPECT_EQ(Cloud("UsersData/" + userId + "/ActiveDeviceData/Identifier").AsString(), Device::UniqueIdentifier());
    // Written straight into the database in the second device's name, since that device cannot run
    // at the same time as the first.
    Runtime::Get<LocalCloudDatabase>().Poke(
        "UsersData/" + userId + "/ActiveDeviceData",
        Json::Parse(R"({"Identifier":")" + secondDevice + R"(","DeviceModel":"Pixel 8","DeviceName":"Maya's phone"})"));
    ASSERT_TRUE(AwaitPopups({"ActiveDeviceChangedPopup"}));
    Node* message = device->FindVisible("ActiveDeviceChangedPopup/Message");
    ASSERT_TRUE(message);
    EXPECT_THAT(message->Require<Label>().Text(), testing::HasSubstr("DeviceName: Maya's phone"));
    // Connecting again takes the account back, so the first device's identifier returns to the
    // cloud.
    device->Tap("ConnectButton");
    ASSERT_TRUE(AwaitPopups({}));
    EXPECT_EQ(Cloud("UsersData/" + userId + "/ActiveDeviceData/Identifier").AsString(), Device::UniqueIdentifier());
    // Closed before its files are read, so the search sees what it leaves behind.
    device.reset();

    // No token in any file of either profile but the credential store, nor in the cloud.
    for (const auto& folder : {profile.Path(), secondProfile.Path(), cloud.Path()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename() == CredentialStore::kFile) continue;
            // Read as raw bytes, because the database is not a text file and the token could stand
            // anywhere in it.
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
        }
    }
    EXPECT_EQ(Logged(token), 0);
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

TEST_F(TwoDevices, ACheckThatCannotReadTheCloudUploadsNothingAndUndoesTheSignIn) {
    Play(profile.Path());
    // Set after the start, so the sign-in itself works and the check that follows it is what
    // fails.
    Runtime::Get<LocalCloudDatabase>().SetMode(StandIn::Mode::Failing);
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({})) << "the sign-in popup closes";
    // The user id is gone again and no synchronization is left running, so a later attempt starts
    // afresh.
    EXPECT_FALSE(Game().registry.FireBaseAuthDataManager->Data().HasUserId());
    EXPECT_FALSE(Game().registry.UserDataSynchronizationManager->IsSyncInProcess().Value());
    Runtime::Get<LocalCloudDatabase>().SetMode(StandIn::Mode::Working);
    EXPECT_THAT(PlayerPaths(), ElementsAre()) << "something was uploaded";

    // The player can connect again, and the Facebook button is there to do it with.
    Game().userDataSynchronizationCheck->ShowSignInPopup({});
    ASSERT_TRUE(AwaitPopups({"SignInPopup"}));
    EXPECT_TRUE(device->FindVisible("FacebookButton"));
}

TEST_F(TwoDevices, TheRestartOntoTheCloudSaveKeepsItEvenWhenItsReadsFail) {
    Play(profile.Path());
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 777);
    const Currency firstCoins = Coins();
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({}));

    Play(secondProfile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    device->Tap("CloudItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    // The cloud goes away between the choice and its confirmation, so the restart cannot read it.
    // The save was downloaded before the question was asked, and that copy has to be enough.
    Runtime::Get<LocalCloudDatabase>().SetMode(StandIn::Mode::Offline);
    device->Tap("YesButton");
    ASSERT_TRUE(device->WaitUntil([this] { return !device->TryGame(); }, 10));
    AwaitGame();
    // 777 more than a fresh balance marks the first device's save, so falling back to the local
    // one would show here.
    EXPECT_EQ(Coins(), firstCoins) << "the local save came back";
    EXPECT_FALSE(Game().registry.UserDataSynchronizationManager->IsSyncInProcess().Value());
}

// A device that starts where it cannot reach the cloud plays on, and pushes its save once the cloud is back only if no
// other device has saved there meanwhile.
TEST_F(TwoDevices, ADeviceThatStartedOfflinePushesNothingOverANewerCloudSave) {
    Play(profile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({}));
    // Noted while the first device runs; both devices use the same user id, so the path holds for
    // the second as well.
    const std::string path = "UsersData/" + UserId() + "/UserData/UserData";

    Play(secondProfile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    device->Tap("CloudItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    device->Tap("YesButton");
    ASSERT_TRUE(device->WaitUntil([this] { return !device->TryGame(); }, 10));
    AwaitGame();
    // Makes the second device's save the newest one in the cloud, and different from what the
    // first device still has on disk.
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 4321);
    const Currency newerCoins = Coins();
    device->Wait(1);
    const std::string newer = Cloud(path).AsString();
    // Compared inside EXPECT_TRUE, so a failure prints the message and not two whole saves.
    ASSERT_TRUE(newer == Preferences::GetString("UserData")) << "the second device's save is in the cloud";

    // The first device now starts from its own older save, without learning that the cloud's has
    // changed.
    Play(profile.Path(), StandIn::Mode::Offline);
    const Currency offlineCoins = Coins();
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 5);
    device->Wait(1);
    Runtime::Get<LocalCloudDatabase>().SetMode(StandIn::Mode::Working);
    // Each change gives the device a reason to save, and the six seconds before it give it time to
    // reach the cloud again.
    for (int change = 0; change < 3; ++change) {
        device->Wait(6);
        Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 5);
    }
    device->Wait(2);
    EXPECT_TRUE(Cloud(path).AsString() == newer) << "an older save went over the newer one";
    // Exactly once: having noticed the other device's save, it does not try again with each later
    // change.
    EXPECT_EQ(Logged("Another device saved to the cloud"), 1);
    // Four changes of 5, one offline and three after the cloud came back. All of them still count
    // on this device until it next starts.
    EXPECT_EQ(Coins(), offlineCoins + 20) << "play goes on";

    // The next start that reaches the cloud takes the newer save.
    Play(profile.Path());
    EXPECT_EQ(Coins(), newerCoins);
}

TEST_F(TwoDevices, ADeviceThatStartedOfflinePushesItsSaveOnceTheCloudIsBack) {
    Play(profile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({}));
    const std::string path = "UsersData/" + UserId() + "/UserData/UserData";
    // Lets the first upload finish, so the save in the cloud is this device's own when it goes
    // offline.
    device->Wait(1);

    Play(profile.Path(), StandIn::Mode::Offline);
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 5);
    device->Wait(1);
    // Shows that the two really differ at this point; otherwise their equality at the end would
    // say nothing about a push.
    EXPECT_TRUE(Cloud(path).AsString() != Preferences::GetString("UserData")) << "offline, nothing goes up";
    Runtime::Get<LocalCloudDatabase>().SetMode(StandIn::Mode::Working);
    for (int change = 0; change < 3; ++change) {
        device->Wait(6);
        Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 5);
    }
    device->Wait(2);
    EXPECT_TRUE(Cloud(path).AsString() == Preferences::GetString("UserData")) << "the save did not go up";
    // No other device has saved meanwhile, so this time the uploads resume, and they do so once.
    EXPECT_EQ(Logged("its changes go up again"), 1);
    const Currency coins = Coins();
    Play(profile.Path());
    // The cloud's save replaces the local one at this start, so a push that had missed the last
    // change would show as lost coins.
    EXPECT_EQ(Coins(), coins) << "the next start, which takes the cloud's save, loses nothing";
}

TEST_F(TwoDevices, DecliningTheQuestionKeepsTheChoiceOpen) {
    Play(profile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({}));
    Play(secondProfile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    device->Tap("LocalItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    device->Tap("NoButton");
    // No closes just the question and leads back to the comparison, with nothing decided. The same
    // button is then tapped again to prove that it still works.
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    device->Tap("LocalItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    device->Tap("YesButton");
    ASSERT_TRUE(AwaitPopups({})) << "the local save is kept and goes up";
    device->Wait(1);
    // Choosing the local side overwrites the first device's save in the cloud.
    EXPECT_EQ(Cloud("UsersData/" + UserId() + "/UserData/UserData").AsString(), Preferences::GetString("UserData"));
}

TEST_F(TwoDevices, TheSettingsConnectButtonOpensTheSignIn) {
    Play(profile.Path());
    Game().support->OpenSettingsPopup();
    ASSERT_TRUE(AwaitPopups({"SettingsPopup"}));
    device->Tap("ConnectButton/Button");
    ASSERT_TRUE(AwaitPopups({"SettingsPopup", "SignInPopup"}));
    device->Tap("GoogleButton");
    ASSERT_TRUE(AwaitPopups({"SettingsPopup", "SignInPopup", "SimulatedSignInPopup"}));
    device->Tap("NameField");
    device->Type("Maya");
    device->Tap("SimulatedSignInPopup/SignInButton");
    ASSERT_TRUE(AwaitPopups({})) << "the check ends with the settings popup's own callback, which closes it";
    EXPECT_TRUE(Game().settingsAccount->HasUserId());
    // The account lists the provider that was used and no other.
    EXPECT_THAT(Game().settingsAccount->SignedInMethods(), ElementsAre("Google"));
}

TEST_F(TwoDevices, AProviderWhoseCloudStepFailedKeepsItsButton) {
    Play(profile.Path());
    // Here the cloud's own authentication fails, not the database. The Facebook step before it
    // succeeds, which leaves the provider signed in but no user id.
    Runtime::Get<LocalCloudAuth>().SetMode(StandIn::Mode::Failing);
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({"SignInPopup"})) << "the popup stays open for another try";
    EXPECT_TRUE(Game().registry.FireBaseAuthDataManager->Data().FacebookData().IsSignIn());
    EXPECT_FALSE(Game().registry.FireBaseAuthDataManager->Data().HasUserId());
    device->Tap("SignInPopup/CloseButton");
    ASSERT_TRUE(AwaitPopups({}));
    Game().userDataSynchronizationCheck->ShowSignInPopup({});
    ASSERT_TRUE(AwaitPopups({"SignInPopup"}));
    // The button depends on the user id and not on the provider's state; hiding it for a provider
    // that is signed in would leave no way to finish.
    EXPECT_TRUE(device->FindVisible("FacebookButton")) << "nobody is signed in";
}

TEST_F(TwoDevices, ADeviceClaimsTheAccountOnceSomebodyIsSignedIn) {
    Play(profile.Path());
    // Seven seconds is twice the 3.5 allowed below for a claim, so an attempt without a user would
    // have shown up.
    device->Wait(7);
    EXPECT_THAT(PlayerPaths(), ElementsAre());
    // Sets the user id directly, so no popup or save check plays a part in the claim.
    Game().registry.FireBaseAuthDataManager->SetFirebaseUserId("u1", "");
    device->Wait(3.5);
    EXPECT_EQ(Cloud("UsersData/u1/ActiveDeviceData/Identifier").AsString(), Device::UniqueIdentifier());
    // Its own write is no takeover.
    device->Wait(2);
    EXPECT_THAT(device->Popups(), ElementsAre());
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

// A kill at any frame of the upload after a sign-in leaves the cloud with nothing of the save or all of it.
TEST_F(TwoDevices, AKillDuringTheFirstUploadLeavesTheCloudEmptyOrWhole) {
    Play(profile.Path());
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 1234);
    const Currency coins = Coins();
    SignInWithFacebook("Maya");
    bool isBetween = false;
    // Steps one frame at a time and reads the disk after each, up to 600 frames. The loop ends at
    // the first frame where the user id is on disk and the cloud holds none of the keys.
    for (int frame = 0; frame < 600 && !isBetween; ++frame) {
        device->RunFrames(1);
        const std::string userId = UserIdOnDisk(profile.Path());
        if (userId.empty()) continue;
        const size_t held = CloudSave(userId).size();
        // Checked on each frame once the user is known: any count between none and all would be a
        // save that another device could read half finished.
        EXPECT_TRUE(held == 0 || held == MirroredKeys().size()) << "frame " << frame << ": " << held << " keys";
        // The disk knows the user, and the cloud holds nothing yet: the moment to kill.
        isBetween = held == 0;
    }
    ASSERT_TRUE(isBetween);
    const std::string userId = UserIdOnDisk(profile.Path());
    // The new process has just what had reached the disk: a signed-in user and a save that never
    // went up.
    device->RestartAfterKill();
    AwaitGame();
    device->Wait(1);
    const auto save = CloudSave(userId);
    EXPECT_EQ(save.size(), MirroredKeys().size()) << "the next start uploads what the kill kept from going up";
    EXPECT_EQ(save.at("UserData"), Preferences::GetString("UserData"));
    // The board is stored under a separate key, so it is compared as well as the main record.
    EXPECT_EQ(save.at("BoardDataManager_DefaultGame"), Preferences::GetString("BoardDataManager_DefaultGame"));
    EXPECT_EQ(Coins(), coins);
}

// From the Cloud choice to the game on the cloud save, the disk holds the local save or the cloud's, never a mix, and
// the cloud is left as it was; a kill in between starts the game on the cloud save.
TEST_F(TwoDevices, AKillDuringTheRestartOntoTheCloudSaveLeavesOneWholeSaveOnEachSide) {
    Play(profile.Path());
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 4321);
    const Currency firstCoins = Coins();
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({}));
    device->Wait(1);
    const std::string userId = UserId();
    // What the cloud must still hold, key for key, on each frame of the restart below.
    const auto cloudSave = CloudSave(userId);

    Play(secondProfile.Path());
    SignInWithFacebook("Maya");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup"}));
    device->Tap("CloudItem/Button");
    ASSERT_TRUE(AwaitPopups({"SignInPopup", "SyncProgressPopup", "ChoicePopup"}));
    // The keys whose cloud text is not the local one already.
    std::vector<std::string> differing;
    const auto before = OnDisk(secondProfile.Path());
    for (const auto& [key, text] : cloudSave)
        if (!text.empty() && (!before.contains(key) || before.at(key) != text)) differing.push_back(key);
    ASSERT_THAT(differing, testing::Contains("UserData"));

    device->Tap("YesButton");
    bool isCopied = false;
    bool isKilled = false;
    for (int frame = 0; frame < 900 && !isCopied; ++frame) {
        device->RunFrames(1);
        // Uploading the local save during the restart would destroy the very save the player
        // chose.
        EXPECT_EQ(CloudSave(userId), cloudSave) << "frame " << frame << ": nothing goes up in between";
        const auto disk = OnDisk(secondProfile.Path());
        const auto copied = std::ranges::count_if(
            differing, [&](const std::string& key) { return disk.contains(key) && disk.at(key) == cloudSave.at(key); });
        // All the differing keys have to change between two frames. A kill at any point then finds
        // one save or the other.
        EXPECT_TRUE(copied == 0 || copied == std::ssize(differing)) << "frame " << frame << ": a mix";
        isCopied = copied > 0;
        // Once the game scene is gone, and before the copy, stop the process.
        if (!isCopied && !isKilled && !device->TryGame()) {
            isKilled = true;
            device->RestartAfterKill();
        }
    }
    // Without a kill in that gap the loop would have tested an ordinary restart, so the test must
    // not pass quietly.
    ASSERT_TRUE(isKilled);
    EXPECT_TRUE(isCopied);
    AwaitGame();
    EXPECT_EQ(Coins(), firstCoins) << "the game comes up on the cloud save";
}

}  // namespace
}  // namespace Tidewater
