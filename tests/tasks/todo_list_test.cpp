/*
 * Plays the to-do list from end to end: which tasks are active, how they are opened and paid for,
 * and what the strip, the popups and the tasks tab show of them. A test usually starts the game,
 * skips to a row of the sheet, lays out the board and inventory, and then acts through taps or by
 * starting a flow itself. Remote values are set before the game starts. Waits give flows and
 * animations time to finish before the saved data, the visible nodes or the analytics events are
 * compared.
 */
#include <map>

#include "board/engine/art/element_view_assets_manager.h"
#include "config/remote/experiments_manager.h"
#include "core/commands/flow.h"
#include "economy/element_info/element_info_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/tasks_manager.h"
#include "tasks/tasks_test.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "ui/popups/popup.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;
using testing::IsEmpty;

class TodoList : public TasksTest {
protected:
    // Any open popup ends the wait, so an earlier one must be closed before this is called. The
    // extra second lets the popup finish appearing before a test taps or measures it.
    void Open(const std::string& id) {
        StartFlow(Todo().CheckTaskInteraction(*Todo().GetTaskData(id)));
        ASSERT_TRUE(driver.WaitUntil([this] { return !driver.Popups().empty(); }));
        driver.Wait(1);
    }
    // Adds both parts, so an expected total holds however the progress data splits it.
    double Experience() const { return Progress().Data().Current() + Progress().Data().Archive(); }

    // Builds a strip on a canvas of its own, apart from the HUD, with the running game's services.
    // The game must have been started, and the board, inventory and saved active tasks set up,
    // before the strip is made if its first look matters.
    ToDoListHudPanel& ShowStrip() {
        Node& canvas = InstantiateText(R"({"components": {"Canvas": {}}})");
        auto& strip = Instantiate<ToDoListHudPanel>("Tasks/ToDoListHudPanel", &canvas);
        strip.Init({*Game().sound, Todo(), *Game().elementViews, *Game().elementInfo, noExperiment}, "");
        return strip;
    }
    // From the front, with "!" after a ready one.
    static Strings Shown(const Node& list) {
        Strings ids;
        for (const auto* item : list.GetComponentsInChildren<ToDoListBaseItem>()) {
            // Items are reused, so inactive ones may remain under the list and are passed over.
            if (item->IsActiveSelf())
                ids.push_back(item->Task().ID + (item->IsCompleteStateActive().Value() ? "!" : ""));
        }
        return ids;
    }

    // Handed to the strip in place of the game's own experiment value; the language test switches
    // it to see both wordings of the button.
    UpdatingValue<bool> noExperiment;
};

// The word "five" is not a number and still yields five rows, while 0 yields one, so the list
// never runs empty because of the limit. The ids jump from 29 to 60 because the rows between are
// still blocked.
TEST_F(TodoList, UnblockedRowsAreActiveUpToTheRemoteLimit) {
    for (const auto& [limit, expected] : {std::pair<std::string, Strings>{"five", {"28", "29", "60", "61", "63"}},
                                          {"2", {"28", "29"}},
                                          {"0", {"28"}}}) {
        // The restart comes before the new remote value and the wait for the game after it, so
        // that each game loads with its own limit. The first pass has no game yet and starts one.
        if (driver.IsStarted()) driver.Restart();
        SetRemote("MaxTasksCount", limit);
        driver.IsStarted() ? AwaitGame() : StartGame();
        SkipTo("28");
        EXPECT_EQ(ActiveIds(), expected) << limit;
    }
}

