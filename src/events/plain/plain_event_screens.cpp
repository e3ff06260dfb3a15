/*
 * Shows the running event outside its popups, as a button with its countdown, progress, reward,
 * badge and mascot, and as a panel of tasks. The button redraws the part concerned when the timer,
 * the level, the experience or the rewards change. The panel answers a completed task with
 * `Refresh`, a flow that hides the items whose tasks are gone and then shows the listed ones
 * through `ItemFor`. In both, `Awake` finds nodes that the later calls use, so it has to run
 * before `Init`, and `Dispose` drops the listeners.
 */
#include "events/plain/plain_event_screens.h"

#include <algorithm>

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/element_info/element_info_manager.h"
#include "events/plain/plain_event_manager.h"
#include "events/plain/plain_event_task_item.h"
#include "offers/content/currency_offer_item.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/buttons/button_with_properties.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(PlainEventButton);
REGISTER_COMPONENT(PlainEventTasksPanel);

namespace {

constexpr float kHideSeconds = 0.2f;

}  // namespace

void PlainEventButton::Awake() {
    _timerText = &Require<Label>("Timer/Label");
    _progressImage = &Require<Image>("Bar/Fill");
    _rewardImage = &Require<Image>("Reward");
    _badge = &Require<NotificationUiComponent>("Badge");
    _mascot = &Require<Animator>("Mascot");
    _levelUpParticles = &Require("LevelUp");
}

void PlainEventButton::Init(ISoundManager& soundManager, PlainEventManager& plainEventManager,
                            const IItemViewAssetsManager& itemViews) {
    _plainEventManager = &plainEventManager;
    _itemViews = &itemViews;
    _currencySprites = CurrencySpritesContainer::Load();
    Require<Button>("Button").SetOnClick(Bind([this, &soundManager] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        _plainEventManager->ShowProgressPopup();
    }));
    plainEventManager.ActivationManager().Timer().Subscribe(Bind(&PlainEventButton::OnTimerTick));
    OnTimerTick(TimeSpan::Zero());
    const auto& progress = *plainEventManager.DataManager().Data().ProgressData;
    progress.Level().Subscribe(Bind(&PlainEventButton::OnLevelChanged));
    progress.CurrentLocal.Subscribe(Bind(&PlainEventButton::SetProgressView));
    plainEventManager.ProgressManager().OnRewardsStateChanged().Subscribe(
        Bind(&PlainEventButton::SetNotificationState));
    SetRewardView();
    // Set to the present ratio first, so that the tween started by `SetProgressView` has no
    // distance to cover and the bar does not sweep in from another value.
    _shownFraction = static_cast<float>(progress.Ratio());
    SetProgressView();
    SetNotificationState();
    PlayMascot(false);
    _levelUpParticles->SetActive(false);
    GetNode().SetActive(plainEventManager.ActivationManager().IsActive());
}

void PlainEventButton::OnTimerTick(TimeSpan timeLeft) {
    _timerText->SetText(TimerUtil::GetTimerText(timeLeft));
}

// A decor reward leaves the picture as it was.
void PlainEventButton::SetRewardView() {
    const RemoteRewardPtr reward =
        _plainEventManager->ProgressManager().GetRewardData(_plainEventManager->ProgressManager().Level().Value());
    if (!reward) return;
    switch (reward->RewardType()) {
        case RemoteRewardType::Element: {
            const auto& element = dynamic_cast<const RemoteRewardElementData&>(*reward);
            _rewardImage->SetSprite(_itemViews->GetSprite(element.GetUnitType(), element.UnitLevel()));
            return;
        }
        case RemoteRewardType::Currency: {
            const auto& currency = dynamic_cast<const RemoteRewardCurrencyData&>(*reward);
            // The pile that the currency pictures give for the amount.
            _rewardImage->SetSprite(
                _currencySprites.GetCurrencySprite(currency.GetCurrencyType(), currency.Currency().ToInt()));
            return;
        }
        case RemoteRewardType::Decor: return;
    }
    throw std::out_of_range("RewardType");
}

void PlainEventButton::SetProgressView() {
    // Experience can change again within the half second that a tween takes. The running one is
    // cancelled so that two do not write to the bar at once, and the new one starts from
    // `_shownFraction`, the last fraction drawn.
    if (_progressTween) _progressTween->CancelCommand();
    const float target = static_cast<float>(_plainEventManager->DataManager().Data().ProgressData->Ratio());
    Node& fill = _progressImage->GetNode();
    _progressTween = StartFlow(Tween(Tweens::Value(_shownFraction, target, 0.5f, Bind([this, &fill](float fraction) {
                                                       _shownFraction = fraction;
                                                       // The fill is cut back from the right: in a parent
                                                       // 200 wide a fraction of 0.25 gives an offset of 200
                                                       // * 0.75 = 150, and a fraction of 1 gives 0. The
                                                       // width is read at each step, so a resized parent is
                                                       // followed.
                                                       CustomLayoutBoxExtensions::SetRightOffset(
                                                           fill, fill.Parent()->Size().x * (1 - fraction));
                                                   }))));
}

