#include "support/runtime_test.h"

#include <future>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/random.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/time_zone.h"
#include "platform/storage/profile.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

constexpr auto kBareLambda = [] {};
static_assert(!std::is_constructible_v<Callback, decltype(kBareLambda)>, "a stored callback needs an owner");
static_assert(!std::is_constructible_v<Callback, std::function<void()>>);

struct Counter final : Object {
    void Bump() { ++count; }
    Routine CountSlowly(int steps) {
        while (steps-- > 0) {
            Bump();
            co_await WaitSeconds{1};
        }
    }
    int count = 0;
};

TEST(Lifetime, CallbacksAndRefsEndWithTheirOwner) {
    auto owner = std::make_unique<Counter>();
    const Fn<int()> answer = owner->Bind([] { return 7; });
    const Ref<Counter> ref = owner.get();
    EXPECT_EQ(answer(), 7);
    owner.reset();
    EXPECT_EQ(answer(), 0);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Bump(), std::logic_error);
}

TEST(Lifetime, ANewLifeEndsRefsButKeepsPlainCallbacks) {
    Counter pooled;
    const Ref<Counter> ref = pooled;
    const Callback lasting = pooled.Bind(&Counter::Bump);
    const Callback passing = pooled.BindToLife(&Counter::Bump);
    pooled.BeginNewLife();
    lasting();
    passing();
    EXPECT_EQ(pooled.count, 1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Counter>(pooled));
}

TEST(Signal, UnsubscribesOneEqualMethodAndSurvivesItsOwnDestruction) {
    Counter first, second;
    auto signal = std::make_unique<Signal<int>>();
    signal->Subscribe(first.Bind([&] { signal.reset(); }));
    for (Counter* counter : {&first, &first, &second}) signal->Subscribe(counter->Bind(&Counter::Bump));
    signal->Unsubscribe(first.Bind(&Counter::Bump));
    signal->Invoke(0);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
}

using Frames = RuntimeTest;

TEST_F(Frames, AWaitRegisteredInItsOwnPhaseBelongsToTheNextFrame) {
    std::vector<int64_t> frames;
    const Callback note = Bind([&] { frames.push_back(Time::Frame()); });
    Schedule::AtEndOfFrame(Bind([&] { Schedule::AtEndOfFrame(note); }));
    Schedule::AfterFrames(3, Bind([&] { Schedule::After(0, note); }));
    Schedule::After(1, note);
    Schedule::After(0.5, note).Cancel();
    RunSeconds(2);
    EXPECT_THAT(frames, ElementsAre(2, 4, 60));
}

