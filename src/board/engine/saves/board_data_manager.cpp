/*
 * Keeps the stored units of one board, answers questions about them, and limits how often board
 * changes are written. A change within a second of the last timed write stays in memory until a
 * timer writes it, unless it is forced. Most questions look at interactable units only. The
 * container creates a manager for each game name and first moves the main board's old entry to
 * where that manager can load it.
 */
#include "board/engine/saves/board_data_manager.h"

#include <algorithm>

#include "board/engine/elements/board_elements_container.h"
#include "platform/runtime/format.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

constexpr double kSaveIntervalSeconds = 1;
// Where an earlier version kept the main board, inside the common store.
constexpr const char* kOldStoreEntry = "BoardData";
// The level of the first toolbox that generates, which the opening has the player make.
constexpr int kWorkingToolboxLevel = 3;

}  // namespace

BoardDataManager::BoardDataManager(const IBoardElementsDataManagersContainer& elements, std::string gameName,
                                   std::vector<std::string> oldNames)
    : MainDataManager({"BoardDataManager", gameName, std::move(oldNames)}),
      _elements(elements),
      _itemName(std::move(gameName)) {
    LoadData();
}

// Units are compared as pointers: the same unit is kept once, while two separate units with equal
// content are both kept.
void BoardDataManager::KeepUnplaced(MergeableStorableDataPtr unit) {
    if (std::ranges::find(_unplaced, unit) == _unplaced.end()) _unplaced.push_back(std::move(unit));
}

void BoardDataManager::UpdateBoardState(MergeableStorableDataList units, bool isForce) {
    // The searches below use every entry without a null check, so none may be stored.
    std::erase(units, nullptr);
    // The new list replaces the stored one entirely, so units without a place must be added each
    // time or they would be lost.
    units.insert(units.end(), _unplaced.begin(), _unplaced.end());
    LocalData().StorableAssetData = std::move(units);
    const double sinceLastSave = (Clock::Now() - _lastSaveTime).TotalSeconds();
    if (isForce || sinceLastSave > kSaveIntervalSeconds) return WriteNow();
    // A change 0.3 seconds after a write sets the timer to 0.7. Another at 0.6 finds it pending
    // and only replaces the data, so the one write at 1 second holds the latest state.
    _isChangeHeldBack = true;
    // Or the board would wait for its next change, and a killed game would lose what it has held back however long
    // ago that was: the drops that the energy paid for, and the units that came from the queue.
    if (!_heldBackSave.IsPending()) {
        // The clamp matters when the clock is set back: an hour back would otherwise mean a wait
        // of over an hour.
        _heldBackSave =
            Schedule::AfterRealtime(std::clamp(kSaveIntervalSeconds - sinceLastSave, 0.0, 1.0), Bind([this] {
                                        // A forced write in the meantime clears the flag, and the
                                        // timer then has nothing left to do.
                                        if (_isChangeHeldBack) WriteNow();
                                    }));
    }
}

void BoardDataManager::WriteNow() {
    _isChangeHeldBack = false;
    SaveData();
    _lastSaveTime = Clock::Now();
}

void BoardDataManager::ResetBoard() {
    // Otherwise the next UpdateBoardState would put these units back on the cleared board.
    _unplaced.clear();
    LocalData().StorableAssetData.clear();
    SaveData();
}

// Takes away one unit, the first interactable match, and saves at once without regard to the
// interval. If none matches, nothing is changed or saved.
bool BoardDataManager::TryRemoveUnit(const ElementItemCountingServerData& unitData) {
    auto& units = LocalData().StorableAssetData;
    const auto found = std::ranges::find_if(units, [&](const auto& unit) {
        return unit->IsInteractable() && unit->Matches(unitData.UnitType, unitData.UnitLevel());
    });
    if (found == units.end()) {
        DebugLogUtil.LogWarning(Format("Can't find unit in data {0} lvl {1}", unitData.UnitType, unitData.UnitLevel()));
        return false;
    }
    units.erase(found);
    SaveData();
    return true;
}

MergeableStorableDataList BoardDataManager::GetInteractableUnits() const {
    // The list is a copy, so erasing from it leaves the stored list whole, but its entries still
    // point to the stored units.
    MergeableStorableDataList units = Data().StorableAssetData;
    std::erase_if(units, [](const auto& unit) { return !unit->IsInteractable(); });
    return units;
}

MergeableStorableDataList BoardDataManager::GetUnits(UnitType unitType) const {
    MergeableStorableDataList units;
    for (const auto& unit : Data().StorableAssetData) {
        if (unit->UnitType == unitType && unit->IsInteractable()) units.push_back(unit);
    }
    return units;
}

