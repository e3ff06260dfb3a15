// The battle pass's saved record and its season settings, on their own.
#include "core/saves/data_manager.h"
#include "monetization/battle_pass/data/battle_pass_data_manager.h"
#include "monetization/battle_pass/data/battle_pass_rewards_container_data.h"
#include "platform/runtime/clock.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Type = BattlePassProgressRewardType;

// The index 2 is one that the settings keep unchanged, so the reload test can expect it back as it
// is.
BattlePassSettingsData Season(std::string id, DateTime start, float days = 20) {
    return BattlePassSettingsData({.ID = std::move(id), .Index = 2, .StartDate = start, .DurationInDays = days});
}

// Rows 0 to count - 1, each step `xp` wide.
std::unique_ptr<BattlePassRewardsContainerData> Table(int count, int xp = 100) {
    // The doubled quotes are how CSV writes a quote inside a quoted cell, here around the rewards'
    // JSON. For i = 3 the row has level 3, a default reward of "30", a premium reward of "3" and a
    // skip cost of 13.
    std::string csv = "Level,XP,DefaultReward,PremiumReward,LevelSkipCost,\n";
    for (int i = 0; i < count; ++i)
        csv += Format(
            "{0},{1},\"{{\"\"RewardType\"\":1,\"\"CurrencyType\"\":1,\"\"Currency\"\":\"\"{0}0\"\"}}\",\"{{"
            "\"\"RewardType\"\":1,\"\"CurrencyType\"\":0,\"\"Currency\"\":\"\"{0}\"\"}}\",{2},\n",
            i, xp, 10 + i);
    auto table = std::make_unique<BattlePassRewardsContainerData>();
    table->SetTable(SheetTable::Parse(csv));
    return table;
}

using BattlePassSettings = RuntimeTest;

TEST_F(BattlePassSettings, RunsFromASecondBeforeItsStartForItsDuration) {
    const DateTime now = Clock::Now();
    // Half a second before its start a season already runs, an hour before it does not. At 19.99
    // of 20 days it still runs; at exactly 20 it is over, so the finish itself lies outside.
    for (auto [start, isActive] : {std::pair{now.AddHours(1), false},
                                   {now.AddSeconds(0.5), true},
                                   {now.AddDays(-19.99), true},
                                   {now.AddDays(-20), false}}) {
        EXPECT_EQ(Season("A", start).IsActive(), isActive) << start.ToString();
    }
    EXPECT_FALSE(BattlePassSettingsData().IsActive());
    EXPECT_EQ(BattlePassSettingsData().StartDate(), now.AddDays(-1)) << "the settings of no season";
    EXPECT_EQ(Season("A", now).FinishDate(), now.AddDays(20));
}

TEST_F(BattlePassSettings, ReadsTheRemoteTextWithItsIndexAtLeastOne) {
    for (auto [text, index] :
         {std::pair{R"({"ID":"A","Index":0})", 1}, {R"({"ID":"A","Index":-3})", 1}, {R"({"ID":"A","Index":2})", 2}}) {
        const auto settings = BattlePassSettingsData::Parse(text);
        ASSERT_TRUE(settings) << text;
        EXPECT_EQ(settings->Index(), index);
        // The raised index is also what gets saved: -3 is read as 1 and written back as 1.
        EXPECT_EQ(settings->ToSaveFormat().Index, index);
    }
    std::string error;
    for (const char* text : {"", "{", "[1,2]", R"({"ID":"A","StartDate":"soon"})"}) {
        EXPECT_FALSE(BattlePassSettingsData::Parse(text, &error)) << text;
    }
    EXPECT_FALSE(error.empty());
}

class BattlePassRecord : public RuntimeTest {
protected:
    // The table gives the season its rows, while the width of the first step is set by a call of
    // its own. Both are 100 here, so 100 points make one level.
    void StartSeason(const std::string& id, int rows = 4) {
        const auto table = Table(rows);
        data.StartBattlePass(Season(id, Clock::Now()), *table);
        data.SetMaxProgress(100);
    }
    // Every call fills exactly one step. The level must not be above 10, the top passed here,
    // because progress stops there and the loop would not end.
    void ReachLevel(int level) {
        while (data.Data().ProgressData.Level().Value() < level) data.IncrementProgress(100, true, 10, 100);
    }

