// The shop in the running game: its flash sale, daily deals and boxes, and how the popup lays out its panels.
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/saves/data_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/daily_deals_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/shop/flash_sale_panel.h"
#include "offers/shop/market_boxes_manager.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "platform/widgets/scroll_view.h"
#include "startup/composition/managers.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/scrolling/scroll_fade.h"

namespace Tidewater {
namespace {

// Drives the flash sale, daily deals, boxes and shop popup of a running game and checks balances,
// queued units, saved records and scroll offsets. The tests act through the managers that Game()
// returns and read back the same live records, so a lookup made after RestartGame sees the
// reloaded state. Shop starts a game whose shop is still closed; a test that needs drawn items
// calls Unlock first, and one that depends on the time slot sets the clock before that. ShopPopup
// adds measurements of the open popup, and ShopPopupUnderB repeats the layout checks with another
// section order.
class Shop : public BoardGameTest {
protected:
    void SetUp() override { Begin(); }

    FlashSaleDataManager& Sale() const { return *Game().flashSaleData; }
    const std::vector<FlashSaleItemPtr>& Items() const { return Sale().Data().FlashSales; }
    int Balance(CurrencyType type) const { return Game().currencies->Balance(type).Value().ToInt(); }
    void SetBalance(CurrencyType type, int amount) const {
        // UpdateCurrency takes a change, not a total: to reach 19 from a balance of 200 it is
        // passed -181.
        Game().currencies->UpdateCurrency(type, amount - Balance(type));
    }
    int Queued() const { return Game().unitsQueue->GetUnitsCount(); }
    // Unlocks the shop, which draws the first items at once.
    void Unlock() {
        CompleteTask("50");
        driver.Wait(1);
    }
    // To the given hour of today, or of tomorrow when it has passed.
    void ClockTo(int hour, int minute = 0) {
        // Works on the game's local clock, which only ever moves forward here. At 13:10 a call for
        // 15:00 shifts by 1 hour 50 minutes, while at 23:59 a call for 0:00 finds today's midnight
        // already past and goes to the next one. The wait afterwards gives the managers time to
        // notice the new hour.
        const DateTime now = Clock::Now();
        DateTime target = now.Date() + TimeSpan(hour, minute, 0);
        if (target < now) target += TimeSpan::FromDays(1);
        Clock::ShiftLocalTime((target - now).TotalSeconds());
        driver.Wait(1.5);
    }
};

TEST_F(Shop, OpensOnlyOnceItsTaskIsDoneUnlessForced) {
    auto& market = *Game().combinedMarket;
    EXPECT_FALSE(market.IsFeatureActive().Value());
    // Without the forcing flags the call is ignored while the shop is closed: no popup opens and
    // nothing is drawn.
    market.ShowCombinedMarketPopup();
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), testing::IsEmpty());
    EXPECT_TRUE(Items().empty()) << "no flash sale before the shop opens";

    // Forcing gets past the closed shop but not past the panel check, so an unknown number opens
    // nothing at all rather than the popup at its top.
    market.ShowCombinedMarketPopup(99, true, true);
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), testing::IsEmpty()) << "a number that is no panel";
    market.ShowCombinedMarketPopup({}, true, true);
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), testing::ElementsAre("CombinedMarketPopup"));
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);

    Unlock();
    EXPECT_TRUE(market.IsFeatureActive().Value());
    EXPECT_EQ(Items().size(), 6u);
}

