/*
 * Keeps two lists in one saved record: units in owned slots and units in extra slots. AddItem
 * chooses the list, TryRemoveItem searches both, and Count reads the first alone. The methods that
 * change the record save it themselves, so callers need no save of their own.
 */
#include "economy/inventory/inventory_data_manager.h"

#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {

InventorySlotsData InventorySlotsData::Load() {
    return LoadSettings<InventorySlotsData>("InventorySlotsData");
}

Currency InventorySlotsData::GetSlotPrice(int slotsCount) const {
    // Prices are looked up by the next slot's number: with 5 slots owned, the entry with Index 6
    // is used.
    const auto slot = std::ranges::find(_slotsData, slotsCount + 1, &InventorySlotData::Index);
    if (slot == _slotsData.end()) throw std::out_of_range("slotsCount");
    return slot->Price;
}

InventoryDataManager::InventoryDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "InventoryDataManager", .oldNames = {"InventoryData"}}) {
    LoadData();
}

void InventoryDataManager::OnDataGenerated() {
    BaseDataManager::OnDataGenerated();
    LocalData().SlotsCount = InventorySlotsData::StartingSlotsCount;
}

int InventoryDataManager::GetUnitsCount(const ElementItemCountingServerData& itemData) const {
    // Count takes a negative level to mean every level, so an item without a valid level is
    // stopped here and counts as 0.
    return itemData.UnitLevel() < 0 ? 0 : Count(itemData.UnitType, itemData.UnitLevel());
}

int InventoryDataManager::Count(UnitType unitType, int level) const {
    return static_cast<int>(std::ranges::count_if(Data().StoredItems, [=](const auto& unit) {
        return unit->IsAvailable() && unit->UnitType == unitType && (level < 0 || unit->Level == level);
    }));
}

// The extra list has no limit here; InventoryManager checks for room before it calls.
void InventoryDataManager::AddItem(MergeableStorableDataPtr data) {
    (HasFreeSlot() ? LocalData().StoredItems : LocalData().ExtraStoredItems).push_back(std::move(data));
    SaveData();
}

bool InventoryDataManager::TryRemoveItem(MergeableStorableDataPtr data) {
    // Matches by pointer, so the caller must pass the stored object itself, not an equal copy. The
    // extra list is searched when the first held no match.
    if (std::erase(LocalData().StoredItems, data) == 0 && std::erase(LocalData().ExtraStoredItems, data) == 0) {
        DebugLogUtil.LogWarning(Format("Item not found {0} => lvl {1}", data->UnitType, data->Level));
        return false;
    }
    SaveData();
    return true;
}

MergeableStorableDataList InventoryDataManager::TakeExtraItems() {
    // The list is emptied as it is read, so a second call returns nothing and a unit cannot be
    // handed out twice.
    auto items = std::exchange(LocalData().ExtraStoredItems, {});
    if (!items.empty()) SaveData();
    return items;
}

void InventoryDataManager::AddSlot() {
    LocalData().SlotsCount = Data().SlotsCount.Value() + 1;
    SaveData();
}

}  // namespace Tidewater
