// The plain event in the whole game: its start, its experience levels and claims, and its deliveries.
#include "board/engine/cells/frames_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "events/plain/plain_event_manager.h"
#include "events/plain/plain_event_progress_items.h"
#include "events/plain/plain_event_task_item.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "scenes/board/board_session.h"
#include "story/actions/storyline_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// Plays the event inside a running game: a driver restarts it, feeds it a remote record, taps
// buttons and moves the clock. The fixture starts an event either through that record, with its
// showcase, or directly in the saved data, without one. Most tests then swap in small tables and
// start the event again, because offers and level entries are laid out at the start. Experience
// and deliveries are commands that take time to run, so a wait comes before the results are read.
// The last test needs no game and checks the arithmetic of the level track.
constexpr int64_t kGameStart = 639159048000000000;  // 2026-06-01 10:00:00, where the virtual clock begins.

std::string Record(std::string id, int index = 2, double startHours = -1, double days = 10, int minLevel = 1) {
    // Ten million ticks make a second. The cast cuts the hours down to whole seconds before
    // multiplying, so minus 1 hour becomes minus 3600 seconds, or minus 36,000,000,000 ticks, with
    // no rounding of the large number.
    const int64_t start = kGameStart + static_cast<int64_t>(startHours * 3600) * 10'000'000;
    // Doubled braces stand for single ones in the result. The index is written in quotes, as text,
    // which the settings accept as well as a number.
    return Format(R"({{"ID":"{0}","Index":"{1}","StartDate":{2},"DurationInDays":{3},"UserProgressMinLevel":{4}}})", id,
                  index, start, days, minLevel);
}

// The items a task asks for are left empty, so a task made here can be delivered as soon as it is
// on offer, without any units on the board. Tests that need units fill them in.
PlainEventTasksServerData Task(std::string id, PlainEventTaskType type, std::vector<std::string> blockers,
                               double xp = 10) {
    PlainEventTasksServerData task;
    task.ID = std::move(id);
    task.TaskType = type;
    task.BlockersId = std::move(blockers);
    task.RewardXp = xp;
    task.RewardsData.ElementItems = {{UnitType::BronzeCoins, 2, 3}};
    return task;
}

class PlainEvent : public GameTest {
protected:
    // A cast to a reference throws if the game holds some other type, so a test stops here and
    // does not go on with a null pointer.
    PlainEventManager& Event() { return dynamic_cast<PlainEventManager&>(*Game().plainEvent); }
    PlainEventTasksServerDataContainer& Tasks(int index = 2) {
        // Looked up anew on each call, so a helper used after a restart reads the tables of the
        // game that runs then.
        return Game().serverData->GetData<PlainEventTasksServerDataContainer>(std::to_string(index));
    }
    PlainEventProgressServerDataContainer& Levels(int index = 2) {
        return Game().serverData->GetData<PlainEventProgressServerDataContainer>(std::to_string(index));
    }
    // The tutorials hold back what waits for the game to be idle, until the player has followed them.
    void StartWithRecord(const std::string& record) {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
        // The completed tutorial steps are saved, so the game that comes up after the restart no
        // longer holds the event back for them.
        driver.Restart();
        // Set between the restart and the wait for the game, so that this start already reads it.
        // The first start above ran without it.
        SetRemote("PlainEventActivationRemoteData", record);
        AwaitGame();
        driver.Wait(3);
    }
    // An event that runs for a day from an hour ago, started without its story; the remote record names it, but no
    // player could start it again.
    void StartQuietly() {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
        // The shipped record, long over, is no event of this player's: it must not use up the end screen.
        ASSERT_FALSE(Event().DataManager().Data().IsCompleteFlowShown);
        const std::string record = Record("DirovuzeVoriri", 2, -1, 1, 99);
        // The same text serves the saved event and the remote record, so the next start finds the
        // running event named there and has no reason to replace it. Begun an hour ago for one
        // day, it has 23 hours left, which is why the tests end it by moving the clock a full day.
        Event().DataManager().StartPlainEvent(
            PlainEventSettingsData(FromJsonText<PlainEventSettingsDataSaveFormat>(record)));
        driver.Restart();
        SetRemote("PlainEventActivationRemoteData", record);
        AwaitGame();
        driver.Wait(3);
        ASSERT_TRUE(Event().ActivationManager().IsActive());
        ASSERT_TRUE(driver.Popups().empty());
    }
    int SentWith(const std::string& name, const std::string& parameter, const std::string& value) {
        int count = 0;
        // Taking the events also empties the list, so a second call counts just what was sent
        // since the first. An event counts if it carries the parameter with exactly this value;
        // one without the parameter is passed over.
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            const AnalyticsValue* found = event.parameters.Find(parameter);
            if (event.name == name && found && found->ToString() == value) ++count;
        }
        return count;
    }
};

