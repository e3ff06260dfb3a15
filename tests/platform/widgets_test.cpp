/*
 * Plays touches, typing and wheel turns against buttons, lists, text fields and other controls,
 * and checks the sizes and positions that layouts give their children. Widgets are built in code,
 * from templates or from inline JSON under one canvas. Layouts take effect when frames run, so the
 * tests run frames after changing the tree or a size and before they measure.
 */
#include "platform/render/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "support/touch_test.h"

namespace Tidewater {
namespace {

using Widgets = TouchTest;

TEST_F(Widgets, AButtonSquashesAndClicksOnlyWhenTheFingerLiftsOnIt) {
    Node& node = AddBox("Button", canvas, {400, 100});
    node.SetLocalScale(2);
    auto& button = node.AddComponent<Button>();
    int clicks = 0;
    button.SetOnClick(Bind([&] { ++clicks; }));

    // At scale 2 the button is 800 wide, so 395 from its middle is 5 inside the edge. Once it is
    // squashed below 1.9, its half width is under 380 and the finger is beyond the drawn edge, yet
    // lifting there must still click.
    const Vec2 edge = Middle(node) + Vec2(395, 0);
    Input::FingerDown(0, edge);
    RunSeconds(0.2);
    EXPECT_LT(node.LocalScale().x, 1.9f);
    EXPECT_EQ(clicks, 0);
    Input::FingerUp(0, edge);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node.LocalScale(), Vec2(2));

    // Three ways not to click: lifting outside, tapping while not interactable, and tapping
    // through a cover. The button is made interactable again before the cover comes, so that the
    // cover alone has to stop the last tap.
    Drag(Middle(node), {0, 500});
    button.SetInteractable(false);
    Tap(node);
    button.SetInteractable(true);
    AddBox("Cover", canvas, {900, 900}).AddComponent<Image>();
    Tap(node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsByDragInertiaAndWheelAndStaysInside) {
    auto& list = Instantiate<ScrollView>("Widgets/ScrollList", &canvas);
    int clicks = 0;
    for (int i = 0; i < 40; ++i) {
        AddBox("Row", list.Content(), {600, 150}).AddComponent<Button>().SetOnClick(Bind([&] { ++clicks; }));
    }
    RunFrames();
    const auto offset = [&] { return list.Content().AnchoredPosition().y; };
    // A fixed point, measured before any scrolling. Later drags start there whichever row has
    // moved under it.
    const Vec2 firstRow = Middle(*list.Content().Children().front());

    Drag(firstRow, {0, -400});
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300))) << "it gives, but less than the finger";
    RunSeconds(1.5);
    EXPECT_EQ(offset(), 0);
    // The 0.6 separates this drag from the next: here the list stays where the finger left it, at
    // 300, while the next one coasts on well past the 600 that the two drags cover together.
    Drag(firstRow, {0, 300}, 0.6);
    RunSeconds(1);
    EXPECT_NEAR(offset(), 300, 1);
    Drag(firstRow, {0, 300});
    RunSeconds(4);
    EXPECT_GT(offset(), 900);
    // Each drag began on a row's button, and none of them may count as a click on it.
    EXPECT_EQ(clicks, 0);

    // Far more notches than the list has room for, so it must stop exactly at its bottom. The turn
    // is used up within the frame and leaves no notches behind.
    Input::TurnWheel(firstRow, -100);
    RunFrames();
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
    EXPECT_EQ(Input::WheelNotches(), 0);
    const Node& row = *list.Content().Children()[20];
    list.ScrollTo(row);
    EXPECT_NEAR(Middle(row).y, Middle(list.GetNode()).y, 0.1);
    Tap(row);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, RowsAndGridsFollowTheirActiveChildren) {
    Node& row = AddBox("Row", canvas, {1000, 200});
    row.AddComponent<RowLayout>().SetSpacing(Vec2(20));
    Node &first = AddBox("A", row, {100, 50}), &second = AddBox("B", row, {300, 50});
    RunFrames();
    // The children and the gap take 100 + 20 + 300 = 420, centred, so they start at -210: the
    // middles are at -210 + 50 = -160 and -210 + 120 + 150 = 60. With the first one inactive, its
    // width and the gap both go.
    EXPECT_EQ(first.LocalPosition(), Vec3(-160, 0, 0));
    EXPECT_EQ(second.LocalPosition(), Vec3(60, 0, 0));
    first.SetActive(false);
    RunFrames();
    EXPECT_EQ(second.LocalPosition(), Vec3(0));

    Node& grid = AddBox("Grid", canvas, {350, 400});
    auto& layout = grid.AddComponent<GridLayout>();
    for (int i = 0; i < 7; ++i) AddBox("Cell", grid, Vec2(1));
    RunFrames();
    // Three cells of 100 fit into 350, so seven cells make three rows, 300 high. The seventh opens
    // the third row, one cell left of the middle and one below it.
    EXPECT_EQ(layout.PreferredLength(1), 300);
    EXPECT_EQ(grid.Children()[6]->LocalPosition(), Vec3(-100, -100, 0));
}

