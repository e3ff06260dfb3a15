// Moves units between the main board and the inventory, and sells slots. It lives for one stay on the board.
#pragma once

#include "economy/inventory/inventory_data_manager.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class ICompletedTasks;
class IElementInfoManager;
class IFramesManager;
class IItemViewAssetsManager;
class IMonetizationManager;
class IPassOffer;
class INotEnoughFundsManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class IUnitsQueueBaseManager;
class KeystoneUnit;
struct BoardElementData;

class InventoryManager final : public Object {
public:
    // While a bought battle pass runs.
    static constexpr int ExtraSlotsCount = 5;

    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        InventoryDataManager& data;
        IItemViewAssetsManager& itemViews;
        IFramesManager& frames;
        IElementInfoManager& elementInfo;
        const ICompletedTasks& todoListData;
        INotEnoughFundsManager& notEnoughFunds;
        IMonetizationManager& monetization;
        IPassOffer& battlePass;
        const IRemoteConfigData& remoteConfig;
        IUnitsQueueBaseManager& unitsQueue;
        CollectableItemAnimationUiFactory& rewardFactory;
        // Builds a unit on the cell that its state names.
        Fn<KeystoneUnit*(MergeableStorableDataPtr)> generateUnit;
    };

    explicit InventoryManager(Services services, InventorySlotsData slots = InventorySlotsData::Load());

    bool IsFeatureActive() const;
    InventoryDataManager& DataManager() const { return _services.data; }

    // Whether it was stored. The caller then takes it off the board, or else sends it back to its cell.
    bool TryAddUnit(KeystoneUnit& unit);
    bool TryAddUnit(const MergeableStorableDataPtr& unit, const BoardElementData& definition);
    // False when the board is full.
    bool TryReturnUnitOnBoard(MergeableStorableDataPtr data);
    bool TryAddSlot();
    // Once the pass is over, the units in its slots go to the board's queue.
    void TryEmptyExtraSlots();
    void ShowInventoryPopup();

private:
    bool HasFreeExtraSlot() const;
    void HighlightReturnedUnits();

    Services _services;
    InventorySlotsData _slots;
    std::vector<Ref<KeystoneUnit>> _droppedUnitsList;
};

}  // namespace Tidewater
