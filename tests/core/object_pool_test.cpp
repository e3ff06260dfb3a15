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
    pool.Get().GetNode().Destroy();
    second.GetNode().SetParent(nullptr);
    RunFrames();
    pool.ReturnAllObjects();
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
    EXPECT_FALSE(held);
    EXPECT_TRUE(flow->IsComplete());
    EXPECT_EQ(child.LocalScale().x, 1);
}

}  // namespace
}  // namespace Tidewater
