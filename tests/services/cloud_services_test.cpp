/*
 * Runs the cloud wrappers against local back ends held by the runtime, which can be told to fail,
 * cancel or go offline. FireBaseManager comes first: the database, storage and remote
 * configuration wrappers refuse work until it has started. After that a call usually needs a few
 * frames before its callback runs, so tests make the call, run frames and then compare the
 * collected answers with the log. Refusals that need no back end are checked without running
 * frames.
 */
#include <gmock/gmock.h>

#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/storage/profile.h"
#include "services/cloud/asset_bundles_loader_controller.h"
#include "services/cloud/common_platform_services_manager.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "services/cloud/firebase_remote_config_manager.h"
#include "services/cloud/firebase_storage_manager.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class CloudServices : public RuntimeTest {
protected:
    // Starts the back end and waits for it.
    void StartBackEnd() {
        // Starting takes some virtual time, so the result is read after half a second. The
        // assertion needs a void function, and on failure it leaves this helper, not the test that
        // called it.
        const AsyncResult<bool> started = fireBase.Initialize();
        RunSeconds(0.5);
        ASSERT_TRUE(started.IsCompleted() && started.Result());
    }

    LocalCloudDatabase& cloud = Runtime::Get<LocalCloudDatabase>();
    // Has to be declared before the two wrappers below, which receive it in their constructors and
    // queue themselves on it.
    FireBaseManager fireBase{Runtime::Get<LocalCloudApp>()};
    FireBaseDataBaseManager database{fireBase, cloud};
    FirebaseStorageManager storage{fireBase, Runtime::Get<LocalCloudStorage>()};
};

TEST_F(CloudServices, TheBackEndRunsWhatWaitedForItOnceWhenReady) {
    std::vector<std::string> ran;
    // Queued before the start, so it has to wait; "late" below is added once the back end is
    // already running. The exact list at the end shows that neither runs twice.
    fireBase.CallOnInit(Bind([&ran] { ran.push_back("early"); }));
    EXPECT_FALSE(database.IsInitialize());
    StartBackEnd();
    EXPECT_TRUE(database.IsInitialize() && storage.IsInitialize()) << "the wrappers queued themselves";
    // A repeated start completes at once with false. Here that means nothing was started by this
    // call, not that the back end is down.
    const AsyncResult<bool> again = fireBase.Initialize();
    EXPECT_TRUE(again.IsCompleted() && !again.Result());
    fireBase.CallOnInit(Bind([&ran] { ran.push_back("late"); }));
    RunFrames(2);
    EXPECT_THAT(ran, ElementsAre("early", "late"));
}

TEST_F(CloudServices, ABackEndWhoseDependenciesAreMissingNeverStarts) {
    // Set before Initialize, so the dependency check meets the failure.
    Runtime::Get<LocalCloudApp>().SetMode(StandIn::Mode::Failing);
    const AsyncResult<bool> started = fireBase.Initialize();
    RunSeconds(0.5);
    EXPECT_TRUE(started.IsCompleted() && !started.Result());
    EXPECT_EQ(Logged("Could not resolve all Firebase dependencies: UnavailableMissing\nTry again after 5 seconds."), 1);
    EXPECT_FALSE(database.IsInitialize());
    // Empty until the callback runs, which tells "no answer yet" from an answer of false. No
    // frames run before the check, so a delayed refusal would fail it.
    std::optional<bool> written;
    database.SetValueAsync("a", "1", Bind([&written](bool ok) { written = ok; }));
    EXPECT_EQ(written, false) << "answered at once";
}

TEST_F(CloudServices, OfflineTheDatabaseAnswersAtOnceAndAsksNothing) {
    StartBackEnd();
    // The back end is already up, so the refusals below come from the lost connection and not from
    // a missing start.
    Device::SetReachable(false);
    std::vector<std::string> answers;
    database.SetValueAsync("a", "1", Bind([&answers](bool ok) { answers.push_back(ok ? "set" : "not set"); }));
    database.SetRawJsonValueAsync("a", "{}", Bind([&answers](bool ok) { answers.push_back(ok ? "set" : "not set"); }));
    database.RemoveValueAsync("a", Bind([&answers](bool ok) { answers.push_back(ok ? "removed" : "not removed"); }));
    database.GetValueAsync("a", Bind([&answers](const Snapshot& s) { answers.push_back(s ? "read" : "no snapshot"); }));
    database.GetValueAsyncOrderByChild(
        "a", "b", Bind([&answers](const Snapshot& s) { answers.push_back(s ? "read" : "no snapshot"); }));
    EXPECT_THAT(answers, ElementsAre("not set", "not set", "not removed", "no snapshot", "no snapshot"));
    // One line for each of the five calls. Counted before HasConnection is asked, so that call
    // cannot affect the number.
    EXPECT_EQ(Logged("Cant connect to Internet"), 5);
    EXPECT_FALSE(database.HasConnection());
    EXPECT_EQ(Logged("FireBaseDataBaseManager ->"), 0);
    // The database's journal would exist had a request reached it, so its absence proves more than
    // the answers do.
    EXPECT_FALSE(ProfileFiles::Exists(StandIn::JournalFile(LocalCloudDatabase::kName))) << "the database was asked";
    // Reachability is set on the device, not on the fixture, so it is put back by hand.
    Device::SetReachable(true);
}

