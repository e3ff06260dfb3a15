/*
 * Replays the decor visibility actions of story blocks the player is already past, on a save in
 * which every decor is visible. The constructor does all the work: it checks whether the save
 * qualifies, then goes through the opening block and the block of each completed task. The two
 * references it keeps serve ApplyBlockOf, which looks up a block and starts its visibility
 * commands on the decors manager.
 */
#include "meta/data/decor_visibility_migration.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "story/actions/payloads.h"
#include "story/actions/storyline_data.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {

DecorVisibilityDataMigrationManager::DecorVisibilityDataMigrationManager(
    const ITodoListDataManager& todoListData, const MetaSceneDataManager& metaSceneData, DecorsManager& decors,
    const RemoteCommandServerDataContainer& storyBlocks)
    : _decors(decors), _storyBlocks(storyBlocks) {
    TryMigrateData(todoListData, metaSceneData);
}

void DecorVisibilityDataMigrationManager::TryMigrateData(const ITodoListDataManager& todoListData,
                                                         const MetaSceneDataManager& metaSceneData) {
    // One hidden decor in any zone ends the run, because that save already records visibility and
    // a replay could overwrite it.
    for (const MetaSceneZoneData& zone : metaSceneData.Data().MetaSceneZonesData) {
        if (std::ranges::any_of(zone.AllItems(), [](const DecorStatePtr& decor) { return !decor->IsVisible.Value(); }))
            return;
    }
    const std::vector<TaskLocalData>& tasks = todoListData.Data().TasksData;
    // With no task completed the opening block is not applied either, so a fresh game is left
    // alone.
    if (std::ranges::none_of(tasks, &TaskLocalData::IsCompleted)) return;

    ApplyBlockOf(kOpeningTriggerId);
    for (const TaskLocalData& task : tasks) {
        if (task.IsCompleted) ApplyBlockOf(task.ID);
    }
}

void DecorVisibilityDataMigrationManager::ApplyBlockOf(const std::string& taskId) {
    // Takes the first block that starts on completion of this task. A task without such a block is
    // normal and changes nothing.
    const auto block = std::ranges::find_if(_storyBlocks.Data(), [&taskId](const RemoteCommandServerData& candidate) {
        return candidate.RemoteCommandStartTriggerType == RemoteCommandStartTriggerType::TaskComplete &&
               candidate.TriggerId == taskId;
    });
    if (block == _storyBlocks.Data().end()) return;
    for (const RemoteCommandData& action : block->RemoteCommandsDataArray.DataArray) {
        // The payload's form depends on the action's type, so the type is tested before the data
        // is parsed.
        if (action.Type != RemoteCommandType::SimpleCommand) continue;
        const auto simple = ParsePayload<SimpleRemoteCommandData>(action.Data);
        if (simple && simple->Type == "DecorsVisibility")
            StartFlow(_decors.GetDecorsVisibilitiesChangeSimpleCommand(simple->Data));
    }
}

}  // namespace Tidewater
