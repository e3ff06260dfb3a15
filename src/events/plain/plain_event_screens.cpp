#include "events/plain/plain_event_screens.h"

#include <algorithm>

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/element_info/element_info_manager.h"
#include "events/plain/plain_event_manager.h"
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

constexpr float kItemSeconds = 0.35f;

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
            const bool isSoft = currency.GetCurrencyType() == CurrencyType::SoftCurrency;
            const bool isMany = currency.Currency() > Currency(isSoft ? 100 : 10);
            _rewardImage->SetSprite(isSoft ? (isMany ? "Icons/Coins" : "Icons/Coin")
                                           : (isMany ? "Icons/Crystals" : "Icons/Crystal"));
            return;
        }
        case RemoteRewardType::Decor: return;
    }
    throw std::out_of_range("RewardType");
}

void PlainEventButton::SetProgressView() {
    if (_progressTween) _progressTween->CancelCommand();
    const float target = static_cast<float>(_plainEventManager->DataManager().Data().ProgressData->Ratio());
    Node& fill = _progressImage->GetNode();
    _progressTween = StartFlow(Tween(Tweens::Value(_shownFraction, target, 0.5f, Bind([this, &fill](float fraction) {
                                                       _shownFraction = fraction;
                                                       CustomLayoutBoxExtensions::SetRightOffset(
                                                           fill, fill.Parent()->Size().x * (1 - fraction));
                                                   }))));
}

void PlainEventButton::OnLevelChanged() {
    SetRewardView();
    PlayMascot(true);
    _levelUpParticles->SetActive(false);
    _levelUpParticles->SetActive(true);
}

void PlainEventButton::PlayMascot(bool isHappy) {
    const int index = _plainEventManager->DataManager().Data().SettingsData.Index();
    // Each event has its own mascot; one the game has no picture for is shown as the first.
    const Node* own = _mascot->GetNode().Find(Format("Index{0}", index));
    for (Node* child : _mascot->GetNode().Children()) child->SetActive(own ? child == own : child->Name() == "Index1");
    const std::string idle = Format("Plain_{0}_Idle", index);
    const std::string happy = Format("Plain_{0}_Happy", index);
    const std::string& clip = isHappy && _mascot->HasTrigger(happy) ? happy : idle;
    if (_mascot->HasTrigger(clip)) _mascot->SetTrigger(clip);
}