// The level must match exactly, so a negative one is no wildcard here as it is in HasEnoughUnit.
int BoardDataManager::GetUnitsCount(UnitType unitType, int level) const {
    return static_cast<int>(std::ranges::count(GetUnits(unitType), level, &MergeableStorableData::Level));
}

// A negative level stands for any level. With units at levels 0, 2 and 2, asking for two of level
// 2 or three of level -1 succeeds, and asking for two of level 0 fails.
bool BoardDataManager::HasEnoughUnit(UnitType unitType, int level, int count) const {
    return (level < 0 ? std::ssize(GetUnits(unitType)) : GetUnitsCount(unitType, level)) >= count;
}

// Gives 0 both when there is no such unit and when the best one is at level 0, so it cannot tell
// whether the board has one.
int BoardDataManager::GetUnitHighestLevel(UnitType unitType) const {
    int highest = 0;
    for (const auto& unit : GetUnits(unitType)) highest = std::max(highest, unit->Level);
    return highest;
}

MergeableStorableDataList BoardDataManager::GetAllActiveGenerators() const {
    MergeableStorableDataList units = GetInteractableUnits();
    std::erase_if(units, [](const auto& unit) { return !unit->HasAnyDropCount(); });
    return units;
}

// Lists each interactable unit at most once, with the drop type of the first source that fits.
std::vector<BoardUnitGenerator> BoardDataManager::GetUnitGenerators(UnitType unitType, int targetLevel) const {
    const auto sources = _elements.GetItemSources(unitType, targetLevel, false, true);
    std::vector<BoardUnitGenerator> generators;
    for (const auto& unit : GetInteractableUnits()) {
        const auto source = std::ranges::find_if(sources, [&](const ElementSource& candidate) {
            // A source listed at level 3 is met by a unit of level 3 or 5, but not by one of level
            // 2.
            return candidate.Type == unit->UnitType && candidate.Level <= unit->Level;
        });
        if (source != sources.end()) generators.push_back({unit, source->DropType});
    }
    return generators;
}

int BoardDataManager::GetValidDropsCount(const MergeableStorableData& generator, UnitType unitType, int targetLevel,
                                         std::optional<DropType> dropType) const {
    if (!dropType) return 0;
    const DropsData& drops = _elements.GetBoardElementData(generator.UnitType, generator.Level).GetDropsData(*dropType);
    // The product is cut down to a whole number: a value of 0.4 over 7 drops is 2.8 and counts as
    // 2.
    return static_cast<int>(drops.GetSignificanceValue(unitType, targetLevel) *
                            generator.GetMergeableDropData(*dropType).DropsCount);
}

bool BoardDataManager::IsConditionValid() const {
    // Only interactable toolboxes count, so a locked one of this level does not meet the
    // condition.
    return GetUnitHighestLevel(UnitType::GardeningToolbox) >= kWorkingToolboxLevel;
}

// The base is built first and receives a copy of the name, which leaves the original to be moved
// into the last member.
BoardDataManagersContainer::BoardDataManagersContainer(IDataManager& store,
                                                       const IBoardElementsDataManagersContainer& elements,
                                                       std::string defaultItemName)
    : DataManagersContainer(defaultItemName),
      _store(store),
      _elements(elements),
      _defaultGameName(std::move(defaultItemName)) {}

std::unique_ptr<BoardDataManager> BoardDataManagersContainer::GetNewDataManager(const std::string& gameName) {
    std::vector<std::string> oldNames;
    if (gameName == _defaultGameName && _store.Contains(kOldStoreEntry)) {
        // The copy is made before the store's entry is blanked, and both come before the manager
        // is created, because its constructor loads the data at once.
        Preferences::SetString(kOldStoreEntry, _store.GetDataValue(kOldStoreEntry));
        _store.SetDataValue(kOldStoreEntry, "", true);
        oldNames.push_back(kOldStoreEntry);
    }
    return std::make_unique<BoardDataManager>(_elements, gameName, std::move(oldNames));
}

// The best level over the boards held in DataManagers, and 0 if there are none.
int BoardDataManagersContainer::GetUnitHighestLevel(UnitType unitType) const {
    int highest = 0;
    for (const auto& board : DataManagers) highest = std::max(highest, board->GetUnitHighestLevel(unitType));
    return highest;
}

void BoardDataManagersContainer::SaveAccumulatedData() {
    for (const auto& board : DataManagers) board->SaveAccumulatedData();
}

}  // namespace Tidewater
