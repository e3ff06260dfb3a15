// The day as a row of its tasks that leads to a chest, template "Economy/DayProgressPanel". No screen shows it at
// present.
#pragma once

#include "core/commands/command.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class DayProgressDataManager;
class DayProgressPanelItem;
class ITodoListDataManager;
struct DayProgressItemData;
struct ToDoListTaskData;

class DayProgressPanel final : public Component {
public:
    // Hidden for a task that belongs to no day.
    void Init(const ITodoListDataManager& todoListData, const DayProgressDataManager& dayData,
              CollectableItemAnimationUiFactory& animationFactory, const ToDoListTaskData& currentTask,
              const std::vector<const ToDoListTaskData*>& dayTasks);
    CommandPtr PlayRewardAnimation(const DayProgressItemData& dayItem);

private:
    void Awake() override;

    ViewList<DayProgressPanelItem> _items;
    Ref<CollectableItemAnimationUiFactory> _animationFactory;
};

}  // namespace Tidewater
