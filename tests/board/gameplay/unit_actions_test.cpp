// What the player can do with a unit besides merging it: sell it, pay for it, boost it or collect it.
#include "board/engine/units/collectable_rewards.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/gameplay/actions/unit_sell_manager.h"
#include "board/gameplay/actions/unit_unlocking_manager.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/boosters/boosters_manager.h"
#include "board/gameplay/collectables/unit_collecting_base_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/screen/hud_manager.h"
#include "platform/render/canvas.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "scenes/board/board_units_flow.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitActionsTest : public BoardGameTest {
protected:
    void SetUp() override {
        Begin();
        CompleteTask("50");
    }
    // The stack size lives in BoosterLocalData and not in the level that Unit takes, so cards with
    // different counts are still the same kind of unit and can be stacked.
    MergeableStorableDataPtr Cards(int cell, UnitType type, int count) const {
        auto cards = Unit(cell, type);
        cards->BoosterLocalData.StackCount = count;
        return cards;
    }
};

TEST_F(UnitActionsTest, ASaleCanBeUndoneAtItsPriceUntilAnotherUnitIsTouched) {
    const auto vase = Unit(kMiddle, Vase, 4);
    // The second unit is there to be tapped later, which is what ends the offer to undo.
    Open({vase, Unit(kFirst, Wood)});
    const int coins = Coins();
    Tap(kMiddle);
    Press("SellButton");
    driver.Wait(1);
    EXPECT_EQ(Kind(kMiddle), "");
    EXPECT_EQ(Coins(), coins + 12);

    Press("UndoButton");
    ASSERT_EQ(Kind(kMiddle), "Vase 4");
    // The id shows that the sold vase itself came back, not a new one of the same type and level.
    EXPECT_EQ(At(kMiddle)->Data().UniqueId, vase->UniqueId);
    EXPECT_EQ(Coins(), coins);

    Press("SellButton");
    driver.Wait(1);
    // The vase is sold a second time because the first sale was undone. Touching the wood now has
    // to make that second sale final.
    Tap(kFirst);
    EXPECT_EQ(driver.FindVisible("UndoButton"), nullptr);
    std::vector<int> prices;
    // The loop starts one below the first priced level and ends one above the last, so both ends
    // must give 0. Entry n of the list is the price of level n - 1: the sixth entry, 12, belongs
    // to level 4 and is what the vase above was sold for.
    for (int level = -1; level <= 14; ++level) prices.push_back(UnitSellManager::GetSellPrice(level).ToInt());
    EXPECT_THAT(prices, ElementsAre(0, 1, 2, 4, 6, 12, 25, 51, 102, 205, 410, 820, 1640, 3280, 6560, 0));
}

TEST_F(UnitActionsTest, AUnitFromTheQueueIsOnDiskSomewhereWhenTheGameIsKilled) {
    Open({Unit(kMiddle, Vase, 1)});
    Game().unitsQueue->AddUnit(Flowerpot, 3);
    driver.Wait(0.5);
    // Reads the preferences file again at each call, so it sees what a killed game would leave
    // behind and not what is in memory. The queue's record is JSON kept as a string inside the
    // UserData JSON, hence the two parses.
    const auto isQueuedOnDisk = [this] {
        const auto values = KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll();
        const Json store = Json::Parse(values.at("UserData"));
        const Json record = Json::Parse(store.At("UnitsQueueDataManager_DefaultGame").AsString());
        return !record.At("QueuedUnitsData").Items().empty();
    };
    // Without this the wait below could succeed at once on a queue that had never been written.
    ASSERT_TRUE(isQueuedOnDisk());
    // A move writes the board, which then holds back what follows for a second.
    driver.Drag(Cell(kMiddle), Cell(kUp));
    driver.Tap(ScreenPosition(Board().worldHud.UnitQueueButton().GetNode()));
    // Two seconds outlast the one second hold on board writes. The wait ends at the first sight of
    // an empty queue on disk, and the kill follows directly: if the queue were written ahead of
    // the board, the flowerpot would be in neither.
    ASSERT_TRUE(driver.WaitUntil([&] { return !isQueuedOnDisk(); }, 2));
    driver.RestartAfterKill();
    AwaitGame();
    // Exactly one on the board and none in the queue: the unit was neither lost nor doubled by the
    // kill.
    EXPECT_EQ(Game().boards->GetDataManager().GetUnitsCount(Flowerpot, 3), 1);
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), 0);
}

