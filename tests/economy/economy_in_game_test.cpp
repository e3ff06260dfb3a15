// Money, energy, levels, the inventory and the collection in the running game, by the player's own touches.
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "hud/screen/hud_manager.h"
#include "platform/render/canvas.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "tasks/days/day_progress_data.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Helpers for driving the running game. Balances and records are looked up through Game() at each
// call, so they stay right after a restart has replaced the game's objects.
class EconomyInGame : public BoardGameTest {
protected:
    // And waits for whatever that opens or closes.
    void Push(const std::string& place) {
        // The wait covers the opening or closing animation. Without it the next tap could land on
        // a popup that is still moving.
        driver.Tap(place);
        driver.Wait(1.5);
    }
    void Store(int cell) {
        driver.Drag(Cell(cell), "InventoryButton/InnerButton");
        driver.Wait(1);
    }
    // Takes the level as the player sees it, counted from one, while the record counts from zero:
    // asking for 7 stops at 6 in the record. A level already reached is left as it is. The record
    // is raised directly, without stars.
    void RaiseToLevel(int shownLevel) const {
        ProgressDataManager& record = Game().progressData->GetDataManagerLocal();
        while (record.Data().Level().Value() + 1 < shownLevel) record.LevelUp();
    }
    const InventoryDataItem& Inventory() const { return Game().inventoryData->Data(); }
    std::string HudText(std::string_view node) const { return Game().hud->Require<Label>(node).Text(); }
    std::string PopupText(std::string_view node) const { return driver.TopPopup()->Require<Label>(node).PlainText(); }
};

TEST_F(EconomyInGame, BalancesCountUpAndOutliveARestartWhileEnergyComesBack) {
    Begin();
    // 100 and 12245 make 12345, shown as 12.3K. A quarter of a second in, the label has to be
    // somewhere between the old and the new amount, which shows that it counts up instead of
    // jumping.
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 12245);
    Game().energyData->ChangeEnergyCount(-50);
    driver.Wait(0.25);
    EXPECT_THAT(HudText("SoftCurrencyButton/Count"), testing::Not(testing::AnyOf("100", "12.3K")));
    driver.Wait(0.4);
    EXPECT_EQ(HudText("SoftCurrencyButton/Count"), "12.3K");

    // Energy returns one unit per two minutes, so five minutes bring two whole units, 50 to 52.
    // The second absence again brings two, to 54: the odd minutes of both do not add up to a fifth
    // unit.
    RestartGame(5 * 60);
    EXPECT_EQ(HudText("SoftCurrencyButton/Count"), "12.3K");
    EXPECT_EQ(HudText("Energy/Count"), "52");
    driver.Away(5 * 60);
    driver.Wait(1);
    EXPECT_EQ(HudText("Energy/Count"), "54");
}

TEST_F(EconomyInGame, AGeneratorWithoutEnergyLeadsToRefillsUntilTheCrystalsRunOut) {
    Begin();
    Game().energyData->ChangeEnergyCount(-100);
    // Leaves 14 crystals. The first refill costs 5 and leaves 9, and the next costs 10, which is 1
    // too many.
    Game().currencies->UpdateCurrency(CurrencyType::HardCurrency, -86);
    Open({Unit(kMiddle, GardeningToolbox, 3)});
    TapTwice(kMiddle);
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), ElementsAre("FillEnergyPopup"));
    Push("RefillButton");
    EXPECT_EQ(std::pair(EnergyLeft(), Crystals()), std::pair(100, 9));
    EXPECT_THAT(driver.Popups(), IsEmpty());

    Push("EnergyButton");
    Push("RefillButton");
    ASSERT_THAT(driver.Popups(), ElementsAre("FillEnergyPopup", "MissingResourcesPopup"));
    // The digit must stand alone, so that a 10 in the text does not pass for the missing 1.
    EXPECT_THAT(PopupText("HardCurrencyDescription"), testing::ContainsRegex("[^0-9]1[^0-9]"));
    // The failed refill takes no crystals and changes no energy.
    EXPECT_EQ(std::pair(EnergyLeft(), Crystals()), std::pair(100, 9));
}