TEST_F(Shop, TheFlashSaleDrawsSixItemsAtEachSlotAndAVideoBringsTheNextOneSooner) {
    // The clock is set before the unlock because the unlock draws at once and stamps the draw with
    // the start of its slot: at 13:10 that is 12:00, not the time of the draw.
    ClockTo(13, 10);
    Unlock();
    const DateTime today = Clock::Now().Date();
    EXPECT_EQ(Sale().Data().FlashSalesLastGeneratedTime, today + TimeSpan(12, 0, 0));
    EXPECT_FALSE(Sale().IsPopupOpenedAfterReset().Value());
    int free = 0;
    for (const auto& item : Items()) {
        // Adds the flag as 0 or 1. The draw is random, so the test checks limits that hold for any
        // draw and not particular items.
        free += item->IsFreeAvailable;
        EXPECT_EQ(item->MaxCount, 5);
        EXPECT_TRUE(Game().boardElements->GetBoardElementData(item->UnitType, item->Level).IsValidForSale());
        for (UnitType excepted : {Flowerpot, SeedBag, OrangeFlower}) EXPECT_NE(item->UnitType, excepted) << "before 40";
        // Only cheap items may be had for a video: below 6 in hard currency or below 126 in soft
        // currency.
        if (item->IsFreeAvailable)
            EXPECT_LT(item->Cost.Value(), item->PriceCurrencyType == CurrencyType::HardCurrency ? 6 : 126);
    }
    EXPECT_LE(free, 2);

    int restarts = 0;
    // Subscribed after the unlock, so the first draw is not counted and the count starts from 0.
    Game().flashSale->OnRestartFlashSalesData().Subscribe(Bind([&restarts] { ++restarts; }));
    Sale().DecreaseRefreshTime();
    // The next slot begins at 16:00. From 13:10 that is 2 hours 50 minutes, and the video takes an
    // hour off, which leaves about 1 hour 50 minutes.
    EXPECT_EQ(Game().flashSale->GetTimeToNextGeneration().TotalHours() > 1.5, true);
    ClockTo(14, 59);
    EXPECT_EQ(restarts, 0);
    ClockTo(15, 0);
    EXPECT_EQ(restarts, 1) << "an hour early, after one video";
    EXPECT_EQ(Sale().Data().FlashSalesLastGeneratedTime, today + TimeSpan(12, 0, 0)) << "the slot it fell in";
    // The boost is used up by the draw it brought forward, so it does not shorten the wait for the
    // next one as well.
    EXPECT_EQ(Sale().Data().BoostedTime, 0);

    ClockTo(21, 30);
    EXPECT_EQ(Sale().Data().FlashSalesLastGeneratedTime, today + TimeSpan(20, 0, 0));
    ClockTo(23, 59);
    // The draws between 15:00 and 23:59 are not counted one by one, so midnight is checked as a
    // difference from here.
    const int before = restarts;
    ClockTo(0, 0);
    EXPECT_EQ(restarts, before + 1) << "a new day";
    EXPECT_EQ(Sale().Data().FlashSalesLastGeneratedTime, today + TimeSpan::FromDays(1));
}

TEST_F(Shop, ARestartKeepsTheItemsButNotTheBoost) {
    ClockTo(9);
    Unlock();
    Sale().DecreaseRefreshTime();
    // Kept as text because the restart loads the items anew; the comparison must not depend on an
    // object of the earlier run.
    const std::string first = EnumName(Items().front()->UnitType);
    RestartGame();
    EXPECT_EQ(EnumName(Items().front()->UnitType), first);
    EXPECT_EQ(Sale().Data().BoostedTime, 0);
    // At 9:00 the next slot, 12:00, is 3 hours away, or 2 if the boost had survived. The bound of
    // 2.5 tells the two apart.
    EXPECT_GT(Game().flashSale->GetTimeToNextGeneration().TotalHours(), 2.5);
}

TEST_F(Shop, AnItemIsPaidForUnlessAVideoWasWatchedForItAndSellsFiveTimes) {
    Unlock();
    FlashSaleDataItem& item = *Items().front();
    // Set by hand, since whether the first item drawn can be had for a video is left to chance.
    item.IsFreeAvailable = true;
    SetBalance(item.PriceCurrencyType, 1000);
    Game().flashSale->OnBuyAction(item);
    EXPECT_EQ(Balance(item.PriceCurrencyType), 1000 - item.Cost.Value()) << "a price button always pays";
    // The second argument says that a video was watched. It waives the price only together with
    // IsFreeAvailable, as the purchase further down shows, where the same argument is passed for
    // an item that is not free.
    Game().flashSale->OnBuyAction(item, true);
    EXPECT_EQ(Balance(item.PriceCurrencyType), 1000 - item.Cost.Value()) << "a watched video does not";
    EXPECT_EQ(Queued(), 2);
    EXPECT_EQ(item.ClaimedCount.Value(), 2);

    item.IsFreeAvailable = false;
    // One short of the price, so the purchase must fail on the balance and leave the queue as it
    // was.
    SetBalance(item.PriceCurrencyType, item.Cost.Value() - 1);
    Game().flashSale->OnBuyAction(item, true);
    EXPECT_EQ(Queued(), 2) << "short, and not free";
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"MissingResourcesPopup"});
    Game().popups->CloseAllActivePopups();

    item.ClaimedCount = 5;
    EXPECT_EQ(item.RemainCount(), 0);
    // The unlimited mark is not a number to subtract from: with 5 already claimed the remainder is
    // still the largest int, not 5 less.
    item.MaxCount = FlashSaleDataItem::kUnlimited;
    EXPECT_EQ(item.RemainCount(), 2147483647);
}

