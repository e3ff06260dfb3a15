/*
 * Runs tweens, sequences, easing curves and motion paths, and checks where the target stands and
 * which callbacks ran. The fixture supplies a node to move, frames of a chosen length and a
 * string, `notes`, to which callbacks append a letter, so one comparison checks both which
 * callbacks ran and in what order. Easing and paths are plain calculations, tested without the
 * fixture.
 */
#include "platform/scene/node.h"
#include "platform/tween/path.h"
#include "platform/tween/tweens.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class TweenTest : public RuntimeTest {
protected:
    Callback Note(char c) {
        return Bind([this, c] { notes += c; });
    }
    // Linear easing keeps X proportional to the time passed, so the expected values below follow
    // by simple proportion.
    TweenHandle Slide(float to, float seconds) { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    void Pass(double seconds) { runtime->RunFrame(seconds); }

    Node& node = Node::Create("Target");
    std::string notes;
};

TEST(Eases, AreContinuousAndTakeTheirKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05) << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001);
    // Halfway along a cubic Hermite segment the end value weighs 0.5 and the starting slope 0.125:
    // 0.5 * 1 + 0.125 * 2 = 0.75.
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0, 2}, {1, 1, 0, 0}}}.Evaluate(0.5f)), 0.75f);
}

TEST_F(TweenTest, ReadsItsStartValueAfterItsDelayAndEndsExactly) {
    Tweens::LocalMoveX(node, 20, 0.2f).SetDelay(0.1f).OnStart(Note('s')).OnKill(Note('k')).OnComplete(Note('c'));
    Pass(0.05);
    node.SetLocalPosition(Vec2(10, 0));
    Pass(0.05);
    Pass(0.1);
    // Half of the 0.2 seconds has passed since the delay ended, and the default ease is at 0.75
    // there: 10 + 0.75 * 10 = 17.5. A start value read before the delay would give 15.
    EXPECT_NEAR(X(), 17.5, 0.001);
    Pass(0.1);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "sck");
}

TEST_F(TweenTest, ASequencePlaysInOrderWhetherSteppedOrJumped) {
    for (const bool jump : {false, true}) {
        notes.clear();
        const TweenHandle sequence = Sequence()
                                         .AppendCallback(Note('a'))
                                         .Append(Slide(10, 0.1f).OnComplete(Note('b')))
                                         .Join(Tweens::Scale(node, 2, 0.2f).OnComplete(Note('c')))
                                         .AppendInterval(0.1f)
                                         .Append(Slide(4, 0))
                                         .AppendCallback(Note('d'))
                                         .OnComplete(Note('e'));
        // The joined scale outlasts the slide, so the interval runs from 0.2 to 0.3; the slide of
        // no length adds nothing.
        EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
        jump ? sequence.Complete() : RunSeconds(0.35);
        EXPECT_EQ(notes, "abcde");
        EXPECT_EQ(X(), 4);
    }
}

TEST_F(TweenTest, NothingToPlayCompletesOnTheNextUpdate) {
    Sequence().OnComplete(Note('a'));
    // A sequence created inside a callback waits for the following update, so 'b' comes one frame
    // after 'a'.
    Slide(3, 0).OnComplete(Bind([&] { Sequence().OnComplete(Note('b')); }));
    EXPECT_EQ(notes, "");
    RunFrames();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(X(), 3);
    RunFrames();
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, SequencesLoopFromTheStartOrToAndFro) {
    struct Case {
        LoopType type;
        float inSecondRound, atEnd;
        const char* notes;
    };
    for (const Case& c : {Case{LoopType::Restart, 5, 30, "xx"}, {LoopType::Yoyo, 20, 0, "x"}}) {
        notes.clear();
        node.SetLocalPosition(Vec2(0));
        Sequence().Append(Slide(10, 0.1f)).AppendCallback(Note('x')).Append(Slide(30, 0.1f)).SetLoops(2, c.type);
        // A round lasts 0.2 seconds, so 0.25 is 0.05 into the second: halfway from 0 to 10 on a
        // restart, halfway back from 30 to 10 on a yoyo. The yoyo's way back does not run the
        // callback again.
        for (int i = 0; i < 5; ++i) Pass(0.05);
        EXPECT_NEAR(X(), c.inSecondRound, 0.001);
        RunSeconds(0.2);
        EXPECT_EQ(X(), c.atEnd);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(TweenTest, AnEndlessLoopCanBeCompletedAndEndsWithItsTarget) {
    const TweenHandle jumped = Slide(10, 1).SetLoops(kEndlessLoops);
    RunSeconds(2.5);
    jumped.Complete();
    EXPECT_TRUE(jumped.IsComplete());
    EXPECT_EQ(X(), 10);

    Sequence().Append(Slide(0, 1)).SetLoops(kEndlessLoops).OnComplete(Note('c')).OnKill(Note('k'));
    RunFrames(2);
    // Destroying the target kills the sequence that moves it: the kill callback runs, the
    // completion callback does not.
    node.Destroy();
    RunFrames(2);
    EXPECT_EQ(notes, "k");
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, ACallbackCanKillItsOwnSequence) {
    TweenHandle sequence;
    // The callback captures the handle by reference and first runs in a later frame, when the
    // handle has been assigned.
    sequence = Sequence().AppendCallback(Bind([&] { sequence.Kill(); })).Append(Slide(5, 0)).OnComplete(Note('c'));
    RunFrames(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, JumpsRiseAndShakesComeHome) {
    Tweens::Jump(node, {10, 0}, 3, 1, 0.2f);
    Pass(0.1);
    EXPECT_NEAR(node.Position().y, 3, 0.001);
    Pass(0.1);
    Tweens::ShakePosition(node, Vec2(2), 0.5f);
    Pass(0.1);
    EXPECT_NE(node.Position(), Vec3(10, 0, 0));
    RunSeconds(0.5);
    EXPECT_EQ(node.Position(), Vec3(10, 0, 0));
}

TEST(MotionPaths, AreMeasuredByDistance) {
    // The repeated point adds a stretch of no length; the whole path measures 8. Distance 9
    // therefore stops at the end, loops to 1, or turns back to 7.
    const MotionPath path({{0, 0}, {4, 0}, {4, 0}, {4, 4}}, MotionPath::Shape::Straight);
    EXPECT_EQ(path.PointAt(6), Vec2(4, 2));
    EXPECT_FLOAT_EQ(path.RotationAt(6), 90);
    EXPECT_EQ(path.PointAt(9), Vec2(4, 4));
    EXPECT_EQ(path.PointAt(9, EndOfPath::Loop), Vec2(1, 0));
    EXPECT_EQ(path.PointAt(9, EndOfPath::Reverse), Vec2(4, 3));
    // The nearest point is (4, 1), which lies 4 + 1 along the path.
    EXPECT_FLOAT_EQ(path.ClosestDistance({9, 1}), 5);
}

}  // namespace
}  // namespace Tidewater
