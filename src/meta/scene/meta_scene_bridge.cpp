/*
 * Keeps the decor items of the place on show and builds the commands that bring the player to a
 * decor. If the decor is among them, the command moves the camera there; otherwise it changes the
 * location or the room. A location change carries the pack in its location data, and when the new
 * place registers its items, the Set method reads that pack and finishes the focus. The items are
 * held as Refs that are tested before use, because one can be gone by the time a command runs.
 */
#include "meta/scene/meta_scene_bridge.h"

#include "core/commands/flow.h"
#include "meta/building/building_view.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decor_models.h"
#include "story/characters/navigation_items.h"
#include "ui/camera/camera.h"

namespace Tidewater {

void MetaSceneBridge::SetMetaSceneData(const std::vector<MetaSceneDecorItemBase*>& decorItems,
                                       PlayerMoveAction playerMove) {
    _decorItems.assign(decorItems.begin(), decorItems.end());
    _playerMove = std::move(playerMove);
    // The cast gives null when the location was not entered with garden data. The pack inside may
    // be null too, which FocusOnDecor accepts. The items and the move action are stored first
    // because the focus needs both.
    if (const auto* data = dynamic_cast<MetaLocationData*>(_locations.LocationData().Value().get()))
        StartFlow(FocusOnDecor(data->DecorData, true));
}

void MetaSceneBridge::SetBuildingSceneData(const std::vector<MetaSceneDecorItemBase*>& decorItems,
                                           const std::vector<DecorBaseModel*>& otherModels,
                                           Fn<CommandPtr(const std::string&)> buildingFocus,
                                           Fn<CommandPtr(MetaSceneZoneName)> changeRoom) {
    _decorItems.assign(decorItems.begin(), decorItems.end());
    _otherModels.assign(otherModels.begin(), otherModels.end());
    _buildingFocus = std::move(buildingFocus);
    _changeRoom = std::move(changeRoom);
    if (auto* data = dynamic_cast<BuildingLocationData*>(_locations.LocationData().Value().get())) {
        // The pack is taken out of the location data, so a later call with the same data finds
        // null and does not focus on that decor again.
        StartFlow(FocusOnDecor(std::exchange(data->DecorData, nullptr), true));
    }
}

MetaSceneDecorItemBase* MetaSceneBridge::GetMetaSceneDecorBaseItem(const std::string& decorId) const {
    for (const auto& item : _decorItems) {
        if (item && item->ID() == decorId) return item.Get();
    }
    return nullptr;
}

bool MetaSceneBridge::IsOnShow(const std::string& decorId) const {
    // The items can still be registered while the player is at the board, so finding one is not
    // enough.
    return GetMetaSceneDecorBaseItem(decorId) && !_locations.IsAt(GameLocation::MergeCoreGame);
}

// When several decors share a task, the first registered one is returned.
MetaSceneDecorItemBase* MetaSceneBridge::GetMetaSceneDecorBaseItemByTaskID(const std::string& taskId) const {
    for (const auto& item : _decorItems) {
        if (item && item->DecorInformationPack()->QuestID == taskId) return item.Get();
    }
    return nullptr;
}

CommandPtr MetaSceneBridge::FocusOnDecor(DecorPackPtr pack, bool withPlayerMove) {
    if (!pack || pack->DecorID().empty()) return Action();
    const Ref<MetaSceneDecorItemBase> item = GetMetaSceneDecorBaseItem(pack->DecorID());
    // At the board the player has to travel even if the item is still registered.
    if (!item || _locations.IsAt(GameLocation::MergeCoreGame))
        return Lazy(Bind([this, pack] { return GetTravelCommand(pack); }));
    // The item is tested again when the command runs, since it may have gone since the command was
    // built.
    return Consecutive(
        {Lazy(Bind([this, item, withPlayerMove] { return item ? GetFocusCommand(*item, withPlayerMove) : nullptr; }))});
}

CommandPtr MetaSceneBridge::GetFocusCommand(MetaSceneDecorItemBase& item, bool withPlayerMove) {
    const bool isSupported = dynamic_cast<MetaSceneBuildingDecorItem*>(&item) ||
                             dynamic_cast<MetaAlternativeDecorItem*>(&item) ||
                             dynamic_cast<MetaScene2DDecorItem*>(&item);
    const GameLocationDataPtr& location = _locations.LocationData().Value();
    if (!isSupported || !location) return LogUnsupported(item);
    switch (location->Location) {
        case GameLocation::Meta:
            return Parallel({
                _camera.DOMoveKeepingWhole(item.DecorNavigationHandler().CameraTargetPosition(), 0.5f),
                Action(Bind([this, item = Ref(item), withPlayerMove] {
                    if (withPlayerMove && item) _playerMove(*item, {}, false);
                })),
            });
        case GameLocation::Building: return _buildingFocus(item.ID());
        // FocusOnDecor sends the board down the travel path, so this is met only if the location
        // changes before the command runs.
        case GameLocation::MergeCoreGame: return nullptr;
    }
    return LogUnsupported(item);
}

// Returns null so that a caller can log and hand back its result in one statement.
CommandPtr MetaSceneBridge::LogUnsupported(const MetaSceneDecorItemBase& item) {
    _log.LogError("Not supported FocusOnDecor type! " + item.FullID() + "\n" + item.GetNode().Name());
    return nullptr;
}

// Called when the decor is not on show. For a decor of Room1, a player in the garden changes
// location to the building, and a player in another room changes room.
CommandPtr MetaSceneBridge::GetTravelCommand(const DecorPackPtr& pack) {
    const MetaSceneZoneName zone = pack->MetaSceneZoneName;
    if (MetaSceneZoneNameUtil::IsRoom(zone)) {
        if (!_locations.IsAt(GameLocation::Building)) {
            return _locations.GetLocationChangeCommand(
                std::make_shared<BuildingLocationData>(GameLocation::Building, zone, pack));
        }
        const auto* current = dynamic_cast<BuildingLocationData*>(_locations.LocationData().Value().get());
        if (current && current->RoomName != zone) return _changeRoom(zone);
    } else if (!_locations.IsAt(GameLocation::Meta)) {
        return _locations.GetLocationChangeCommand(std::make_shared<MetaLocationData>(GameLocation::Meta, pack));
    }
    // Reached when the player is already in the decor's own place and it was still not found, so
    // travelling would not help.
    _log.LogError("Cant find " + pack->DecorID() + " decor");
    return nullptr;
}

void MetaSceneBridge::OnVariationChoseCompleted(const std::string& decorId) {
    // An item on show takes the call alone. Otherwise each other model with that id is told.
    if (MetaSceneDecorItemBase* item = GetMetaSceneDecorBaseItem(decorId)) return item->OnVariationChoseCompleted();
    for (const auto& model : _otherModels) {
        if (model && model->DecorID() == decorId) model->OnVariationChoseCompleted();
    }
}

}  // namespace Tidewater
