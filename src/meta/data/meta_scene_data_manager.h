// Owns the estate's saved state, and the index through which everyone finds a decor: one pack for each sheet row.
// Whoever changes a decor's state through its pack then calls SaveMetaSceneZoneItemChanges.
#pragma once

#include "core/saves/data_recovery.h"
#include "core/saves/record_manager.h"
#include "meta/data/meta_scene_data.h"
#include "tasks/todo/decor_packs.h"

namespace Tidewater {

class MetaSceneDecorServerDataContainer;
class ToDoListServerData;
struct ToDoListTaskData;

class MetaSceneDataManager final : public BaseDataManager<MetaSceneData, MetaSceneDataSaveFormat>,
                                   public IDataResettable,
                                   public IDecorPacks {
public:
    // Throws when the two sheets do not agree.
    MetaSceneDataManager(IDataManager& store, const MetaSceneDecorServerDataContainer& decorSheet,
                         const ToDoListServerData& taskSheet);

    // These two throw for an id that is not declared.
    DecorPackPtr GetDecorInformationPack(const std::string& decorId) const override;
    DecorPackPtr GetDecorInformationPack(MetaSceneZoneName zone, const std::string& decorId) const;
    // These two give null instead, and the second logs it as an error.
    DecorPackPtr FindDecorInformationPack(const std::string& decorId) const override;
    DecorPackPtr FindOrReport(const std::string& decorId) const;

    std::vector<DecorPackPtr> GetDecorInformationPacks(MetaSceneZoneName zone) const override;
    std::vector<DecorPackPtr> GetDecorsInformationPackByQuestId(const std::string& questId) const override;
    // The decors that follow this one's variation. An undeclared one is logged and left out.
    std::vector<DecorPackPtr> GetRelatedDecorsInformationPack(const std::string& decorId) const;
    // The first decor that this one follows, or null.
    DecorPackPtr GetRelatingDecorInformationPack(const std::string& decorId) const;

    // The task that makes the decor available, or null.
    const ToDoListTaskData* GetTaskDataByDecorId(const std::string& decorId) const;
    // The first throws for an unknown task, where the second gives null.
    const ToDoListTaskData& GetToDoTaskDataByQuestId(const std::string& questId) const;
    const ToDoListTaskData* FindToDoTaskData(const std::string& questId) const;
    const MetaSceneZoneData* GetZoneData(MetaSceneZoneName zone) const { return Data().FindZone(zone); }

    // Empty for an undeclared id; throws for a regular decor.
    const std::vector<int>& GetCollectedAlternativeDecorIndexes(const std::string& decorId) const;
    bool HasAnyCollectedAlternativeDecor() const;
    void AddAlternativeDecorVariationIndex(const std::string& decorId, int index);

    // Gives the variation to the decor and to those that follow it. It does not save.
    void SetVariationWithRelated(const std::string& decorId, MetaSceneZoneItemVariation variation);
    void ChangeFixedDecorVisibility(const std::string& id, bool state);
    void SaveMetaSceneZoneItemChanges() override { SaveData(); }
    // The decors that the loaded save lacked, which are new in this version; empty for a new game. The second call
    // gives nothing, so that whoever brings them up to date does it once.
    std::vector<std::string> TakeDecorsNewToTheSave() { return std::exchange(_decorsNewToTheSave, {}); }
    void ResetData() override;
    void ResetLocalData() { ResetData(); }

private:
    void CreateLinkBetweenDecorsBlocksOfInformation();

    const MetaSceneDecorServerDataContainer& _decorSheet;
    const ToDoListServerData& _taskSheet;
    std::vector<DecorPackPtr> _decorsInformationPack;
    std::vector<std::string> _decorsNewToTheSave;
};

}  // namespace Tidewater
