#include "ui/camera/camera_controller.h"

#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/runtime/screen.h"
#include "ui/ui_test.h"

namespace Tidewater {
namespace {

class CameraRig : public UiTest {
protected:
    CameraRig() {
        for (const Vec2 corner : {Vec2(20, 20), Vec2(-20, 20), Vec2(-20, -20), Vec2(20, -20)}) {
            Node::Create("Corner", &limits).SetPosition(corner);
        }
        rig.Init({.popups = popups, .locations = location, .blocker = blocker});
        rig.InitForScene({.hasAnyStartedStory = Bind([this] { return isStoryRunning; })});
        rig.SetData({.IsAxisChangeable = {1, 1, 0}, .IsZoomChangeable = true, .LimitItemsContainer = limits});
    }
    float X() const { return rig.GetNode().Position().x; }

    Node& limits = Node::Create("Limits");

    CustomCameraController& rig = Instantiate<CustomCameraController>("Ui/CameraRig");
    const Vec2 center{540, 960};
    const float rightEnd = 20 - 6.3f * 9 / 16;
    bool isStoryRunning = false;
};

TEST_F(CameraRig, PansWithInertiaUpToTheEdge) {
    Drag(center, {-14, 0});
    EXPECT_EQ(X(), 0) << "inside the dead zone";
    Drag(center, {-400, 0}, 0.2);
    const float dragged = X();
    EXPECT_NEAR(dragged, 3, 0.1);
    RunSeconds(1);
    EXPECT_EQ(X(), dragged);
    Drag(center, {-500, 0});
    RunSeconds(5);
    EXPECT_THAT(X(), testing::AllOf(testing::Gt(rightEnd - 1), testing::Le(rightEnd + 0.01f)));
}

// A desktop window is smaller than a phone: the same stroke of the mouse covers fewer of its pixels, and the world must
// still go as far with it.
TEST_F(CameraRig, PansAsFarInASmallWindowAsOnAPhone) {
    Drag(center, {-200, 0});
    RunSeconds(3);
    const float onPhone = X();
    ASSERT_GT(onPhone, 1);
    rig.GetNode().SetPosition(Vec3(0));
    Screen::Resize({540, 960});
    Drag(center / 2.f, {-100, 0});
    RunSeconds(3);
    EXPECT_NEAR(X(), onPhone, onPhone * 0.02f);
}

// A room is little wider than the view, and the wider the screen, the less of it is left to pan: a brisk swipe must
// still take the camera along and land it on the room's edge, not throw the whole step away.
TEST_F(CameraRig, BriskSwipesPanANarrowRoomToItsEdgeOnEveryShape) {
    Node& room = Node::Create("Room");
    for (const Vec2 corner : {Vec2(-9, 9.6f), Vec2(9, 9.6f), Vec2(9, -9.6f), Vec2(-9, -9.6f)}) {
        Node::Create("Corner", &room).SetPosition(corner);
    }
    const auto swipe = [this](Vec2 from, float by, int frames) {
        Input::FingerDown(0, from);
        for (int i = 1; i <= frames; ++i) {
            Input::FingerMove(0, from + Vec2(by * i / frames, 0));
            RunFrames();
        }
        Input::FingerUp(0, from + Vec2(by, 0));
        RunSeconds(2);
    };
    for (const Vec2i shape : {Vec2i(1080, 1920), Vec2i(1440, 1920), Vec2i(1080, 2400)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::Resize(shape);
        rig.SetData({.IsAxisChangeable = {1, 0, 0}, .TargetOrthographicSize = 9.5f, .LimitItemsContainer = room});
        const float edge = 9 - 9.5f * shape.x / shape.y;
        const Vec2 middle = Vec2(shape) / 2.f;

        swipe(middle, -600, 6);
        EXPECT_GT(X(), 0.5f) << "one swipe moves the camera";
        for (int i = 0; i < 3; ++i) swipe(middle, -600, 6);
        EXPECT_NEAR(X(), edge, 0.05f);
        EXPECT_TRUE(rig.IsCameraInside());
        for (int i = 0; i < 4; ++i) swipe(middle, 900, 3);
        EXPECT_NEAR(X(), -edge, 0.05f);
        EXPECT_TRUE(rig.IsCameraInside());
    }
}

// A story's zoom about the middle of the view steps aside so that whoever the new view shows in part stands whole in
// it, and keeps the plain zoom where nothing it may do holds them all.
TEST_F(CameraRig, AStorysZoomsKeepWholeWhomeverTheyShowInPart) {
    // One whose figure's right or left side stands at `x`.
    const auto person = [](float x, bool byRight) -> Figure& {
        Figure& figure = Node::Create("Person").AddComponent<Figure>();
        figure.SetFigure("Characters/Ashley/Front");
        const Rect box = figure.WorldBounds();
        figure.GetNode().SetPosition(Vec2(x - (byRight ? box.max.x : box.min.x), -1));
        return figure;
    };
    const auto view = [this] { return rig.Camera().WorldRect(); };
    const auto whole = [&view](const Figure& figure) {
        const Rect box = figure.WorldBounds();
        return view().Contains(box.min) && view().Contains(box.max);
    };
    const auto shows = [&view](const Figure& figure) { return !view().Intersection(figure.WorldBounds()).IsEmpty(); };
    const float zoomedIn = Lerp(ICameraController::ZoomMinSize, ICameraController::ZoomMaxSize, 0.11f);
    const float nearEdge = zoomedIn * 9 / 16;
    const float farEdge = 6.3f * 9 / 16;
    RunFrames(2);

    // In: one whole in the wider view, whom the nearer one would cut at its right edge.
    Figure& right = person(farEdge - 0.05f, true);
    ASSERT_TRUE(whole(right));
    StartFlow(rig.DOZoomKeepingWhole(zoomedIn, 0.5f));
    RunSeconds(0.6);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 6.045f, 1e-3);
    EXPECT_TRUE(whole(right)) << "at x " << X();

    // Out: one beyond the left edge of the nearer view, whom the wider one would cut.
    right.GetNode().SetActive(false);
    rig.GetNode().SetPosition(Vec3(0));
    Figure& left = person(-nearEdge - 0.05f, true);
    ASSERT_FALSE(shows(left));
    StartFlow(rig.DOZoomKeepingWhole(6.3f, 0.5f));
    RunSeconds(0.6);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 6.3f, 1e-3);
    EXPECT_TRUE(whole(left)) << "at x " << X();

