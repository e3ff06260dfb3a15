/*
 * Shows the door button while the to-do list says that the room is unlocked, and looks again after
 * each completed task.
 */
#include "meta/building/building_enter_world_hud.h"

#include "platform/widgets/button.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {

Button& BuildingEnterWorldHud::BuildingEnterButton() const {
    return Require<Button>("BuildingEnterButton");
}

// The list is kept as a pointer and must live at least until Dispose.
void BuildingEnterWorldHud::Init(TodoListManager& todoList, Callback onBuildingEnterPressed) {
    _todoListManager = &todoList;
    BuildingEnterButton().SetOnClick(std::move(onBuildingEnterPressed));
    todoList.DataManager().OnAnyTaskCompleted().Subscribe(Bind(&BuildingEnterWorldHud::UpdateButton));
    // Covers tasks completed before the subscription, which would otherwise show only after the
    // next one.
    UpdateButton();
}

void BuildingEnterWorldHud::Dispose() {
    // The pointer is null if Init never ran, and then there is no subscription to remove.
    if (_todoListManager) _todoListManager->DataManager().OnAnyTaskCompleted().UnsubscribeAll(*this);
}

void BuildingEnterWorldHud::UpdateButton() {
    BuildingEnterButton().SetActive(_todoListManager->IsRoomUnlocked());
}

REGISTER_COMPONENT(BuildingEnterWorldHud);

}  // namespace Tidewater
