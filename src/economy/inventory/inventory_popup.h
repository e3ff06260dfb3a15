// A cell for each slot of the inventory, one that sells the next, and the battle pass's extra slots while a pass runs.
#pragma once

#include "economy/inventory/inventory_data_manager.h"
#include "ui/popups/popup.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class IItemViewAssetsManager;
class IMonetizationManager;
class IPassOffer;
class InventorySlotItem;

struct InventoryPopupData : BasePopupData {
    const IItemViewAssetsManager& ItemViewAssetsManager;
    IMonetizationManager& MonetizationManager;
    IPassOffer& BattlePassManager;
    const InventoryDataItem& InventoryData;
    InventorySlotsData SlotsData;
    CollectableItemAnimationUiFactory& RewardFactory;
    Fn<void(UnitType, int)> OpenInfoPopup;
    Fn<bool(MergeableStorableDataPtr)> ReturnElementOnBoard;
    Fn<bool()> TryAddSlot;
};

class InventoryPopup final : public PopupWith<InventoryPopupData> {
private:
    void Awake() override;
    void StartUp() override;
    void Shutdown() override;
    void SetPopupItems();
    void SetPopupItem(InventorySlotItem& cell, const MergeableStorableDataList& units, size_t index);
    void OnReturnElementPressed(const MergeableStorableDataPtr& unit, Node& cell);

    ViewList<InventorySlotItem> _slotItems;
};

}  // namespace Tidewater