TEST_F(TodoList, AStarOpensTheTaskAndAClaimPaysAndStartsTheNext) {
    Start();
    SetBoard({{GardeningGloves, 3, 2}});
    // The board was changed behind the stars' back, so they are asked to refresh before one is
    // looked up.
    Todo().UpdateToDoStarButtonsState();
    driver.Wait(1);
    ToDoStarButton* star = Game().toDoStars->TryGetAvailableStarButton();
    ASSERT_TRUE(star);
    Strings settled;
    // Subscribed before the click, since the decor settles during the claim and would otherwise be
    // missed.
    Game().decors->OnVariationChoseCompleted().Subscribe(Bind([&](const std::string& id) { settled.push_back(id); }));
    // Drops the events of the launch, so that the list below holds those of the claim alone.
    driver.TakeEvents();
    star->StarButton().Click();
    driver.Wait(2);
    driver.Tap("CompleteButton");
    driver.Wait(10);

    // The task costs one pair of gloves: of the two at level 3, which is 2 counted from zero, one
    // stays.
    EXPECT_EQ(Board().GetUnitsCount(GardeningGloves, 2), 1);
    EXPECT_EQ(Experience(), 3);
    EXPECT_THAT(ActiveIds(), ElementsAre("2"));
    EXPECT_FALSE(Todo().ToDoStarItemsManager().IsToDoStarAvailable("1"));
    EXPECT_TRUE(Todo().ToDoStarItemsManager().IsToDoStarAvailable("2"));
    EXPECT_THAT(settled, ElementsAre("Path"));
    EXPECT_FALSE(driver.IsBlocked());
    // The text leaves out the first letter to match both "Task" and "main task".
    const std::vector<AnalyticsEvent> events = TakeEvents("ask");
    Strings names;
    for (const AnalyticsEvent& event : events) names.push_back(event.name);
    // This has to be fatal: the table below indexes events up to 4, which exist only if all five
    // names came.
    ASSERT_THAT(names, ElementsAre("Task", "main task completed", "Task_1_Completed", "Task", "main task started"));
    // The count of main tasks already includes the one just completed.
    for (const auto& [event, parameter, value] : std::vector<std::tuple<int, const char*, std::string>>{
             {0, "TaskId", "1"},
             {0, "TaskNo", "1"},
             {0, "TaskState", "Completed"},
             {0, "TaskMainCount", "1"},
             {1, "id", "1"},
             {1, "index", "1"},
             {3, "TaskNo", "2"},
             {3, "TaskState", "Started"},
             {3, "TaskDuration", "0"},
             {4, "id", "2"},
             {4, "index", "1"},
             {4, "duration", "missing"},
         }) {
        EXPECT_EQ(Parameter(events[event], parameter), value) << names[event] << " " << parameter;
    }
}

TEST_F(TodoList, UnitsInTheInventoryAreTakenOnlyAfterAConfirmation) {
    Start();
    SetBoard({});
    Open("1");
    EXPECT_TRUE(driver.ShowsText("0/1"));
    EXPECT_FALSE(driver.FindVisible("CompleteButton"));
    // A tap near the corner lies beside the popup and closes it, so that the next Open waits for a
    // new one.
    driver.Tap(Vec2(10, 10));
    driver.Wait(1);

    Store(GardeningGloves, 3);
    Open("1");
    // Cancelling comes first: the second pass then proves that the task is still unpaid and its
    // popup still open, since it taps CompleteButton again without opening anything. Only the
    // confirmed pass completes the task.
    for (const char* answer : {"CancelButton", "ConfirmButton"}) {
        EXPECT_FALSE(Todo().IsTaskCompleted("1"));
        driver.Tap("CompleteButton");
        driver.Wait(1);
        EXPECT_THAT(driver.Popups(), ElementsAre("TaskDescriptionPopup", "NeedItemsForTaskPopup"));
        driver.Tap(answer);
        driver.Wait(2);
    }
    EXPECT_TRUE(Todo().IsTaskCompleted("1"));
    EXPECT_THAT(Game().inventoryData->Data().StoredItems, IsEmpty());
    EXPECT_THAT(driver.Popups(), IsEmpty());
}

