// A button for the front door, shown once the first room is open.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class TodoListManager;

class BuildingEnterWorldHud final : public Component {
public:
    void Init(TodoListManager& todoList, Callback onBuildingEnterPressed);
    void Dispose();
    Button& BuildingEnterButton() const;

private:
    void UpdateButton();

    TodoListManager* _todoListManager = nullptr;
};

}  // namespace Tidewater
