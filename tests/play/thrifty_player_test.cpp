// What the scripted player spends, and what it claims, on a screen that sells: the growth fund, which opens at level 4.
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "monetization/growth_fund/growth_fund.h"
#include "platform/hosted/store_service.h"

namespace Tidewater {
namespace {

constexpr const char* kFund = "com.brightfold.tidewater_growth_fund";

class ThriftyPlayer : public GameTest {
protected:
    // With the fund's popup open, and its rewards up to level 4 reached.
    void OpenTheFund(int64_t budgetCents) {
        driver.GetPurse().left = budgetCents;
        StartGame();
        for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->SkipStep(step);
        auto& progress = Game().progressData->GetDataManagerLocal();
        while (progress.Data().Level().Value() + 1 < 4) progress.LevelUp();
        ASSERT_TRUE(driver.WaitUntil([this] { return IsShown(); }, 5));
    }
    bool IsShown() const {
        const auto popups = driver.Popups();
        return std::ranges::find(popups, "GrowthFundProgressPopup") != popups.end();
    }
    const GrowthFundData& Fund() const { return Game().growthFundManager->DataManager().Data(); }
    int Claimed() const {
        return std::ranges::count_if(Fund().ProgressData().LevelsData(),
                                     [](const auto& item) { return item->IsClaimed(); });
    }

    Player player{driver};
};

TEST_F(ThriftyPlayer, DeclinesWhatItsBudgetCannotPayFor) {
    OpenTheFund(/*budgetCents=*/498);
    player.PlayUntil([this] { return !IsShown(); });
    EXPECT_EQ(player.GetTally().purchases, 0);
    EXPECT_FALSE(Fund().IsPurchased().Value());
    EXPECT_EQ(driver.GetPurse().left, 498);
    EXPECT_TRUE(driver.GetPurse().bought.empty());
    EXPECT_EQ(Claimed(), 0);
}

TEST_F(ThriftyPlayer, BuysTheFundFromItsBudgetAndThenClaimsWhatItsLevelReached) {
    OpenTheFund(/*budgetCents=*/1000);
    player.PlayUntil([this] { return Fund().IsPurchased().Value(); });
    EXPECT_EQ(driver.GetPurse().bought, std::vector<std::string>{kFund});
    EXPECT_EQ(driver.GetPurse().left, 501);
    EXPECT_EQ(driver.GetPurse().spent, 499);
    EXPECT_EQ(Runtime::Get<LocalStore>().UnfinishedCount(), 0);
    // The first row is of level 4: the fund's button opens it again if need be.
    player.PlayUntil([this] { return Claimed() > 0 && !IsShown(); });
    EXPECT_EQ(Claimed(), 1);
    EXPECT_EQ(player.GetTally().claims, 1);
    EXPECT_EQ(player.GetTally().purchases, 1);
}

}  // namespace
}  // namespace Tidewater