TEST_F(TodoList, PlayLeadsToTheBoardAndAReadyCardBackToTheClaim) {
    Start();
    SkipTo("28");
    // These three units are the whole price of task 28, not of task 29, which is the one opened.
    // The board therefore ends empty after the claim.
    SetBoard({{Wood, 6, 1}, {PaintCan, 5, 2}});
    Open("29");
    driver.Tap("Frame/PlayButton");
    driver.Wait(10);
    ASSERT_TRUE(Game().locations->IsAt(GameLocation::MergeCoreGame));
    // The ready card on the board belongs to task 28. It leads back to the garden with the claim
    // popup open, so CompleteButton can be tapped without another Open.
    driver.Tap("InteractionButton");
    driver.Wait(8);
    EXPECT_TRUE(Game().locations->IsAt(GameLocation::Meta));
    driver.Tap("CompleteButton");
    EXPECT_TRUE(Todo().IsTaskCompleted("28"));
    EXPECT_THAT(Board().GetInteractableUnits(), IsEmpty());
}

TEST_F(TodoList, TheClaimButtonIsATutorialStepThatKeepsThePopupOpen) {
    Start();
    // The fixture marked every tutorial step as seen; the reset makes the claim step due again.
    Game().tutorialData->ResetData();
    SetBoard({{GardeningGloves, 3, 1}});
    Open("1");
    // The same tap closes the popup in other tests. Here the step must hold it open, or
    // CompleteButton would not be there to tap.
    driver.Tap(Vec2(10, 10));
    driver.Wait(1);
    EXPECT_TRUE(Game().tutorial->IsStepInProgress(KeystoneTutorialStepName::FirstTaskComplete));
    driver.Tap("CompleteButton");
    driver.Wait(1);
    EXPECT_TRUE(Game().tutorial->IsStepComplete(KeystoneTutorialStepName::FirstTaskComplete));
}

TEST_F(TodoList, QuittingInTheFrameOfAClaimLosesNothingAndPaysOnce) {
    Start();
    SkipTo("4");
    SetBoard({{GardeningTools, 3, 2}});
    // No frame passes between the start of the claim and the restart, so price, rewards and
    // completion must all be saved at once. The game that comes back shows one of two tools spent,
    // one unit queued and 8 experience; a repeated payment would show in these numbers.
    StartFlow(Todo().GetClaimCommand(*Todo().GetTaskData("4"), Todo().GetFirstDecorPack("4"), false, false));
    RestartGame();
    EXPECT_THAT(ActiveIds(), ElementsAre("5"));
    EXPECT_EQ(Board().GetUnitsCount(GardeningTools, 2), 1);
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 1);
    EXPECT_EQ(Experience(), 8);
}

TEST_F(TodoList, TheLastTaskOfADayEndsItAndFreesTheScreen) {
    Start();
    SkipTo("5");
    // Starting the game may send day events of its own, which must not mix with those of the
    // claim.
    driver.TakeEvents();
    // Task 5 closes the first day, and SkipTo has completed 1 to 4, so this claim alone moves the
    // day number from 1 to 2.
    StartFlow(Todo().GetClaimCommand(*Todo().GetTaskData("5"), nullptr, true, false));
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().dayProgressData->CurrentDayNumber() == 2; }));
    driver.Settle();
    Strings names;
    for (const AnalyticsEvent& event : TakeEvents("day ")) names.push_back(event.name);
    EXPECT_THAT(names, ElementsAre("day completed", "day started"));
    // An animation left on the screen would keep covering it after the day has ended.
    EXPECT_FALSE(driver.FindVisible("TaskRewardAnimation"));
}

TEST_F(TodoList, InTheExperimentASecondPressDoesNotPayAgain) {
    // Set before Start, so that the game launches with the scenario already chosen.
    SetRemote("FTUEExperiment_AbScenario", "B");
    Start();
    SkipTo("4");
    SetBoard({{GardeningTools, 3, 2}});
    // Both presses fall into the same frame. There are tools for two payments, so a second one
    // would not fail for want of units: it would leave no tools and give 16 experience instead of
    // 8.
    for (int press = 0; press < 2; ++press) StartFlow(Todo().CheckTaskInteraction(*Todo().GetTaskData("4")));
    driver.Wait(5);
    EXPECT_THAT(ActiveIds(), ElementsAre("5"));
    EXPECT_EQ(Experience(), 8);
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 1);
    EXPECT_EQ(Board().GetUnitsCount(GardeningTools, 2), 1);
    EXPECT_FALSE(Game().experiments->IsFTUEExperimentActive().Value());
}

