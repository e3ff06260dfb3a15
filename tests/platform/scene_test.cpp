/*
 * Runs small node trees, mostly written as JSON, through a test runtime and checks when component
 * hooks run, how boxes and transforms follow a parent, and what a run reads ahead after a restart.
 * Witness components append node and hook names to a shared Journal; TakeJournal hands the text
 * over and empties it, so a check covers only what ran since the previous take. Destroyed nodes
 * are freed at the end of a frame, so the tests run another frame before they expect an empty
 * scene.
 */
#include "platform/scene/scene.h"

#include "platform/animation/figure_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/properties.h"
#include "platform/scene/read_ahead.h"
#include "platform/scene/template.h"
#include "platform/storage/profile.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

struct Journal {
    std::string text;
};

class Witness final : public Component {
    void Note(const char* hook) { Runtime::Get<Journal>().text += GetNode().Name() + "." + hook + " "; }
    // Runs before Awake, which relies on the name read here.
    void Load(const Json& properties) override { ReadProperty(properties, "needs", _needs); }
    void Awake() override {
        // Looked up before the note is written, so a node that is missing throws out of Awake and
        // leaves no "awake" in the journal.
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
// The JSON trees below ask for this component by the same name, "Witness".
REGISTER_COMPONENT(Witness);

class SceneTree : public RuntimeTest {
protected:
    std::string TakeJournal() { return std::exchange(Runtime::Get<Journal>().text, {}); }
};

TEST_F(SceneTree, HooksRunInOrder) {
    Node& root = InstantiateText(R"({"name": "a", "components": {"Witness": {}},
        "children": [{"name": "b", "active": false, "components": {"Witness": {}}}]})");
    const Ref<Node> child = root.Require("b");
    // Children awake before their parent, and an inactive node still awakes; it is only kept from
    // being enabled, so b has no "enable".
    EXPECT_EQ(TakeJournal(), "b.awake a.awake a.enable ");
    RunFrames(2);
    // Start comes once, before the first update, and b gets neither because it is inactive.
    EXPECT_EQ(TakeJournal(), "a.start a.update a.update ");
    root.Destroy();
    // Destroy runs its hooks at once, parent first this time. b was never enabled, so it gets
    // "destroy" without a "disable" before it.
    EXPECT_EQ(TakeJournal(), "a.disable a.destroy b.destroy ");
    EXPECT_FALSE(child);
    // The reference to root may still be read here, but not after the next RunFrames, which frees
    // the node.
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
    // The reference order, taken from a tree that goes straight under an active parent.
    const std::string instantiated = TakeJournal();
    atOnce.Destroy();
    RunFrames();
    // Throws away the disable and destroy notes of the first tree, so that they don't mix with
    // those of the second.
    TakeJournal();

    Node& holder = Node::Create("Ahead", &scene);
    // An inactive holder lets the tree awake but holds back enable, start and update for
    // everything below it.
    holder.SetActive(false);
    Node& ahead = InstantiateText(kTree, &holder);
    EXPECT_EQ(TakeJournal(), "c.awake b.awake d.awake e.awake a.awake ");
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), "");
    PlaceBuilt(ahead, &scene);
    // Placing enables within the call, without waiting for a frame. d is passed over because it is
    // inactive itself.
    EXPECT_EQ(TakeJournal(), "c.enable b.enable e.enable a.enable ");
    // All awakes come before the first enable, so the two halves seen above, joined together,
    // equal the direct instantiation.
    EXPECT_EQ(instantiated, "c.awake b.awake d.awake e.awake a.awake c.enable b.enable e.enable a.enable ");
    EXPECT_EQ(ahead.Parent(), &scene);
    RunFrames();
    EXPECT_THAT(TakeJournal(), testing::HasSubstr("a.start"));
    scene.Destroy();
    RunFrames();
}

