/*
 * Builds a room from its zone's layout, connects its decors to the services and takes a new
 * picture when a decor's look changes. Load must set the zone before Build, and Build must run
 * before Init, which looks for the decor items that Build has put under "Decors". Init keeps the
 * services and the item list that presses, look-ups and Dispose use later. The reception keeps the
 * same order, with the base class's step before the receptionist's.
 */
#include "meta/building/room_controller.h"

#include "core/commands/flow.h"
#include "meta/building/screenshot_camera_controller.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_builder.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decor_models.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

// Enough for the view of a phone of 9:21, as wide as a tall phone sees the room, to stand anywhere across it: a view
// that reached past the outline could not move at all. The room's shell reaches further.
constexpr float kCeilingAndFloorBeyond = 4.5f;

}  // namespace

void RoomController::Load(const Json& properties) {
    ReadProperty(properties, "zone", _metaSceneZoneName);
}

void RoomController::Build() {
    _layout = PlaceLayout::OfRoom(_metaSceneZoneName);
    Instantiate(_layout.Scenery, &GetNode());
    BuildCameraLimits(_layout, CameraLimitItemsContainer());
    BuildCameraLimits(_layout, ViewLimitItemsContainer(), kCeilingAndFloorBeyond);
    for (const SectorLayout& sector : _layout.Sectors) BuildDecorItems(sector, Require("Decors"));
}

void RoomController::Init(const EstateServices& services, DecorHudFactory& hudFactory,
                          ScreenshotCameraController& screenshots) {
    _services.emplace(services);
    _screenshots = &screenshots;
    std::vector<ToDoStarButton*> stars;
    std::vector<ToDoStarButton*> disabledStars;

    for (MetaScene2DDecorItem* item : Require("Decors").GetComponentsInChildren<MetaScene2DDecorItem>()) {
        const DecorPackPtr pack = services.metaSceneData.FindOrReport(item->ID());
        // A decor without a pack is passed over: it gets no services or press handler, and it
        // stays out of the list, so Dispose and FindSubject do not reach it.
        if (!pack) continue;
        // The handler reads the position when the decor is pressed, not now, so it follows a node
        // that has moved since.
        item->Init(services.ForDecorItems(hudFactory), pack, Bind([this, item, pack] {
                       OnDecorPressed(pack->MetaSceneZoneItemData, item->GetNode().Position());
                   }));
        _metaSceneRoomDecorItems.push_back(item);
        if (services.IsTaskAvailable(*pack)) stars.push_back(&item->AddDecorHud().ToDoStarButton());
        if (services.IsTaskOfLockedRoom(*pack)) disabledStars.push_back(&item->AddDecorHud().ToDoStarButton());
    }
    services.stars.AddToDoStarButtons(stars);
    services.stars.AddDisabledStarButtons(disabledStars);
    services.RefreshStarsAfterStory(*this);

    // Subscribes by pack, not by item, so a change counts even when its decor has no item here.
    // Dispose goes over the packs of the same zone to undo it.
    for (const DecorPackPtr& pack : services.metaSceneData.GetDecorInformationPacks(_metaSceneZoneName)) {
        pack->MetaSceneZoneItemData->ItemVariation.Subscribe(Bind(&RoomController::OnAnyDecorVariationChanged));
    }
    StartFlow(screenshots.TakeZoneScreenshot());
}

void RoomController::Dispose() {
    // The services are set at the start of Init, so a room that was built but not initialised has
    // nothing to undo here.
    if (!_services) return;
    for (MetaSceneDecorItemBase* item : _metaSceneRoomDecorItems) item->Dispose();
    _services->stars.ClearToDoStars();
    for (const DecorPackPtr& pack : _services->metaSceneData.GetDecorInformationPacks(_metaSceneZoneName)) {
        pack->MetaSceneZoneItemData->ItemVariation.UnsubscribeAll(*this);
    }
    _services->stars.ClearDisabledStarButtons();
}

void RoomController::OnAnyDecorVariationChanged() {
    // The picture is not taken inside the notification. Each change starts a flow of its own,
    // which waits for a delay and then for the end of a frame before it asks for the picture.
    StartFlow(
        Consecutive({Delay(1), AfterEndOfFrame(Lazy(Bind([this] { return _screenshots->TakeZoneScreenshot(); })))}));
}

void RoomController::OnDecorPressed(const DecorStatePtr& decor, Vec3 position) {
    StartFlow(_services->GetDecorPressCommand(decor, position));
}

ReceptionistDecorModel& ReceptionRoomController::Receptionist() const {
    return Require<ReceptionistDecorModel>("Receptionist");
}

void ReceptionRoomController::Build() {
    RoomController::Build();
    Receptionist().GetNode().SetPosition(PlaceLayout::Standing(Layout().Point("Receptionist")));
}

void ReceptionRoomController::Init(const EstateServices& services, DecorHudFactory& hudFactory,
                                   ScreenshotCameraController& screenshots) {
    RoomController::Init(services, hudFactory, screenshots);
    Receptionist().Init(services.storyline.HasAnyStartedStory(), services.metaSceneData,
                        Bind(&ReceptionRoomController::OnDecorPressed));
}

void ReceptionRoomController::Dispose() {
    RoomController::Dispose();
    Receptionist().Dispose();
}

std::vector<DecorBaseModel*> ReceptionRoomController::OtherModels() const {
    return {&Receptionist()};
}

// A decor's id is tried before the scenery, so the decor wins when both bear the name. A piece of
// scenery is sought under the last part of the scenery's path: with "A/B/Hall" and the name
// "Clock", the look-up is for "Hall/Clock". No match gives nullopt.
std::optional<Rect> RoomController::FindSubject(const std::string& name) const {
    for (const MetaSceneDecorItemBase* item : _metaSceneRoomDecorItems) {
        if (item->ID() == name) return DrawnBounds(item->GetNode(), false);
    }
    // A thing of the room that is no decor of its own, such as a carving on the skirting board.
    const Node* piece = GetNode().Find(Split(_layout.Scenery, '/').back() + "/" + name);
    return piece ? DrawnBounds(*piece, false) : std::nullopt;
}

REGISTER_COMPONENT(RoomController);
REGISTER_COMPONENT(ReceptionRoomController);

}  // namespace Tidewater
