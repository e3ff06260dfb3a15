/*
 * Builds the daily tasks, changes their saved state and tells listeners about it. The public
 * methods edit the container through LocalData and then call SaveData, and events are invoked
 * after that. The claimed share is derived from the tasks, so UpdateProgress has to follow each
 * change to the set or to a task's completion.
 */
#include "tasks/daily/daily_task_data_manager.h"

#include "platform/runtime/format.h"

namespace Tidewater {

DailyTaskData DailyTaskData::Create(int position, UnitType requiredType, int requiredLevel, UnitType boxType) {
    // The position comes before the ticks, so tasks of one set get different ids even when they
    // are made within the same tick.
    return {.ID = Format("{0}{1}", position, Clock::Now().Ticks()),
            .RequiredItem = {requiredType, requiredLevel, 1},
            .RewardItem = {boxType, 1, 1}};
}

std::string DailyTaskData::GetAnalyticsReportText() const {
    return "\nN:" + RequiredItem.GetAnalyticsReportText() + "||R:" + RewardItem.GetAnalyticsReportText();
}

std::string DailyTaskData::ToString() const {
    return Format("ID: {0}\nRequiredItem: {1}\nRewardItem: {2}\nIsCompleted: {3}\nIsSeen: {4}\nStartDateTime: {5}", ID,
                  RequiredItem, RewardItem, IsCompleted, IsSeen, StartDateTimeTicks);
}

const DailyTaskData* DailyTaskDataContainer::FindTask(const std::string& id) const {
    const auto found = std::ranges::find(Tasks, id, &DailyTaskData::ID);
    return found == Tasks.end() ? nullptr : &*found;
}

bool DailyTaskDataContainer::IsAllTaskCompleted() const {
    return std::ranges::all_of(Tasks, &DailyTaskData::IsCompleted);
}

DailyTaskDataManager::DailyTaskDataManager(IDataManager& store)
    : BaseDataManager(store, {"DailyTaskDataManager", "DailyTaskData"}) {
    LoadData();
    UpdateProgress();
}

void DailyTaskDataManager::SetTasks(std::vector<DailyTaskData> tasks) {
    DailyTaskDataContainer& data = LocalData();
    const DateTime now = Clock::Now();
    const DateTime today = now.Date().AddHours(DailyTaskDataContainer::TargetHour);
    data.Tasks = std::move(tasks);
    // At 10:00 today's 17:00 is still ahead, so the day began at 17:00 yesterday. At 17:00 sharp
    // or later it began today.
    data.StartDateTimeTicks = today > now ? today.AddDays(-1) : today;
    data.IsRewardActive = false;
    UpdateProgress();
    data.DailyTaskStatisticData.DayRewardShownCount += 1;
    data.DailyTaskStatisticData.TasksShownCount += static_cast<int>(data.Tasks.size());
    SaveData();
    _onTasksRegenerated.Invoke();
}

void DailyTaskDataManager::UnlockSystem(std::vector<DailyTaskData> tasks) {
    LocalData().IsUnlocked = true;
    SetTasks(std::move(tasks));
}

void DailyTaskDataManager::CompleteTask(const std::string& id) {
    DailyTaskData* task = FindTask(id);
    if (!task) return;
    task->IsCompleted = true;
    // The id must belong to a task that is still open, since a repeated call would count the claim
    // twice.
    UpdateProgress();
    LocalData().DailyTaskStatisticData.TasksClaimedCount += 1;
    SaveData();
    _onAnyTaskCompleted.Invoke();
}

void DailyTaskDataManager::SeeTask(const std::string& id) {
    DailyTaskData* task = FindTask(id);
    if (!task) return;
    task->IsSeen = true;
    SaveData();
}

void DailyTaskDataManager::ActivateReward() {
    LocalData().IsRewardActive = true;
    SaveData();
}

void DailyTaskDataManager::OnRewardClaimed() {
    LocalData().IsRewardActive = false;
    LocalData().DailyTaskStatisticData.DayRewardClaimedCount += 1;
    SaveData();
}

DailyTaskData* DailyTaskDataManager::FindTask(const std::string& id) {
    // The pointer leads into the Tasks vector, so it must not be kept across SetTasks, which
    // replaces that vector.
    return const_cast<DailyTaskData*>(Data().FindTask(id));
}

void DailyTaskDataManager::UpdateProgress() {
    DailyTaskDataContainer& data = LocalData();
    const auto completed = static_cast<float>(std::ranges::count_if(data.Tasks, &DailyTaskData::IsCompleted));
    // The divisor is at least 1, so an empty set gives 0. Two claimed tasks of six give about
    // 0.33.
    data.DailyTasksProgress = completed / std::max(1.f, static_cast<float>(data.Tasks.size()));
}

}  // namespace Tidewater