TEST_F(PlainEvent, StartsOnceForANewIdAndSaysSoToBothBackEnds) {
    StartWithRecord(Record("DirovuzeVoriri"));
    EXPECT_TRUE(Event().ActivationManager().IsActive());
    // One event for each of the two back ends, which is why the counts of sent events in these
    // tests come in twos.
    EXPECT_EQ(SentWith("plain event state", "pe status", "started"), 2);
    // Compared with the shipped table instead of a fixed number, so a change to the sheet does not
    // break the test.
    EXPECT_EQ(Event().DataManager().Data().ProgressData->LevelsData.size(), Levels().Rewards().size());
    EXPECT_GT(Event().DataManager().Data().ProgressData->Max(), 0);
    // An Index the game has no tables for neither starts nor announces.
    driver.Restart();
    SetRemote("PlainEventActivationRemoteData", Record("Other", 9, 5));
    AwaitGame();
    driver.Wait(3);
    EXPECT_EQ(Event().EventId(), "DirovuzeVoriri");
    EXPECT_TRUE(Event().GetNotificationsData().empty());
}

TEST_F(PlainEvent, ARunningEventGivesWayAtTheNextStartToOneOfAnotherIndexQuietly) {
    StartWithRecord(Record("DirovuzeVoriri"));
    ASSERT_TRUE(Event().ActivationManager().IsActive());
    // Throws away the "started" events of the first event. Without this the count of zero further
    // down would find them.
    driver.TakeEvents();
    driver.Restart();
    SetRemote("PlainEventActivationRemoteData", Record("HarbourLights", 1));
    AwaitGame();
    driver.Wait(3);
    const PlainEventData& data = Event().DataManager().Data();
    EXPECT_EQ(data.SettingsData.ID(), "HarbourLights");
    EXPECT_EQ(data.SettingsData.Index(), 1);
    // The event that gave way keeps its entry in the list, and the new one is added behind it.
    ASSERT_EQ(data.PlainEvents.size(), 2u);
    EXPECT_TRUE(data.PlainEvents.back()->IsActive.Value());
    // The level entries have to come from the tables of index 1. Entries left over from index 2
    // would belong to another sheet.
    EXPECT_EQ(data.ProgressData->LevelsData.size(), Levels(1).Rewards().size());
    EXPECT_EQ(SentWith("plain event state", "pe status", "started"), 0) << "no story and no analytics";
    EXPECT_TRUE(driver.Popups().empty());
    // Another id of the same Index changes nothing while an event runs.
    driver.Restart();
    SetRemote("PlainEventActivationRemoteData", Record("Elsewhere", 1));
    AwaitGame();
    driver.Wait(3);
    EXPECT_EQ(Event().EventId(), "HarbourLights");
}

TEST_F(PlainEvent, AnEndedEventIsCompletedAtEveryStartAndItsEndShownOnceAboveLevelZero) {
    StartQuietly();
    // Uses the shipped table, so the amount is simply meant to be ample; the assertion below makes
    // sure it did bring a level.
    StartFlow(Event().ProgressManager().IncrementProgress(1000));
    driver.Wait(1);
    ASSERT_GT(Event().ProgressManager().Level().Value(), 0);
    // Clears what the rise in level sent, before the clock is moved past the end.
    driver.TakeEvents();
    Clock::ShiftLocalTime(86400);
    ASSERT_TRUE(
        driver.WaitUntil([this] { return driver.Popups() == std::vector<std::string>{"PlainEventShowcasePopup"}; }, 5));
    EXPECT_EQ(SentWith("plain event state", "pe status", "completed"), 2);
    EXPECT_FALSE(Event().DataManager().Data().PlainEvents.back()->IsActive.Value());
    driver.Wait(1);
    // One popup serves both the start and the end. GreatButton belongs to the end and ShowButton
    // to the start, so the pair tells which of the two is on screen.
    EXPECT_TRUE(driver.FindVisible("GreatButton"));
    EXPECT_FALSE(driver.FindVisible("ShowButton"));
    // The popup is open and the end does not yet count as shown. Closing it is what sets the flag,
    // so a player who leaves before that has not used it up.
    EXPECT_FALSE(Event().DataManager().Data().IsCompleteFlowShown);
    driver.Tap("GreatButton");
    driver.Wait(1);
    EXPECT_TRUE(driver.Popups().empty());
    EXPECT_TRUE(Event().DataManager().Data().IsCompleteFlowShown);

    // Nothing marks the completion as done: each start sends it again, but the end is shown once.
    driver.Restart();
    AwaitGame();
    driver.Wait(3);
    EXPECT_EQ(SentWith("plain event state", "pe status", "completed"), 2);
    EXPECT_TRUE(driver.Popups().empty());
}

TEST_F(PlainEvent, AnEventEndedAtLevelZeroShowsNoEndYetCountsItShown) {
    StartQuietly();
    Clock::ShiftLocalTime(86400);
    driver.Wait(3);
    EXPECT_TRUE(driver.Popups().empty());
    // With no level reached there is no popup to close, so the flag is set without one.
    EXPECT_TRUE(Event().DataManager().Data().IsCompleteFlowShown);
}

TEST_F(PlainEvent, ARemoteRecordThatIsNoJsonStartsNothingAndSaysWhy) {
    StartWithRecord("{broken");
    EXPECT_FALSE(Event().ActivationManager().IsActive());
    EXPECT_TRUE(Event().GetNotificationsData().empty());
    // A record that cannot be read must leave no entry behind, not even an inactive one.
    EXPECT_TRUE(Event().DataManager().Data().PlainEvents.empty());
    // Every reading says so, until a readable record takes its place.
    driver.Restart();
    // Starts 50 hours ahead, so a successful reading shows up as one announcement while no event
    // is running.
    SetRemote("PlainEventActivationRemoteData", Record("DirovuzeVoriri", 2, 50));
    AwaitGame();
    EXPECT_EQ(Event().GetNotificationsData().size(), 1u);
    // The text that failed to parse is repeated in the message just as it was received.
    ExpectError(
        "PlainEventActivationManager -> Remote data from key PlainEventActivationRemoteData -> {broken failed "
        "to parse!\n");
}

