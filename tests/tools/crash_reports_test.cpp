/*
 * Follows an uncaught exception from the throw to its results: an analytics event, a request for
 * the screen recording, a mail to support and a quit with status 1. The first fixture joins a real
 * core manager to a mail recorder and to a capture that holds back its answer, so a test can look
 * at the state between those steps. Its tests set up the core and the reporter, throw from a
 * scheduled callback, and then claim the logged error with ExpectError. The last fixture runs the
 * same chain in a whole game, where the mail shows up as a mailto link and the report keys follow
 * the player's state.
 */
#include "platform/hosted/crash_reports.h"
#include "core/commands/flow.h"
#include "core/time/main_thread_dispatcher.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/profile.h"
#include "services/analytics/analytics_manager.h"
#include "services/cloud/fire_base_manager.h"
#include "services/retention/retention_data_manager.h"
#include "startup/service_registry.h"
#include "support/runtime_test.h"
#include "tools/capture/gif_capture.h"
#include "tools/crash/crash_reporter_core_manager.h"
#include "tools/crash/crash_reporter_manager.h"
#include "tools/support/email_support.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// The two arguments of one call, kept so that a test can compare the mailed text and its key
// afterwards.
struct Mail {
    std::string log;
    std::string key;
};

// Keeps mails in memory instead of sending them. The size of sent tells how many times the crash
// process got as far as mailing.
class RecordingMail final : public IEmailSupportManager {
public:
    void SendMailToSupport(const std::string& logString, const std::string& key) override {
        sent.push_back({logString, key});
    }
    std::vector<Mail> sent;
};

// Answers only when the test says so, as a slow upload would.
class HeldGifCapture final : public Object, public IGifCaptureManager {
public:
    // Returns without calling back, which leaves the crash process waiting until AnswerAll. The
    // path stays in paths even after the answer, so its size counts the requests of the whole
    // test.
    void TryUploadScreenLastRecord(const std::string& path,
                                   Fn<void(const std::optional<std::string>&)> callback) override {
        paths.push_back(path);
        pending.push_back(std::move(callback));
    }
    void AnswerAll() {
        // The list is emptied before the callbacks run, so a callback that asks for another
        // recording adds to a fresh list and not to the one being walked, and a second AnswerAll
        // repeats nothing. The empty optional means that there is no recording to point to.
        for (const auto& callback : std::exchange(pending, {})) callback(std::nullopt);
    }
    std::vector<std::string> paths;
    std::vector<Fn<void(const std::optional<std::string>&)>> pending;
};

// A service that is not ready until the test calls Initialize, which lets a test set keys both
// before and after that moment.
class ReadyService final : public CommonManager {
public:
    ReadyService() : CommonManager("ReadyService") {}
    // Completion is marked before the finished result is returned, so no frame has to pass between
    // this call and the service being ready.
    AsyncResult<bool> Initialize() override {
        CompleteInitialize();
        return FinishedWith(true);
    }
};

// A metadata keeper with no sources of the game's state, as the base is.
class PlainCrashReporter final : public CrashReporterManager {
public:
    PlainCrashReporter(ICrashReporterCoreManager& core, IGifCaptureManager& capture,
                       std::vector<std::unique_ptr<ICrashReporterSourceManager>> sources)
        : CrashReporterManager(core, capture, std::move(sources)) {}
};

// The collaborators are passed to one another by reference, so the declaration order below
// matters: members are built from the top down and destroyed from the bottom up.
class CrashReporting : public RuntimeTest {
protected:
    CrashReporting() {
        // Keeps the app events in the order they were logged. The list is not cleared, so counts
        // taken from it cover the whole test.
        analytics.OnLogAppEvent().Subscribe(Bind([this](const AnalyticsEvent& event) { events.push_back(event); }));
    }

