/*
 * Passes the units that a task uses up to the shared units manager, wrapping a single element in
 * an array so that both overloads take one path.
 */
#include "tasks/task_type_base_manager.h"

#include "tasks/board_element_units_manager.h"

namespace Tidewater {

void TaskTypeBaseManager::RemoveTaskUnitItems(const ElementItemCountingDataArray& elements) {
    _boardElementUnitsManager.RemoveTaskUnitItems(elements);
}

void TaskTypeBaseManager::RemoveTaskUnitItems(const ElementItemCountingServerData& element) {
    RemoveTaskUnitItems(ElementItemCountingDataArray(std::vector{element}));
}

}  // namespace Tidewater