// Inside the room, task 9 is active and has its star, while task 10 is listed as disabled until
// its turn comes.
TEST_F(TodoList, TheRoomShowsItsNextTaskBesideTheActiveOne) {
    Start();
    SkipTo("9");
    Game().locations->LocationChangeAction(
        std::make_shared<BuildingLocationData>(GameLocation::Building, MetaSceneZoneName::Room1));
    driver.Wait(5);
    EXPECT_TRUE(Todo().ToDoStarItemsManager().IsToDoStarAvailable("9"));
    EXPECT_THAT(Todo().DisabledRoomTasks(), ElementsAre(Todo().GetTaskData("10")));
}

TEST_F(TodoList, RecoveryCompletesThePassedDaysAndRestoresTheirDecors) {
    Start();
    // The day counter moves on without any task being claimed, which makes the saves disagree.
    // Recovery fills in tasks 1 to 5, the whole first day, and gives the decor of task 5 its first
    // variation, as no player ever chose one.
    Game().dayProgressData->IncrementCompletedDaysCount();
    Todo().RecoverData();
    EXPECT_THAT(Game().todoListData->Data().GetCompletedIds(), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(Todo().GetFirstDecorPack("5")->MetaSceneZoneItemData->ItemVariation.Value(),
              MetaSceneZoneItemVariation::First);
}

TEST_F(TodoList, TheStripCatchesUpAndPutsReadyTasksFirst) {
    Start();
    SkipTo("28");
    SetBoard({{Tools, 2, 1}, {Screws, 3, 1}, {OrangeFlower, 5, 2}});
    Store(OrangeFlower, 5);
    Store(Bench, 4);
    // Plants an outdated list in the saves. The strip first shows what it finds there, leaving out
    // "gone", which is no task, and only then moves to the tasks that are truly active.
    Game().todoListData->ChangeActiveTasks({"89", "gone", "60"});
    ToDoListHudPanel& strip = ShowStrip();
    // Short enough to see the strip before it starts to catch up; the longer wait below covers the
    // whole change.
    driver.Wait(0.9);
    EXPECT_THAT(Shown(strip.GetNode()), ElementsAre("89", "60"));
    driver.Wait(5);
    EXPECT_THAT(Shown(strip.GetNode()), ElementsAre("61!", "29", "28", "60", "63"));
    // The two benches that task 29 asks for: one is stored.
    EXPECT_TRUE(driver.ShowsText("1/2"));
    // The saved list must have caught up as well, or the next strip would begin from the outdated
    // one again.
    EXPECT_EQ(Game().todoListData->Data().ActiveIds, ActiveIds());
    // Each view slides separately from its item, so equal positions mean that the sorting has come
    // to rest.
    for (const auto* item : strip.ToDoListBaseItems())
        EXPECT_EQ(item->Require("View").Position(), item->GetNode().Position());
}

// A ready card's button says "Go", or "Claim" in the trial, in every language: its words keep a quarter of its height
// off each round end at no less than the least size, and the button, grown for them, keeps clear of the card's things.
TEST_F(TodoList, AReadyCardsButtonSaysItsWordWholeInEveryLanguage) {
    Start();
    SkipTo("28");
    SetBoard({{Tools, 2, 1}, {Screws, 3, 1}, {OrangeFlower, 5, 2}});
    Store(OrangeFlower, 5);
    ToDoListHudPanel& strip = ShowStrip();
    driver.Wait(5);
    ToDoListBaseItem* card = nullptr;
    for (ToDoListBaseItem* item : strip.ToDoListBaseItems()) {
        // An unused item has no task to ask for, so IsInitialized is checked before Task.
        if (item->IsInitialized() && item->IsCompleteStateActive().Value() && item->Task().ID == "61") card = item;
    }
    ASSERT_TRUE(card) << "task 61 is not ready";
    const Node& button = card->InteractionButton().GetNode();
    for (const std::string& language : Translations::Languages()) {
        Translations::SetLanguage(language);
        for (const bool isTrial : {false, true}) {
            noExperiment = isTrial;
            // The new language and wording reach the card only when its state is checked again,
            // and the layout is rebuilt at once so that the bounds below belong to the new text.
            card->CheckState();
            RebuildLayout(card->GetNode());
            const Label& words = button.Require<Label>("Label");
            SCOPED_TRACE(Format("\"{0}\" in {1}", words.Text(), language));
            ASSERT_TRUE(button.IsActiveInHierarchy());
            const Rect text = words.WorldBounds(), face = button.WorldRect();
            // On a button 40 high the words must stay 10 away from each end; half a unit is
            // allowed for rounding.
            const float end = face.Height() / 4;
            EXPECT_TRUE(text.min.x >= face.min.x + end - 0.5f && text.max.x <= face.max.x - end + 0.5f)
                << "runs into the round ends: " << text.min.x - face.min.x << " and " << face.max.x - text.max.x
                << " from them, of " << face.Height() << " high";
            // The least size is 28, less a little for float rounding.
            EXPECT_GE(words.ShownFontSize(), 27.99f);
            EXPECT_TRUE(words.Fits());
            for (const Node* thing : card->Require("Elements").Children()) {
                // Hidden things take up no visible room, so the button may lie over them.
                if (thing->IsActiveSelf()) EXPECT_GE(face.min.x, thing->WorldRect().max.x) << "over " << thing->Path();
            }
            EXPECT_LE(face.max.x, card->GetNode().WorldRect().max.x) << "past the card's end";
        }
    }
    // The language is shared by the whole process, so later tests would otherwise read the last
    // one tried here.
    Translations::SetLanguage("en");
    noExperiment = false;
}

// A level reached on the board, through the level-up popup, readies its task in the board's strip at once.
TEST_F(TodoList, ALevelTaskInTheBoardsStripIsReadyOnceItsLevelIsReached) {
    Start();
    SkipTo("28");
    const int target = Todo().GetTaskData("63")->TargetLevel();
    // One level short, past the levels that open other features.
    while (Progress().Data().Level().Value() < target - 1) ASSERT_TRUE(Progress().LevelUp());
    // The board is entered only now, so that its strip starts out with the task one level short.
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    driver.Settle();
    // Searches the scene afresh on each call, since sorting and reuse may hand the task to another
    // item. Items without a task or out of sight are skipped.
    const auto card = [this]() -> const ToDoListBaseItem* {
        for (const auto* item : Game().scene.GetComponentsInChildren<ToDoListBaseItem>()) {
            if (item->IsInitialized() && item->Task().ID == "63" && item->GetNode().IsActiveInHierarchy()) return item;
        }
        return nullptr;
    };
    ASSERT_TRUE(driver.WaitUntil([&] { return card() != nullptr; }, 5));
    // The strip has sorted itself, and waits.
    driver.Wait(5);
    // Shows that the card is not ready one level early; otherwise the check after LevelUp would
    // prove nothing.
    EXPECT_FALSE(card()->IsCompleteStateActive().Value());
    ASSERT_TRUE(Progress().LevelUp());
    EXPECT_TRUE(driver.WaitUntil([&] { return card()->IsCompleteStateActive().Value(); }, 2));
}

// The corner of a reward's picture: what energy and coins are worth, and how many chests (an entry gives one).
TEST_F(TodoList, ACardAndThePopupSayWhatARewardIsWorth) {
    Start();
    SkipTo("28");
    ToDoListHudPanel& strip = ShowStrip();
    driver.Wait(5);
    std::map<std::string, std::string> corners;
    for (const auto* item : strip.ToDoListBaseItems()) {
        const Node& count = item->Require("RewardImage/Count");
        // A hidden corner is recorded as empty text, so it would differ from every expected entry.
        corners[item->Task().ID] = count.IsActiveInHierarchy() ? count.Require<Label>("Label").Text() : "";
    }
    EXPECT_EQ(corners,
              (std::map<std::string, std::string>{{"28", "40"}, {"29", "20"}, {"60", "1"}, {"61", "16"}, {"63", "1"}}));
    Open("29");
    const Node* popup = driver.FindVisible("TaskDescriptionPopup");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Require("Rewards/Icon/Count").IsActiveInHierarchy());
    // The popup must give the same 20 for task 29 as its card does.
    EXPECT_EQ(popup->Require("Rewards/Icon/Count").Require<Label>("Label").Text(), "20");
}

