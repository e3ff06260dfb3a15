// The hand-placed estate: a moved bench must not wall anybody in, and no look may lack its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/navigation/grid_graph.h"
#include "platform/runtime/resources.h"
#include "support/runtime_test.h"

namespace {

using namespace Tidewater;

using EstateLayout = RuntimeTest;

// "Garden" reads settings/GardenLayout.json.
Json ReadLayout(const std::string& place) {
    return Json::Parse(Resources::Read("settings/" + place + "Layout.json"));
}

// Expects an array of x and y. `at` throws if either is absent, so a broken layout stops the test
// instead of giving a false point.
Vec2 PointOf(const Json& json) {
    return {json.Items().at(0).AsFloat(), json.Items().at(1).AsFloat()};
}

Rect BoxOf(const Json& json) {
    return Rect::Around(PointOf(json.At("Center")), PointOf(json.At("Size")));
}

// The decors of all sectors in one list. They are returned by value because a caller may pass a
// layout that is gone before its loop begins.
std::vector<Json> DecorsOf(const Json& layout) {
    std::vector<Json> decors;
    for (const Json& sector : layout.At("Sectors").Items()) {
        for (const Json& decor : sector.At("Decors").Items()) decors.push_back(decor);
    }
    return decors;
}

// True if the folder holds at least one .svg, whatever it is called.
bool HasPicture(const std::string& id, const std::string& folder) {
    return !Resources::List("art/MetaScene/Decors/" + id + "/" + folder + "/", ".svg").empty();
}

TEST_F(EstateLayout, EveryPlaceThatPeopleGoToCanBeReachedFromTheTaxiStop) {
    const Json garden = ReadLayout("Garden");
    std::vector<Rect> obstacles;
    std::vector<std::pair<std::string, Vec2>> places;
    for (const Json& box : garden.At("Obstacles").Items()) obstacles.push_back(BoxOf(box));
    for (const Json& decor : DecorsOf(garden)) {
        // A footprint is optional; a decor without one blocks nobody but still has a target that
        // people walk to.
        if (const Json* box = decor.Find("Footprint")) obstacles.push_back(BoxOf(*box));
        places.emplace_back("decor " + decor.At("Id").AsString(), PointOf(decor.At("Target")));
    }
    for (const Json& point : garden.At("Points").Items()) {
        places.emplace_back("point " + point.At("Id").AsString(), PointOf(point.At("Position")));
    }
    for (const Json& person : garden.At("Characters").Items()) {
        places.emplace_back(person.At("Name").AsString(), PointOf(person.At("Position")));
    }

    const Rect area = BoxOf(garden.At("WalkArea"));
    GridGraph grid(area, 0.25f);
    // A grid point is blocked if it lies in any box, whether a fixed obstacle or a decor's
    // footprint.
    grid.Scan([&](Vec2 at) { return std::ranges::any_of(obstacles, [at](Rect box) { return box.Contains(at); }); });

    const auto stop = std::ranges::find_if(places, [](const auto& place) { return place.first == "point 5"; });
    ASSERT_NE(stop, places.end());
    for (const auto& [name, at] : places) {
        // `Nearest` moves a place to a point of the grid, so a place outside the walk area could
        // still seem reachable; that is why the area is checked first. As an EXPECT, it names
        // every place that is cut off in one run.
        EXPECT_TRUE(area.Contains(at) && grid.IsPathPossible(grid.Nearest(stop->second), grid.Nearest(at))) << name;
    }
}

TEST_F(EstateLayout, EveryDecorHasARestoredLookAndEveryChoiceItsIcon) {
    for (const char* place : {"Garden", "Room1", "Reception", "Room2"}) {
        for (const Json& decor : DecorsOf(ReadLayout(place))) {
            const std::string& id = decor.At("Id").AsString();
            // A facade needs no sprites of its own, but its task icon and its three selection
            // icons are still required.
            const bool isFacade = decor.At("Kind").AsString() == "Facade";
            EXPECT_TRUE(Resources::Exists("art/" + decor.At("TaskIcon").AsString() + ".svg")) << id;
            EXPECT_TRUE(isFacade || HasPicture(id, "Sprites/1")) << id;
            // Without a third picture a decor offers no choice, and its restored look, picture 1,
            // is enough. With one, it must have pictures 1 to 3 and an icon for each.
            if (!isFacade && !HasPicture(id, "Sprites/3")) continue;
            for (const std::string look : {"1", "2", "3"}) {
                EXPECT_TRUE(isFacade || HasPicture(id, "Sprites/" + look)) << id << " " << look;
                EXPECT_TRUE(HasPicture(id, "Selections/" + look)) << id << " " << look;
            }
        }
    }
}

}  // namespace
