// One level of a season's reward table: the experience of the step, the free and the paid reward, and the price of a
// skip. Rows are numbered by their sheet value: the row at position n carries n, so the first row, 0, stands below the
// player's first level.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "platform/json/mapper.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class RemoteRewardBaseData;

NAMED_ENUM(BattlePassProgressRewardType, Default, Premium)

// A row as the sheet holds it, and as the record's copy of the table keeps it.
struct BattlePassRewardDataItemSaveFormat {
    int Level = 0;
    int Size = 0;
    std::string DefaultReward;
    std::string PremiumReward;
    int LevelSkipCost = 0;
};
BOOST_DESCRIBE_STRUCT(BattlePassRewardDataItemSaveFormat, (),
                      (Level, Size, DefaultReward, PremiumReward, LevelSkipCost))

class IBattlePassRewardDataItem {
public:
    virtual ~IBattlePassRewardDataItem() = default;
    // One below the sheet value: what claims and the screens number the row by.
    virtual int Level() const = 0;
    virtual int Size() const = 0;
    virtual const std::string& DefaultReward() const = 0;
    virtual const std::string& PremiumReward() const = 0;
    // Null for a text that does not parse; the parser has logged it.
    virtual std::shared_ptr<const RemoteRewardBaseData> GetBattlePassRewardData(
        BattlePassProgressRewardType rewardType) const = 0;
    // -1 when there is no reward record.
    virtual int GetBattlePassRewardDataType(BattlePassProgressRewardType rewardType) const = 0;
    virtual int LevelSkipCost() const = 0;
};

class BattlePassRewardDataItem final : public IBattlePassRewardDataItem {
public:
    BattlePassRewardDataItem() = default;
    explicit BattlePassRewardDataItem(const BattlePassRewardDataItemSaveFormat& saved)
        : OneBasedLevel(saved.Level),
          _size(saved.Size),
          _defaultReward(saved.DefaultReward),
          _premiumReward(saved.PremiumReward),
          _levelSkipCost(saved.LevelSkipCost) {}
    BattlePassRewardDataItemSaveFormat ToSaveFormat() const {
        return {OneBasedLevel, _size, _defaultReward, _premiumReward, _levelSkipCost};
    }

    int Level() const override { return OneBasedLevel - 1; }
    int Size() const override { return _size; }
    const std::string& DefaultReward() const override { return _defaultReward; }
    const std::string& PremiumReward() const override { return _premiumReward; }
    std::shared_ptr<const RemoteRewardBaseData> GetBattlePassRewardData(
        BattlePassProgressRewardType rewardType) const override;
    int GetBattlePassRewardDataType(BattlePassProgressRewardType rewardType) const override;
    int LevelSkipCost() const override { return _levelSkipCost; }

    // The sheet value.
    int OneBasedLevel = 0;

private:
    int _size = 0;
    std::string _defaultReward;
    std::string _premiumReward;
    int _levelSkipCost = 0;
};

}  // namespace Tidewater
