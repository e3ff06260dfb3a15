/*
 * Three labels in boxes of one size share a list that carries OneTextSize. The test changes one of
 * them and runs frames so that the sizes settle before ShownFontSize is read from the three. One
 * long text pulls the whole group down; hiding or shortening it lets the group grow back.
 */
#include "ui/widgets/one_text_size.h"
#include "platform/text/label.h"
#include "support/touch_test.h"

namespace Tidewater {
namespace {

using OneTextSizes = TouchTest;

constexpr float kMadeSize = 40;
constexpr const char* kLong =
    "A step that says far more than two lines of its box can hold at the size it was made with";

TEST_F(OneTextSizes, AListsTextsShowAtTheLeastSizeOfAnyAndGrowBackTogether) {
    Node& list = Node::Create("Steps", &canvas);
    list.SetSize({900, 600});
    std::vector<Label*> steps;
    for (const char* name : {"Step1", "Step2", "Step3"}) {
        Node& step = Node::Create(name, &list);
        step.SetSize({400, 110});
        Label& label = step.AddComponent<Label>();
        label.SetFontSize(kMadeSize);
        label.SetText("Tap the tins");
        steps.push_back(&label);
    }
    list.AddComponent<OneTextSize>();
    RunFrames();
    for (const Label* step : steps) EXPECT_EQ(step->ShownFontSize(), kMadeSize);

    steps[1]->SetText(kLong);
    RunFrames();
    // Taken from the label rather than written as a number, because it depends on how the long
    // text wraps in its 400 by 110 box.
    const float shrunk = steps[1]->ShownFontSize();
    EXPECT_LT(shrunk, kMadeSize);
    for (const Label* step : steps) EXPECT_EQ(step->ShownFontSize(), shrunk) << step->GetNode().Name();
    EXPECT_TRUE(steps[1]->Fits());

    // The long text stays in the hidden label, so the others can grow back only because it is
    // inactive.
    steps[1]->GetNode().SetActive(false);
    RunFrames();
    EXPECT_EQ(steps[0]->ShownFontSize(), kMadeSize) << "a hidden text sets no size for the others";

    steps[1]->GetNode().SetActive(true);
    steps[1]->SetText("Tap the cups");
    RunFrames();
    for (const Label* step : steps) EXPECT_EQ(step->ShownFontSize(), kMadeSize) << "grown back once it fits";
}

}  // namespace
}  // namespace Tidewater
