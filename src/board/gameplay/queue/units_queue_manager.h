// Units given outside the board wait here, in one saved queue for each game, until the player releases them, oldest
// first, onto the board that is shown. The empty game name is the main board.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "board/engine/units/units_queue.h"
#include "core/saves/data_managers_container.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

class IBoardElementsDataManagersContainer;
class IFramesManager;
class ISoundManager;

struct UnitsQueueDataItem {
    std::vector<ElementItemCountingServerData> QueuedUnitsData;
};
BOOST_DESCRIBE_STRUCT(UnitsQueueDataItem, (), (QueuedUnitsData))

class UnitsQueueDataManager final : public BaseDataManager<UnitsQueueDataItem>, public IItemNameHandler {
public:
    UnitsQueueDataManager(IDataManager& store, std::string gameName);

    const std::string& ItemName() const override { return _itemName; }
    void AddUnitToQueue(const ElementItemCountingServerData& entry);
    void RemoveFirstUnit();
    std::optional<ElementItemCountingServerData> GetFirstElement() const;

private:
    std::string _itemName;
};

class UnitsQueueDataManagersContainer final : public DataManagersContainer<UnitsQueueDataManager> {
public:
    explicit UnitsQueueDataManagersContainer(IDataManager& store)
        : DataManagersContainer(kDefaultGameName), _store(store) {}

private:
    std::unique_ptr<UnitsQueueDataManager> GetNewDataManager(const std::string& gameName) override;

    IDataManager& _store;
};

// For the board that is shown, which attaches itself with Init and detaches with Dispose.
class IUnitsQueueExtraManager : public IUnitsQueueManager {
public:
    virtual void Init(IFramesManager& framesManager, Fn<void(MergeableStorableDataPtr)> unitGenerateAction) = 0;
    virtual void Dispose() = 0;
};

class UnitsQueueManager final : public Object, public IUnitsQueueExtraManager {
public:
    UnitsQueueManager(IDataManager& store, ISoundManager& soundManager,
                      const IBoardElementsDataManagersContainer& elements)
        : _soundManager(soundManager), _elements(elements), _queues(store) {}

    void Init(IFramesManager& framesManager, Fn<void(MergeableStorableDataPtr)> unitGenerateAction) override;
    void Dispose() override;
    std::optional<ElementItemCountingServerData> GetFirstUnit(const std::string& gameName = {}) override;
    void GenerateUnitFromQueue(const std::string& gameName = {}) override;
    int GetUnitsCount(const std::string& gameName = {}) override;
    const ISafeAction<>& OnUnitGenerate() const override { return _onUnitGenerate; }
    const ISafeAction<>& OnUnitAdded() const override { return _onUnitAdded; }
    void AddUnit(UnitType unitType, int level, const std::string& gameName = {}) override;

    // An event empties its own queue through this when it ends.
    UnitsQueueDataManagersContainer& DataManagersContainer() { return _queues; }

private:
    void DropUndefined(UnitsQueueDataManager& queue, const ElementItemCountingServerData& entry);

    ISoundManager& _soundManager;
    const IBoardElementsDataManagersContainer& _elements;
    Fn<void(MergeableStorableDataPtr)> _unitGenerateAction;
    Ref<IFramesManager> _framesManager;
    SafeAction<> _onUnitGenerate;
    SafeAction<> _onUnitAdded;
    UnitsQueueDataManagersContainer _queues;
};

}  // namespace Tidewater
