// After a task and its story, the next task's star is in sight and clear of the HUD, and so are the heads of the cast,
// on a phone, on the narrowest screen the game is played on and on a tablet.
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/popups/notice_popups.h"
#include "hud/screen/hud_manager.h"
#include "hud/screen/meta_panel.h"
#include "locations/location_change_manager.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/meta_scene_bridge.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "scenes/meta_controller.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/characters_container.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

class NextStar : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    NextStar() : GameTest({.screenSize = GetParam()}) { playsStory = true; }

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
// it; the next decor can lie further off than half a narrow screen, across or up the garden, or along a room. The
// counters and the day's bar, the columns of buttons at the sides with their countdowns, and the buttons at the bottom
// would hide it or stand over it. A room seen from wall to wall on a tall phone leaves the camera nowhere to go: a
// star by its wall is then wholly on the screen, under the buttons at the side.
TEST_P(NextStar, AfterEachOfTheFirstTasksAStarIsWhollyInSightClearOfTheHudWheneverOneIsShown) {
    StartGame();
    Player player{driver};
    const auto clear = [this] { return Game().hud->HudVisibilityManager().ClearArea(); };
    // A star framed at the very edge of the area lands there only as closely as the floats of the camera's move and
    // of the HUD's layout allow: a hundredth of a pixel is far more than their rounding, and far less than a star.
    const auto isIn = [](const Rect& area) {
        const Rect rounded{area.min - Vec2(0.01f), area.max + Vec2(0.01f)};
        return [rounded](const auto& star) {
            return rounded.Contains(star.second.min) && rounded.Contains(star.second.max);
        };
    };
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    int shown = 0;
    // Up to the reception's keys: the garden of the first days and two rooms.
    for (int claim = 1; claim <= 22; ++claim) {
        player.Play(1);
        driver.Settle();
        const auto stars = ShownStars();
        if (stars.empty()) continue;
        ++shown;
        const auto& [task, rect] = *stars.begin();
        const CameraController& camera = *Game().camera;
        const bool isPinned = !camera.IsCameraInside(Vec2(-0.05f, 0)) && !camera.IsCameraInside(Vec2(0.05f, 0));
        EXPECT_TRUE(std::ranges::any_of(stars, isIn(clear())) || (isPinned && std::ranges::any_of(stars, isIn(screen))))
            << "after the " << claim << "th task, in " << EnumName(Game().locations->LocationData().Value()->Location)
            << ", the star of task " << task << " stands at (" << rect.min.x << ", " << rect.min.y << ") to ("
            << rect.max.x << ", " << rect.max.y << "), the HUD leaving clear (" << clear().min.x << ", "
            << clear().min.y << ") to (" << clear().max.x << ", " << clear().max.y << ")";
    }
    EXPECT_GE(shown, 15);
}

// Nor, where the star leaves room below it, does anyone in the garden stand with their feet in sight and their head
// under the counters and the day's bar.
TEST_P(NextStar, AfterEachOfTheFirstTasksNobodyStandsWithTheirHeadUnderTheCounters) {
    StartGame();
    Player player{driver};
    int looked = 0;
    for (int claim = 1; claim <= 22; ++claim) {
        player.Play(1);
        driver.Settle();
        const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
        const auto stars = ShownStars();
        if (!people || stars.empty()) continue;
        const Rect clear = Game().hud->HudVisibilityManager().ClearArea();
        float lowest = Screen::Size().y;
        for (const auto& [task, star] : stars) lowest = std::min(lowest, star.min.y);
        const float room = lowest - clear.min.y;
        for (const CharactersName name : EnumValues<CharactersName>()) {
            const AICharacter2DControl* one = people->FindCreated(name);
            const Figure* figure =
                one && one->IsActiveSelf() ? one->GetNode().GetComponentInChildren<Figure>() : nullptr;
            if (!figure) continue;
            const Rect box = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
            if (box.min.y < clear.min.y || box.min.y >= clear.max.y || box.max.x <= clear.min.x ||
                box.min.x >= clear.max.x)
                continue;
            ++looked;
            EXPECT_TRUE(box.max.y <= clear.max.y + 0.5f || room < box.max.y - clear.max.y)
                << EnumName(name) << " stands with the head under the counters after the " << claim
                << "th task: " << box.max.y << " against " << clear.max.y << ", the star " << room
                << " above the bottom";
        }
    }
    EXPECT_GT(looked, 10);
}

