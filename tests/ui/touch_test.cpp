/*
 * Sends simulated fingers at colliders in a small world and checks what draggables, drop targets,
 * buttons, holds and swipes make of them. WorldTouch sets up the camera and InputManager, so
 * touches go from screen pixels to things in the world unless UI lies in the way. Some tests call
 * the enter, out and drop methods directly to fix an exact order of events. The helpers for
 * nearest points and drag directions are checked without a scene.
 */
#include "support/touch_test.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "ui/buttons/raycast_button.h"
#include "ui/touch/drag_side.h"
#include "ui/touch/holdable.h"
#include "ui/touch/input_manager.h"
#include "ui/touch/nearest_point_util.h"
#include "ui/touch/swipeable.h"

namespace Tidewater {
namespace {

// Keeps successes and failures in one list, with null for a failure, so that a test can check
// their order as well as their number.
struct Piece final : Draggable {
    void DropSuccess(Droppable& target) override { drops.push_back(&target); }
    void DropFailed() override { drops.push_back(nullptr); }
    std::vector<Droppable*> drops;
};

// At the camera's default size, a unit is 100 pixels.
class WorldTouch : public TouchTest {
protected:
    template <class T>
    T& Add(Vec3 position) {
        Node& node = Node::Create("Thing", &world);
        node.SetPosition(position);
        node.AddComponent<Collider>();
        return node.AddComponent<T>();
    }

