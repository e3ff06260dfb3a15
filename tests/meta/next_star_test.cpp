// After a task and its story, the next task's star is in sight, on the narrowest screen the game is played on.
#include "driver/game_test.h"
#include "driver/player.h"
#include "locations/location_change_manager.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

class NextStar : public GameTest {
protected:
    NextStar() : GameTest({.screenSize = {540, 1200}}) { playsStory = true; }

    // The screen rectangles of the stars that are shown, by task.
    std::map<std::string, Rect> ShownStars() const {
        std::map<std::string, Rect> stars;
        for (const ToDoListTaskData* task : Game().todoList->AvailableTasks().Value()) {
            const auto* item =
                dynamic_cast<MetaSceneDecorItem*>(Game().metaSceneBridge->GetMetaSceneDecorBaseItemByTaskID(task->ID));
            if (!item || !item->Hud()) continue;
            const Node& star = item->Hud()->ToDoStarButton().GetNode();
            if (star.IsActiveInHierarchy()) stars.emplace(task->ID, ScreenRect(star));
        }
        return stars;
    }
};

// The stories end with the camera on Maya, beside what she has just mended, or wherever their last chat or walk took
// it; the next decor can lie further off than half a narrow screen, across or up the garden, or along a room.
TEST_F(NextStar, AfterEachOfTheFirstTasksAStarIsWhollyOnTheScreenWheneverOneIsShown) {
    StartGame();
    Player player{driver};
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto isWhole = [&](const auto& star) {
        return screen.Contains(star.second.min) && screen.Contains(star.second.max);
    };
    int shown = 0;
    // Up to the reception's keys: the garden of the first days and two rooms.
    for (int claim = 1; claim <= 22; ++claim) {
        player.Play(1);
        driver.Settle();
        const auto stars = ShownStars();
        if (stars.empty()) continue;
        ++shown;
        const auto& [task, rect] = *stars.begin();
        EXPECT_TRUE(std::ranges::any_of(stars, isWhole))
            << "after the " << claim << "th task, in " << EnumName(Game().locations->LocationData().Value()->Location)
            << ", the star of task " << task << " stands at (" << rect.min.x << ", " << rect.min.y << ") to ("
            << rect.max.x << ", " << rect.max.y << ")";
    }
    EXPECT_GE(shown, 15);
}

}  // namespace
}  // namespace Tidewater