TEST_F(PlainEvent, TheShowcaseOfAStartClosesItselfWhenTheEventEnds) {
    // An hour ago, for an hour and a minute.
    StartWithRecord(Record("DirovuzeVoriri", 2, -1, 61.0 / 60 / 24));
    ASSERT_EQ(driver.Popups(), std::vector<std::string>{"PlainEventShowcasePopup"});
    EXPECT_TRUE(driver.FindVisible("ShowButton"));
    EXPECT_TRUE(driver.FindVisible("TimerContainer"));
    EXPECT_FALSE(driver.FindVisible("GreatButton"));
    // Two minutes carry the clock past the one that was left. Nothing is tapped, so the popup has
    // to notice the end by itself.
    Clock::ShiftLocalTime(120);
    driver.Wait(2);
    EXPECT_NE(driver.Popups(), std::vector<std::string>{"PlainEventShowcasePopup"});
}

TEST_F(PlainEvent, AnEventThatStartsLaterIsAnnouncedByItsTitle) {
    StartWithRecord(Record("DirovuzeVoriri", 2, 50));
    ASSERT_FALSE(Event().ActivationManager().IsActive());
    const std::vector<NotificationData> announced = Event().GetNotificationsData();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Key, NotificationsKey::PlainEventStart);
    EXPECT_EQ(announced[0].TimeType, NotificationsTimeType::CallToAction);
    EXPECT_TRUE(announced[0].IsDayCountLimitIgnored);
    // Reckoned from the beginning of the game's clock, not from the present moment, since the
    // driver has already let some seconds pass.
    EXPECT_EQ(announced[0].FireDateTime, DateTime(kGameStart).AddHours(50));
    EXPECT_EQ(announced[0].AdditionalData, "Village Orders") << "the translation of the event's showcase title";
}

TEST_F(PlainEvent, LevelsRiseByTheTableAndEachRewardIsClaimedOnce) {
    StartWithRecord(Record("DirovuzeVoriri"));
    Levels().SetData({{1, 100, R"({"RewardType":1,"CurrencyType":1,"Currency":"250"})"},
                      {2, 200, R"({"RewardType":0,"UnitType":"BrownChest","UnitLevel":1})"},
                      {3, 300, "{broken"}});
    // The event began with the shipped table, so its bar still has that table's size. This brings
    // it in line with the first of the new rows.
    Event().DataManager().SetMaxProgress(100);
    driver.TakeEvents();
    // 100 of the 250 pay for level 1, and the other 150 go into the next bar of 200.
    StartFlow(Event().ProgressManager().IncrementProgress(250));
    driver.Wait(0.5);
    const PlainEventProgressData& progress = *Event().DataManager().Data().ProgressData;
    EXPECT_EQ(progress.Level().Value(), 1);
    EXPECT_EQ(Format("{0}/{1}", progress.Current(), progress.Max()), "150/200");
    EXPECT_EQ(SentWith("plain event progress", "pe progress level", "1"), 2);
    EXPECT_TRUE(Event().DataManager().HasNotification());

    const Currency coins = Game().currencies->Balance(CurrencyType::SoftCurrency).Value();
    // Starts as true, so a false afterwards also proves that the callback ran.
    bool wasDecor = true;
    // The second claim finds the entry already claimed. The balance may therefore rise by 250
    // once, not by 500.
    for (int tap = 0; tap < 2; ++tap) {
        Event().ProgressManager().ClaimReward(0, Bind([&wasDecor](bool isDecor) { wasDecor = isDecor; }));
    }
    EXPECT_EQ(Game().currencies->Balance(CurrencyType::SoftCurrency).Value(), coins + Currency(250));
    EXPECT_FALSE(wasDecor);
    EXPECT_FALSE(Event().DataManager().HasNotification());

    // 150 in the bar and 400 more make 550. Level 2 takes 200, the last bar takes its 300, and the
    // 50 that remain wait in the archive, as three rows allow no level above 2.
    StartFlow(Event().ProgressManager().IncrementProgress(400));
    driver.Wait(0.5);
    EXPECT_EQ(progress.Level().Value(), 2);
    EXPECT_EQ(progress.Current(), 300);
    EXPECT_EQ(progress.Archive(), 50);
    Event().ProgressManager().ClaimReward(1, Bind([](bool) {}));
    // The reward of level 1 is a chest, which goes to the queue of units and not to the
    // currencies.
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 1);
    // A reward that cannot be read pays nothing, and is marked claimed.
    Event().ProgressManager().ClaimReward(2, Bind([](bool) {}));
    ExpectError("{broken\n");
    EXPECT_TRUE(Event().DataManager().Data().ProgressData->LevelsData[2]->IsClaimed.Value());
}