void PlainEventButton::SetNotificationState() {
    _badge->SetNotificationState(_plainEventManager->DataManager().HasNotification());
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

void PlainEventTasksPanel::Init(ISoundManager& soundManager, PlainEventManager& plainEventManager,
                                const IItemViewAssetsManager& itemViews, IElementInfoManager& elementInfo) {
    _sound = &soundManager;
    _plainEventManager = &plainEventManager;
    _itemViews = &itemViews;
    _elementInfo = &elementInfo;
    GetNode().SetActive(IsAvailable());
    if (!IsAvailable()) return;
    PlainEventsTasksManager& tasks = plainEventManager.TasksManager();
    if (!_isInitialized) {
        const auto& saved = plainEventManager.DataManager().Data().PlainEventTasksData.ActiveIds;
        StartFlow(Consecutive({
            Refresh(tasks.GetTaskData(saved), true),
            Refresh(tasks.AvailableTasks(), false),
            Action(Bind([this] {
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

// A refresh asked for while one runs is dropped.
CommandPtr PlainEventTasksPanel::Refresh(std::vector<const PlainEventTasksServerData*> tasks, bool isImmediate) {
    return Lazy(Bind([this, tasks, isImmediate]() -> CommandPtr {
        if (_isItemsSetting) return nullptr;
        _isItemsSetting = true;
        std::vector<CommandPtr> steps;
        for (auto& [item, shown] : _items) {
            const auto isListed = [&shown](const auto* task) { return task->ID == shown; };
            if (shown.empty() || std::ranges::any_of(tasks, isListed)) continue;
            Node* hidden = item;
            shown.clear();
            steps.push_back(Tween(Tweens::Scale(*hidden, 0, kItemSeconds)));
            steps.push_back(Delay(0.2f));
            steps.push_back(Action(Bind([hidden] {
                hidden->SetActive(false);
                hidden->SetSiblingIndex(static_cast<int>(hidden->Parent()->Children().size()) - 1);
            })));
        }
        for (const PlainEventTasksServerData* row : tasks) {
            steps.push_back(Action(Bind([this, id = row->ID, isImmediate] {
                const PlainEventTasksServerData* task = _plainEventManager->TasksManager().GetTaskData(id);
                if (!task) return;
                const bool wasShown =
                    std::ranges::any_of(_items, [&id](const auto& pair) { return pair.second == id; });
                Node& item = ItemFor(*task);
                UpdateItem(item, *task);
                Sort();
                item.SetActive(true);
                if (wasShown || isImmediate) {
                    item.SetLocalScale(1);
                } else {
                    item.SetLocalScale(0);
                    StartFlow(Tween(Tweens::Scale(item, 1, kItemSeconds)));
                }
            })));
        }
        steps.push_back(Action(Bind([this] { _isItemsSetting = false; })));
        return Consecutive(steps);
    }));
}

Node& PlainEventTasksPanel::ItemFor(const PlainEventTasksServerData& task) {
    for (auto& [item, shown] : _items) {
        if (shown == task.ID) return *item;
    }
    for (auto& [item, shown] : _items) {
        if (!shown.empty()) continue;
        shown = task.ID;
        SetUpItem(*item, task);
        return *item;
    }
    Node& made = Instantiate("Events/PlainEventTaskItem", _content);
    _items.emplace_back(&made, task.ID);
    SetUpItem(made, task);
    return made;
}

void PlainEventTasksPanel::SetUpItem(Node& item, const PlainEventTasksServerData& task) {
    item.SetName("PlainEventTaskItem (ID " + task.ID + ")");
    Node& needs = item.Require("Needs");
    for (Node* child : needs.Children()) child->SetActive(false);
    for (size_t i = 0; i < task.TaskItemsData.ElementItems.size(); ++i) {
        const ElementItemCountingServerData& need = task.TaskItemsData.ElementItems[i];
        Node& slot = i < needs.Children().size() ? *needs.Children()[i] : Instantiate("Events/PlainEventNeed", &needs);
        slot.SetActive(true);
        slot.Require<Image>("Picture").SetSprite(_itemViews->GetSprite(need.UnitType, need.UnitLevel()));
        slot.Require<Button>().SetOnClick(
            Bind([this, need] { _elementInfo->ShowCorrectInfoPopup(need.UnitType, need.UnitLevel()); }));
    }
    const auto& rewards = task.RewardsData.ElementItems;
    if (!rewards.empty()) {
        item.Require<Image>("Reward/Picture")
            .SetSprite(_itemViews->GetSprite(rewards[0].UnitType, rewards[0].UnitLevel()));
    }
    item.Require<Label>("Reward/Xp").SetText(Format("+{0}", task.RewardXp));
    item.Require<Button>("ClaimButton").SetOnClick(Bind([this, id = task.ID] {
        _sound->PlaySfx(SfxText::ButtonClick);
        PlainEventsTasksManager& tasks = _plainEventManager->TasksManager();
        if (const PlainEventTasksServerData* row = tasks.GetTaskData(id)) StartFlow(tasks.CheckTaskInteraction(*row));
    }));
}

void PlainEventTasksPanel::UpdateItem(Node& item, const PlainEventTasksServerData& task) {
    const PlainEventsTasksManager& tasks = _plainEventManager->TasksManager();
    const auto& needs = item.Require("Needs").Children();
    for (size_t i = 0; i < task.TaskItemsData.ElementItems.size() && i < needs.size(); ++i) {
        const ElementItemCountingServerData& need = task.TaskItemsData.ElementItems[i];
        const int count = tasks.GetUnitsCount(need);
        needs[i]->Require<Label>("Count").SetText(Format("{0}/{1}", std::min(count, need.UnitCount), need.UnitCount));
        needs[i]->Require("Done").SetActive(count >= need.UnitCount);
    }
    item.Require("ClaimButton").SetActive(tasks.IsTaskValidForClaim(task));
}

// Primary and repeatable tasks at the top, secondary ones at the bottom.
void PlainEventTasksPanel::Sort() {
    for (const auto& [item, id] : _items) {
        const PlainEventTasksServerData* task =
            id.empty() ? nullptr : _plainEventManager->TasksManager().GetTaskData(id);
        if (!task) continue;
        if (task->TaskType == PlainEventTaskType::Secondary) {
            item->SetSiblingIndex(static_cast<int>(_content->Children().size()) - 1);
        } else {
            item->SetSiblingIndex(0);
        }
    }
}

void PlainEventTasksPanel::Dispose() {
    GetNode().SetActive(false);
    if (!_isInitialized) return;
    _plainEventManager->TasksManager().TaskCompleteAction().UnsubscribeAll(*this);
    _isInitialized = false;
}

}  // namespace Tidewater
