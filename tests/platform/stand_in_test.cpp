#include "platform/hosted/stand_in.h"
#include "platform/hosted/crash_reports.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/format.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

// The least a stand-in can be: it journals each request and, when served, says whether the person declined.
class EchoStandIn final : public StandIn {
public:
    EchoStandIn() : StandIn("echo") {}

    void Ask(const std::string& what) {
        Journal("Ask", Json(what));
        Answer(Bind([this, what] { answers.push_back(Cancels() ? "declined " + what : what); }),
               Bind([this](const std::string& reason) { answers.push_back("failed: " + reason); }));
    }

    void Keep(const std::string& what) { SaveState(Json(what)); }

    std::vector<std::string> answers;
};

class StandIns : public RuntimeTest {};

TEST_F(StandIns, AnswerOnALaterFrameAsTheirModeSays) {
    using enum StandIn::Mode;
    for (auto [mode, answer] : {std::pair{Working, "x"},
                                {Cancelling, "declined x"},
                                {Failing, "failed: echo failed (simulated)"},
                                {Offline, "failed: echo cannot be reached"}}) {
        EchoStandIn echo;
        echo.SetMode(mode);
        echo.Ask("x");
        EXPECT_TRUE(echo.answers.empty());
        RunFrames(2);
        EXPECT_EQ(echo.answers, std::vector<std::string>{answer}) << static_cast<int>(mode);
    }
}

TEST_F(StandIns, AStalledRequestIsServedWhenTheModeChanges) {
    EchoStandIn echo;
    echo.SetMode(StandIn::Mode::Stalled);
    echo.Ask("x");
    RunFrames(5);
    EXPECT_TRUE(echo.answers.empty());
    echo.SetMode(StandIn::Mode::Working);
    RunFrames(2);
    EXPECT_EQ(echo.answers, std::vector<std::string>{"x"});
}

TEST_F(StandIns, JournalWhatTheyWereGivenALineEach) {
    EchoStandIn echo;
    echo.Ask("first");
    echo.Ask("second \"quoted\"\nline");
    const std::string journal = ProfileFiles::Read(StandIn::JournalFile("echo")).value_or("");
    std::vector<std::string> given;
    for (size_t start = 0, end; (end = journal.find('\n', start)) != std::string::npos; start = end + 1)
        given.push_back(Json::Parse(journal.substr(start, end - start)).At("given").AsString());
    EXPECT_EQ(given, (std::vector<std::string>{"first", "second \"quoted\"\nline"}));
}

// A journal takes no more of the disk than the options give: past its size it keeps its newest whole lines, within
// half of it, and a journal left larger by an earlier launch is cut at its first new line.
TEST_F(StandIns, AJournalPastItsSizeKeepsItsNewestLines) {
    options.journalBytes = 1000;
    Restart();
    const auto given = [] {
        std::vector<std::string> lines;
        for (const std::string& line : Split(ProfileFiles::Read(StandIn::JournalFile("echo")).value_or(""), '\n'))
            if (!line.empty()) lines.push_back(Json::Parse(line).At("given").AsString());
        return lines;
    };
    const auto numbered = [](int first, int last) {
        std::vector<std::string> lines;
        for (int number = first; number <= last; ++number) lines.push_back("entry " + std::to_string(number));
        return lines;
    };
    {
        EchoStandIn echo;
        for (int number = 0; number < 100; ++number) {
            echo.Ask("entry " + std::to_string(number));
            EXPECT_LE(ProfileFiles::Read(StandIn::JournalFile("echo"))->size(), 1000u);
        }
    }
    const std::vector<std::string> kept = given();
    ASSERT_GE(kept.size(), 5u);
    EXPECT_EQ(kept, numbered(100 - static_cast<int>(kept.size()), 99));
    EXPECT_GE(ProfileFiles::Read(StandIn::JournalFile("echo"))->size(), 400u);

    std::string large;
    for (int number = 0; number < 200; ++number)
        large += R"({"frame":0,"what":"Ask","given":"old"})"
                 "\n";
    ProfileFiles::Write(StandIn::JournalFile("echo"), large);
    Restart();
    EchoStandIn echo;
    echo.Ask("new");
    EXPECT_LE(ProfileFiles::Read(StandIn::JournalFile("echo"))->size(), 500u);
    EXPECT_EQ(given().back(), "new");
}

// A journal or a state that cannot be written, as on a full disk, is said once in the log, and what the stand-in is
// given still gets its answer; once the file can be written again it is.
TEST_F(StandIns, AJournalOrAStateThatCannotBeWrittenStopsNothing) {
    const auto journal = ProfileFiles::PathOf(StandIn::JournalFile("echo"));
    const auto state = ProfileFiles::PathOf(StandIn::StateFile("echo"));
    std::filesystem::create_directories(journal);
    EchoStandIn echo;
    std::filesystem::remove(state);
    std::filesystem::create_directories(state / "in the way");
    for (const char* what : {"first", "second"}) {
        echo.Ask(what);
        echo.Keep(what);
    }
    RunFrames(2);
    EXPECT_EQ(echo.answers, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Logged("hosted/echo.jsonl cannot be written"), 1);
    EXPECT_EQ(Logged("hosted/echo.json cannot be written"), 1);
    std::filesystem::remove(journal);
    std::filesystem::remove_all(state);
    echo.Ask("third");
    echo.Keep("third");
    EXPECT_THAT(ProfileFiles::Read(StandIn::JournalFile("echo")).value_or(""), testing::HasSubstr("third"));
    EXPECT_THAT(ProfileFiles::Read(StandIn::StateFile("echo")).value_or(""), testing::HasSubstr("third"));
}

// The keys file is written beside the frames, on workers in a window: whatever the order in which the writes end, the
// file holds the last keys a frame left, and, once the service is gone, the last keys of all.
TEST_F(StandIns, ACrashReportServiceLeavesItsLastKeysInItsFile) {
    const auto keysOnDisk = [] {
        return Json::Parse(ProfileFiles::Read(StandIn::StateFile("EngineCrashReports")).value_or("null")).Dump();
    };
    for (const bool headless : {true, false}) {
        options.headless = headless;
        Restart();
        {
            LocalEngineCrashReports reports;
            for (int frame = 0; frame < 30; ++frame) {
                reports.SetMetaData("Coins", std::to_string(frame));
                reports.SetMetaData("Location", frame % 2 ? "Board" : "Meta");
                RunFrames();
            }
            Executor::Drain();
            EXPECT_EQ(keysOnDisk(), R"({"Coins":"29","Location":"Board"})") << "headless " << headless;
            reports.SetMetaData("Coins", "30");
        }
        EXPECT_EQ(keysOnDisk(), R"({"Coins":"30","Location":"Board"})") << "headless " << headless;
    }
}

}  // namespace
}  // namespace Tidewater
