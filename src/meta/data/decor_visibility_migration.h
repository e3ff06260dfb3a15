// A repair for saves from before stories hid decors: it applies the visibility actions of every block that the player
// is past. Building it runs it.
#pragma once

#include "core/prelude.h"

namespace Tidewater {

class DecorsManager;
class ITodoListDataManager;
class MetaSceneDataManager;
class RemoteCommandServerDataContainer;

class DecorVisibilityDataMigrationManager final {
public:
    DecorVisibilityDataMigrationManager(const ITodoListDataManager& todoListData,
                                        const MetaSceneDataManager& metaSceneData, DecorsManager& decors,
                                        const RemoteCommandServerDataContainer& storyBlocks);

private:
    void TryMigrateData(const ITodoListDataManager& todoListData, const MetaSceneDataManager& metaSceneData);
    void ApplyBlockOf(const std::string& taskId);

    DecorsManager& _decors;
    const RemoteCommandServerDataContainer& _storyBlocks;
};

}  // namespace Tidewater