// Sold, put in the bag or collected, a unit is on disk on the board or paid for, never both and never neither, at
// every frame: though a move has just written the board, which then holds its writes back for a second.
TEST_F(UnitActionsTest, AUnitThatLeavesTheBoardIsOnDiskInOnePlaceAtEveryFrame) {
    // Gives the units of the type on the board, the soft currency and the number of bagged items.
    // All three come from one read of the file, so they describe the same moment.
    const auto onDisk = [this](UnitType type) {
        const auto values = KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll();
        int count = 0;
        const Json board = Json::Parse(values.at("BoardDataManager_DefaultGame"));
        for (const Json& unit : board.At("StorableAssetData").Items())
            count += unit.At("UnitType").AsString() == EnumName(type);
        // The wallet and the bag are both entries of the one UserData value, while the board has a
        // key of its own. A unit that leaves the board therefore touches two separate values.
        const UserData store(values.at("UserData"));
        const auto coins =
            FromJsonText<CurrenciesDataSaveFormat>(store.GetValue("CurrenciesManager")).CurrencyDataItems;
        const auto soft =
            std::ranges::find(coins, CurrencyType::SoftCurrency, &CurrencyDataItemSaveFormat::ProgressType);
        const size_t bagged = Json::Parse(store.GetValue("InventoryDataManager")).At("StoredItems").Items().size();
        return std::tuple(count, soft->Currency.ToInt(), bagged);
    };
    // Each way is only the last gesture. The loop makes the selecting tap before it, except for
    // the bag, where the unit is dragged without being selected.
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"sold", [this] { driver.Tap("SellButton"); }},
        {"put in the bag", [this] { driver.Drag(Cell(kMiddle), "InventoryButton/InnerButton"); }},
        {"collected", [this] { driver.Tap(Cell(kMiddle)); }},
    };
    // It opens the bag.
    CompleteTask("92");
    for (const auto& [way, leave] : ways) {
        // Only a currency unit can be collected by a tap, so that round swaps the vase for coins.
        const UnitType type = way == "collected" ? BronzeCoins : Vase;
        Open({Unit(kMiddle, type, 3), Unit(kFirst, Wood)});
        // Longer than the one second hold, so the freshly opened board has reached the disk before
        // the starting values are read.
        driver.Wait(1.5);
        const auto [onBoard, coins, bagged] = onDisk(type);
        ASSERT_EQ(onBoard, 1) << way;
        // Moving the wood makes the board write and start its hold, so that the unit leaves while
        // board writes are being held back.
        driver.Drag(Cell(kFirst), Cell(kLast));
        if (way != "put in the bag") Tap(kMiddle);
        leave();
        // The check comes before the frame is run, so the state straight after the gesture is
        // covered too.
        for (int frame = 0; frame < 150; ++frame) {
            const auto [nowOnBoard, nowCoins, nowBagged] = onDisk(type);
            // A changed balance counts as 1 whatever the amount, and the bag adds the number of
            // items it gained. A sold vase gives 1 + 0, a bagged one 0 + 1, and one still on the
            // board 0, so the sum with nowOnBoard stays 1.
            const int elsewhere = (nowCoins != coins) + static_cast<int>(nowBagged - bagged);
            ASSERT_EQ(nowOnBoard + elsewhere, 1) << way << " at frame " << frame;
            driver.RunFrames(1);
        }
        // The loop would also pass if the unit had never left, so its departure is checked
        // separately.
        EXPECT_EQ(std::get<0>(onDisk(type)), 0) << way;
    }
}

TEST_F(UnitActionsTest, AnUndoIntoATakenCellQueuesTheUnit) {
    Open({Unit(kMiddle, Vase, 1)});
    Tap(kMiddle);
    Press("SellButton");
    driver.Wait(1);
    // Places the wood directly and not by a tap, which would end the offer to undo. The vase then
    // has no cell to return to.
    Board().units->Place(Unit(kMiddle, Wood));
    Press("UndoButton");
    EXPECT_EQ(Game().unitsQueue->GetFirstUnit(), ElementItemCountingServerData(Vase, 2, 1));
}