    // Throws inside a scheduled callback and not in the test body, so the exception reaches the
    // runtime as an uncaught one and is logged as an error. The caller has to claim that error
    // with ExpectError.
    void Throw(const std::string& what) {
        Schedule::NextFrame(Bind([what] { throw std::runtime_error(what); }));
        RunFrames();
    }
    int ExceptionEvents() const {
        return std::ranges::count_if(
            events, [](const AnalyticsEvent& event) { return event.name == "GameAnalyticsException"; });
    }
    // Builds the reporter with one source for the engine's reports and one for the cloud's, the
    // latter tied to the readiness of backEnd. Until a test calls this, nothing asks for a
    // recording when the core meets an exception. A second call would destroy the first reporter.
    PlainCrashReporter& MakeReporter() {
        std::vector<std::unique_ptr<ICrashReporterSourceManager>> sources;
        sources.push_back(std::make_unique<CrashReporterPlatformSourceManager>(engine));
        sources.push_back(std::make_unique<CrashReporterFirebaseSourceManager>(backEnd, cloud));
        reporter.emplace(core, capture, std::move(sources));
        return *reporter;
    }

    RecordingMail mail;
    HeldGifCapture capture;
    AnalyticsManager analytics{{}};
    std::vector<AnalyticsEvent> events;
    // Needs just the mail to exist. It already handles exceptions before Init, which then adds the
    // analytics and the QA flag.
    CrashReporterCoreManager core{mail};
    ReadyService backEnd;
    LocalEngineCrashReports& engine = Runtime::Get<LocalEngineCrashReports>();
    LocalCloudCrashReports& cloud = Runtime::Get<LocalCloudCrashReports>();
    // Declared last so that it is destroyed before the core, the capture and the back end it was
    // built on.
    std::optional<PlainCrashReporter> reporter;
};

