/*
 * Checks how a level's gift units are split into sizes, when each gift falls due, and how gift
 * types and fixed tables fill their slots. The generator turns level data into a list of sizes per
 * level, and the manager walks such a list as the unit count grows, keeping its place in a status
 * container. Its calls therefore build on each other: ask for the due gift, report it as given,
 * then select the next one.
 */
#include "tools/gifts/gift_distribution.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Sizes = std::vector<int64_t>;

// Holds the status in memory and counts the writes, so a test can tell a call that only reads from
// one that also saves.
struct StatusInMemory final : IGiftStatusDataContainer {
    GiftStatusData ReadGiftStatusData() override { return stored; }
    void WriteGiftStatusData(const GiftStatusData& status) override {
        stored = status;
        ++writes;
    }

    GiftStatusData stored;
    int writes = 0;
};

const GiftDistributionDataContainer kLevels;

TEST(GiftDistribution, SizesRiseByPowersOfTwoToAPeakAndFallBack) {
    GiftDistributionGenerator generator(kLevels);
    generator.CreateDistributionData(1);
    for (const auto& [level, sizes] : {
             std::pair{11, Sizes{2, 16, 32, 64, 128, 64, 32, 16, 2}},
             {12, Sizes{8, 16, 64, 64, 128, 256, 128, 64, 64, 16, 8}},
             {13, Sizes{2, 4, 32, 64, 256, 256, 512, 256, 256, 64, 32, 4, 2}},
             // More than its gift count of 15: no equal neighbours are left to merge.
             {16, Sizes{2, 4, 32, 64, 512, 1024, 2048, 2048, 4096, 2048, 2048, 1024, 512, 64, 32, 4, 2}},
         }) {
        // Stops the test on null, because the next line dereferences the pointer.
        ASSERT_NE(generator.GetDistributionForTargetLevel(level), nullptr) << level;
        EXPECT_THAT(*generator.GetDistributionForTargetLevel(level), ElementsAreArray(sizes)) << level;
    }
    EXPECT_EQ(generator.GetDistributionForTargetLevel(10), nullptr);
    EXPECT_EQ(generator.GetDistributionForTargetLevel(40), nullptr);
}

TEST(GiftDistribution, AMultiplierChangesTheBudgetBeforeTheSplit) {
    const Sizes single = GiftDistributionGenerator::GetGiftSizes(11, {70, 11}, 1);
    const Sizes doubled = GiftDistributionGenerator::GetGiftSizes(11, {70, 11}, 2);
    EXPECT_EQ(std::accumulate(single.begin(), single.end(), int64_t{0}), 356);
    // 716 is more than twice 356 (712), so multiplying the finished sizes would not pass here: the
    // multiplier has to act before the split.
    EXPECT_EQ(std::accumulate(doubled.begin(), doubled.end(), int64_t{0}), 716);
}

TEST(GiftDistribution, GiftsFallDueAsTheUnitCountGrows) {
    StatusInMemory status;
    GiftDistributionManager gifts(status, kLevels, 1);
    // Level 11 gives 356 units in 9 gifts: one is due every 39 units, counted from 39.
    EXPECT_EQ(gifts.GetNextGiftUnitCount(40, 11), 0);
    EXPECT_EQ(status.stored.LastTargetLevel, 11);
    EXPECT_EQ(status.stored.LastUnitCount, 39);
    // 78 is the stored 39 plus one step of 39, the first count at which the opening gift of 2 is
    // due.
    EXPECT_EQ(gifts.GetNextGiftUnitCount(78, 11), 2);
    gifts.GiftGiven(78, 2);
    gifts.SelectNextGift();
    // The next gift is counted from 78, where the last was given: 78 + 39 = 117, so 100 is too
    // early and 119 is enough.
    EXPECT_EQ(gifts.GetNextGiftUnitCount(100, 11), 0);
    EXPECT_EQ(gifts.GetNextGiftUnitCount(119, 11), 16);
    // An unfinished earlier level keeps giving at a higher one, and writes nothing.
    const int writes = status.writes;
    EXPECT_EQ(gifts.GetNextGiftUnitCount(0, 12), 16);
    EXPECT_EQ(status.writes, writes);
    // Level 5 has no distribution and lies below the stored level 11, so the unfinished list does
    // not carry over to it.
    EXPECT_EQ(gifts.GetNextGiftUnitCount(0, 5), 0);
    EXPECT_FALSE(gifts.IsDistributionForTargetLevelDefined(5));
    EXPECT_TRUE(gifts.IsDistributionForTargetLevelDefined(39));
}

std::vector<int> SlotsOf(const HomogeneousGiftGenerator::Slots& slots, const std::shared_ptr<const IGiftType>& type) {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(slots); ++i) {
        // Compares pointers, so a caller must pass the same object it placed, not another of the
        // same type name.
        if (slots[i] == type) found.push_back(i);
    }
    return found;
}

TEST(GiftDistribution, TypesSpreadEvenlyOverTheSlots) {
    const auto coins = std::make_shared<VelvikGiftType>(VelvikGiftTypeName::Coins);
    const auto booster = std::make_shared<VelvikGiftType>(VelvikGiftTypeName::Booster);
    EXPECT_THAT(SlotsOf(HomogeneousGiftGenerator::GetDistribution({{coins, 5}}, 100), coins),
                ElementsAre(9, 25, 37, 74, 89));
    // With 100 slots a probability reads as a plain count: 4 gives 4 slots, and 100 fills them
    // all.
    for (const auto [probability, gifts] : {std::pair{4, 4u}, {2, 2u}, {100, 100u}}) {
        EXPECT_EQ(SlotsOf(HomogeneousGiftGenerator::GetDistribution({{coins, probability}}, 100), coins).size(), gifts)
            << probability;
    }
    // Of two equal chances the one listed first is placed first, and takes the first half.
    for (const auto& [first, second] : {std::pair{booster, coins}, {coins, booster}}) {
        const auto slots = HomogeneousGiftGenerator::GetDistribution({{first, 1}, {second, 1}}, 100);
        EXPECT_THAT(SlotsOf(slots, first), ElementsAre(25));
        EXPECT_THAT(SlotsOf(slots, second), ElementsAre(74));
    }
    // With 99 slots the call throws instead of scaling the chance of 5 down.
    EXPECT_THROW(HomogeneousGiftGenerator::GetDistribution({{coins, 5}}, 99), std::out_of_range);
}

TEST(GiftDistribution, TheFixedTableAndTheIndexThatGoesRound) {
    const PredefinedGiftDistribution table;
    EXPECT_TRUE(table.GetDataForLevel(5).empty());
    const auto nine = table.GetDataForLevel(9);
    ASSERT_EQ(nine.size(), 1u);
    EXPECT_EQ(nine[0].second.size(), 5u);
    EXPECT_EQ(nine[0].second[2].BoardUnitCount, 350);
    EXPECT_EQ(nine[0].second[2].GiftType->GiftType(), "Gift");
    HomogeneousGiftDistributionData index(1, 0, 3);
    std::vector<int> seen;
    // The value is taken before the step, so the first one seen is the starting index. The bound 3
    // is itself visited, and the wrap to 0 comes after it.
    for (int i = 0; i < 5; ++i, index.IncrementIndex()) seen.push_back(index.CurrentIndex);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 0));
}

}  // namespace
}  // namespace Tidewater
