/*
 * Tests the recording of the screen from single frames up to a stored GIF. Plain tests cover the
 * scaling of frames and the choice of the remote condition that an analytics event meets. The game
 * fixture then records play, logs events or asks for an upload as the crash reporter does, and
 * looks at the files in the local cloud storage. Several of its tests build a second manager on
 * the running game's services with remote values of their own, and dispose of it themselves. The
 * last test needs no game and records a small scene into the profile.
 */
#include <fstream>

#include "config/remote/remote_config_data.h"
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/render/gif.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "services/analytics/analytics_manager.h"
#include "startup/service_registry.h"
#include "tools/capture/gif_capture_manager.h"
#include "tools/capture/gif_test_controller.h"

namespace Tidewater {
namespace {

using Trigger = GifCaptureManager::Trigger;

// A frame one pixel high that differs in red alone, so a blended result can be read as a row of
// numbers.
GifFrame Row(std::vector<uint8_t> reds) {
    std::vector<Pixel> pixels;
    for (uint8_t red : reds) pixels.push_back({red, 0, 0, 255});
    return GifFrame(static_cast<int>(reds.size()), 1, std::move(pixels));
}

TEST(GifFrame, ShrinksByPickingOrByBlending) {
    // Four columns, two rows; the bottom row first, as the screen reads back.
    const GifFrame frame(4, 2, {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}});
    EXPECT_EQ(frame.Downscaled(1), frame);
    // Picking keeps one pixel of each block of two by two: columns 0 and 2 of the first row, which
    // hold 1 and 3.
    EXPECT_EQ(frame.Downscaled(2), GifFrame(2, 1, {{1}, {3}}));
    // Halves round to even.
    EXPECT_EQ(Row({0, 1}).Resized(3, 1), Row({0, 0, 1}));
    // The middle pixel lies halfway between its neighbours. Here 1.5 becomes 2, while 0.5 above
    // becomes 0.
    EXPECT_EQ(Row({1, 2}).Resized(3, 1), Row({1, 2, 2}));

    // A bitmap counts its rows from the top and a frame from the bottom, so row 0 of two arrives
    // as row 1.
    Bitmap picture(1, 2);
    picture.At(0, 0) = {9};
    const GifFrame fromScreen = GifFrame::FromTexture(picture);
    EXPECT_EQ(fromScreen.At(0, 1).r, 9) << "the top row of the screen is the last";
}

AnalyticsEvent Event(std::string name, std::vector<std::pair<std::string, std::string>> params) {
    AnalyticsEvent event{.name = std::move(name)};
    for (auto& [key, value] : params) event.parameters.Set(key, value);
    return event;
}

// Reads the text through the save format, so fields left out of the JSON get their defaults here
// too.
GifCaptureConditionsData Conditions(std::string_view json) {
    return GifCaptureConditionsData(FromJsonText<GifCaptureConditionsDataSaveFormat>(json));
}

TEST(GifCaptureConditions, TheLastConditionOfTheEventsNameDecides) {
    const auto closedTask = Conditions(
        R"({"Conditions": [{"Name": "PopUp", "Delay": 0, "Params": [{"Key": "PopUpName", "Value": "TaskDescriptionPopup"},
                                                                    {"Key": "PopUpState", "Value": "Closed"}]}]})");
    const auto opened = Event("PopUp", {{"PopUpName", "TaskDescriptionPopup"}, {"PopUpState", "Open"}});
    // The parameters come in another order than in the condition. They still match, and the path
    // below follows the order of the condition.
    const auto closed = Event("PopUp", {{"PopUpState", "Closed"}, {"PopUpName", "TaskDescriptionPopup"}});
    EXPECT_FALSE(GifCaptureManager::FindTrigger(closedTask, opened));
    // The name is compared with its case: Popup is not PopUp.
    EXPECT_FALSE(GifCaptureManager::FindTrigger(closedTask, Event("Popup", {{"PopUpState", "Closed"}})));
    const auto trigger = GifCaptureManager::FindTrigger(closedTask, closed);
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->path, "/PopUpName.TaskDescriptionPopup/PopUpState.Closed/");

    const auto firstMatches = Conditions(R"({"Conditions": [
        {"Name": "Merge", "Delay": 1, "Params": [{"Key": "Level", "Value": "3"}]},
        {"Name": "Merge", "Delay": 2, "Params": [{"Key": "Level", "Value": "4"}]}]})");
    // The first condition would match level 3, but a later one of the same name overrules it and
    // asks for 4.
    EXPECT_FALSE(GifCaptureManager::FindTrigger(firstMatches, Event("Merge", {{"Level", "3"}})));
    EXPECT_EQ(GifCaptureManager::FindTrigger(firstMatches, Event("Merge", {{"Level", "4"}}))->condition->Delay, 2);

    const auto bare = Conditions(R"({"Conditions": [{"Name": "Merge"}]})");
    // A condition without parameters holds for any event of its name and adds nothing to the path.
    EXPECT_EQ(GifCaptureManager::FindTrigger(bare, Event("Merge", {{"Level", "3"}}))->path, "");
    EXPECT_EQ(bare.ToSaveFormat().Conditions.size(), 1u);
}

