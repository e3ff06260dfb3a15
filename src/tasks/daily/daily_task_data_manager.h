// The saved state of the daily tasks. A task day starts at 17:00 on the device's clock.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "core/events/safe_action.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

struct DailyTaskData {
    // Made now, for that one-based position of its set. It asks for one unit of a one-based level, and pays one box.
    static DailyTaskData Create(int position, UnitType requiredType, int requiredLevel, UnitType boxType);

    std::string GetAnalyticsReportText() const;
    std::string ToString() const;

    std::string ID;
    ElementItemCountingServerData RequiredItem;
    ElementItemCountingServerData RewardItem;
    DateTime StartDateTimeTicks = Clock::Now();
    bool IsCompleted = false;
    // It could be claimed at an opening of the tab.
    bool IsSeen = false;
};
BOOST_DESCRIBE_STRUCT(DailyTaskData, (), (ID, RequiredItem, RewardItem, StartDateTimeTicks, IsCompleted, IsSeen))

struct DailyTaskStatisticData {
    int TasksShownCount = 0;
    int TasksClaimedCount = 0;
    int DayRewardShownCount = 0;
    int DayRewardClaimedCount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyTaskStatisticData, (),
                      (TasksShownCount, TasksClaimedCount, DayRewardShownCount, DayRewardClaimedCount))

struct DailyTaskDataContainer {
    static constexpr int TargetHour = 17;

    // Null for an id that is not among the current tasks.
    const DailyTaskData* FindTask(const std::string& id) const;
    // Also when there are none.
    bool IsAllTaskCompleted() const;

    std::vector<DailyTaskData> Tasks;
    DateTime StartDateTimeTicks = Clock::Now().Date().AddHours(TargetHour);
    // All tasks are claimed, and the day's reward waits.
    UpdatingValue<bool> IsRewardActive;
    bool IsUnlocked = false;
    Tidewater::DailyTaskStatisticData DailyTaskStatisticData;
    // The share of claimed tasks. Not saved.
    UpdatingValue<float> DailyTasksProgress;
};
BOOST_DESCRIBE_STRUCT(DailyTaskDataContainer, (),
                      (Tasks, StartDateTimeTicks, IsRewardActive, IsUnlocked, DailyTaskStatisticData))

class IDailyTaskDataManager {
public:
    virtual ~IDailyTaskDataManager() = default;

    virtual const DailyTaskDataContainer& Data() const = 0;
    virtual const ISafeAction<>& OnTasksRegenerated() const = 0;
    virtual const ISafeAction<>& OnAnyTaskCompleted() const = 0;
};

class DailyTaskDataManager final : public BaseDataManager<DailyTaskDataContainer>, public IDailyTaskDataManager {
public:
    explicit DailyTaskDataManager(IDataManager& store);

    const DailyTaskDataContainer& Data() const override { return BaseDataManager::Data(); }
    const ISafeAction<>& OnTasksRegenerated() const override { return _onTasksRegenerated; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return _onAnyTaskCompleted; }

    // Starts a task day, which withdraws a reward that was not claimed.
    void SetTasks(std::vector<DailyTaskData> tasks);
    void UnlockSystem(std::vector<DailyTaskData> tasks);
    // Both do nothing for an id that is not among the current tasks.
    void CompleteTask(const std::string& id);
    void SeeTask(const std::string& id);
    void ActivateReward();
    void OnRewardClaimed();

private:
    DailyTaskData* FindTask(const std::string& id);
    void UpdateProgress();

    SafeAction<> _onTasksRegenerated;
    SafeAction<> _onAnyTaskCompleted;
};

}  // namespace Tidewater
