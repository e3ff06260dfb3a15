/*
 * Connects the saved daily tasks with the player's level, the day's countdown, the board and the
 * tasks popup. Reaching the unlock level stores the first set, and later sets are drawn when the
 * countdown reports that a day is over. A claim in the tab comes back to OnTaskCompletePressed,
 * which trades the units for the task's reward and, with the last open task, activates the day's
 * reward. Claiming that one starts a flow that plays the animations, pays out and only then
 * records the claim.
 */
#include "tasks/daily/daily_task_manager.h"

#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/units_queue.h"
#include "config/remote/remote_config_data.h"
#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "platform/runtime/format.h"
#include "tasks/board_element_units_manager.h"
#include "tasks/daily/daily_task_tab.h"
#include "tasks/task_analytics.h"
#include "tasks/task_reward_animation_item.h"
#include "ui/blockers/blocker.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr int kDayRewardCrystals = 20;
constexpr const char* kDayRewardReason = "DailyTasksProgressReward";
constexpr const char* kBlockerSource = "CheckCompleteRewardsData";
constexpr float kRewardFlightSeconds = 1.2f;

}  // namespace

// The base class is built before the move and may read the parameter. The generator is built after
// it, and so reads the member.
DailyTaskManager::DailyTaskManager(Services services)
    : TaskTypeBaseManager("DailyTaskManager", services.board, services.boardElementUnits),
      _services(std::move(services)),
      _dailyTaskGeneratorManager(_services.generator),
      _timerCommand(Bind(&DailyTaskManager::DayEnd), Bind(&DailyTaskManager::OnDayOver),
                    Bind([this](TimeSpan left) { _timeSpan = left; })) {
    _services.progressData.Data().Level().Subscribe(Bind(&DailyTaskManager::CheckUnlock));
    // Covers the level that the player already has at the start. Repeated checks are harmless to
    // the tasks, since UnlockSystem is skipped once the data is unlocked.
    CheckUnlock();
}

int DailyTaskManager::UnlockProgressLevel() const {
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::DailyTaskUnlockProgressLevel).GetInt();
}

void DailyTaskManager::CheckUnlock() {
    // The stored level is one lower than the configured one it is compared with: an unlock level
    // of 5 is reached at a stored 4. If the configured level rises later, the feature turns
    // inactive while the saved unlock stays.
    _isFeatureActive = _services.progressData.Data().Level().Value() + 1 >= UnlockProgressLevel();
    if (!_isFeatureActive.Value() || Data().IsUnlocked) return;
    _services.data.UnlockSystem(DailyTaskStackGeneratorManager::GetTasks());
    _timerCommand.CheckTimer();
}

// While locked the countdown rests. An expiry that was on its way at the unlock finds a day that has just begun.
void DailyTaskManager::OnDayOver() {
    if (!Data().IsUnlocked) return;
    if (Clock::Now() >= DayEnd()) GenerateTasks();
    // Resuming does not tick, and the time left would read as the old day's end until the next tick.
    if (_timerCommand.CheckTimer()) _timeSpan = DayEnd() - Clock::Now();
}

void DailyTaskManager::GenerateTasks() {
    // While locked nothing is drawn, because the first set has to come from UnlockSystem.
    if (Data().IsUnlocked) _services.data.SetTasks(_dailyTaskGeneratorManager.GetTasks());
}

bool DailyTaskManager::HasEnoughUnit(UnitType unitType, int level, int count, bool isInventoryChecked) const {
    // Each place must hold the full count by itself. If two are needed, one in the inventory and
    // one on the board are not enough.
    return (isInventoryChecked && _services.generator.inventory.HasEnoughUnit(unitType, level, count)) ||
           _boardDataManager.HasEnoughUnit(unitType, level, count);
}

bool DailyTaskManager::IsTaskValidForClaim(const DailyTaskData& task) const {
    const ElementItemCountingServerData& required = task.RequiredItem;
    // The inventory is left out, so a unit must be on the board before its task can be claimed.
    return !task.IsCompleted && HasEnoughUnit(required.UnitType, required.UnitLevel(), required.UnitCount, false);
}

bool DailyTaskManager::HasAnyValidForClaim() const {
    return _isFeatureActive.Value() && std::ranges::any_of(Data().Tasks, [this](const DailyTaskData& task) {
               // Seen tasks do not count. After SetTasksSeenState this is false until another task
               // becomes claimable.
               return !task.IsSeen && IsTaskValidForClaim(task);
           });
}

bool DailyTaskManager::IsUnitValidForTask(const KeystoneUnit& unit) const {
    const MergeableStorableData& data = unit.Data();
    return _isFeatureActive.Value() && data.IsUnlocked() &&
           std::ranges::any_of(Data().Tasks, [&data](const DailyTaskData& task) {
               // Each task is compared on its own, so one unit can be valid for several tasks at
               // once.
               return !task.IsCompleted && task.RequiredItem.Matches(data.UnitType, data.Level);
           });
}

void DailyTaskManager::SetTasksSeenState() {
    for (const DailyTaskData& task : Data().Tasks) {
        // SeeTask only sets a flag and saves. It neither adds nor removes tasks, so the loop over
        // the same vector stays valid.
        if (IsTaskValidForClaim(task)) _services.data.SeeTask(task.ID);
    }
}