TEST_F(CloudServices, TheDatabaseSaysHowEachCallEnded) {
    StartBackEnd();
    std::vector<std::string> answers;
    database.SetValueAsync("UsersData/1/UserData/Coins", "40",
                           Bind([&answers](bool ok) { answers.push_back(ok ? "set" : "not set"); }));
    RunFrames(2);
    EXPECT_EQ(Logged("SetValueAsync\nPath: UsersData/1/UserData/Coins\nState: IsCompleted\nValue: 40"), 1);
    // Nothing is stored at this path, but the read itself succeeds: the snapshot is present and
    // says that no value exists. A failed read, further down, gives no snapshot at all.
    database.GetValueAsync("UsersData/1/UserData/Gems", Bind([&answers](const Snapshot& s) {
                               answers.push_back(s->Exists() ? "value" : "nothing");
                           }));
    RunFrames(2);

    // The frames run before each change of mode deliver the pending answers first.
    cloud.SetMode(StandIn::Mode::Failing);
    database.SetValueAsync("UsersData/1/UserData/Coins", "41",
                           Bind([&answers](bool ok) { answers.push_back(ok ? "set" : "not set"); }));
    database.GetValueAsync("UsersData/1/UserData/Coins",
                           Bind([&answers](const Snapshot& s) { answers.push_back(s ? "read" : "no snapshot"); }));
    RunFrames(2);
    cloud.SetMode(StandIn::Mode::Cancelling);
    database.RemoveValueAsync("UsersData/1", Bind([&answers](bool ok) { answers.push_back(ok ? "gone" : "kept"); }));
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("set", "nothing", "not set", "no snapshot", "kept"));
    EXPECT_EQ(Logged("SetValueAsync\nPath: UsersData/1/UserData/Coins\nState: IsFaulted\nException: "
                     "CloudDatabase failed (simulated)"),
              1);
    EXPECT_EQ(Logged("RemoveValueAsync\nPath: UsersData/1\nState: IsCanceled"), 1);
    // Read directly from the back end, past the wrapper. The value is still 40, so neither the
    // failed write of 41 nor the cancelled removal of its parent path left a trace.
    EXPECT_EQ(cloud.Peek("UsersData/1/UserData/Coins").AsString(), "40");
}

TEST_F(CloudServices, ValueChangeActionsShareOneListenerOfThePath) {
    StartBackEnd();
    // Derives from Object so that its method can be bound. Binding the same method of the same
    // object again, as the removals below do, has to match the action added earlier.
    struct Counter : Object {
        void Heard() { ++count; }
        int count = 0;
    } first, second;
    const std::string path = "UsersData/1/ActiveDeviceData";
    database.AddValueChangeAction(path, first.Bind(&Counter::Heard));
    database.AddValueChangeAction(path, second.Bind(&Counter::Heard));
    RunFrames(2);
    // Attaching reports the current value without any change being made. Adding the second action
    // does not make the first hear it twice.
    EXPECT_EQ(std::pair(first.count, second.count), std::pair(1, 1)) << "once, soon after attaching";

    // Changes the value in the back end itself, as another device would.
    cloud.Poke(path, Json::Parse(R"({"Identifier":"other"})"));
    RunFrames(2);
    EXPECT_EQ(std::pair(first.count, second.count), std::pair(2, 2));

    // Removing one action must leave the listener in place for the other: the first count stays at
    // 2 while the second goes on to 3.
    database.RemoveValueChangeAction(path, first.Bind(&Counter::Heard));
    cloud.Poke(path, Json::Parse(R"({"Identifier":"third"})"));
    RunFrames(2);
    EXPECT_EQ(std::pair(first.count, second.count), std::pair(2, 3));

    database.RemoveValueChangeAction(path, second.Bind(&Counter::Heard));
    cloud.Poke(path, Json::Parse(R"({"Identifier":"fourth"})"));
    RunFrames(2);
    EXPECT_EQ(second.count, 3) << "the listener was detached";

    database.AddValueChangeAction(path, first.Bind(&Counter::Heard));
    RunFrames(2);
    cloud.Poke(path, Json::Parse(R"({"Identifier":"fifth"})"));
    RunFrames(2);
    // The count stood at 2 when the action was removed, so attaching makes 3 and the change makes
    // 4.
    EXPECT_EQ(first.count, 4) << "a new listener: once on attaching, once on the change";
}