TEST_F(UnitActionsTest, SellingAGeneratorAsksFirstAndSurvivesItsLoss) {
    // The first round confirms a normal sale. The second takes the generator away while the popup
    // is still open.
    for (const bool isLost : {false, true}) {
        Open({Unit(kMiddle, GardeningToolbox, 4), Unit(kFirst, Wood)});
        const int coins = Coins();
        Tap(kMiddle);
        Press("SellButton");
        driver.Wait(1);
        ASSERT_THAT(driver.Popups(), ElementsAre("SellConfirmationPopup"));
        // The popup now asks about a unit that is no longer on the board, and confirming must
        // neither crash nor pay.
        if (isLost) Board().units->ReturnUnit(*At(kMiddle));
        Press("SellConfirmationPopup/SellButton");
        driver.Wait(1);
        // Only the wood is left in both rounds, but the 12 coins for level 4 are paid only if the
        // sale itself removed the generator.
        EXPECT_EQ(UnitCount(), 1);
        EXPECT_EQ(Coins(), coins + (isLost ? 0 : 12));
    }
}

TEST_F(UnitActionsTest, OneChestUnlocksAtATimeAndCrystalsEndTheWait) {
    Open({Unit(kMiddle, BlueChest), Unit(kFirst, BlueChest)});
    const int crystals = Crystals();
    Tap(kMiddle);
    Press("OpenLockButton");
    driver.Wait(1);
    // Refused because the first chest is still unlocking. Once crystals have ended that wait, the
    // same call below succeeds.
    EXPECT_FALSE(Board().unlocking->ChangeUnlockProcess(*At(kFirst)));
    Press("SpeedUpLockButton");
    EXPECT_TRUE(At(kMiddle)->Data().IsAvailable());
    EXPECT_LT(Crystals(), crystals);
    EXPECT_TRUE(Board().unlocking->ChangeUnlockProcess(*At(kFirst)));
}

TEST_F(UnitActionsTest, CrystalsRechargeAGeneratorAndClearACobwebOnlyWhenThereAreEnough) {
    const auto toolbox = Unit(kMiddle, GardeningToolbox, 4);
    // An empty generator is what makes a recharge possible. The pointer is kept because the placed
    // unit shares this data, and the recharge is read back through it.
    toolbox->DoubleClickMergeableDropData.DropsCount = 0;
    // One price is within the player's means and the other far beyond them, so the same button
    // succeeds on one cobweb and fails on the other.
    Define(Vase, 2).LayerUnlockCost = 7;
    Define(Vase, 3).LayerUnlockCost = 5000;
    Open({toolbox, Covered(kFirst, Vase, 2), Covered(kLast, Vase, 3)});
    Tap(kMiddle);
    Press("SpeedUpButton");
    EXPECT_TRUE(toolbox->HasAnyDropCount());

    // Read after the recharge has been paid for, so that the difference below holds only the 7 for
    // the first cobweb.
    const int crystals = Crystals();
    for (const int cell : {kFirst, kLast}) {
        Tap(cell);
        Press("UnlockButton");
    }
    EXPECT_FALSE(At(kFirst)->Data().HasLayer.Value());
    EXPECT_TRUE(At(kLast)->Data().HasLayer.Value());
    EXPECT_EQ(Crystals(), crystals - 7);
}

TEST_F(UnitActionsTest, ScissorsSplitAndCardsRaiseAndStack) {
    Open({Unit(kMiddle, Vase, 2), Unit(kFirst, SplitBooster), Cards(kLast, GreenCardBooster, 2),
          Cards(kLast - 1, GreenCardBooster, 1)});
    // Splitting a level 2 vase leaves two of level 1: one stays in its cell and the other takes
    // the cell the scissors came from.
    Drag(kFirst, kMiddle);
    EXPECT_THAT((std::vector{Kind(kFirst), Kind(kMiddle)}), ElementsAre("Vase 1", "Vase 1"));
    // Stacks 1 card onto 2, giving 3.
    Drag(kLast - 1, kLast);
    EXPECT_EQ(At(kLast)->Data().BoosterLocalData.StackCount, 3);
    // Each use spends one card and raises the vase by one level, from 1 to 4. The third use
    // empties the stack, and its cell with it.
    for (int use = 0; use < 3; ++use) Drag(kLast, kMiddle);
    EXPECT_THAT((std::vector{Kind(kLast), Kind(kMiddle)}), ElementsAre("", "Vase 4"));
}

