/*
 * Works unit by unit, with the board tried first and the inventory only when that finds nothing.
 * While a frames manager is set, the live units are searched and the supplied action does the
 * removal; with none set, the call goes to the saved board data. SetBoardData and RemoveBoardData
 * switch between the two ways.
 */
#include "tasks/board_element_units_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/mergeable.h"
#include "economy/inventory/inventory_data_manager.h"

namespace Tidewater {

BoardElementUnitsManager::BoardElementUnitsManager(IBoardDataManager& boardDataManager,
                                                   IUnitsQueueBaseManager& unitsQueue,
                                                   InventoryDataManager& inventoryDataManager)
    : _boardDataManager(boardDataManager), _unitsQueue(unitsQueue), _inventoryDataManager(inventoryDataManager) {}

void BoardElementUnitsManager::SetBoardData(IFramesManager& framesManager, Fn<void(Mergeable&)> returnUnitAction) {
    _framesManager = framesManager;
    _returnUnitAction = std::move(returnUnitAction);
}

void BoardElementUnitsManager::RemoveBoardData() {
    // Both are cleared together. The null frames manager keeps TryRemoveFromBoard from reaching
    // the empty action.
    _framesManager = nullptr;
    _returnUnitAction = nullptr;
}

void BoardElementUnitsManager::RemoveTaskUnitItems(const ElementItemCountingDataArray& elements) {
    for (const ElementItemCountingServerData& element : elements.ElementItems) {
        for (int i = 0; i < element.UnitCount; ++i) {
            // Each pass takes one unit, so a count of 3 may take two from the board and one from
            // the inventory.
            if (!TryRemoveFromBoard(element)) RemoveFromInventory(element);
        }
    }
}

bool BoardElementUnitsManager::TryRemoveFromBoard(const ElementItemCountingServerData& element) {
    if (!_framesManager) return _boardDataManager.TryRemoveUnit(element);
    for (Mergeable* unit : _framesManager->GetAllUnits<Mergeable>()) {
        if (unit->Data().IsInteractable() && element.Matches(unit->Data().UnitType, unit->Data().Level)) {
            // The next pass searches again from the start, and would find this same unit if the
            // action left it in its cell.
            _returnUnitAction(*unit);
            return true;
        }
    }
    return false;
}

void BoardElementUnitsManager::RemoveFromInventory(const ElementItemCountingServerData& element) {
    const auto& items = _inventoryDataManager.Data().StoredItems;
    const auto found = std::ranges::find_if(items, [&element](const MergeableStorableDataPtr& item) {
        return element.Matches(item->UnitType, item->Level);
    });
    if (found != items.end()) _inventoryDataManager.TryRemoveItem(*found);
}

}  // namespace Tidewater