TEST_F(PlainEvent, EachStepOfExperienceIsHeardAndAClaimPaysItsKindOfReward) {
    StartWithRecord(Record("DirovuzeVoriri"));
    Levels().SetData({{1, 10, R"({"RewardType":0,"UnitType":"Diamonds","UnitLevel":3})"},
                      {2, 10, R"({"RewardType":2,"ID":"7"})"},
                      {3, 10, ""}});
    // Starting again with the same settings lays out three entries and a bar of 10 from the rows
    // just set. The subscription comes after this, so the start is not counted among the changes.
    Event().DataManager().StartPlainEvent(Event().DataManager().Data().SettingsData);
    int changes = 0;
    Event().ProgressManager().OnRewardsStateChanged().Subscribe(Bind([&changes] { ++changes; }));
    StartFlow(Event().ProgressManager().IncrementProgress(0));
    EXPECT_EQ(changes, 1) << "nothing to add is heard too";
    // Two levels at once, a step each, and the top level keeps what does not fit.
    StartFlow(Event().ProgressManager().IncrementProgress(35));
    driver.Wait(0.5);
    EXPECT_EQ(changes, 4);
    const PlainEventProgressData& progress = *Event().DataManager().Data().ProgressData;
    EXPECT_EQ(progress.Level().Value(), 2);
    EXPECT_EQ(progress.Current(), 10);
    EXPECT_EQ(progress.Archive(), 5);

    struct Claim {
        int level;
        bool isDecor;
        int queued;
    };
    const int queuedBefore = Game().unitsQueue->GetUnitsCount();
    for (const Claim claim : {Claim{0, false, 1}, Claim{1, true, 1}, Claim{2, false, 1}}) {
        // Empty until the callback answers, so a claim that never calls back differs from both
        // true and false and fails the check.
        std::optional<bool> wasDecor;
        Event().ProgressManager().ClaimReward(claim.level, Bind([&wasDecor](bool isDecor) { wasDecor = isDecor; }));
        EXPECT_EQ(wasDecor, claim.isDecor) << claim.level;
        // The queue is compared with its length before the first claim. The unit of level 0
        // accounts for the 1 in all three cases; the decor and the empty reward add nothing.
        EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), queuedBefore + claim.queued) << claim.level;
        EXPECT_TRUE(progress.LevelsData[claim.level]->IsClaimed.Value()) << claim.level;
    }
    const auto unit = Game().unitsQueue->GetFirstUnit();
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->Matches(UnitType::Diamonds, 2)) << "the reward's level counts from 1";
}

TEST_F(PlainEvent, BlockersOpenInOrderAndRepeatableTasksLoop) {
    StartWithRecord(Record("DirovuzeVoriri"));
    // A blocker of "0" leaves a task open from the start, while any other id holds it until that
    // task is delivered. Both repeatable tasks wait for P2, which waits for P1.
    Tasks().SetData({Task("P1", PlainEventTaskType::Primary, {"0"}), Task("P2", PlainEventTaskType::Primary, {"P1"}),
                     Task("R1", PlainEventTaskType::Repeatable, {"P2"}),
                     Task("R2", PlainEventTaskType::Repeatable, {"P2"}),
                     Task("S1", PlainEventTaskType::Secondary, {"0"})});
    PlainEventsTasksManager& tasks = Event().TasksManager();
    const auto offered = [&tasks] {
        std::vector<std::string> ids;
        for (const auto* task : tasks.AvailableTasks()) ids.push_back(task->ID);
        return ids;
    };
    const auto deliver = [&](const std::string& id) {
        const PlainEventTasksServerData* task = tasks.GetTaskData(id);
        ASSERT_NE(task, nullptr) << id;
        // A double tap delivers once.
        const CommandPtr first = tasks.CheckTaskInteraction(*task);
        const CommandPtr second = tasks.CheckTaskInteraction(*task);
        StartFlow(first);
        StartFlow(second);
        driver.Wait(0.5);
    };
    // Offers are worked out from the table at the start, so the event begins again now that the
    // rows are in place.
    Event().DataManager().StartPlainEvent(Event().DataManager().Data().SettingsData);
    EXPECT_THAT(offered(), testing::ElementsAre("P1", "S1"));
    // A row that is not on offer is not delivered.
    StartFlow(tasks.CheckTaskInteraction(*tasks.GetTaskData("P2")));
    driver.Wait(0.5);
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 0);
    EXPECT_FALSE(tasks.IsTaskCompleted("P2"));
    // Saved ids that the table no longer has are passed over.
    EXPECT_EQ(tasks.GetTaskData(std::vector<std::string>{"gone", "P1"}).size(), 1u);

    deliver("P1");
    EXPECT_THAT(offered(), testing::ElementsAre("P2", "S1"));
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 1) << "one unit for a reward record of count 3";
    deliver("P2");
    EXPECT_THAT(offered(), testing::ElementsAre("R1", "R2", "S1")) << "a secondary row does not hold the loop back";
    // Leaves the events of P1 and P2 out of the count at the end.
    driver.TakeEvents();
    deliver("R1");
    deliver("R2");
    // The loop starts over once both repeatable tasks are delivered. S1 was on offer all along and
    // keeps its place, so the returning pair lines up behind it.
    EXPECT_THAT(offered(), testing::ElementsAre("S1", "R1", "R2")) << "in the order they were offered";
    EXPECT_EQ(Event().DataManager().Data().PlainEventTasksData.RepeatableTasksResetCount, 1);
    EXPECT_EQ(SentWith("plain event task", "pe task loop", "1"), 2);
}