TEST_F(EconomyInGame, ACollectedStarFillsTheRingAndTheLevelUpQueuesItsRewards) {
    Begin();
    Open({Unit(kMiddle, Star, 3), Unit(kRight, Star)});
    const UserProgressData& record = Game().progress->GetDataManager().Data();
    // The two stars are worth 21 together. The maximum is read now because the record is a live
    // reference, and after the level-up it would belong to the next level.
    const double surplus = 21 - record.Max();
    // The second cuts the first one's fill short.
    TapTwice(kMiddle);
    TapTwice(kRight);
    // The level-up popup comes after the star's flight and the ring's fill, so the test waits for
    // it to be open, for at most 8 seconds, and not for a fixed time.
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.TopPopup() && driver.TopPopup()->IsOpen(); }, 8));
    Press("LevelUpButton");
    driver.Wait(4);
    Push("CloseButton");
    EXPECT_EQ(HudText("ProgressBarItem/Label"), "2");
    // What exceeds the first level's maximum is carried over into the second.
    EXPECT_EQ(record.Current(), surplus);

    // Both stars are gone, so the board is empty and each press places one queued reward. After
    // the second the queue is used up and the button disappears.
    for (int placed = 1; placed <= 2; ++placed) {
        Push("GetUnitButton");
        EXPECT_EQ(UnitCount(), placed);
    }
    EXPECT_FALSE(driver.FindVisible("GetUnitButton"));
}

TEST_F(EconomyInGame, TheBagTakesDraggedUnitsOnceItIsOpenAndGivesThemBack) {
    Begin();
    Open({});
    EXPECT_FALSE(driver.FindVisible("InventoryButton/InnerButton"));
    // Completing this task brings the bag's button, which was not visible before.
    CompleteTask("92");
    MergeableStorableDataList units{Bubbled(kMiddle, Wood, 1)};
    // Each tool gets a level of its own, so no two of the six are alike and a drag cannot merge
    // them by accident.
    for (int cell = 0; cell < 6; ++cell) units.push_back(Unit(cell, GardeningTools, cell));
    Open(units);

    Store(kMiddle);
    for (int cell = 0; cell < 6; ++cell) Store(cell);
    // The bag has five slots. The bubbled wood is refused whatever the space, cells 0 to 4 go in
    // and cell 5 finds the bag full, so two units remain on the board.
    EXPECT_EQ(Inventory().StoredItems.size(), 5u);
    EXPECT_EQ(UnitCount(), 2);
    for (const int refused : {kMiddle, 5}) {
        ASSERT_TRUE(At(refused));
        // A refused unit has to return to its cell. The height on screen is compared with a
        // tolerance of 5.
        EXPECT_NEAR(ScreenPosition(At(refused)->GetNode()).y, driver.Locate(Cell(refused)).y, 5) << refused;
    }

    Push("InventoryButton/InnerButton");
    Push("AddSlot");
    EXPECT_EQ(Inventory().SlotsCount.Value(), 6);
    // Slot prices are indexed from zero, so index 5 is the price of the sixth slot.
    EXPECT_EQ(Coins(), 100 - InventorySlotsData::Load().GetSlotPrice(5).ToInt());
    Push("Slots/ItemButton");
    Push("CloseButton");
    // One unit taken out makes three on the board and leaves four in the bag. The restart below
    // has to restore exactly this split.
    EXPECT_EQ(UnitCount(), 3);

    RestartGame();
    Enter();
    EXPECT_EQ(Inventory().StoredItems.size(), 4u);
    EXPECT_EQ(UnitCount(), 3);
}

TEST_F(EconomyInGame, AStoredUnitLeavesTheBannerAndTheSavedBoardAndMergingGoesOn) {
    Begin();
    CompleteTask("92");
    Open({Unit(kFirst, Screws), Unit(kMiddle, Wood), Unit(kRight, Wood)});
    // The tap selects the unit, so the banner describes it. Once it is stored, the banner must
    // fall back to its opening text.
    Tap(kFirst);
    Store(kFirst);
    EXPECT_TRUE(driver.ShowsText(Translate("InfoPanel_StartingDescription")));
    // Three units were placed and one stored. The saved board must hold only two, or a restart
    // would bring the stored unit back as a second copy.
    EXPECT_EQ(Game().boards->GetDataManager().Data().StorableAssetData.size(), 2u);
    Drag(kRight, kMiddle);
    EXPECT_EQ(Kind(kMiddle), "Wood 1");
}

