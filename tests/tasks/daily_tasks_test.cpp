/*
 * Plays daily tasks in the running game: sets arrive as the level rises and days pass, tasks are
 * claimed by call or by tap, and the record, the unit queue, the balance and the events are
 * checked. Each test calls Start before it touches the game, and Unlock afterwards where it needs
 * the tasks. The last test runs the reward animation alone and measures how taps shorten it.
 */
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "locations/location_change_manager.h"
#include "monetization/growth_fund/growth_fund.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/daily/daily_task_tab.h"
#include "tasks/task_reward_animation_item.h"
#include "tasks/tasks_manager.h"
#include "tasks/tasks_test.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;

class DailyTasks : public TasksTest {
protected:
    const DailyTaskDataContainer& Record() const { return Game().dailyTaskData->Data(); }
    // Goes up by one with each new set, so tests use it to tell whether the day has turned.
    int SetsGiven() const { return Record().DailyTaskStatisticData.DayRewardShownCount; }
    // A player this far has had the growth fund's offer, whose popup would otherwise cover the tab.
    void Unlock() {
        Game().growthFundManager->Records().StartGrowthFund(*Game().growthFundRewards);
        // The stored level counts from zero: 5 is the sixth level, and the first test shows that 4
        // is still too low.
        Progress().LocalData().LevelLocal = 5;
    }
    void OpenTab() {
        Game().tasks->ShowTasksPopup(TaskTabType::DailyTask);
        // Long enough for the rows to finish popping in; a tap or a reading before that would meet
        // a half-built list.
        driver.Wait(5);
    }
    // The positions of the tasks on show, from the top.
    std::string Order() const {
        // Takes the first character of each id, which is the task's place in its set. "412356"
        // means that the fourth task stands on top and the others follow in their own order. Rows
        // that are switched off are left out.
        std::string order;
        for (const auto* item : driver.FindVisible("DailyTab")->GetComponentsInChildren<ElementDailyTaskItem>()) {
            if (item->IsActiveSelf()) order += item->ID().front();
        }
        return order;
    }
    // Goes to the manager directly, so the tab need not be open and no button has to be found.
    void ClaimAll() {
        for (const DailyTaskData& task : Record().Tasks) Game().dailyTasks->OnTaskCompletePressed(task.ID, false, {});
    }
};

TEST_F(DailyTasks, TheFixedSetComesAtLevelSixEvenAfterDaysLockedAndTheNextOnceADay) {
    Start();
    Progress().LocalData().LevelLocal = 4;
    // Three whole days pass one level short of the unlock. The days must not count: after Unlock
    // the first set comes, and SetsGiven is 1, not 4.
    driver.Away(3 * 86400);
    driver.Wait(2);
    EXPECT_FALSE(Record().IsUnlocked);

    Unlock();
    driver.Wait(2);
    EXPECT_EQ(SetsGiven(), 1);
    // The fixed set has a known first task. N is what it needs and R what it gives, each as type,
    // level in round brackets and count in angle brackets.
    EXPECT_EQ(Record().Tasks.at(0).GetAnalyticsReportText(), "\nN:GardeningGloves(3)<1>||R:DTBGardeningTool(1)<1>");

    ClaimAll();
    EXPECT_TRUE(Record().IsRewardActive.Value());
    // Nine days away bring one new set, not nine: the count goes from 1 to 2. The reward that was
    // left unclaimed goes with the old set.
    driver.Away(9 * 86400);
    driver.Wait(3);
    EXPECT_EQ(SetsGiven(), 2);
    EXPECT_FALSE(Record().IsRewardActive.Value());
}

TEST_F(DailyTasks, EachTaskSaysHowManyBoxesItGivesAsEveryRewardDoes) {
    Start();
    Unlock();
    driver.Wait(2);
    OpenTab();
    int rows = 0;
    for (const auto* item : driver.FindVisible("DailyTab")->GetComponentsInChildren<ElementDailyTaskItem>()) {
        // The search also returns rows that are switched off, and those would spoil the count.
        if (!item->IsActiveSelf()) continue;
        ++rows;
        const Node* count = item->GetNode().Find("Reward/Unit/Icon/Count");
        // An assertion, since the lines below follow the pointer.
        ASSERT_NE(count, nullptr) << item->ID();
        EXPECT_TRUE(count->IsActiveInHierarchy()) << item->ID();
        EXPECT_EQ(count->Require<Label>("Label").Text(), "1") << item->ID();
    }
    // Without this the test would pass on an empty tab, where the loop checks nothing.
    EXPECT_EQ(rows, 6);
}

