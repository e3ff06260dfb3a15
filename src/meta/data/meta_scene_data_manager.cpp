/*
 * Joins the decor sheet, the task sheet and the saved record into one list of packs, which the
 * lookups search from start to end. The constructor loads the record first and then links it, and
 * a reset links it again. A pack shares its state object with the record, so a change made through
 * the pack is at once a change to the record. It reaches the store only when the data is saved.
 */
#include "meta/data/meta_scene_data_manager.h"

#include "meta/data/decor_sheet.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

std::string NotDeclared(const std::string& decorId) {
    return "DecorId: " + decorId + " is not declared!";
}

// Keeps the order of the list it is given, so the results come out in sheet order.
template <class Test>
std::vector<DecorPackPtr> Select(const std::vector<DecorPackPtr>& packs, Test test) {
    std::vector<DecorPackPtr> matches;
    std::ranges::copy_if(packs, std::back_inserter(matches), [&test](const DecorPackPtr& pack) { return test(*pack); });
    return matches;
}

// Gives a copy of the shared pointer, so the pack stays valid even when the list searched was a
// temporary one.
template <class Test>
DecorPackPtr First(const std::vector<DecorPackPtr>& packs, Test test) {
    const auto found = std::ranges::find_if(packs, [&test](const DecorPackPtr& pack) { return test(*pack); });
    return found == packs.end() ? nullptr : *found;
}

}  // namespace

MetaSceneDataManager::MetaSceneDataManager(IDataManager& store, const MetaSceneDecorServerDataContainer& decorSheet,
                                           const ToDoListServerData& taskSheet)
    : BaseDataManager(store, {.className = "MetaSceneDataManager", .oldNames = {"MetaSceneDataJson"}}),
      _decorSheet(decorSheet),
      _taskSheet(taskSheet) {
    // Linking reads and extends the loaded record, so loading must come first.
    LoadData();
    CreateLinkBetweenDecorsBlocksOfInformation();
}

void MetaSceneDataManager::ResetData() {
    BaseDataManager::ResetData();
    // Every pack is built anew here. Packs handed out before the reset are not updated and should
    // be looked up again.
    CreateLinkBetweenDecorsBlocksOfInformation();
}

void MetaSceneDataManager::CreateLinkBetweenDecorsBlocksOfInformation() {
    const auto rows = ConvertRecords<MetaSceneDecorServerData>(_decorSheet.MetaSceneServerDataItems());
    // The record is completed before any pack is built, so that FindItem below has a state for
    // each row in a known zone.
    std::vector<std::string> added = LocalData().CheckNewIds(rows);
    // In a new game every decor counts as added, and the list is left empty. Only a loaded save
    // can have decors that are new to it.
    _decorsNewToTheSave = IsFromSave() ? std::move(added) : std::vector<std::string>{};

    // Built aside and put in place at the end, so a throw on the way leaves the previous packs as
    // they were.
    std::vector<DecorPackPtr> packs;
    for (const MetaSceneDecorServerData& row : rows) {
        const ToDoListTaskData* task = GetTaskDataByDecorId(row.ID);
        // A decor that no task makes available stops the whole link, whereas a row with an unknown
        // zone is logged and only that decor is left out.
        if (!task) throw std::out_of_range(NotDeclared(row.ID));
        const MetaSceneZoneData* zone = GetZoneData(row.ZoneName);
        if (!zone) {
            DebugLogUtil.LogError("MetaSceneZoneItemData for ID: " + row.ID + " was not founded!\nThere is no zone " +
                                  EnumName(row.ZoneName));
            continue;
        }
        packs.push_back(std::make_shared<DecorInformationPack>(
            DecorInformationPack{task->ID, row.ZoneName, row, zone->FindItem(row.ID)}));
    }
    _decorsInformationPack = std::move(packs);
}

DecorPackPtr MetaSceneDataManager::FindDecorInformationPack(const std::string& decorId) const {
    return First(_decorsInformationPack, [&](const DecorInformationPack& pack) { return pack.DecorID() == decorId; });
}

DecorPackPtr MetaSceneDataManager::FindOrReport(const std::string& decorId) const {
    DecorPackPtr pack = FindDecorInformationPack(decorId);
    if (!pack) DebugLogUtil.LogError(NotDeclared(decorId));
    return pack;
}

DecorPackPtr MetaSceneDataManager::GetDecorInformationPack(const std::string& decorId) const {
    DecorPackPtr pack = FindDecorInformationPack(decorId);
    if (!pack) throw std::out_of_range(NotDeclared(decorId));
    return pack;
}

// Searches the given zone only, so an id declared in another zone throws as well.
DecorPackPtr MetaSceneDataManager::GetDecorInformationPack(MetaSceneZoneName zone, const std::string& decorId) const {
    DecorPackPtr found = First(GetDecorInformationPacks(zone),
                               [&](const DecorInformationPack& pack) { return pack.DecorID() == decorId; });
    if (!found) throw std::out_of_range(NotDeclared(decorId));
    return found;
}