TEST_F(UnitActionsTest, BoostersRefuseWhatTheyCannotActOn) {
    Open({Unit(kLast, Wood)});
    struct Case {
        MergeableStorableDataPtr dragged;
        MergeableStorableDataPtr resident;
        // Stays null for pairs that are refused without a message.
        const char* logged = nullptr;
    };
    // Messages count levels from 1 while the data counts from 0, so a vase of level 0 is refused
    // as a "level 1 unit". Diamonds of level 3 are at their last level.
    const std::vector<Case> cases{
        {Unit(0, SplitBooster), Covered(1, Vase, 1), "Can't split unit under box/layer/bubble"},
        {Unit(0, SplitBooster), Unit(1, Vase, 0), "Can't split level 1 unit"},
        {Unit(0, SplitBooster), Unit(1, Vase, 4), "Split booster is too low for this unit"},
        {Unit(0, SplitBooster, 2), Unit(1, GardeningToolbox, 4), "Can't split generator"},
        {Unit(0, SplitBooster), Unit(1, BronzeCoins, 1), "Can't split Chest or currency"},
        {Unit(0, SplitBooster), Unit(1, TimeSkipBooster, 1), "Can't split Booster"},
        {Unit(0, GreenCardBooster), Bubbled(1, Vase), "Can't level up unit under box/layer/bubble"},
        {Unit(0, GreenCardBooster), Unit(1, Diamonds, 3), "Can't level up max level unit"},
        {Unit(0, GreenCardBooster), Unit(1, GardeningToolbox, 4), "Can't level up generator with item booster"},
        {Unit(0, PurpleCardBooster), Unit(1, PiggyBank), "Can't level up item with generator booster"},
        {Bubbled(0, SplitBooster), Unit(1, Vase, 1)},
        {Bubbled(0, GreenCardBooster), Unit(1, Vase)},
        {Bubbled(0, GreenCardBooster), Unit(1, GreenCardBooster)},
        {Unit(0, GreenCardBooster), Bubbled(1, GreenCardBooster)},
    };
    for (const Case& c : cases) {
        KeystoneUnit& dragged = *Board().units->Place(c.dragged);
        KeystoneUnit& resident = *Board().units->Place(c.resident);
        EXPECT_FALSE(Board().boosters->HasAnyMergeableBooster(dragged, resident)) << Kind(0) << " on " << Kind(1);
        if (c.logged) EXPECT_EQ(Logged(c.logged), 1) << c.logged;
        // Both cells are emptied so that the next pair can be placed in them.
        Board().units->ReturnUnit(dragged);
        Board().units->ReturnUnit(resident);
    }
}

TEST_F(UnitActionsTest, AnHourglassMovesTimersAnHourAndAChargerStarts) {
    const auto chest = Unit(kFirst, BlueChest);
    Define(BlueChest, 0).LockData.Duration = 600;
    Open({chest, Unit(kMiddle, TimeSkipBooster), Unit(kLast, TimeChargeBooster)});
    Board().unlocking->ChangeUnlockProcess(*At(kFirst));
    driver.Wait(1);
    TapTwice(kMiddle);
    EXPECT_TRUE(driver.IsBlocked());
    driver.Settle(3);
    // The hour is recorded in full, although the lock itself lasts only 600.
    EXPECT_EQ(chest->LockLocalData.BoostedRechargeTime, 3600);
    EXPECT_EQ(Kind(kMiddle), "");

    TapTwice(kLast);
    // Unlike the hourglass, which is used up, the charger stays in its cell and becomes active.
    EXPECT_TRUE(At(kLast)->Data().BoosterLocalData.IsBoosterActive);
}

TEST_F(UnitActionsTest, CollectingPaysOnceAtTheTap) {
    Open({Unit(0, BronzeCoins, 5), Unit(2, Diamonds, 3), Unit(4, Energy, 4), Unit(6, Star, 1)});
    const std::vector before{Coins(), Crystals(), EnergyLeft()};
    // The star pays experience, which is compared as saved text because only a change matters
    // here.
    const std::string progress = Game().progressData->GetDataManagerLocal().GetDataAsJson();
    for (const int cell : {0, 2, 4, 6}) {
        // The first tap selects, the second collects, and the third must not pay again.
        Tap(cell);
        driver.Tap(Cell(cell));
        driver.Tap(Cell(cell));
    }
    // Compared before any wait, so the money has to be there at the tap and not when the flying
    // rewards land.
    EXPECT_THAT((std::vector{Coins() - before[0], Crystals() - before[1], EnergyLeft() - before[2]}),
                ElementsAre(120, 20, 100));
    EXPECT_NE(Game().progressData->GetDataManagerLocal().GetDataAsJson(), progress);
    driver.Wait(3);
    EXPECT_EQ(UnitCount(), 0);
    EXPECT_FALSE(Game().hud->Blocker().IsBlocked().Value());
}

