/*
 * Covers the soft mask, the commands that copy and destroy nodes, the tasks made from commands,
 * and the per-frame hooks. The mask tests draw a small scene and read pixels from the captured
 * picture, while the others step the runtime and look at nodes, tasks or counters. Delays and
 * ticks follow the simulated time, so the expected values depend on how far a test has run it.
 */
#include "core/commands/flow.h"
#include "core/commands/scene_commands.h"
#include "core/time/async_task.h"
#include "core/time/frame_hooks.h"
#include "core/view/view_components.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/dark_layer.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/runtime/screen.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

// A white sheet of 100 x 100 pixels on black, with a mask area over its middle 40 x 40.
class SoftMaskTest : public RuntimeTest {
protected:
    // Ten canvas units make one pixel on this screen, so the sheet of 1000 is 100 pixels wide and
    // the area of 400 is 40.
    SoftMaskTest() {
        Screen::Resize({108, 192});
        Node::Create("Camera").AddComponent<Camera>().SetBackground(Color::Black());
        canvas.AddComponent<Canvas>();
        sheet.SetSize(Vec2(1000));
        area.SetSize(Vec2(400));
    }

    // From 0 to 1, at so many pixels from the middle.
    static float Seen(int x, int y) { return Renderer::Capture().At(54 + x, 96 - y).r / 255.f; }

    Node& canvas = Node::Create("Canvas");
    Node& sheet = Node::Create("Sheet", &canvas);
    Node& area = Node::Create("Area", &canvas);
};

TEST_F(SoftMaskTest, AnImageIsSeenAsFarAsThePictureIsOpaque) {
    sheet.AddComponent<Image>().SetSprite(Sprite::Solid());
    // Opaque above; below, clear on the left and three fifths opaque on the right.
    Bitmap picture(2, 2, {0, 0, 0, 255});
    // Row 1 is the lower one. An alpha of 153 out of 255 is the 0.6 expected below.
    picture.At(0, 1).a = 0;
    picture.At(1, 1).a = 153;
    auto& mask = sheet.AddComponent<SoftMaskScriptWithWorldSpace>();
    mask.MaskArea = area;
    mask.AlphaMask = Sprite::FromBitmap(picture);
    RunFrames();

    struct Case {
        float cutOff;
        bool hard, flip, dontClip;
        float above, left, right, farAbove;
    };
    // For the right point, with alpha 0.6, a soft cut-off of 0.5 gives (0.6 - 0.5) / (1 - 0.5) =
    // 0.2. A hard one gives 1 at 0.5 and 0 at 0.7, and flipping gives 1 - 0.6 = 0.4. The last
    // point lies 35 pixels up, outside the area but on the sheet, and shows only when clipping is
    // off.
    for (const Case& test : {Case{0, false, false, false, 1, 0, 0.6f, 0},
                             {0.5f, false, false, true, 1, 0, 0.2f, 1},
                             {0.5f, true, false, false, 1, 0, 1, 0},
                             {0.7f, true, false, false, 1, 0, 0, 0},
                             {0, false, true, false, 0, 1, 0.4f, 0}}) {
        mask.CutOff = test.cutOff;
        mask.HardBlend = test.hard;
        mask.FlipAlphaMask = test.flip;
        mask.DontClipMaskScalingRect = test.dontClip;
        EXPECT_THAT((std::vector{Seen(0, 10), Seen(-10, -10), Seen(10, -10), Seen(0, 35)}),
                    testing::Pointwise(testing::FloatNear(0.02f), {test.above, test.left, test.right, test.farAbove}));
    }

    // Without the mask the sheet is whole again, even outside the area.
    mask.SetEnabled(false);
    EXPECT_EQ(Seen(0, 35), 1);
}

TEST_F(SoftMaskTest, ADarkLayerHasAHoleUntilTheMaskIsReset) {
    const auto& layer = sheet.AddComponent<DarkLayer>();
    auto& mask = sheet.AddComponent<SoftMaskScriptWithWorldSpace>();
    mask.MaskArea = area;
    RunFrames(2);
    // The middle lies inside the mask area, so a touch there passes through the layer.
    EXPECT_FALSE(layer.IsHitAt(Vec2(0)));
    mask.Reset();
    RunFrames();
    EXPECT_TRUE(layer.IsHitAt(Vec2(0)));
}

using SceneTools = RuntimeTest;

TEST_F(SceneTools, ACopyStandsWhereItsOriginalDoesAndIsHandedOverBeforeTheNextStep) {
    auto& original = Instantiate<Image>("Widgets/Shade", nullptr);
    original.GetNode().SetPosition({3, 4, 0});
    Node& parent = Node::Create("Parent");
    // The parent stands away from the origin, so a copy that kept its local position would end up
    // at 13, 14 instead of 3, 4.
    parent.SetPosition({10, 10, 0});
    Ref<Node> copy;
    StartFlow(Consecutive({
        std::make_shared<InstantiateCommand<Image>>(original, &parent,
                                                    Bind([&](Image& made) { copy = made.GetNode(); })),
        Lazy(Bind([&] {
            // Lazy builds its command only when its turn comes. Built together with the sequence,
            // it would find copy still empty.
            EXPECT_EQ(copy->Parent(), &parent);
            EXPECT_EQ(copy->Position(), Vec3(3, 4, 0));
            return std::make_shared<DestroyCommand>(*copy);
        })),
    }));
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(SceneTools, TheTaskOfACommandEndsEvenWhenTheCommandWasCancelled) {
    EXPECT_TRUE(Action()->StartCommandAsTask().IsCompleted());
    EXPECT_TRUE(Action(Bind([] { throw std::runtime_error("broken"); }))->StartCommandAsTask().IsFaulted());

    const CommandPtr delay = Delay(1);
    const AsyncTask task = delay->StartCommandAsTask();
    // Cancelling does not end the task early: it is still open at 0.9 seconds and completes once
    // the full second has passed.
    delay->CancelCommand();
    RunSeconds(0.9);
    EXPECT_FALSE(task.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(SceneTools, TheTickerGathersShortFramesAndAWaiterCallsOnce) {
    std::vector<float> ticks;
    CommonTicker::Create().Subscribe(Bind([&](float seconds) { ticks.push_back(seconds); }));
    int calls = 0;
    EndOfFrameWaiter::Create().CallAction(Bind([&] { ++calls; }));
    for (int frame = 0; frame < 4; ++frame) runtime->RunFrame(0.006);
    // Frames of 0.006 seconds are too short for a tick of their own; two together give 0.012, so
    // four frames make two ticks.
    EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(0.0001f), {0.012f, 0.012f}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Tidewater