TEST_F(CrashReporting, TheFirstExceptionIsReportedRecordedMailedAndEndsTheRun) {
    // The false means outside QA mode, where an ordinary exception is enough to stop time, mail
    // and quit.
    core.Init(analytics, false);
    MakeReporter();
    Throw("Out of order in the greenhouse");
    ExpectError("Out of order in the greenhouse");
    const std::string logText = "Exception: Out of order in the greenhouse";

    ASSERT_EQ(ExceptionEvents(), 1);
    const AnalyticsValue* message = events.back().parameters.Find("GameAnalyticsMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->ToString(), logText);
    EXPECT_EQ(events.back().source, AnalyticsSource::All);
    // The path ends in the last 30 characters of the log text. Here the text has 41, so substr(11)
    // drops "Exception: " and leaves exactly the 30 of the message.
    EXPECT_EQ(capture.paths, std::vector<std::string>{"CrashReporterManager/" + logText.substr(logText.size() - 30)});
    EXPECT_EQ(Time::Scale(), 0);
    // The mail and the end wait for the recording, and meanwhile the flows that go on cannot set time going again.
    Delay(0.5f)->StartCommand();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(mail.sent.empty());
    EXPECT_FALSE(runtime->QuitStatus());

    // The answer carries no path, yet the mail and the quit follow within this call: a failed
    // recording delays the report but does not prevent it.
    capture.AnswerAll();
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(mail.sent[0].log, logText);
    EXPECT_EQ(mail.sent[0].key, "Log");
    EXPECT_EQ(runtime->QuitStatus(), 1);

    // A second exception is no longer watched.
    Throw("Another");
    // The error is still logged, so it has to be claimed even though the crash process ignores it.
    ExpectError("Another");
    EXPECT_EQ(ExceptionEvents(), 1);
    EXPECT_EQ(capture.paths.size(), 1u);
    EXPECT_EQ(mail.sent.size(), 1u);
}

// In QA mode an ordinary exception is still counted and recorded, but play goes on. The text of
// the exception decides whether the mail and the quit follow.
TEST_F(CrashReporting, InQaModeOnlyTheTestExceptionMailsAndQuits) {
    core.Init(analytics, true);
    MakeReporter();
    Throw("An ordinary fault");
    ExpectError("An ordinary fault");
    // Releases the held callback first. Otherwise the missing mail below could just mean that the
    // process was still waiting.
    capture.AnswerAll();
    EXPECT_EQ(ExceptionEvents(), 1);
    EXPECT_EQ(capture.paths.size(), 1u);
    EXPECT_TRUE(mail.sent.empty());
    EXPECT_FALSE(runtime->QuitStatus());
    EXPECT_EQ(Time::Scale(), 1);

    // Only the first of a run is watched, so the test exception needs a run of its own.
    CrashReporterCoreManager another(mail);
    another.Init(analytics, true);
    // The marker is found within a longer text, so the message need not equal it. The reporter was
    // built on core and not on this second manager, so no recording is asked for and the mail
    // comes without AnswerAll.
    Throw("just ignore it CorvaneCustomExceptionThrower");
    ExpectError("CorvaneCustomExceptionThrower");
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_NE(mail.sent[0].log.find("CorvaneCustomExceptionThrower"), std::string::npos);
    EXPECT_EQ(runtime->QuitStatus(), 1);
    // Even the exception that quits leaves time running in QA mode.
    EXPECT_EQ(Time::Scale(), 1);
}

// Neither Init nor MakeReporter is called, so the core has no analytics to log to and no handler
// to wait for.
TEST_F(CrashReporting, WithoutAnalyticsOrAHandlerTheCrashProcessRunsAtOnce) {
    // Errors and warnings are not exceptions.
    Log::Error("A plain error");
    ExpectError("A plain error");
    EXPECT_TRUE(mail.sent.empty());

    Throw("Before anything was set up");
    ExpectError("Before anything was set up");
    EXPECT_EQ(ExceptionEvents(), 0);
    // With no recording to wait for, the mail is out by the time Throw returns.
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(runtime->QuitStatus(), 1);
    // A core without Init behaves as it does outside QA mode and stops time.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(CrashReporting, WithADispatcherTheHandlingWaitsForTheNextUpdateAndTakesWhatWasQueued) {
    // The dispatcher has to exist before the exceptions arrive, since its presence is what turns
    // handling on the spot into queued handling.
    PlatformMainThreadDispatcher::CheckInit();
    core.Init(analytics, true);
    MakeReporter();
    Schedule::NextFrame(Bind([] {
        // Guard keeps each throw to itself. A bare throw would leave the callback and the second
        // exception would not happen in the same frame.
        Guard([] { throw std::runtime_error("First"); });
        Guard([] { throw std::runtime_error("Second"); });
    }));
    RunFrames();
    ExpectError("First");
    ExpectError("Second");
    // Gives the dispatcher its update. The first exception ends the watch only when it is handled,
    // so a second one already in the queue is still counted.
    RunFrames(2);
    // Both were queued before the first was handled.
    EXPECT_EQ(ExceptionEvents(), 2);
    // By now the watch has ended, so this one adds no event and the count stays at two.
    Throw("Third");
    ExpectError("Third");
    RunFrames(2);
    EXPECT_EQ(ExceptionEvents(), 2);
}

// Covers the three limits on metadata: 255 characters for a key, 1024 for a value and 64 keys in
// all.
TEST_F(CrashReporting, KeysAreLimitedAndCutFromTheirStart) {
    PlainCrashReporter& keeper = MakeReporter();
    // The back end is made ready before any key is set, so both kinds of report receive them.
    backEnd.Initialize();
    // The parts to be cut are in small letters: a key of 45 + 255 = 300 characters and a value of
    // 976 + 1024 = 2000. Cutting at the wrong end, or one character off, would leave a small
    // letter or a wrong length.
    const std::string longKey = std::string(45, 'k') + std::string(255, 'K');
    const std::string longValue = std::string(976, 'v') + std::string(1024, 'V');
    keeper.SetMetaData(longKey, longValue);
    EXPECT_EQ(engine.MetaData().at(std::string(255, 'K')), std::string(1024, 'V'));
    EXPECT_EQ(cloud.MetaData().at(std::string(255, 'K')), std::string(1024, 'V'));

    // Starts at 1 because the long key already takes one place. Key1 to Key63 fill the other 63.
    for (int key = 1; key < CrashReporterManager::kMaxKeysCount; ++key) keeper.SetMetaData(Format("Key{0}", key), "1");
    // A key over the limit is refused with a logged error and no exception, and the engine's
    // reports do not see it.
    keeper.SetMetaData("OneTooMany", "1");
    ExpectError("Can't add a new key <OneTooMany> -> because the key limit has been exceeded");
    EXPECT_FALSE(engine.MetaData().contains("OneTooMany"));
    // A known key can still change.
    keeper.SetMetaData("Key7", "2");
    EXPECT_EQ(engine.MetaData().at("Key7"), "2");
    // The long key and Key1 to Key63. The refused key and the changed one add nothing.
    EXPECT_EQ(keeper.Keys().size(), 64u);
}

// A key set too early is not sent again later: the engine ends with both keys, the cloud without
// the first.
TEST_F(CrashReporting, TheCloudReportsGetOnlyWhatIsSetOnceTheBackEndIsReady) {
    PlainCrashReporter& keeper = MakeReporter();
    keeper.SetMetaData("Early", "1");
    backEnd.Initialize();
    keeper.SetMetaData("Late", "1");
    EXPECT_EQ(engine.MetaData().size(), 2u);
    EXPECT_FALSE(cloud.MetaData().contains("Early"));
    EXPECT_TRUE(cloud.MetaData().contains("Late"));
}

// The core is not given Init here. The engine's report service files the report by itself, and the
// reporter's part is to have put the key there beforehand.
TEST_F(CrashReporting, AServiceFilesAReportWithItsKeysForEachException) {
    MakeReporter().SetMetaData("Location", "Meta");
    Throw("Lost");
    ExpectError("Lost");
    EXPECT_EQ(engine.ReportCount(), 1);
    // A missing journal reads as empty text, so the search below fails and prints it instead of
    // stopping at an empty optional.
    const std::string journal = ProfileFiles::Read(StandIn::JournalFile("EngineCrashReports")).value_or("");
    // Compares serialized text, so a change in the order of the fields or in the spacing breaks it
    // as much as a change in the values.
    EXPECT_NE(
        journal.find(
            R"json("what":"crash report filed (simulated)","given":{"text":"Exception: Lost","metadata":{"Location":"Meta"}})json"),
        std::string::npos)
        << journal;
}

class CrashReportingInTheGame : public GameTest {};

TEST_F(CrashReportingInTheGame, TheReportsFollowTheGamesState) {
    Managers& game = StartGame();
    // A reference to the live map, so the later lookups see new values without fetching it again.
    const auto& keys = Runtime::Get<LocalEngineCrashReports>().MetaData();
    EXPECT_EQ(keys.at("UserDataGeneratingAppVersion"), Device::AppVersion());
    EXPECT_EQ(keys.at("SheetVersion"), game.registry.SpreadsheetDataManager->Data().VersionText());
    EXPECT_EQ(keys.at("Location"), "Meta");
    EXPECT_EQ(keys.at("ProgressLevel"), "0");
    EXPECT_EQ(keys.at("SoftCurrency"), game.currencies->Balance(CurrencyType::SoftCurrency).Value().ToString());

    game.tutorialData->AddCompletedTutorialStep(KeystoneTutorialStepName::Intro);
    game.tutorialData->AddCompletedTutorialStep(KeystoneTutorialStepName::FirstMerge);
    game.currencies->UpdateCurrency(CurrencyType::HardCurrency, 7);
    driver.Wait(1);
    // Builds the expected text as the reporter does, with a separator after the last step too. It
    // is compared by its end first, since other steps may have been completed before these two.
    std::string steps;
    for (const std::string& step : game.tutorialData->Data().CompletedSteps) steps += step + ", ";
    EXPECT_TRUE(steps.ends_with("Intro, FirstMerge, ")) << steps;
    EXPECT_EQ(keys.at("Tutorials"), steps);
    // The days and sessions follow each write of the retention record.
    game.retentionData->IncrementSessionCount();
    driver.Wait(1);
    const RetentionData& retention = game.retentionData->Data();
    EXPECT_EQ(keys.at("SessionCount"), ToString(retention.SessionCount.Value()));
    EXPECT_EQ(keys.at("DaysInGame"), ToString(retention.DaysInGame.Value()));
    EXPECT_EQ(keys.at("HardCurrency"), game.currencies->Balance(CurrencyType::HardCurrency).Value().ToString());
    // The cloud back end was up before the game, so its reports have the keys too.
    EXPECT_EQ(Runtime::Get<LocalCloudCrashReports>().MetaData().at("Tutorials"), steps);

    std::string shown;
    // The signal can also carry an empty type. Skipping it keeps the name of the last popup that
    // was really shown, which is what the key should hold.
    game.popups->OnAnyPopupShownChanged().Subscribe(Bind([&shown](const PopupType& type) {
        if (!type.empty()) shown = type;
    }));
    ExecuteCommand(driver, "signin open");
    driver.Wait(1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(keys.at("LastPopup"), shown);
}

TEST_F(CrashReportingInTheGame, AnUncaughtExceptionMailsSupportAndQuits) {
    Managers& game = StartGame();
    int reported = 0;
    game.registry.AnalyticsManager->OnLogAppEvent().Subscribe(Bind([&reported](const AnalyticsEvent& event) {
        if (event.name == "GameAnalyticsException") ++reported;
    }));
    std::vector<std::string> opened;
    Device::OnUrlOpened().Subscribe(Bind([&opened](const std::string& url) { opened.push_back(url); }));
    Schedule::NextFrame(Bind([] { throw std::runtime_error("The kettle boiled over"); }));
    // The recording of play is not there to wait for, so the run ends within the frame.
    EXPECT_THROW(driver.Wait(1), std::runtime_error);
    ExpectError("The kettle boiled over");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    EXPECT_EQ(Runtime::Current().QuitStatus(), 1);
    EXPECT_EQ(reported, 1);
}

TEST_F(CrashReportingInTheGame, TheGameStandsStillWhileTheRecordingOfPlayGoesOut) {
    // Set before the game starts, so that the recorder is already running when the exception
    // comes.
    SetRemote("IsScreenCaptureActive", "true");
    StartGame();
    // Gives the recorder some frames. With none, the request would be answered without an upload
    // and there would be nothing to wait for.
    driver.Wait(2);
    ExecuteCommand(driver, "cloud storage stall");
    std::vector<std::string> opened;
    Device::OnUrlOpened().Subscribe(Bind([&opened](const std::string& url) { opened.push_back(url); }));
    Schedule::NextFrame(Bind([] { throw std::runtime_error("The tide came in"); }));
    // Long enough for the exception to be thrown and handled. Wait returns normally, because the
    // stalled upload holds back the quit.
    driver.Wait(0.1);
    ExpectError("The tide came in");
    // The upload waits on the storage; the countdowns and flows that tick meanwhile move nothing.
    const double stoppedAt = Time::Now();
    // Frames keep running for these three seconds while the game's own time stands at the same
    // value.
    driver.Wait(3);
    EXPECT_EQ(Time::Now(), stoppedAt);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(opened.empty());

    ExecuteCommand(driver, "cloud storage work");
    // The exception was thrown during an earlier Wait that returned normally. It is the quit, set
    // free by the upload, that makes this one throw.
    EXPECT_THROW(driver.Wait(1), std::runtime_error);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    EXPECT_EQ(Runtime::Current().QuitStatus(), 1);
}

}  // namespace
}  // namespace Tidewater