// Remote values of the test's own, to switch the feature while a manager runs.
class TestRemote final : public IRemoteConfigData {
public:
    bool IsQaModeActive() const override { return false; }
    const std::vector<RemoteConfigDataItem>& RemoteConfigDataItems() const override { return items; }
    const ISignal<>& OnDataChanged() const override { return changed; }

    // Changes the value without raising the changed signal, so a manager sees it only when it next
    // reads the items.
    void SetActive(bool active) { items[0].SetData(active ? "true" : "false"); }

    // The order matters: SetActive writes the first item, and a test overwrites the second one by
    // its index.
    std::vector<RemoteConfigDataItem> items{
        {RemoteConfigDataKey::IsScreenCaptureActive, DataType::BoolDataType, "true"},
        {RemoteConfigDataKey::ScreenCaptureConditions, DataType::JsonDataType,
         R"({"Conditions": [{"Name": "GifTest", "Delay": 0.5, "Params": [{"Key": "Where", "Value": "Board"}]}]})"},
    };
    Signal<> changed;
};

class GifCaptureTest : public GameTest {
protected:
    // The files that the storage holds under a folder.
    static std::vector<std::filesystem::path> Stored(const std::string& folder) {
        // Lists files at any depth. The error code makes a folder that does not exist yield an
        // empty list instead of an exception, which the checks for no upload rely on.
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(LocalCloudStorage::Root() / folder, error)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    // Gives a manager the services of the running game but the remote values of the test. The
    // capture view is the game's own, so starting or stopping it shows there.
    GifCaptureManager::Services ServicesWith(const IRemoteConfigData& remote) {
        Managers& m = Game();
        return {
            .storage = *m.registry.FirebaseStorageManager,
            .analytics = *m.analytics,
            .gifCapture = m.gifCaptureView,
            .remoteConfig = remote,
            .sheetVersionText = m.Bind([] { return std::string("7"); }),
        };
    }

    void LogEvent(const std::string& where) {
        Game().analytics->LogAppEvent("GifTest", {{"Where", where}}, {.isForce = true});
    }
};

TEST_F(GifCaptureTest, OffItRecordsNothingAndAnswersTheCrashReporterAtOnce) {
    Managers& m = StartGame();
    driver.Wait(2);
    EXPECT_FALSE(m.gifCaptureView->IsCapturing());
    EXPECT_EQ(m.gifCaptureView->FrameStore(), nullptr);
    // The outer optional tells whether the callback was called at all, the inner one whether it
    // was given a path.
    std::optional<std::optional<std::string>> answer;
    m.gifCapture->TryUploadScreenLastRecord("CrashReporterManager/at Board::Merge()",
                                            m.Bind([&](const std::optional<std::string>& path) { answer = path; }));
    // No frame has run since the request, so the answer must have come within the call.
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::nullopt);
}

