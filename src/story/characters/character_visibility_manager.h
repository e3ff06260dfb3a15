// The story action that fades a character in at a point of the garden, or out, and saves which it was. Outside the
// garden it does nothing and saves nothing.
#pragma once

#include "core/logger.h"
#include "story/actions/payloads.h"

namespace Tidewater {

class AICharacter2DControl;
class CharacterStateDataManager;
class CharactersContainer;
class CustomNavigationItemsContainer;
class ICameraController;
class RemoteCommandServerDataContainer;
struct TasksBaseData;

class CharacterVisibilityManager final : public Object, public IRemoteCommandSupportable {
public:
    static constexpr float kCameraMoveSeconds = 0.5f;

    CharacterVisibilityManager(CharacterStateDataManager& dataManager, const TasksBaseData& tasks,
                               ICameraController& cameraController, const RemoteCommandServerDataContainer& blocks);

    void SetMetaSceneData(CharactersContainer& characters, CustomNavigationItemsContainer& navigationItems);
    void RemoveMetaSceneData() { _charactersContainer = nullptr; }

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::CharacterVisibility; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    CommandPtr GetCharacterVisibilityCommand(const CharacterVisibilityServerData& data,
                                             float cameraMoveDuration = kCameraMoveSeconds);

private:
    CommandPtr GetShowCommand(AICharacter2DControl& character, const CharacterVisibilityServerData& data,
                              float cameraMoveDuration);

    CharacterStateDataManager& _dataManager;
    ICameraController& _cameraController;
    Ref<CharactersContainer> _charactersContainer;
    Ref<CustomNavigationItemsContainer> _customNavigationItemsContainer;
};

// For a save that has completed tasks but knows no characters: replays who came and went in those tasks' stories.
class CharacterVisibilityDataMigrationManager {
public:
    CharacterVisibilityDataMigrationManager(CharacterStateDataManager& dataManager, const TasksBaseData& tasks,
                                            const RemoteCommandServerDataContainer& blocks)
        : _dataManager(dataManager), _tasks(tasks), _blocks(blocks) {}

    void TryMigrateData();
    // Only the task's first block counts.
    void TryChangeCharacterVisibility(const std::string& taskId);

private:
    CharacterStateDataManager& _dataManager;
    const TasksBaseData& _tasks;
    const RemoteCommandServerDataContainer& _blocks;
    ConsoleOutDebugLogUtil _debugLogUtil{"CharacterVisibilityDataMigrationManager"};
};

}  // namespace Tidewater