// With both columns at their longest, nobody whom the camera leaves standing under one of them stays there once the
// next star is shown, where the star leaves room on the other side and the camera can go: the view steps across.
class NextStarBesideTheColumns : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    NextStarBesideTheColumns() : GameTest({.screenSize = GetParam()}) {}
};

TEST_P(NextStarBesideTheColumns, WhoeverStandsUnderAColumnIsBroughtOutBesideIt) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    driver.Settle();
    Node& panel = Game().hud->MetaPanel().GetNode();
    for (const char* button :
         {"StarterPackButton", "GrowthFundButton", "DiamondVaultIconButton", "PermanentEventsButton",
          "BattlePassButton", "BattlePassAnnounceButton", "ShortEventButton"}) {
        panel.Require(button).SetActive(true);
    }
    driver.Wait(0.5);
    const IHudVisibilityManager& hud = Game().hud->HudVisibilityManager();
    auto* meta = Game().scene.GetComponentInChildren<MetaController>();
    ASSERT_TRUE(meta);
    const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
    ASSERT_TRUE(people);
    CameraController& camera = *Game().camera;
    const auto boxOf = [](const Figure& figure) {
        return WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds());
    };
    const auto covers = [](const std::optional<Rect>& column, const Rect& box) {
        return column && !column->Intersection(box).IsEmpty() && column->Intersection(box).Width() > 0.5f &&
               column->Intersection(box).Height() > 0.5f;
    };
    int brought = 0;
    for (const CharactersName name : EnumValues<CharactersName>()) {
        const AICharacter2DControl* one = people->FindCreated(name);
        const Figure* figure = one && one->IsActiveSelf() ? one->GetNode().GetComponentInChildren<Figure>() : nullptr;
        if (!figure) continue;
        for (const HudPanelType side : {HudPanelType::Left, HudPanelType::Right}) {
            SCOPED_TRACE(Format("{0} under the {1} column", EnumName(name), EnumName(side)));
            const std::optional<Rect> column = hud.RestingDrawnBox(side);
            ASSERT_TRUE(column);
            // The camera puts the figure's middle under the column's.
            const Rect before = boxOf(*figure);
            const Vec2 screenShift = column->Center() - before.Center();
            const Platform::Camera& view = camera.Camera();
            const Vec2 middle = Vec2(Screen::Size()) / 2.f;
            const Vec2 move = view.ScreenToWorld(middle - screenShift) - view.ScreenToWorld(middle);
            camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(move, 0));
            driver.RunFrames(1);
            if (!covers(column, boxOf(*figure))) continue;  // The camera cannot take them there.
            StartFlow(meta->GetTaskCompletePostProcess());
            driver.Wait(1.5);
            const Rect after = boxOf(*figure);
            if (!covers(column, after)) {
                ++brought;
                continue;
            }
            // Left there only where the camera or the star had no more room that way, or someone stands under the
            // other column.
            const bool isPinned = !camera.IsCameraInside(Vec2(side == HudPanelType::Left ? -0.05f : 0.05f, 0));
            bool isStarAtTheEdge = false;
            const Rect clear = hud.ClearArea();
            const float width = Screen::Size().x;
            // A star bobs, and is framed as it stands at the top of its bob and fully grown.
            constexpr float kBob = 16;
            for (const ToDoListTaskData* task : Game().todoList->AvailableTasks().Value()) {
                const auto* item = dynamic_cast<MetaSceneDecorItem*>(
                    Game().metaSceneBridge->GetMetaSceneDecorBaseItemByTaskID(task->ID));
                if (!item || !item->Hud() || !item->Hud()->ToDoStarButton().GetNode().IsActiveInHierarchy()) continue;
                const Rect star = ScreenRect(item->Hud()->ToDoStarButton().GetNode());
                isStarAtTheEdge |= side == HudPanelType::Left
                                       ? star.max.x >= std::min(clear.max.x, width * 0.97f) - kBob
                                       : star.min.x <= std::max(clear.min.x, width * 0.03f) + kBob;
            }
            const std::optional<Rect> other =
                hud.RestingDrawnBox(side == HudPanelType::Left ? HudPanelType::Right : HudPanelType::Left);
            // Whether someone stands under the other column, or would once the view had stepped far enough.
            const float step = side == HudPanelType::Left ? column->max.x - after.min.x : column->min.x - after.max.x;
            bool isAnyoneUnderTheOther = false;
            for (const CharactersName someone : EnumValues<CharactersName>()) {
                const AICharacter2DControl* control = people->FindCreated(someone);
                const Figure* drawn =
                    control && control->IsActiveSelf() ? control->GetNode().GetComponentInChildren<Figure>() : nullptr;
                if (!drawn) continue;
                const Rect box = boxOf(*drawn);
                isAnyoneUnderTheOther |=
                    covers(other, box) || covers(other, Rect{box.min + Vec2(step, 0), box.max + Vec2(step, 0)});
            }
            EXPECT_TRUE(isPinned || isStarAtTheEdge || isAnyoneUnderTheOther)
                << "still under it: " << after.min.x << " to " << after.max.x << " against the column's "
                << column->min.x << " to " << column->max.x;
        }
    }
    EXPECT_GT(brought, 0);
}

