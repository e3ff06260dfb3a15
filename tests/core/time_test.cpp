/*
 * Runs the time helpers against a clock that the tests move themselves. The countdown asks the
 * fixture for its end through a callback and reports back into ticks and passed, so a test changes
 * target, runs frames and reads those members. The dispatcher test fills the queue before the
 * instance exists, then drains it in one update.
 */
#include <thread>

#include "core/time/countdown.h"
#include "core/time/day_and_night.h"
#include "core/time/main_thread_dispatcher.h"
#include "core/time/timer_text.h"
#include "platform/runtime/clock.h"
#include "platform/text/translations.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class CountdownTest : public RuntimeTest {
protected:
    void Start(double seconds) {
        target = Clock::Now().AddSeconds(seconds);
        countdown =
            std::make_unique<TimerHandlerUtil>(Bind([this] { return target; }), Bind([this] { ++passed; }),
                                               Bind([this](TimeSpan left) { ticks.push_back(left.TotalSeconds()); }));
    }

    DateTime target;
    std::unique_ptr<TimerHandlerUtil> countdown;
    std::vector<double> ticks;
    int passed = 0;
};

TEST_F(CountdownTest, TicksPastZeroFiresAFrameLaterAndCanBeMovedOn) {
    Start(3.5);
    // Stops on the very frame of the fifth tick, so that the next checks can tell that tick from
    // the end, which fires one frame later. The limit of 300 frames keeps a silent countdown from
    // hanging the test.
    for (int frame = 0; frame < 300 && ticks.size() < 5; ++frame) RunFrames();
    EXPECT_THAT(ticks, testing::Pointwise(testing::DoubleNear(0.05), {3.5, 2.5, 1.5, 0.5, -0.5}));
    EXPECT_EQ(passed, 0);
    RunFrames();
    EXPECT_EQ(passed, 1);
    RunSeconds(3);
    EXPECT_EQ(ticks.size(), 5u);

    target = Clock::Now().AddSeconds(0.5);
    // The finished countdown stays idle until CheckTimer reads the new target. With 0.5 s left it
    // ticks at once and again at -0.5, so 1.2 s cover the end as well.
    EXPECT_TRUE(countdown->CheckTimer());
    RunSeconds(1.2);
    EXPECT_EQ(passed, 2);
}

TEST_F(CountdownTest, ReportsOneIntervalAfterASuspensionAndMayBeDestroyedByAListener) {
    Start(3600);
    double seconds = 0;
    countdown->OnTickPass().Subscribe(Bind([&](double value) {
        seconds += value;
        // Destroys the countdown from inside its own notification, so nothing after this may rely
        // on it.
        countdown.reset();
    }));
    Clock::PassVirtualTime(600);
    RunSeconds(3);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(ticks.size(), 2u);
}

using DayAndNight = RuntimeTest;

TEST_F(DayAndNight, DayLastsFromNineToSevenOfTheDevicesClock) {
    const DateTime midnight = Clock::Now().Date();
    // Both ends count as day: 9:00:00 and 19:00:00 are in, one second outside either is night.
    for (const auto& [seconds, isDay] :
         {std::pair{9 * 3600 - 1, false}, {9 * 3600, true}, {19 * 3600, true}, {19 * 3600 + 1, false}, {0, false}}) {
        Clock::ShiftLocalTime((midnight.AddSeconds(seconds) - Clock::Now()).TotalSeconds());
        EXPECT_EQ(DayAndNightManager::IsDay(), isDay) << seconds;
    }
}

using TimerTextInALanguage = RuntimeTest;

TEST_F(TimerTextInALanguage, WritesThatLanguagesUnits) {
    const std::pair<std::string, std::string> cases[] = {{"en", "1d 03h"}, {"fr", "1j 03h"}, {"ru", "1д 03ч"}};
    for (const auto& [language, text] : cases) {
        Translations::SetLanguage(language);
        EXPECT_EQ(TimerUtil::GetTimerText({1, 3, 20, 0}), text) << language;
    }
    Translations::SetLanguage("de");
    EXPECT_EQ(TimerUtil::GetTimerText({0, 0, 45}), "45s");
}

TEST(TimerText, ShowsTheChosenUnits) {
    using TimerUtil::GetTimerText;
    // Auto shows the largest unit that is not zero and the one below it, padded to two digits;
    // less than a second, or a negative span, gives an empty text.
    const std::pair<std::string, std::string> cases[] = {
        {GetTimerText({1, 3, 20, 0}), "1d 03h"},
        {GetTimerText({2, 5, 0}), "2h 05m"},
        {GetTimerText({0, 1, 0}), "1m 00s"},
        {GetTimerText({0, 0, 45}), "45s"},
        {GetTimerText(TimeSpan::FromSeconds(0.9)), ""},
        {GetTimerText({0, 0, -5}), ""},
        {GetTimerText({1, 2, 3}, TimerTypes::Full), "01:02:03"},
        {GetTimerText({1, 2, 3}, TimerTypes::All), "00:01:02:03"},
        {GetTimerText({3, 4, 0, 0}, TimerTypes::Single, TimerFormatTypes::One, ":", true), "3d"},
        {GetTimerText({}, TimerTypes::Single, TimerFormatTypes::Auto, ":", true), "00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

using DispatcherTest = RuntimeTest;

TEST_F(DispatcherTest, RunsWhatWorkersHandOverInOneUpdate) {
    using Dispatcher = PlatformMainThreadDispatcher;
    EXPECT_THROW(Dispatcher::Instance(), std::runtime_error);
    std::string order;
    const auto queue = Dispatcher::Queue();
    // Joining each thread before the next starts fixes the order of a and b. The queued closure
    // copies name, since it runs after the loop variable is gone.
    for (const char name : {'a', 'b'}) std::thread([&] { queue->Enqueue([&order, name] { order += name; }); }).join();
    Dispatcher::CheckInit();
    const auto task = Dispatcher::Instance().EnqueueAsync(Bind([&] {
        // Queued while the update is already running, yet still run by it. The exception that
        // follows ends up in the task and does not leave RunFrames.
        Dispatcher::Instance().Enqueue(Bind([&] { order += 'c'; }));
        throw std::runtime_error("broken");
    }));
    RunFrames();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(task.Error(), "broken");
}

}  // namespace
}  // namespace Tidewater
