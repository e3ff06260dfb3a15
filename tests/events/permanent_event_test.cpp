// The permanent event in the whole game: when it opens and closes, its board and level, its rewards, its shop and its
// screens.
#include <limits>
#include <thread>

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/localization/language_manager.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "events/permanent/permanent_event_manager.h"
#include "events/permanent/permanent_event_screens.h"
#include "events/permanent/permanent_event_shop.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "offers/shop/flash_sale_panel.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/progress_bar.h"

namespace Tidewater {
namespace {

using enum PermanentEventCondition;

// One name serves as the key to everything the event owns: its condition, level record, board,
// unit queue, reward table and game settings.
constexpr const char* kEvent = "Event1";
// The to-do task of the event's decor, the hammock.
constexpr const char* kTargetTask = "60";

// Runs against the whole game. The helpers look their managers up through Game() on each call and
// keep no references, which matters where a test restarts the game.
class PermanentEvent : public GameTest {
protected:
    PermanentEventManager& Event() { return *Game().permanentEventManager; }
    const PermanentEventDataManager& Data() { return *Game().permanentEventsData; }
    IProgressDataManager& Progress() { return Game().progressData->GetDataManager(kEvent); }

    // With every tutorial step complete, none is left to start in the middle of a test. The test
    // of the event's own step therefore calls StartGame directly.
    void StartQuietly() {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    }
    // Starting this task is what lets the event be started; completing it, with AddCompletedId,
    // closes the event for good.
    void OpenTargetTask() { Game().todoListData->AddStartedId(kTargetTask); }
    // Levels are raised directly, without earning experience. LevelUp is not reached through the
    // interface, hence the cast, which throws std::bad_cast if the record is of another type.
    void RaiseLevel(int levels) {
        for (int i = 0; i < levels; ++i) dynamic_cast<ProgressDataManager&>(Progress()).LevelUp();
    }
    bool Is(PermanentEventCondition condition) { return Event().GetEventCondition(kEvent, condition); }
    int UnitsQueued(const std::string& gameName = {}) { return Game().unitsQueue->GetUnitsCount(gameName); }
    // TakeEvents hands over what was reported since the last call, so each result covers only the
    // steps in between. An event without the action parameter yields an empty string, which still
    // shows up in a comparison.
    std::vector<std::string> RetentionActions() {
        std::vector<std::string> actions;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name != "EventMergeCoreRetention") continue;
            const AnalyticsValue* action = event.parameters.Find("EventMergeCoreAction");
            actions.push_back(action ? action->ToString() : "");
        }
        return actions;
    }
};