TEST_F(SceneTree, AMissingNodeFailsNamingBothAndLeavesNothing) {
    // The exception leaves InstantiateText while the tree is half built; after the next frame
    // nothing of it may remain among the roots.
    EXPECT_THAT([] { InstantiateText(R"({"name": "Lamp", "components": {"Witness": {"needs": "Wick"}}})"); },
                testing::ThrowsMessage<std::exception>("Lamp has no node named Wick"));
    RunFrames();
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(SceneTree, BoxesFollowTheirParent) {
    Node& root = InstantiateText(R"({"box": {"size": [200, 100]}, "children": [
        {"name": "Bar", "position": [0, -5], "box": {"anchor": "stretch-top", "size": [0, 20], "pivot": [0, 1], "margin": [10, 0, 30, 0]}},
        {"name": "Dot", "box": {"anchor": "bottom-right", "size": 10}}], "overrides": {"Dot": {"box": {"size": 20}}}})");
    // The root spans -100 to 100 by -50 to 50. The bar stretches across it less the margins, from
    // -100 + 10 = -90 to 100 - 30 = 70; its top hangs 5 below the root's, at 45, and its height of
    // 20 puts the bottom at 25.
    EXPECT_EQ(root.Require("Bar").WorldRect(), (Rect{{-90, 25}, {70, 45}}));
    root.SetSize({400, 100});
    EXPECT_EQ(root.Require("Bar").WorldRect(), (Rect{{-190, 25}, {170, 45}}));
    // The override replaces the size 10 by 20, and the clone keeps it. The corner is now at (200,
    // -50), and the dot reaches 10 to each side of it.
    EXPECT_EQ(root.Require("Dot").Clone(&root).WorldRect(), (Rect{{190, -60}, {210, -40}}));
}

TEST_F(SceneTree, ReparentingCanKeepTheWorldTransform) {
    Node& turned = InstantiateText(R"({"position": [5, 5, 1], "scale": 2, "rotation": 90})");
    Node& node = InstantiateText(R"({"position": [5, 9, 3]})");
    node.SetParent(&turned, true);
    // The offset in the world is (0, 4, 2). Turned back by 90 degrees it is (4, 0), halved by the
    // parent's scale (2, 0); depth is only shifted, 3 - 1 = 2, not scaled.
    EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(2, 0, 2)), 1e-5);
    EXPECT_EQ(node.WorldScale(), Vec2(1));
    // The node is already below turned, so this would close a loop.
    EXPECT_THROW(turned.SetParent(&node), std::logic_error);
}

// What a run reads of the shipped templates, drawings and figures, a later run reads ahead once asked, a little each
// frame, and does not read again when they are used; the kept list passes over lines it cannot use, and forgets names
// that no longer read.
TEST_F(SceneTree, WhatARunReadsALaterRunReadsAheadOnceAsked) {
    // In the order of first reading: instantiating the template is what brings in its sprite.
    const std::vector<std::string> used{"template Widgets/Tag", "sprite UI/TagOrange", "figure BattlePass/Key"};
    const auto use = [] {
        Instantiate("Widgets/Tag").Destroy();
        FigureData::Named("BattlePass/Key");
    };
    use();
    EXPECT_EQ(ReadAhead::ReadInThisRun(), used);
    Restart();
    const std::string kept = ProfileFiles::Read(ReadAhead::kFile).value_or("");
    EXPECT_EQ(kept, "template Widgets/Tag\nsprite UI/TagOrange\nfigure BattlePass/Key\n");

    const auto readAhead = [this](size_t waiting) {
        EXPECT_TRUE(ReadAhead::ReadInThisRun().empty());
        EXPECT_EQ(ReadAhead::Waiting(), waiting);
        RunFrames(3);
        EXPECT_EQ(ReadAhead::Waiting(), waiting) << "read before it was asked to";
        ReadAhead::Start();
        // Ten frames at most, so that a queue that never empties fails the next check instead of
        // hanging the test.
        for (int frame = 0; frame < 10 && ReadAhead::Waiting() > 0; ++frame) RunFrames();
        EXPECT_EQ(ReadAhead::Waiting(), 0u);
    };
    readAhead(3);
    EXPECT_EQ(ReadAhead::ReadInThisRun(), used);
    use();
    Sprite::Named("UI/TagOrange");
    // Using what was read ahead adds no second entry to the list.
    EXPECT_EQ(ReadAhead::ReadInThisRun(), used) << "read again";

    // Lines of no kind or no name, names that are not shipped or lead out of the shipped files, and bytes of no text.
    ProfileFiles::Write(ReadAhead::kFile,
                        "junk\nsprite \nmeadow Icons/Coin\nsprite No/Such\n"
                        "template ../../../etc/passwd\n\xff\xfe\x01\n" +
                            kept + "figure Nope\n");
    Restart();
    // Six lines have a known kind and a name: the three kept ones, No/Such, the path leading out,
    // and Nope. Those last three are waited for like the others but never count as read.
    readAhead(6);
    EXPECT_EQ(ReadAhead::ReadInThisRun(), used);
    Restart();
    EXPECT_EQ(ProfileFiles::Read(ReadAhead::kFile), kept) << "kept what does not read";
}

}  // namespace
}  // namespace Tidewater
