/*
 * Keeps the highest level seen for each unit type and passes reported levels on to a callback.
 * Construction loads the record, replays its levels above 0 to the callback, then reports the
 * units of the boards asked for so far.
 */
#include "board/engine/saves/last_unlocked_elements.h"

#include <algorithm>

#include "board/engine/saves/board_data_manager.h"

namespace Tidewater {

LastUnlockedElementsDataItem::LastUnlockedElementsDataItem() {
    for (UnitType type : EnumValues<UnitType>()) LasUnlockedLevels[type] = 0;
}

KeystoneLastUnlockedElementsDataManager::KeystoneLastUnlockedElementsDataManager(
    IDataManager& store, const IBoardDataManagersContainer& boards, Fn<void(UnitType, int)> tellCollection)
    : BaseDataManager(store, {"KeystoneLastUnlockedElementsDataManager", "LastUnlockedElementsData"}),
      _tellCollection(std::move(tellCollection)) {
    LoadData();
    for (const auto& [type, level] : Data().LasUnlockedLevels) {
        if (level > 0) _tellCollection(type, level);
    }
    for (const IBoardDataManager* board : boards.All()) {
        for (const auto& unit : board->Data().StorableAssetData) {
            // A unit in a bubble counts; one under a layer or in a box does not.
            if (!unit->HasLayer.Value() && !unit->IsInBox.Value())
                TryIncreaseLastUnlockedLevel(unit->UnitType, unit->Level);
        }
    }
}

void KeystoneLastUnlockedElementsDataManager::TryIncreaseLastUnlockedLevel(UnitType unitType, int level) {
    _tellCollection(unitType, level);
    int& stored = LocalData().LasUnlockedLevels[unitType];
    // With 4 stored, a report of 2 leaves 4.
    stored = std::max(stored, level);
}

}  // namespace Tidewater
