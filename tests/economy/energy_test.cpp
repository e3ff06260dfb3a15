/*
 * Follows energy from the saved count to the popup and the shop's panel, under a clock the tests
 * move. The data manager keeps count and times, the energy manager decides on taps, prices and
 * free refills, and the shop holds the price that rises during a day. Time passes in two ways:
 * virtual time runs on with the game, while a shift of the local clock imitates time away. Energy
 * starts at 100, which is also where the regular refill stops, though bought energy can exceed it.
 */
#include "economy/economy_test.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_panel_item.h"
#include "economy/market/combined_market_data_manager.h"

namespace Tidewater {
namespace {

class Energy : public EconomyTest {
protected:
    int Count() const { return energy.EnergyCount().ToInt(); }
    // Changes the count by the difference, through the same call the game uses, so values above
    // 100 can be set as well.
    void SetCount(int count) { data.ChangeEnergyCount(count - Count()); }
    void Pass(double seconds) {
        // Jumps over all but the last two seconds and plays those as frames, so that timers get to
        // act. The argument must be at least 2.
        Clock::PassVirtualTime(seconds - 2);
        RunSeconds(2);
    }

    UpdatingValue<int> level;
    CombinedMarketDataManager shop{store};
    EnergyDataManager data{store};
    EnergyManager energy{
        {data, sound, shop, popups, funds, ads, tutorial, pass, remote.Data(), tutorialController, level}};
};

TEST_F(Energy, ComesBackEveryTwoMinutesFromTheFirstUnitSpent) {
    // Time spent at full energy earns nothing, so these 100 seconds must not shorten the first
    // countdown.
    Pass(100);
    EXPECT_TRUE(energy.GetNotificationsData().empty());
    // The free tap in the middle takes nothing, so three taps leave 98 and the full count is four
    // minutes away.
    for (bool isFree : {false, true, false}) EXPECT_TRUE(energy.TryDecreaseEnergy(UnitType::Toolbox, isFree));
    EXPECT_EQ(energy.GetNotificationsData().at(0).FireDateTime, Clock::Now().AddMinutes(4));
    // The units come at 120 and 240 seconds. At 118 there are still 98, at 122 there are 99, at
    // 244 there are 100, and two more minutes add nothing.
    for (auto [seconds, count] : {std::pair{118, 98}, {4, 99}, {122, 100}, {122, 100}}) {
        Pass(seconds);
        EXPECT_EQ(Count(), count);
    }
}

TEST_F(Energy, CatchesUpOnTimeAwayWithoutCountingAPeriodTwice) {
    // Five minutes hold two whole periods, 50 to 52, and 180 minutes bring exactly the 90 missing
    // units. A count above the limit is neither raised nor cut, a huge absence stops at 100, and a
    // clock set back an hour changes nothing.
    for (auto [from, minutes, to] :
         {std::tuple{50, 5., 52}, {10, 180., 100}, {137, 60., 137}, {0, 1e7, 100}, {50, -60., 50}}) {
        SetCount(from);
        Clock::ShiftLocalTime(minutes * 60);
        // A change made before the catch-up finds the countdown run out.
        data.ChangeEnergyCount(0);
        data.CheckRefillEnergy();
        RunSeconds(2);
        EXPECT_EQ(Count(), to) << minutes;
    }
    // The record has counts but no times, so there is nothing to catch up from and the energy
    // starts full instead of at 3.
    const EnergyDataManager old(StoreWith("EnergyDataManager", R"({"EnergyCount":"3","EnergyRefillCount":"1"})"));
    EXPECT_EQ(old.Data().EnergyCount.Value(), 100);
}

TEST_F(Energy, ATapWithoutEnergyOffersARefillThatGetsDearer) {
    // The price doubles after the first refill: 100 crystals become 95, then 85.
    for (auto [price, crystals] : {std::pair{"<sprite=0>5", 95}, {"<sprite=0>10", 85}}) {
        SetCount(0);
        EXPECT_FALSE(energy.TryDecreaseEnergy(UnitType::Toolbox, false));
        ASSERT_EQ(TopPopup(), "FillEnergyPopup");
        EXPECT_EQ(TextOf("RefillButton"), price);
        Press("RefillButton");
        EXPECT_EQ(Count(), 100);
        EXPECT_EQ(Crystals(), crystals);
        EXPECT_EQ(TopPopup(), "");
    }
    // The count starts at 1, so two refills make 3.
    EXPECT_EQ(data.Data().EnergyRefillCount.Value(), 3);

    // Leaves 5 crystals, less than the next price. The refill must fail without touching the
    // energy.
    currencies.UpdateCurrency(CurrencyType::HardCurrency, -80);
    energy.ShowMoreEnergyPopup();
    Press("RefillButton");
    EXPECT_EQ(TopPopup(), "MissingResourcesPopup");
    EXPECT_EQ(Count(), 100);

    Pass(86400);
    EXPECT_EQ(data.Data().EnergyRefillCount.Value(), 1);
}

TEST_F(Energy, TheRefillIsFreeInItsTutorialAndOnceADayWithThePass) {
    ShowTutorials();
    tutorial.StartStep(KeystoneTutorialStepName::EnergyRefill);
    energy.ShowMoreEnergyPopup();
    RunSeconds(1);
    Press("RefillButton");
    EXPECT_TRUE(tutorial.IsStepComplete(KeystoneTutorialStepName::EnergyRefill));
    // The tutorial's refill costs nothing and does not raise the price either.
    EXPECT_EQ(shop.EnergyRefillPrice().Value(), 5);

    pass.isActive = true;
    energy.ShowMoreEnergyPopup();
    EXPECT_TRUE(Shows("PremiumPass"));
    pass.Buy();
    EXPECT_FALSE(Shows("PremiumPass"));
    Press("RefillButton");
    // The pass pays for the first refill, but that one does raise the price: the next costs 10,
    // not 5.
    EXPECT_EQ(Crystals(), 100);
    energy.ShowMoreEnergyPopup();
    Press("RefillButton");
    EXPECT_EQ(Crystals(), 90);
    // Three refills of 100 on top of the starting 100. A refill adds to the count and does not
    // just fill it up.
    EXPECT_EQ(Count(), 400);
}

TEST_F(Energy, ThreeVideosADayPayMoreEachTime) {
    SetCount(20);
    // The videos open at level 4 as the value stands here; 3 is still too low.
    level = 3;
    EXPECT_FALSE(energy.IsFreeActive());
    level = 4;
    ads.isWatched = false;
    energy.ShowMoreEnergyPopup();
    Press("RewardedAdsButton");
    // A video that was not watched to its end gives nothing and does not use up one of the day's
    // three, as the full series below shows.
    EXPECT_EQ(Count(), 20);

    ads.isWatched = true;
    // The count is set back to 20 each time, so the videos pay 20, 30 and 40.
    for (int expected : {40, 50, 60}) {
        Press("CloseButton");
        SetCount(20);
        energy.ShowMoreEnergyPopup();
        Press("RewardedAdsButton");
        EXPECT_EQ(Count(), expected);
        EXPECT_FALSE(Shows("FreeEnergy"));
    }
    SetCount(0);
    EXPECT_FALSE(energy.IsFreeActive());
    Clock::ShiftLocalTime(86400);
    RunSeconds(61);
    // The day away has refilled the energy as well, so it is emptied again to make the date the
    // one difference from the check above.
    SetCount(0);
    EXPECT_TRUE(energy.IsFreeActive());
}

TEST_F(Energy, TheShopsPanelSellsARefillAndShowsTheNextPrice) {
    auto& panel = Instantiate<EnergyPanelItem>("Economy/EnergyPanelItem", &canvas);
    panel.TryInit(energy.GetEnergyPanelData());
    // 37 is neither empty nor full: the panel sells its 100 at such a count too, giving 137.
    SetCount(37);
    RunSeconds(1);
    for (const char* line : {"TimerCaption", "RefreshTimer"})
        EXPECT_FALSE(panel.Require(line).IsActiveSelf()) << line << " at the day's first price";
    Tap(panel.Require("RefillButton"));
    EXPECT_EQ(Count(), 137);
    EXPECT_EQ(Crystals(), 95);
    EXPECT_EQ(panel.Require<Label>("Default/Label").Text(), "<sprite=0>10");
    for (const char* line : {"TimerCaption", "RefreshTimer"})
        EXPECT_TRUE(panel.Require(line).IsActiveSelf()) << line << " once the price has risen";
}

}  // namespace
}  // namespace Tidewater