// A story that ends leaves the camera where its last chat or walk put it, and the HUD comes back over the garden:
// whoever then stands under a column of buttons is brought out beside it, as far as the camera can go, with no task
// claimed.
TEST_P(NextStarBesideTheColumns, WhoeverAStorysEndLeavesUnderAColumnIsBroughtOutBesideIt) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    driver.Settle();
    Node& panel = Game().hud->MetaPanel().GetNode();
    for (const char* button :
         {"StarterPackButton", "GrowthFundButton", "DiamondVaultIconButton", "PermanentEventsButton",
          "BattlePassButton", "BattlePassAnnounceButton", "ShortEventButton"}) {
        panel.Require(button).SetActive(true);
    }
    driver.Wait(0.5);
    const IHudVisibilityManager& hud = Game().hud->HudVisibilityManager();
    const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
    ASSERT_TRUE(people);
    CameraController& camera = *Game().camera;
    StorylineManager& story = *Game().storyline;
    const auto figureOf = [&](CharactersName name) -> const Figure* {
        const AICharacter2DControl* one = people->FindCreated(name);
        return one && one->IsActiveSelf() ? one->GetNode().GetComponentInChildren<Figure>() : nullptr;
    };
    const auto boxOf = [](const Figure& figure) {
        return WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds());
    };
    const auto covers = [](const std::optional<Rect>& column, const Rect& box) {
        return column && !column->Intersection(box).IsEmpty() && column->Intersection(box).Width() > 0.5f &&
               column->Intersection(box).Height() > 0.5f;
    };
    int brought = 0;
    for (const CharactersName name : EnumValues<CharactersName>()) {
        const Figure* figure = figureOf(name);
        if (!figure) continue;
        for (const HudPanelType side : {HudPanelType::Left, HudPanelType::Right}) {
            SCOPED_TRACE(Format("{0} under the {1} column", EnumName(name), EnumName(side)));
            const std::optional<Rect> column = hud.RestingDrawnBox(side);
            ASSERT_TRUE(column);
            const float restingSize = camera.CameraOrthographicSize();
            StartFlow(story.GetStorylineStartCommand());
            driver.Wait(1);
            ASSERT_TRUE(story.HasAnyStartedStory().Value());
            // The story's last look puts the figure where the closing zoom, about the middle of the view, would bring
            // its middle under the column's.
            const Vec2 middle = Vec2(Screen::Size()) / 2.f;
            const float zoom = camera.CameraOrthographicSize() / restingSize;
            const auto zoomedOut = [&](const Rect& box) {
                return Rect{middle + (box.min - middle) * zoom, middle + (box.max - middle) * zoom};
            };
            const Vec2 screenShift = middle + (column->Center() - middle) / zoom - boxOf(*figure).Center();
            const Platform::Camera& view = camera.Camera();
            const Vec2 move = view.ScreenToWorld(middle - screenShift) - view.ScreenToWorld(middle);
            camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(move, 0));
            driver.RunFrames(1);
            if (!covers(column, zoomedOut(boxOf(*figure)))) continue;  // The camera cannot take them there.
            StartFlow(story.GetStorylineEndCommand());
            driver.RunFrames(1);
            ASSERT_FALSE(story.HasAnyStartedStory().Value());
            driver.Wait(2.2);
            const Rect after = boxOf(*figure);
            if (!covers(column, after)) {
                ++brought;
                continue;
            }
            // Left there only where the camera had no more room that way, or someone stands under the other column or
            // would once the view had stepped far enough.
            const bool isPinned = !camera.IsCameraInside(Vec2(side == HudPanelType::Left ? -0.05f : 0.05f, 0));
            const std::optional<Rect> other =
                hud.RestingDrawnBox(side == HudPanelType::Left ? HudPanelType::Right : HudPanelType::Left);
            const float step = side == HudPanelType::Left ? column->max.x - after.min.x : column->min.x - after.max.x;
            bool isAnyoneUnderTheOther = false;
            for (const CharactersName someone : EnumValues<CharactersName>()) {
                const Figure* drawn = figureOf(someone);
                if (!drawn) continue;
                const Rect box = boxOf(*drawn);
                isAnyoneUnderTheOther |=
                    covers(other, box) || covers(other, Rect{box.min + Vec2(step, 0), box.max + Vec2(step, 0)});
            }
            // Or where a star in sight would leave the view's clear part that way.
            bool isStarAtTheEdge = false;
            const Rect clear = hud.ClearArea();
            const float width = Screen::Size().x;
            constexpr float kBob = 16;
            for (const ToDoListTaskData* task : Game().todoList->AvailableTasks().Value()) {
                const auto* item = dynamic_cast<MetaSceneDecorItem*>(
                    Game().metaSceneBridge->GetMetaSceneDecorBaseItemByTaskID(task->ID));
                if (!item || !item->Hud() || !item->Hud()->ToDoStarButton().GetNode().IsActiveInHierarchy()) continue;
                const Rect star = ScreenRect(item->Hud()->ToDoStarButton().GetNode());
                isStarAtTheEdge |= side == HudPanelType::Left
                                       ? star.max.x >= std::min(clear.max.x, width * 0.97f) - kBob
                                       : star.min.x <= std::max(clear.min.x, width * 0.03f) + kBob;
            }
            EXPECT_TRUE(isPinned || isAnyoneUnderTheOther || isStarAtTheEdge)
                << "still under it: " << after.min.x << " to " << after.max.x << " against the column's "
                << column->min.x << " to " << column->max.x;
        }
    }
    EXPECT_GT(brought, 0);
}

