/*
 * The location sets up its lasting parts once in Init, and its room in InitRoom, which runs again
 * for each room change. _roomData holds the current room's name, and InitRoom reads the template,
 * camera limits and screenshot setup from it or from the room built for it. A change runs as one
 * command behind the loader: dispose, destroy, rename, build. Commands from the bridge and zone
 * changes both lead to GetChangeRoomCommand.
 */
#include "scenes/building_controller.h"

#include "core/commands/flow.h"
#include "events/short_event_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/scene_loader.h"
#include "meta/building/room_controller.h"
#include "meta/building/screenshot_camera_controller.h"
#include "meta/decor/decor_hud.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "platform/scene/template.h"
#include "story/chat/chat_manager.h"
#include "story/scenes/custom_animation_scenes_manager.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {

void BuildingController::Init(GameLocationDataPtr locationData, const Services& services) {
    _services.emplace(services);
    _roomData = std::dynamic_pointer_cast<BuildingLocationData>(locationData);
    // The cast gives null for a missing record or one of another kind, and the zones manager then
    // names the room.
    if (!_roomData)
        _roomData = std::make_shared<BuildingLocationData>(GameLocation::Building, services.zones.GetCurrentRoomName());
    // This must come before the first use of Hud(), whose pointer is null until the base class has
    // set it.
    CustomSceneController::Init(locationData, services.scene);
    _inputManager.emplace(GetNode(), services.estate.camera.Camera());
    services.estate.shortEvent.ShortEventGameplayManager().SetSceneData(*_inputManager, locationData);
    Hud().InitMetaPanel(GameLocation::Building);
    Hud().InitRoomPanel();
    SetTutorialStepController(&_tutorialStepController.emplace(services.tutorials, UiElements()));

    services.zones.OnZoneChanged().Subscribe(Bind(&BuildingController::TryChangeRoom));
    // InitRoom passes this factory to the room, so it is initialised first.
    Require<DecorHudFactory>("DecorHudFactory").Init();
    InitRoom();
    _tutorialStepController->TryStartRoomTaskTutorials();
}

// It relies on _services and on the room name in _roomData, so both must be set before the call.
void BuildingController::InitRoom() {
    const EstateServices& estate = _services->estate;
    auto& screenshots = Require<ScreenshotCameraController>("Screenshots");
    _room = Instantiate<RoomController>("MetaScene/Rooms/" + EnumName(RoomName()), &Require("Rooms"));
    _room->Build();
    estate.camera.SetData({
        .IsAxisChangeable = {1, 0, 0},
        // A taller phone than 9:16 sees the room as wide as 9:16 does, and more of its ceiling and floor.
        .ScreenOptimizationData = {{ScreenType::TallScreen}},
        .CameraLocalPosition = {0, 0, -10},
        .TargetOrthographicSize = 9.5f,
        .LimitItemsContainer = _room->ViewLimitItemsContainer(),
    });
    // The screenshot camera gets this room's limits before the room itself is given the camera in
    // Init below.
    screenshots.Init(RoomName(), _room->CameraLimitItemsContainer());
    _services->animationScenes.SetRoomSceneItems(_room->Require<RoomCustomAnimationsContainer>("Animations"),
                                                 _room->Layout());

    _room->Init(estate, Require<DecorHudFactory>("DecorHudFactory"), screenshots);
    Chat().SetSubjects(_room->Bind(&RoomController::FindSubject));
    estate.bridge.SetBuildingSceneData(_room->MetaSceneRoomDecorItems(), _room->OtherModels(),
                                       Bind(&BuildingController::FocusOnDecor),
                                       Bind(&BuildingController::GetChangeRoomCommand));
}

// This ends the room's work but leaves its node in the scene; a room change destroys the node as a
// step of its own.
void BuildingController::DisposeRoom() {
    if (_room) _room->Dispose();
    _services->estate.bridge.RemoveSceneData();
    Require<ScreenshotCameraController>("Screenshots").Dispose();
}

void BuildingController::Dispose() {
    DisposeRoom();
    _services->animationScenes.RemoveRoomSceneItems();

    // The controller does not exist until Init has got as far as creating it.
    if (_tutorialStepController) _tutorialStepController->Dispose();

    CustomSceneController::Dispose();
}

CommandPtr BuildingController::GetTaskCompletePostProcess() {
    // Lazy puts off asking for the next star until the command runs, so the answer reflects the
    // state after the task, not that at the time of this call.
    return Lazy(Bind([this] { return _services->estate.GetShowNextStarCommand(); }));
}

void BuildingController::TryChangeRoom(MetaSceneZoneName room) {
    StartFlow(GetChangeRoomCommand(room));
}

CommandPtr BuildingController::GetChangeRoomCommand(MetaSceneZoneName room) {
    // The comparison is made when the command is built, not when it runs. Asking for the room on
    // show gives an empty command, with no curtain.
    if (room == RoomName()) return Action();
    return Consecutive({
        Action(Bind([this, room] { _services->loader.SetDestination("ZoneNames/" + EnumName(room)); })),
        _services->loader.StartLoader(true),
        Action(Bind([this, room] {
            // The order matters: the old room is disposed of while its node still exists, and the
            // name changes before InitRoom, which picks the template by it. The loader's start
            // comes before this step, and a further 0.3 seconds pass before its end.
            DisposeRoom();
            _room->GetNode().Destroy();
            _roomData->ChangeRoom(room);
            InitRoom();
        })),
        Delay(0.3f),
        _services->loader.EndLoader(true),
    });
}

CommandPtr BuildingController::FocusOnDecor(const std::string& decorId) {
    // An id that the bridge does not find gives null, and so a command that does nothing.
    const MetaSceneDecorItemBase* item = _services->estate.bridge.GetMetaSceneDecorBaseItem(decorId);
    return item ? _services->estate.GetBlockedMoveCommand("FocusOnDecor", item->GetNode().Position()) : Action();
}

REGISTER_COMPONENT(BuildingController);

}  // namespace Tidewater
