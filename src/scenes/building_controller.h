// The inside of the house as a location: the template "BuildingControllers". It shows one room, and swaps it for
// another behind the curtain.
#pragma once

#include "locations/meta_location_data.h"
#include "meta/scene/estate_services.h"
#include "scenes/custom_scene_controller.h"
#include "tutorials/estate/estate_step_controllers.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {

class CustomAnimationScenesManager;
class MetaSceneZonesManager;
class RoomController;
class SceneLoader;

class BuildingController final : public CustomSceneController {
public:
    struct Services {
        CustomSceneServices scene;
        EstateServices estate;
        MetaSceneZonesManager& zones;
        CustomAnimationScenesManager& animationScenes;
        SceneLoader& loader;
        TutorialServices tutorials;
    };

    // A record that names no room leads to the current one.
    void Init(GameLocationDataPtr locationData, const Services& services);
    GameLocation Location() const override { return GameLocation::Building; }
    CommandPtr GetTaskCompletePostProcess() override;

    MetaSceneZoneName RoomName() const { return _roomData->RoomName; }
    void TryChangeRoom(MetaSceneZoneName room);
    CommandPtr GetChangeRoomCommand(MetaSceneZoneName room);
    // The decor is in the room on show.
    CommandPtr FocusOnDecor(const std::string& decorId);

private:
    void Dispose() override;
    void InitRoom();
    void DisposeRoom();

    std::optional<Services> _services;
    std::shared_ptr<BuildingLocationData> _roomData;
    std::optional<InputManager> _inputManager;
    std::optional<KeystoneBuildingTutorialStepController> _tutorialStepController;
    Ref<RoomController> _room;
};

}  // namespace Tidewater