TEST_F(PermanentEvent, OpensWithItsTaskRunsThreeDaysAndCanBeStartedAgain) {
    StartQuietly();
    EXPECT_FALSE(Event().HasAnyAvailableEvent());
    EXPECT_FALSE(Is(CanStart));
    EXPECT_FALSE(Data().HasActiveEvent());

    OpenTargetTask();
    EXPECT_TRUE(Event().HasAnyAvailableEvent());
    EXPECT_TRUE(Is(CanStart));

    // A board and a level left over from an earlier run are cleared.
    RaiseLevel(2);
    Game().boards->GetDataManagerLocal(kEvent).UpdateBoardState(
        {std::make_shared<MergeableStorableData>(UnitType::Numbers_103, 0, 3)}, true);
    // Throws away what the set-up reported, so that the list read after StartEvent holds that
    // action alone.
    driver.TakeEvents();
    Event().StartEvent(kEvent);
    EXPECT_EQ(Data().CurrentEventName(), kEvent);
    EXPECT_TRUE(Is(InProgress));
    EXPECT_FALSE(Is(CanStart));
    EXPECT_FALSE(Is(CanComplete));
    EXPECT_EQ(Progress().Data().Level().Value(), 0);
    EXPECT_TRUE(Game().boards->GetDataManager(kEvent).Data().StorableAssetData.empty());
    EXPECT_EQ(RetentionActions(), std::vector<std::string>{"StartEvent"});
    EXPECT_NEAR((Event().EventTimerHandler().GetTimeSpan() - TimeSpan::FromDays(3)).TotalSeconds(), 0, 2);

    RaiseLevel(1);
    EXPECT_EQ(RetentionActions(), std::vector<std::string>{"ProgressLevelChanged"});

    // The clock goes to ten seconds before the end and then twenty further, which is ten seconds
    // past it. The two checks pin the end to that span.
    Clock::ShiftLocalTime(TimeSpan::FromDays(3).TotalSeconds() - 10);
    EXPECT_TRUE(Is(InProgress));
    Clock::ShiftLocalTime(20);
    EXPECT_FALSE(Is(InProgress));
    EXPECT_TRUE(Is(CanComplete));

    // The rewards are worked out from the level reached, and completing the event sets that level
    // back to 0, so they must be queued first.
    Event().AddRewardsToQueue();
    Event().CompleteEvent();
    EXPECT_FALSE(Data().HasActiveEvent());
    EXPECT_TRUE(Is(CanStart));
    EXPECT_TRUE(RetentionActions().empty());

    // Again, from scratch: a second record, and the completion finishes the later one.
    Event().StartEvent(kEvent);
    Event().CompleteEvent();
    const auto& records = Data().Data().RetentionDataLocal;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].IsFinished());
    // Start and finish may fall on the same instant here, so equality is allowed.
    EXPECT_GE(records[1].FinishDateTime(), records[1].StartDateTime());
    // The first run was completed ten seconds after its three days were over, and its duration
    // counts up to the completion, not to the planned end.
    EXPECT_GT(records[0].Duration(), TimeSpan::FromDays(3));
}

TEST_F(PermanentEvent, CompletingItsTaskClosesItForGoodWithoutRewards) {
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    RaiseLevel(3);
    // Taken after the levels are raised, so any change found later would come from the closing
    // itself.
    const int queued = UnitsQueued();

    // Completing the task is enough to end the event: CompleteEvent is not called, the three
    // levels earned are cleared, and nothing is paid for them.
    Game().todoListData->AddCompletedId(kTargetTask);
    EXPECT_FALSE(Data().HasActiveEvent());
    EXPECT_EQ(UnitsQueued(), queued);
    EXPECT_EQ(Progress().Data().Level().Value(), 0);
    EXPECT_TRUE(Data().Data().RetentionDataLocal.back().FinishDateTime() >= Data().Data().StartDateTime());
    // It still counts as available, but can never start again.
    EXPECT_TRUE(Event().HasAnyAvailableEvent());
    EXPECT_TRUE(Is(Completed));
    EXPECT_FALSE(Is(CanStart));
}

