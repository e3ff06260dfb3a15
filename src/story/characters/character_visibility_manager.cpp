/*
 * Turns a visibility payload into a command that waits, saves the new state and then fades the
 * character in or out. The constructor first fills an empty record from completed tasks, so that
 * SetMetaSceneData has something to apply to the garden's characters. From then on commands find
 * their character through the container they were given, at the moment they start.
 */
#include "story/characters/character_visibility_manager.h"

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"
#include "tasks/tasks_base_data.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

// The pause between placing the character and starting to turn and fade it in.
constexpr float kAppearDelaySeconds = 0.2f;

// Visibility goes last: switched off first, it would leave nothing on screen to fade.
CommandPtr GetHideCommand(AICharacter2DControl& character) {
    return Consecutive({
        character.SetSkeletonAnimationColor(false, false),
        Action(character.Bind([who = &character] { who->SetVisibility(false); })),
    });
}

}  // namespace

CharacterVisibilityManager::CharacterVisibilityManager(CharacterStateDataManager& dataManager,
                                                       const TasksBaseData& tasks, ICameraController& cameraController,
                                                       const RemoteCommandServerDataContainer& blocks)
    : _dataManager(dataManager), _cameraController(cameraController) {
    CharacterVisibilityDataMigrationManager(dataManager, tasks, blocks).TryMigrateData();
}

void CharacterVisibilityManager::SetMetaSceneData(CharactersContainer& characters,
                                                  CustomNavigationItemsContainer& navigationItems) {
    _charactersContainer = characters;
    _customNavigationItemsContainer = navigationItems;
    // Brings the new scene in line with the saved state before any command plays in it.
    characters.CheckCharactersVisibility(_dataManager);
}

CommandPtr CharacterVisibilityManager::GetRemoteCommand(const std::string& json) {
    // A payload that parses to nothing becomes an empty action, so the caller still gets a command
    // to run.
    const auto data = ParsePayload<CharacterVisibilityServerData>(json);
    return data ? GetCharacterVisibilityCommand(*data) : Action();
}

CommandPtr CharacterVisibilityManager::GetCharacterVisibilityCommand(const CharacterVisibilityServerData& data,
                                                                     float cameraMoveDuration) {
    // Looking the character up inside Lazy lets a command be built before the garden exists.
    // Without a container or a character the result is null, which skips the delay and the save
    // too.
    return Lazy(Bind([=, this]() -> CommandPtr {
        AICharacter2DControl* character =
            _charactersContainer ? _charactersContainer->GetCharacter(data.Name) : nullptr;
        if (!character) return nullptr;
        // The state is saved after the delay but before the fade, so a fade that is cut short does
        // not lose the change.
        return Consecutive({
            Delay(data.Delay),
            Action(Bind([this, data] { _dataManager.SetCharacterVisibilityState(data.Name, data.IsActive); })),
            data.IsActive ? GetShowCommand(*character, data, cameraMoveDuration) : GetHideCommand(*character),
        });
    }));
}

CommandPtr CharacterVisibilityManager::GetShowCommand(AICharacter2DControl& character,
                                                      const CharacterVisibilityServerData& data,
                                                      float cameraMoveDuration) {
    AICharacter2DControl* who = &character;
    // Without a point id, or with one that is not found, the character appears where it already
    // stands.
    const std::optional<Vec3> point =
        data.PointId.empty() ? std::nullopt : _customNavigationItemsContainer->FindPosition(data.PointId);
    // On the one who comes, and whole, with whoever the view shows beside them.
    const auto focus = who->Bind([who, camera = &_cameraController, cameraMoveDuration] {
        // Lazy holds this back until the last step below, after the teleport. Read any earlier,
        // the position and bounds would be those of the old place. A character without a figure
        // passes an empty rectangle.
        const auto* figure = who->GetNode().GetComponentInChildren<Figure>();
        return camera->DOMoveKeepingWhole(who->Position(), cameraMoveDuration, 0, 0,
                                          figure ? figure->WorldBounds() : Rect{});
    });
    // The order matters: the colour is set while the character is still hidden, then it is shown
    // and moved, then turned, and the visible fade comes last, together with the camera move if
    // one is wanted.
    return Consecutive({
        who->SetSkeletonAnimationColor(false, true),
        Action(who->Bind([who, point] {
            who->SetVisibility(true);
            if (point) who->TeleportToPosition(*point);
        })),
        Delay(kAppearDelaySeconds),
        who->GetFocusingSideCommand(data.Direction),
        Parallel({who->SetSkeletonAnimationColor(true, false), data.HasFocus ? Lazy(focus) : nullptr}),
    });
}

// Replays the opening block and then the completed tasks in list order, so a later task overrides
// an earlier one. If one task shows the Dog and a later one hides it, the Dog ends up hidden.
void CharacterVisibilityDataMigrationManager::TryMigrateData() {
    // One entry is enough to stop the replay, which keeps it from overwriting states saved since.
    if (!_dataManager.Data().CharactersVisibilityData.empty()) return;
    // Without a completed task nothing is written, not even the opening block's changes.
    if (std::ranges::none_of(_tasks.TasksData, &TaskLocalData::IsCompleted)) return;
    TryChangeCharacterVisibility(kOpeningTriggerId);
    for (const TaskLocalData& task : _tasks.TasksData) {
        if (task.IsCompleted) TryChangeCharacterVisibility(task.ID);
    }
}

void CharacterVisibilityDataMigrationManager::TryChangeCharacterVisibility(const std::string& taskId) {
    const auto block = std::ranges::find_if(_blocks.Data(), [&taskId](const RemoteCommandServerData& row) {
        return row.RemoteCommandStartTriggerType == RemoteCommandStartTriggerType::TaskComplete &&
               row.TriggerId == taskId;
    });
    if (block == _blocks.Data().end()) return;
    // Actions apply in block order, so the last one for a character decides. Just the name and the
    // flag are used; delay, point and focus play no part here.
    for (const RemoteCommandData& action : block->RemoteCommandsDataArray.DataArray) {
        if (action.Type != RemoteCommandType::CharacterVisibility) continue;
        // The try sits inside the loop so that a payload that throws costs one action, and the
        // rest of the block still applies.
        try {
            if (const auto data = ParsePayload<CharacterVisibilityServerData>(action.Data))
                _dataManager.SetCharacterVisibilityState(data->Name, data->IsActive);
        } catch (const std::exception& error) {
            _debugLogUtil.LogError("Block " + block->Id + ": " + error.what());
        }
    }
}

}  // namespace Tidewater