    // Two cut at both sides of the nearer view, which would have to be wider than the present one to hold them: the
    // plain zoom, about the middle.
    rig.GetNode().SetPosition(Vec3(0));
    left.GetNode().SetPosition(Vec2(0));
    left.GetNode().SetPosition(Vec2(-nearEdge - left.WorldBounds().Center().x, -1));
    Figure& other = person(0, true);
    other.GetNode().SetPosition(Vec2(nearEdge - other.WorldBounds().Center().x, -1));
    StartFlow(rig.DOZoomKeepingWhole(zoomedIn, 0.5f));
    RunSeconds(0.6);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 6.045f, 1e-3);
    EXPECT_NEAR(X(), 0, 1e-3);
}

TEST_F(CameraRig, StandsStillUnderAStoryABlockerAndAPopup) {
    isStoryRunning = true;
    Drag(center, {-400, 0}, 0.1);
    isStoryRunning = false;
    StartFlow(blocker.GetDelayBlocker("Test", 0.5f));
    Drag(center, {-400, 0}, 0.1);
    RunSeconds(0.5);
    popups.Show<ChoicePopup>();
    Drag(center, {-400, 0}, 0.1);
    EXPECT_EQ(X(), 0);
}

TEST_F(CameraRig, ZoomsByPinchAndWheelWithinItsLimits) {
    Input::FingerDown(0, center);
    Input::FingerDown(1, center + Vec2(0, 100));
    RunFrames(3);
    Input::FingerMove(1, center + Vec2(0, 150));
    RunFrames(3);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 5.3f, 1e-4);
    Input::FingerMove(1, center + Vec2(0, 800));
    RunFrames(3);
    EXPECT_FLOAT_EQ(rig.CameraOrthographicSize(), 5.04f);
    Input::CancelFingers();
    Input::TurnWheel(center, -50);
    RunFrames(3);
    EXPECT_FLOAT_EQ(rig.CameraOrthographicSize(), 14.175f);
}