    // The middle of the 1080 by 1920 screen, where the world's origin is seen. A thing at x 3 is
    // therefore touched at center + (300, 0).
    const Vec2 center{540, 960};
    Node& world = Node::Create("World");
    // Built from world and from a camera added to that same node, so it has to be declared after
    // world.
    InputManager input{world, world.AddComponent<Camera>()};
};

TEST_F(WorldTouch, ADraggedPieceKeepsItsGripAndDropsOnTheNearestTarget) {
    auto& piece = Add<Piece>({0, 0, -1});
    Add<Droppable>({2, 0, 0});
    auto& nearer = Add<Droppable>({3, 0, 0});
    // Gripped 40 pixels left of its middle and moved by 260, the piece ends at 2.6 and not under
    // the finger at 2.2. From there the target at 3 is 0.4 away and the one at 2 is 0.6.
    Drag(center + Vec2(-40, 10), {260, 0});
    EXPECT_NEAR(piece.GetNode().Position().x, 2.6f, 1e-4);
    EXPECT_FALSE(piece.LastInputData->IsFastClick);
    // Picks the piece up where it was left and takes it five units up, away from both targets. The
    // tap after it is a drop on nothing too, hence two nulls.
    Drag(center + Vec2(260, 0), {0, 500});
    Tap(center + Vec2(260, 500));
    EXPECT_TRUE(piece.LastInputData->IsFastClick);
    EXPECT_THAT(piece.drops, testing::ElementsAre(&nearer, nullptr, nullptr));
}

TEST_F(WorldTouch, ATieGoesToTheTargetEnteredFirstAndASwitchedOffOneStaysTracked) {
    auto& piece = Add<Piece>({0, 0, 0});
    auto& left = Add<Droppable>({-1, 0, 0});
    auto& right = Add<Droppable>({1, 0, 0});
    int leftOut = 0;
    left.OnInactiveOut = Bind([&] { ++leftOut; });
    left.OnEnter(piece);
    right.OnEnter(piece);
    EXPECT_EQ(piece.GetNearestIDroppable(true), &left);
    // Entering again puts left behind right in the order, so the tie now goes to right.
    left.OnEnter(piece);
    EXPECT_EQ(piece.GetNearestIDroppable(true), &right);
    right.OnOut(piece);
    // A target that is switched off reports the piece leaving but stays in DropTargets. Being the
    // earlier of the two, it still wins the drop below.
    left.SetIsActive(false);
    left.OnOut(piece);
    EXPECT_EQ(leftOut, 1);
    right.OnEnter(piece);
    EXPECT_EQ(piece.DropTargets.size(), 2u);
    const InputData release;
    piece.OnDrop(&release);
    piece.OnDrop(nullptr);
    EXPECT_THAT(piece.drops, testing::ElementsAre(&left, nullptr));
}

TEST_F(WorldTouch, ATargetHearsOfEachDraggableThatStaysOnItIncludingOneThatBecameDraggableThere) {
    struct Watcher final : Droppable {
        void OnOver(Draggable& draggable) override { ++overs[&draggable]; }
        std::map<Draggable*, int> overs;
    };
    auto& target = Add<Watcher>({0, 0, 0});
    auto& piece = Add<Piece>({0.5f, 0, 0});
    Node& plain = Node::Create("Plain", &world);
    plain.AddComponent<Collider>();
    // Plain already touches the target here but is not a draggable, so the map holds the piece
    // alone. It must be heard of once it gains a Piece, without entering anew.
    RunFrames(10);
    EXPECT_GT(target.overs[&piece], 0);
    EXPECT_EQ(target.overs.size(), 1u);
    auto& late = plain.AddComponent<Piece>();
    RunFrames(10);
    EXPECT_GT(target.overs[&late], 0);
    plain.Destroy();
    piece.GetNode().SetPosition(Vec3(5, 0, 0));
    RunFrames(2);
    // A snapshot taken after one was destroyed and the other moved away; further frames must not
    // raise either count.
    const auto before = target.overs;
    RunFrames(10);
    EXPECT_EQ(target.overs, before);
}

TEST_F(WorldTouch, ATutorialLeavesOneUnitTouchableAndThenGivesTheOthersTheirOwnValueBack) {
    std::array<Piece*, 3> units{&Add<Piece>({0, 0, 0}), &Add<Piece>({1, 0, 0}), &Add<Piece>({2, 0, 0})};
    // Switched off before the tutorial begins, so giving back its own value means false, not true
    // for all.
    units[1]->IsInteractable().Set(false);
    const auto values = [&units] {
        return std::array{units[0]->IsInteractable().Value(), units[1]->IsInteractable().Value(),
                          units[2]->IsInteractable().Value()};
    };
    UnitsInteractableChangeManager tutorial(
        world.Bind([&units] { return std::vector<IInteractable*>(units.begin(), units.end()); }));
    tutorial.DisableUnitsInteractableState(units[0]);
    EXPECT_EQ(values(), (std::array{true, false, false}));
    tutorial.EnableUnitsInteractableState();
    EXPECT_EQ(values()[1], false);
    EXPECT_EQ(values()[2], true);
    // Enabling again with nothing left to restore must change no value.
    tutorial.EnableUnitsInteractableState();
    EXPECT_EQ(values(), (std::array{true, false, false}));
}

TEST_F(WorldTouch, ATouchOnTheUiReachesNothingBelow) {
    auto& piece = Add<Piece>({0, 0, 0});
    AddBox("Panel", canvas, {50, 50}).AddComponent<Image>();
    Drag(center, {300, 0});
    EXPECT_FALSE(piece.LastInputData);
}

TEST_F(WorldTouch, APieceDestroyedInTheHandIsNoLongerHeld) {
    auto& doomed = Add<Piece>({0, 0, 0});
    auto& next = Add<Piece>({3, 0, 0});
    Input::FingerDown(0, center);
    RunFrames();
    doomed.GetNode().Destroy();
    // Lets go after the piece is gone. The finger must end cleanly, or the tap on the next piece
    // would not reach it.
    Input::FingerUp(0, center + Vec2(50));
    RunFrames(2);
    Tap(center + Vec2(300, 0));
    EXPECT_EQ(next.drops.size(), 1u);
}

TEST_F(WorldTouch, AButtonInTheWorldAnswersItsPhaseUnlessTheUiIsInTheWay) {
    int clicks = 0;
    auto& button = Add<RaycastButton>({0, 0, 0});
    button.Init(world.Require<Camera>(), TouchPhase::Ended);
    button.OnClickAction = Bind([&] { ++clicks; });
    Input::FingerDown(0, center);
    // The button answers to Ended, so holding the finger down for some frames must not click it
    // yet.
    RunFrames(3);
    EXPECT_EQ(clicks, 0);
    Input::FingerUp(0, center);
    RunFrames(2);
    // Three units to the side of the button, so the count stays at 1.
    Tap(center + Vec2(300, 0));
    EXPECT_EQ(clicks, 1);
    AddBox("Panel", canvas, {50, 50}).AddComponent<Image>();
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldTouch, AHoldFiresOnceAfterHalfASecond) {
    int fired = 0;
    Add<Holdable>({0, 0, 0}).Init(Bind([&] { ++fired; }), {});
    Drag(center, {0, 0}, 0.25);
    // Waits well beyond the half second after the finger has gone, to show that a hold cut short
    // does not fire late.
    RunSeconds(1);
    EXPECT_EQ(fired, 0);
    Drag(center, {0, 0}, 2);
    EXPECT_EQ(fired, 1);
}

TEST_F(WorldTouch, AHeldThingIsNeverDroppedOnWhatLiesOverIt) {
    Add<Holdable>({0, 0, 0}).Init({}, {});
    auto& cell = Add<Droppable>({0, 0, 1});
    int drops = 0;
    cell.OnDrop = Bind([&](Droppable&, Draggable&) { ++drops; });
    // Once shorter and once longer than a hold needs, as neither a tap nor a finished hold may end
    // in a drop.
    for (const double seconds : {0.1, 2.0}) Drag(center, {0, 0}, seconds);
    EXPECT_TRUE(cell.HasTrackingObject) << "it touches the cell";
    EXPECT_EQ(drops, 0);
}

TEST_F(WorldTouch, ASwipeIsASideOrElseAClick) {
    auto& card = Add<Swipeable>({0, 0, 0});
    std::string seen;
    card.OnObjectDrag = Bind([&](std::optional<DragSide> side) { seen += side ? EnumName(*side) : ""; });
    card.OnObjectClicked = Bind([&] { seen += "Click"; });
    // 49 pixels is still a click. For the longer moves the larger axis decides: (-200, 20) is Left
    // and (30, 90) is Up.
    for (const Vec2 move : {Vec2(49, 0), Vec2(-200, 20), Vec2(30, 90)}) Drag(center, move);
    EXPECT_EQ(seen, "ClickLeftUp");
}

TEST(NearestPoint, LiesOnTheSegmentOrOnTheWholeLine) {
    using namespace NearestPointUtil;
    const Vec3 start(0, 0, 0), end(10, 0, 0), tiny(0, 1e-6f, 0);
    const struct {
        Vec3 point, onSegment, onLine;
    } cases[] = {
        {{5, 5, 0}, {5, 0, 0}, {5, 0, 0}},
        {{-3, 1, 0}, {0, 0, 0}, {-3, 0, 0}},
        {{20, -1, 0}, {10, 0, 0}, {20, 0, 0}},
    };
    for (const auto& [point, onSegment, onLine] : cases) {
        EXPECT_EQ(GetClosestPointOnFiniteLine(point, start, end), onSegment);
        EXPECT_EQ(GetClosestPointOnInfiniteLine(point, start, end), onLine);
        EXPECT_EQ(GetClosestPointOnFiniteLine(point, start, tiny), start) << "a segment shorter than 1e-5";
    }
    // A line whose two ends coincide has no direction, so its one point is the answer.
    EXPECT_EQ(GetClosestPointOnInfiniteLine({3, 3, 0}, end, end), end);
    EXPECT_EQ(DragSideUtil::GetDragVector(std::nullopt), Vec3(0));
    EXPECT_EQ(DragSideUtil::GetDragVector(DragSide::Left), Vec3(-1, 0, 0));
}

}  // namespace
}  // namespace Tidewater
