// What the plain event keeps about a player, in one entry of the common store: which events ran, the settings of the
// current one, its experience with the claim of every level, its delivery tasks, and whether its end was shown. The
// settings record is also the form of the remote record that names the event to run.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/events/safe_action.h"
#include "core/saves/record_manager.h"
#include "economy/levels/progress_data.h"
#include "platform/runtime/clock.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class PlainEventAssetsDataContainer;

struct PlainEventSettingsDataSaveFormat {
    std::string ID;
    // Written and read as at least 1.
    int Index = 1;
    DateTime StartDate = Clock::Now().AddDays(-1);
    float DurationInDays = 0;
    int UserProgressMinLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PlainEventSettingsDataSaveFormat, (),
                      (ID, Index, StartDate, DurationInDays, UserProgressMinLevel))

class PlainEventSettingsData {
public:
    PlainEventSettingsData() : PlainEventSettingsData(PlainEventSettingsDataSaveFormat{}) {}
    explicit PlainEventSettingsData(const PlainEventSettingsDataSaveFormat& saved);
    PlainEventSettingsDataSaveFormat ToSaveFormat() const;

    const std::string& ID() const { return _saved.ID; }
    int Index() const { return _saved.Index; }
    DateTime StartDate() const { return _saved.StartDate; }
    DateTime FinishDate() const { return _saved.StartDate.AddDays(_saved.DurationInDays); }
    float DurationInDays() const { return _saved.DurationInDays; }
    // Displayed, one-based.
    int UserProgressMinLevel() const { return _saved.UserProgressMinLevel; }
    // The start has come, and the finish not yet.
    bool IsActive() const;
    std::string ToString() const;

private:
    PlainEventSettingsDataSaveFormat _saved;
};

struct PlainEventItemDataSaveFormat {
    std::string ID;
    bool IsActive = true;
    CommonProgressLevelItemDataSaveFormat ProgressData;
};
BOOST_DESCRIBE_STRUCT(PlainEventItemDataSaveFormat, (), (ID, IsActive, ProgressData))

struct PlainEventProgressItemDataSaveFormat {
    // One-based, as the levels table labels its row.
    int Level = 0;
    bool IsClaimed = false;
};
BOOST_DESCRIBE_STRUCT(PlainEventProgressItemDataSaveFormat, (), (Level, IsClaimed))

struct PlainEventProgressItemData {
    explicit PlainEventProgressItemData(const PlainEventProgressItemDataSaveFormat& saved)
        : OneBasedLevel(saved.Level), IsClaimed(saved.IsClaimed) {}
    PlainEventProgressItemDataSaveFormat ToSaveFormat() const { return {OneBasedLevel, IsClaimed.Value()}; }
    int Level() const { return OneBasedLevel - 1; }

    int OneBasedLevel;
    UpdatingValue<bool> IsClaimed;
};
using PlainEventProgressItemPtr = std::shared_ptr<PlainEventProgressItemData>;

struct PlainEventProgressDataSaveFormat : CommonProgressLevelItemDataSaveFormat {
    std::vector<PlainEventProgressItemDataSaveFormat> LevelsData;
};
BOOST_DESCRIBE_STRUCT(PlainEventProgressDataSaveFormat, (CommonProgressLevelItemDataSaveFormat), (LevelsData))

// The current event's experience, and one entry for each of its levels.
class PlainEventProgressData final : public CommonProgressLevelItemData {
public:
    explicit PlainEventProgressData(const PlainEventProgressDataSaveFormat& saved = {});
    PlainEventProgressDataSaveFormat ToSaveFormat() const;
    // For the log.
    std::string ToString() const;
    // Whether the reward of the zero-based level is earned, its bar filled. The level stops rising at the last one,
    // so the last reward is earned once the last bar is full.
    bool IsLevelReached(int level) const;

    std::vector<PlainEventProgressItemPtr> LevelsData;
};

struct PlainEventTasksDataSaveFormat : TasksBaseData {
    int RepeatableTasksResetCount = 0;
};
BOOST_DESCRIBE_STRUCT(PlainEventTasksDataSaveFormat, (TasksBaseData), (RepeatableTasksResetCount))

// One for each event that ever started for this player: an id runs once.
struct PlainEventItemData {
    std::string ID;
    UpdatingValue<bool> IsActive{true};
    CommonProgressLevelItemData ProgressData;
};

struct PlainEventDataSaveFormat {
    std::vector<PlainEventItemDataSaveFormat> PlainEvents;
    PlainEventSettingsDataSaveFormat SettingsData;
    PlainEventProgressDataSaveFormat ProgressData;
    PlainEventTasksDataSaveFormat PlainEventTasksData;
    bool IsCompleteFlowShown = false;
};
BOOST_DESCRIBE_STRUCT(PlainEventDataSaveFormat, (),
                      (PlainEvents, SettingsData, ProgressData, PlainEventTasksData, IsCompleteFlowShown))

class PlainEventData {
public:
    PlainEventData();
    explicit PlainEventData(const PlainEventDataSaveFormat& saved);
    PlainEventDataSaveFormat ToSaveFormat() const;
    // The first event item of that id, or null.
    PlainEventItemData* FindEvent(const std::string& id) const;
    std::string ToString() const;

    std::vector<std::shared_ptr<PlainEventItemData>> PlainEvents;
    PlainEventSettingsData SettingsData;
    std::unique_ptr<PlainEventProgressData> ProgressData;
    PlainEventTasksDataSaveFormat PlainEventTasksData;
    bool IsCompleteFlowShown = false;
};

class PlainEventDataManager final : public BaseDataManager<PlainEventData, PlainEventDataSaveFormat> {
public:
    PlainEventDataManager(IDataManager& store, const PlainEventAssetsDataContainer& assets);

    const ISafeAction<>& OnPlainEventStart() const { return _onPlainEventStart; }
    void StartPlainEvent(const PlainEventSettingsData& settings);
    // Puts the given event in place of the saved one, quietly: no event is raised.
    void TryResetPlainEvent(const PlainEventSettingsData& settings);
    void CompletePlainEvent();
    void SetCompleteFlowToShown();
    void SetMaxProgress(double max);
    // Whether the bar filled and the level rose.
    bool IncrementProgress(double amount, bool isChangeActive, int maxLevel, double nextMax);
    void ClaimReward(int level);
    // A level reached whose reward waits.
    bool HasNotification() const { return WaitingRewards() > 0; }
    // How many levels reached have their rewards waiting.
    int WaitingRewards() const;
    void AddStartedTaskId(const std::string& questId);
    void AddCompletedTaskId(const std::string& taskId);
    void ResetRepeatableTasks();
    void ChangeActiveTasks(std::vector<std::string> activeIds);

private:
    void FillProgress(int index);

    const PlainEventAssetsDataContainer& _assets;
    SafeAction<> _onPlainEventStart;
};

}  // namespace Tidewater