TEST_F(PermanentEvent, RewardsSumEveryLevelLeftAndArriveALevelHigherOnTheMainBoard) {
    StartQuietly();
    OpenTargetTask();
    EXPECT_TRUE(Event().GetCollectedRewards().empty());
    Event().StartEvent(kEvent);
    EXPECT_TRUE(Event().GetCollectedRewards().empty());

    // The test's own rows take the place of the shipped ones. Two levels reach the first two rows:
    // one and two energy units of the same level add up to 3, the statue comes once, and the
    // diamonds of the third row stay out.
    auto& levels = Game().serverData->GetData<UserProgressServerData>(kEvent);
    levels.SetTable(SheetTable::Parse(
        "XP for level,Star percentage,Rewards,\n"
        "5,100,\"{\"\"ElementItems\"\":[{\"\"UnitType\"\":\"\"Energy\"\",\"\"UnitLevel\"\":2,\"\"UnitCount\"\":1}]}\","
        "\n"
        "5,100,\"{\"\"ElementItems\"\":[{\"\"UnitType\"\":\"\"Energy\"\",\"\"UnitLevel\"\":2,\"\"UnitCount\"\":2},"
        "{\"\"UnitType\"\":\"\"GardenStatue_107\"\",\"\"UnitLevel\"\":5,\"\"UnitCount\"\":1}]}\",\n"
        "5,100,\"{\"\"ElementItems\"\":[{\"\"UnitType\"\":\"\"Diamonds\"\",\"\"UnitLevel\"\":1,\"\"UnitCount\"\":9}]}"
        "\",\n"));
    RaiseLevel(2);
    const auto rewards = Event().GetCollectedRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (ElementItemCountingServerData{UnitType::Energy, 2, 3}));
    EXPECT_EQ(rewards[1], (ElementItemCountingServerData{UnitType::GardenStatue_107, 5, 1}));

    // The sheet's level is taken as a zero-based one; a statue at the top of its chain stays at the top.
    const int statueTop = Game().boardElements->GetMaxLevel(UnitType::GardenStatue_107);
    // The sheet counts from one, so its 2 would be level 1 counted from zero. Returning the 2
    // unchanged is what raises the unit by a level.
    EXPECT_EQ(Event().GetRewardLevel(rewards[0]), 2);
    EXPECT_EQ(Event().GetRewardLevel(rewards[1]), statueTop);
    const int queued = UnitsQueued();
    const int eventQueued = UnitsQueued(kEvent);
    Event().AddRewardsToQueue();
    // Three energy units and one statue make four, all on the main board's queue; the event's own
    // queue must not grow.
    EXPECT_EQ(UnitsQueued(), queued + 4);
    EXPECT_EQ(UnitsQueued(kEvent), eventQueued);
}

TEST_F(PermanentEvent, ShippedRewardsNameUnitsThatExistOneLevelUp) {
    StartQuietly();
    const auto& levels = Game().serverData->GetData<UserProgressServerData>(kEvent);
    for (int row = 0; row < levels.MaxLevel(); ++row) {
        for (const auto& reward : levels.GetRewardForLevel(row).ElementItems) {
            // The sheet's one-based level is used as a zero-based one, so it has to exist as such
            // in the unit's chain. A reward already at the top would be held there and arrive no
            // higher than the sheet says.
            EXPECT_LE(reward.OneBasedUnitLevel, Game().boardElements->GetMaxLevel(reward.UnitType))
                << EnumName(reward.UnitType) << " in row " << row;
        }
    }
    // The first event is the one that the tutorial points at, and its decor is a task's with looks to preview.
    const auto& events = Event().EventsData().PermanentEventsData();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(Event().GetEventTargetDecorTaskId(events.front().EventName()), kTargetTask);
}

TEST_F(PermanentEvent, AnEventWhoseDecorNoTaskHoldsNeverOpens) {
    StartQuietly();
    auto& events = Game().permanentEventsContainer->_permanentEventsData;
    // A copy of a valid event, changed only in its decor and its settings name, so that the
    // unknown decor is what keeps it shut.
    PermanentEventData lost = events.front();
    lost._targetDecorID = "NoSuchDecor";
    lost._mergeSettings = "Lost";
    events.push_back(lost);
    // The real event's task is completed, which would make that event available and completed;
    // none of this may carry over to the one whose decor has no task.
    Game().todoListData->AddCompletedId(kTargetTask);
    for (PermanentEventCondition condition : {Available, Completed, CanStart})
        EXPECT_FALSE(Event().GetEventCondition("Lost", condition)) << EnumName(condition);
    // A value outside the enumeration is reported by an exception and not answered with false.
    EXPECT_THROW(Event().GetEventCondition(kEvent, static_cast<PermanentEventCondition>(7)), std::out_of_range);
}

