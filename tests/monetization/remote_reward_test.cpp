/*
 * Checks how reward texts in JSON become typed records and how records are written back.
 * GetRemoteRewardData chooses the record's type by the RewardType number, so the tests cast the
 * result to the type they expect before they read its fields. A text that cannot be read gives
 * null and an error in the log, while an empty one gives null quietly.
 */
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "platform/json/mapper.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class RemoteReward : public RuntimeTest {};

TEST_F(RemoteReward, ReadsEachKindWithItsOwnFields) {
    const auto element = RemoteRewardUtil::GetRemoteRewardData(R"({"RewardType":0,"UnitType":5,"UnitLevel":1})");
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->RewardType(), RemoteRewardType::Element);
    const auto& unit = dynamic_cast<const RemoteRewardElementData&>(*element);
    EXPECT_EQ(unit.GetUnitType(), UnitType::Bottle);
    EXPECT_EQ(unit.OneBasedUnitLevel(), 1);
    EXPECT_EQ(unit.UnitLevel(), 0);

    const auto coins = RemoteRewardUtil::GetRemoteRewardData(R"({"RewardType":1,"CurrencyType":1,"Currency":"250"})");
    ASSERT_NE(coins, nullptr);
    const auto& amount = dynamic_cast<const RemoteRewardCurrencyData&>(*coins);
    EXPECT_EQ(amount.GetCurrencyType(), CurrencyType::SoftCurrency);
    EXPECT_EQ(amount.Currency(), Currency(250));

    // An empty amount counts as 0, whereas the "12x" of the next test makes the whole reward
    // unreadable.
    const auto crystals = RemoteRewardUtil::GetRemoteRewardData(R"({"RewardType":1,"CurrencyType":0,"Currency":""})");
    ASSERT_NE(crystals, nullptr);
    EXPECT_EQ(dynamic_cast<const RemoteRewardCurrencyData&>(*crystals).GetCurrencyType(), CurrencyType::HardCurrency);
    EXPECT_EQ(dynamic_cast<const RemoteRewardCurrencyData&>(*crystals).Currency(), Currency(0));

    // Colour is no field of a decor reward, and an extra key must not spoil the rest.
    const auto decor = RemoteRewardUtil::GetRemoteRewardData(R"({"RewardType":2,"ID":"7","Colour":"red"})");
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(dynamic_cast<const RemoteRewardDecorData&>(*decor).ID(), "7");
}

TEST_F(RemoteReward, UnreadableTextsGiveNoRewardAndSayWhy) {
    // An amount with a letter after it, a kind past the last one, a text that breaks off, and a
    // list where a number belongs.
    for (const char* text : {R"({"RewardType":1,"CurrencyType":0,"Currency":"12x"})", R"({"RewardType":3})",
                             R"({"RewardType":0,"UnitType":)", R"({"RewardType":0,"UnitLevel":[1]})"}) {
        EXPECT_EQ(RemoteRewardUtil::GetRemoteRewardData(text), nullptr) << text;
        ExpectError(std::string(text) + "\n");
    }
    EXPECT_EQ(Logged("RewardType 3 is out of range"), 1);
}

TEST_F(RemoteReward, NothingAtAllIsNoRewardWithoutAWord) {
    for (const char* text : {"", "  ", "null"}) {
        EXPECT_EQ(RemoteRewardUtil::GetRemoteRewardData(text), nullptr) << text;
    }
    // The errors of the test above are matched by a text and a line break after it, so a count of
    // 0 for the line break shows that none was logged.
    EXPECT_EQ(Logged("\n"), 0);
}

TEST_F(RemoteReward, TwinsKeepTheTextsLevelOneBased) {
    const RemoteRewardElementData element({{RemoteRewardType::Element}, UnitType::Diamonds, 3});
    // The twin counts levels from 1 and the record from 0, so 3 becomes 2 here and 3 again when
    // saved.
    EXPECT_EQ(element.UnitLevel(), 2);
    const auto twin = element.ToSaveFormat();
    EXPECT_EQ(twin.UnitLevel, 3);
    EXPECT_EQ(ToJsonText(twin), R"({"RewardType":0,"UnitType":10,"UnitLevel":3})");
    // A record takes its kind from its own variant, whatever the twin says.
    const RemoteRewardDecorData decor({{RemoteRewardType::Currency}, "9"});
    EXPECT_EQ(decor.RewardType(), RemoteRewardType::Decor);
    // The amount is saved as a plain number, not as it was written: 1.5E3 is 1.5 × 1000, hence
    // 1500.
    EXPECT_EQ(RemoteRewardCurrencyData({{}, CurrencyType::SoftCurrency, "1.5E3"}).ToSaveFormat().Currency, "1500");
}

}  // namespace
}  // namespace Tidewater
