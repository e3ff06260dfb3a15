// How the player returns: sessions, days with play, and foreground time in all, by session and by location.
#pragma once

#include "core/saves/record_manager.h"
#include "locations/scene_retention.h"

namespace Tidewater {

struct SceneRetentionData {
    GameLocation Location = GameLocation::MergeCoreGame;
    // In seconds.
    float SessionDuration = 0;
};
BOOST_DESCRIBE_STRUCT(SceneRetentionData, (), (Location, SessionDuration))

struct DaySessionRetentionData {
    DateTime StartDateTimeTicks;
    DateTime FinishDateTimeTicks;

    TimeSpan Duration() const { return FinishDateTimeTicks - StartDateTimeTicks; }
    bool IsValid() const { return Duration() > TimeSpan::FromSeconds(1); }
};
BOOST_DESCRIBE_STRUCT(DaySessionRetentionData, (), (StartDateTimeTicks, FinishDateTimeTicks))

struct DayRetentionData {
    std::vector<Tidewater::DaySessionRetentionData> DaySessionsRetentionData;
    DateTime DayStartDayTimeTicks;
};
BOOST_DESCRIBE_STRUCT(DayRetentionData, (), (DaySessionsRetentionData, DayStartDayTimeTicks))

struct RetentionDataSaveFormat {
    int SessionCount = 0;
    int64_t LifeTimeSeconds = 0;
    int64_t SessionLifeTimeSeconds = 0;
    DateTime LastCloseTimeTicks;
    DateTime FirstStartDateTics;
    int DaysInGame = 0;
    std::string UserDataGeneratingAppVersion;
    std::vector<SceneRetentionData> ScenesRetentionDataLocal;
    std::vector<DayRetentionData> DaysRetentionData;
};
BOOST_DESCRIBE_STRUCT(RetentionDataSaveFormat, (),
                      (SessionCount, LifeTimeSeconds, SessionLifeTimeSeconds, LastCloseTimeTicks, FirstStartDateTics,
                       DaysInGame, UserDataGeneratingAppVersion, ScenesRetentionDataLocal, DaysRetentionData))

struct RetentionData {
    RetentionData();
    explicit RetentionData(const RetentionDataSaveFormat& saved);
    RetentionDataSaveFormat ToSaveFormat() const;

    const SceneRetentionData* GetSceneRetentionData(GameLocation location) const;
    // Once a launch. Returns whether a new day began.
    bool StartSession();
    // Each time the game goes to the background.
    void FinishSession();

    DateTime FirstStartDate;
    UpdatingValue<int> SessionCount;
    UpdatingValue<DateTime> LastCloseTime;
    UpdatingValue<int64_t> LifeTimeSeconds;
    // Foreground seconds that no "EndSession" has reported yet.
    UpdatingValue<int64_t> SessionLifeTimeSeconds;
    UpdatingValue<int> DaysInGame;
    std::string UserDataGeneratingAppVersion;
    std::vector<SceneRetentionData> ScenesRetentionData;
    // Oldest first.
    std::vector<DayRetentionData> DaysRetentionData;

private:
    DayRetentionData* FindToday();
};

class RetentionDataManager final : public BaseDataManager<RetentionData, RetentionDataSaveFormat>,
                                   public ISceneRetention {
public:
    explicit RetentionDataManager(IDataManager& store);

    // Whether this launch opened a new day record.
    bool IsNewDay() const { return _isNewDay; }
    int64_t GetLifeTimeSeconds() const { return Data().LifeTimeSeconds.Value() + GetSessionTimeSeconds(); }
    // Since the launch or the last return to the foreground.
    int64_t GetSessionTimeSeconds() const;
    void AddSceneRetentionDuration(GameLocation location, TimeSpan duration) override;

    // When the player last left a board. Not saved: it starts as the last close time.
    DateTime LastOnGameplayTime() const { return _lastOnGameplayTime; }
    void SetLastInGameplayTime();

    void IncrementSessionCount();
    void SetStartDateTime();
    void SetLifeTimeData();
    void SetLastCloseTimeTicks();
    void ResetSessionLifeTimeSeconds();
    void SaveAccumulatedData();

private:
    DateTime _startDateTime;
    DateTime _lastOnGameplayTime;
    bool _isNewDay = false;
};

}  // namespace Tidewater