TEST_F(PlainEvent, TheBoardMarksTheUnitsThatAnOfferedTaskNeedsWhileTheEventRuns) {
    StartQuietly();
    driver.Tap("PlayButton");
    driver.Settle();
    const BoardSession* board = OpenBoard(driver);
    ASSERT_TRUE(board);
    const auto units = board->frames->GetAllUnits<KeystoneUnit>();
    // A locked unit could not serve a task, so the first unlocked one on the board is taken,
    // whatever its type and level.
    const auto found = std::ranges::find_if(units, [](const KeystoneUnit* unit) { return unit->Data().IsUnlocked(); });
    ASSERT_NE(found, units.end());
    const KeystoneUnit& unit = **found;
    const MergeableStorableData& data = unit.Data();
    PlainEventTasksServerData task = Task("Need", PlainEventTaskType::Primary, {"0"});
    // The unit's own level counts from 0 and the table's from 1, so the 1 is added to ask for
    // exactly this unit.
    task.TaskItemsData.ElementItems = {{data.UnitType, data.Level + 1, 1}};
    // Asks for a unit one level higher and is blocked by the first task as well, so it must not be
    // ready for its claim.
    PlainEventTasksServerData other = Task("Other", PlainEventTaskType::Primary, {"Need"});
    other.TaskItemsData.ElementItems = {{data.UnitType, data.Level + 2, 1}};
    Tasks().SetData({task, other});
    Event().DataManager().StartPlainEvent(Event().DataManager().Data().SettingsData);
    PlainEventsTasksManager& tasks = Event().TasksManager();
    EXPECT_TRUE(tasks.IsUnitValidForTask(unit)) << "the table counts levels from 1";
    EXPECT_TRUE(tasks.IsTaskValidForClaim(*tasks.GetTaskData("Need")));
    EXPECT_FALSE(tasks.IsTaskValidForClaim(*tasks.GetTaskData("Other")));

    // Built anew, the unit wears the event's mark.
    Game().locations->LocationChangeAction(std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr));
    driver.Wait(2);
    driver.Settle();
    driver.Tap("PlayButton");
    driver.Settle();
    const auto again = OpenBoard(driver)->frames->GetAllUnits<KeystoneUnit>();
    // The rebuilt units are new objects, so the one from before is found by its id and not by its
    // address.
    const auto marked = std::ranges::find_if(
        again, [&data](const KeystoneUnit* unit) { return unit->Data().UniqueId == data.UniqueId; });
    ASSERT_NE(marked, again.end());
    const Node* mark = (*marked)->GetNode().Find("PlainEventCheckmark");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->IsActiveInHierarchy());
    // The task's card on the strip offers its button in the place of its rewards, which would lie under it.
    int ready = 0;
    // A card may be hidden or have no button to offer, and both kinds are skipped. What is left
    // must be the card of "Need" alone.
    for (const PlainEventTaskItem* card : Game().scene.GetComponentsInChildren<PlainEventTaskItem>()) {
        const Node& node = card->GetNode();
        if (!node.IsActiveInHierarchy() || !node.Require("InteractionButton").IsActiveSelf()) continue;
        ++ready;
        EXPECT_FALSE(node.Require("Rewards").IsActiveSelf());
    }
    EXPECT_EQ(ready, 1);

    // The unit and the task stay as they were. The end of the event is the one thing that changes
    // the answer.
    Clock::ShiftLocalTime(86400);
    driver.Wait(2);
    EXPECT_FALSE(tasks.IsUnitValidForTask(**marked)) << "once the event is over";
}

TEST_F(PlainEvent, ADeliveryTakesItsUnitsFromTheBoardOnceUnderADoubleTap) {
    StartQuietly();
    driver.Tap("PlayButton");
    driver.Settle();
    const auto units = OpenBoard(driver)->frames->GetAllUnits<KeystoneUnit>();
    const auto found = std::ranges::find_if(units, [](const KeystoneUnit* unit) { return unit->Data().IsUnlocked(); });
    ASSERT_NE(found, units.end());
    // A copy, because the delivery takes the unit off the board and its id is still needed
    // afterwards to show that it is gone.
    const MergeableStorableData data = (*found)->Data();
    PlainEventTasksServerData task = Task("Need", PlainEventTaskType::Primary, {"0"});
    task.TaskItemsData.ElementItems = {{data.UnitType, data.Level + 1, 1}};
    Tasks().SetData({task});
    Event().DataManager().StartPlainEvent(Event().DataManager().Data().SettingsData);
    PlainEventsTasksManager& tasks = Event().TasksManager();
    const int queued = Game().unitsQueue->GetUnitsCount();

    // As with a double tap, both commands exist before the first one starts, and they then run
    // side by side. One unit may leave the board and one reward may come.
    const CommandPtr first = tasks.CheckTaskInteraction(*tasks.GetTaskData("Need"));
    const CommandPtr second = tasks.CheckTaskInteraction(*tasks.GetTaskData("Need"));
    StartFlow(first);
    StartFlow(second);
    driver.Wait(1);
    const auto after = OpenBoard(driver)->frames->GetAllUnits<KeystoneUnit>();
    EXPECT_EQ(after.size(), units.size() - 1);
    EXPECT_TRUE(std::ranges::none_of(
        after, [&data](const KeystoneUnit* unit) { return unit->Data().UniqueId == data.UniqueId; }));
    // The reward goes to the queue, so it does not make up for the delivered unit in the count of
    // the board above.
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), queued + 1);
    EXPECT_TRUE(tasks.IsTaskCompleted("Need"));
}