TEST_F(CameraRig, ScriptedMovesStopAtTheEdgeAndComeBack) {
    const CommandPtr move = StartFlow(rig.DOMove({60, 60, 0}, 2));
    RunSeconds(0.7);
    EXPECT_TRUE(move->IsComplete());
    EXPECT_NEAR(X(), rightEnd, 0.6);
    StartFlow(Consecutive({rig.FocusOnDefaultCenter(0), rig.DOZoomWithPercent(0.11f, 0.5f)}));
    RunSeconds(0.6);
    EXPECT_NEAR(X(), 0, 1e-4);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 6.045f, 1e-3);
}

// A location that asks for it sees on a phone taller than 9:16 as wide a part of the world as on 9:16, with more above
// and below, at its start and after every zoom; without that entry, or on 9:16, the sizes are taken as they stand.
TEST_F(CameraRig, KeepsTheWidthOfANineBySixteenViewOnATallerPhone) {
    const auto width = [this] { return rig.Boundaries().x; };
    for (const auto [shape, entry, wide] : {std::tuple{Vec2i(1080, 1920), true, 6.3f * 2 * 9 / 16},
                                            {Vec2i(1080, 2400), true, 6.3f * 2 * 9 / 16},
                                            {Vec2i(1080, 2400), false, 6.3f * 2 * 1080 / 2400},
                                            {Vec2i(1536, 2048), true, 6.3f * 2 * 1536 / 2048}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y << (entry ? " with" : " without"));
        Screen::Resize(shape);
        rig.SetData({.IsAxisChangeable = {1, 1, 0},
                     .IsZoomChangeable = true,
                     .ScreenOptimizationData = entry ? std::vector{ScreenOptimizationByScreenData{}}
                                                     : std::vector<ScreenOptimizationByScreenData>{},
                     .LimitItemsContainer = limits});
        RunFrames(2);
        EXPECT_NEAR(width(), wide, 1e-3);
        StartFlow(rig.DOZoomWithPercent(0.11f, 0.5f));
        RunSeconds(0.6);
        EXPECT_NEAR(width(), wide * 6.045f / 6.3f, 1e-2) << "a story's zoom";
        StartFlow(rig.ZoomOutToDefaultState(0.5f));
        RunSeconds(0.6);
        EXPECT_NEAR(width(), wide, 1e-3) << "back";
    }
}

TEST_F(CameraRig, FollowsItsTargetAndIgnoresTheFingerMeanwhile) {
    Node& target = Node::Create("Target");
    target.SetPosition(Vec2(-10, 0));
    rig.SetFollowTargetData({{target, {2, 0, 0}}});
    Drag(center, {-400, 0}, 0.2);
    RunSeconds(8);
    EXPECT_NEAR(X(), -8, 0.01);
}

TEST_F(CameraRig, CountsEveryWheelNotchWhateverTheFrameItFallsIn) {
    RunFrames(3);
    for (int notch = 0; notch < 7; ++notch) {
        Input::TurnWheel(center, -1);
        RunFrames();
    }
    RunFrames(2);
    EXPECT_NEAR(rig.CameraOrthographicSize(), 6.3f / std::pow(0.9f, 7), 1e-3);
}

}  // namespace
}  // namespace Tidewater
