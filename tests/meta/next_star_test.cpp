// After a task and its story, the next task's star is in sight, on the narrowest screen the game is played on.
#include "driver/game_test.h"
#include "driver/player.h"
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

// The opening's stories end with the camera on Maya, beside what she has just mended; the next decor can lie further
// off than half a narrow screen, across or up the garden.
TEST_F(NextStar, EachOfTheOpeningsTasksEndsWithTheNextStarWhollyOnTheScreen) {
    StartGame();
    Player player{driver};
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    for (int claim = 1; claim <= 4; ++claim) {
        player.Play(1);
        driver.Settle();
        const auto stars = ShownStars();
        ASSERT_FALSE(stars.empty()) << "after task " << claim;
        for (const auto& [task, rect] : stars) {
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max))
                << "after task " << claim << ", the star of task " << task << " stands at (" << rect.min.x << ", "
                << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
        }
    }
}

}  // namespace
}  // namespace Tidewater