// The event's sale never runs out, so its shop tells of no stock, where the story's shop says how many are left.
TEST_F(PermanentEvent, TheShopsSaleTellsOfNoStockForWhatNeverRunsOut) {
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    // The caller owns this manager and keeps it to the end of the test, while the popup it opened
    // is still being examined.
    const std::unique_ptr<ICombinedMarketEventManager> shop = Event().MakeCombinedMarketEventManager();
    shop->ShowCombinedMarket();
    ASSERT_TRUE(
        driver.WaitUntil([&] { return driver.Popups() == std::vector<std::string>{"CombinedMarketEventPopup"}; }));
    driver.Wait(1);
    const Node& items = *driver.FindVisible("FlashSalePanel/Items");
    int shown = 0;
    for (const Node* item : items.Children()) {
        // Inactive children are skipped, so shown counts only the items on display.
        if (!item->IsActiveInHierarchy()) continue;
        ++shown;
        EXPECT_FALSE(item->Require("Count").IsActiveInHierarchy()) << item->Require<Label>("Count").Text();
        EXPECT_TRUE(item->Require("CoinButton").IsActiveInHierarchy() ||
                    item->Require("CrystalButton").IsActiveInHierarchy())
            << item->Name();
    }
    EXPECT_EQ(shown, 6);
}

TEST_F(PermanentEvent, TheFlashSaleClimbsPerPurchaseAndStartsAfreshWithEachEvent) {
    StartQuietly();
    FlashSaleEventManager& sale = *Game().flashSaleEventManager;
    // Without a running event the sale has nothing to offer, but it still returns a panel whose
    // list can be read.
    EXPECT_TRUE(sale.GetFlashSalesPanelData()->FlashSalesData.empty());

    OpenTargetTask();
    Event().StartEvent(kEvent);
    // Enough for the climbs below, so that no purchase fails for want of money: the first slot's
    // seven purchases take 1700 coins and the third slot's 37 take 14800.
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 100000);
    Game().currencies->UpdateCurrency(CurrencyType::HardCurrency, 10000);
    // The list is copied but its entries still point at the sale's own items, so Cost shows the
    // new price after each purchase.
    const auto items = sale.GetFlashSalesPanelData()->FlashSalesData;
    ASSERT_EQ(items.size(), 6u);
    // The first slot: 100 + 50 a purchase, up to 350; the third: 40 + 20, up to 780; crystals keep their price.
    const std::vector<std::pair<int, std::vector<int>>> climbs{
        {0, {150, 200, 250, 300, 350, 350, 350}},
        {3, {30, 30, 30}},
    };
    // Each number is the price after a purchase. The first slot starts at 100, so its fifth
    // purchase brings it to 350, and two more show that it stays there.
    for (const auto& [slot, costs] : climbs) {
        for (size_t i = 0; i < costs.size(); ++i) {
            sale.OnBuyAction(*items[slot]);
            EXPECT_EQ(items[slot]->Cost.Value(), costs[i]) << "slot " << slot << ", purchase " << i + 1;
        }
    }
    // 37 purchases at 20 more each add 740 to the starting 40, which reaches the limit of 780
    // exactly.
    for (int i = 0; i < 37; ++i) sale.OnBuyAction(*items[2]);
    EXPECT_EQ(items[2]->Cost.Value(), 780);
    // The largest int marks a stock that never runs out, even after 37 purchases.
    EXPECT_EQ(items[2]->RemainCount(), std::numeric_limits<int>::max());
    EXPECT_FALSE(items[2]->IsFreeAvailable);

    // Bought on the event's board, the unit waits on that board.
    sale.SetDat(Game().gameSettings->GetSettings(kEvent));
    const int queued = UnitsQueued(kEvent);
    sale.OnBuyAction(*items[1]);
    EXPECT_EQ(UnitsQueued(kEvent), queued + 1);

    // Short of coins, nothing is bought and the price stays.
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency,
                                      -Game().currencies->Balance(CurrencyType::SoftCurrency).Value());
    sale.OnBuyAction(*items[0]);
    EXPECT_EQ(items[0]->Cost.Value(), 350);
    EXPECT_EQ(UnitsQueued(kEvent), queued + 1);
    // Closes whatever the refused purchase may have opened before the event is restarted.
    Game().popups->CloseAllActivePopups();

    Event().CompleteEvent();
    Event().StartEvent(kEvent);
    // The sale is read again after the restart instead of through items, which was taken from the
    // earlier run. Claims are back at 0 and the first price at 100.
    const auto fresh = sale.GetFlashSalesPanelData();
    for (const auto& item : fresh->FlashSalesData) EXPECT_EQ(item->ClaimedCount.Value(), 0);
    EXPECT_EQ(fresh->FlashSalesData[0]->Cost.Value(), 100);
}

