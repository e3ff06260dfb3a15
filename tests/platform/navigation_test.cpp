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

// Walkers go round those who stand in their way where the detour is short, and through them only where there is no
// other way; one who is hidden, or has no room of their own, is no hindrance.
TEST_F(Navigation, AnAgentWalksRoundThoseWhoStandInItsWay) {
    GridGraph open({{0, 0}, {10, 10}}, 0.25f);
    // A lane a little wider than a walker, between two hedges.
    GridGraph lane({{0, 0}, {10, 10}}, 0.25f);
    lane.Scan([](Vec2 point) { return point.y < 4.6f || point.y > 5.4f; });
    Node& garden = Node::Create("Garden");
    const auto walker = [&garden](const std::string& name, GridGraph& graph, Vec2 at, Vec2 room) -> PathAgent& {
        Node& node = Node::Create(name, &garden);
        auto& agent = node.AddComponent<PathAgent>();
        agent.SetRoom(room);
        agent.SetGraph(graph);
        agent.Teleport(at);
        return agent;
    };
    struct Case {
        const char* what;
        GridGraph* graph;
        Vec2 room;
        bool shown;
        bool goesRound;
    };
    for (const Case& walk :
         {Case{"in the open", &open, {0.5f, 0.7f}, true, true},
          Case{"in a narrow lane", &lane, {0.5f, 0.7f}, true, false},
          Case{"without a room", &open, {0, 0}, true, false}, Case{"hidden", &open, {0.5f, 0.7f}, false, false}}) {
        PathAgent& grandpa = walker("Grandpa", *walk.graph, {5, 5}, walk.room);
        grandpa.GetNode().SetActive(walk.shown);
        PathAgent& maya = walker("Maya", *walk.graph, {1, 5}, {0.5f, 0.7f});
        maya.MoveTo({9, 5});
        // Nearest that she comes to his feet, across and along the way.
        float nearest = 10;
        for (int frame = 0; frame < 900 && maya.IsMoving(); ++frame) {
            RunFrames();
            const Vec2 away = Vec2(maya.GetNode().Position()) - Vec2(5, 5);
            if (std::abs(away.x) < 0.3f) nearest = std::min(nearest, std::abs(away.y));
        }
        EXPECT_EQ(Vec2(maya.GetNode().Position()), Vec2(9, 5)) << walk.what;
        // Across a grid of quarter units the way may graze the room's rim.
        const float room = 0.7f + maya.Radius();
        if (walk.goesRound)
            EXPECT_GE(nearest, 0.85f * room) << walk.what;
        else
            EXPECT_LT(nearest, 0.5f * room) << walk.what;
        grandpa.GetNode().Destroy();
        maya.GetNode().Destroy();
        RunFrames();
    }
    // One who sets out from beside him and goes round behind him comes no nearer to him than where she set out.
    {
        PathAgent& grandpa = walker("Grandpa", open, {5, 5}, {0.5f, 1.6f});
        PathAgent& maya = walker("Maya", open, {5.7f, 5}, {0.5f, 1.6f});
        const GridGraph::Keepout his{{5, 5}, grandpa.Room() + maya.Radius()};
        const float start = his.Reach(Vec2(5.7f, 5));
        ASSERT_LT(start, 1);
        maya.MoveTo({4, 7.5f});
        float nearest = start;
        for (int frame = 0; frame < 900 && maya.IsMoving(); ++frame) {
            RunFrames();
            nearest = std::min(nearest, his.Reach(Vec2(maya.GetNode().Position())));
        }
        EXPECT_EQ(Vec2(maya.GetNode().Position()), Vec2(4, 7.5f));
        EXPECT_GE(nearest, start * 0.9f);
        grandpa.GetNode().Destroy();
        maya.GetNode().Destroy();
        RunFrames();
    }
    // One who stands where the way ends is no hindrance to a way that only comes up to them.
    const std::vector<GridGraph::Keepout> atTheEnd{{{9, 5.2f}, {0.8f, 1}}};
    EXPECT_EQ(open.FindPath({1, 5}, {9, 5}, atTheEnd), std::vector<Vec2>{Vec2(9, 5)});
    garden.Destroy();
}

}  // namespace
}  // namespace Tidewater
