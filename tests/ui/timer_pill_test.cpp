/*
 * Shows that a timer pill is drawn according to the text of its label. A countdown writes the time
 * left into the label through TimerUtil, and the pill's images follow on the frames after: hidden
 * before the first tick, drawn while there is text, hidden again when it is empty.
 */
#include "ui/widgets/timer_pill.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "support/touch_test.h"

namespace Tidewater {
namespace {

using TimerPills = TouchTest;

// Drawn, pill and stopwatch both, exactly while there is a time to read in it.
bool IsDrawn(const Node& pill) {
    return pill.Require<Image>().IsActiveAndEnabled() && pill.Require<Image>("Icon").IsActiveAndEnabled();
}

TEST_F(TimerPills, ShowOnlyWhileTheirCountdownHasTimeLeft) {
    Node& pill = Instantiate("Widgets/Timer", &canvas);
    Label& time = pill.Require<Label>("Label");
    RunFrames();
    EXPECT_FALSE(IsDrawn(pill)) << "before its first tick";

    // The odd half second is cut off in the text, which reads "2s" at first.
    const DateTime end = Clock::Now().AddSeconds(2.5);
    TimerHandlerUtil countdown(Bind([end] { return end; }), Bind([] {}));
    countdown.Subscribe(Bind([&time](TimeSpan left) { time.SetText(TimerUtil::GetTimerText(left)); }));
    RunFrames();
    EXPECT_EQ(time.Text(), "2s");
    EXPECT_TRUE(IsDrawn(pill));
    RunSeconds(3.5);
    EXPECT_EQ(time.Text(), "");
    EXPECT_FALSE(IsDrawn(pill)) << "once the time has run out";

    // Written without a countdown, so the text alone has to bring the pill back.
    time.SetText("1d 03h");
    RunFrames();
    EXPECT_TRUE(IsDrawn(pill)) << "when a later countdown writes in it";
}

}  // namespace
}  // namespace Tidewater