TEST_F(EconomyInGame, AMergeThatTopsAChainLightsTheBookWhichPaysOnce) {
    Begin();
    RaiseToLevel(6);
    EXPECT_FALSE(driver.FindVisible("ElementCollectionButton"));
    RaiseToLevel(7);
    // Two units one level below the top merge into the top one, which is what makes the book's
    // reward claimable.
    const int belowTop = Game().boardElements->GetMaxLevel(GardeningGloves) - 1;
    Open({Unit(kMiddle, GardeningGloves, belowTop), Unit(kRight, GardeningGloves, belowTop)});
    Drag(kRight, kMiddle);
    driver.Wait(1);
    EXPECT_TRUE(driver.FindVisible("ElementCollectionButton/Notification"));

    Push("ElementCollectionButton");
    Push("ElementCollectionSectionItem Garden");
    // The place is looked up once, before the first tap, because the button may be gone by the
    // second. Both taps hit the same spot, and the reward must come once.
    const Vec2 claim = driver.Locate("RewardButton");
    for (int i = 0; i < 2; ++i) driver.Tap(claim);
    driver.Wait(1);
    EXPECT_EQ(Crystals(), 100 + Game().elementCollectionData->GetRewardCount(GardeningGloves));
    EXPECT_FALSE(driver.FindVisible("ElementCollectionButton/Notification"));
}

TEST_F(EconomyInGame, TheBannersInfoButtonOpensTheRoadmapOrWhatABoxHolds) {
    Begin();
    Open({Unit(kMiddle, GardeningTools, 4), Unit(kRight, DTBLamp)});
    for (const auto& [cell, popup] : {std::pair{kMiddle, "MergeRoadmapPopup"}, {kRight, "WhatContainPopup"}}) {
        Tap(cell);
        Push("ElementInfoBannerBottom/InfoButton");
        EXPECT_THAT(driver.Popups(), ElementsAre(popup));
        // The roadmap is closed to free the board for the next tap. The box's popup stays open
        // because its own button is used below.
        if (cell == kMiddle) Push("CloseButton");
    }
    RaiseToLevel(7);
    Push("WhatContainPopup/DailyTaskButton");
    EXPECT_THAT(driver.Popups(), ElementsAre("TasksPopup"));
}

TEST_F(EconomyInGame, PlayingPaysEachGiftOfADayOnceAndStartsTheNext) {
    Begin();
    const DayProgressData& days = Game().dayProgressData->Data();
    Player(driver).PlayUntil([&] { return days.CompletedDays.Value() == 2; });
    // The first day has no gift half way; the second day's last brings coins and crystals.
    const auto reasons = TakeReported("CurrencyExchange", "CurrencyExchangeReason");
    // An exchange is reported for each currency, so the second day's last gift accounts for two of
    // the four.
    EXPECT_EQ(std::ranges::count(reasons, "DayProgressReward"), 4);
    EXPECT_EQ(HudText("DayText"), "Day 3");
}

TEST_F(EconomyInGame, TheGameStartsAndPlaysPastTheLastDayAndLevel) {
    Begin();
    while (Game().dayProgressData->CurrentDay()) Game().dayProgressData->IncrementCompletedDaysCount();
    // The helper counts from one, so this puts the record itself at the maximum level, past the
    // last one with data. The restart then has to load a save with neither a day nor a level to
    // follow.
    RaiseToLevel(Game().progress->GetDataManager().ServerData()->MaxLevel() + 1);
    RestartGame();
    driver.Settle();
    EXPECT_FALSE(driver.FindVisible("DayProgressContainer/Bar"));
    Player(driver).Play(2);
    // Tasks can still be completed when there is no day left to count them.
    EXPECT_TRUE(Game().todoListData->Data().IsTaskCompleted("2"));
}

}  // namespace
}  // namespace Tidewater
