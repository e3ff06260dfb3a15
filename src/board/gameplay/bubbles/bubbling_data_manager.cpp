/*
 * Keeps the saved record of bubbles in step with the board. Entries are found by unit id, and an
 * id without an entry changes nothing. Changes are made through LocalData and then saved, except
 * in UpdateBubblingCooldown, which leaves the saving to its caller.
 */
#include "board/gameplay/bubbles/bubbling_data_manager.h"

#include "board/engine/saves/mergeable_storable_data.h"

namespace Tidewater {

BubblingDataManager::BubblingDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "BubblingDataManager", .literalKey = "BubblingData"}) {
    LoadData();
}

double BubblingDataManager::CurrentBubblingCooldownSeconds() const {
    return (Clock::Now() - Data().BubblingCooldownDateTimeTicks).TotalSeconds();
}

void BubblingDataManager::AddBubbleData(const MergeableStorableData& unitData, BubblingReason reason) {
    LocalData().BubblingUnitsData.push_back({unitData.UniqueId, unitData.UnitType, reason});
    ++LocalData().GeneratedBubblesCount;
    // Runs after the count has gone up, so the third bubble of a cycle itself starts the pause and
    // sets the count back to 0.
    UpdateBubblingCooldown();
    SaveData();
}

void BubblingDataManager::UpdateBubblingCooldown() {
    if (!IsMaxBubblesOnBoard() || IsOnBubbleCooldown()) return;
    LocalData().BubblingCooldownDateTimeTicks = Clock::Now();
    LocalData().GeneratedBubblesCount = 0;
}

void BubblingDataManager::RemoveBubbleData(const MergeableStorableData& unitData) {
    auto& entries = LocalData().BubblingUnitsData;
    const auto entry = std::ranges::find(entries, unitData.UniqueId, &BubblingUnitData::UnitId);
    if (entry == entries.end()) return;
    entries.erase(entry);
    SaveData();
}

void BubblingDataManager::OnBubbleRegenerate(const MergeableStorableData& oldData,
                                             const MergeableStorableData& newData) {
    auto& entries = LocalData().BubblingUnitsData;
    const auto entry = std::ranges::find(entries, oldData.UniqueId, &BubblingUnitData::UnitId);
    if (entry == entries.end()) return;
    entry->UnitId = newData.UniqueId;
    // CheckToRemoveWrongData spares only the ids in this list, so the saved bubbles must pass
    // through here before that call. AddBubbleData does not fill the list, so entries added before
    // the call would be dropped too.
    _currentBubbleUnitsList.push_back(newData.UniqueId);
    SaveData();
}

void BubblingDataManager::CheckToRemoveWrongData() {
    std::erase_if(LocalData().BubblingUnitsData, [this](const BubblingUnitData& entry) {
        return std::ranges::find(_currentBubbleUnitsList, entry.UnitId) == _currentBubbleUnitsList.end();
    });
    SaveData();
}

}  // namespace Tidewater