// A flow that the idle queue runs just before the step after a story can leave a popup up at the step's turn: once the
// last popup has closed, whoever the story's end left under a column of buttons is brought out beside it all the same.
TEST_P(NextStarBesideTheColumns, APopupUpAtTheStepAfterAStoryOnlyPutsTheStepOff) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    driver.Settle();
    Node& panel = Game().hud->MetaPanel().GetNode();
    for (const char* button : {"StarterPackButton", "GrowthFundButton", "DiamondVaultIconButton"})
        panel.Require(button).SetActive(true);
    driver.Wait(0.5);
    const IHudVisibilityManager& hud = Game().hud->HudVisibilityManager();
    const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
    ASSERT_TRUE(people);
    CameraController& camera = *Game().camera;
    StorylineManager& story = *Game().storyline;
    const Figure* someone = nullptr;
    for (const CharactersName name : EnumValues<CharactersName>()) {
        const AICharacter2DControl* one = people->FindCreated(name);
        if (!someone && one && one->IsActiveSelf()) someone = one->GetNode().GetComponentInChildren<Figure>();
    }
    ASSERT_TRUE(someone);
    const Figure& figure = *someone;
    const auto boxOf = [&figure] { return WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds()); };
    const std::optional<Rect> column = hud.RestingDrawnBox(HudPanelType::Left);
    ASSERT_TRUE(column);
    const auto covered = [&column](const Rect& box) {
        const Rect overlap = column->Intersection(box);
        return !overlap.IsEmpty() && overlap.Width() > 0.5f && overlap.Height() > 0.5f;
    };
    const float restingSize = camera.CameraOrthographicSize();
    StartFlow(story.GetStorylineStartCommand());
    driver.Wait(1);
    ASSERT_TRUE(story.HasAnyStartedStory().Value());
    // The story's last look leaves them where the closing zoom brings her middle under the column's.
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    const float zoom = camera.CameraOrthographicSize() / restingSize;
    const Vec2 screenShift = middle + (column->Center() - middle) / zoom - boxOf().Center();
    const Platform::Camera& view = camera.Camera();
    camera.GetNode().SetPosition(camera.GetNode().Position() +
                                 Vec3(view.ScreenToWorld(middle - screenShift) - view.ScreenToWorld(middle), 0));
    driver.RunFrames(1);
    const Rect zoomedOut{middle + (boxOf().min - middle) * zoom, middle + (boxOf().max - middle) * zoom};
    ASSERT_TRUE(covered(zoomedOut)) << "the camera cannot take them there";
    // Queued while the story plays, a flow opens a popup once the one that the story's end leaves up has closed, and
    // the step after the story, queued behind it, takes its turn with that popup up.
    Popup* next = nullptr;
    Game().gameFlowEnd->DoWhenGameFlowComplete(Action(
        Game().popups->Bind([shown = &next, popups = Game().popups] { *shown = &popups->Show<NoPlacePopup>(); })));
    Popup& first = Game().popups->Show<NoPlacePopup>();
    StartFlow(story.GetStorylineEndCommand());
    driver.RunFrames(1);
    ASSERT_FALSE(story.HasAnyStartedStory().Value());
    driver.Wait(3);
    ASSERT_TRUE(covered(boxOf())) << "the view was framed under the popup";
    first.Close();
    driver.Wait(1);
    ASSERT_TRUE(next && Game().popups->IsAnyPopupShown());
    next->Close();
    driver.Wait(2);
    ASSERT_FALSE(Game().popups->IsAnyPopupShown());
    const Rect after = boxOf();
    EXPECT_FALSE(covered(after)) << "still under it: " << after.min.x << " to " << after.max.x
                                 << " against the column's " << column->min.x << " to " << column->max.x;
}