TEST_F(DailyTasks, ALockedRecordUnlocksAtStartForAPlayerWhoHasTheLevel) {
    // Has to precede Start, because the test is about a record that is still locked when the game
    // launches and meets the level there and then.
    SetRemote("DailyTaskUnlockProgressLevel", "1");
    Start();
    EXPECT_EQ(Record().Tasks.size(), 6u);
}

TEST_F(DailyTasks, AClaimTakesTheUnitQueuesTheBoxAndSinks) {
    Start();
    Unlock();
    // Task 4 wants this vase, so it heads the list below. The gloves go in through Store instead
    // of the board, and task 1, which wants them, keeps its place behind it.
    SetBoard({{Vase, 4, 1}});
    Store(GardeningGloves, 3);
    EXPECT_TRUE(Game().dailyTasks->HasAnyValidForClaim());
    Game().tasks->ShowTasksPopup(TaskTabType::DailyTask);
    // The rows pop in one by one, each in its place: the list never sorts itself before the player's eyes.
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("DailyTab") && Order().size() == 6; }, 5));
    EXPECT_EQ(Order(), "412356");
    driver.Wait(5);
    // The vase is still on the board, but a task that has been seen in the open tab no longer
    // counts here.
    EXPECT_FALSE(Game().dailyTasks->HasAnyValidForClaim());
    EXPECT_EQ(Order(), "412356");

    driver.Tap("DailyTab/CompleteButton");
    driver.Wait(2);
    // Claimed, task 4 drops from the first place to the last.
    EXPECT_EQ(Order(), "123564");
    // The board counts levels from zero, so the vase set up as level 4 is looked for as 3.
    EXPECT_EQ(Board().GetUnitsCount(Vase, 3), 0);
    EXPECT_EQ(Game().unitsQueue->GetFirstUnit()->UnitType, DTBCleaningTools);

    // Claimed already, unknown, and forced outside QA mode.
    Game().dailyTasks->OnTaskCompletePressed(Record().Tasks[3].ID, false, {});
    // None of these three calls may add a box or an event: the queue still holds 1 unit and a
    // single event is found.
    Game().dailyTasks->OnTaskCompletePressed("gone", false, {});
    Game().dailyTasks->OnTaskCompletePressed(Record().Tasks[0].ID, true, {});
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 1);
    const auto events = TakeEvents("DailyTask");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Parameter(events[0], "DailyTasksClaimed"), "1");

    // A fresh set has nothing claimed or claimable, so the rows are back in plain order.
    Game().dailyTasks->GenerateTasks();
    driver.Wait(10);
    EXPECT_EQ(Order(), "123456");
}

TEST_F(DailyTasks, AWholeSetPaysTwentyCrystalsOnce) {
    Start();
    Unlock();
    ClaimAll();
    const auto& crystals = Game().currencies->Balance(CurrencyType::HardCurrency);
    // A copy of the amount. The balance itself is a live reference and would already show the
    // reward by the time of the comparison.
    const Currency before = crystals.Value();
    OpenTab();
    driver.Tap("ClaimButton");
    driver.Wait(12);
    EXPECT_EQ((crystals.Value() - before).ToInt(), 20);
    EXPECT_EQ(Parameter(TakeEvents("CurrencyExchange").at(0), "CurrencyExchangeReason"), "DailyTasksProgressReward");
    EXPECT_FALSE(driver.IsBlocked());

    // Opened a second time on the same day, the tab offers no button, only the countdown to the
    // next set.
    OpenTab();
    EXPECT_FALSE(driver.FindVisible("ClaimButton"));
    EXPECT_TRUE(driver.ShowsText("New tasks in"));
}

TEST_F(DailyTasks, TheBadgeChimesOnceForAnUnseenClaimAndGoesOutOnceTheTabWasOpen) {
    Start();
    Unlock();
    // Gives the first task its gloves, so that there is one unseen claim to announce when the
    // board is entered.
    SetBoard({{GardeningGloves, 3, 1}});
    driver.Tap("PlayButton");
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().locations->IsAt(GameLocation::MergeCoreGame); }));
    driver.Wait(1);
    EXPECT_TRUE(driver.FindVisible("DailyTaskButton/Notification"));
    EXPECT_TRUE(Game().sound->IsSfxPlaying(SfxText::ToDoNotification));

    // A refresh while it is lit stays quiet.
    ASSERT_TRUE(driver.WaitUntil([this] { return !Game().sound->IsSfxPlaying(SfxText::ToDoNotification); }));
    // Forces the refresh that would chime again if the view looked only at whether a claim exists
    // and not at whether the badge was lit already.
    Game().scene.GetComponentInChildren<KeystoneWorldHud>()->UpdateTaskElementsView();
    driver.Wait(0.1);
    EXPECT_FALSE(Game().sound->IsSfxPlaying(SfxText::ToDoNotification));

    driver.Settle();
    driver.Tap("DailyTaskButton");
    driver.Wait(3);
    ASSERT_THAT(driver.Popups(), testing::ElementsAre("TasksPopup"));
    driver.Tap("CloseButton");
    driver.Wait(2);
    // The gloves are still unclaimed; having seen the task is enough to put the badge out.
    EXPECT_FALSE(driver.FindVisible("DailyTaskButton/Notification"));
    EXPECT_FALSE(Game().dailyTasks->HasAnyValidForClaim());
}