// It has no close button: a tap beside it closes it, and it says so while it may.
TEST_F(TodoList, TheTaskPopupSaysThatATapBesideItClosesIt) {
    Start();
    SkipTo("9");
    Open("9");
    const Node* popup = driver.FindVisible("TaskDescriptionPopup");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(driver.FindVisible("TaskDescriptionPopup/CloseButton"));
    EXPECT_TRUE(driver.ShowsText(Translate("TaskDescriptionPopup/TapOutside")));
    const Rect frame = ScreenRect(popup->Require("Frame"));
    // The y axis points up, so this is 40 below the middle of the frame's lower edge.
    driver.Tap(Vec2(frame.Center().x, frame.min.y - 40));
    driver.Wait(2);
    EXPECT_THAT(driver.Popups(), IsEmpty());
}

// The HUD hides its day bar while the popup is open and brings it back as the popup closes: the popup's own bar stands
// in the same place, so that the two are one bar throughout and never two over each other.
TEST_F(TodoList, ThePopupsDayBarStandsWhereTheHudsOwnDoesAtEveryShape) {
    Start();
    SkipTo("9");
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        SCOPED_TRACE(Format("{0}x{1}", screen.x, screen.y));
        Screen::Resize(screen);
        driver.Wait(1);
        // Measured before the popup opens, because the HUD's bar is hidden from then on.
        const Rect hud = ScreenRect(Game().hud->Require("DayProgressContainer/Bar"));
        Open("9");
        const Node* popup = driver.FindVisible("TaskDescriptionPopup");
        ASSERT_TRUE(popup);
        const Rect own = ScreenRect(popup->Require("DayProgress/Bar"));
        EXPECT_NEAR(own.min.x, hud.min.x, 1);
        EXPECT_NEAR(own.min.y, hud.min.y, 1);
        EXPECT_NEAR(own.Width(), hud.Width(), 1);
        EXPECT_NEAR(own.Height(), hud.Height(), 1);
        const Rect frame = ScreenRect(popup->Require("Frame"));
        driver.Tap(Vec2(frame.Center().x, frame.min.y - 40));
        // The popup must be gone before the next shape, or Open would take the old one for the
        // new.
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Popups().empty(); }, 3));
    }
}