// A popup that the story's end leaves up, as "Enjoying Tidewater?" is, holds the task's move to the next star too: the
// garden behind it stays as the story left it, and is framed once the popup has closed.
TEST_P(NextStarBesideTheColumns, APopupUpAtTheTasksEndPutsItsMoveOff) {
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    driver.Settle();
    Node& panel = Game().hud->MetaPanel().GetNode();
    for (const char* button : {"StarterPackButton", "GrowthFundButton", "DiamondVaultIconButton"})
        panel.Require(button).SetActive(true);
    driver.Wait(0.5);
    const IHudVisibilityManager& hud = Game().hud->HudVisibilityManager();
    const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
    auto* garden = Game().scene.GetComponentInChildren<MetaController>();
    ASSERT_TRUE(people && garden);
    CameraController& camera = *Game().camera;
    const Figure* someone = nullptr;
    for (const CharactersName name : EnumValues<CharactersName>()) {
        const AICharacter2DControl* one = people->FindCreated(name);
        if (!someone && one && one->IsActiveSelf()) someone = one->GetNode().GetComponentInChildren<Figure>();
    }
    ASSERT_TRUE(someone);
    const Figure& figure = *someone;
    const auto boxOf = [&figure] { return WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds()); };
    const std::optional<Rect> column = hud.RestingDrawnBox(HudPanelType::Left);
    ASSERT_TRUE(column);
    const auto covered = [&column](const Rect& box) {
        const Rect overlap = column->Intersection(box);
        return !overlap.IsEmpty() && overlap.Width() > 0.5f && overlap.Height() > 0.5f;
    };
    // The view left with her middle under the column's, where the move would step her out.
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    const Vec2 screenShift = column->Center() - boxOf().Center();
    const Platform::Camera& view = camera.Camera();
    camera.GetNode().SetPosition(camera.GetNode().Position() +
                                 Vec3(view.ScreenToWorld(middle - screenShift) - view.ScreenToWorld(middle), 0));
    driver.RunFrames(1);
    ASSERT_TRUE(covered(boxOf())) << "the camera cannot take them there";
    const Vec3 left = camera.GetNode().Position();
    Popup& popup = Game().popups->Show<NoPlacePopup>();
    StartFlow(garden->GetTaskCompletePostProcess());
    driver.Wait(2);
    EXPECT_LT(glm::distance(camera.GetNode().Position(), left), 1e-3f) << "the view moved behind the popup";
    popup.Close();
    driver.Wait(2);
    ASSERT_FALSE(Game().popups->IsAnyPopupShown());
    EXPECT_FALSE(covered(boxOf())) << "still under the column once the popup had closed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, NextStarBesideTheColumns,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

INSTANTIATE_TEST_SUITE_P(Shapes, NextStar, testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Tidewater