TEST_F(Shop, APaidRefreshDrawsAgainWithinTheSlot) {
    Unlock();
    const DateTime slot = Sale().Data().FlashSalesLastGeneratedTime;
    // The refresh costs 20 in hard currency. 19 must leave the balance and the record alone, and
    // exactly 20 must be enough and leave 0.
    SetBalance(CurrencyType::HardCurrency, 19);
    Game().flashSale->TryRefreshFlashSales();
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), 19);
    Game().popups->CloseAllActivePopups();
    // Drops the events of the refused attempt, so that the count at the end covers the paid
    // refresh alone.
    driver.TakeEvents();

    SetBalance(CurrencyType::HardCurrency, 20);
    // Marks an old item as partly sold. Without this the check for zero claims would pass even if
    // the refresh had drawn nothing.
    Items().front()->ClaimedCount = 3;
    Game().flashSale->TryRefreshFlashSales();
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), 0);
    EXPECT_EQ(Items().size(), 6u);
    for (const auto& item : Items()) EXPECT_EQ(item->ClaimedCount.Value(), 0);
    // A paid refresh leaves the slot's time as it was, so the next timed draw still comes when it
    // was due.
    EXPECT_EQ(Sale().Data().FlashSalesLastGeneratedTime, slot);
    const auto events = driver.TakeEvents();
    EXPECT_EQ(std::ranges::count(events, std::string("FlashSalesRefresh"), &AnalyticsEvent::name), 1);
}

TEST_F(Shop, TheSaleDrawsACurrencyThatCanBeDrawnAndARandomUnitThatCanBeSold) {
    FlashSaleData prices;
    prices.SoftCurrencyData.Cost = 10;
    prices.HardCurrencyData.Cost = 2;
    for (const auto& [soft, hard, expected] :
         {std::tuple{0, 5, CurrencyType::HardCurrency}, {5, 0, CurrencyType::SoftCurrency}}) {
        // Significance is the weight in the draw, and a currency with 0 must never come up, even
        // though both have a cost. The draw is random, so it is repeated: a single one could give
        // the expected currency by luck.
        prices.SoftCurrencyData.Significance = soft;
        prices.HardCurrencyData.Significance = hard;
        for (int draw = 0; draw < 40; ++draw)
            EXPECT_EQ(FlashSaleDataManager::GetFlashSaleCurrencyData(prices).CurrencyType, expected);
    }

    // Generators only, and no type at all: nothing, at once.
    for (std::vector<UnitType> available : {std::vector<UnitType>{BlueChest}, std::vector<UnitType>{}})
        EXPECT_FALSE(Sale().GetRandomPreGeneratorUnit(available));
    // The list is working state for the draws: each one takes the type it chose out of it, which
    // is what keeps a type from being drawn twice in a row of draws over the same list.
    std::vector<UnitType> available = FlashSaleDataManager::SaleElements();
    for (int draw = 0; draw < 6; ++draw) {
        const auto unit = Sale().GetRandomPreGeneratorUnit(available);
        // Stops the test here, since the lines below read the type and level out of the result.
        ASSERT_TRUE(unit);
        EXPECT_TRUE(Game().boardElements->GetBoardElementData(unit->first, unit->second).IsValidForSale());
        EXPECT_EQ(std::ranges::count(available, unit->first), 0);
    }
}

TEST_F(Shop, ANeedWhoseLevelIsNotSoldTakesTheNearestLevelOnSaleTheLowerOnATie) {
    // The level of a need is drawn between the first and the last level on sale, and may fall on one between them.
    const struct {
        std::vector<int> notSold;
        int expected;
    } cases[] = {
        {{0, 1}, 2},  // On sale 2 and 3: the draw gives 1 or 2.
        {{1, 3}, 0},  // On sale 0 and 2: the draw gives 0 or 1, which is as near to 2.
    };
    // Lamp has to be unlocked up to level 3 before the sale treats it as a need with levels 0 to 3
    // to choose from.
    Game().lastUnlockedElements->TryIncreaseLastUnlockedLevel(Lamp, 3);
    ASSERT_GE(Game().boardElements->GetMaxLevel(Lamp), 3);
    for (const auto& [notSold, expected] : cases) {
        for (int level = 0; level <= 3; ++level) {
            FlashSaleData& prices = Define(Lamp, level).FlashSaleData;
            const bool isSold = std::ranges::find(notSold, level) == notSold.end();
            // With hard currency at 0 for each level, the soft weight alone decides whether a
            // level is on sale.
            prices.SoftCurrencyData.Significance = isSold ? 5 : 0;
            prices.HardCurrencyData.Significance = 0;
            prices.SoftCurrencyData.Cost = 10;
        }
        // Either of two levels may be drawn, and only one of them has to be moved to a neighbour.
        // Twelve draws make it likely that both turn up: in the first case a drawn 1 moves up to
        // 2, in the second a drawn 1 lies between 0 and 2 and goes down to 0.
        for (int draw = 0; draw < 12; ++draw) {
            const auto needs = Sale().GetNeededItems();
            const auto lamp = std::ranges::find(needs, Lamp, &FlashSaleNeed::Type);
            ASSERT_NE(lamp, needs.end());
            EXPECT_EQ(lamp->Level, expected) << "not sold: " << notSold.front() << ", " << notSold.back();
        }
    }
}

