#include "platform/runtime/clock.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/ui_test.h"

namespace Tidewater {
namespace {

class Blockers : public UiTest {
protected:
    Blockers() { RunSeconds(0.4); }

    CommonButtonsManager presses{popups};
    Node& middle = AddBox("Middle", canvas, {200, 200}).AddComponent<CommonButton>().GetNode();
    Node& top = AddBox("Top", canvas, {200, 200}, {0, 850}).AddComponent<CommonButton>().GetNode();
};

TEST_F(Blockers, AClickDeadensEveryButtonFor300MillisecondsWhateverTheClockSays) {
    Tap(middle);
    Clock::ShiftLocalTime(-3600);
    RunFrames(15);
    Tap(top);
    EXPECT_EQ(presses.PressedReport(), "Middle");
    Tap(top);
    EXPECT_EQ(presses.PressedReport(), "Middle,Top");
}

TEST_F(Blockers, TheBoardStaysTouchableUnlessAHolderWantsTheFullScreen) {
    const auto tapBoth = [this] {
        presses.ClearData();
        for (const Node* button : {&middle, &top}) {
            RunSeconds(0.4);
            Tap(*button);
        }
        return presses.PressedReport();
    };
    StartFlow(Consecutive({blocker.Increase("A"), blocker.Increase("B", true)}));
    EXPECT_EQ(tapBoth(), "");
    StartFlow(blocker.Decrease("B", true));
    EXPECT_EQ(tapBoth(), "Middle");
    blocker.SetBlockerByLocation(GameLocation::Meta);
    EXPECT_EQ(tapBoth(), "");
    StartFlow(blocker.Decrease("A"));
    EXPECT_EQ(tapBoth(), "Middle,Top");
    EXPECT_THROW(blocker.Decrease("A")->StartCommand(), std::logic_error);
}

TEST_F(Blockers, ASkippedFlowCountsEachHolderOnce) {
    const CommandPtr flow = StartFlow(Consecutive({Delay(1), blocker.Increase("A"), Delay(1)}));
    flow->TrySkip(kSkipAllLevel);
    EXPECT_TRUE(flow->IsComplete());
    StartFlow(blocker.GetDelayBlocker("B", 5))->TrySkip(kSkipAllLevel);
    EXPECT_TRUE(blocker.IsBlocked().Value());
    StartFlow(blocker.Decrease("A"));
    EXPECT_FALSE(blocker.IsBlocked().Value());
}

}  // namespace
}  // namespace Tidewater
