/*
 * Keeps a saved first-in, first-out list of units for each game name and hands its front entry to
 * the board that is attached. Adding and counting go straight to the data manager of that game and
 * work without a board. Generating needs Init first: it turns the front entry into unit data,
 * passes that to the board's action and then removes the entry. Showing and generating both
 * discard undefined entries through DropUndefined, so a read can change the save too.
 */
#include "board/gameplay/queue/units_queue_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "platform/runtime/format.h"
#include "ui/sound/sound.h"

namespace Tidewater {

UnitsQueueDataManager::UnitsQueueDataManager(IDataManager& store, std::string gameName)
    : BaseDataManager(store, {"UnitsQueueDataManager", gameName, {"UnitsQueueData"}}), _itemName(std::move(gameName)) {
    LoadData();
}

void UnitsQueueDataManager::AddUnitToQueue(const ElementItemCountingServerData& entry) {
    LocalData().QueuedUnitsData.push_back(entry);
    SaveData();
}

void UnitsQueueDataManager::RemoveFirstUnit() {
    auto& queue = LocalData().QueuedUnitsData;
    // Erasing from an empty vector is undefined behaviour, so an empty queue is left alone and not
    // saved again.
    if (queue.empty()) return;
    queue.erase(queue.begin());
    SaveData();
}

std::optional<ElementItemCountingServerData> UnitsQueueDataManager::GetFirstElement() const {
    const auto& queue = Data().QueuedUnitsData;
    // The entry is returned as a copy, so callers may go on using it after RemoveFirstUnit has
    // erased the original.
    return queue.empty() ? std::nullopt : std::optional(queue.front());
}

std::unique_ptr<UnitsQueueDataManager> UnitsQueueDataManagersContainer::GetNewDataManager(const std::string& gameName) {
    return std::make_unique<UnitsQueueDataManager>(_store, gameName);
}

void UnitsQueueManager::Init(IFramesManager& framesManager, Fn<void(MergeableStorableDataPtr)> unitGenerateAction) {
    _framesManager = framesManager;
    _unitGenerateAction = std::move(unitGenerateAction);
}

void UnitsQueueManager::Dispose() {
    // From here on GenerateUnitFromQueue returns early and entries stay queued until the next
    // Init.
    _framesManager = nullptr;
    _unitGenerateAction = nullptr;
}

void UnitsQueueManager::AddUnit(UnitType unitType, int level, const std::string& gameName) {
    // The entry holds one more than the level passed in, with a count of one: level 3 is stored as
    // 4. Readers take the level through UnitLevel() and not from the raw field.
    _queues.GetDataManager(gameName).AddUnitToQueue({unitType, level + 1, 1});
    _onUnitAdded.Invoke();
}

std::optional<ElementItemCountingServerData> UnitsQueueManager::GetFirstUnit(const std::string& gameName) {
    UnitsQueueDataManager& queue = _queues.GetDataManager(gameName);
    // What is shown must be something the board can make: a saved level beyond its chain is left out.
    for (auto entry = queue.GetFirstElement(); entry; entry = queue.GetFirstElement()) {
        if (_elements.IsDefined(entry->UnitType, entry->UnitLevel())) return entry;
        // Each pass either returns or shortens the queue by one, so the loop ends at the latest
        // when the queue is empty.
        DropUndefined(queue, *entry);
    }
    return std::nullopt;
}

void UnitsQueueManager::DropUndefined(UnitsQueueDataManager& queue, const ElementItemCountingServerData& entry) {
    // Kept, it would block every reward behind it.
    ConsoleOutDebugLogUtil("UnitsQueueManager")
        .LogError(Format("Dropped a queued unit that is not defined: {0}", entry));
    queue.RemoveFirstUnit();
    // No unit was made, but the queue is shorter, and listeners hear of that through this event.
    _onUnitGenerate.Invoke();
}

int UnitsQueueManager::GetUnitsCount(const std::string& gameName) {
    return static_cast<int>(_queues.GetDataManager(gameName).Data().QueuedUnitsData.size());
}

void UnitsQueueManager::GenerateUnitFromQueue(const std::string& gameName) {
    UnitsQueueDataManager& queue = _queues.GetDataManager(gameName);
    const auto entry = queue.GetFirstElement();
    // Without an entry, an attached board or a free cell nothing is removed, and the unit waits
    // for a later call. The check also guards the dereference of GetFrameIfAvailable() below.
    if (!entry || !_framesManager || !_unitGenerateAction || !_framesManager->IsAnyFrameAvailable()) return;

    const bool isDefined = _elements.IsDefined(entry->UnitType, entry->UnitLevel());
    if (isDefined) {
        const BoardElementData& definition = _elements.GetBoardElementData(entry->UnitType, entry->UnitLevel());
        const int frameId = _framesManager->GetFrameIfAvailable()->UniqueId();
        _unitGenerateAction(
            std::make_shared<MergeableStorableData>(entry->UnitType, entry->UnitLevel(), frameId, definition));
    } else {
        // One undefined entry uses up the whole call: the entry behind it is not tried until the
        // next one, and no sound plays.
        return DropUndefined(queue, *entry);
    }
    queue.RemoveFirstUnit();
    _onUnitGenerate.Invoke();
    _soundManager.PlaySfx(SfxText::DropElementFromQueue);
}

}  // namespace Tidewater