TEST_F(TodoList, AReturningTaskGetsAnItemThatIsInUse) {
    Start();
    ToDoListHudPanel& strip = ShowStrip();
    driver.Wait(2);
    // Gives the item back while its task is still active, so the update has to find an item for a
    // task that returns. The list must then hold one item that is initialized, not the disposed
    // one.
    strip.ToDoListBaseItems().front()->Dispose();
    strip.UpdateItemsView();
    driver.Wait(2);
    ASSERT_EQ(strip.ToDoListBaseItems().size(), 1u);
    EXPECT_TRUE(strip.ToDoListBaseItems().front()->IsInitialized());
}

TEST_F(TodoList, TheTabCountsOnlyTheBoardAndStartsAPickedTaskAfterClosing) {
    Start();
    SkipTo("28");
    SetBoard({{Bench, 6, 1}, {Detergent, 6, 2}, {Wood, 6, 1}});
    // A stored paint can does not make task 28 ready in the tab, while task 60 is ready from the
    // board alone and moves to the front.
    Store(PaintCan, 5);
    // Twice, since the popup and its items are kept from one opening to the next.
    for (const bool picks : {false, true}) {
        Game().tasks->ShowTasksPopup(TaskTabType::ToDoTask);
        driver.Wait(1);
        EXPECT_FALSE(driver.FindVisible("ToDoTab"));
        // The popup comes up on its daily page, so the list is reached by a tap.
        driver.Tap("ToDoTabButton");
        driver.Wait(4);
        EXPECT_THAT(Shown(*driver.FindVisible("ToDoTab")), ElementsAre("60!", "28", "29", "61", "63"));
        EXPECT_FALSE(driver.FindVisible("ToDoTab/Empty"));
        driver.Tap(picks ? "ToDoTab/InteractionButton" : "CloseButton");
        driver.Wait(6);
        // After a pick only the task's own popup is left: the tasks popup closes before the task
        // starts.
        EXPECT_EQ(driver.Popups(), picks ? Strings{"TaskDescriptionPopup"} : Strings{});
    }
}