TEST_F(PermanentEvent, TheOfferSellsEachPackOnceToTheMainBoardAndRestartsWithTheEvent) {
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    LimitedTimeOfferEventManager& offer = *Game().limitedTimeOfferEvent;
    const auto& packs = Game().limitedTimeOfferEventProduct->Offers.OfferPackItems;
    ASSERT_EQ(packs.size(), 3u);
    const std::vector<int> crystals{260, 570, 1250};
    for (size_t i = 0; i < packs.size(); ++i)
        EXPECT_EQ(packs[i]->GetCurrencyCount(CurrencyType::HardCurrency), crystals[i]);

    // The balance and the queue are noted before the purchase, so the checks measure what the
    // middle pack adds: 570 crystals, and two units on the main board's queue.
    const auto hard = Game().currencies->Balance(CurrencyType::HardCurrency).Value();
    const int queued = UnitsQueued();
    offer.OnBuyComplete(*packs[1], nullptr);
    EXPECT_EQ(Game().currencies->Balance(CurrencyType::HardCurrency).Value(), hard + Currency(570));
    EXPECT_EQ(UnitsQueued(), queued + 2);
    EXPECT_EQ(offer.DataManager().Data().BoughtOffers(), std::vector<OfferPackType>{OfferPackType::Medium});
    Game().popups->CloseAllActivePopups();

    // An hour passes so that the new start time differs clearly from the old one. Without it, a
    // start time left over from the first run would also lie within two seconds of now.
    Clock::ShiftLocalTime(3600);
    Event().CompleteEvent();
    Event().StartEvent(kEvent);
    EXPECT_TRUE(offer.DataManager().Data().BoughtOffers().empty());
    EXPECT_NEAR((offer.DataManager().Data().StartDateTime() - Clock::Now()).TotalSeconds(), 0, 2);
}

// Paid, and the game killed before the store handed the purchase to the event's shop: the next start pays it, once.
TEST_F(PermanentEvent, AnOfferPackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    // The common store holds a write back for a tenth of a second of real time; the player takes longer to pay.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    driver.Wait(0.1);
    // The expected totals are fixed before paying: 570 crystals and two units, the content of the
    // medium pack. Both later checks use the same totals, so a second payout would show as 1140
    // crystals too many over the starting balance less the first 570.
    const int crystals = Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt() + 570;
    const int queued = UnitsQueued() + 2;
    Game().purchases->BuyProductId("com.brightfold.tidewater_event1_medium_pack",
                                   Bind([](bool, const ICommonProductData*) {}));
    driver.Wait(0.5);
    // The store is told to complete the purchase, and the kill follows with no wait between them,
    // so the running game gets no time to pay the pack out.
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    // Looks everything up through Game() again, because it is called after each of two restarts.
    const auto paid = [&] {
        EXPECT_EQ(Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt(), crystals);
        EXPECT_EQ(UnitsQueued(), queued);
        EXPECT_EQ(Game().limitedTimeOfferEvent->DataManager().Data().BoughtOffers(),
                  std::vector<OfferPackType>{OfferPackType::Medium});
    };
    paid();
    EXPECT_EQ(Logged("An event offer's pack paid for in an earlier run pays out now"), 1);
    // The store delivers the same purchase once more and the game restarts again; the second call
    // of paid shows that neither adds anything.
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    paid();
}

