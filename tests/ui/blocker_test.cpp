/*
 * Drives the interface with simulated taps and checks which of them get through while blockers,
 * HUD slides and button states change. Blocking is done by commands that count named holders, so a
 * test starts a flow, runs frames or skips the flow, and then reads the press report, the blocked
 * state or a node's place on the screen. The fixture's two buttons serve as probes, one in the
 * middle of the canvas and one near its top.
 */
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "ui/blockers/hud_visibility_manager.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/buttons/the_button.h"
#include "ui/ui_test.h"
#include "ui/widgets/safe_area.h"

namespace Tidewater {
namespace {

class Blockers : public UiTest {
protected:
    // The members below are built before this body runs, so both buttons already stand on the
    // canvas while the 0.4 seconds pass.
    Blockers() { RunSeconds(0.4); }

    CommonButtonsManager presses{popups};
    Node& middle = AddBox("Middle", canvas, {200, 200}).AddComponent<CommonButton>().GetNode();
    // At 850 above the middle, this button falls into the part of the screen that a blocker still
    // deadens when no holder wants the full screen; Middle stays outside that part.
    Node& top = AddBox("Top", canvas, {200, 200}, {0, 850}).AddComponent<CommonButton>().GetNode();
};

TEST_F(Blockers, AClickDeadensEveryButtonFor300MillisecondsWhateverTheClockSays) {
    Tap(middle);
    // With the clock an hour back, a pause measured by local time would outlast the test and
    // swallow the second tap on Top as well.
    Clock::ShiftLocalTime(-3600);
    RunFrames(15);
    // This tap falls within the pause and is lost; the frames that tapping itself takes carry the
    // next one past it.
    Tap(top);
    EXPECT_EQ(presses.PressedReport(), "Middle");
    Tap(top);
    EXPECT_EQ(presses.PressedReport(), "Middle,Top");
}

TEST_F(Blockers, ThePressReportLeavesOutPopupsAndKeepsItsLast1024Characters) {
    Popup& popup = popups.Show<ChoicePopup>();
    RunSeconds(0.6);
    Tap(popup.Require("YesButton"));
    RunSeconds(0.6);
    const std::string name(500, 'a');
    // Three names of 501 characters and two commas make 1505, so the report loses the first 481
    // and begins with the last 20 of the first name. The closing z marks where a name ends, so a
    // cut one character off would show.
    middle.SetName(name + "z");
    for (int press = 0; press < 3; ++press) {
        Tap(middle);
        RunSeconds(0.4);
    }
    const std::string report = presses.PressedReport();
    EXPECT_EQ(presses.PressedButtons().size(), 3u);
    EXPECT_EQ(report.size(), 1024u);
    const std::string all = name + "z," + name + "z," + name + "z";
    EXPECT_EQ(report, all.substr(all.size() - 1024));
}

TEST_F(Blockers, TheBoardStaysTouchableUnlessAHolderWantsTheFullScreen) {
    const auto tapBoth = [this] {
        presses.ClearData();
        for (const Node* button : {&middle, &top}) {
            // Outlasts the pause after a press, which would otherwise swallow the next tap and
            // look like a blocker.
            RunSeconds(0.4);
            Tap(*button);
        }
        return presses.PressedReport();
    };
    StartFlow(Consecutive({blocker.Increase("A"), blocker.Increase("B", true)}));
    EXPECT_EQ(tapBoth(), "");
    // The wish for the full screen goes with B, but A still holds, which leaves Middle live and
    // Top dead.
    StartFlow(blocker.Decrease("B", true));
    EXPECT_EQ(tapBoth(), "Middle");
    // In Meta the same holder A deadens Middle too, without having asked for the full screen.
    blocker.SetBlockerByLocation(GameLocation::Meta);
    EXPECT_EQ(tapBoth(), "");
    StartFlow(blocker.Decrease("A"));
    EXPECT_EQ(tapBoth(), "Middle,Top");
    EXPECT_THROW(blocker.Decrease("A")->StartCommand(), std::logic_error);
}

TEST_F(Blockers, ASkippedFlowCountsEachHolderOnce) {
    const CommandPtr flow = StartFlow(Consecutive({Delay(1), blocker.Increase("A"), Delay(1)}));
    // The skip comes during the first delay, before A is counted, so the skip itself must carry
    // out the increase, and just once: a second count would outlive the single decrease below.
    flow->TrySkip(kSkipAllLevel);
    EXPECT_TRUE(flow->IsComplete());
    // A skipped delay blocker must give its own hold back, or B would still block after A is
    // released.
    StartFlow(blocker.GetDelayBlocker("B", 5))->TrySkip(kSkipAllLevel);
    EXPECT_TRUE(blocker.IsBlocked().Value());
    StartFlow(blocker.Decrease("A"));
    EXPECT_FALSE(blocker.IsBlocked().Value());
}

TEST_F(Blockers, TheHudSlidesPastTheNotchAndComesBackWithItsLastHolder) {
    Screen::Resize({1080, 1920}, {0, 0, 0, 90});
    Node& area = Node::Create("SafeArea", &canvas);
    area.Stretch();
    area.AddComponent<SafeArea>();
    Node& panel = AddBox("Panel", area, {600, 200});
    panel.SetAnchors({0.5f, 1}, {0.5f, 1});
    panel.SetPivot({0.5f, 1});
    auto& hud = area.AddComponent<HudVisibilityManager>();
    hud.AddPanel(HudPanelType::Top, panel);
    hud.Init(blocker);

    StartFlow(Parallel({hud.Increase("A"), hud.Increase("B")}));
    RunSeconds(0.25);
    EXPECT_TRUE(blocker.IsBlocked().Value());
    StartFlow(hud.Decrease("A"));
    RunSeconds(0.1);
    // The blocker is held for the slide, not for as long as the HUD is hidden: 0.35 seconds after
    // the start it is free, though B still keeps the panel away.
    EXPECT_FALSE(blocker.IsBlocked().Value());
    // The panel hangs 90 below the screen's top, so rising by its own height of 200 is not enough:
    // it takes 290 to bring its lower edge from 1630 to 1920.
    EXPECT_NEAR(ScreenRect(panel).min.y, 1920, 0.01);
    StartFlow(hud.Decrease("B"))->TrySkip(kSkipAllLevel);
    EXPECT_FALSE(blocker.IsBlocked().Value());
    EXPECT_NEAR(ScreenRect(panel).max.y, 1830, 0.01);
}

// A short panel over a tall one, as the counters over the day's bar: were each to go by its own height, the tall one
// would pass over the short one on the way.
TEST_F(Blockers, ThePanelsOfASideSlideAsOne) {
    Screen::Resize({1080, 1920});
    Node& area = Node::Create("SafeArea", &canvas);
    area.Stretch();
    area.AddComponent<SafeArea>();
    auto& hud = area.AddComponent<HudVisibilityManager>();
    std::vector<Node*> panels;
    for (const float height : {160.f, 340.f}) {
        Node& panel = AddBox(Format("Top{0}", height), area, {600, height});
        panel.SetAnchors({0.5f, 1}, {0.5f, 1});
        panel.SetPivot({0.5f, 1});
        hud.AddPanel(HudPanelType::Top, panel);
        panels.push_back(&panel);
    }
    hud.Init(blocker);
    const auto tops = [&panels] { return std::pair(ScreenRect(*panels[0]).max.y, ScreenRect(*panels[1]).max.y); };
    StartFlow(hud.Increase("A"));
    // The checks fall at 0.1, 0.2 and 0.5 seconds, so the tops are compared on the way as well as
    // at rest.
    for (const float seconds : {0.1f, 0.1f, 0.3f}) {
        RunSeconds(seconds);
        const auto [shortTop, tallTop] = tops();
        EXPECT_NEAR(shortTop, tallTop, 0.01) << "after " << seconds;
    }
    // Both rise by the taller one's 340, which takes the short one's lower edge from 1760 to 2100.
    EXPECT_NEAR(ScreenRect(*panels[1]).min.y, 1920, 0.01) << "the tall one is out of sight";
    StartFlow(hud.Decrease("A"));
    RunSeconds(0.5);
    EXPECT_NEAR(tops().first, 1920, 0.01);
    EXPECT_NEAR(tops().second, 1920, 0.01);
}

TEST_F(Blockers, SidesOfTheHudSwitchOffAtOnceAndUncounted) {
    auto& hud = canvas.AddComponent<HudVisibilityManager>();
    const std::map<HudPanelType, Node*> panels{{HudPanelType::Top, &middle}, {HudPanelType::Left, &top}};
    for (const auto& [side, panel] : panels) hud.AddPanel(side, *panel);
    hud.Init(blocker);
    // Bottom has no panel here and is accepted all the same, unlike the value 7 below. No frame
    // runs before the checks, so the change has to be immediate.
    hud.ChangePanelsVisibilityByType({HudPanelType::Left, HudPanelType::Bottom, HudPanelType::Top}, false);
    EXPECT_FALSE(middle.IsActiveSelf());
    EXPECT_FALSE(top.IsActiveSelf());
    EXPECT_FALSE(hud.IsBlocked().Value());
    hud.ChangePanelsVisibilityByType({HudPanelType::Top}, true);
    EXPECT_TRUE(middle.IsActiveSelf());
    EXPECT_THROW(hud.ChangePanelsVisibilityByType({static_cast<HudPanelType>(7)}, true), std::out_of_range);
}

TEST_F(Blockers, ALockOpensBeforeItsContentPopsIn) {
    Instantiate("Ui/Lock", &middle);
    const Node& content = AddBox("Lockable", middle, {100, 100});
    auto& lockable = middle.AddComponent<LockableUiComponent>();
    StartFlow(lockable.PlayUnlockAnimation(false));
    RunSeconds(1.2);
    // The content is still at zero scale after 1.2 seconds and at full scale by 1.6, so its whole
    // growth falls between these two checks.
    EXPECT_EQ(content.LocalScale().x, 0);
    RunSeconds(0.4);
    EXPECT_EQ(content.LocalScale().x, 1);
    EXPECT_FALSE(lockable.IsLocked());
}

TEST_F(Blockers, AStateButtonShowsOneLookAndClicksOnce) {
    const Node& usual = AddBox("Default", top, {100, 100}).AddComponent<Button>().GetNode();
    const Node& locked = AddBox("Locked", top, {100, 100}).AddComponent<Button>().GetNode();
    auto& button = top.AddComponent<TheButton>();
    button.Init(TheButton::State::Locked, sound, Bind([this] { played.push_back("action"); }));
    EXPECT_TRUE(button.SetState(TheButton::State::Default));
    // Top has looks for Default and Locked but none for Custom; the refused switch leaves the
    // Default look live for the tap below.
    EXPECT_FALSE(button.SetState(TheButton::State::Custom));
    EXPECT_FALSE(locked.IsActiveSelf());
    Tap(usual);
    EXPECT_THAT(played, testing::ElementsAre("ButtonClick", "action"));
}

}  // namespace
}  // namespace Tidewater
