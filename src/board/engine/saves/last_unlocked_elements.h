// The highest zero-based level of each unit type that the player has ever had. It is also the road by which
// discoveries reach the collection. Raises stay in memory until the app pauses.
#pragma once

#include <map>

#include "board/engine/unit_type.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

class IBoardDataManagersContainer;

struct LastUnlockedElementsDataItem {
    // Every type, at 0.
    LastUnlockedElementsDataItem();

    std::map<UnitType, int> LasUnlockedLevels;
};
BOOST_DESCRIBE_STRUCT(LastUnlockedElementsDataItem, (), (LasUnlockedLevels))

class IKeystoneLastUnlockedElementsDataManager {
public:
    virtual ~IKeystoneLastUnlockedElementsDataManager() = default;
    virtual const LastUnlockedElementsDataItem& Data() const = 0;
    virtual void TryIncreaseLastUnlockedLevel(UnitType unitType, int level) = 0;
};

class KeystoneLastUnlockedElementsDataManager final : public BaseDataManager<LastUnlockedElementsDataItem>,
                                                      public IKeystoneLastUnlockedElementsDataManager {
public:
    // `tellCollection` is the collection's TryIncreaseLastUnlockedLevel. It hears the saved levels now, and then every
    // level that is reported, new or not.
    KeystoneLastUnlockedElementsDataManager(IDataManager& store, const IBoardDataManagersContainer& boards,
                                            Fn<void(UnitType, int)> tellCollection);

    const LastUnlockedElementsDataItem& Data() const override { return BaseDataManager::Data(); }
    void TryIncreaseLastUnlockedLevel(UnitType unitType, int level) override;
    int GetUnitLastUnlockedLevel(UnitType unitType) { return LocalData().LasUnlockedLevels[unitType]; }
    void SaveAccumulatedData() { SaveData(true, true); }

private:
    Fn<void(UnitType, int)> _tellCollection;
};

}  // namespace Tidewater
