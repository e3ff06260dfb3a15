// A day's progress is the share of its tasks that are done. Half of them earn one gift; all of them earn another and
// start the next day. After the last day there are no tasks, no progress and no gifts.
#pragma once

#include "core/commands/command.h"

namespace Tidewater {

class DayProgressContainer;
class DayProgressDataManager;
class GameplayProgressReportManager;
class IAnalyticsManager;
class IBlocker;
class ICurrenciesManager;
class IItemViewAssetsManager;
class ISoundManager;
class ITodoListDataManager;
class IUnitsQueueBaseManager;
class TaskRewardAnimationItem;
class ToDoListServerData;
struct CoinsAndElementsRewardData;
struct ToDoListTaskData;

class DayProgressManager final : public Object {
public:
    struct Services {
        ISoundManager& sound;
        DayProgressDataManager& data;
        IUnitsQueueBaseManager& unitsQueue;
        ICurrenciesManager& currencies;
        IAnalyticsManager& analytics;
        GameplayProgressReportManager& progressReport;
        IItemViewAssetsManager& elementViews;
        const ToDoListServerData& todoRows;
        const ITodoListDataManager& todoListData;
        TaskRewardAnimationItem& rewardAnimation;
        IBlocker& blocker;
    };

    explicit DayProgressManager(Services services);

    DayProgressDataManager& DataManager() const { return _services.data; }
    std::vector<const ToDoListTaskData*> GetCurrentDayTasksData() const;
    std::vector<const ToDoListTaskData*> CurrentDayCompletedTasks() const;
    // From 0 to 1.
    float GetCurrentDayCompleteProgress() const;
    bool IsCurrentDayCompleted() const { return GetCurrentDayCompleteProgress() >= 1; }
    void CheckDayProgress();

    // Presents the reward and then pays it, with or without a bar. `isImmediately` leaves out the gift.
    CommandPtr CheckCompleteRewardsData(DayProgressContainer* progressContainer,
                                        const CoinsAndElementsRewardData& reward, bool isDayEnd, bool isImmediately);
    void GetRewards(const CoinsAndElementsRewardData& reward, bool isDayEnd);
    // Only reports it.
    void StartDay();

private:
    void CheckOldData();
    CommandPtr GetPresentationCommand(DayProgressContainer& bar, const CoinsAndElementsRewardData& reward,
                                      bool isDayEnd, bool isImmediately);
    void CompleteDay();

    Services _services;
};

// The step after each completed task that pays whichever gift of the day has fallen due.
class DayEndFlowManager final : public Object {
public:
    // The bar is that of the HUD's meta panel.
    DayEndFlowManager(DayProgressManager& dayProgressManager, Fn<DayProgressContainer*()> getBar)
        : _dayProgressManager(dayProgressManager), _getBar(std::move(getBar)) {}

    CommandPtr CheckDayEnd(bool isImmediately);

private:
    DayProgressManager& _dayProgressManager;
    Fn<DayProgressContainer*()> _getBar;
};

}  // namespace Tidewater
