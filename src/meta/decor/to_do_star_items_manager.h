// The stars over the decors of the place on show: one for each active task, and in the building a disabled one for the
// room tasks that come next. A place registers its stars as it is built, and clears them as it goes.
#pragma once

#include "tasks/todo/to_do_stars.h"

namespace Tidewater {

class MetaSceneBridge;
class MetaSceneDataManager;
class MetaSceneDecorItem;
class ToDoStarButton;

class ToDoStarItemsManager final : public Object, public IToDoStarItemsManager {
public:
    struct Services {
        const MetaSceneDataManager& metaSceneData;
        MetaSceneBridge& bridge;
        Fn<ToDoTaskList()> getLockedRoomTasks;
        // The to-do list's active tasks.
        Fn<ToDoTaskList()> getAvailableTasks;
        Fn<bool(const ToDoListTaskData&)> isTaskValidForClaim;
    };

    explicit ToDoStarItemsManager(Services services) : _services(std::move(services)) {}

    CommandPtr ChangeStarsView(bool isEnabled, float duration) override;
    CommandPtr ChangeToDoStarsVisibility(bool state) override;

    void AddToDoStarButtons(const std::vector<ToDoStarButton*>& buttons);
    void AddDisabledStarButtons(const std::vector<ToDoStarButton*>& buttons);
    void ClearToDoStars() { _toDoStarButtons.clear(); }
    void ClearDisabledStarButtons() override;

    bool IsToDoStarAvailable(const std::string& taskId) const override { return FindStar(taskId) != nullptr; }
    void TryAddToDoStarButton(const std::string& taskId) override;
    void TryAddDisabledStarButtons(const ToDoListTaskData& task) override;
    void TryRemoveToDoStarButton(const std::string& id) override;

    CommandPtr DisableTaskStar(const std::string& taskDataId) override;
    CommandPtr UpdateToDoStarButtonsState(float duration) override;
    CommandPtr UpdateToDoStarButtonsIntractabilityState(bool isInteractable) override;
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
