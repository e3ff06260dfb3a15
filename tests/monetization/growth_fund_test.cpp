// The growth fund in the running game: when it starts, what it pays and how long it runs.
#include "monetization/growth_fund/growth_fund.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/hosted/store_service.h"
#include "platform/runtime/clock.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// Each test plays a whole game through the driver. A scenario has to be set before Begin starts
// that game, and levels are raised afterwards, because reaching the start level is what opens the
// fund.
class GrowthFund : public GameTest {
protected:
    void Begin() {
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
        driver.Wait(1);
    }
    GrowthFundManager& Fund() const { return *Game().growthFundManager; }
    const GrowthFundData& Record() const { return Fund().DataManager().Data(); }
    // To that one-based level.
    void RaiseTo(int level) {
        // The stored level counts from zero: RaiseTo(6) levels up until the value is 5. A level
        // already reached or passed leaves the player as is, since the loop then does not run.
        auto& progress = Game().progressData->GetDataManagerLocal();
        while (progress.Data().Level().Value() + 1 < level) progress.LevelUp();
        driver.Wait(1);
    }
    bool IsShown() const {
        const auto popups = driver.Popups();
        return std::ranges::find(popups, "GrowthFundProgressPopup") != popups.end();
    }
    int Balance(CurrencyType type) const {
        return static_cast<int>(Game().currencies->Data().GetCurrencyDataItem(type).Currency.Value().ToDouble());
    }
};

TEST_F(GrowthFund, StartsAtTheLevelOfItsScenario) {
    SetRemote("GrowthFundStartLevel_AbScenario", "B");
    Begin();
    EXPECT_EQ(Fund().UserProgressMinLevel(), 6);
    // Level 5 is one short of scenario B's start, so the checks catch a fund that opens early or
    // is already marked as completed.
    RaiseTo(5);
    EXPECT_FALSE(Record().IsOfferCompleted());
    EXPECT_FALSE(IsShown());
    RaiseTo(6);
    EXPECT_TRUE(Record().IsActive());
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Record().ProgressData().LevelsData().size(), 8u);
}

// A remote value holds until the next restart, so each scenario has a game of its own.
class GrowthFundScenario : public GrowthFund, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(GrowthFundScenario, OpensAtItsStartLevelAndNotBefore) {
    const auto [scenario, level] = GetParam();
    SetRemote("GrowthFundStartLevel_AbScenario", scenario);
    Begin();
    EXPECT_EQ(Fund().UserProgressMinLevel(), level);
    RaiseTo(level - 1);
    EXPECT_FALSE(Record().IsOfferCompleted());
    RaiseTo(level);
    EXPECT_TRUE(Record().IsActive());
    EXPECT_TRUE(IsShown());
}

// The letter becomes the end of the test name, as in OpensAtItsStartLevelAndNotBefore/B, so the
// letters must differ between the pairs.
INSTANTIATE_TEST_SUITE_P(Scenarios, GrowthFundScenario,
                         testing::Values(std::pair{"A", 4}, std::pair{"B", 6}, std::pair{"C", 8}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(GrowthFund, AnUnknownScenarioTakesTheFirst) {
    SetRemote("GrowthFundStartLevel_AbScenario", "G");
    Begin();
    EXPECT_EQ(Fund().UserProgressMinLevel(), 4);
    EXPECT_GT(Logged("not one of A, B and C"), 0);
}

TEST_F(GrowthFund, RunsFiveDaysAndNeverAgain) {
    Begin();
    RaiseTo(4);
    ASSERT_TRUE(Record().IsActive());
    Game().popups->CloseAllActivePopups();
    EXPECT_EQ(Record().FinishDate(), Record().StartDate.AddDays(5));
    // One second past five days, 432,001 seconds in all, which puts the clock just behind the
    // finish date.
    Clock::ShiftLocalTime(5 * 86400 + 1);
    driver.Wait(2);
    EXPECT_FALSE(Record().IsActive());
    // Level 7 and a restart are two fresh occasions to open, both above the start level of 4;
    // neither may revive the ended fund.
    RaiseTo(7);
    RestartGame();
    driver.Wait(2);
    EXPECT_FALSE(Record().IsActive());
    EXPECT_FALSE(IsShown());
}

TEST_F(GrowthFund, BoughtFromItsPopupItShowsItsRewardsAndIsNotSoldAgain) {
    Begin();
    RaiseTo(4);
    ASSERT_TRUE(IsShown());
    driver.Wait(1);
    // The same node is read before and after the purchase, so the popup has to stay open while the
    // store is asked.
    const Node& popup = driver.TopPopup()->GetNode();
    EXPECT_TRUE(popup.Require("DefaultState").IsActiveSelf());
    driver.Tap("GrowthFundProgressPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_NE(Runtime::Get<LocalStore>().Dialog(), nullptr);
    Runtime::Get<LocalStore>().AnswerDialog(true);
    // The purchase arrives some time after the dialog's answer, so the test polls for up to five
    // seconds instead of looking at once.
    ASSERT_TRUE(driver.WaitUntil([&] { return Record().IsPurchased().Value(); }, 5));
    EXPECT_TRUE(popup.Require("PurchasedState").IsActiveSelf());
    EXPECT_FALSE(popup.Require("DefaultState").IsActiveSelf());
    EXPECT_FALSE(popup.Require("PackButton").IsActiveSelf());
}

// Paid, and the game killed before the store handed the purchase to the popup: the next start has the fund bought.
TEST_F(GrowthFund, AFundPaidForInARunThatDiedIsBoughtAtTheNextStart) {
    Begin();
    RaiseTo(4);
    ASSERT_TRUE(IsShown());
    driver.Wait(1);
    driver.Tap("GrowthFundProgressPopup/PackButton");
    driver.Wait(0.2);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    EXPECT_TRUE(Record().IsPurchased().Value());
    // Zero unfinished purchases shows that the store was told of the delivery and has nothing left
    // to hand over again.
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
}

TEST_F(GrowthFund, ABoughtFundPaysEachReachedRowOnce) {
    Begin();
    RaiseTo(6);
    Fund().Records().SetPurchasedState();
    // Brings the energy to exactly 95 whatever the game started with, so that a reward of 50 must
    // end at 145.
    Game().energyData->ChangeEnergyCount(95 -
                                         static_cast<int>(Game().energyData->Data().EnergyCount.Value().ToDouble()));
    const int crystals = Balance(CurrencyType::HardCurrency);
    int calls = 0;
    const Callback count = Bind([&] { ++calls; });
    // Level 6 gives 50 energy, level 4 30 crystals; a second claim of either pays nothing.
    for (int i = 0; i < 2; ++i) {
        Fund().ClaimReward(6, count);
        Fund().ClaimReward(4, count);
    }
    EXPECT_EQ(Game().energyData->Data().EnergyCount.Value(), Currency(145));
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals + 30);
    // Four claims, two calls: the callback runs for a claim that pays and not for the repeats.
    EXPECT_EQ(calls, 2);
    RestartGame();
    EXPECT_TRUE(Record().IsPurchased().Value());
    // After the restart the claims come from the save, and rows other than 4 and 6 must still be
    // unclaimed.
    for (const auto& item : Record().ProgressData().LevelsData())
        EXPECT_EQ(item->IsClaimed(), item->Level == 4 || item->Level == 6) << item->Level;
}

}  // namespace
}  // namespace Tidewater
