/*
 * Plays the clips of one small template and checks what they do to its nodes and which names are
 * reported. Event names and completed clips go into a single list, so each expectation fixes their
 * order as well. Time moves only when a test runs frames or seconds, which makes the positions
 * partway through a clip exact enough to check.
 */
#include "platform/animation/animator.h"

#include "platform/render/canvas.h"
#include "platform/scene/template.h"
#include "platform/widgets/button.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class AnimatorTest : public RuntimeTest {
protected:
    AnimatorTest() {
        const auto note = Bind([this](const std::string& name) { heard.push_back(name); });
        animator.OnEvent().Subscribe(note);
        animator.OnComplete().Subscribe(note);
    }

    // Members are built in this order: the animator and the card are looked up in the root, and
    // the constructor's body subscribes once they all exist.
    Node& root = InstantiateText(R"({"components": {"Animator": {"play": "Idle", "clips": {
        "Idle": {"duration": 1, "loop": true, "events": {"0.5": "Tick"}, "tracks": {"Card": {"rotate": [0, 40, 0]}}},
        "Show": {"duration": 1, "ease": "linear", "next": "Idle", "events": {"1": "Shown", "0": "Started"}, "tracks": {
            "Card": {"x": [-100, 20], "scale": [0, 1.5], "alpha": [0, 0.8]},
            "Ok": {"interactable": {"0": false, "1": true}}}},
        "Hide": {"tracks": {"Card": {"active": false}}}}}},
        "children": [{"name": "Card", "position": [10, 5, 0], "scale": 2,
                      "children": [{"name": "Ok", "components": {"Button": {}}}]}]})");
    Animator& animator = root.Require<Animator>();
    Node& card = root.Require("Card");
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ATriggerMovesNodesFromTheirAuthoredPlaceAndThenPlaysTheNextClip) {
    animator.SetTrigger("Show");
    // Position keys add to the authored place: 10 - 100 = -90 at the start and 10 + 20 = 30 at the
    // end.
    EXPECT_EQ(card.LocalPosition(), Vec3(-90, 5, 0));
    RunFrames(30);
    // Halfway through one second: -100 + 0.5 * 120 = -40, and 10 more is -30. Scale multiplies
    // instead: 2 * 0.75 = 1.5.
    EXPECT_NEAR(card.LocalPosition().x, -30, 0.1f);
    EXPECT_NEAR(card.LocalScale().y, 1.5f, 0.01f);
    EXPECT_FALSE(root.Require<Button>("Ok").IsInteractable());

    // Show ends after another half second, so Idle runs for about 1.7 seconds and ticks at 0.5 and
    // 1.5. It has no track for x or alpha, which keep Show's last values.
    RunSeconds(2.2);
    EXPECT_EQ(card.LocalPosition(), Vec3(30, 5, 0));
    EXPECT_FLOAT_EQ(card.Require<CanvasGroup>().Alpha(), 0.8f);
    EXPECT_TRUE(root.Require<Button>("Ok").IsInteractable());
    EXPECT_THAT(heard, ElementsAre("Started", "Shown", "Show", "Tick", "Tick"));
}

TEST_F(AnimatorTest, AClipCutShortLeavesNothingHalfway) {
    RunSeconds(0.4);
    EXPECT_GT(card.LocalRotation(), 30);
    animator.SetTrigger("Show");
    EXPECT_EQ(card.LocalRotation(), 0);
    RunSeconds(0.4);
    animator.SetTrigger("Hide");
    // The clip cut short jumps to its end, 2 * 1.5 = 3, yet neither its later event nor its
    // completion is heard.
    EXPECT_EQ(card.LocalScale(), Vec2(3));
    EXPECT_FALSE(card.IsActiveSelf());
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre("Started", "Hide"));
}

TEST_F(AnimatorTest, AListenerMayStartAnotherClip) {
    animator.OnEvent().Subscribe(Bind([this](const std::string& name) {
        // The trigger is set from within Show's own event, so Show is never reported complete and
        // its next clip does not follow.
        if (name == "Shown") animator.SetTrigger("Hide");
    }));
    animator.SetTrigger("Show");
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("Started", "Shown", "Hide"));
    EXPECT_EQ(animator.CurrentClip(), "");
}

TEST_F(AnimatorTest, ATriggerSetWhileHiddenWaitsAndBeatsTheDefaultClip) {
    root.SetActive(false);
    animator.SetTrigger("Show");
    RunSeconds(3);
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Show");

    // The waiting trigger was spent on the first showing, so this one falls back to the default
    // clip.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
    animator.SetTrigger("Dance");
    ExpectError("has no trigger \"Dance\"");
}

}  // namespace
}  // namespace Tidewater