    // Must stay above the data manager, which is built from it: members are constructed in the
    // order they are declared and destroyed in reverse.
    DataManager store;
    BattlePassDataManager data{store};
};

TEST_F(BattlePassRecord, ANewPlayerHasNothingBoughtAndNothingWaiting) {
    EXPECT_TRUE(data.Data().BattlePasses.empty());
    EXPECT_FALSE(data.Data().IsPurchased.Value());
    EXPECT_FALSE(data.HasNotification().Value());
    EXPECT_FALSE(data.Data().SettingsData.IsActive());
}

TEST_F(BattlePassRecord, TheDotShowsForReachedRewardsButNotForTheFirstRowsPremium) {
    StartSeason("A");
    data.AddBattlePassPurchaseData("A");
    ReachLevel(3);
    EXPECT_TRUE(data.HasNotification().Value());
    // Claims name a row by its value less one.
    for (int value = 1; value <= 3; ++value) {
        EXPECT_TRUE(data.ClaimReward(Type::Default, value - 1));
        EXPECT_TRUE(data.ClaimReward(Type::Premium, value - 1));
    }
    // Row 0 is reached too and its default reward is still open, so the dot stays although rows 1
    // to 3 are claimed.
    EXPECT_TRUE(data.HasNotification().Value());
    data.ClaimReward(Type::Default, -1);
    // The premium reward of row 0 remains unclaimed, yet the dot goes out with the next check, so
    // that reward does not count as waiting.
    EXPECT_FALSE(data.IsRewardClaimed(Type::Premium, 0));
    EXPECT_FALSE(data.HasNotification().Value());
}

TEST_F(BattlePassRecord, AClaimIsMarkedOnce) {
    StartSeason("A");
    ReachLevel(1);
    EXPECT_TRUE(data.ClaimReward(Type::Default, 0));
    EXPECT_FALSE(data.ClaimReward(Type::Default, 0));
    // Asked by the row's own value, 1, while the claim above named the same row as 0.
    EXPECT_TRUE(data.IsRewardClaimed(Type::Default, 1));
    EXPECT_FALSE(data.ClaimReward(Type::Default, 40)) << "no such row";
}

TEST_F(BattlePassRecord, LevelsUpOnlyWhenTheLevelIsFullAndBelowTheTop) {
    StartSeason("A");
    // 60 of 100 fills nothing. The second 60 makes 120: one level and 20 carried over. Another 100
    // makes 120 again and reaches level 2, the top given here, after which even 500 raises
    // nothing.
    EXPECT_FALSE(data.IncrementProgress(60, true, 2, 100));
    EXPECT_TRUE(data.IncrementProgress(60, true, 2, 100));
    EXPECT_EQ(data.Data().ProgressData.Level().Value(), 1);
    EXPECT_EQ(data.Data().ProgressData.Archive(), 20);
    EXPECT_TRUE(data.IncrementProgress(100, true, 2, 100));
    EXPECT_FALSE(data.IncrementProgress(500, true, 2, 100));
    EXPECT_EQ(data.Data().ProgressData.Level().Value(), 2);
}

TEST_F(BattlePassRecord, ANewSeasonStartsAfreshAndWillShowItsOwnEnd) {
    StartSeason("A");
    data.AddBattlePassPurchaseData("A");
    ReachLevel(2);
    data.CompleteBattlePass();
    data.SetCompleteFlowToShown();
    // Three rows instead of four, so rows left over from season A would show in the size checked
    // below.
    StartSeason("B", 3);
    const auto& record = data.Data();
    EXPECT_FALSE(record.IsCompleteFlowShown);
    EXPECT_FALSE(record.IsPurchased.Value());
    EXPECT_EQ(record.ProgressData.Level().Value(), 0);
    ASSERT_EQ(record.ProgressData.Rewards.size(), 3u);
    EXPECT_EQ(record.ProgressData.Rewards[0]->OneBasedLevel, 0);
    // The old season keeps its entry: no longer active, but still marked as bought, while the
    // purchase flag of the running season is cleared.
    EXPECT_FALSE(record.GetBattlePassData("A")->IsActive.Value());
    EXPECT_TRUE(record.GetBattlePassData("A")->IsPurchased.Value());
}