// A task completed as the player leaves for another location: the closing location would take the showcase with it and
// leave the chat nowhere to show, so the event starts once the next location stands.
TEST_F(PlainEvent, AStartThatComesDuringAChangeOfLocationWaitsForTheNextLocation) {
    // Set before the game starts, since this test needs the story that the event's start opens.
    playsStory = true;
    StartWithRecord(Record("DirovuzeVoriri", 2, -1, 10, 2));
    ASSERT_FALSE(Event().ActivationManager().IsActive()) << "the player is below the event's level";
    Player player{driver};
    player.PlayUntil([this] { return !Game().storyline->HasAnyStartedStory().Value() && driver.Popups().empty(); });
    // One level up brings the player to level 2, the least that the record asks for. Nothing has
    // started the event yet; the flow below does.
    dynamic_cast<ProgressDataManager&>(Game().progressData->GetDataManager()).LevelUp();
    // Drops what was logged so far, so the search at the end covers the change of location and
    // what follows it.
    driver.TakeWarningsAndErrors();

    // Whichever location the story has left the player in, the other one is chosen, so a real
    // change takes place.
    const GameLocation next =
        Game().hud->GameLocation() == GameLocation::Meta ? GameLocation::MergeCoreGame : GameLocation::Meta;
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(next));
    // Started right after the change was asked for, with no wait between them. A wait here would
    // let the new location stand first and leave nothing to test.
    StartFlow(Event().ActivationManager().GetTaskCompletePostProcess());
    ASSERT_TRUE(driver.WaitUntil(
        [this] { return driver.Popups() == std::vector<std::string>{"PlainEventShowcasePopup"}; }, 10));
    // The popup alone does not prove the order. It has to be up with the new location in place.
    EXPECT_EQ(Game().hud->GameLocation(), next);
    EXPECT_TRUE(Event().ActivationManager().IsActive());
    driver.Wait(1);
    driver.Tap("ShowButton");
    // The chat runs in the new location, and then the progress shows.
    player.PlayUntil([this] { return driver.Popups() == std::vector<std::string>{"PlainEventProgressPopup"}; });
    for (const LogLine& line : driver.TakeWarningsAndErrors())
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("No location")));
}

