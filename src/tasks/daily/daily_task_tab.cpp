/*
 * Keeps the rows of the daily list in step with the task record. A check compares the two, reuses
 * or makes rows for new tasks, and builds one command that removes stale rows, shows the rest and
 * reorders them with the UI blocker up. A row holds a copy of its task and refreshes it from the
 * record by ID. A claim goes from the row through the tab to the callback in the tab's data, and
 * then starts another check. Init has to come before a check, because the record and the host
 * arrive there.
 */
#include "tasks/daily/daily_task_tab.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/views/reward_count.h"
#include "core/commands/flow.h"
#include "economy/element_info/element_info_manager.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "platform/tween/tweens.h"
#include "tasks/items/list_motion.h"
#include "tasks/items/task_item.h"
#include "ui/buttons/click.h"

namespace Tidewater {
namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kPauseAfterRemoval = 0.1f;
constexpr float kBarFillSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(ElementDailyTaskItem);
REGISTER_COMPONENT(DailyTaskTab);

void ElementDailyTaskItem::Init(const Setup& setup, const DailyTaskData& task) {
    // Setup holds references, so it cannot be assigned over; emplace builds it anew when a row is
    // reused. CheckState reads it, so this comes first.
    _setup.emplace(setup);
    _task = task;
    CheckState();
    const Node& view = *_viewLayoutBox;
    BindClick(view.Require<Button>("PlayButton"), setup.services.sound, setup.onPlay);
    BindClick(view.Require<Button>("CompleteButton"), setup.services.sound, Bind([this] { OnCompletePressed(false); }));
    BindClick(view.Require<Button>("ForceCompleteButton"), setup.services.sound,
              Bind([this] { OnCompletePressed(true); }));
    view.Require("ForceCompleteButton").SetActive(setup.canForce);
    GetNode().SetName(Format("ElementDailyTaskItem (ID {0})", task.ID));
    SetActive(false);
    GetNode().SetAsLastSibling();
    _isInitialized = true;
}

const DailyTaskData& ElementDailyTaskItem::TaskData() const {
    // The lookup goes by ID, since the record may have been regenerated after the row was set up.
    // A row whose task is gone falls back to its own copy, and so can still be drawn while it pops
    // out.
    const DailyTaskData* current = _setup->services.data.Data().FindTask(_task.ID);
    return current ? *current : _task;
}

bool ElementDailyTaskItem::CanCompleted() const {
    const ElementItemCountingServerData& required = _task.RequiredItem;
    return _setup->services.board.HasEnoughUnit(required.UnitType, required.UnitLevel(), required.UnitCount);
}

void ElementDailyTaskItem::CheckState() {
    _task = TaskData();
    ShowElement("Required", _task.RequiredItem);
    ShowElement("Reward", _task.RewardItem);
    // The box it gives says how many on its corner, as every reward does: "1".
    const ElementItemCountingServerData& reward = _task.RewardItem;
    ShowRewardCount(_viewLayoutBox->Require("Reward/Unit/Icon"), reward.UnitType, reward.UnitLevel(), reward.UnitCount);
    // Of the four nodes below, a finished task shows Done alone. An open one shows PlayButton, and
    // gains CompleteButton and Notification once the board has the units: a task that needs 2
    // shows just PlayButton while there is 1.
    const bool isClaimable = !_task.IsCompleted && CanCompleted();
    _viewLayoutBox->Require("PlayButton").SetActive(!_task.IsCompleted);
    _viewLayoutBox->Require("CompleteButton").SetActive(isClaimable);
    _viewLayoutBox->Require("Notification").SetActive(isClaimable);
    _viewLayoutBox->Require("Done").SetActive(_task.IsCompleted);
}

void ElementDailyTaskItem::ShowElement(std::string_view node, const ElementItemCountingServerData& element) {
    const DailyTaskItemServices& services = _setup->services;
    _viewLayoutBox->Require<TaskItem>(node).Init(
        element, services.elementViews.GetSprite(element.UnitType, element.UnitLevel()), Bind([this, element] {
            _setup->services.elementInfo.ShowCorrectInfoPopup(element.UnitType, element.UnitLevel());
        }),
        services.board.GetUnitsCount(element.UnitType, element.UnitLevel()), _task.IsCompleted);
}

void ElementDailyTaskItem::OnCompletePressed(bool isForce) {
    // ID() refers into _task, which CheckState assigns to. The copy keeps the id steady for the
    // whole claim.
    const std::string id = ID();
    _setup->onComplete(id, isForce, ScreenPosition(_viewLayoutBox->Require("CompleteButton")));
    CheckState();
}

CommandPtr ElementDailyTaskItem::ChangeVisibility(bool isVisible, float duration) {
    return Consecutive({
        Action(Bind([this, isVisible, duration] {
            // The row is active during the pop in both directions, and the last step leaves a
            // hidden one inactive.
            SetActive(true);
            // A row already on show comes here with a duration of 0, and its scale is left alone
            // so that it does not pop again at each check.
            if (duration > 0) _viewLayoutBox->SetLocalScale(isVisible ? 0.f : 1.f);
            CheckState();
        })),
        GetPopCommand(*_viewLayoutBox, isVisible, duration),
        Action(Bind([this, isVisible] { SetActive(isVisible); })),
    });
}

// Moves the view out of its row, so that the row can change place in the list without carrying its
// picture along.
CommandPtr ElementDailyTaskItem::ChangeContainer() {
    return Consecutive({
        Action(Bind([this] {
            // Outside a hidden item its view would show.
            if (IsActiveSelf()) ReparentInPlace(*_viewLayoutBox, _setup->viewContainer);
        })),
        OneFrame(),
    });
}

// The counterpart of ChangeContainer: the view becomes a child of its row again and slides from
// where it was to anchored position 0.
CommandPtr ElementDailyTaskItem::ReturnToCenter() {
    return Consecutive({
        Action(Bind([this] { ReparentInPlace(*_viewLayoutBox, GetNode()); })),
        OneFrame(),
        Tween(Tweens::AnchoredMove(*_viewLayoutBox, Vec2(0), kGlideSeconds).SetEase(Ease::InOutSine)),
    });
}

void DailyTaskTab::Awake() {
    _dailyTasksProgressContainer = &Require<DailyTasksProgressContainer>("Progress");
    _tasksContent = &Require("Tasks");
}

void DailyTaskTab::Init(std::shared_ptr<TaskBaseTabData> data, TaskTabHost host) {
    // The host is moved into the base, so the lines below reach it through _host.
    TaskBaseTab::Init(data, std::move(host));
    _data = std::static_pointer_cast<DailyTaskTabData>(data);
    _dailyTasksProgressContainer->Init(_data->DailyTasksProgressContainerData, _host->setUIBlockerVisibility,
                                       _host->close);
    _data->Services.data.OnTasksRegenerated().Subscribe(Bind(&DailyTaskTab::CheckState));
    _data->SetTasksSeenState();
}

void DailyTaskTab::Dispose() {
    TaskBaseTab::Dispose();
    _dailyTasksProgressContainer->Dispose();
    // _data is empty if the tab is disposed of before its first Init.
    if (_data) _data->Services.data.OnTasksRegenerated().UnsubscribeAll(*this);
}

void DailyTaskTab::CheckState() {
    // Claims, regenerated tasks and the end of the opening all lead here. A tab that is not
    // current starts nothing.
    if (IsCurrent())
        StartFlow(
            Parallel({_dailyTasksProgressContainer->GetCheckStateCommand(kBarFillSeconds), GetCheckListCommand()}));
}

// Rows are made and sorted during the call, while the animations wait in the returned command. The
// loop over the tasks comes first, so that the rearrangements built after it take in the new rows
// too.
CommandPtr DailyTaskTab::GetCheckListCommand() {
    const DailyTaskDataContainer& record = _data->Services.data.Data();
    const ConsecutivePtr show = Consecutive();
    std::vector<const ElementDailyTaskItem*> fresh;
    for (const DailyTaskData& task : record.Tasks) {
        const auto [item, isNew] = ResolveItem(task);
        show->AddCommand(item->ChangeVisibility(true, isNew ? kItemPopSeconds : 0));
        if (isNew) fresh.push_back(item);
    }

    const ConsecutivePtr removal = Consecutive();
    Items claimable;
    Items claimed;
    for (ElementDailyTaskItem* item : _dailyTaskListItems) {
        if (!item->IsInitialized()) continue;
        // A stale row stays initialized until its removal has run, so a new task in the same pass
        // gets a different row.
        if (!record.FindTask(item->ID())) {
            removal->AddCommand(GetRemoveCommand(*item));
        } else if (item->TaskData().IsCompleted) {
            claimed.push_back(item);
        } else if (item->CanCompleted()) {
            claimable.push_back(item);
        }
    }
    // A row that is only now shown takes its place at once, so that a list opens in its order; the rows already on
    // show glide to theirs.
    const auto placeFresh = [&fresh](Items& items, bool isUp) {
        // Fresh rows are placed now and taken out of the lists, so no glide is queued for them.
        // Rows go up one by one, and the last ends on top: if 1, 2 and 3 are fresh and 1 and 3 are
        // claimable, the order becomes 3, 1, 2.
        std::erase_if(items, [&fresh, isUp](ElementDailyTaskItem* item) {
            if (std::ranges::find(fresh, item) == fresh.end()) return false;
            isUp ? item->GetNode().SetAsFirstSibling() : item->GetNode().SetAsLastSibling();
            return true;
        });
    };
    placeFresh(claimable, true);
    placeFresh(claimed, false);
    // The blocker goes up and down as steps of the flow, so it covers the animations and not just
    // this call. Stale rows leave before new ones pop in.
    return Consecutive({
        Action(Bind([this] { _host->setUIBlockerVisibility(true); })),
        removal,
        show,
        GetMoveCommand(claimable, true),
        GetMoveCommand(claimed, false),
        Action(Bind([this] { _host->setUIBlockerVisibility(false); })),
    });
}

std::pair<ElementDailyTaskItem*, bool> DailyTaskTab::ResolveItem(const DailyTaskData& task) {
    ElementDailyTaskItem* free = nullptr;
    for (ElementDailyTaskItem* item : _dailyTaskListItems) {
        // Dispose leaves the old ID in the row, so the flag must be checked with it. The search
        // goes on past a free row, because a later one may already belong to the task.
        if (item->IsInitialized() && item->ID() == task.ID) return {item, false};
        if (!item->IsInitialized() && !free) free = item;
    }
    if (!free)
        free =
            _dailyTaskListItems.emplace_back(&Instantiate<ElementDailyTaskItem>("Tasks/DailyTaskRow", _tasksContent));

    // The items outlive this opening, so their callbacks go through the tab to whichever record is current.
    free->Init(
        {
            .services = _data->Services,
            .viewContainer = *_tasksContent->Parent()->Parent(),
            .onPlay = Bind([this] {
                // Set before closing, so that code run by the close can already read it.
                _data->IsPlayButtonPressed = true;
                _host->close();
            }),
            .onComplete = Bind([this](const std::string& id, bool isForce, Vec2 position) {
                // The claim comes first, so that the check sees its result.
                _data->OnTaskCompletePressed(id, isForce, position);
                CheckState();
            }),
            .canForce = _data->IsQaModeActive,
        },
        task);
    return {free, true};
}

// The row is given up after its pop has ended; otherwise ResolveItem could hand it to another task
// while it is still in view. It then waits, hidden, at the end of the list.
CommandPtr DailyTaskTab::GetRemoveCommand(ElementDailyTaskItem& item) {
    return GetRearrangeCommand({
        item.ChangeVisibility(false, kItemPopSeconds),
        Delay(kPauseAfterRemoval),
        Action(item.Bind([&item] {
            item.Dispose();
            item.GetNode().SetAsLastSibling();
        })),
    });
}

CommandPtr DailyTaskTab::GetMoveCommand(const Items& items, bool isUp) {
    std::vector<CommandPtr> moves;
    for (ElementDailyTaskItem* item : items) {
        moves.push_back(Action(item->GetNode().Bind(isUp ? &Node::SetAsFirstSibling : &Node::SetAsLastSibling)));
        moves.push_back(OneFrame());
    }
    // With nothing to move there is no command, which spares the list a round of parking and
    // gliding.
    return moves.empty() ? nullptr : GetRearrangeCommand(moves);
}

// Parking has to finish before the change begins, since a view still under its row would jump
// along with it. Hidden rows are included, but ChangeContainer leaves their views in place.
CommandPtr DailyTaskTab::GetRearrangeCommand(const std::vector<CommandPtr>& change) {
    const ParallelPtr park = Parallel();
    const ParallelPtr glide = Parallel();
    for (ElementDailyTaskItem* item : _dailyTaskListItems) {
        park->AddCommand(item->ChangeContainer());
        glide->AddCommand(item->ReturnToCenter());
    }
    return Consecutive({park, Consecutive(change), glide});
}

}  // namespace Tidewater