// A flexible child that reaches its most keeps to it, and the rest of its share goes to the others: counters keep
// their width on a wide row and the gaps between them grow.
TEST_F(Widgets, AFlexibleChildGrowsNoFurtherThanItsMost) {
    Node& row = InstantiateText(R"({"box": {"size": [1000, 100]}, "components": {"RowLayout": {}}, "children": [
        {"name": "Pill", "box": {"size": [0, 50]}, "components": {"LayoutElement": {"width": 100, "flexible": 1, "maxWidth": 300}}},
        {"name": "Gap", "box": {"size": [0, 50]}, "components": {"LayoutElement": {"width": 0, "flexible": 0.001}}},
        {"name": "Other", "box": {"size": [0, 50]}, "components": {"LayoutElement": {"width": 100, "flexible": 1}}}]})",
                                &canvas);
    // Wide: the pill stops at its most; the gap and the other share the rest by their weights.
    RunFrames();
    const auto width = [&row](const char* name) { return row.Require(name).Size().x; };
    EXPECT_FLOAT_EQ(width("Pill"), 300);
    // Past the pill's 300, 700 remain. The other child keeps its own 100 and the last 600 are
    // split 1 to 0.001, which leaves the gap about 0.6.
    EXPECT_NEAR(width("Gap") + width("Other"), 700, 0.01);
    EXPECT_LT(width("Gap"), 1);
    // Narrow: nobody reaches a most, so the shares are as ever.
    row.SetSize({500, 100});
    RunFrames();
    // 300 are left over beyond the two widths of 100. The gap's tiny weight takes about 0.15 of
    // that, hence the tolerance.
    EXPECT_NEAR(width("Pill"), 250, 0.2);
    EXPECT_NEAR(width("Other"), 250, 0.2);
    // Once everything that would take more is full, the gap takes it all.
    row.SetSize({1000, 100});
    row.Require("Other").SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(width("Pill"), 300);
    EXPECT_NEAR(width("Gap"), 700, 0.01);
}

// A stretching grid of set columns shares a wider row out among its cells; on a row narrower than its cells need, they
// keep their own width.
TEST_F(Widgets, AStretchingGridWidensItsCellsToItsRow) {
    Node& grid = InstantiateText(R"({"box": {"size": [744, 400]}, "components": {"GridLayout": {
        "cell": [240, 100], "spacing": [12, 16], "columns": 3, "stretch": true}}, "children": [
        {"name": "A", "box": {"size": [1, 1]}}, {"name": "B", "box": {"size": [1, 1]}},
        {"name": "C", "box": {"size": [1, 1]}}, {"name": "D", "box": {"size": [1, 1]}}]})",
                                 &canvas);
    // 744 is exactly 3 * 240 + 2 * 12. At 1104 each cell gets (1104 - 24) / 3 = 360; at 600 a
    // share would be 192, so the cells stay at 240.
    for (const auto [width, cell] : {std::pair{744.f, 240.f}, {1104.f, 360.f}, {600.f, 240.f}}) {
        grid.SetSize({width, 400});
        RunFrames();
        for (const char* name : {"A", "B", "C", "D"}) EXPECT_FLOAT_EQ(grid.Require(name).Size().x, cell) << width;
        // The third cell stays in the first row even when the row is too narrow, so the set number
        // of columns wins over wrapping. The fourth lies one row down, 100 + 16 = 116.
        EXPECT_FLOAT_EQ(grid.Require("C").LocalPosition().x - grid.Require("A").LocalPosition().x, 2 * (cell + 12))
            << width;
        EXPECT_FLOAT_EQ(grid.Require("D").LocalPosition().y, grid.Require("A").LocalPosition().y - 116) << width;
    }
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = Instantiate<TextInput>("Widgets/TextField", &canvas);
    std::string ended;
    field.OnEndEdit.Subscribe(Bind([&](const std::string& text) { ended = text; }));
    field.SetCharacterLimit(4);
    Input::TypeText("unheard");
    Tap(field.GetNode());
    // The field drops the line break and takes Z, o, ë and é, which fills the limit of 4, so the
    // exclamation marks are refused. Backspace then removes é whole, though it is two bytes in
    // UTF-8.
    Input::TypeText("Zo\nëé!!");
    Input::PressKey(Key::Backspace);
    Tap({5, 5});
    EXPECT_EQ(ended, "Zoë");
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Widgets, SliderToggleAndDropdownFollowTheFinger) {
    auto& slider = Instantiate<Slider>("Widgets/Slider", &canvas);
    // The finger ends a quarter of the range right of the middle, 0.5 + 0.25. Its 300 upwards must
    // not matter.
    Drag(Middle(slider.GetNode()), {120, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    auto& toggle = Instantiate<Toggle>("Widgets/Toggle", &canvas);
    Tap(toggle.GetNode());
    EXPECT_TRUE(toggle.Require("On").IsActiveSelf());

    auto& dropdown = Instantiate<Dropdown>("Widgets/Dropdown", &canvas);
    dropdown.SetOptions({"Ebb", "Slack", "Flood"});
    Tap(dropdown.GetNode());
    // The open list is the last root of the scene. A `Ref` is held because choosing an option
    // destroys the list, and the `Ref` then tests false where a plain reference would dangle.
    const Ref<Node> option = Scene::Roots().back()->Require("Flood");
    Tap(*option);
    EXPECT_EQ(dropdown.Require<Label>("Text").Text(), "Flood");
    EXPECT_FALSE(option);
}

}  // namespace
}  // namespace Tidewater
