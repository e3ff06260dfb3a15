// The units that the player keeps off the main board. Those in the owned slots count for tasks; those in a battle
// pass's extra slots do not.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/elements/element_item_counting.h"
#include "board/engine/saves/mergeable_storable_data.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

struct InventorySlotData {
    // Counted from 1.
    int Index = 0;
    // In coins.
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(InventorySlotData, (), (Index, Price))

// The settings asset of that name.
struct InventorySlotsData {
    static constexpr int StartingSlotsCount = 5;

    static InventorySlotsData Load();
    int MaxSlotsCount() const { return static_cast<int>(_slotsData.size()); }
    // Of the slot after those. Throws when it is not for sale.
    Currency GetSlotPrice(int slotsCount) const;

    std::vector<InventorySlotData> _slotsData;
};
BOOST_DESCRIBE_STRUCT(InventorySlotsData, (), (_slotsData))

struct InventoryDataItem {
    MergeableStorableDataList StoredItems;
    MergeableStorableDataList ExtraStoredItems;
    UpdatingValue<int> SlotsCount;
};
BOOST_DESCRIBE_STRUCT(InventoryDataItem, (), (StoredItems, ExtraStoredItems, SlotsCount))

class IInventoryDataManager {
public:
    virtual ~IInventoryDataManager() = default;

    // The level is zero-based; a negative one counts every level.
    virtual bool HasEnoughUnit(UnitType unitType, int level, int count) const = 0;
    virtual int GetUnitsCount(const ElementItemCountingServerData& itemData) const = 0;
};

class InventoryDataManager final : public BaseDataManager<InventoryDataItem>, public IInventoryDataManager {
public:
    explicit InventoryDataManager(IDataManager& store);

    bool HasEnoughUnit(UnitType unitType, int level, int count) const override {
        return Count(unitType, level) >= count;
    }
    int GetUnitsCount(const ElementItemCountingServerData& itemData) const override;
    bool HasFreeSlot() const { return std::ssize(Data().StoredItems) < Data().SlotsCount.Value(); }

    // Into a free slot, or else an extra one.
    void AddItem(MergeableStorableDataPtr data);
    bool TryRemoveItem(MergeableStorableDataPtr data);
    MergeableStorableDataList TakeExtraItems();
    void AddSlot();

private:
    void OnDataGenerated() override;
    int Count(UnitType unitType, int level) const;
};

}  // namespace Tidewater
