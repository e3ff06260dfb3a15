/*
 * Exercises a pool of images that starts with two objects, grows on demand and takes objects back
 * for reuse. The tests follow objects through being handed out, returned and handed out again, and
 * check that the pool's count, the node tree and the references to an object agree. The later ones
 * swap the template and make objects over several frames before Init.
 */
#include "core/object_pool.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class ObjectPoolTest : public RuntimeTest {
protected:
    ObjectPoolTest() { pool.Init(); }

    ObjectPool<Image>& pool = Node::Create("Pool").AddComponent<ObjectPool<Image>>("Widgets/Shade", 2);
};

TEST_F(ObjectPoolTest, GrowsAndHandsOutTheLastReturnedOnce) {
    EXPECT_EQ(pool.FreeCount(), 2);
    Image& first = pool.Get();
    Image& second = pool.Get();
    // The third Get exceeds the two made at first, so the pool grows. The object is then destroyed
    // while in use, and returning everything must skip it.
    pool.Get().GetNode().Destroy();
    second.GetNode().SetParent(nullptr);
    RunFrames();
    pool.ReturnAllObjects();
    // Second is already back, so this repeated return must not list it twice, or two later Gets
    // would share one object.
    pool.ReturnObject(second);
    EXPECT_EQ(second.GetNode().Parent(), &pool.GetNode());
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_EQ(&pool.Get(), &second);
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 0);
}

TEST_F(ObjectPoolTest, AnEarlierUseDoesNotReachIntoTheNext) {
    Image& image = pool.Get();
    const Ref<Image> held = image;
    Node& child = Node::Create("Glow", &image.GetNode());
    const CommandPtr flow = StartFlow(Tween(Tweens::Scale(child, 2, 1)));
    pool.ReturnObject(image);
    EXPECT_EQ(&pool.Get(), &image);
    RunFrames();
    // The pool hands out the same object again, yet a Ref from the earlier use reads as empty, so
    // old holders cannot touch the new use.
    EXPECT_FALSE(held);
    EXPECT_TRUE(flow->IsComplete());
    // The tween towards 2 ended with the return and left the scale where it began.
    EXPECT_EQ(child.LocalScale().x, 1);
}

// A pool given another template, as a list whose rows change with the screen's shape, hands out only the new kind.
TEST_F(ObjectPoolTest, GivenAnotherTemplateItHandsOutOnlyItsObjects) {
    Image& old = pool.Get();
    pool.ReturnObject(old);
    const Ref<Image> kept = old;
    pool.SetTemplate("Hud/BattlePass/SeasonIcon1");
    RunFrames();
    EXPECT_FALSE(kept);
    EXPECT_EQ(pool.FreeCount(), 0);
    Image& made = pool.Get();
    EXPECT_EQ(made.GetSprite().Name(), "BattlePass/Theme1");
    pool.ReturnObject(made);
    pool.SetTemplate("Hud/BattlePass/SeasonIcon1");
    EXPECT_EQ(pool.FreeCount(), 1) << "the same template again keeps what it made";
}

// A board's units are made ahead, a few a frame behind the curtain; each must then go out where the one made at once
// would have stood, so that the board draws as before.
TEST_F(ObjectPoolTest, ObjectsMadeAheadGoOutInTheOrderOfThoseMadeAtOnce) {
    const auto handedOut = [](int ahead, int taken) {
        Node& container = Node::Create("Units");
        auto& pool = Node::Create("Factory").AddComponent<ObjectPool<Image>>("Widgets/Shade", 2);
        // With 5 ahead and 2 a frame, the free count is 2, then 4, and the third call makes the
        // last one and returns true. With 0 ahead the loop is skipped and Init makes the objects.
        for (int frame = 0; ahead > 0 && !pool.MakeAhead(container, ahead, 2); ++frame) {
            EXPECT_EQ(pool.FreeCount(), 2 * (frame + 1));
        }
        pool.Init(&container);
        std::vector<int> places;
        for (int i = 0; i < taken; ++i) places.push_back(pool.Get().GetNode().SiblingIndex());
        // Nothing is made beyond need: 5 ahead and 1 taken leave 5 children, while 0 ahead and 1
        // taken leave the initial 2.
        EXPECT_EQ(container.Children().size(), std::max({ahead, taken, 2}));
        container.Destroy();
        pool.GetNode().Destroy();
        return places;
    };
    for (const int taken : {1, 2, 5}) {
        const std::vector<int> atOnce = handedOut(0, taken);
        for (const int ahead : {1, 2, 5}) EXPECT_EQ(handedOut(ahead, taken), atOnce) << ahead << " ahead, " << taken;
    }
    // The first two stand at places 0 and 1 and go out last first; those made on demand are
    // appended behind them.
    EXPECT_EQ(handedOut(0, 5), (std::vector{1, 0, 2, 3, 4}));
}

}  // namespace
}  // namespace Tidewater
