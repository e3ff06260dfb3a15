/*
 * Brings decors that are new to a loaded save into line with the tasks already completed. The ids
 * come from MetaSceneDataManager, and each decor whose task is done gets its availability and look
 * through its pack. The visibility actions of the past story blocks are then replayed over just
 * those decors. The changes are made in memory and written by a single save at the end.
 */
#include "meta/data/decors_of_done_tasks.h"

#include "meta/data/meta_scene_data_manager.h"
#include "story/actions/payloads.h"
#include "story/actions/storyline_data.h"
#include "tasks/tasks_base_data.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {
namespace {

// What the story block that follows the task does to the visibility of these decors.
void ApplyVisibilitiesOfBlock(const RemoteCommandServerDataContainer& storyBlocks, const std::string& taskId,
                              const std::vector<DecorPackPtr>& decors) {
    const auto block = std::ranges::find_if(storyBlocks.Data(), [&taskId](const RemoteCommandServerData& candidate) {
        return candidate.RemoteCommandStartTriggerType == RemoteCommandStartTriggerType::TaskComplete &&
               candidate.TriggerId == taskId;
    });
    if (block == storyBlocks.Data().end()) return;
    // Actions run in block order, so if one hides a decor and a later one shows it, the decor ends
    // up shown.
    for (const RemoteCommandData& action : block->RemoteCommandsDataArray.DataArray) {
        if (action.Type != RemoteCommandType::SimpleCommand) continue;
        const auto simple = ParsePayload<SimpleRemoteCommandData>(action.Data);
        if (!simple || simple->Type != "DecorsVisibility") continue;
        const auto visibility = ParsePayload<DecorsVisibilityServerData>(simple->Data);
        if (!visibility) continue;
        for (const DecorVisibilityData& group : visibility->Visibilities) {
            for (const DecorPackPtr& decor : decors) {
                // A group may also name decors the save already had. Matching against the given
                // list leaves those as they are.
                if (std::ranges::count(group.Ids, decor->DecorID()) > 0)
                    decor->MetaSceneZoneItemData->IsVisible = group.IsVisible;
            }
        }
    }
}

}  // namespace

void GiveNewDecorsOfDoneTasks(MetaSceneDataManager& decors, const TasksBaseData& tasks,
                              const RemoteCommandServerDataContainer& storyBlocks) {
    std::vector<DecorPackPtr> given;
    // Taking the ids empties the manager's list, so a decor skipped below is not offered again by
    // a second call.
    for (const std::string& id : decors.TakeDecorsNewToTheSave()) {
        const DecorPackPtr pack = decors.FindDecorInformationPack(id);
        if (!pack || !tasks.IsTaskCompleted(pack->QuestID)) continue;
        MetaSceneZoneItemData& decor = *pack->MetaSceneZoneItemData;
        decor.IsAvailable = true;
        // The look has three sources, tried in this order: an alternative decor takes its own
        // look, a follower copies its leader's current variation, and any other decor takes the
        // sheet's OnActiveVariation. Copying from the leader keeps a set matching even when the
        // player chose something other than the default.
        if (AlternativeDecorZoneItemData* seasonal = pack->AsAlternative()) {
            seasonal->AlternativeItemVariation = AlternativeDecorZoneItemData::kOwnLook;
        } else if (const DecorPackPtr leader = decors.GetRelatingDecorInformationPack(id)) {
            decor.ItemVariation = leader->MetaSceneZoneItemData->ItemVariation.Value();
        } else {
            decor.ItemVariation = pack->MetaSceneDecorServerData.OnActiveVariation;
        }
        given.push_back(pack);
    }
    // Nothing was changed, so both the replay and the save are skipped.
    if (given.empty()) return;

    // In the order in which the stories ran, so that a later block's word stands.
    ApplyVisibilitiesOfBlock(storyBlocks, kOpeningTriggerId, given);
    for (const TaskLocalData& task : tasks.TasksData) {
        if (task.IsCompleted) ApplyVisibilitiesOfBlock(storyBlocks, task.ID, given);
    }
    decors.SaveMetaSceneZoneItemChanges();
}

}  // namespace Tidewater