TEST_F(Shop, TheRecordIsSavedAndTakesOverItsOldEntry) {
    // Puts a record under the old key, to be picked up at the restart. The shop stays locked in
    // this test, so no draw replaces the one item loaded from it. The stored currency 1 is read
    // back below as SoftCurrency.
    Game().dataManager->SetDataValue(
        "FlashSalesData",
        R"({"FlashSales":[{"UnitType":"Lamp","Level":1,"PriceCurrencyType":1,"Cost":40,"MaxCount":5,"ClaimedCount":2,"IsFreeAvailable":true}],)"
        R"("FlashSalesLastGeneratedTimeTicks":639159048000000000,"IsPopupOpenedAfterReset":true})",
        true);
    Game().dataManager->SetDataValue("FlashSaleDataManager", "", true);
    RestartGame();
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->UnitType, Lamp);
    EXPECT_EQ(Items()[0]->ClaimedCount.Value(), 2);
    EXPECT_EQ(Items()[0]->PriceCurrencyType, CurrencyType::SoftCurrency);
    EXPECT_TRUE(Sale().IsPopupOpenedAfterReset().Value());
    // Once loaded, the record is also written under the new key, so later starts no longer depend
    // on the old entry.
    EXPECT_NE(Game().dataManager->GetDataValue("FlashSaleDataManager").find("\"UnitType\":\"Lamp\""),
              std::string::npos);
}

TEST_F(Shop, BoxesGetDearerForEverAndTheDailyDealsComeBackAtMidnight) {
    Unlock();
    SetBalance(CurrencyType::SoftCurrency, 1000);
    auto& boxes = *Game().marketBoxes;
    for (const auto& [box, prices] : {std::pair{PlainBox, std::vector{15, 25, 35}},
                                      {BlueBox, {25, 40, 55}},
                                      {RedBox, {30, 50, 70}},
                                      {GreenBox, {15, 25, 35}}}) {
        for (int price : prices) {
            // The price is read before the purchase because each purchase raises it. Every box has
            // its own step: the red one goes 30, 50, 70, and the others are not moved by it.
            EXPECT_EQ(boxes.GetBoxPrice(box).ToInt(), price) << EnumName(box);
            EXPECT_TRUE(boxes.TryGetBox(box));
        }
    }
    // Asking the price of a unit that is no box is an error and throws; it does not return 0.
    EXPECT_THROW(boxes.GetBoxPrice(Lamp), std::out_of_range);
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), 1000 - 75 - 120 - 150 - 75);

    auto& deals = *Game().dailyDeals;
    const auto& claimed = Game().combinedMarketData->GetDailyDealsState();
    // Too little for the EnergyChest deal, which must stay unclaimed. PiggyBank is claimed on the
    // same balance and takes nothing from it.
    SetBalance(CurrencyType::SoftCurrency, 49);
    deals.TryGetDailyDeal(EnergyChest);
    EXPECT_FALSE(claimed.at(EnergyChest).Value());
    Game().popups->CloseAllActivePopups();
    deals.TryGetDailyDeal(PiggyBank);
    EXPECT_TRUE(claimed.at(PiggyBank).Value());
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), 49);
    // Moves the refill price off its starting value, so that the 5 found after midnight shows a
    // reset.
    Game().combinedMarketData->IncreaseRefillPrice();

    ClockTo(23, 59);
    EXPECT_TRUE(claimed.at(PiggyBank).Value());
    ClockTo(0, 0);
    EXPECT_FALSE(claimed.at(PiggyBank).Value());
    EXPECT_EQ(Game().combinedMarketData->EnergyRefillPrice().Value().ToInt(), 5);
    // Three red boxes were bought at a step of 20, so the fourth costs 30 + 3 * 20 = 90, on the
    // new day too.
    EXPECT_EQ(boxes.GetBoxPrice(RedBox).ToInt(), 90) << "box prices never start again";
}

