/*
 * Keeps the saved queues of scripted units, in one record for each generator id. Units are
 * appended by SetNewDropData or moved over by MergeDropData, and TryGetDropElement takes them from
 * the front, dropping a record once both its queues are empty. Each public change ends in
 * SaveData. Records lie in a vector, so adding or removing one can invalidate references to the
 * others.
 */
#include "board/gameplay/drops/ftue_drop_data_manager.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

template <class Items>
std::string Lines(const Items& items) {
    std::string text;
    for (const auto& item : items) text += item.ToString() + "\n";
    return text;
}

void Append(FTUEDropQueueLocalData& queue, const std::vector<ElementItemCountingServerData>& elements) {
    queue.QueuedItems.insert(queue.QueuedItems.end(), elements.begin(), elements.end());
}

}  // namespace

std::string FTUEDropQueueLocalData::ToString() const {
    return Format("DropType -> {0}\nQueuedItems\n{1}", DropType, Lines(QueuedItems));
}

FTUEDropQueueLocalData& UnitFTUEDropLocalData::GetFTUEDropQueueLocalDataByType(DropType dropType) {
    const auto found = std::ranges::find(QueuedItems, dropType, &FTUEDropQueueLocalData::DropType);
    // Adding a queue can move the others, so a reference from an earlier call must not be used
    // after this one.
    return found != QueuedItems.end() ? *found : QueuedItems.emplace_back(FTUEDropQueueLocalData{dropType});
}

int UnitFTUEDropLocalData::QueuedCount(DropType dropType) const {
    const auto found = std::ranges::find(QueuedItems, dropType, &FTUEDropQueueLocalData::DropType);
    // A missing queue counts as empty and is not added, which lets this work on const data.
    return found == QueuedItems.end() ? 0 : static_cast<int>(found->QueuedItems.size());
}

std::string UnitFTUEDropLocalData::ToString() const {
    return Format("UniqueId->{0}\nQueuedItemsLocal\n{1}", UniqueId, Lines(QueuedItems));
}

const UnitFTUEDropLocalData* FTUEDropLocalData::Find(const std::string& uniqueId) const {
    const auto found = std::ranges::find(GeneratorsData, uniqueId, &UnitFTUEDropLocalData::UniqueId);
    // The pointer holds until a record is added or removed.
    return found == GeneratorsData.end() ? nullptr : &*found;
}

std::string FTUEDropLocalData::ToString() const {
    return Format("\nLastCheckedTasksCount -> {0}\nDroppedElementsCountInCurrentStep -> {1}\nGeneratorsDataLocal\n{2}",
                  LastCheckedTasksCount, DroppedElementsCountInCurrentStep, Lines(GeneratorsData));
}

FTUEDropDataManager::FTUEDropDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "FTUEDropDataManager", .oldNames = {"FTUEDropData"}}) {
    LoadData();
}

UnitFTUEDropLocalData& FTUEDropDataManager::GetOrAdd(const std::string& id) {
    auto& records = LocalData().GeneratorsData;
    const auto found = std::ranges::find(records, id, &UnitFTUEDropLocalData::UniqueId);
    // The new record starts with two empty queues, from the member's default.
    return found != records.end() ? *found : records.emplace_back(UnitFTUEDropLocalData{id});
}

void FTUEDropDataManager::TryRemoveDropData(const UnitFTUEDropLocalData& record, bool isForce) {
    // Unless forced, a record stays while either queue holds a unit.
    if (!isForce && record.QueuedCount(DropType::DoubleClick) + record.QueuedCount(DropType::EmptyCell) > 0) return;
    auto& records = LocalData().GeneratorsData;
    // The index comes from the address, so the record must be an element of this very vector and
    // not a copy. After the erase the caller's reference is no longer valid.
    records.erase(records.begin() + (&record - records.data()));
}

std::optional<ElementItemCountingServerData> FTUEDropDataManager::TryGetDropElement(const std::string& id,
                                                                                    DropType dropType) {
    // Looks through the const data first, so that asking about a generator without queued units
    // neither adds a record nor saves.
    if (const auto* known = Data().Find(id); !known || known->QueuedCount(dropType) == 0) return std::nullopt;
    UnitFTUEDropLocalData& record = GetOrAdd(id);
    auto& queue = record.GetFTUEDropQueueLocalDataByType(dropType).QueuedItems;
    // Copied before the erase, and before the record itself may be removed; neither queue nor
    // record may be used after that.
    const ElementItemCountingServerData next = queue.front();
    queue.erase(queue.begin());
    TryRemoveDropData(record, false);
    ++LocalData().DroppedElementsCountInCurrentStep;
    SaveData();
    return next;
}

void FTUEDropDataManager::SetNewDropData(const std::string& id, DropType dropType,
                                         const std::vector<ElementItemCountingServerData>& elements) {
    Append(GetOrAdd(id).GetFTUEDropQueueLocalDataByType(dropType), elements);
    SaveData();
}

void FTUEDropDataManager::MergeDropData(const std::string& sourceId, const std::string& donorId) {
    const UnitFTUEDropLocalData* donor = Data().Find(donorId);
    if (!donor) return;
    // Copied because the donor's record is erased next, and GetOrAdd may then move the remaining
    // ones. With A and B queued at the source and C at the donor, the source ends with A, B, C.
    const auto donorQueues = donor->QueuedItems;
    TryRemoveDropData(*donor, true);
    UnitFTUEDropLocalData& source = GetOrAdd(sourceId);
    for (const auto& queue : donorQueues)
        Append(source.GetFTUEDropQueueLocalDataByType(queue.DropType), queue.QueuedItems);
    SaveData();
}

void FTUEDropDataManager::SetLastCheckedTasksCount(int count) {
    LocalData().LastCheckedTasksCount = count;
    // The count of drops starts again with each new step.
    LocalData().DroppedElementsCountInCurrentStep = 0;
    SaveData();
}

void FTUEDropDataManager::SetRechargeModePassedState(bool state) {
    LocalData().HasRechargeModePassed = state;
    SaveData();
}

}  // namespace Tidewater