void PlainEventButton::OnLevelChanged() {
    SetRewardView();
    PlayMascot(true);
    // Activating a node that is already active would change nothing, so it is switched off first
    // and the effect starts afresh on every level.
    _levelUpParticles->SetActive(false);
    _levelUpParticles->SetActive(true);
}

void PlainEventButton::PlayMascot(bool isHappy) {
    // Index 3 stands for the child `Index3` and the triggers `Plain_3_Idle` and `Plain_3_Happy`.
    const int index = _plainEventManager->DataManager().Data().SettingsData.Index();
    // Each event has its own mascot; one the game has no picture for is shown as the first.
    const Node* own = _mascot->GetNode().Find(Format("Index{0}", index));
    for (Node* child : _mascot->GetNode().Children()) child->SetActive(own ? child == own : child->Name() == "Index1");
    const std::string idle = Format("Plain_{0}_Idle", index);
    const std::string happy = Format("Plain_{0}_Happy", index);
    // A level-up without a happy trigger falls back to idle; when that is missing too, the
    // animator is left as it is.
    const std::string& clip = isHappy && _mascot->HasTrigger(happy) ? happy : idle;
    if (_mascot->HasTrigger(clip)) _mascot->SetTrigger(clip);
}

// Counted anew on each call, so no tally has to be kept in step with the claims.
void PlainEventButton::SetNotificationState() {
    const int waiting = _plainEventManager->DataManager().WaitingRewards();
    _badge->SetNotificationState(waiting > 0, std::to_string(waiting));
}

void PlainEventButton::Dispose() {
    if (!_plainEventManager) return;
    _plainEventManager->ActivationManager().Timer().Unsubscribe(Bind(&PlainEventButton::OnTimerTick));
    const auto& progress = *_plainEventManager->DataManager().Data().ProgressData;
    progress.Level().UnsubscribeAll(*this);
    progress.CurrentLocal.UnsubscribeAll(*this);
    _plainEventManager->ProgressManager().OnRewardsStateChanged().UnsubscribeAll(*this);
}

void PlainEventTasksPanel::Awake() {
    _content = &Require("Content");
}

bool PlainEventTasksPanel::IsAvailable() const {
    return _plainEventManager && !_plainEventManager->TasksManager().AvailableTasks().empty() &&
           _plainEventManager->ActivationManager().IsActive();
}

// When a first call finds no task available or the event inactive, `_isInitialized` stays false
// and nothing is subscribed. `UpdateItemsView` then does nothing until a later `Init` gets
// through.
void PlainEventTasksPanel::Init(Services services) {
    _services.emplace(std::move(services));
    _plainEventManager = &_services->plainEventManager;
    GetNode().SetActive(IsAvailable());
    if (!IsAvailable()) return;
    PlainEventsTasksManager& tasks = _plainEventManager->TasksManager();
    if (!_isInitialized) {
        // The tasks saved as active appear at once, and the second refresh plays the difference:
        // with A and B saved and B and C available, A is hidden and then C comes in. Both lists of
        // rows are taken here, while the steps are being built.
        const auto& saved = _plainEventManager->DataManager().Data().PlainEventTasksData.ActiveIds;
        StartFlow(Consecutive({
            Refresh(tasks.GetTaskData(saved), true),
            Refresh(tasks.AvailableTasks(), false),
            Action(Bind([this] {
                // Read again at the end, since the available tasks may have changed while the
                // refreshes ran.
                std::vector<std::string> ids;
                for (const auto* task : _plainEventManager->TasksManager().AvailableTasks()) ids.push_back(task->ID);
                _plainEventManager->DataManager().ChangeActiveTasks(std::move(ids));
            })),
        }));
    }
    tasks.TaskCompleteAction().Subscribe(Bind([this](const CompletedTaskData&) { UpdateItemsView(); }));
    _isInitialized = true;
}

void PlainEventTasksPanel::UpdateItemsView() {
    if (!_isInitialized) return;
    GetNode().SetActive(IsAvailable());
    StartFlow(Refresh(_plainEventManager->TasksManager().AvailableTasks(), false));
}