TEST_F(DailyTasks, TheTabNamesATimeLeftThroughTheTurnOfTheDay) {
    Start();
    Unlock();
    driver.Wait(2);
    const DateTime dayEnd = Record().StartDateTimeTicks.AddDays(1);
    // Lands 8 seconds before the day ends. OpenTab uses up 5 of them, and the loop below then runs
    // for 11 seconds, so it watches both sides of the turn.
    driver.Away((dayEnd - Clock::Now()).TotalSeconds() - 8);
    OpenTab();
    const auto& timeLeft = driver.FindVisible("DailyTab")->Require<Label>("InProgress");
    const auto shown = [](std::string_view time) { return Format(Translate("TasksPopup_DailyTaskTimeLeft"), time); };
    // The countdown notices the turn up to a second late, and has less than a second left to name before it.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        driver.RunFrames();
        const double at = (Clock::Now() - dayEnd).TotalSeconds();
        // The pattern filled with an empty time is what a countdown with nothing to name would
        // show. Checking frame by frame catches it even if it appears for one frame only.
        ASSERT_NE(timeLeft.Text(), shown("")) << "at " << at << " s";
        // Once the new set is there, the label has to follow in the same frame. A little under a
        // day is left by then, hence 23h 59m.
        if (SetsGiven() == 2) ASSERT_EQ(timeLeft.Text(), shown("23h 59m")) << "at " << at << " s";
    }
    EXPECT_EQ(SetsGiven(), 2);
}

using TaskRewardAnimation = TasksTest;

TEST_F(TaskRewardAnimation, ADoubleTapHurriesOnlyWhatFollowsTheGiftsStayAndNoMoneyFliesOut) {
    Start();
    TaskRewardAnimationItem& animation = *Game().taskRewardAnimation;
    // The coins are in the reward so that the check on what flies out can show that they are left
    // out.
    const CoinsAndElementsRewardData reward{
        .Crystals = 5, .RewardData = ElementItemCountingDataArray({{BronzeCoins, 1, 2}, {Vase, 2, 3}, {Bench, 1, 1}})};
    // A day's end: 1 s to arrive, 2.5 s of stay, 1.55 s of banner in five waits and 0.3 s of fading. A skip in the
    // banner's second wait leaves that one whole.
    for (const auto& [tapsAt, seconds] : std::vector<std::pair<std::vector<double>, double>>{
             {{}, 5.35}, {{2}, 5.35}, {{2, 2.3}, 3.52}, {{3.8, 3.9}, 4.02}}) {
        std::vector<UnitType> flown;
        bool isDone = false;
        const DateTime start = Clock::Now();
        StartFlow(animation.GetCommand(TaskTabType::DailyTask, true, Game().scene, reward,
                                       Bind([&](const std::vector<TaskRewardGiftElementItem*>& items) {
                                           // The list is filled when this command runs, not when
                                           // it is built. The locals it refers to live until the
                                           // pass ends, after isDone.
                                           return Lazy(Bind([&] {
                                               for (const auto* item : items) flown.push_back(item->UnitType);
                                               return Action();
                                           }));
                                       })),
                  Bind([&] { isDone = true; }));
        for (const double at : tapsAt) {
            // Tap times count from the start of the animation, so the time already spent is
            // subtracted and delays do not add up.
            driver.Wait(at - (Clock::Now() - start).TotalSeconds());
            driver.Tap("TaskRewardAnimation/SkipButton");
        }
        ASSERT_TRUE(driver.WaitUntil([&] { return isDone; }, 10));
        // A lone tap at 2 s changes nothing. Taps at 2 and 2.3 s fall in the stay, which still
        // lasts until 3.5 s, and then nearly all of the remaining 1.85 s is passed over, giving
        // 3.52.
        EXPECT_NEAR((Clock::Now() - start).TotalSeconds(), seconds, 0.1) << testing::PrintToString(tapsAt);
        // Holds for every row of the table: hurrying must not lose a gift or change the order.
        EXPECT_THAT(flown, testing::ElementsAre(Vase, Bench));
        EXPECT_FALSE(animation.IsActiveSelf());
    }
}

}  // namespace
}  // namespace Tidewater
