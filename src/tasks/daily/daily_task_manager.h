// Runs the daily tasks: unlocks them at a player level, replaces them every day, takes a unit from the board for each
// reward box, and pays crystals for a whole set.
#pragma once

#include "core/commands/command.h"
#include "core/time/countdown.h"
#include "platform/runtime/math.h"
#include "tasks/daily/daily_task_generator.h"
#include "tasks/task_type_base_manager.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class DailyTasksProgressContainer;
class IAnalyticsManager;
class IBlocker;
class ICurrenciesManager;
class IElementInfoManager;
class IItemViewAssetsManager;
class IProgressDataManager;
class IRemoteConfigData;
class ISoundManager;
class KeystoneUnit;
class TaskRewardAnimationItem;
struct CoinsAndElementsRewardData;

class IDailyTaskManager : public virtual ITaskTabSource {
public:
    // Whether the unit earns a checkmark.
    virtual bool IsUnitValidForTask(const KeystoneUnit& unit) const = 0;
    // One that the player has not seen yet.
    virtual bool HasAnyValidForClaim() const = 0;
    virtual const IDailyTaskDataManager& DataManager() const = 0;
    virtual const IUpdatingValue<bool>& IsFeatureActive() const = 0;
    // One-based.
    virtual int UnlockProgressLevel() const = 0;
    virtual const ISafeAction<>& OnTaskComplete() const = 0;
};

class DailyTaskManager final : public TaskTypeBaseManager, public IDailyTaskManager {
public:
    struct Services {
        ISoundManager& sound;
        DailyTaskDataManager& data;
        IAnalyticsManager& analytics;
        const IProgressDataManager& progressData;
        IBoardDataManager& board;
        BoardElementUnitsManager& boardElementUnits;
        IElementInfoManager& elementInfo;
        CollectableItemAnimationUiFactory& rewardFactory;
        ICurrenciesManager& currencies;
        const IItemViewAssetsManager& elementViews;
        TaskRewardAnimationItem& rewardAnimation;
        const IRemoteConfigData& remoteConfig;
        IBlocker& blocker;
        DailyTaskGeneratorManager::Services generator;
        Callback goToBoard;
        Fn<void(Vec2 screenPosition)> tryShowDiamondVaultAnimation;
        bool isQaModeActive = false;
    };

    explicit DailyTaskManager(Services services);

    TaskTabRequest GetTaskTabData(bool isValidCheckNewItems) override;
    bool IsUnitValidForTask(const KeystoneUnit& unit) const override;
    bool HasAnyValidForClaim() const override;
    const IDailyTaskDataManager& DataManager() const override { return _services.data; }
    const IUpdatingValue<bool>& IsFeatureActive() const override { return _isFeatureActive; }
    int UnlockProgressLevel() const override;
    const ISafeAction<>& OnTaskComplete() const override { return _onTaskComplete; }

    // Starts a new day now, if the tasks are unlocked.
    void GenerateTasks();
    // A forced claim takes no unit, and works only in QA mode.
    void OnTaskCompletePressed(const std::string& id, bool isForce, Vec2 position);
    void OnCompleteProgressPressed(DailyTasksProgressContainer& container, Callback closePopup);
    void SetTasksSeenState();
    // The inventory does not count.
    bool IsTaskValidForClaim(const DailyTaskData& task) const;
    bool HasEnoughUnit(UnitType unitType, int level, int count, bool isInventoryChecked) const;

private:
    const DailyTaskDataContainer& Data() const { return _services.data.Data(); }
    DateTime DayEnd() const { return Data().StartDateTimeTicks.AddDays(1); }
    void CheckUnlock();
    void OnDayOver();
    void AddToQueue(const ElementItemCountingServerData& element);
    CommandPtr CheckCompleteRewardsData(DailyTasksProgressContainer& container,
                                        const CoinsAndElementsRewardData& reward, Callback closePopup);
    void GetRewards(const CoinsAndElementsRewardData& reward);
    void SendAnalytics();

    Services _services;
    DailyTaskGeneratorManager _dailyTaskGeneratorManager;
    // Left of the task day.
    UpdatingValue<TimeSpan> _timeSpan;
    UpdatingValue<bool> _isFeatureActive;
    SafeAction<> _onTaskComplete;
    TimerHandlerUtil _timerCommand;
};

}  // namespace Tidewater