class ShopPopup : public Shop {
protected:
    CombineMarketIapTab& Tab() const { return driver.TopPopup()->Require<CombineMarketIapTab>("Tab"); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> types;
        // Hidden panels stay in the list and are left out here; the order is that of Panels().
        for (const CombinedMarketPanel* panel : Tab().Panels()) {
            if (panel->GetNode().IsActiveSelf()) types.push_back(EnumName(CombineMarketIapTab::TypeOf(*panel)));
        }
        return types;
    }
    float Offset() const { return Tab().Require<ScrollView>("Scroll").Content().AnchoredPosition().y; }
    float Height(CombinedPopupType type) const {
        for (const CombinedMarketPanel* panel : Tab().Panels()) {
            if (CombineMarketIapTab::TypeOf(*panel) == type) return panel->GetPanelHeight();
        }
        // A type without a panel has no height, but Above still adds its gap of 24, so callers
        // should name only panels that are shown.
        return 0;
    }
    // The panels' heights with the gaps after them, as far as the list can go.
    float Above(const std::vector<CombinedPopupType>& types) const {
        float sum = 0;
        for (CombinedPopupType type : types) sum += Height(type) + 24;
        const auto& scroll = Tab().Require<ScrollView>("Scroll");
        // The list cannot scroll further than its content's height less the height of the view.
        // With content of 3000 in a view of 1200, panels adding up to 2000 give 1800.
        return std::min(sum, scroll.Content().Size().y - scroll.GetNode().Size().y);
    }
    // The title of the panel asked for is clear of the band that fades the list's top where a panel is cut there.
    void ExpectTitleInTheClear(CombinedPopupType type) const {
        const auto& fade = Tab().Require<ScrollFade>("Scroll");
        for (const CombinedMarketPanel* panel : Tab().Panels()) {
            if (CombineMarketIapTab::TypeOf(*panel) != type) continue;
            const Rect title = ScreenRect(panel->Require("Title"));
            const Rect band = ScreenRect(fade.StartBand().GetNode());
            // Whichever way y points, the band is at the top.
            const bool clear = band.Center().y < title.Center().y ? title.min.y >= band.max.y - 0.5f
                                                                  : title.max.y <= band.min.y + 0.5f;
            // A band that is fully transparent hides nothing, so the title may then lie anywhere.
            // Otherwise it must be past the band's edge, with half a unit allowed for rounding.
            EXPECT_TRUE(fade.StartBand().Alpha() <= 0 || clear) << EnumName(type) << "'s title lies under the fade";
        }
    }
    void Open(std::optional<CombinedPopupType> type) {
        // An open shop is closed first, so the offset measured afterwards comes from opening on
        // the given panel and not from an earlier scroll position.
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        Game().combinedMarket->ShowCombinedMarketPopup(type, false, true);
        driver.Wait(1);
    }
};

TEST_F(ShopPopup, LaysOutThePanelsInTheVariantsOrderAndOpensOnTheOneAskedFor) {
    Unlock();
    Open(CombinedPopupType::FlashSale);
    EXPECT_THAT(Shown(), testing::ElementsAre("LimitedTimeOffer", "DailyDeal", "FlashSale", "Energy", "BoxesMarket",
                                              "HardCurrencyMarket", "CoinsMarket"));
    EXPECT_NEAR(Offset(), Above({CombinedPopupType::LimitedTimeOffer, CombinedPopupType::DailyDeal}), 1);
    ExpectTitleInTheClear(CombinedPopupType::FlashSale);
    EXPECT_TRUE(Sale().IsPopupOpenedAfterReset().Value());
    Open(CombinedPopupType::HardCurrencyMarket);
    EXPECT_NEAR(Offset(),
                Above({CombinedPopupType::LimitedTimeOffer, CombinedPopupType::DailyDeal, CombinedPopupType::FlashSale,
                       CombinedPopupType::Energy, CombinedPopupType::BoxesMarket}),
                1);
    ExpectTitleInTheClear(CombinedPopupType::HardCurrencyMarket);
    Open(CombinedPopupType::Energy);
    ExpectTitleInTheClear(CombinedPopupType::Energy);

    // Names the panels in another order than the one expected below: the list only filters, and
    // the variant still decides the order.
    Game().combinedMarket->SetValidPanels(
        {CombinedPopupType::Energy, CombinedPopupType::CoinsMarket, CombinedPopupType::HardCurrencyMarket});
    Open({});
    EXPECT_THAT(Shown(), testing::ElementsAre("Energy", "HardCurrencyMarket", "CoinsMarket"));
    Game().combinedMarket->SetValidPanels();
}

