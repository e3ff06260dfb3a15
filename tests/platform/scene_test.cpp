#include "platform/scene/scene.h"

#include "platform/scene/properties.h"
#include "platform/scene/template.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

struct Journal {
    std::string text;
};

class Witness final : public Component {
    void Note(const char* hook) { Runtime::Get<Journal>().text += GetNode().Name() + "." + hook + " "; }
    void Load(const Json& properties) override { ReadProperty(properties, "needs", _needs); }
    void Awake() override {
        Require(_needs);
        Note("awake");
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }

    std::string _needs;
};
REGISTER_COMPONENT(Witness);

class SceneTree : public RuntimeTest {
protected:
    std::string TakeJournal() { return std::exchange(Runtime::Get<Journal>().text, {}); }
};

TEST_F(SceneTree, HooksRunInOrder) {
    Node& root = InstantiateText(R"({"name": "a", "components": {"Witness": {}},
        "children": [{"name": "b", "active": false, "components": {"Witness": {}}}]})");
    const Ref<Node> child = root.Require("b");
    EXPECT_EQ(TakeJournal(), "b.awake a.awake a.enable ");
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), "a.start a.update a.update ");
    root.Destroy();
    EXPECT_EQ(TakeJournal(), "a.disable a.destroy b.destroy ");
    EXPECT_FALSE(child);
    EXPECT_EQ(root.Name(), "a") << "nothing is freed before the frame's end";
    RunFrames();
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_TRUE(Scene::Roots().empty());
}

// A location is built behind the curtain a frame ahead: until it is placed nothing of it runs, and then its hooks
// come as if it had been instantiated where it is placed.
TEST_F(SceneTree, ATreeBuiltAheadStartsWhenPlacedAsIfInstantiatedThere) {
    constexpr const char* kTree = R"({"name": "a", "components": {"Witness": {}}, "children": [
        {"name": "b", "components": {"Witness": {}}, "children": [{"name": "c", "components": {"Witness": {}}}]},
        {"name": "d", "active": false, "components": {"Witness": {}}}, {"name": "e", "components": {"Witness": {}}}]})";
    Node& scene = Node::Create("Scene");
    Node& atOnce = InstantiateText(kTree, &scene);
    const std::string instantiated = TakeJournal();
    atOnce.Destroy();
    RunFrames();
    TakeJournal();

    Node& holder = Node::Create("Ahead", &scene);
    holder.SetActive(false);
    Node& ahead = InstantiateText(kTree, &holder);
    EXPECT_EQ(TakeJournal(), "c.awake b.awake d.awake e.awake a.awake ");
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), "");
    PlaceBuilt(ahead, &scene);
    EXPECT_EQ(TakeJournal(), "c.enable b.enable e.enable a.enable ");
    EXPECT_EQ(instantiated, "c.awake b.awake d.awake e.awake a.awake c.enable b.enable e.enable a.enable ");
    EXPECT_EQ(ahead.Parent(), &scene);
    RunFrames();
    EXPECT_THAT(TakeJournal(), testing::HasSubstr("a.start"));
    scene.Destroy();
    RunFrames();
}

TEST_F(SceneTree, AMissingNodeFailsNamingBothAndLeavesNothing) {
    EXPECT_THAT([] { InstantiateText(R"({"name": "Lamp", "components": {"Witness": {"needs": "Wick"}}})"); },
                testing::ThrowsMessage<std::exception>("Lamp has no node named Wick"));
    RunFrames();
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneTree, BoxesFollowTheirParent) {
    Node& root = InstantiateText(R"({"box": {"size": [200, 100]}, "children": [
        {"name": "Bar", "position": [0, -5], "box": {"anchor": "stretch-top", "size": [0, 20], "pivot": [0, 1], "margin": [10, 0, 30, 0]}},
        {"name": "Dot", "box": {"anchor": "bottom-right", "size": 10}}], "overrides": {"Dot": {"box": {"size": 20}}}})");
    EXPECT_EQ(root.Require("Bar").WorldRect(), (Rect{{-90, 25}, {70, 45}}));
    root.SetSize({400, 100});
    EXPECT_EQ(root.Require("Bar").WorldRect(), (Rect{{-190, 25}, {170, 45}}));
    EXPECT_EQ(root.Require("Dot").Clone(&root).WorldRect(), (Rect{{190, -60}, {210, -40}}));
}

TEST_F(SceneTree, ReparentingCanKeepTheWorldTransform) {
    Node& turned = InstantiateText(R"({"position": [5, 5, 1], "scale": 2, "rotation": 90})");
    Node& node = InstantiateText(R"({"position": [5, 9, 3]})");
    node.SetParent(&turned, true);
    EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(2, 0, 2)), 1e-5);
    EXPECT_EQ(node.WorldScale(), Vec2(1));
    EXPECT_THROW(turned.SetParent(&node), std::logic_error);
}

}  // namespace
}  // namespace Tidewater
