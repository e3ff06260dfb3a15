/*
 * Changes a watched value and checks how the text or bar bound to it follows over time. Numbers
 * are read both on the way and at the end, so that the pace of an animation is tested along with
 * its result.
 */
#include "hud/counters/currency_counter.h"
#include "hud/counters/currency_text_with_animated_value.h"
#include "platform/text/label.h"
#include "support/touch_test.h"
#include "ui/widgets/progress_bar_util.h"

namespace Tidewater {
namespace {

class Counters : public TouchTest {
protected:
    UpdatingValue<Currency> coins;
    Label& label = AddBox("Percent", canvas, {600, 100}).AddComponent<Label>();
};

TEST_F(Counters, CountInEvenStepsAndEndOnTheLatestValue) {
    std::vector<int> shown;
    coins = 1000;
    label.GetNode().AddComponent<CurrencyCounter>().Init(coins, Bind([&](const Currency& value) {
                                                             shown.push_back(value.ToInt());
                                                             return value.ToString();
                                                         }));
    coins = 0;
    RunSeconds(0.6);
    // From 1000 the counter goes down by 66 at a time: fifteen steps leave 10, and the sixteenth
    // is cut short to land on 0. With the first showing that makes 17.
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_THAT((std::array{shown[1], shown[2], shown[16]}), testing::ElementsAre(934, 868, 0));
    coins = 29;
    // No frame runs between the two changes, so the count must end on the later one.
    coins = 30;
    RunSeconds(2);
    EXPECT_EQ(label.Text(), "30");
}

TEST_F(Counters, ALockedAmountWaitsAndThenCatchesUp) {
    auto& amount = label.GetNode().AddComponent<CurrencyTextWithAnimatedValue>();
    amount.SetValue(100);
    amount.SetLockedForAnimation(true);
    amount.SetValue(200);
    RunSeconds(1);
    EXPECT_EQ(label.Text(), "100");
    amount.Animate(1);
    RunSeconds(0.5);
    // Halfway from 100 to 200, with some room for the frame on which the reading falls.
    EXPECT_NEAR(std::stoi(label.Text()), 150, 4);
    RunSeconds(0.6);
    EXPECT_EQ(label.Text(), "200");
    // The amount unlocks itself once the animation is over.
    EXPECT_FALSE(amount.LockedForAnimation());
}

TEST_F(Counters, ABarFollowsItsFraction) {
    Node& fill = Node::Create("Fill", &canvas);
    fill.Stretch();
    UpdatingValue<float> progress(0.9f);
    canvas.AddComponent<ProgressBarUtil>().Init(progress);
    RunSeconds(0.1);
    progress = 0.123f;
    RunSeconds(0.4);
    EXPECT_EQ(label.Text(), "12.30%");
    // The full width is the canvas's 1080, so 0.123 of it is 132.84.
    EXPECT_NEAR(fill.Size().x, 0.123f * 1080, 0.01);
}

}  // namespace
}  // namespace Tidewater