TEST_F(CloudServices, StorageSaysTheDigestOfWhatItStored) {
    std::vector<std::string> answers;
    // Refused without touching storage, and with no frames run. This accounts for the first "no"
    // in the final list.
    storage.UploadFile("a.txt", Bytes{'a', 'b', 'c'},
                       Bind([&answers](bool ok) { answers.push_back(ok ? "up" : "no"); }));
    EXPECT_THAT(answers, ElementsAre("no")) << "before the back end is ready, at once";
    StartBackEnd();
    storage.UploadFile("a.txt", Bytes{'a', 'b', 'c'},
                       Bind([&answers](bool ok) { answers.push_back(ok ? "up" : "no"); }));
    RunFrames(2);
    // The digest belongs to the three bytes "abc", so it also shows that the content arrived
    // unchanged.
    EXPECT_EQ(Logged("PutBytesAsync was success\nmd5 hash = 900150983cd24fb0d6963f7d28e17f72"), 1);
    // The last argument is the largest size accepted. Three stored bytes exceed 2, so the callback
    // gets an empty value and not a shortened file.
    storage.DownloadFile(
        "a.txt", Bind([&answers](const std::optional<Bytes>& bytes) { answers.push_back(bytes ? "down" : "none"); }),
        2);
    storage.DeleteFile("missing.txt", Bind([&answers](bool ok) { answers.push_back(ok ? "deleted" : "not deleted"); }));
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("no", "up", "none", "not deleted"));
    EXPECT_EQ(Logged("GetBytesAsync encountered an error: the file has 3 bytes, more than the 2 allowed"), 1);
}

TEST_F(CloudServices, StorageSaysWhichCallWasCancelledOrFailedAndAnswersNothing) {
    StartBackEnd();
    LocalCloudStorage& service = Runtime::Get<LocalCloudStorage>();
    std::vector<std::string> answers;
    const auto answer = [&answers](bool ok) { answers.push_back(ok ? "yes" : "no"); };
    // Pairs each mode with the words that end its log line. The two endings differ, so lines from
    // the first round are not counted in the second.
    for (const auto [mode, ending] : {std::pair{StandIn::Mode::Cancelling, "was canceled."},
                                      std::pair{StandIn::Mode::Failing, "encountered an error: "}}) {
        service.SetMode(mode);
        storage.UploadFile("a.txt", Bytes{'a'}, Bind(answer));
        storage.DownloadFile("a.txt", Bind([&answer](const std::optional<Bytes>& bytes) { answer(bytes.has_value()); }),
                             8);
        storage.GetDownloadURL("a.txt",
                               Bind([&answer](const std::optional<std::string>& url) { answer(url.has_value()); }));
        storage.DeleteFile("a.txt", Bind(answer));
        RunFrames(2);
        // The log names the operation of the storage service, not the wrapper's method: UploadFile
        // appears as PutBytesAsync, for example.
        for (const char* operation : {"PutBytesAsync ", "GetBytesAsync ", "GetDownloadURL ", "DeleteAsync "})
            EXPECT_EQ(Logged(std::string(operation) + ending), 1) << operation << ending;
    }
    // Four calls in each of two modes make eight answers. A cancelled or failed call still runs
    // its callback, once.
    EXPECT_THAT(answers, ElementsAre("no", "no", "no", "no", "no", "no", "no", "no"));
}