TEST_F(Frames, OnlyGameTimeFollowsTheTimeScale) {
    std::vector<std::string> ended;
    Time::SetScale(0);
    Schedule::After(0.1, Bind([&] { ended.push_back("game"); }));
    Schedule::AfterRealtime(0.1, Bind([&] { ended.push_back("real"); }));
    RunSeconds(1);
    EXPECT_THAT(ended, ElementsAre("real"));
    EXPECT_EQ(Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2026-06-01 10:00:01");
}

// The hour that summer time skips and the hour that it repeats, in a zone that has it.
TEST(LocalTime, FollowsSummerTimeInTheDevicesZone) {
    const char* const zone = std::getenv("TZ");
    const std::string previous = zone ? zone : "";
    setenv("TZ", "Europe/London", 1);
    tzset();
    for (const auto& [universal, local] : {std::pair{"2026-03-29 00:59:59", "2026-03-29 00:59:59"},
                                           {"2026-03-29 01:00:00", "2026-03-29 02:00:00"},
                                           {"2026-06-01 10:00:00", "2026-06-01 11:00:00"},
                                           {"2026-10-25 00:59:59", "2026-10-25 01:59:59"},
                                           {"2026-10-25 01:00:00", "2026-10-25 01:00:00"},
                                           {"2026-12-01 10:00:00", "2026-12-01 10:00:00"}}) {
        EXPECT_EQ(Clock::LocalTimeAt(*DateTime::Parse(universal)).ToString("yyyy-MM-dd HH:mm:ss"), local) << universal;
    }
    zone ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(Frames, OneFailingCallbackDoesNotStopTheOthers) {
    Counter counter;
    Schedule::NextFrame(Bind([] { throw std::runtime_error("boom"); }));
    Schedule::NextFrame(counter.Bind(&Counter::Bump));
    RunFrames();
    EXPECT_EQ(counter.count, 1);
    ExpectError("boom");
}

// A listener of the log that throws, as a journal on a full disk does, neither fails what is being logged nor keeps
// the other listeners from hearing it: the log's file says what failed.
TEST_F(Frames, ALogListenerThatThrowsFailsNeitherTheCallbackNorTheOtherListeners) {
    Counter heard, counter;
    Log::OnLine().Subscribe(Bind([](const LogLine&) { throw std::runtime_error("the disk is full"); }));
    Log::OnLine().Subscribe(heard.Bind([counted = &heard](const LogLine&) { counted->Bump(); }));
    Schedule::NextFrame(Bind([] { throw std::runtime_error("boom"); }));
    Schedule::NextFrame(counter.Bind(&Counter::Bump));
    RunFrames();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(heard.count, 1);
    ExpectError("boom");
    EXPECT_THAT(ReadWholeFile(profile.Path() / "game.log").value_or(""),
                testing::HasSubstr("A listener of the log failed: the disk is full"));
}

// The log takes no more of the disk than its options give: past its size, game.log moves to game.previous.log, and the
// newest line is always in game.log.
TEST_F(Frames, TheLogMovesAsideAtTheSizeItIsGiven) {
    options.logFileBytes = 2000;
    Restart();
    const std::string padding(80, '.');
    // Warnings, which reach the file at once.
    for (int line = 0; line < 100; ++line) Log::Warning(std::to_string(line) + padding);
    const std::string current = ReadWholeFile(profile.Path() / "game.log").value_or("");
    const std::string previous = ReadWholeFile(profile.Path() / "game.previous.log").value_or("");
    for (const std::string* file : {&current, &previous}) {
        EXPECT_GT(file->size(), 0u);
        EXPECT_LE(file->size(), 2000u + 100u);
    }
    EXPECT_THAT(current, testing::HasSubstr("] warning: 99" + padding + "\n"));
    EXPECT_THAT(previous, testing::Not(testing::HasSubstr("] warning: 99")));
}

// Work beside the frames that fails, as a write to a full disk does, is logged as an error and play goes on: it is no
// exception that nobody caught, after which the game would quit.
TEST_F(Frames, WorkBesideTheFramesThatFailsIsAnErrorAndPlayGoesOn) {
    std::vector<LogLevel> levels;
    Log::OnLine().Subscribe(Bind([&levels](const LogLine& line) {
        if (line.text.find("No space left") != std::string::npos) levels.push_back(line.level);
    }));
    Executor::RunBeside([] { throw std::runtime_error("No space left on device"); });
    Executor::Drain();
    EXPECT_THAT(levels, ElementsAre(LogLevel::Error));
    ExpectError("Work beside the frames failed: No space left on device");
}

TEST_F(Frames, ARoutineStopsWhenCancelledOrOrphaned) {
    Counter finished, cancelled;
    auto orphaned = std::make_unique<Counter>();
    const WaitHandle whole = StartRoutine(finished, finished.CountSlowly(3));
    WaitHandle cut = StartRoutine(cancelled, cancelled.CountSlowly(3));
    const WaitHandle orphan = StartRoutine(*orphaned, orphaned->CountSlowly(3));
    RunSeconds(1.5);
    cut.Cancel();
    orphaned.reset();
    RunSeconds(3);
    EXPECT_EQ(finished.count, 3);
    EXPECT_EQ(cancelled.count, 2);
    EXPECT_FALSE(whole.IsPending() || cut.IsPending() || orphan.IsPending());
}

TEST_F(Frames, JobsAnswerInOrderOnTheNextFrame) {
    std::vector<int> answers;
    for (const int n : {1, 2}) Executor::Compute<int>([n] { return n; }, Bind([&](int a) { answers.push_back(a); }));
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(1, 2));
}

// Pictures for later frames are drawn at a lower priority than the frames' own thread and the work that it waits for,
// so that on a busy machine they do not hold up the frame that started them; and their failures reach the future.
TEST_F(Frames, WorkersDrawingForLaterFramesGiveWayToTheFrame) {
    options.headless = false;
    Restart();
    const auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int own = niceness();
    int drawing = own, split = own, waited = own;
    Executor::StartDrawing([&] {
        drawing = niceness();
        Executor::Split(2, [&](int part) {
            if (part == 1) split = niceness();
        });
    }).get();
    Executor::Start([&] { waited = niceness(); }).get();
    EXPECT_GT(drawing, own);
    EXPECT_EQ(split, drawing);
    EXPECT_EQ(waited, own);
    EXPECT_THROW(Executor::StartDrawing([] { throw std::runtime_error("no picture"); }).get(), std::runtime_error);
}

// On real workers, the jobs that one frame started to come back with their frame do so in one frame, however far apart
// they end; the others come back as each ends.
TEST_F(Frames, JobsCanComeBackWithTheFrameThatStartedThem) {
    options.headless = false;
    Restart();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::pair<std::string, int64_t>> answers;
    const auto answer = Bind([&](std::string name) { answers.emplace_back(std::move(name), Time::Frame()); });
    Executor::Compute<std::string>([] { return "quick"; }, answer, Executor::HandBack::WithItsFrame);
    Executor::Compute<std::string>(
        [released] {
            released.wait();
            return "slow";
        },
        answer, Executor::HandBack::WithItsFrame);
    Executor::Compute<std::string>([] { return "alone"; }, answer);
    RunFrames();
    Executor::Compute<std::string>([] { return "next frame"; }, answer, Executor::HandBack::WithItsFrame);
    for (int frame = 0; frame < 200 && answers.size() < 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    std::vector<std::string> early;
    for (const auto& [name, frame] : answers) early.push_back(name);
    // Before anything can fail: the slow job would otherwise keep the test from ending.
    release.set_value();
    EXPECT_THAT(early, testing::UnorderedElementsAre("alone", "next frame"));
    for (int frame = 0; frame < 200 && answers.size() < 4; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2].first, "quick");
    EXPECT_EQ(answers[3].first, "slow");
    EXPECT_EQ(answers[2].second, answers[3].second);
}

TEST_F(Frames, ARestartRepeatsChanceButNotGuids) {
    const int draw = Random::Range(0, 1'000'000);
    const std::string guid = NewGuid();
    Restart();
    EXPECT_EQ(Random::Range(0, 1'000'000), draw);
    EXPECT_NE(NewGuid(), guid);
}

}  // namespace
}  // namespace Tidewater