TaskTabRequest DailyTaskManager::GetTaskTabData(bool) {
    const auto data = std::make_shared<DailyTaskTabData>(
        _isFeatureActive.Value(), ToString(UnlockProgressLevel()),
        DailyTaskItemServices{_services.sound, _boardDataManager, _services.elementViews, _services.elementInfo,
                              _services.data},
        DailyTasksProgressContainerData{_services.sound, _services.rewardFactory, _timeSpan, _services.data,
                                        Bind(&DailyTaskManager::OnCompleteProgressPressed)});
    data->OnTaskCompletePressed = Bind(&DailyTaskManager::OnTaskCompletePressed);
    data->SetTasksSeenState = Bind(&DailyTaskManager::SetTasksSeenState);
    data->IsQaModeActive = _services.isQaModeActive;
    // The callback holds its own share of the data, so the flag can still be read after the tab
    // has let go of it.
    return {data, Bind([this, data] {
                if (data->IsPlayButtonPressed) _services.goToBoard();
            })};
}

void DailyTaskManager::OnTaskCompletePressed(const std::string& id, bool isForce, Vec2 position) {
    // The set may have changed while the tab was open.
    const DailyTaskData* task = Data().FindTask(id);
    // A forced claim is accepted only in QA mode. It takes no units but pays and counts like an
    // ordinary one.
    if (!task || task->IsCompleted || (isForce && !_services.isQaModeActive)) return;

    if (!isForce) RemoveTaskUnitItems(task->RequiredItem);
    // The reward is read before CompleteTask invokes its event, because `task` points into a
    // vector that a new set would replace.
    AddToQueue(task->RewardItem);
    _services.data.CompleteTask(id);
    // This has to follow CompleteTask, or the task just claimed would still count as open and the
    // sixth claim would not activate the reward.
    if (Data().IsAllTaskCompleted()) _services.data.ActivateReward();
    _onTaskComplete.Invoke();
    _services.tryShowDiamondVaultAnimation(position);
    // Sent last, so that the report includes this claim.
    SendAnalytics();
}

void DailyTaskManager::AddToQueue(const ElementItemCountingServerData& element) {
    // A count of 3 makes three separate AddUnit calls, and a count of 0 queues nothing.
    for (int i = 0; i < element.UnitCount; ++i)
        _boardElementUnitsManager.UnitsQueueBaseManager().AddUnit(element.UnitType, element.UnitLevel());
}

void DailyTaskManager::OnCompleteProgressPressed(DailyTasksProgressContainer& container, Callback closePopup) {
    StartFlow(Consecutive({
        CheckCompleteRewardsData(container, {.Crystals = kDayRewardCrystals}, std::move(closePopup)),
        Action(Bind([this] {
            // Runs after the whole payout sequence, so the reward stays marked as active until it
            // has been granted. The report follows, to include the raised claim count.
            _services.data.OnRewardClaimed();
            SendAnalytics();
        })),
    }));
}

CommandPtr DailyTaskManager::CheckCompleteRewardsData(DailyTasksProgressContainer& container,
                                                      const CoinsAndElementsRewardData& reward, Callback closePopup) {
    const auto [claimAnimation, gift] = container.GetAnimationData();
    // The reward is captured by value, since the flow can run on after the caller's temporary is
    // gone.
    const auto getFlights =
        container.Bind([this, &container, reward](const std::vector<TaskRewardGiftElementItem*>& items) {
            return container.GetRewardAnimationCommand(reward, _services.rewardAnimation.GiftTransform(), items,
                                                       kRewardFlightSeconds);
        });
    // The blocker is raised before the first animation and lowered after the payout, under the
    // same source name. The popup closes between the claim animation and the reward animation.
    return Consecutive({
        _services.blocker.Increase(kBlockerSource),
        claimAnimation,
        Action(std::move(closePopup)),
        _services.sound.GetPlayCommand(SfxText::DayCompleted),
        _services.rewardAnimation.GetCommand(TaskTabType::DailyTask, false, gift, reward, getFlights),
        Action(Bind([this, reward] { GetRewards(reward); })),
        _services.blocker.Decrease(kBlockerSource),
    });
}

void DailyTaskManager::GetRewards(const CoinsAndElementsRewardData& reward) {
    for (const ElementItemCountingServerData& element : reward.RewardData.ElementItems) AddToQueue(element);
    // Zero amounts are skipped, so a reward of 0 coins and 20 crystals makes a single currency
    // call.
    if (reward.Coins != 0)
        _services.currencies.UpdateCurrency(CurrencyType::SoftCurrency, reward.Coins, kDayRewardReason);
    if (reward.Crystals != 0)
        _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, reward.Crystals, kDayRewardReason);
}

void DailyTaskManager::SendAnalytics() {
    if (!_isFeatureActive.Value()) return;
    using Parameter = DailyTaskAnalyticsUtil::ParameterAnalyticsText;
    std::string notCompleted;
    for (const DailyTaskData& task : Data().Tasks) {
        // Each task's text begins with a line break, so the open tasks come out one per line. With
        // all of them claimed the string is empty.
        if (!task.IsCompleted) notCompleted += task.GetAnalyticsReportText();
    }
    // These are running totals: SetTasks adds to them and does not reset them, so they span the
    // days.
    const DailyTaskStatisticData& counts = Data().DailyTaskStatisticData;
    const AnalyticsParameters parameters{
        {Parameter::DailyTasksShown, counts.TasksShownCount},
        {Parameter::DailyTasksClaimed, counts.TasksClaimedCount},
        {Parameter::DailyTasksItemNotCompleted, notCompleted},
        {Parameter::DailyTasksListShown, counts.DayRewardShownCount},
        {Parameter::DailyTasksListClaimed, counts.DayRewardClaimedCount},
    };
    _services.analytics.LogAppEvent(DailyTaskAnalyticsUtil::EventAnalyticsText::DailyTask, parameters,
                                    {.addStandardParams = true});
}

}  // namespace Tidewater
