// The to-do page of the tasks popup. Unlike the board's strip it counts only the units on the board.
#pragma once

#include "tasks/popup/task_base_tab.h"
#include "tasks/todo/to_do_list_items.h"

namespace Tidewater {

struct ToDoTaskTabData final : TaskBaseTabData {
    ToDoTaskTabData(const ToDoItemServices& services, const IBoardDataManager& boardDataManager,
                    bool isValidCheckNewItems)
        : TaskBaseTabData(true, {}),
          Services(services),
          BoardDataManager(boardDataManager),
          IsValidCheckNewItems(isValidCheckNewItems) {}

    Tidewater::TaskTabType TaskTabType() const override { return Tidewater::TaskTabType::ToDoTask; }

    ToDoItemServices Services;
    const IBoardDataManager& BoardDataManager;
    // Otherwise the tab only removes items.
    bool IsValidCheckNewItems;
    // The task that the player picked.
    const ToDoListTaskData* SelectedToDoListTaskData = nullptr;
};

class ToDoTaskTab final : public TaskBaseTab {
public:
    Tidewater::TaskTabType TaskTabType() const override { return Tidewater::TaskTabType::ToDoTask; }
    void Init(std::shared_ptr<TaskBaseTabData> data, TaskTabHost host) override;
    void OnOpeningComplete() override;

private:
    void Awake() override;
    const ToDoTaskList& Tasks() const;
    int GetBoardCount(const ElementItemCountingServerData& element) const;
    void ShowTask(const ToDoListTaskData& taskData);
    void ShowWhetherEmpty();
    CommandPtr CheckToDoItems();
    CommandPtr GetCheckRemoveTaskItemsCommand();
    CommandPtr GetCheckCurrentAndNewItemsCommand();
    CommandPtr GetMoveUpCanCompleteTaskCommand();

    Node* _tasksContent = nullptr;
    ToDoItemList _items;
    std::shared_ptr<ToDoTaskTabData> _data;
};

}  // namespace Tidewater
