// Makes the garden and the building.
#include "config/remote/experiments_manager.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "economy/market/combined_market_manager.h"
#include "events/permanent_event_manager.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/template_manager.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "scenes/building_controller.h"
#include "scenes/meta_controller.h"
#include "startup/composition/managers.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

// Puts the garden or the building in the scene and initialises its controller. Both loads take the
// same path: build the location, find its controller, set the market's valid panels, gather the
// services, call Init, and return the controller for the game flow. They share the estate services
// gathered here, which the garden nests inside its world services and the building takes directly.
EstateServices GetEstateServices(Managers& m) {
    // Only the HUD's visibility manager goes in here; the whole HUD reaches both controllers
    // through GetSceneServices.
    return {
        .sound = *m.sound,
        .camera = *m.camera,
        .blocker = *m.blocker,
        .metaSceneData = *m.metaSceneData,
        .references = *m.decorReferences,
        .decors = *m.decors,
        .bridge = *m.metaSceneBridge,
        .sceneState = *m.decorSceneState,
        .todoList = *m.todoList,
        .stars = *m.toDoStars,
        .storyline = *m.storyline,
        .shortEvent = *m.shortEvent,
        .hud = m.hud->HudVisibilityManager(),
    };
}

}  // namespace

SceneController& LoadAndInitMeta(Managers& m, const GameLocationDataPtr& locationData) {
    auto& controller = BuildLocation(m, locationData).Require<MetaController>();
    // Runs after the new location is in the scene and before its controller is initialised. The
    // building's load keeps the same order, while the board's load makes no such call.
    m.combinedMarket->SetValidPanels();
    // Made first because the services below take it in. Both structs are locals that end when this
    // function returns, so nothing may point to them after that.
    const WorldController::Services world{
        .estate = GetEstateServices(m),
        .alternativeDecorScene = *m.alternativeDecorScene,
        .alternativeDecorInfo = *m.alternativeDecorInfo,
        .characterMovement = *m.characterMovement,
        .characterVisibility = *m.characterVisibility,
        .characterAnimation = *m.characterAnimation,
        .animationScenes = *m.animationScenes,
        .storylineData = *m.storylineData,
        .storylineHud = *m.storylineHud,
        .dayEnd = *m.dayEnd,
    };
    // Event state and elapsed time go in as callbacks because they change while the garden is on
    // show. If no permanent event is active at loading and one starts later,
    // hasActivePermanentEvent then returns true, where a stored value would still say false.
    const MetaController::Services services{
        .scene = GetSceneServices(m),
        .world = world,
        .tutorials = {.shared = GetTutorialServices(m),
                      .elementCollection = *m.elementCollection,
                      .hasAnyAvailablePermanentEvent =
                          m.Bind([&m] { return m.permanentEvent->HasAnyAvailableEvent(); }),
                      .hasActivePermanentEvent = m.Bind([&m] { return m.permanentEvent->HasActiveEvent(); }),
                      .isEventBoardOpen =
                          m.Bind([&m] { return m.shortEvent->ShortEventGameplayManager().IsGameplayOpen().Value(); }),
                      .experiments = *m.experiments,
                      .storyline = *m.storyline,
                      .gameFlowEnd = *m.gameFlowEnd},
        .gameFlowEnd = *m.gameFlowEnd,
        .damagedDataRecover = *m.damagedDataRecover,
        .charactersBehaviour = *m.charactersBehaviour,
        .balloonDialog = *m.balloonDialog,
        .starterPack = *m.starterPack,
        .passedTimeAfterStart = m.Bind([&m] { return m.registry.PassedTimeAfterStart(); }),
    };
    controller.Init(locationData, services);
    return controller;
}

SceneController& LoadAndInitBuilding(Managers& m, const GameLocationDataPtr& locationData) {
    auto& controller = BuildLocation(m, locationData).Require<BuildingController>();
    m.combinedMarket->SetValidPanels();
    // The building takes the shared tutorial services as they are, without the event queries that
    // the garden adds, and also receives the zones and the scene loader.
    const BuildingController::Services services{
        .scene = GetSceneServices(m),
        .estate = GetEstateServices(m),
        .zones = *m.zones,
        .animationScenes = *m.animationScenes,
        .loader = *m.loader,
        .tutorials = GetTutorialServices(m),
    };
    // Must come before the return, since the caller hands the controller straight to the game
    // flow.
    controller.Init(locationData, services);
    return controller;
}

}  // namespace Tidewater