TEST_F(GifCaptureTest, AMatchingEventUploadsTheLastTenSecondsAsALoopingGif) {
    SetRemote("IsScreenCaptureActive", "true");
    SetRemote("ScreenCaptureConditions",
              R"({"Conditions": [{"Name": "GifTest", "Delay": 0.5, "Params": [{"Key": "Where", "Value": "Board"}]}]})");
    Managers& m = StartGame();
    EXPECT_TRUE(m.gifCaptureView->IsCapturing());
    // Longer than the ten seconds that are kept, so the store is full and the oldest frames have
    // been dropped.
    driver.Wait(12);

    LogEvent("Garden");
    driver.Wait(1);
    EXPECT_TRUE(Stored("AnalyticsEventsGifReport").empty()) << "no condition holds for it";
    LogEvent("Board");
    // The delay is half a second: 0.3 seconds after the event nothing may be stored, and after one
    // more second the file must be there.
    driver.Wait(0.3);
    EXPECT_TRUE(Stored("AnalyticsEventsGifReport").empty()) << "it waits for the condition's delay";
    driver.Wait(1);
    // The folders are the event's name followed by the parameters of the condition, written as
    // key, dot and value.
    const auto files = Stored("AnalyticsEventsGifReport/GifTest/Where.Board");
    ASSERT_EQ(files.size(), 1u);
    const std::string relative = std::filesystem::relative(files[0], LocalCloudStorage::Root()).string();
    EXPECT_TRUE(
        relative.starts_with("AnalyticsEventsGifReport/GifTest/Where.Board/" + Device::AppVersion() + "/SheetVersion "))
        << relative;
    EXPECT_TRUE(relative.ends_with(".gif")) << relative;
    EXPECT_NE(relative.find("/" + Clock::Now().ToString("dd-MM-yyyy") + "/result-"), std::string::npos) << relative;
    EXPECT_EQ(Logged("Gif uploaded state is True"), 1);

    std::ifstream in(files[0], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto gif = Gif::Decode(bytes);
    ASSERT_TRUE(gif);
    EXPECT_TRUE(gif->loopsForever);
    // 60 frames in ten seconds are six a second, or 16.7 hundredths each, which GIF can hold only
    // as the whole number 17.
    EXPECT_EQ(gif->delayCentiseconds, 17);
    EXPECT_EQ(gif->frames.size(), 60u);
    // Frames are stored at a fifth of the screen's width and height, rounded.
    EXPECT_EQ(gif->frames[0].width, std::lround(Screen::Width() * 0.2));
    EXPECT_EQ(gif->frames[0].height, std::lround(Screen::Height() * 0.2));
}

TEST_F(GifCaptureTest, TextOfACrashLogCannotLeadOutOfTheStorage) {
    Managers& m = StartGame();
    TestRemote remote;
    GifCaptureManager manager(ServicesWith(remote));
    // Some frames must exist first, or the request would be answered with no path before any
    // upload was tried.
    driver.Wait(2);
    const std::string path = "CrashReporterManager/../../../../escaped";
    std::optional<std::optional<std::string>> answer;
    manager.TryUploadScreenLastRecord(path, m.Bind([&](const std::optional<std::string>& given) { answer = given; }));
    driver.Wait(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, path) << "the caller hears the path whatever became of the upload";
    EXPECT_EQ(Logged("Gif uploaded state is False"), 1);
    // Climbs from the storage folder to the root of the file system and looks in each folder on
    // the way, so the test need not know how far the dots would lead.
    for (auto folder = LocalCloudStorage::Root(); folder != folder.root_path(); folder = folder.parent_path()) {
        EXPECT_FALSE(std::filesystem::exists(folder / "escaped")) << folder;
    }
    // The manager belongs to the test and not to the game, so the test has to end its listening
    // and capturing itself.
    manager.Dispose();
}

TEST_F(GifCaptureTest, DisposeStopsWhatWasStartedThoughTheFlagWentOff) {
    Managers& m = StartGame();
    TestRemote remote;
    GifCaptureManager manager(ServicesWith(remote));
    EXPECT_TRUE(m.gifCaptureView->IsCapturing());
    // Switched off first, so that Dispose has to stop the capture it started whatever the flag
    // says now.
    remote.SetActive(false);
    manager.Dispose();
    EXPECT_FALSE(m.gifCaptureView->IsCapturing());
    // Switched on again, so that the missing upload below comes from the ended subscription and
    // not from the flag.
    remote.SetActive(true);
    LogEvent("Board");
    driver.Wait(2);
    EXPECT_TRUE(Stored("AnalyticsEventsGifReport").empty()) << "nobody listens any more";
}

TEST_F(GifCaptureTest, ConditionsThatAreNoJsonHoldNoneAndAreReportedOnce) {
    StartGame();
    TestRemote remote;
    // The text breaks off in the middle. It is set before the manager is built, so the manager
    // does not see the valid default.
    remote.items[1].SetData("{Conditions: [");
    GifCaptureManager manager(ServicesWith(remote));
    LogEvent("Board");
    // The second event meets the same bad text again, and the error must still be logged just
    // once.
    LogEvent("Board");
    driver.Wait(2);
    ExpectError("ScreenCaptureConditions is no list of conditions");
    EXPECT_EQ(Logged("ScreenCaptureConditions is no list of conditions"), 1);
    EXPECT_TRUE(Stored("AnalyticsEventsGifReport").empty());
    manager.Dispose();
}

TEST_F(GifCaptureTest, ARequestBeforeAnyFrameIsAnsweredWithNoPath) {
    Managers& m = StartGame();
    TestRemote remote;
    GifCaptureManager manager(ServicesWith(remote));
    std::optional<std::optional<std::string>> answer;
    manager.TryUploadScreenLastRecord("CrashReporterManager/x",
                                      m.Bind([&](const std::optional<std::string>& given) { answer = given; }));
    // The request comes before any frame has been recorded. Capture is on here, so the answer may
    // take a moment, unlike the immediate one when the feature is off.
    driver.RunFrames(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::nullopt);
    EXPECT_EQ(Logged("Something went wrong, check your settings"), 1);
    EXPECT_EQ(Logged("Gif is not valid!"), 1);
    manager.Dispose();
}

using GifTestScene = RuntimeTest;

TEST_F(GifTestScene, ItsButtonWritesTheLastSecondsIntoTheProfile) {
    Node& scene = Instantiate("Scenes/GifTest");
    RunSeconds(6);
    EXPECT_NE(scene.Require("Canvas/Cube").LocalRotation(), 0) << "something moves for the recording";
    scene.Require<Button>("Canvas/GenerateButton").Click();
    // Lets the recording be encoded and written, and the label be filled, before they are read.
    RunFrames(3);
    // Whole milliseconds since the press, at least two digits.
    EXPECT_THAT(scene.Require<Label>("Canvas/TimerText").Text(), testing::MatchesRegex("[0-9][0-9]+"));
    const auto frames = scene.Require<GifCapture>("Camera").FrameStore()->CopyFrames();
    EXPECT_EQ(frames.size(), 30u);
    ASSERT_EQ(Logged("Result: "), 1);
    std::vector<std::filesystem::path> written;
    for (const auto& entry : std::filesystem::directory_iterator(ProfileFiles::PathOf("Temp/GifResult"))) {
        written.push_back(entry.path());
    }
    // Stops the test here when no file was written, since the next lines take the first entry.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].filename().string().starts_with("result-"));
    const auto gif = Gif::Decode(*ProfileFiles::Read("Temp/GifResult/" + written[0].filename().string()));
    ASSERT_TRUE(gif);
    // As many frames as the store held, so none were lost on the way into the file.
    EXPECT_EQ(gif->frames.size(), 30u);
    scene.Destroy();
    // One more frame lets the destruction of the scene run its course inside the test.
    RunFrames();
}

}  // namespace
}  // namespace Tidewater
