/*
 * Keeps the strip's cards in step with the tasks that are available. Init shows the saved tasks at
 * once, then plays the change to the present ones and saves their ids; completed tasks and changes
 * on the board later run the animated kind of refresh again. Such a refresh removes stale cards,
 * adds or rechecks the others, moves main and ready ones to the front and brings the strip to
 * rest. A flag drops a refresh that comes due while another runs. LateUpdate follows changes of
 * the first card and of the width, but leaves a strip that the player has scrolled where it is.
 */
#include "tasks/todo/to_do_list_hud_panel.h"

#include "core/commands/flow.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/scrolling/scroll_fade.h"

namespace Tidewater {
namespace {

// The first pause comes once before the removals, the second after each hidden card.
constexpr float kPauseBeforeRemoval = 1;
constexpr float kPauseAfterRemoval = 0.2f;
constexpr float kRewindSeconds = 0.3f;
// Between a ready card brought into view and the strip's end, which fades beyond it.
constexpr float kReadyCardClearance = 8;

}  // namespace

REGISTER_COMPONENT(ToDoListHudPanel);

void ToDoListHudPanel::Awake() {
    // Three nested nodes matter in this class: this row of cards, its parent, which is what
    // scrolls, and that one's parent, the visible strip, which also holds the cards' views while
    // they are moved.
    _tasksContent = &Require("Tasks");
    _items = {"Tasks/ElementTaskCard", "Tasks/LevelTaskCard", *_tasksContent};
}

void ToDoListHudPanel::Init(const ToDoItemServices& services, std::string targetTaskID) {
    _context.emplace(ToDoItemContext{
        .services = services,
        .viewContainer = ToDoListTaskContainer(),
        .getItemCount = Bind(
            [this](const ElementItemCountingServerData& element) { return TodoList().GetEnoughUnitCount(element); }),
        .onInteractionPressed =
            Bind([this](const ToDoListTaskData& task) { StartFlow(TodoList().CheckTaskInteraction(task)); }),
    });
    _targetTaskID = std::move(targetTaskID);
    SetActive(TodoList().IsToDoListAvailable());
    // When the list is not available the panel stays hidden and uninitialised, and updates and
    // LateUpdate then do nothing.
    if (!IsActiveSelf()) return;
    // The strip scrolls sideways: back to where it rests.
    Node& content = *_tasksContent->Parent();
    _restX = RestPosition();
    content.SetAnchoredPosition(Vec2(_restX, content.AnchoredPosition().y));
    // A repeated Init ends here, with its new context, target and position. Going on would
    // subscribe twice and replay the opening.
    if (std::exchange(_isInitialized, true)) return;

    // The ids are saved last on purpose. ChangeItemsContainer compares cards with the saved ids,
    // so the earlier ones must last until both refreshes are through.
    StartFlow(Consecutive(
        {
            CheckToDoItems(TodoList().GetTaskData(TodoList().DataManager().Data().ActiveIds), true),
            CheckToDoItems(TodoList().AvailableTasks().Value(), false),
            Action(Bind(&ToDoListHudPanel::SaveActiveIds)),
        },
        1));
    TodoList().DataManager().OnAnyTaskCompleted().Subscribe(Bind(&ToDoListHudPanel::UpdateItemsView));
    TodoList().TaskCompleteAction().Subscribe(Bind(&ToDoListHudPanel::UpdateItemsView));
}

void ToDoListHudPanel::Dispose() {
    SetActive(false);
    // Clearing the flag also stops LateUpdate and UpdateItemsView, and lets a later Init subscribe
    // again.
    if (!std::exchange(_isInitialized, false)) return;
    TodoList().DataManager().OnAnyTaskCompleted().UnsubscribeAll(*this);
    TodoList().TaskCompleteAction().UnsubscribeAll(*this);
}

void ToDoListHudPanel::UpdateItemsView() {
    if (_isInitialized) StartFlow(CheckToDoItems(TodoList().AvailableTasks().Value(), false));
}

// A card that becomes ready at the front, or comes there ready, is brought into view in the frame that shows it so.
void ToDoListHudPanel::LateUpdate() {
    if (!_isInitialized) return;
    const auto first = std::ranges::find_if(_tasksContent->Children(), &Node::IsActiveSelf);
    const Node* card = first == _tasksContent->Children().end() ? nullptr : *first;
    const auto* item = card ? card->GetComponent<ToDoListBaseItem>() : nullptr;
    const RestKey key{.first = card,
                      .isReady = item && item->IsInitialized() && item->IsCompleteStateActive().Value(),
                      .width = _tasksContent->Parent()->Parent()->Size().x};
    // The new key is stored whether or not the strip then moves, so each change is answered once
    // and not in every following frame.
    if (std::exchange(_restKey, key) != key) KeepAtRest();
    // The room of a card at the strip's start, past the strip's lead.
    const Node& content = *_tasksContent->Parent();
    // World distance divided by the content's scale gives its own units: 30 apart at scale 1.5 is
    // a lead of 20, and a strip 600 wide then leaves a card 580. This runs each frame; an element
    // card ignores a room it already has.
    const float lead = (_tasksContent->WorldRect().min.x - content.WorldRect().min.x) / content.WorldScale().x;
    for (ToDoListBaseItem* each : _items.Items()) each->FitToStrip(key.width - lead);
}

void ToDoListHudPanel::KeepAtRest() {
    if (!GetNode().IsActiveInHierarchy() || _items.Items().empty()) return;
    Node& content = *_tasksContent->Parent();
    const auto* scroll = content.Parent()->GetComponent<ScrollView>();
    // Half a unit of tolerance: with the rest at -40, a strip at -40.3 still counts as resting,
    // and one at -42 as scrolled by the player.
    const bool isLeft = std::abs(content.AnchoredPosition().x - _restX) < 0.5f;
    // A drag, or a strip still coasting after one, belongs to the player and is not interrupted.
    if (!isLeft || (scroll && (scroll->IsDragging() || scroll->Velocity() != Vec2(0)))) return;
    _restX = RestPosition();
    content.SetAnchoredPosition(Vec2(_restX, content.AnchoredPosition().y));
}

void ToDoListHudPanel::SaveActiveIds() {
    std::vector<std::string> ids;
    for (const ToDoListTaskData* task : TodoList().AvailableTasks().Value()) ids.push_back(task->ID);
    TodoList().DataManager().ChangeActiveTasks(std::move(ids));
}

CommandPtr ToDoListHudPanel::CheckToDoItems(ToDoTaskList tasks, bool isForce) {
    // The flag is read when the command's turn comes, not when it is made. Init relies on this:
    // its second refresh is made before the first has even started.
    return Lazy(Bind([this, tasks = std::move(tasks), isForce] {
        return _isItemsOnSetState ? Action() : GetRefreshCommand(tasks, isForce);
    }));
}

CommandPtr ToDoListHudPanel::GetRefreshCommand(const ToDoTaskList& tasks, bool isForce) {
    const ConsecutivePtr refresh = Consecutive(
        {
            OneFrame(),
            Action(Bind([this] { _isItemsOnSetState = true; })),
            isForce ? nullptr : Lazy(Bind([this, tasks] { return GetCheckRemoveTaskItemsCommand(tasks); })),
        },
        1);
    for (const ToDoListTaskData* task : tasks) {
        // Resolve runs while the command is built, so new cards already exist, hidden, when the
        // removal step later looks for stale ones. It passes them over, because their tasks are in
        // the list.
        const auto [item, isNew] = _items.Resolve(*task, *_context);
        // The second argument is false only for a new card in an animated refresh; a known card
        // has already made its appearance.
        refresh->AddCommand(
            {Action(item->Bind(&ToDoListBaseItem::CheckState)), item->ChangeVisibility(true, isForce || !isNew)});
    }
    // The sorting is worked out after CheckState has run, as it depends on which cards are ready
    // by then.
    refresh->AddCommand({
        Lazy(Bind([this, isForce] { return SortItems(isForce); })),
        Action(Bind([this] {
            _isItemsOnSetState = false;
            // A refresh that was dropped meanwhile must not leave a ready task without its button.
            for (ToDoListBaseItem* item : _items.Items()) {
                if (item->IsInitialized()) item->CheckState();
            }
        })),
    });
    return refresh;
}

CommandPtr ToDoListHudPanel::GetCheckRemoveTaskItemsCommand(const ToDoTaskList& tasks) {
    const std::vector<ToDoListBaseItem*> stale = _items.GetStaleItems(tasks);
    if (stale.empty()) return Action();
    const ConsecutivePtr removal = Consecutive({GetPauseCommand(kPauseBeforeRemoval)});
    for (ToDoListBaseItem* item : stale) {
        removal->AddCommand({
            ChangeItemsContainer(),
            item->ChangeVisibility(false, false),
            GetPauseCommand(kPauseAfterRemoval),
            ToDoItemList::GetReleaseCommand(*item),
            _items.GetReturnToCenterCommand(true),
        });
    }
    return removal;
}

// A task that was completed right here needs no time to be noticed.
CommandPtr ToDoListHudPanel::GetPauseCommand(float seconds) {
    // The flag is read when the pause is due, so a change during the refresh still counts.
    return Lazy(Bind(
        [this, seconds] { return _context->services.isFtueExperimentActive.Value() ? Action() : Delay(seconds); }));
}

// From the front: ready main tasks, ready side tasks, the other main tasks, and then the target task if it is none of
// them.
CommandPtr ToDoListHudPanel::SortItems(bool isForce) {
    const std::vector<ToDoListBaseItem*>& items = _items.Items();
    const auto target =
        std::ranges::find_if(items, [this](const auto* item) { return item->Task().ID == _targetTaskID; });
    // The target goes first before the others are moved, so every sorted card ends up ahead of it.
    // It leads only when nothing is sorted.
    if (!_targetTaskID.empty() && target != items.end()) (*target)->GetNode().SetAsFirstSibling();

    std::vector<ToDoListBaseItem*> sorted;
    // The groups are listed from the back to the front, since each card is later put first in
    // turn. With A a waiting main task, B a ready side task and C a ready main one, the list is A,
    // B, C and the strip reads C, B, A. Waiting side tasks are in no group and keep their order
    // behind. Within a group, the later card of the list ends up in front.
    for (const auto& [isMain, isReady] : {std::pair{true, false}, {false, true}, {true, true}}) {
        for (ToDoListBaseItem* item : items) {
            if (item->IsInitialized() && item->IsMainTask() == isMain &&
                item->IsCompleteStateActive().Value() == isReady)
                sorted.push_back(item);
        }
    }
    const float seconds = isForce ? 0 : kRewindSeconds;
    const auto rewind = [this, seconds] {
        return Lazy(Bind([this, seconds] {
            Node& content = *_tasksContent->Parent();
            const Vec2 rest(RestPosition(), content.AnchoredPosition().y);
            // Noted before the movement starts: while the strip is still on its way it does not
            // count as resting, so KeepAtRest does not jump it to the end.
            _restX = rest.x;
            if (rest == Vec2(content.AnchoredPosition())) return Action();
            return Tween(Tweens::AnchoredMove(content, rest, seconds).SetEase(Ease::Linear), 0, "SortItems");
        }));
    };
    // A card that has just become ready at the front is brought into view as a sorted one is.
    if (sorted.empty()) return Action();
    // A single card that already leads needs no reordering, just the scroll.
    if (sorted.size() == 1 && IsFirstShown(*sorted.front())) return rewind();

    // The views leave their cards before the order changes and then glide to the new places;
    // inside the cards they would jump along with them. The scroll comes last, because its target
    // is measured from the new order.
    return Consecutive({
        ChangeItemsContainer(),
        Action(Bind([sorted] {
            for (ToDoListBaseItem* item : sorted) item->GetNode().SetAsFirstSibling();
        })),
        _items.GetReturnToCenterCommand(isForce),
        rewind(),
    });
}

float ToDoListHudPanel::RestPosition() const {
    Node& content = *_tasksContent->Parent();
    const Node& view = *content.Parent();
    const auto first = std::ranges::find_if(_tasksContent->Children(), &Node::IsActiveSelf);
    if (first == _tasksContent->Children().end()) return 0;
    const auto* card = (*first)->GetComponent<ToDoListBaseItem>();
    if (!card || !card->IsInitialized() || !card->IsCompleteStateActive().Value()) return 0;
    // Cards may have changed their width since the last layout, and the rectangles read below
    // would be old ones.
    RebuildLayout(content);
    // In the view's units, as the content stands at its start.
    const Affine toView = view.LocalToWorld().Inverse();
    const float offset = content.AnchoredPosition().x;
    // Taking off the present scroll makes the result independent of it: a card that ends at 600
    // with the strip at -100 ends at 700 when the strip is at its start.
    const float cardEnd = toView.Apply(card->GetNode().WorldRect()).max.x - offset;
    const auto* fade = view.GetComponent<ScrollFade>();
    const float end = view.LocalRect().max.x - kReadyCardClearance - (fade ? fade->Length() : 0);
    const float mostScrolled = std::min(0.f, view.LocalRect().Width() - content.LocalRect().Width());
    // With a view 600 wide, a clearance of 8 and a fade of 40, the card should end at 552; one
    // ending at 700 gives -148. One ending at 500 would give 52 and stays at 0. Content 1000 wide
    // allows no less than -400, and content narrower than the view allows just 0, which also keeps
    // the lower bound from passing the upper.
    return std::clamp(end - cardEnd, mostScrolled, 0.f);
}

// Lifts the views of the cards whose tasks are among the saved ids. A card that has just joined is
// not among them until SaveActiveIds has run.
CommandPtr ToDoListHudPanel::ChangeItemsContainer() {
    const std::vector<std::string>& activeIds = TodoList().DataManager().Data().ActiveIds;
    const ParallelPtr all = Parallel();
    for (ToDoListBaseItem* item : _items.Items()) {
        if (std::ranges::count(activeIds, item->Task().ID) > 0) all->AddCommand(item->ChangeContainer());
    }
    return all;
}

bool ToDoListHudPanel::IsFirstShown(const ToDoListBaseItem& item) const {
    const auto first = std::ranges::find_if(_tasksContent->Children(), &Node::IsActiveSelf);
    return first != _tasksContent->Children().end() && *first == &item.GetNode();
}

}  // namespace Tidewater