TEST_F(UnitActionsTest, ThreeCoinsArriveOneAfterAnother) {
    Open({Unit(kMiddle, BronzeCoins, 2)});
    auto& bursts = Board().root.Require<CollectableItemAnimationBaseFactory>("Bursts");
    std::vector<double> arrivals;
    // Called when a flown coin is handed back, so each time noted is that of one arrival.
    bursts.OnUnitReturned = Bind([&] { arrivals.push_back(Time::Now()); });
    TapTwice(kMiddle);
    driver.Wait(2);
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.16, 0.02);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.16, 0.02);
}

TEST_F(UnitActionsTest, EachLevelPaysItsAmountAndLevelsPastTheTablesPayNothing) {
    namespace Manager = CollectableRewards;
    // Experience and energy have five levels, 0 to 4, so 5 is the first one past the end.
    EXPECT_EQ(Manager::GetExpByLevel(5), 0);
    EXPECT_EQ(Manager::GetEnergyByLevel(5), 0);
    // Picks the first level that pays at least the count: 25 is more than the 20 of level 3, so
    // level 4 with its 50 is taken. No level covers 1000, which gives the last one, 5, and the
    // message checked below.
    EXPECT_EQ(Manager::GetCurrencyLevelByCount(CurrencyType::SoftCurrency, 25), 4);
    EXPECT_EQ(Manager::GetCurrencyLevelByCount(CurrencyType::SoftCurrency, 1000), 5);
    EXPECT_EQ(Logged("SoftCurrency level 7 does not exist. Maximum level is 6"), 1);

    // Collects what levels 0 to 7 pay and skips both a missing amount and 0. The length of each
    // list thus shows where its table ends: hard currency has four amounts, so levels 4 to 7 paid
    // nothing.
    const auto amounts = [](const std::function<std::optional<int>(int)>& pays) {
        std::vector<int> paid;
        for (int level = 0; level < 8; ++level) {
            if (const auto amount = pays(level); amount && *amount > 0) paid.push_back(*amount);
        }
        return paid;
    };
    EXPECT_THAT(amounts([](int level) { return Manager::GetCurrencyByLevel(level, CurrencyType::SoftCurrency); }),
                ElementsAre(1, 3, 8, 20, 50, 120));
    EXPECT_THAT(amounts([](int level) { return Manager::GetCurrencyByLevel(level, CurrencyType::HardCurrency); }),
                ElementsAre(1, 3, 8, 20));
    EXPECT_THAT(amounts(&Manager::GetEnergyByLevel), ElementsAre(2, 6, 16, 40, 100));
    EXPECT_THAT(amounts(&Manager::GetExpByLevel), ElementsAre(1, 3, 8, 20, 50));
}

TEST_F(UnitActionsTest, AFlownRewardPulsesItsTargetThoughAnEarlierOneIsGone) {
    Open({Unit(kMiddle, Wood)});
    CollectableItemAnimationUiFactory& factory = *Game().rewardFactory;
    Node& parent = Game().hud->FlowAnimationCanvas();
    Ref<Node> target = Node::Create("Lost", &parent);
    // The target is looked up through a callback that reads the local variable, so assigning a new
    // node to it later redirects the factory without another SetData.
    factory.SetData(Bind([&] { return target.Get(); }), parent, nullptr);
    StartFlow(factory.GetAnimationCommand({Wood, 1, 1}, At(kMiddle)->GetNode(), 0, 1));
    driver.Wait(0.2);
    // Destroys the target while the first reward is still under way.
    target->Destroy();

    target = Node::Create("Bag", &parent);
    bool hasArrived = false;
    StartFlow(
        factory.GetAnimationCommand({Wood, 1, 1}, At(kMiddle)->GetNode(), 0, 1, {}, Bind([&] { hasArrived = true; })));
    // The pulse is over by the end of the wait, so its peak has to be caught by looking at the
    // scale at every check.
    float largest = 1;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            largest = std::max(largest, target->LocalScale().x);
            return hasArrived;
        },
        3));
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1);
    // Both rewards were handed back, including the one whose target had vanished.
    EXPECT_THAT(factory.UsedList(), IsEmpty());
}

}  // namespace
}  // namespace Tidewater