std::vector<DecorPackPtr> MetaSceneDataManager::GetDecorInformationPacks(MetaSceneZoneName zone) const {
    return Select(_decorsInformationPack,
                  [&](const DecorInformationPack& pack) { return pack.MetaSceneZoneName == zone; });
}

std::vector<DecorPackPtr> MetaSceneDataManager::GetDecorsInformationPackByQuestId(const std::string& questId) const {
    return Select(_decorsInformationPack, [&](const DecorInformationPack& pack) { return pack.QuestID == questId; });
}

// An undeclared decorId throws here, unlike an undeclared id among its related decors.
std::vector<DecorPackPtr> MetaSceneDataManager::GetRelatedDecorsInformationPack(const std::string& decorId) const {
    std::vector<DecorPackPtr> related;
    for (const std::string& id : GetDecorInformationPack(decorId)->MetaSceneDecorServerData.RelatedDecorIDs) {
        if (DecorPackPtr pack = FindOrReport(id)) related.push_back(std::move(pack));
    }
    return related;
}

// Reads the relation backwards, by looking for a pack whose RelatedDecorIDs contain this decor. If
// several do, the first in sheet order is given.
DecorPackPtr MetaSceneDataManager::GetRelatingDecorInformationPack(const std::string& decorId) const {
    return First(_decorsInformationPack, [&](const DecorInformationPack& pack) {
        return std::ranges::count(pack.MetaSceneDecorServerData.RelatedDecorIDs, decorId) > 0;
    });
}

// Only AvailabilityDecorIds count; a task that names the decor in VariationDecorIds is not found
// here. When two tasks make one decor available, the first in the sheet is taken.
const ToDoListTaskData* MetaSceneDataManager::GetTaskDataByDecorId(const std::string& decorId) const {
    for (const ToDoListTaskData& task : _taskSheet.TodoListData()) {
        if (std::ranges::count(task.AvailabilityDecorIds, decorId) > 0) return &task;
    }
    return nullptr;
}

const ToDoListTaskData* MetaSceneDataManager::FindToDoTaskData(const std::string& questId) const {
    return _taskSheet.GetDataById(questId);
}

const ToDoListTaskData& MetaSceneDataManager::GetToDoTaskDataByQuestId(const std::string& questId) const {
    const ToDoListTaskData* task = FindToDoTaskData(questId);
    if (!task) throw std::out_of_range("There is no task " + questId);
    return *task;
}

const std::vector<int>& MetaSceneDataManager::GetCollectedAlternativeDecorIndexes(const std::string& decorId) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<int> none;
    const DecorPackPtr pack = FindDecorInformationPack(decorId);
    // Casting to a reference throws std::bad_cast for a regular decor, where a pointer cast would
    // give null. The result refers to the live list, so it shows indexes added later.
    return pack ? dynamic_cast<AlternativeDecorZoneItemData&>(*pack->MetaSceneZoneItemData).CollectedVariationIndexes
                : none;
}

bool MetaSceneDataManager::HasAnyCollectedAlternativeDecor() const {
    return std::ranges::any_of(_decorsInformationPack, [](const DecorPackPtr& pack) {
        // A single index is not enough: a list of {0} gives false, and {0, 2} gives true.
        return pack->AsAlternative() && pack->AsAlternative()->CollectedVariationIndexes.size() > 1;
    });
}

void MetaSceneDataManager::AddAlternativeDecorVariationIndex(const std::string& decorId, int index) {
    const std::vector<int>& collected = GetCollectedAlternativeDecorIndexes(decorId);
    // An empty list means an undeclared id or a decor with nothing collected yet, and neither is
    // changed. With {0, 2} collected, index 2 returns here without saving, while index 3 goes on
    // to make {0, 2, 3}.
    if (collected.empty() || std::ranges::count(collected, index) > 0) return;
    // The guard above has ruled out an undeclared id and the lookup has thrown for a regular
    // decor, so the pack is found and is an alternative one.
    AlternativeDecorZoneItemData& decor = *GetDecorInformationPack(decorId)->AsAlternative();
    if (!decor.IsAvailable.Value()) decor.IsAvailable = true;
    decor.CollectedVariationIndexes.push_back(index);
    SaveData();
}

// Reaches direct followers only: if A lists B and B lists C, setting A changes A and B but not C.
void MetaSceneDataManager::SetVariationWithRelated(const std::string& decorId, MetaSceneZoneItemVariation variation) {
    GetDecorInformationPack(decorId)->MetaSceneZoneItemData->ItemVariation = variation;
    for (const DecorPackPtr& related : GetRelatedDecorsInformationPack(decorId))
        related->MetaSceneZoneItemData->ItemVariation = variation;
}

// An id not yet in the record is added rather than refused, since fixed decors have no sheet row
// to check it against. Each call saves, even when the state stays the same.
void MetaSceneDataManager::ChangeFixedDecorVisibility(const std::string& id, bool state) {
    auto& decors = LocalData().FixedDecors;
    if (const auto decor = std::ranges::find(decors, id, &FixedDecorData::Id); decor != decors.end()) {
        decor->IsVisible = state;
    } else {
        decors.push_back({id, state});
    }
    SaveData();
}

}  // namespace Tidewater