TEST_F(PermanentEvent, ThePopupShowsEachEventByItsStateAndReusesItsItems) {
    StartQuietly();
    // Opens the popup afresh and returns its only card. A second card on a later opening would
    // mean that items pile up instead of being reused. It throws because a fatal assertion cannot
    // be used in a function that returns a value.
    const auto panel = [this]() -> PermanentEventPanelItem& {
        Event().ShowEventsPopup();
        driver.Wait(1);
        auto* popup = dynamic_cast<PermanentEventsPopup*>(driver.TopPopup());
        if (!popup || popup->PanelItems().size() != 1) throw std::runtime_error("no events popup with one event");
        return *popup->PanelItems().front();
    };
    // Names come out in the order of this list, so the expected lists must follow it. IsActiveSelf
    // looks at the part's own switch and not at its parents.
    const auto shown = [](PermanentEventPanelItem& item) {
        std::vector<std::string> names;
        for (const char* name :
             {"Lock", "Ready", "Complete", "PlayButton", "StartButton", "EventInfoButton", "Prize/UnitInfoButton"})
            if (item.Require(name).IsActiveSelf()) names.emplace_back(name);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(shown(panel()), Names{"Lock"});
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);

    OpenTargetTask();
    EXPECT_EQ(shown(panel()), (Names{"StartButton", "Prize/UnitInfoButton"}));
    driver.Tap("StartButton");
    driver.Wait(1);
    EXPECT_TRUE(Data().HasActiveEvent());

    EXPECT_EQ(shown(panel()), (Names{"PlayButton", "EventInfoButton", "Prize/UnitInfoButton"}));
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);

    // Over, and not yet collected: the card says where its rewards wait.
    Clock::ShiftLocalTime(TimeSpan::FromDays(3).TotalSeconds() + 10);
    driver.Wait(1.5);
    EXPECT_EQ(shown(panel()), (Names{"Ready", "Prize/UnitInfoButton"}));
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);

    // The event had run out but was not collected; completing the task overrides that state, and
    // the card changes from Ready to Complete.
    Game().todoListData->AddCompletedId(kTargetTask);
    EXPECT_EQ(shown(panel()), (Names{"Complete", "Prize/UnitInfoButton"}));
}

TEST_F(PermanentEvent, ItsTutorialEndsWithTheTapOnTheFirstStartButton) {
    constexpr auto kStep = KeystoneTutorialStepName::PermanentEventStart;
    StartGame();
    // The event's own step is left open on purpose, since StartQuietly would have completed the
    // very step under test.
    for (const auto step : EnumValues<KeystoneTutorialStepName>())
        if (step != kStep) Game().tutorial->CompleteStep(step);
    OpenTargetTask();
    Game().tutorial->StartStep(kStep);
    Event().ShowEventsPopup();
    driver.Wait(2);
    // Showing the popup must not complete the step; only the tap that starts the event does.
    EXPECT_FALSE(Game().tutorial->IsStepComplete(kStep));
    driver.Tap("StartButton");
    driver.Wait(1);
    EXPECT_TRUE(Data().HasActiveEvent());
    EXPECT_TRUE(Game().tutorial->IsStepComplete(kStep));
    EXPECT_FALSE(Game().tutorial->IsStepInProgress(kStep));
}