// A refresh asked for while one runs is dropped. Rows are copied: the table may be replaced while items show them.
CommandPtr PlainEventTasksPanel::Refresh(std::vector<const PlainEventTasksServerData*> rows, bool isImmediate) {
    // The copies are made at the call and not when the command runs, which may be after another
    // refresh has finished.
    std::vector<std::shared_ptr<const PlainEventTasksServerData>> tasks;
    for (const PlainEventTasksServerData* row : rows)
        tasks.push_back(std::make_shared<PlainEventTasksServerData>(*row));
    return Lazy(Bind([this, tasks, isImmediate]() -> CommandPtr {
        if (_isItemsSetting) return nullptr;
        _isItemsSetting = true;
        std::vector<CommandPtr> steps;
        for (const Shown& shown : _items) {
            const auto isListed = [&shown](const auto& task) { return task->ID == shown.task->ID; };
            if (!shown.item->IsInitialized() || std::ranges::any_of(tasks, isListed)) continue;
            // A `Ref` and not a plain pointer, because the item may be destroyed during the delay;
            // the step then does nothing.
            const Ref<PlainEventTaskItem> item(*shown.item);
            steps.push_back(shown.item->ChangeVisibility(false, false));
            steps.push_back(Delay(kHideSeconds));
            steps.push_back(Action(Bind([item] {
                if (!item) return;
                item->Dispose();
                item->GetNode().SetAsLastSibling();
            })));
        }
        for (const auto& task : tasks) {
            // Put off until its turn, so that `ItemFor` can reuse the items freed by the hiding
            // steps above.
            steps.push_back(Lazy(Bind([this, task, isImmediate]() -> CommandPtr {
                const auto [item, wasShown] = ItemFor(task);
                item->CheckState();
                Sort();
                // Started on its own and not returned, so that the next row does not wait for this
                // one to appear. An item that was already shown does not play its entrance again.
                StartFlow(item->ChangeVisibility(true, wasShown || isImmediate));
                return nullptr;
            })));
        }
        // Has to stay the last step: until it runs, `_isItemsSetting` makes any other refresh
        // return without doing anything.
        steps.push_back(Action(Bind([this] { _isItemsSetting = false; })));
        return Consecutive(steps);
    }));
}

// Prefers the item that already shows the task, then a free one, and makes a new one only when
// there is neither; the flag returned is true only in the first case. `IsInitialized` is tested
// before `task` is read, because a new entry holds a null task until it is set up.
std::pair<PlainEventTaskItem*, bool> PlainEventTasksPanel::ItemFor(
    const std::shared_ptr<const PlainEventTasksServerData>& task) {
    for (const Shown& shown : _items) {
        if (shown.item->IsInitialized() && shown.task->ID == task->ID) return {shown.item, true};
    }
    auto free = std::ranges::find_if(_items, [](const Shown& shown) { return !shown.item->IsInitialized(); });
    if (free == _items.end()) {
        _items.push_back({&Instantiate<PlainEventTaskItem>("Events/PlainEventTaskItem", _content), nullptr});
        // The search stopped at the end of the list, so `free` has to be pointed at the new entry
        // before it is used.
        free = std::prev(_items.end());
    }
    SetUpItem(*free->item, *task);
    // Only once the item holds the new row may the old one go.
    free->task = task;
    return {free->item, false};
}

void PlainEventTasksPanel::SetUpItem(PlainEventTaskItem& item, const PlainEventTasksServerData& task) {
    PlainEventsTasksManager& tasks = _plainEventManager->TasksManager();
    // The callbacks keep the ID and look the row up at each use, as the table may be replaced
    // while the item is shown. Once the row is gone, the task cannot be completed and a press does
    // nothing.
    const std::string id = task.ID;
    item.Init(
        {
            .sound = _services->sound,
            .itemViews = _services->itemViews,
            .task = task,
            .canComplete = Bind([this, id] {
                const PlainEventTasksServerData* row = _plainEventManager->TasksManager().GetTaskData(id);
                return row && _plainEventManager->TasksManager().IsTaskValidForClaim(*row);
            }),
            .onInteractionPressed = Bind([this, id] {
                PlainEventsTasksManager& manager = _plainEventManager->TasksManager();
                if (const PlainEventTasksServerData* row = manager.GetTaskData(id))
                    StartFlow(manager.CheckTaskInteraction(*row));
            }),
            .isTaskCompleted = tasks.IsTaskCompleted(id),
        },
        {
            .getItemCount = Bind([this](const ElementItemCountingServerData& need) {
                return _plainEventManager->TasksManager().GetUnitsCount(need);
            }),
            .openInfoPopup =
                Bind([this](UnitType type, int level) { _services->elementInfo.ShowCorrectInfoPopup(type, level); }),
            .tryShowDiamondVaultAnimation = _services->tryShowDiamondVaultAnimation,
        });
}

// Primary and repeatable tasks at the top, secondary ones at the bottom.
void PlainEventTasksPanel::Sort() {
    // Each item that is not secondary goes to the very top, so the later of two ends above the
    // earlier: P1, S1, P2 in `_items` become P2, P1, S1. Sorting again after each row gives the
    // same order for the same items.
    for (const Shown& shown : _items) {
        if (!shown.item->IsInitialized()) continue;
        if (shown.task->TaskType == PlainEventTaskType::Secondary) {
            shown.item->GetNode().SetAsLastSibling();
        } else {
            shown.item->GetNode().SetAsFirstSibling();
        }
    }
}

// Hides the panel even when `Init` stopped early. Clearing `_isInitialized` lets the next `Init`
// run its opening refreshes again, and the items stay in `_items` for it.
void PlainEventTasksPanel::Dispose() {
    GetNode().SetActive(false);
    if (!_isInitialized) return;
    _plainEventManager->TasksManager().TaskCompleteAction().UnsubscribeAll(*this);
    _isInitialized = false;
}

}  // namespace Tidewater
