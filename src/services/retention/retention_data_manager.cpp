/*
 * Keeps the record of sessions, days with play and foreground seconds. Construction loads it,
 * opens a session under today's day record and saves. SaveAccumulatedData closes the books when
 * play stops: it stamps the close time, moves the seconds since _startDateTime into the totals,
 * ends the session and saves once. SetStartDateTime has to run when play resumes, or the time away
 * is counted as played.
 */
#include "services/retention/retention_data_manager.h"

#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

// A fresh record starts at day 1 with its close time set to now, so an IncrementSessionCount on
// the same date leaves DaysInGame at 1.
RetentionData::RetentionData()
    : RetentionData({.LastCloseTimeTicks = Clock::Now(), .FirstStartDateTics = Clock::Now(), .DaysInGame = 1}) {}

RetentionData::RetentionData(const RetentionDataSaveFormat& saved)
    : FirstStartDate(saved.FirstStartDateTics),
      SessionCount(saved.SessionCount),
      LastCloseTime(saved.LastCloseTimeTicks),
      LifeTimeSeconds(saved.LifeTimeSeconds),
      SessionLifeTimeSeconds(saved.SessionLifeTimeSeconds),
      DaysInGame(saved.DaysInGame),
      UserDataGeneratingAppVersion(saved.UserDataGeneratingAppVersion),
      ScenesRetentionData(saved.ScenesRetentionDataLocal),
      DaysRetentionData(saved.DaysRetentionData) {
    if (UserDataGeneratingAppVersion.empty()) UserDataGeneratingAppVersion = Device::AppVersion();
    // Only an empty list is filled, with one zero entry for each location; saved durations are
    // kept as they are.
    if (!ScenesRetentionData.empty()) return;
    for (const auto location : EnumValues<GameLocation>()) ScenesRetentionData.push_back({location});
}

RetentionDataSaveFormat RetentionData::ToSaveFormat() const {
    // Filled by position, so the order must match the fields of RetentionDataSaveFormat. Several
    // neighbours share a type, and swapping them would still compile.
    return {SessionCount.Value(),         LifeTimeSeconds.Value(), SessionLifeTimeSeconds.Value(),
            LastCloseTime.Value(),        FirstStartDate,          DaysInGame.Value(),
            UserDataGeneratingAppVersion, ScenesRetentionData,     DaysRetentionData};
}

const SceneRetentionData* RetentionData::GetSceneRetentionData(GameLocation location) const {
    const auto found = std::ranges::find(ScenesRetentionData, location, &SceneRetentionData::Location);
    return found == ScenesRetentionData.end() ? nullptr : &*found;
}

// The pointer leads into the vector, so adding a day makes it invalid.
DayRetentionData* RetentionData::FindToday() {
    const DateTime today = Clock::Now().Date();
    const auto found = std::ranges::find_if(
        DaysRetentionData, [today](const DayRetentionData& day) { return day.DayStartDayTimeTicks.Date() >= today; });
    return found == DaysRetentionData.end() ? nullptr : &*found;
}

bool RetentionData::StartSession() {
    const DateTime now = Clock::Now();
    const bool isNewDay = !FindToday();
    if (isNewDay) DaysRetentionData.push_back({.DayStartDayTimeTicks = now});
    // Looked up again because the push above may have moved the records. The session starts with
    // its finish equal to its start, so IsValid is false until FinishSession sets a later time.
    FindToday()->DaySessionsRetentionData.push_back({now, now});
    return isNewDay;
}

void RetentionData::FinishSession() {
    const DateTime now = Clock::Now();
    const DateTime midnight = now.Date();
    const auto finishLastSession = [](DayRetentionData& day, DateTime time) {
        if (!day.DaySessionsRetentionData.empty()) day.DaySessionsRetentionData.back().FinishDateTimeTicks = time;
    };
    // A session from 23:50 to 00:10 is split: the old day's part ends at 23:59:59, and a new day
    // gets a session from 00:00 to 00:10.
    if (!FindToday()) {
        // The game stayed open past midnight.
        if (!DaysRetentionData.empty()) finishLastSession(DaysRetentionData.back(), midnight.AddSeconds(-1));
        DaysRetentionData.push_back({{{midnight, midnight}}, midnight});
    }
    finishLastSession(*FindToday(), now);
}

RetentionDataManager::RetentionDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "RetentionDataManager", .oldNames = {"RetentionData"}}),
      _startDateTime(Clock::Now()) {
    LoadData();
    // Read from the loaded record, before any later close time can replace it.
    _lastOnGameplayTime = Data().LastCloseTime.Value();
    // The answer is kept, since the day record exists from here on and a second look would find
    // it.
    _isNewDay = LocalData().StartSession();
    SaveData();
}

int64_t RetentionDataManager::GetSessionTimeSeconds() const {
    // Whole division drops the fraction: 59.9 seconds count as 59.
    return (Clock::Now() - _startDateTime).Ticks() / TimeSpan::kTicksPerSecond;
}

void RetentionDataManager::AddSceneRetentionDuration(GameLocation location, TimeSpan duration) {
    // The lookup is const, but the record it searches is this manager's own and may be changed.
    auto* scene = const_cast<SceneRetentionData*>(LocalData().GetSceneRetentionData(location));
    if (!scene) return DebugLogUtil.LogError(Format("{0} currentSceneRetentionData is not found!", location));
    scene->SessionDuration += duration.TotalSeconds();
    SaveData();
}

void RetentionDataManager::SetLastInGameplayTime() {
    _lastOnGameplayTime = Clock::Now();
}

void RetentionDataManager::IncrementSessionCount() {
    RetentionData& data = LocalData();
    data.SessionCount = data.SessionCount.Value() + 1;
    // Compares calendar dates, not elapsed hours: closing at 23:50 and returning at 00:10 adds a
    // day, and returning after four days also adds just one. It must run before
    // SetLastCloseTimeTicks moves the close time to today.
    if (Clock::Now().Date() > data.LastCloseTime.Value().Date()) data.DaysInGame = data.DaysInGame.Value() + 1;
    SaveData();
}

void RetentionDataManager::SetStartDateTime() {
    _startDateTime = Clock::Now();
}

void RetentionDataManager::SetLifeTimeData() {
    RetentionData& data = LocalData();
    const int64_t seconds = GetSessionTimeSeconds();
    data.LifeTimeSeconds = data.LifeTimeSeconds.Value() + seconds;
    data.SessionLifeTimeSeconds = data.SessionLifeTimeSeconds.Value() + seconds;
    // Restarts the count, so that a second call adds only the seconds since this one and
    // GetLifeTimeSeconds doesn't count them twice. Saving is left to the caller.
    SetStartDateTime();
}

void RetentionDataManager::SetLastCloseTimeTicks() {
    LocalData().LastCloseTime = Clock::Now();
}

void RetentionDataManager::ResetSessionLifeTimeSeconds() {
    LocalData().SessionLifeTimeSeconds = 0;
    SaveData();
}

void RetentionDataManager::SaveAccumulatedData() {
    SetLastCloseTimeTicks();
    SetLifeTimeData();
    LocalData().FinishSession();
    // The one save for the three steps above, none of which saves by itself.
    SaveData(true, true);
}

}  // namespace Tidewater