TEST_F(PermanentEvent, TheProgressPopupShowsNothingCollectedAtFirstAndNothingToComeAtTheTop) {
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    // Closes what is open first, so that the popup is built from the current level. Use the
    // returned reference only until the next call, which closes that popup.
    const auto popup = [this]() -> PermanentEventProgressPopup& {
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        Event().ShowEventProgressPopup();
        driver.Wait(1);
        auto* shown = dynamic_cast<PermanentEventProgressPopup*>(driver.TopPopup());
        if (!shown) throw std::runtime_error("no progress popup");
        return *shown;
    };
    // Counts only active children, so items kept in the list but switched off are left out.
    const auto items = [](const Node& list) { return std::ranges::count_if(list.Children(), &Node::IsActiveSelf); };
    const auto& levels = Game().serverData->GetData<UserProgressServerData>(kEvent);

    PermanentEventProgressPopup* shown = &popup();
    EXPECT_EQ(items(shown->Require("Current/Items")), 0);
    EXPECT_TRUE(shown->Require("Current/Empty").IsActiveSelf());
    // At level 0 the rewards to come are those of row 0. std::ssize gives a signed count, as
    // count_if does, so the two compare without a sign mismatch.
    EXPECT_EQ(items(shown->Require("Upcoming/Items")), std::ssize(levels.GetRewardForLevel(0).ElementItems));
    EXPECT_FALSE(shown->Require("TopLevel").IsActiveSelf());
    EXPECT_TRUE(shown->Require("PlayButton").IsActiveSelf());
    EXPECT_FALSE(shown->Require("CollectButton").IsActiveSelf());

    // At the top: nothing more to come, a full bar without its figure, and everything earned on the way.
    RaiseLevel(levels.MaxLevel());
    shown = &popup();
    EXPECT_EQ(items(shown->Require("Upcoming/Items")), 0);
    for (const char* top : {"TopLevel", "Upcoming/MaxProgress"}) EXPECT_TRUE(shown->Require(top).IsActiveSelf());
    auto& bar = shown->Require<ProgressBar>("ProgressBar");
    EXPECT_EQ(bar.TargetProgressPercent, 1.f);
    EXPECT_FALSE(bar.ProgressPercentTextObject().IsActiveSelf());
    // Compared with the summed rewards and not with the rows: a unit that several levels pay at
    // the same level takes one item.
    EXPECT_EQ(items(shown->Require("Current/Items")), std::ssize(Event().GetCollectedRewards()));
    EXPECT_FALSE(shown->Require("Current/Empty").IsActiveSelf());
}

// While nothing is won yet, the box of what has been won says so with air above and below its words in every
// language: where the words take a fourth line, the box grows for it rather than fill with it to the rim.
TEST_F(PermanentEvent, TheBoxOfNothingWonYetGrowsForItsWordsInEveryLanguage) {
    // In canvas units: what three lines of the English leave there, less a little.
    constexpr float kLeastAir = 24;
    StartQuietly();
    OpenTargetTask();
    Event().StartEvent(kEvent);
    for (const char* language : {"German", "Russian", "French", "English", "Spanish", "Portuguese"}) {
        // The language is set before the popup is closed and opened again, so the words are laid
        // out in the new language from the start.
        Game().language->SetLanguage(language);
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        Event().ShowEventProgressPopup();
        driver.Wait(1);
        const Popup* shown = driver.TopPopup();
        ASSERT_TRUE(dynamic_cast<const PermanentEventProgressPopup*>(shown)) << language;
        // Measures the words themselves and not the node that holds them, and brings them to the
        // same screen coordinates as the box.
        const auto wordsOf = [shown](const char* path) {
            const auto& label = shown->Require<Label>(path);
            return WorldToScreenFor(label.GetNode()).Apply(label.WorldBounds());
        };
        const Rect message = wordsOf("Current/Empty");
        const Rect heading = wordsOf("Current/Heading");
        const Rect box = ScreenRect(shown->Require("Current"));
        // y grows upwards, so the heading's lower edge lies above the message's upper one.
        // Dividing by the scale turns pixels into canvas units: at a scale of 2, a gap of 60
        // pixels is 30 units and passes the limit of 24.
        const float above = (heading.min.y - message.max.y) / Canvas::ScaleFactor();
        const float below = (message.min.y - box.min.y) / Canvas::ScaleFactor();
        EXPECT_GE(std::min(above, below), kLeastAir)
            << language << ": " << shown->Require<Label>("Current/Empty").LineCount() << " lines with " << above
            << " units of air above them and " << below << " under them, to the box's rim";
    }
}

// On the event's board, its stars raise the event's level; once the event has closed there, they raise nothing, and
// least of all the main game's level.
class PermanentEventBoard : public BoardGameTest {};

