/*
 * Checks jointed figures at two levels. Definitions written in the tests are sampled directly, so
 * that the joint positions can be worked out by hand, while shipped figures are played in the
 * running scene to test queues, blending, bounds and skins. The last two tests sweep the shipped
 * art itself, for pictures that are missing and for clips the story asks for. A figure moves on
 * only as frames are run, and a clip's callbacks come from those frames.
 */
#include "platform/animation/figure.h"

#include "platform/animation/figure_data.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FigureTest : public RuntimeTest {
protected:
    // The figure belongs to its node. Without a parent, the node stands in the world rather than
    // on a canvas.
    Figure& Make(std::string_view name, Node* parent = nullptr) {
        Figure& figure = Node::Create("Figure", parent).AddComponent<Figure>();
        figure.SetFigure(name);
        return figure;
    }
};

TEST_F(FigureTest, ClipsMoveJointsOnTopOfTheSetUpPose) {
    // The hand is listed before the arm it hangs from, so the order of the parts must not matter.
    // The clip slow takes over the tracks of lift and stretches them to 4 seconds.
    const FigureData arm("Arm", Json::Parse(R"({"scale": 2,
        "parts": [{"name": "hand", "parent": "arm", "at": [10, 0]}, {"name": "arm", "at": [0, 5]}],
        "clips": [
            {"name": "lift", "duration": 2, "tracks": {"arm": {"rotate": [0, 90, 180]}}},
            {"name": "slow", "like": "lift", "duration": 4, "tracks": {"hand": {"x": 10}}},
            {"name": "late", "duration": 2, "ease": "linear", "tracks": {"hand": {"y": {"2": 8, "1": 4}}}}]})"));
    struct Case {
        const char* clip;
        float seconds;
        Vec2 hand;
    };
    // At rest the hand is at ((10, 0) + (0, 5)) * 2 = (20, 10). After one second of lift the arm
    // stands at 90 degrees, which gives (0, 10 + 5) * 2 = (0, 30), and at 9 seconds the last key
    // still holds. Slow is at the same angle after 2 seconds with the hand 10 further out: (0, 20
    // + 5) * 2 = (0, 50). Late holds its first key before second 1, (5 + 4) * 2 = 18, and at 1.25
    // it adds 5 instead of 4.
    for (const auto& [clip, seconds, hand] : {Case{"", 0, {20, 10}},
                                              {"lift", 1, {0, 30}},
                                              {"lift", 9, {-20, 10}},
                                              {"slow", 2, {0, 50}},
                                              {"late", 0, {20, 18}},
                                              {"late", 1.25f, {20, 20}}}) {
        auto pose = arm.Sample(arm.FindClip(clip), seconds);
        // Sampling poses each part by itself; assembling chains the parts to their parents and
        // fills in toFigure, which is read below.
        arm.Assemble(pose, 1);
        EXPECT_LT(glm::distance(pose[0].toFigure.origin, hand), 0.01f) << clip << " at " << seconds;
    }
}

