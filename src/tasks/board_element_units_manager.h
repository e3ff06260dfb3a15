// Takes the units that a task uses up: from the board, whether it is open or only saved, and else from the inventory.
#pragma once

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

class IBoardDataManager;
class IFramesManager;
class IUnitsQueueBaseManager;
class InventoryDataManager;
class Mergeable;

class BoardElementUnitsManager final : public Object {
public:
    BoardElementUnitsManager(IBoardDataManager& boardDataManager, IUnitsQueueBaseManager& unitsQueue,
                             InventoryDataManager& inventoryDataManager);

    IBoardDataManager& BoardDataManager() const { return _boardDataManager; }
    IUnitsQueueBaseManager& UnitsQueueBaseManager() const { return _unitsQueue; }

    // While a board is open. The action must free the unit's cell before it returns.
    void SetBoardData(IFramesManager& framesManager, Fn<void(Mergeable&)> returnUnitAction);
    void RemoveBoardData();

    // What is in neither place is skipped.
    void RemoveTaskUnitItems(const ElementItemCountingDataArray& elements);

private:
    bool TryRemoveFromBoard(const ElementItemCountingServerData& element);
    void RemoveFromInventory(const ElementItemCountingServerData& element);

    IBoardDataManager& _boardDataManager;
    IUnitsQueueBaseManager& _unitsQueue;
    InventoryDataManager& _inventoryDataManager;
    Ref<IFramesManager> _framesManager;
    Fn<void(Mergeable&)> _returnUnitAction;
};

}  // namespace Tidewater
