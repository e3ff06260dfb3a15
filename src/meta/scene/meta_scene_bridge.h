// How the rest of the game reaches the decor items of whichever place is on show, and brings the player to a decor
// from anywhere.
#pragma once

#include "core/logger.h"
#include "locations/meta_location_data.h"

namespace Tidewater {

class DecorBaseModel;
class ICameraController;
class MetaSceneDecorItemBase;

// Walks a decor's characters up to it, or with `isImmediate` puts them there.
using PlayerMoveAction = Fn<void(MetaSceneDecorItemBase& item, Callback onComplete, bool isImmediate)>;

class MetaSceneBridge final : public Object {
public:
    MetaSceneBridge(ICameraController& camera, ILocationChangeManager& locations)
        : _camera(camera), _locations(locations) {}

    // Each then shows the decor that the location was entered for.
    void SetMetaSceneData(const std::vector<MetaSceneDecorItemBase*>& decorItems, PlayerMoveAction playerMove);
    void SetBuildingSceneData(const std::vector<MetaSceneDecorItemBase*>& decorItems,
                              const std::vector<DecorBaseModel*>& otherModels,
                              Fn<CommandPtr(const std::string& decorId)> buildingFocus,
                              Fn<CommandPtr(MetaSceneZoneName)> changeRoom);
    void RemoveSceneData() { _decorItems.clear(); }

    // Null when the decor is not in the place on show.
    MetaSceneDecorItemBase* GetMetaSceneDecorBaseItem(const std::string& decorId) const;
    MetaSceneDecorItemBase* GetMetaSceneDecorBaseItemByTaskID(const std::string& taskId) const;
    // The decor stands in the garden or the room on show, and the board is not where the player is.
    bool IsOnShow(const std::string& decorId) const;

    // Moves the camera to the decor, or changes the location or the room to get there. The pack may be null.
    CommandPtr FocusOnDecor(DecorPackPtr pack, bool withPlayerMove);
    void OnVariationChoseCompleted(const std::string& decorId);

private:
    CommandPtr GetFocusCommand(MetaSceneDecorItemBase& item, bool withPlayerMove);
    CommandPtr GetTravelCommand(const DecorPackPtr& pack);
    CommandPtr LogUnsupported(const MetaSceneDecorItemBase& item);

    ICameraController& _camera;
    ILocationChangeManager& _locations;
    std::vector<Ref<MetaSceneDecorItemBase>> _decorItems;
    std::vector<Ref<DecorBaseModel>> _otherModels;
    PlayerMoveAction _playerMove;
    Fn<CommandPtr(const std::string&)> _buildingFocus;
    Fn<CommandPtr(MetaSceneZoneName)> _changeRoom;
    ConsoleOutDebugLogUtil _log{"MetaSceneBridge"};
};

}  // namespace Tidewater
