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

// The garden's walk graph is scanned from boxes; it must block exactly the cells whose centres the boxes hold, also
// where an edge runs through a centre or a box reaches past the grid.
TEST_F(Navigation, AScanOfBoxesBlocksTheSameCellsAsAskingAboutEachCentre) {
    const Rect bounds{{-3, -2}, {7, 4.5f}};
    const std::vector<Rect> boxes{
        {{-0.125f, -0.125f}, {0.125f, 0.125f}},  // Its edges run through four centres.
        {{1.1f, 1.1f}, {1.2f, 1.2f}},            // Holds no centre.
        {{5, -9}, {20, 0.4f}},                   // Reaches past the grid.
        {{-2.3f, 2}, {-1.6f, 3.9f}},
        {{2, 3}, {1, 4}},  // Upside down: holds nothing.
    };
    const auto isBlocked = [&boxes](Vec2 point) {
        return std::ranges::any_of(boxes, [point](const Rect& box) { return box.Contains(point); });
    };
    for (const float size : {0.25f, 0.3f}) {
        GridGraph byCentre(bounds, size);
        GridGraph byBox(bounds, size);
        byCentre.Scan(isBlocked);
        byBox.Scan(boxes);
        int blocked = 0;
        for (GridGraph::NodeId node = 0; node < byCentre.Nearest(bounds.max) + 1; ++node) {
            ASSERT_EQ(byBox.IsWalkable(node), byCentre.IsWalkable(node)) << size << " " << node;
            blocked += !byBox.IsWalkable(node);
        }
        EXPECT_GT(blocked, 4);
        // A wall across the grid parts it in two.
        const std::vector<Rect> wall{{{1, -2}, {1.4f, 4.5f}}};
        byBox.Scan(wall);
        EXPECT_FALSE(byBox.IsPathPossible(byBox.Nearest({0, 0}), byBox.Nearest({3, 0})));
        EXPECT_TRUE(byBox.IsPathPossible(byBox.Nearest({0, 0}), byBox.Nearest({-2, 4})));
    }
}

}  // namespace
}  // namespace Tidewater