// A sale card says what it sells: the name of its unit and level, under its picture, as the info popup names it.
TEST_F(ShopPopup, EachFlashSaleCardNamesWhatItSells) {
    Unlock();
    Open(CombinedPopupType::FlashSale);
    const auto cards = Tab().GetNode().GetComponentsInChildren<FlashSaleItem>();
    // The loop pairs cards and items by index, so their numbers must agree before it runs.
    ASSERT_EQ(cards.size(), Items().size());
    for (size_t i = 0; i < cards.size(); ++i) {
        const FlashSaleDataItem& item = *Items()[i];
        const Label& name = cards[i]->Require<Label>("Name");
        EXPECT_TRUE(name.IsActiveAndEnabled());
        EXPECT_FALSE(name.Text().empty());
        EXPECT_EQ(name.Text(), IBoardElementsDataManagersContainer::GetElementLocalization(item.UnitType, item.Level));
    }
}

class ShopPopupUnderB : public ShopPopup {
protected:
    void SetUp() override {
        // Set before Begin, so that the game already starts with this scenario.
        SetRemote("ShopSectionsOrder_AbScenario", "B");
        Begin();
    }
};

TEST_F(ShopPopupUnderB, SumsThePanelsAboveTheOneAskedForInTheOrderShown) {
    using enum CombinedPopupType;
    Unlock();
    Open(FlashSale);
    EXPECT_THAT(Shown(), testing::ElementsAre("LimitedTimeOffer", "Energy", "BoxesMarket", "HardCurrencyMarket",
                                              "CoinsMarket", "DailyDeal", "FlashSale"));
    // The flash sale is the last panel, so the list goes only as far as its end.
    EXPECT_NEAR(Offset(), Above({LimitedTimeOffer, Energy, BoxesMarket, HardCurrencyMarket, CoinsMarket, DailyDeal}),
                1);
    const struct {
        CombinedPopupType type;
        std::vector<CombinedPopupType> above;
    } cases[] = {
        {DailyDeal, {LimitedTimeOffer, Energy, BoxesMarket, HardCurrencyMarket, CoinsMarket}},
        {CoinsMarket, {LimitedTimeOffer, Energy, BoxesMarket, HardCurrencyMarket}},
        {HardCurrencyMarket, {LimitedTimeOffer, Energy, BoxesMarket}},
        {Energy, {LimitedTimeOffer}},
        {LimitedTimeOffer, {}},
    };
    // Each list above is the run of panels shown before its type, so a sum taken in the default
    // order would miss. LimitedTimeOffer has nothing above it and must open at offset 0.
    for (const auto& [type, above] : cases) {
        Open(type);
        EXPECT_NEAR(Offset(), Above(above), 1) << EnumName(type);
    }
}

TEST_F(ShopPopup, AnOpenShopFollowsANewDrawAndAnItemOutOfStock) {
    Unlock();
    Open(CombinedPopupType::FlashSale);
    auto items = Tab().GetNode().GetComponentsInChildren<FlashSaleItem>();
    ASSERT_EQ(items.size(), 6u);
    const FlashSaleDataItem* shown = items[0]->Item();
    ASSERT_TRUE(shown);
    // The card hands out a read-only pointer to the sale's own item, and writing through it stands
    // for selling all 5. The open card must then hide both price buttons without being opened
    // again.
    const_cast<FlashSaleDataItem*>(shown)->ClaimedCount = 5;
    driver.Wait(0.5);
    EXPECT_FALSE(items[0]->Require("CoinButton").IsActiveSelf() || items[0]->Require("CrystalButton").IsActiveSelf());

    SetBalance(CurrencyType::HardCurrency, 20);
    Game().flashSale->TryRefreshFlashSales();
    driver.Wait(0.5);
    // The card found before the refresh is used again, so this shows that the open panel gives its
    // existing cards new items. Comparing addresses catches a card that still points at an old
    // item even if the new one looks the same.
    EXPECT_EQ(items[0]->Item(), Items()[0].get()) << "the panel shows the new items";
}

}  // namespace
}  // namespace Tidewater
