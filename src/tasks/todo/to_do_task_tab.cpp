/*
 * Refreshes the to-do page as one command flow, started when the popup has finished opening with
 * this tab current. The flow takes out rows whose tasks are gone; then, if the record allows it,
 * it shows a row for each available task and moves the ready ones up. The rows stay with the tab
 * from one opening to the next, while Init replaces the record they work from. Picking a task
 * stores it in that record and closes the popup, and the callback made beside the record goes on
 * from there.
 */
#include "tasks/todo/to_do_task_tab.h"

#include "board/engine/saves/board_data_manager.h"
#include "core/commands/flow.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

constexpr float kPauseAfterRemoval = 0.2f;

}

REGISTER_COMPONENT(ToDoTaskTab);

void ToDoTaskTab::Awake() {
    _tasksContent = &Require("Tasks");
    _items = {"Tasks/ElementTaskRow", "Tasks/LevelTaskRow", *_tasksContent};
}

void ToDoTaskTab::Init(std::shared_ptr<TaskBaseTabData> data, TaskTabHost host) {
    TaskBaseTab::Init(data, std::move(host));
    _data = std::static_pointer_cast<ToDoTaskTabData>(data);
    // The list scrolls up and down: back to its top.
    Node& content = *_tasksContent->Parent();
    content.SetAnchoredPosition(Vec2(content.AnchoredPosition().x, 0));
    ShowWhetherEmpty();
}

// With every task done, the page says so rather than stand blank.
void ToDoTaskTab::ShowWhetherEmpty() {
    Require("Empty").SetActive(Tasks().empty());
}

void ToDoTaskTab::OnOpeningComplete() {
    if (IsCurrent()) StartFlow(CheckToDoItems());
}

const ToDoTaskList& ToDoTaskTab::Tasks() const {
    return _data->Services.todoList.AvailableTasks().Value();
}

int ToDoTaskTab::GetBoardCount(const ElementItemCountingServerData& element) const {
    return _data->BoardDataManager.GetUnitsCount(element.UnitType, element.UnitLevel());
}

void ToDoTaskTab::ShowTask(const ToDoListTaskData& taskData) {
    // Stored before the close, so that it is in place for whatever the closing sets off.
    _data->SelectedToDoListTaskData = &taskData;
    _host->close();
}

CommandPtr ToDoTaskTab::CheckToDoItems() {
    // The removal is built at once, the two lazy steps only at their turn. Rows freed by the
    // removal can then be taken again by Resolve, and the move up reads the ready states that
    // CheckState has just refreshed.
    return Consecutive({
        Action(Bind([this] { _host->setUIBlockerVisibility(true); })),
        GetCheckRemoveTaskItemsCommand(),
        _data->IsValidCheckNewItems ? Lazy(Bind(&ToDoTaskTab::GetCheckCurrentAndNewItemsCommand)) : nullptr,
        _data->IsValidCheckNewItems ? Lazy(Bind(&ToDoTaskTab::GetMoveUpCanCompleteTaskCommand)) : nullptr,
        Action(Bind(&ToDoTaskTab::ShowWhetherEmpty)),
        Action(Bind([this] { _host->setUIBlockerVisibility(false); })),
    });
}

CommandPtr ToDoTaskTab::GetCheckRemoveTaskItemsCommand() {
    const ConsecutivePtr removal = Consecutive();
    for (ToDoListBaseItem* item : _items.GetStaleItems(Tasks())) {
        // Stale rows leave one after another: with three of them the pause of 0.2 is played three
        // times, 0.6 in all.
        removal->AddCommand({
            _items.GetChangeContainerCommand(),
            item->ChangeVisibility(false, false),
            Delay(kPauseAfterRemoval),
            ToDoItemList::GetReleaseCommand(*item),
            _items.GetReturnToCenterCommand(false),
        });
    }
    return removal;
}

CommandPtr ToDoTaskTab::GetCheckCurrentAndNewItemsCommand() {
    // The items outlive this opening, so their callbacks go through the tab to whichever record is current.
    const ToDoItemContext context{_data->Services, *_tasksContent->Parent()->Parent(),
                                  Bind(&ToDoTaskTab::GetBoardCount), Bind(&ToDoTaskTab::ShowTask)};
    const ConsecutivePtr show = Consecutive();
    for (const ToDoListTaskData* task : Tasks()) {
        const auto [item, isNew] = _items.Resolve(*task, context);
        // Rows are set up and checked while the sequence is being built; only the changes of
        // visibility wait to be played.
        item->CheckState();
        show->AddCommand(item->ChangeVisibility(true, !isNew));
    }
    return show;
}

CommandPtr ToDoTaskTab::GetMoveUpCanCompleteTaskCommand() {
    std::vector<CommandPtr> moves;
    for (ToDoListBaseItem* item : _items.Items()) {
        // Free rows are in this list too and are passed over. Each ready row goes to the front in
        // turn, so the last comes out on top: A B C D with A and C ready becomes C A B D.
        if (!item->IsInitialized() || !item->IsCompleteStateActive().Value()) continue;
        moves.push_back(Action(item->GetNode().Bind(&Node::SetAsFirstSibling)));
        moves.push_back(OneFrame());
    }
    // With nothing to move, the views are not parked and brought back for no reason.
    if (moves.empty()) return Action();
    return Consecutive(
        {_items.GetChangeContainerCommand(), Consecutive(moves), _items.GetReturnToCenterCommand(false)});
}

}  // namespace Tidewater
