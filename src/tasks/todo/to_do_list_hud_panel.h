// The strip of active tasks over the main board, template "Tasks/ToDoListHudPanel". It first shows what it showed on
// the last visit, and then catches up with the list in front of the player.
#pragma once

#include "tasks/todo/to_do_list_items.h"

namespace Tidewater {

class ToDoListHudPanel final : public Component {
public:
    // `targetTaskID` is the task that the board was entered for, if any.
    void Init(const ToDoItemServices& services, std::string targetTaskID);
    void Dispose();
    // After every change of the board's units. It is dropped while another refresh runs.
    void UpdateItemsView();
    // After the strip's width has changed: where it rests as it was left, it takes the rest of its new width at once.
    void KeepAtRest();

    // In the order they were made.
    const std::vector<ToDoListBaseItem*>& ToDoListBaseItems() const { return _items.Items(); }
    Node& ToDoListTaskContainer() const { return *_tasksContent->Parent()->Parent(); }

private:
    // What the strip's rest follows: its first card, whether that is ready, and the strip's width.
    struct RestKey {
        const Node* first = nullptr;
        bool isReady = false;
        float width = 0;
        bool operator==(const RestKey&) const = default;
    };

    void Awake() override;
    void LateUpdate() override;
    ITodoListManager& TodoList() const { return _context->services.todoList; }
    void SaveActiveIds();
    CommandPtr CheckToDoItems(ToDoTaskList tasks, bool isForce);
    CommandPtr GetRefreshCommand(const ToDoTaskList& tasks, bool isForce);
    CommandPtr GetCheckRemoveTaskItemsCommand(const ToDoTaskList& tasks);
    CommandPtr GetPauseCommand(float seconds);
    CommandPtr SortItems(bool isForce);
    CommandPtr ChangeItemsContainer();
    bool IsFirstShown(const ToDoListBaseItem& item) const;
    // Where the strip rests: at its start, unless the first card is ready and runs past the strip's end, as it does
    // beside many buttons; then as far on as brings the card's button into view, clear of the fade at the end.
    float RestPosition() const;

    Node* _tasksContent = nullptr;
    ToDoItemList _items;
    std::optional<ToDoItemContext> _context;
    std::string _targetTaskID;
    bool _isItemsOnSetState = false;
    // Where the strip was last brought to rest; the player may have scrolled it on since.
    float _restX = 0;
    RestKey _restKey;
    bool _isInitialized = false;
};

}  // namespace Tidewater
