#include "platform/navigation/path_agent.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Navigation = RuntimeTest;

TEST_F(Navigation, AnAgentAvoidsObstaclesAndArrivesOnceAsNearAsItCan) {
    const Rect hedge{{4, 0}, {5, 8}};
    const Rect river{{8, 0}, {9, 10}};
    GridGraph graph({{0, 0}, {10, 10}}, 0.5f);
    graph.Scan([&](Vec2 point) { return hedge.Contains(point) || river.Contains(point); });
    EXPECT_FALSE(graph.IsPathPossible(graph.Nearest({1, 1}), graph.Nearest({9.6f, 1})));

    struct Case {
        Vec2 from, to, end;
    };
    for (const Case& walk : {Case{{1, 1}, {7, 1.1f}, {7, 1.1f}}, Case{{1, 1}, {9.6f, 1.2f}, {7.75f, 1.25f}},
                             Case{{1, 1}, {1, 1}, {1, 1}}}) {
        auto& agent = Node::Create("Walker").AddComponent<PathAgent>();
        int arrivals = 0;
        agent.SetGraph(graph);
        agent.Teleport(walk.from);
        agent.OnArrived().Subscribe(agent.Bind([&] { ++arrivals; }));
        agent.MoveTo(walk.to);
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrames();
            ASSERT_FALSE(Rect::Around(hedge.Center(), hedge.Size() - 0.2f).Contains(agent.GetNode().Position()));
        }
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(Vec2(agent.GetNode().Position()), walk.end);
        agent.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace Tidewater
