/*
 * Converts the battle pass record between its live form, with shared entries and observable flags,
 * and the plain structs that are saved. Each class has a constructor from its save format and a
 * ToSaveFormat that mirrors it, and BattlePassData calls those of its parts in turn. A field that
 * is to survive a restart has to be added to the struct, the constructor and ToSaveFormat
 * together. The lookups return raw pointers to objects that the record owns.
 */
#include "monetization/battle_pass/data/battle_pass_data.h"

#include "core/saves/record_conversion.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

constexpr const char* kSeparator = "\n--- --- ---";

}  // namespace

// Both tracks get an item at once, so GetItem finds either one on a new row. A row built from a
// save has just the items that were saved.
BattlePassProgressRewardData::BattlePassProgressRewardData(int oneBasedLevel) : OneBasedLevel(oneBasedLevel) {
    for (auto type : {BattlePassProgressRewardType::Default, BattlePassProgressRewardType::Premium})
        Reward.push_back(std::make_shared<BattlePassProgressRewardItemData>(type));
}

BattlePassProgressRewardData::BattlePassProgressRewardData(const BattlePassProgressRewardDataSaveFormat& saved)
    : OneBasedLevel(saved.Level),
      Reward(ConvertRecords<std::shared_ptr<BattlePassProgressRewardItemData>>(saved.Reward)) {}

BattlePassProgressRewardDataSaveFormat BattlePassProgressRewardData::ToSaveFormat() const {
    return {ConvertRecords<BattlePassProgressRewardItemDataSaveFormat>(Reward), OneBasedLevel};
}

BattlePassProgressRewardItemData* BattlePassProgressRewardData::GetItem(BattlePassProgressRewardType type) const {
    for (const auto& item : Reward) {
        // Found by type, so the order of the saved items does not matter.
        if (item->RewardType == type) return item.get();
    }
    return nullptr;
}

BattlePassProgressData::BattlePassProgressData(const BattlePassProgressDataSaveFormat& saved)
    : CommonProgressLevelItemData(saved),
      Rewards(ConvertRecords<std::shared_ptr<BattlePassProgressRewardData>>(saved.Rewards)),
      ServerDataCache(ConvertRecords<BattlePassRewardDataItem>(saved.ServerDataCache)) {}

BattlePassProgressDataSaveFormat BattlePassProgressData::ToSaveFormat() const {
    BattlePassProgressDataSaveFormat saved;
    // Assigns only the base part of the struct; the two lists that this class adds are filled
    // separately below.
    static_cast<CommonProgressLevelItemDataSaveFormat&>(saved) = CommonProgressLevelItemData::ToSaveFormat();
    saved.Rewards = ConvertRecords<BattlePassProgressRewardDataSaveFormat>(Rewards);
    saved.ServerDataCache = ConvertRecords<BattlePassRewardDataItemSaveFormat>(ServerDataCache);
    return saved;
}

// Works on the same object, so subscriptions to the level survive. The level is set last, so a
// listener that reads the rest finds it already emptied.
void BattlePassProgressData::Reset() {
    Rewards.clear();
    ServerDataCache.clear();
    CurrentLocal = 0;
    ArchiveLocal = 0;
    MaxLocal = 0;
    SessionLocal = 0;
    LevelLocal = 0;
}

BattlePassProgressRewardData* BattlePassProgressData::GetRewardByOneBasedLevel(int oneBasedLevel) const {
    for (const auto& row : Rewards) {
        // Compares the sheet's number: 5 finds the row whose Level() is 4.
        if (row->OneBasedLevel == oneBasedLevel) return row.get();
    }
    return nullptr;
}

std::string BattlePassProgressData::ToString() const {
    std::string text = Format("\nLevel: {0}\nCurrent: {1}\nMax: {2}\nArchive: {3}\nRewards: ", Level().Value(),
                              Current(), Max(), Archive());
    for (const auto& row : Rewards) {
        text += Format("\nLevel: {0}", row->OneBasedLevel);
        for (const auto& item : row->Reward)
            text += Format("\n{0}: {1}", item->RewardType, item->IsClaimed.Value() ? "claimed" : "open");
        text += kSeparator;
    }
    return text;
}

BattlePassItemData::BattlePassItemData(const BattlePassItemDataSaveFormat& saved)
    : ID(saved.ID),
      IsPurchased(saved.IsPurchased),
      IsActive(saved.IsActive),
      IsExpanded(saved.IsExpanded),
      ProgressData(saved.ProgressData) {}

BattlePassItemDataSaveFormat BattlePassItemData::ToSaveFormat() const {
    // Filled by position. Three neighbouring fields are bools, so a swapped order would still
    // compile and save the wrong flags.
    return {ID, IsPurchased.Value(), IsActive.Value(), IsExpanded, ProgressData.ToSaveFormat()};
}

// IsPurchased is not restored here, as the save has no field for it at this level; it has to be
// set from the last entry after loading.
BattlePassData::BattlePassData(const BattlePassDataSaveFormat& saved)
    : BattlePasses(ConvertRecords<std::shared_ptr<BattlePassItemData>>(saved.BattlePasses)),
      SettingsData(saved.SettingsData),
      ProgressData(saved.ProgressData),
      IsCompleteFlowShown(saved.IsCompleteFlowShown) {}

BattlePassDataSaveFormat BattlePassData::ToSaveFormat() const {
    return {ConvertRecords<BattlePassItemDataSaveFormat>(BattlePasses), SettingsData.ToSaveFormat(),
            ProgressData.ToSaveFormat(), IsCompleteFlowShown};
}

BattlePassItemData* BattlePassData::GetBattlePassData(const std::string& id) const {
    for (const auto& entry : BattlePasses) {
        // The pointer stays valid while the list grows, since the list holds shared pointers and
        // not the entries themselves, but not after the last owner lets go.
        if (entry->ID == id) return entry.get();
    }
    return nullptr;
}

std::string BattlePassData::ToString() const {
    std::string text = "BattlePasses: ";
    for (const auto& entry : BattlePasses) {
        text += Format("\nID: {0}\nIsPurchased: {1}\nIsActive: {2}\nIsExpanded: {3}", entry->ID,
                       entry->IsPurchased.Value(), entry->IsActive.Value(), entry->IsExpanded);
        text += kSeparator;
    }
    text += "\nSettingsData: " + SettingsData.ToString();
    text += "\nProgressData: " + ProgressData.ToString();
    text += Format("\nIsPurchased: {0}\nIsCompleteFlowShown: {1}", IsPurchased.Value(), IsCompleteFlowShown);
    return text;
}

}  // namespace Tidewater