TEST_F(BattlePassRecord, AnExtensionGivesTwoDaysFromNowOnce) {
    StartSeason("A");
    // Day 25 lies five days past the end of a 20-day season. Two days added to the old finish
    // would give day 22, already gone, so the extension has to count from now.
    Clock::ShiftLocalTime(25 * 86400);
    data.ExpandBattlePass();
    EXPECT_EQ(data.Data().SettingsData.FinishDate(), Clock::Now().AddDays(2));
    EXPECT_TRUE(data.Data().GetBattlePassData("A")->IsExpanded);
    EXPECT_TRUE(data.Data().SettingsData.IsActive());
}

TEST_F(BattlePassRecord, ComesBackAsItWasSavedWithItsTableCopy) {
    StartSeason("A");
    data.AddBattlePassPurchaseData("A");
    ReachLevel(2);
    data.ClaimReward(Type::Premium, 1);
    data.SetRewardDataCache(Table(4)->GetData());
    // The first manager is put away before a second one reads the same store, so what is compared
    // below has been through the saved form.
    data.Dispose();

    const BattlePassDataManager again(store);
    const auto& record = again.Data();
    EXPECT_EQ(record.SettingsData.ID(), "A");
    EXPECT_EQ(record.SettingsData.Index(), 2);
    EXPECT_TRUE(record.IsPurchased.Value());
    EXPECT_EQ(record.ProgressData.Level().Value(), 2);
    EXPECT_TRUE(again.IsRewardClaimed(Type::Premium, 2));
    ASSERT_EQ(record.ProgressData.ServerDataCache.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& row = record.ProgressData.ServerDataCache[i];
        EXPECT_EQ(row.OneBasedLevel, i);
        EXPECT_EQ(row.LevelSkipCost(), 10 + i);
        // Compared with a freshly parsed table, so a reward that lost something on its way through
        // the cache would differ.
        EXPECT_EQ(row.DefaultReward(), Table(4)->Rewards()[i].DefaultReward());
    }
    EXPECT_TRUE(again.HasNotification().Value());
}

TEST_F(BattlePassRecord, ATableReadsItsRowsAndRefusesOneCutShortOrWithARowOutOfPlace) {
    const auto table = Table(3);
    EXPECT_EQ(table->GetMaxLevel(), 3);
    // The cost is asked for by value less one: 0 means the row of value 1, which costs 10 + 1. An
    // index past the end costs 0.
    EXPECT_EQ(table->GetLevelSkipCost(0), 11);
    EXPECT_EQ(table->GetLevelSkipCost(7), 0);
    EXPECT_EQ(table->Rewards()[0].Level(), -1);
    EXPECT_ANY_THROW(table->SetTable(SheetTable::Parse("Level,XP,DefaultReward,PremiumReward,\n0,10,a,b,\n")));
    // A refused table leaves the earlier rows in place; this one was refused because its
    // LevelSkipCost column is missing.
    EXPECT_EQ(table->GetMaxLevel(), 3);
    // A level twice, levels out of order, and a first level other than 0 are refused; rows in order are read.
    for (auto [levels, isRead] : {std::pair{"010", false}, {"102", false}, {"123", false}, {"0123", true}}) {
        std::string csv = "Level,XP,DefaultReward,PremiumReward,LevelSkipCost,\n";
        // Each digit becomes one row, so "010" gives levels 0, 1 and 0. The reward texts a and b
        // are no JSON, yet "0123" is accepted: reading a table does not judge its rewards.
        for (const char level : std::string_view(levels)) csv += std::string(1, level) + ",10,a,b,8,\n";
        if (isRead) {
            table->SetTable(SheetTable::Parse(csv));
        } else {
            EXPECT_ANY_THROW(table->SetTable(SheetTable::Parse(csv))) << levels;
        }
        // The readable case comes last. Until then the three rows from the start of the test must
        // survive each refusal.
        EXPECT_EQ(table->GetMaxLevel(), isRead ? 4 : 3) << levels;
    }
}

}  // namespace
}  // namespace Tidewater
