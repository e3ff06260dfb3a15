// The saved units of each board, and the questions that tasks, offers and events ask about them, whether or not the
// board is open. The questions see only interactable units: none under a layer, in a box or in a bubble. Levels are
// zero-based.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "core/saves/data_managers_container.h"
#include "core/saves/data_recovery.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

class IBoardElementsDataManagersContainer;

struct StorableAssetDataContainer {
    MergeableStorableDataList StorableAssetData;
};
BOOST_DESCRIBE_STRUCT(StorableAssetDataContainer, (), (StorableAssetData))

// A unit on the board that produces some type: by dropping it, or, with no drop type, by turning into it.
struct BoardUnitGenerator {
    MergeableStorableDataPtr Unit;
    std::optional<Tidewater::DropType> DropType;
};

class IBoardDataManager : public IItemNameHandler {
public:
    virtual const StorableAssetDataContainer& Data() const = 0;
    // A negative level counts every level.
    virtual bool HasEnoughUnit(UnitType unitType, int level, int count) const = 0;
    // Takes one unit out of the record, for a board that is not open.
    virtual bool TryRemoveUnit(const ElementItemCountingServerData& unitData) = 0;
    virtual int GetUnitsCount(UnitType unitType, int level) const = 0;
    virtual MergeableStorableDataList GetUnits(UnitType unitType) const = 0;
    virtual std::vector<BoardUnitGenerator> GetUnitGenerators(UnitType unitType, int targetLevel) const = 0;
    virtual MergeableStorableDataList GetInteractableUnits() const = 0;
    // How many of the generator's charges can be expected to give that type.
    virtual int GetValidDropsCount(const MergeableStorableData& generator, UnitType unitType, int targetLevel,
                                   std::optional<DropType> dropType) const = 0;
    // 0 when there is none.
    virtual int GetUnitHighestLevel(UnitType unitType) const = 0;
    virtual MergeableStorableDataList GetAllActiveGenerators() const = 0;
    virtual void ResetBoard() = 0;
};

class BoardDataManager final : public MainDataManager<StorableAssetDataContainer>,
                               public IBoardDataManager,
                               public IDataChangeCondition {
public:
    BoardDataManager(const IBoardElementsDataManagersContainer& elements, std::string gameName,
                     std::vector<std::string> oldNames = {});

    // The record always takes the units (nulls are skipped), but is written at most once a second unless forced. A
    // change that is held back is written when its second is up.
    void UpdateBoardState(MergeableStorableDataList units, bool isForce);
    // A saved unit that the tables in use do not define stays in the record, off the board, until they do.
    void KeepUnplaced(MergeableStorableDataPtr unit);
    void SaveAccumulatedData() {
        _isChangeHeldBack = false;
        SaveData(true, true);
    }

    const std::string& ItemName() const override { return _itemName; }
    const StorableAssetDataContainer& Data() const override { return MainDataManager::Data(); }
    bool HasEnoughUnit(UnitType unitType, int level, int count) const override;
    bool TryRemoveUnit(const ElementItemCountingServerData& unitData) override;
    int GetUnitsCount(UnitType unitType, int level) const override;
    MergeableStorableDataList GetUnits(UnitType unitType) const override;
    std::vector<BoardUnitGenerator> GetUnitGenerators(UnitType unitType, int targetLevel) const override;
    MergeableStorableDataList GetInteractableUnits() const override;
    int GetValidDropsCount(const MergeableStorableData& generator, UnitType unitType, int targetLevel,
                           std::optional<DropType> dropType) const override;
    int GetUnitHighestLevel(UnitType unitType) const override;
    MergeableStorableDataList GetAllActiveGenerators() const override;
    void ResetBoard() override;
    // Whether the board shows that the player is past the opening.
    bool IsConditionValid() const override;

private:
    void WriteNow();

    const IBoardElementsDataManagersContainer& _elements;
    std::string _itemName;
    DateTime _lastSaveTime;
    bool _isChangeHeldBack = false;
    WaitHandle _heldBackSave;
    MergeableStorableDataList _unplaced;
};

class IBoardDataManagersContainer {
public:
    virtual ~IBoardDataManagersContainer() = default;
    // The empty name is the main board. A board's record is loaded when it is first asked for.
    virtual IBoardDataManager& GetDataManager(const std::string& gameName = {}) = 0;
    // Both look only at the boards asked for so far.
    virtual std::vector<IBoardDataManager*> All() const = 0;
    virtual int GetUnitHighestLevel(UnitType unitType) const = 0;
};

class BoardDataManagersContainer final : public DataManagersContainer<BoardDataManager, IBoardDataManager>,
                                         public IBoardDataManagersContainer {
public:
    BoardDataManagersContainer(IDataManager& store, const IBoardElementsDataManagersContainer& elements,
                               std::string defaultItemName = kDefaultGameName);

    IBoardDataManager& GetDataManager(const std::string& gameName = {}) override {
        return GetDataManagerLocal(gameName);
    }
    std::vector<IBoardDataManager*> All() const override { return DataManagersContainer::All(); }
    int GetUnitHighestLevel(UnitType unitType) const override;
    void SaveAccumulatedData();

private:
    std::unique_ptr<BoardDataManager> GetNewDataManager(const std::string& gameName) override;

    IDataManager& _store;
    const IBoardElementsDataManagersContainer& _elements;
    std::string _defaultGameName;
};

}  // namespace Tidewater