TEST_F(CloudServices, ABundleWhoseManifestCannotBeFoundEndsOnceWithNone) {
    StartBackEnd();
    Node& node = Node::Create("Bundles");
    auto& loader = node.AddComponent<AssetBundlesLoaderController>();
    // The loader fetches through this storage, so it is given before the first request.
    loader.Init(storage);
    // Counts the callbacks, since the check inside the callback would also pass if it never ran.
    int calls = 0;
    loader.DownloadAssetBundle("Decor", "lamp", Bind([&calls](const AssetBundle* bundle) {
                                   EXPECT_EQ(bundle, nullptr);
                                   ++calls;
                               }));
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Logged("DownloadFile from"), 0) << "a download started";

    // With a manifest in storage, the bundle comes with the manifest's hash.
    const std::string manifest = R"({"AssetBundleManifest":{"Decor/lamp":"h1"}})";
    // The manifest lies under the platform folder in a file named like that folder, and the bundle
    // beside it under its own folder and name. The same loader is used again, so a manifest missed
    // earlier must not block a later request.
    for (const auto& [path, text] : {std::pair{std::string("AssetBundles/Android/Android"), manifest},
                                     {std::string("AssetBundles/Android/Decor/lamp"), std::string("LAMP")}})
        storage.UploadFile(path, Bytes(text.begin(), text.end()));
    RunFrames(2);
    // Hash and bytes are copied inside the callback, so the check does not depend on how long the
    // bundle lives.
    std::optional<std::pair<std::string, std::string>> got;
    loader.DownloadAssetBundle("Decor", "lamp", Bind([&got](const AssetBundle* bundle) {
                                   got.emplace(bundle->hash, std::string(bundle->bytes.begin(), bundle->bytes.end()));
                               }));
    // More frames than a single storage call gets, as one request needs both the manifest and the
    // bundle.
    RunFrames(6);
    EXPECT_EQ(got, std::pair(std::string("h1"), std::string("LAMP")));
    node.Destroy();
}

TEST_F(CloudServices, RemoteConfigurationFromTheBackEndKeepsItsValuesWhenThrottled) {
    LocalCloudConfig& config = Runtime::Get<LocalCloudConfig>();
    FirebaseRemoteConfigManager remote(fireBase, config, std::make_unique<RemoteConfigDataManager>());
    // Refused at once while the back end is down, and the refusal does not use up the start: the
    // same call succeeds later.
    const AsyncResult<bool> early = remote.Initialize();
    EXPECT_TRUE(early.IsCompleted() && !early.Result()) << "the back end is not ready";
    StartBackEnd();
    const AsyncResult<bool> started = remote.Initialize();
    RunFrames(2);
    ASSERT_TRUE(started.IsCompleted() && started.Result());

    config.Publish("InterstitialDelay", "90");
    remote.TryFetchDataAsync(true);
    RunFrames(4);
    EXPECT_EQ(Logged("Fetch completed successfully!"), 1);
    // The fetched value is read after the update command has run, so fetching and applying are
    // tested together.
    remote.CheckUpdate()->StartCommand();
    RunFrames(2);
    EXPECT_EQ(remote.Data().GetData(RemoteConfigDataCustomKey::InterstitialDelay).GetInt(), 90);

    config.Publish("InterstitialDelay", "30");
    // The limit lies 600 seconds ahead, far beyond the few frames that follow, so the fetch is
    // still throttled when it is tried.
    config.ThrottleUntil(Clock::Now().Ticks() + TimeSpan::FromSeconds(600).Ticks());
    remote.TryFetchDataAsync(true);
    RunFrames(4);
    EXPECT_EQ(Logged("Fetch throttled until "), 1);
    remote.CheckUpdate()->StartCommand();
    RunFrames(2);
    // The published 30 never arrived, and running the update command again keeps the 90 from the
    // earlier fetch.
    EXPECT_EQ(remote.Data().GetData(RemoteConfigDataCustomKey::InterstitialDelay).GetInt(), 90);
}

TEST_F(CloudServices, TheEngineServicesStartEvenWhenTheAnonymousSignInFails) {
    LocalGameServices& services = Runtime::Get<LocalGameServices>();
    // Set before the start, so the sign-in made during it fails.
    services.SetMode(StandIn::Mode::Offline);
    CommonPlatformServicesManager platform(services);
    bool queued = false;
    platform.CallOnInit(Bind([&queued] { queued = true; }));
    const AsyncResult<bool> started = platform.Initialize();
    RunFrames(3);
    ASSERT_TRUE(started.IsCompleted());
    // The failed sign-in does not stop the start: the result is true and the queued callback has
    // run. The failure shows in the expected error instead.
    EXPECT_TRUE(started.Result() && platform.IsInitialize() && queued);
    ExpectError("SignInAnonymouslyAsync in InitializeRemoteConfigAsync methods. Error: Error code: ");
    // As with the other back end, a second start gives false, here read without running a frame.
    const AsyncResult<bool> again = platform.Initialize();
    EXPECT_FALSE(again.Result());
}

}  // namespace
}  // namespace Tidewater