// The board's strip: primary and repeatable tasks stand above the secondary ones, and a delivered task's card goes
// while the others stay.
TEST_F(PlainEvent, TheTaskPanelPutsSecondaryTasksLastAndTakesAwayADeliveredOne) {
    StartQuietly();
    Tasks().SetData({Task("S1", PlainEventTaskType::Secondary, {"0"}), Task("P1", PlainEventTaskType::Primary, {"0"}),
                     Task("R1", PlainEventTaskType::Repeatable, {"0"}),
                     Task("P2", PlainEventTaskType::Primary, {"P1"})});
    Event().DataManager().StartPlainEvent(Event().DataManager().Data().SettingsData);
    driver.Tap("PlayButton");
    driver.Settle();
    const BoardSession* board = OpenBoard(driver);
    ASSERT_TRUE(board);
    const Node* panel = board->worldHud.GetNode().Find("PlainEventTasksPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsActiveInHierarchy());
    // Reads the cards in the order of the content's children, which is their order on the strip. A
    // card that is switched off stays among the children and is left out.
    const auto shown = [panel] {
        std::vector<std::string> ids;
        for (const Node* item : panel->Require("Content").Children()) {
            if (!item->IsActiveSelf()) continue;
            const std::string& name = item->Name();
            const size_t at = name.find("(ID ");
            // Cuts the id out of a name that ends in "(ID P1)": four characters are skipped after
            // the match, and the closing bracket is dropped. For "X(ID P1)" the match is at 1, and
            // two characters are taken from 5.
            ids.push_back(at == std::string::npos ? name : name.substr(at + 4, name.size() - at - 5));
        }
        return ids;
    };
    driver.Wait(1);
    // P1 comes before R1 in the table, and each upper card is put on top of those already there.
    // S1 goes to the end although it is the first row.
    EXPECT_THAT(shown(), testing::ElementsAre("R1", "P1", "S1")) << "the upper ones in reverse order of the table";

    PlainEventsTasksManager& tasks = Event().TasksManager();
    StartFlow(tasks.CheckTaskInteraction(*tasks.GetTaskData("P1")));
    driver.Wait(1.5);
    EXPECT_THAT(shown(), testing::ElementsAre("R1", "P2", "S1")) << "the next primary task takes the freed card";
    // Counts the children whether they are switched on or not, so a spare card made for P2 would
    // be noticed even if it were hidden.
    EXPECT_EQ(panel->Require("Content").Children().size(), 3u) << "and no card is made for it";
}

TEST_F(PlainEvent, TheOrderBookShowsEachReachedLevelsClaimUntilItIsClaimed) {
    StartWithRecord(Record("DirovuzeVoriri"));
    // Past the showcase of the start.
    driver.Tap("ShowButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Popups().empty(); }, 5));
    // The new table gets as many rows as the event has saved entries, so every entry still finds
    // its row.
    const size_t levels = Event().DataManager().Data().ProgressData->LevelsData.size();
    ASSERT_GE(levels, 3u);
    std::vector<PlainEventServerItemData> rows{{1, 100, R"({"RewardType":1,"CurrencyType":1,"Currency":"250"})"}};
    for (int row = 2; row <= static_cast<int>(levels); ++row)
        rows.push_back({row, 100 * row, R"({"RewardType":1,"CurrencyType":0,"Currency":"5"})"});
    Levels().SetData(rows);
    Event().DataManager().SetMaxProgress(100);
    // 100 of the 150 bring level 1, whose bar then holds 50 of 200. The first reward can be
    // claimed and the second is still locked.
    StartFlow(Event().ProgressManager().IncrementProgress(150));
    driver.Wait(0.5);
    ASSERT_EQ(Event().ProgressManager().Level().Value(), 1);
    Event().ShowProgressPopup();
    driver.Wait(1);
    ASSERT_EQ(driver.Popups(), std::vector<std::string>{"PlainEventProgressPopup"});
    const auto level = [this](int zeroBased) -> PlainEventProgressItem& {
        // Inactive items are passed over, since one of them could carry the same level. If none
        // fits, the exception ends the test, so the reference returned is to a real item.
        for (auto* item : driver.TopPopup()->GetNode().GetComponentsInChildren<PlainEventProgressItem>()) {
            if (item->IsActiveSelf() && item->Level() == zeroBased) return *item;
        }
        throw std::runtime_error("no item of that level");
    };
    const auto shows = [&level](int zeroBased, const char* part) {
        return level(zeroBased).Require(part).IsActiveInHierarchy();
    };
    EXPECT_TRUE(shows(0, "ClaimButton"));
    EXPECT_FALSE(shows(0, "Lock"));
    EXPECT_TRUE(shows(1, "Lock"));
    EXPECT_FALSE(shows(1, "ClaimButton"));
    EXPECT_TRUE(shows(1, "NextProgress")) << "a level below the top joins the next";
    EXPECT_FALSE(shows(static_cast<int>(levels) - 1, "NextProgress")) << "the top has nothing above it";
    // A currency's amount stands on the corner of its picture, as every other reward's count does.
    const Node& corner = level(0).Require("RewardImage/Count");
    EXPECT_TRUE(corner.IsActiveInHierarchy());
    EXPECT_EQ(corner.Require<Label>("Label").Text(), "250");
    EXPECT_FALSE(shows(0, "RewardText"));
    // Beside its picture every row names its reward: a claimable one over its claim button, clear of it.
    EXPECT_TRUE(shows(0, "Name"));
    EXPECT_EQ(level(0).Require<Label>("Name").Text(), "Coins");
    const Label& claimable = level(0).Require<Label>("Name");
    // The label's bounds are in world coordinates and the button's rectangle is on the screen.
    // They have to share one space before an overlap means anything.
    const Rect words = WorldToScreenFor(claimable.GetNode()).Apply(claimable.WorldBounds());
    EXPECT_FALSE(words.Overlaps(ScreenRect(level(0).Require("ClaimButton")))) << "the name runs under its button";
    EXPECT_TRUE(claimable.Fits());
    EXPECT_TRUE(shows(1, "Name"));
    EXPECT_EQ(level(1).Require<Label>("Name").Text(), "Crystals");

    const Currency coins = Game().currencies->Balance(CurrencyType::SoftCurrency).Value();
    // Tapped by position, because the rows share the name ClaimButton and a tap by name would not
    // say which row is meant.
    driver.Tap(ScreenRect(level(0).Require("ClaimButton")).Center());
    driver.Wait(1);
    EXPECT_EQ(Game().currencies->Balance(CurrencyType::SoftCurrency).Value(), coins + Currency(250));
    EXPECT_FALSE(shows(0, "ClaimButton"));
    EXPECT_TRUE(shows(0, "CheckMark"));
    EXPECT_TRUE(shows(0, "Name"));
    EXPECT_EQ(level(0).Require<Label>("Name").Text(), "Coins");
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"PlainEventProgressPopup"}) << "a currency keeps it open";
}

