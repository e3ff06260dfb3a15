// The player's battle pass record: every season ever started, and the settings, level and claims of the last one.
//
// Entries and claim items are shared pointers, so that views may hold them and subscribe to their flags. The progress
// of the season is one object for the record's whole life: a new season empties it in place, so a view that listens to
// its level goes on listening.
#pragma once

#include <memory>
#include <vector>

#include "economy/levels/progress_data.h"
#include "monetization/battle_pass/data/battle_pass_reward_data.h"
#include "monetization/battle_pass/data/battle_pass_settings_data.h"

namespace Tidewater {

struct BattlePassProgressRewardItemDataSaveFormat {
    BattlePassProgressRewardType RewardType = BattlePassProgressRewardType::Default;
    bool IsClaimed = false;
};
BOOST_DESCRIBE_STRUCT(BattlePassProgressRewardItemDataSaveFormat, (), (RewardType, IsClaimed))

class BattlePassProgressRewardItemData {
public:
    explicit BattlePassProgressRewardItemData(BattlePassProgressRewardType type) : RewardType(type) {}
    explicit BattlePassProgressRewardItemData(const BattlePassProgressRewardItemDataSaveFormat& saved)
        : RewardType(saved.RewardType), IsClaimed(saved.IsClaimed) {}
    BattlePassProgressRewardItemDataSaveFormat ToSaveFormat() const { return {RewardType, IsClaimed.Value()}; }

    BattlePassProgressRewardType RewardType;
    UpdatingValue<bool> IsClaimed;
};

struct BattlePassProgressRewardDataSaveFormat {
    std::vector<BattlePassProgressRewardItemDataSaveFormat> Reward;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(BattlePassProgressRewardDataSaveFormat, (), (Reward, Level))

// The claims of one row: a Default and a Premium item.
class BattlePassProgressRewardData {
public:
    explicit BattlePassProgressRewardData(int oneBasedLevel);
    explicit BattlePassProgressRewardData(const BattlePassProgressRewardDataSaveFormat& saved);
    BattlePassProgressRewardDataSaveFormat ToSaveFormat() const;

    int Level() const { return OneBasedLevel - 1; }
    // Null when the row has no item of that track.
    BattlePassProgressRewardItemData* GetItem(BattlePassProgressRewardType type) const;

    int OneBasedLevel;
    std::vector<std::shared_ptr<BattlePassProgressRewardItemData>> Reward;
};

struct BattlePassProgressDataSaveFormat : CommonProgressLevelItemDataSaveFormat {
    std::vector<BattlePassProgressRewardDataSaveFormat> Rewards;
    std::vector<BattlePassRewardDataItemSaveFormat> ServerDataCache;
};
BOOST_DESCRIBE_STRUCT(BattlePassProgressDataSaveFormat, (CommonProgressLevelItemDataSaveFormat),
                      (Rewards, ServerDataCache))

class BattlePassProgressData final : public CommonProgressLevelItemData {
public:
    explicit BattlePassProgressData(const BattlePassProgressDataSaveFormat& saved = {});
    BattlePassProgressDataSaveFormat ToSaveFormat() const;

    // Level 0, no experience, no rows: the start of a season.
    void Reset();
    // The claims of the row with that sheet value, or null.
    BattlePassProgressRewardData* GetRewardByOneBasedLevel(int oneBasedLevel) const;
    std::string ToString() const;

    std::vector<std::shared_ptr<BattlePassProgressRewardData>> Rewards;
    // The season's table as it was while the season ran, read by position when the season ends.
    std::vector<BattlePassRewardDataItem> ServerDataCache;
};

struct BattlePassItemDataSaveFormat {
    std::string ID;
    bool IsPurchased = false;
    bool IsActive = true;
    bool IsExpanded = false;
    CommonProgressLevelItemDataSaveFormat ProgressData;
};
BOOST_DESCRIBE_STRUCT(BattlePassItemDataSaveFormat, (), (ID, IsPurchased, IsActive, IsExpanded, ProgressData))

// One season that the player has started.
class BattlePassItemData {
public:
    BattlePassItemData() = default;
    explicit BattlePassItemData(std::string id) : ID(std::move(id)) {}
    explicit BattlePassItemData(const BattlePassItemDataSaveFormat& saved);
    BattlePassItemDataSaveFormat ToSaveFormat() const;

    std::string ID;
    // The paid track was bought.
    UpdatingValue<bool> IsPurchased;
    // False once the season is over.
    UpdatingValue<bool> IsActive{true};
    // It was extended, which happens once at most.
    bool IsExpanded = false;
    // Kept with the entry; nothing reads it.
    CommonProgressLevelItemData ProgressData;
};

struct BattlePassDataSaveFormat {
    std::vector<BattlePassItemDataSaveFormat> BattlePasses;
    BattlePassSettingsDataSaveFormat SettingsData;
    BattlePassProgressDataSaveFormat ProgressData;
    bool IsCompleteFlowShown = false;
};
BOOST_DESCRIBE_STRUCT(BattlePassDataSaveFormat, (), (BattlePasses, SettingsData, ProgressData, IsCompleteFlowShown))

class BattlePassData {
public:
    BattlePassData() = default;
    explicit BattlePassData(const BattlePassDataSaveFormat& saved);
    BattlePassDataSaveFormat ToSaveFormat() const;

    // The first entry with that id, or null.
    BattlePassItemData* GetBattlePassData(const std::string& id) const;
    std::string ToString() const;

    // In start order.
    std::vector<std::shared_ptr<BattlePassItemData>> BattlePasses;
    // Of the season started last.
    BattlePassSettingsData SettingsData;
    BattlePassProgressData ProgressData;
    // That of the last entry; not saved.
    UpdatingValue<bool> IsPurchased;
    // The end of a season has been shown, and its unclaimed rewards paid. A new season clears it.
    bool IsCompleteFlowShown = false;
};

}  // namespace Tidewater