TEST_F(FigureTest, ABrokenDefinitionSaysWhatIsWrong) {
    for (const auto& [text, complaint] : {
             std::pair{R"({"parts": [{"name": "a", "parent": "b"}]})", "no part \"b\""},
             {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "hangs from itself"},
             {R"({"clips": [{"name": "a", "like": "a"}]})", "like itself"},
             {R"({"parts": [{"name": "a"}], "clips": [{"name": "c", "tracks": {"a": {"spin": 1}}}]})", "spin"},
             {R"({"parts": [{"name": "a"}], "clips": [{"name": "c", "tracks": {"a": {"x": []}}}]})", "no keys"},
             {R"({"extends": ["Nobody"]})", "Nobody"},
         }) {
        // Parsed outside the expectation, so that a slip in the text is not taken for the
        // complaint being tested.
        const Json definition = Json::Parse(text);
        EXPECT_THAT([&] { FigureData("Broken", definition); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
}

TEST_F(FigureTest, QueuedClipsFollowEachOtherAndALoopGivesWayAtItsEnd) {
    Figure& taxi = Make("Scenes/Taxi");
    std::vector<std::string> ended;
    taxi.OnComplete().Subscribe(Bind([&](const std::string& clip) { ended.push_back(clip); }));
    taxi.Play("Idle_Ride", true);
    // One and a half turns, so that the clips are queued in the middle of the loop's second turn.
    RunSeconds(taxi.Duration("Idle_Ride") * 1.5);
    taxi.Queue("Stop", false, Bind([&] { ended.push_back("stopped"); }));
    taxi.Queue("Idle_Stop");
    EXPECT_EQ(taxi.CurrentClip(), "Idle_Ride");

    RunSeconds(10);
    // The loop reports each of its two turns and gives way only when the second is done. A clip's
    // own callback runs before the general one, hence stopped before Stop.
    EXPECT_THAT(ended, ElementsAre("Idle_Ride", "Idle_Ride", "stopped", "Stop", "Idle_Stop"));
    EXPECT_FALSE(taxi.IsPlaying());
    // With nothing playing, a queued clip starts at once.
    taxi.Queue("Stop");
    EXPECT_EQ(taxi.CurrentClip(), "Stop");
}

TEST_F(FigureTest, PlayForgetsTheQueueAndACallbackMayStartOver) {
    Figure& taxi = Make("Scenes/Taxi");
    taxi.Play("Stop", false, Bind([] { ADD_FAILURE() << "It was replaced"; }));
    taxi.Queue("Idle_Stop", true);
    // Playing again drops the first callback and the queued Idle_Stop. The new callback queues a
    // clip while its own is just ending, and that clip must survive the ending.
    taxi.Play("Stop", false, Bind([&] { taxi.Queue("Idle_Ride", true); }));
    RunSeconds(5);
    EXPECT_EQ(taxi.CurrentClip(), "Idle_Ride");

    taxi.Play("Fly");
    ExpectError("has no clip \"Fly\"");
    // An unknown clip is reported and otherwise ignored: the current one plays on.
    EXPECT_EQ(taxi.CurrentClip(), "Idle_Ride");
    EXPECT_EQ(taxi.Duration("Fly"), 0);
}

TEST_F(FigureTest, BonesBlendBetweenClipsAndFollowTheNodesUnits) {
    Figure& maya = Make("Characters/Zezez/Front");
    const Vec2 rest = maya.BonePosition("handNear");
    maya.Play("phone_call_loop", true);
    RunFrames(5);
    const Vec2 atEar = maya.BonePosition("handNear");
    EXPECT_GT(atEar.y, rest.y + 0.5f);

    maya.Play("idle_01", true);
    // The new clip starts from the pose the old one left, so the hand has not moved yet. The blend
    // is over within the 0.2 seconds that follow.
    EXPECT_LT(glm::distance(maya.BonePosition("handNear"), atEar), 0.001f);
    RunSeconds(0.2);
    EXPECT_LT(glm::distance(maya.BonePosition("handNear"), rest), 0.02f);

    Node& canvas = InstantiateText(R"({"components": {"Canvas": {"world": true}}})");
    const Figure& onCanvas = Make("Characters/Zezez/Front", &canvas);
    // A canvas counts 100 units to one unit of the world, so a hand at height 1.2 is at 120 here.
    EXPECT_NEAR(canvas.InverseTransformPoint(onCanvas.BonePosition("handNear")).y, rest.y * 100, 0.1f);
    EXPECT_NEAR(maya.LocalBounds().max.y, 2.2f, 0.1f);
    EXPECT_NEAR(maya.LocalBounds().min.y, 0, 0.1f);
}

// A part faded out takes no room: the taxi's puff of smoke, gone once it has stopped. The fall's figure carries the
// ladder, which comes to lie beside Grandpa on the ground and stays drawn there.
TEST_F(FigureTest, BoundsHoldOnlyThePartsThatAreDrawn) {
    Figure& taxi = Make("Scenes/Taxi");
    taxi.Play("Idle_Ride", true);
    const std::optional<Rect> smoke = taxi.WorldBoundsOfPicture("Scenes/Taxi/Smoke");
    ASSERT_TRUE(smoke);
    EXPECT_TRUE(taxi.WorldBounds().Contains(smoke->min) && taxi.WorldBounds().Contains(smoke->max));
    taxi.Play("Stop");
    RunSeconds(1);
    // Once the smoke has faded out there is no rectangle at all, rather than an empty one.
    EXPECT_FALSE(taxi.WorldBoundsOfPicture("Scenes/Taxi/Smoke"));
    Figure& fall = Make("Scenes/Injury");
    fall.Play("injure");
    // The ladder still stands upright here and makes the figure more than 5 high. Below, it lies
    // flat, wider than high, and the height falls under 5.
    EXPECT_GT(fall.LocalBounds().Height(), 5);
    fall.Queue("idle_02", true);
    RunSeconds(4);
    const std::optional<Rect> ladder = fall.WorldBoundsOfPicture("MetaScene/FixedDecors/Ladder");
    ASSERT_TRUE(ladder);
    EXPECT_GT(ladder->Width(), ladder->Height());
    EXPECT_LT(fall.WorldBounds().Height(), 5);
}

TEST_F(FigureTest, SkinAndTintShowInThePicture) {
    Figure& receptionist = Make("Characters/Receptionist");
    const auto picture = [] { return Renderer::Capture({108, 192}); };
    receptionist.SetSkin("Skin_1_1");
    const Bitmap sailor = picture();
    receptionist.SetSkin("Skin_1_2");
    EXPECT_NE(picture(), sailor);
    receptionist.SetSkin("Skin_1_1");
    // Going back to the first skin gives the very same picture, so the difference above comes from
    // the skin and not from the capture.
    EXPECT_EQ(picture(), sailor);
    receptionist.SetAlpha(0.5f);
    EXPECT_NE(picture(), sailor);
    EXPECT_FALSE(receptionist.HasSkin("Skin_0_0"));
}

TEST_F(FigureTest, EveryShippedFigureHasItsPictures) {
    for (const std::string& name : Figure::Names()) {
        if (name.starts_with("Rigs/") || name.ends_with("/Body")) continue;
        const FigureData& data = FigureData::Named(name);
        // Every skin is paired with every clip, since a picture depends on both the skin and the
        // sprite the pose has chosen.
        for (int skin = 0; skin < std::ssize(data.Skins()); ++skin) {
            for (const FigureClip& clip : data.Clips()) {
                // Steps of a tenth of a second catch sprites that a clip swaps partway through.
                for (float seconds = 0; seconds <= clip.duration; seconds += 0.1f) {
                    const auto pose = data.Sample(&clip, seconds);
                    for (int part : data.DrawOrder()) data.Picture(skin, pose[part].sprite);  // Logs a missing one.
                }
            }
        }
    }
}

TEST_F(FigureTest, TheCastHasTheClipsThatTheStoryPlays) {
    const auto expectClips = [&](const std::string& name, std::initializer_list<const char*> clips) {
        const Figure& figure = Make(name);
        // A figure gives a clip it does not have a duration of 0, so a positive one shows that the
        // clip exists.
        for (const char* clip : clips) EXPECT_GT(figure.Duration(clip), 0) << name << ": " << clip;
    };
    const std::vector<std::string> walkers = {"Zezez",  "Grandpa",  "Vincent", "Ashley", "Robber",
                                              "Joseph", "Gardener", "Susan",   "Dog"};
    for (const std::string& name : walkers) {
        for (const char* view : {"/Front", "/Back"}) {
            expectClips("Characters/" + name + view,
                        {"idle_01", "walk", "hello", "chat", "talking", "happy", "cleaning", "phone_call_start",
                         "phone_call_loop", "phone_call_end"});
        }
    }
    // Everyone who walks also speaks; the four added here need only a portrait and a phone pose,
    // not the walking views.
    std::vector<std::string> speakers = walkers;
    speakers.insert(speakers.end(), {"Guest", "Courtney", "Jacqueline", "Sheriff"});
    for (const std::string& name : speakers) {
        expectClips("Characters/" + name + "/Portrait", {"Neutral_Start", "Thinking_Idle", "Hint_Start", "Hint_04_Idle",
                                                         "suggestion_start", "suggestion_03"});
        expectClips("Characters/" + name + "/Phone", {"idle_phone", "talking_phone"});
    }
    for (const std::string name : {"Joseph", "Jacqueline", "Sheriff", "Gardener"}) {
        expectClips("Scenes/Door" + name, {"door_scene"});
    }
    expectClips("Characters/Zezez/Front",
                {"idle_02", "confused", "run_02", "run_03", "run_to_idle", "room_noise_idle", "room_noise_scared"});
    expectClips("Characters/Dog/Front", {"run_start_02", "run_02"});
    expectClips("Characters/Ashley/Back", {"walk_baggage"});
    expectClips("Characters/Robber/Front", {"giving_culon"});
    expectClips("Characters/Receptionist", {"Surprised", "Idle", "Clothing"});
    expectClips("Scenes/DoorRobber", {"idle_bag", "putting_down_bag", "putting_down_bag_idle"});
    expectClips("Scenes/Hug", {"hugging"});
    expectClips("Scenes/Injury", {"injure", "idle_02"});
}

}  // namespace
}  // namespace Tidewater