TEST_F(PermanentEventBoard, AStarCollectedAfterTheEventClosedRaisesNoLevel) {
    Begin();
    PermanentEventManager& event = *Game().permanentEventManager;
    Game().todoListData->AddStartedId(kTargetTask);
    event.StartEvent(kEvent);
    // Two equal stars are laid out before the board is entered: one to collect while the event
    // runs, the other after it has closed.
    Game().boards->GetDataManagerLocal(kEvent).UpdateBoardState(
        {Unit(kMiddle, EventStar_106, 4), Unit(kFirst, EventStar_106, 4)}, true);
    Enter(kEvent);
    // A reset replaces a record, so each is looked up afresh.
    const auto experience = [this](const std::string& gameName) {
        const UserProgressData& progress = Game().progressData->GetDataManager(gameName).Data();
        return std::pair{progress.Level().Value(), progress.Current()};
    };
    const auto mainBefore = experience(kDefaultGameName);

    // Long enough for the level-up that the star brings.
    TapTwice(kMiddle);
    driver.Wait(6);
    // Makes sure that the star is really gone from its cell; otherwise the level checks that
    // follow would say nothing about collecting it.
    ASSERT_EQ(Kind(kMiddle), "");
    // Pairs compare by level first and by experience second, so a level gained counts as a rise
    // even if its bar is back at 0.
    EXPECT_GT(experience(kEvent), std::pair(0, 0.0));
    EXPECT_EQ(experience(kDefaultGameName), mainBefore);

    // As the board button's progress popup collects.
    event.AddRewardsToQueue();
    // The board stays open while the event closes and its level returns to 0, so the second star
    // is collected with no event running.
    event.CompleteEvent();
    ASSERT_EQ(experience(kEvent), std::pair(0, 0.0));
    TapTwice(kFirst);
    driver.Wait(3);
    ASSERT_EQ(Kind(kFirst), "");
    EXPECT_EQ(experience(kEvent), std::pair(0, 0.0));
    EXPECT_EQ(experience(kDefaultGameName), mainBefore);
}

TEST_F(PermanentEventBoard, ItsButtonsFollowTheEventAndItsDays) {
    Begin();
    driver.Settle(5);
    Game().todoListData->AddStartedId(kTargetTask);
    const auto visible = [this](const char* path) { return driver.FindVisible(path) != nullptr; };
    // Starting the task only makes the event available; the button waits for the event itself.
    EXPECT_FALSE(visible("PermanentEventHudButton"));

    Game().permanentEventManager->StartEvent(kEvent);
    driver.Wait(1.5);
    EXPECT_TRUE(visible("PermanentEventHudButton/Button"));
    EXPECT_TRUE(visible("PermanentEventHudButton/Timer"));

    // Its days over, the countdown goes, and the button opens the rewards in place of the board.
    Clock::ShiftLocalTime(TimeSpan::FromDays(3).TotalSeconds() + 5);
    driver.Wait(1.5);
    EXPECT_TRUE(visible("PermanentEventHudButton/Button"));
    EXPECT_FALSE(visible("PermanentEventHudButton/Timer"));
    Press("PermanentEventHudButton/Button");
    driver.Wait(1);
    EXPECT_NE(dynamic_cast<PermanentEventProgressPopup*>(driver.TopPopup()), nullptr);
    // The button had led to the rewards alone: no board may be open behind the popup.
    EXPECT_EQ(OpenBoard(driver), nullptr);
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);

    // On the event's board, collecting from its button hides that button at once.
    Enter(kEvent);
    ASSERT_TRUE(visible("PermanentEventGameplayButton/Button"));
    Press("PermanentEventGameplayButton/Button");
    driver.Wait(1);
    Press("CollectButton");
    // There is no wait after the press, so the event must be completed and the button hidden as
    // part of collecting.
    EXPECT_FALSE(Game().permanentEventManager->HasActiveEvent());
    EXPECT_FALSE(visible("PermanentEventGameplayButton"));
}

}  // namespace
}  // namespace Tidewater
