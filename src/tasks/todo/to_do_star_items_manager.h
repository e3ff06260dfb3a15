// The stars over the decors of the place on show: one for each active task, and in the building a disabled one for the
// room tasks that come next. A place registers its stars as it is built, and clears them as it goes.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

class MetaSceneBridge;
class MetaSceneDataManager;
class MetaSceneDecorItem;
class ToDoStarButton;

class IToDoStarItemsManager {
public:
    virtual ~IToDoStarItemsManager() = default;

    // Refreshes the stars, or lets them all disappear.
    virtual CommandPtr ChangeStarsView(bool isEnabled, float duration) = 0;
    virtual CommandPtr ChangeToDoStarsVisibility(bool state) = 0;
};

class ToDoStarItemsManager final : public Object, public IToDoStarItemsManager {
public:
    struct Services {
        const MetaSceneDataManager& metaSceneData;
        MetaSceneBridge& bridge;
        Fn<ToDoTaskList()> getLockedRoomTasks;
        const IUpdatingValue<ToDoTaskList>& availableTasks;
        Fn<bool(const ToDoListTaskData&)> isTaskValidForClaim;
    };

    explicit ToDoStarItemsManager(Services services) : _services(std::move(services)) {}

    CommandPtr ChangeStarsView(bool isEnabled, float duration) override;
    CommandPtr ChangeToDoStarsVisibility(bool state) override;

    void AddToDoStarButtons(const std::vector<ToDoStarButton*>& buttons);
    void AddDisabledStarButtons(const std::vector<ToDoStarButton*>& buttons);
    void ClearToDoStars() { _toDoStarButtons.clear(); }
    // Also hides them.
    void ClearDisabledStarButtons();

    bool IsToDoStarAvailable(const std::string& taskId) const { return FindStar(taskId) != nullptr; }
    // These do nothing when the task's decor is not in the place on show.
    void TryAddToDoStarButton(const std::string& taskId);
    void TryAddDisabledStarButtons(const ToDoListTaskData& task);
    void TryRemoveToDoStarButton(const std::string& id);

    CommandPtr DisableTaskStar(const std::string& taskDataId);
    CommandPtr UpdateToDoStarButtonsState(float duration);
    CommandPtr UpdateToDoStarButtonsIntractabilityState(bool isInteractable);
    // The first that shows it can be claimed, or null.
    ToDoStarButton* TryGetAvailableStarButton() const;

private:
    void Refresh(float duration);
    ToDoStarButton* FindStar(const std::string& taskId) const;
    MetaSceneDecorItem* FindDecor(const std::string& taskId) const;
    const ToDoListTaskData* FindTask(const ToDoStarButton& star, const ToDoTaskList& tasks) const;

    Services _services;
    std::vector<Ref<ToDoStarButton>> _toDoStarButtons;
    std::vector<Ref<ToDoStarButton>> _disabledStarButtons;
};

}  // namespace Tidewater
