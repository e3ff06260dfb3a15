// The saved queues of scripted drops: two for each generator that has any, found by the generator's unique id.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

struct FTUEDropQueueLocalData {
    std::string ToString() const;

    Tidewater::DropType DropType{};
    // The next one first.
    std::vector<ElementItemCountingServerData> QueuedItems;
};
BOOST_DESCRIBE_STRUCT(FTUEDropQueueLocalData, (), (DropType, QueuedItems))

struct UnitFTUEDropLocalData {
    // Adds the queue, should a saved record lack it.
    FTUEDropQueueLocalData& GetFTUEDropQueueLocalDataByType(DropType dropType);
    int QueuedCount(DropType dropType) const;
    std::string ToString() const;

    std::string UniqueId;
    std::vector<FTUEDropQueueLocalData> QueuedItems{{DropType::DoubleClick}, {DropType::EmptyCell}};
};
BOOST_DESCRIBE_STRUCT(UnitFTUEDropLocalData, (), (UniqueId, QueuedItems))

struct FTUEDropLocalData {
    const UnitFTUEDropLocalData* Find(const std::string& uniqueId) const;
    std::string ToString() const;

    // How many tasks were completed at the last refill, and how many queued units have dropped since.
    int LastCheckedTasksCount = -1;
    int DroppedElementsCountInCurrentStep = 0;
    std::vector<UnitFTUEDropLocalData> GeneratorsData;
    bool HasRechargeModePassed = false;
};
BOOST_DESCRIBE_STRUCT(FTUEDropLocalData, (),
                      (LastCheckedTasksCount, DroppedElementsCountInCurrentStep, GeneratorsData, HasRechargeModePassed))

class FTUEDropDataManager final : public BaseDataManager<FTUEDropLocalData> {
public:
    explicit FTUEDropDataManager(IDataManager& store);

    // Takes the next unit out of the queue.
    std::optional<ElementItemCountingServerData> TryGetDropElement(const std::string& id, DropType dropType);
    // Appends to the queue.
    void SetNewDropData(const std::string& id, DropType dropType,
                        const std::vector<ElementItemCountingServerData>& elements);
    // The donor's units go behind those of the source.
    void MergeDropData(const std::string& sourceId, const std::string& donorId);
    void SetLastCheckedTasksCount(int count);
    void SetRechargeModePassedState(bool state);

private:
    UnitFTUEDropLocalData& GetOrAdd(const std::string& id);
    void TryRemoveDropData(const UnitFTUEDropLocalData& record, bool isForce);
};

}  // namespace Tidewater