// The level stops at the last row, whose reward is reached by filling its bar: the bar's level counts it then.
TEST_F(PlainEvent, TheBarsLevelCountsEveryLevelReachedTheLastOnceItsBarIsFull) {
    StartWithRecord(Record("DirovuzeVoriri"));
    driver.Tap("ShowButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Popups().empty(); }, 5));
    const int levels = static_cast<int>(Event().DataManager().Data().ProgressData->LevelsData.size());
    ASSERT_GE(levels, 2);
    std::vector<PlainEventServerItemData> rows;
    for (int row = 1; row <= levels; ++row)
        rows.push_back({row, 100, R"({"RewardType":1,"CurrencyType":0,"Currency":"5"})"});
    // Bars of equal size make the amounts below easy to add up. The number of rows matches the
    // saved entries, so the last row is also the last reward.
    Levels().SetData(rows);
    Event().DataManager().SetMaxProgress(100);
    const auto shown = [this] {
        // Opened afresh for each reading and closed again afterwards, so the level shown is worked
        // out from the progress of that moment. The check inside does not abort, because a lambda
        // that returns a value cannot use the asserting macros.
        Event().ShowProgressPopup();
        driver.Wait(1);
        EXPECT_EQ(driver.Popups(), std::vector<std::string>{"PlainEventProgressPopup"});
        const std::string text = driver.TopPopup()->GetNode().Require<Label>("ProgressLevel/Label").Text();
        driver.TopPopup()->Close();
        driver.Wait(1);
        return text;
    };
    // (amount poured in, the level the bar reads): the last bar short of full, then full.
    for (const auto [amount, reads] : {std::pair{150, 1}, {100 * levels - 160, levels - 1}, {10, levels}}) {
        StartFlow(Event().ProgressManager().IncrementProgress(amount));
        driver.Wait(0.5);
        EXPECT_EQ(shown(), std::to_string(reads)) << "after " << amount;
    }
}

// Adds a screen size to the event's fixture, so the same layout test runs once for each shape
// listed below it and keeps the helpers for starting the event.
class PlainEventShape : public PlainEvent, public testing::WithParamInterface<Vec2i> {};

// The bar's row stands under the book's picture, centred on it, whatever it shows: before the first level there is no
// level beside the bar and at the last no next reward, and the bar takes their room. Its fill is its share of the bar.
TEST_P(PlainEventShape, TheBarsRowStandsCentredUnderTheBookWithOrWithoutTheLevelAndTheNextReward) {
    // Comes before the game starts, so that everything on screen is laid out for this shape from
    // the beginning.
    Screen::Resize(GetParam());
    StartWithRecord(Record("DirovuzeVoriri"));
    driver.Tap("ShowButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Popups().empty(); }, 5));
    const int levels = static_cast<int>(Event().DataManager().Data().ProgressData->LevelsData.size());
    // With two levels the second case below would already stand at the top, and its next reward
    // would be missing.
    ASSERT_GE(levels, 3);
    std::vector<PlainEventServerItemData> rows;
    for (int row = 1; row <= levels; ++row)
        rows.push_back({row, 100, R"({"RewardType":1,"CurrencyType":0,"Currency":"5"})"});
    Levels().SetData(rows);
    Event().DataManager().SetMaxProgress(100);
    // (amount poured in, whether the level shows, whether the next reward does)
    for (const auto [amount, level, next] :
         {std::tuple{30, false, true}, {150, true, true}, {100 * levels - 200, true, false}}) {
        StartFlow(Event().ProgressManager().IncrementProgress(amount));
        driver.Wait(0.5);
        Event().ShowProgressPopup();
        driver.Wait(1);
        ASSERT_EQ(driver.Popups(), std::vector<std::string>{"PlainEventProgressPopup"});
        const Node& popup = driver.TopPopup()->GetNode();
        const Node& badge = popup.Require("ProgressLevel");
        const Node& reward = popup.Require("NextReward");
        EXPECT_EQ(badge.IsActiveInHierarchy(), level) << amount;
        EXPECT_EQ(reward.IsActiveInHierarchy(), next) << amount;
        const Rect bar = ScreenRect(popup.Require("Progress"));
        // The row ends at the level or the reward where these show, and at the bar's own edge
        // where they do not. Measuring a hidden part would put the middle in the wrong place.
        const float left = level ? ScreenRect(badge).min.x : bar.min.x;
        const float right = next ? ScreenRect(reward).max.x : bar.max.x;
        EXPECT_NEAR((left + right) / 2, ScreenRect(popup.Require("Background")).Center().x, 3) << "after " << amount;
        const double ratio = Event().DataManager().Data().ProgressData->Ratio();
        // At 30 of 100 the fill must be three tenths of the bar's width. The small allowance
        // absorbs the rounding of positions on screen.
        EXPECT_NEAR(ScreenRect(popup.Require("Progress/Fill")).Width(), bar.Width() * ratio, 2) << "after " << amount;
        driver.TopPopup()->Close();
        driver.Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlainEventShape,
                         testing::Values(Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

TEST(PlainEventTrack, EachSegmentFillsWhileItsUpperLevelIsTheCurrentOne) {
    struct Case {
        int level, current;
        double ratio;
        float previous, next;
    };
    // The segment from level 2 up to level 3 fills while the current level is 3: its lower half on 2, its upper on 3.
    for (const Case c : {Case{2, 1, 0.9, 0, 0}, Case{2, 2, 0, 0, 0}, Case{2, 2, 0.5, 0, 0}, Case{2, 2, 0.75, 0.5, 0},
                         Case{2, 3, 0.25, 1, 0.5}, Case{2, 3, 0.6, 1, 1}, Case{2, 4, 0, 1, 1}}) {
        // The half below the level's mark fills over the second half of that level's own bar: at a
        // ratio of 0.5 it is still empty, and at 0.75 it is half full. Once the current level is
        // higher it stays full.
        EXPECT_FLOAT_EQ(PlainEventProgressItem::GetTrackShare(c.level, c.current, c.ratio, false), c.previous)
            << c.level << " at " << c.current << ", " << c.ratio;
        // The half above the mark fills over the first half of the next level's bar: with level 3
        // current, a ratio of 0.25 fills half of it, and 0.6 is held at 1.
        EXPECT_FLOAT_EQ(PlainEventProgressItem::GetTrackShare(c.level, c.current, c.ratio, true), c.next)
            << c.level << " at " << c.current << ", " << c.ratio;
    }
}

}  // namespace
}  // namespace Tidewater