// A short list leaves no empty panel under it; the daily page, which the frame was drawn for, fills it again.
TEST_F(TodoList, TheTasksPopupEndsBelowTheLastTaskOfAShortList) {
    Start();
    Game().tasks->ShowTasksPopup(TaskTabType::ToDoTask);
    driver.Wait(1);
    const Node& frame = driver.TopPopup()->PopupContent();
    // Taken on the daily page, before the tab changes the frame, to compare with the second
    // opening.
    const float dailyHeight = ScreenRect(frame).Height();
    driver.Tap("ToDoTabButton");
    driver.Wait(4);
    const Node* lowest = nullptr;
    for (const Node* row : driver.FindVisible("ToDoTab/List/Content/Tasks")->Children()) {
        if (row->IsActiveInHierarchy() && (!lowest || ScreenRect(*row).min.y < ScreenRect(*lowest).min.y)) lowest = row;
    }
    ASSERT_TRUE(lowest);
    const float under = ScreenRect(*lowest).min.y - ScreenRect(frame).min.y;
    // Turns the frame's own units into screen units. If a frame 600 wide covers 300 on the screen,
    // the scale is 0.5 and the gap may be at most 50.
    const float scale = ScreenRect(frame).Width() / frame.Size().x;
    EXPECT_GT(under, 0) << "the last task runs out of the frame";
    EXPECT_LT(under, 100 * scale) << "an empty panel under the last task";
    // Opened again, on the daily page: the popup keeps its frame from one opening to the next.
    driver.Tap("CloseButton");
    driver.Wait(2);
    Game().tasks->ShowTasksPopup(TaskTabType::ToDoTask);
    driver.Wait(1);
    EXPECT_NEAR(ScreenRect(driver.TopPopup()->PopupContent()).Height(), dailyHeight, 1);
}

TEST_F(TodoList, TheTabSaysSoWhenEveryTaskIsDone) {
    Start();
    // No task has this id, so SkipTo runs through the whole sheet and completes everything.
    SkipTo("the end");
    ASSERT_TRUE(Todo().AvailableTasks().Value().empty());
    Game().tasks->ShowTasksPopup(TaskTabType::ToDoTask);
    driver.Wait(1);
    driver.Tap("ToDoTabButton");
    driver.Wait(2);
    EXPECT_TRUE(driver.FindVisible("ToDoTab/Empty"));
    EXPECT_TRUE(driver.ShowsText(Translate("TasksPopup/ToDoEmpty")));
}

}  // namespace
}  // namespace Tidewater
