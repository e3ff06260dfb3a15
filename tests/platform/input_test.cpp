/*
 * Drives simulated touches and colliders through the runtime and compares what listeners heard
 * with what was done. The tests with step tables change the scene, run two frames and then
 * compare; their log text grows over the whole test, so an event too many shows up as an extra
 * sign.
 */
#include "platform/input/collider.h"
#include "platform/scene/scene.h"
#include "support/touch_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using Touches = TouchTest;

TEST_F(Touches, FramesAndFixedStepsEachSeeEveryPhaseAndEveryPixel) {
    for (const Phase reader : {Phase::Update, Phase::FixedStep}) {
        std::vector<TouchPhase> phases;
        Vec2 moved(0);
        // Made after phases and moved, which its callback writes to, so it is destroyed before
        // them at the end of the round.
        const Object listener;
        Runtime::OnPhase(reader, listener.Bind([&] {
            for (const Touch& touch : Input::Touches()) {
                // How many phases lie between the first and the last depends on the number of
                // frames or steps, so they are left out; their movement is still added up.
                if (touch.Phase == TouchPhase::Began || touch.IsOver()) phases.push_back(touch.Phase);
                moved += touch.DeltaPosition;
            }
        }));
        RunFrames(2);
        Tap({5, 5});
        Drag({100, 100}, {300, -50});
        RunFrames(6);
        EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
        EXPECT_NEAR(glm::distance(moved, Vec2(300, -50)), 0, 0.01);
    }
}

struct ContactLog final : Component, ITriggerListener {
    void OnTriggerEnter(Collider&) override { text += '+'; }
    void OnTriggerExit(Collider&) override { text += '-'; }
    std::string text;
};

TEST_F(Touches, CollidersEnterAndExitOnJumpsResizesAndSwitches) {
    Node& cell = Node::Create("Cell");
    cell.AddComponent<Collider>();
    const auto& log = cell.AddComponent<ContactLog>();
    Node& unit = Node::Create("Unit");
    auto& shape = unit.AddComponent<Collider>();
    // At the corner the shape matters: centred on (1.2, 1.2), a circle of radius 0.8 and a square
    // of side 1.6 both have bounds starting at 0.4, but the circle does not fill its corner and
    // misses the cell.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[] {}, "+"},
        {[&] { unit.SetPosition(Vec2(0.3f, 0)); }, "+"},
        {[&] { unit.SetPosition(Vec2(1.2f, 1.2f)); }, "+-"},
        {[&] { shape.SetRadius(0.8f); }, "+-"},  // Only the bounds overlap.
        {[&] { shape.SetSize(Vec2(1.6f)); }, "+-+"},
        {[&] { unit.SetActive(false); }, "+-+-"},
        {[&] { unit.SetActive(true); }, "+-+-+"},
        {[&] { unit.Destroy(); }, "+-+-+"},
    };
    for (const auto& [step, expected] : steps) {
        step();
        RunFrames(2);
        EXPECT_EQ(log.text, expected);
    }
}

TEST_F(Touches, ContactsFollowTheMovesOfAnAncestorAndOfANewParentWhileOtherMovesGoUnseen) {
    Node& cell = Node::Create("Cell");
    cell.AddComponent<Collider>();
    const auto& log = cell.AddComponent<ContactLog>();
    Node& holder = Node::Create("Holder");
    holder.SetPosition(Vec2(5, 0));
    Node& unit = Node::Create("Unit", &holder);
    unit.AddComponent<Collider>();
    Node& other = Node::Create("Other");
    other.SetPosition(Vec2(9, 0));
    Node& view = Node::Create("View");
    RunFrames(2);
    EXPECT_EQ(log.text, "");
    (void)view.Position();
    // The view has no collider on it or below it, so moving it must leave the revision as it is.
    const uint64_t seen = Scene::TransformRevision();
    view.SetPosition(Vec2(3, 3));
    EXPECT_EQ(Scene::TransformRevision(), seen);
    // With false, SetParent keeps the local position: the unit jumps from 0.5 to 9 and leaves the
    // cell. From then on moves of the old holder change nothing, while those of the other node
    // bring the unit in and out.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[&] { holder.SetPosition(Vec2(0.5f, 0)); }, "+"}, {[&] { unit.SetParent(&other, false); }, "+-"},
        {[&] { holder.SetPosition(Vec2(0, 0)); }, "+-"},   {[&] { other.SetPosition(Vec2(0.2f, 0)); }, "+-+"},
        {[&] { other.SetLocalScale(Vec2(0.1f)); }, "+-+"}, {[&] { other.SetPosition(Vec2(1.5f, 0)); }, "+-+-"},
    };
    for (const auto& [step, expected] : steps) {
        step();
        RunFrames(2);
        EXPECT_EQ(log.text, expected);
    }
}

TEST_F(Touches, AListenerThatIgnoresStaysHearsNoMoreOfThemWhileOthersOnTheContactStillDo) {
    struct StayCount final : Component, ITriggerListener {
        void OnTriggerStay(Collider&) override {
            if (++stays == ignoreAfter) IgnoreStays();
        }
        int stays = 0;
        // Zero never matches, since stays is raised to at least 1 before the comparison.
        int ignoreAfter = 0;
    };
    Node& cell = Node::Create("Cell");
    cell.AddComponent<Collider>();
    auto& quitting = cell.AddComponent<StayCount>();
    quitting.ignoreAfter = 3;
    Node& unit = Node::Create("Unit");
    unit.AddComponent<Collider>();
    const auto& listening = unit.AddComponent<StayCount>();
    RunFrames(30);
    EXPECT_EQ(quitting.stays, 3);
    EXPECT_GT(listening.stays, 20);
}

TEST_F(Touches, APointCastListsTheNearestFirst) {
    const auto add = [](float z) {
        Node& node = Node::Create("Shape");
        node.SetPosition(Vec3(0, 0, z));
        return &node.AddComponent<Collider>();
    };
    // The declarators run from left to right, so earlier is created before later; at equal depth
    // the one created last comes first. The shape added next at -2 would lead the list if its
    // bounds were enough for a hit.
    Collider *near = add(-1), *earlier = add(0), *later = add(0);
    add(-2)->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {0.5f, -0.5f}});  // Bends around the point.
    EXPECT_THAT(Collider::CastPoint({0.1f, 0}), ElementsAre(near, later, earlier));
}

}  // namespace
}  // namespace Tidewater
