/*
 * Loads a board's level record, fits it to the board's level table and saves it after gains and
 * level-ups. The level is checked before the maximums, because those are looked up by level.
 * Without a table experience is still recorded, but the maximums stay as loaded and the level
 * cannot rise.
 */
#include "economy/levels/progress_data_manager.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

ProgressDataManager::ProgressDataManager(IDataManager& store, const std::string& gameName,
                                         const IUserProgressServerData* serverData)
    : BaseDataManager(store, {"ProgressDataManager",
                              gameName,
                              {"ProgressData", "CustomProgressDataManager", "CustomProgressDataManager_" + gameName}}),
      _gameName(gameName),
      _serverData(serverData) {
    LoadData();
    CheckSavedLevel();
    CheckLevelData();
    for (auto& line : LocalData().ProgressItemsData) line.SessionLocal = 0;
}

void ProgressDataManager::CheckSavedLevel() {
    const int level = Data().Level().Value();
    // MaxLevel itself is a valid level, the top, though the table has no row for it. With a top of
    // 50, a saved 57 becomes 50 and -3 becomes 0.
    const int top = _serverData ? _serverData->MaxLevel() : kHighestLevel;
    if (level >= 0 && level <= top) return;
    const int sound = std::clamp(level, 0, top);
    DebugLogUtil.LogError(Format("The saved level {0} lies outside 0 to {1}, and is taken as {2}", level, top, sound));
    LocalData().LevelLocal = sound;
    SaveData();
}

void ProgressDataManager::ResetData() {
    BaseDataManager::ResetData();
    CheckLevelData();
}

bool ProgressDataManager::IsMaxLevel() const {
    return _serverData && Data().Level().Value() >= _serverData->MaxLevel();
}

bool ProgressDataManager::IncrementProgress(ProgressType progressType, double amount, bool isChangeActive) {
    auto& lines = LocalData().ProgressItemsData;
    const auto line = std::ranges::find(lines, progressType, &ProgressItemData::ProgressType);
    if (line == lines.end()) throw std::out_of_range("progressType");
    const bool isMoved = line->IncrementProgress(amount, isChangeActive);
    DebugLogUtil.Log(Data().ToString());
    // Saved even when nothing moved, as the amount then waits in the archive.
    SaveData();
    return isMoved;
}

void ProgressDataManager::CheckLevelData() {
    if (!_serverData || IsMaxLevel()) return;
    const int level = Data().Level().Value();
    for (auto& line : LocalData().ProgressItemsData)
        line.MaxLocal = _serverData->GetXpByLevel(level) * _serverData->GetProgressPercent(line.ProgressType, level);
}

bool ProgressDataManager::LevelUp() {
    if (!_serverData || IsMaxLevel()) return false;
    // The level is read here before it rises. The lines get the maximums of the new level from
    // CheckLevelData, which must therefore come after.
    LocalData().LevelUp(_serverData->GetXpByLevel(Data().Level().Value()));
    CheckLevelData();
    SaveData();
    return true;
}

// LevelUp leaves the start time alone, so the length of the level just left can still be read
// until this is called.
void ProgressDataManager::ResetProgressDurationTimer() {
    LocalData().StartDateTime = Clock::Now();
    SaveData();
}

std::unique_ptr<ProgressDataManager> ProgressDataManagersContainer::GetNewDataManager(const std::string& gameName) {
    return std::make_unique<ProgressDataManager>(_store, gameName, _getServerData(gameName));
}

}  // namespace Tidewater
