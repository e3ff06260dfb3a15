/*
 * Checks the money side of the economy at manager level: exact arithmetic, saved balances,
 * spending, the market's offers and the shop's daily state. Managers from the fixture share one
 * store, while old saves are read by separate managers over a hand-written record. A change of
 * balance goes through CurrenciesManager, which saves and reports it, and a purchase asks the
 * funds manager first, which ends in a popup or the market when money is short. Balances start at
 * 100 of both currencies, and the expected numbers below are counted from there.
 */
#include "economy/currencies/payment_popups.h"
#include "economy/economy_test.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/market/currency_market_data_manager.h"

namespace Tidewater {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

TEST(Currency, ReadsTextsAndCalculatesExactly) {
    // A fraction is cut off, not rounded, so 12.9 gives 12. Empty text counts as zero, minus zero
    // loses its sign, and a leading zero does not mean octal: 010 is ten, not eight.
    for (auto [text, digits] :
         {std::pair{"1.5E3", "1500"}, {"12.9", "12"}, {"", "0"}, {" -007 ", "-7"}, {"-0", "0"}, {"010", "10"}}) {
        EXPECT_EQ(Currency(text).ToString(), digits) << text;
    }
    for (const char* text : {"abc", "-", "1 2", "0x10"}) EXPECT_THROW(Currency{text}, std::invalid_argument) << text;

    // The square is 1E60, where a double would swallow the added 1 and leave 0. Getting 1 back
    // shows that no digit is lost.
    const Currency huge("1E30");
    EXPECT_EQ((huge * huge + 1 - huge * huge).ToString(), "1");
    EXPECT_LT(-huge, 9);
    EXPECT_GT(Currency(10), 9);
    // Both forms cut -3.5 towards zero, giving -3. Rounding down would give -4.
    EXPECT_EQ(Currency(-7) / 2, -3);
    EXPECT_EQ(Currency(-7) * 0.5, -3);
    // The whole and the floating divisor are checked apart, since a floating division by zero
    // would by itself yield infinity instead of throwing.
    EXPECT_THROW(huge / 0, std::overflow_error);
    EXPECT_THROW(huge / 0.0, std::overflow_error);
    // 12345 is 12.345 thousands, shown with one decimal and the sprite behind it.
    EXPECT_EQ(Currency(12345).GetCoinsText(CoinTextureType::AtTheEnd), "12.3K<sprite=0>");
}

using Currencies = EconomyTest;

TEST_F(Currencies, EveryChangeIsSavedAndReportedTwice) {
    int purchases = 0;
    // Counts only changes whose reason type is IAP. The second change below has the default type,
    // so the count stays at 1.
    currencies.OnCurrencyChangeWithIAPReason().Subscribe(Bind([&] { ++purchases; }));
    currencies.UpdateCurrency(HardCurrency, 20, "Pack", CurrencyChangeReasonType::IAP);
    currencies.UpdateCurrency(SoftCurrency, -130);
    RunFrames(3);

    EXPECT_EQ(purchases, 1);
    // Spending 130 of 100 leaves -30, so a direct update is not stopped at zero. The earned total
    // grows with gains only: it stays 100 for the soft currency and becomes 120 for the hard one.
    EXPECT_EQ(store.GetDataValue("CurrenciesManager"),
              R"({"CurrencyDataItems":[{"ProgressType":1,"Currency":"-30","CurrencyEarned":"100"},)"
              R"({"ProgressType":0,"Currency":"120","CurrencyEarned":"120"}]})");
    // One change goes out under two event names, one for Amplitude and one for the standard
    // source. A change made without a reason is reported as UnknownSource.
    EXPECT_THAT(Reported("currency exchange"),
                ElementsAre("Amplitude: amount=20 type=HardCurrency reason=Pack reason type=IAP",
                            "Amplitude: amount=-130 type=SoftCurrency reason=UnknownSource reason type=Default"));
    EXPECT_EQ(Reported("CurrencyExchange").at(0),
              "Standard: CurrencyExchangeAmount=20 CurrencyExchangeType=HardCurrency CurrencyExchangeReason=Pack "
              "CurrencyExchangeReasonType=IAP");
}

// A balance of zero in the record must not be taken for a missing one. The hard currency stays at
// 0, while the soft one, absent from the record, gets the starting 100.
TEST_F(Currencies, AnOldRecordKeepsItsZeroAndGainsTheMissingCurrency) {
    const CurrenciesManager loaded(
        StoreWith("CurrenciesData", R"({"CurrencyDataItems":[{"ProgressType":0,"Currency":"0"}]})"), nullptr);
    EXPECT_EQ(loaded.Balance(HardCurrency).Value(), 0);
    EXPECT_EQ(loaded.Balance(SoftCurrency).Value(), 100);
}

TEST_F(Currencies, TheOfferLevelOfAMissingCurrencyStartsAtOne) {
    const CurrencyMarketDataManager loaded(
        StoreWith("CurrencyMarketDataManager", R"({"CurrencyMarketDataItems":[{"ProgressType":0,"Level":3}]})"), todo,
        remote.Data());
    EXPECT_EQ(loaded.Data().GetCurrencyMarketDataItem(HardCurrency).Level, 3);
    EXPECT_EQ(loaded.Data().GetCurrencyMarketDataItem(SoftCurrency).Level, 1);
}

TEST_F(Currencies, AShortageSpendsNothingAndLeadsToTheShopIfThereIsOne) {
    // One more than the balance of 100, so the popup has to name a difference of exactly 1. No
    // market action has been set yet, so there is just an OkButton to press.
    EXPECT_FALSE(funds.TryBuyCurrency(SoftCurrency, 101, "Slot", true));
    RunSeconds(1);
    ASSERT_EQ(TopPopup(), "MissingResourcesPopup");
    EXPECT_EQ(Top()->GetPopupData<MissingResourcesPopupData>()->ValueDifference, 1);
    Press("OkButton");

    std::vector<CombinedPopupType> opened;
    funds.SetOpenCombinedMarketPopupAction(Bind([&](CombinedPopupType panel, bool, bool) { opened.push_back(panel); }));
    // With a market action set and true as the last argument, the market opens at once and no
    // popup appears. The hard currency call below leaves that argument out, so the popup comes
    // first and its button opens the market.
    EXPECT_FALSE(funds.TryBuyCurrency(SoftCurrency, 101, "Slot", true));
    EXPECT_EQ(TopPopup(), "");
    EXPECT_FALSE(funds.TryBuyCurrency(HardCurrency, 101, "Bubble"));
    Press("OpenMarketButton");
    EXPECT_THAT(opened, ElementsAre(CombinedPopupType::CoinsMarket, CombinedPopupType::HardCurrencyMarket));

    // A price equal to the balance can be paid. The failed attempts before it took nothing, or
    // this would fall short.
    EXPECT_TRUE(funds.TryBuyCurrency(SoftCurrency, 100, "Slot"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Crystals(), 100);

    // A price of zero goes through even with -5 in the balance, which a bare comparison of balance
    // and price would refuse.
    currencies.UpdateCurrency(SoftCurrency, -5);
    EXPECT_TRUE(funds.TryBuyCurrency(SoftCurrency, 0, "Free"));
}

TEST_F(Currencies, ThePacksOnShowMoveWithPurchasesAndBackAfterAWeek) {
    SetRemoteValues(remote, {{"CurrencyMarketSmartOffer_AbScenario", "A"}});
    std::optional<CurrencyMarketDataManager> market;
    // Builds a new manager over the same store, as a restart of the game would. Levels and times
    // therefore have to come from the saved record.
    const auto start = [&] { market.emplace(store, todo, remote.Data()); };
    const auto first = [&] { return market->GetOfferItems(HardCurrency).front()._id; };
    // Places are positions in the offers shown at the moment of the call. After a move the same
    // place can stand for another pack.
    const auto buy = [&](std::vector<int> places) {
        Strings products;
        for (int place : places) products.push_back(market->GetOfferItems(HardCurrency).at(place)._productId);
        market->CheckBoughtProducts(products);
    };
    start();
    todo.Complete("50");
    EXPECT_EQ(first(), "crystals2");
    buy({0});
    EXPECT_EQ(first(), "crystals2");
    // Two packs bought in one call move the offers by one step, not two.
    buy({1, 2});
    EXPECT_EQ(first(), "crystals3");
    buy({1});
    buy({1});
    EXPECT_EQ(first(), "crystals4");
    EXPECT_EQ(market->GetOfferItems(HardCurrency).size(), 6u);

    // Days are added to the clock before each restart. After six days nothing moves; the seventh
    // brings crystals3. The restarts that follow add no time, yet each goes one step further back
    // until crystals1, where it stops.
    for (auto [days, id] :
         {std::pair{6, "crystals4"}, {1, "crystals3"}, {0, "crystals2"}, {0, "crystals1"}, {0, "crystals1"}}) {
        Clock::ShiftLocalTime(days * 86400);
        start();
        EXPECT_EQ(first(), id);
    }
}

TEST_F(Currencies, APackSoldInTwoPanelsMovesOnlyTheFirstThatSellsIt) {
    SetRemoteValues(remote, {{"CurrencyMarketSmartOffer_AbScenario", "A"}});
    CurrenciesOfferDataContainer catalogue;
    for (CurrencyType type : {HardCurrency, SoftCurrency}) {
        CurrencyOffersDataContainer& panel = catalogue._currencyOffersDataContainers.emplace_back();
        panel._currencyType = type;
        for (const char* product : {"small", type == HardCurrency ? "hard" : "soft", "pack", "large"})
            panel._currencyOfferDataItems.push_back({._id = product, ._productId = product});
        // The container lists small and pack, leaving out the product that is the panel's own.
        panel._currencyOffersContainerDataItems = {CurrencyOffersContainerDataItem{{"small", "pack"}}};
    }
    CurrencyMarketDataManager market(store, todo, remote.Data(), catalogue);
    todo.Complete("50");
    // In the plain list place 1 would be soft. Finding pack there shows that the container's list
    // is in use, which the rest of the test depends on.
    ASSERT_EQ(market.GetOfferItems(SoftCurrency).at(1)._productId, "pack");

    // The pack is sold in both panels but moves the hard currency alone, the first in the
    // catalogue. The product soft is not in the container's list and moves nothing either.
    market.CheckBoughtProducts({"pack", "soft"});
    EXPECT_EQ(market.Data().GetCurrencyMarketDataItem(HardCurrency).Level, 2);
    EXPECT_EQ(market.Data().GetCurrencyMarketDataItem(SoftCurrency).Level, 1);
}

TEST_F(Currencies, TheShopsRecordIsCompletedAndStartsAgainAtMidnight) {
    CombinedMarketDataManager shop(StoreWith("CombinedMarketDataManager_CombinedMarketData",
                                             R"({"BoughtChestsCount":[{"Key":"RedBox","Value":"2"}]})"));
    shop.IncreaseMarketBoxCount(UnitType::BlueBox);
    shop.OnDailyDealClaim(UnitType::PiggyBank);
    shop.IncreaseRefillPrice();
    RunSeconds(2);
    EXPECT_EQ(shop.EnergyRefillPrice().Value(), 10);
    EXPECT_THAT(shop.GetDataAsJson(), testing::HasSubstr(R"({"Key":"PiggyBank","Value":"True"})"));

    // A new day takes the refill price from 10 back to 5 and clears the claimed deal. The counts
    // of bought boxes are kept, both the 2 from the record and the 1 added here.
    Clock::ShiftLocalTime(86400);
    RunSeconds(2);
    EXPECT_EQ(shop.EnergyRefillPrice().Value(), 5);
    EXPECT_FALSE(shop.GetDailyDealsState().at(UnitType::PiggyBank).Value());
    EXPECT_EQ(shop.GetBoughtBoxesCount().at(UnitType::RedBox), 2);
    EXPECT_EQ(shop.GetBoughtBoxesCount().at(UnitType::BlueBox), 1);
}

}  // namespace
}  // namespace Tidewater
