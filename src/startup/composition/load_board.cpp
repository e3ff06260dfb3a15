// The board's location, and what it is given.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/energy/energy_manager.h"
#include "events/permanent/permanent_event_manager.h"
#include "locations/location_change_manager.h"
#include "locations/template_manager.h"
#include "monetization/battle_pass/battle_pass.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "scenes/merge_core_scene_controller.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_manager.h"
#include "tools/developer/developer_mode_manager.h"
#include "tools/notifications/notification_request.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

// Puts the merge board's location in the scene and gives its controller everything it works with.
// The load function gets the location's root from BuildLocation, finds the controller on it, and
// initialises it with the common scene services, the board services gathered here, and the
// settings and data containers. The services are gathered anew for each load from the fields of
// Managers, so every pointer dereferenced on the way must be set by then.
BoardServices GetBoardServices(Managers& m) {
    // Designated initialisers must follow the order in which BoardServices declares its fields, so
    // a new entry goes at the matching place. The permanent event is passed twice, through its
    // interface and as the concrete manager; these are separate fields of Managers, and replacing
    // one leaves the other as it was. The developer buttons' flag goes in by address, so it can be
    // read again later, but only while the object behind it lives.
    return {
        .store = *m.dataManager,
        .remoteConfig = m.Remote(),
        .sound = *m.sound,
        .vibration = *m.vibration,
        .popups = *m.popups,
        .camera = *m.camera,
        .hud = *m.hud,
        .locations = *m.locations,
        .analytics = *m.analytics,
        .retention = *m.retentionData,
        .progressReport = *m.progressReportData,
        .experiments = *m.experiments,

        .boards = *m.boards,
        .boardElementUnits = *m.boardElementUnits,
        .unitsQueue = *m.unitsQueue,
        .lastUnlockedElements = *m.lastUnlockedElements,
        .itemViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .hapticFeedback = *m.hapticFeedback,

        .currencies = *m.currencies,
        .notEnoughFunds = *m.notEnoughFunds,
        .energy = *m.energy,
        .progress = *m.progress,
        .inventoryData = *m.inventoryData,
        .rewardFactory = *m.rewardFactory,

        .todoList = *m.todoList,
        .stars = *m.toDoStars,
        .dailyTasks = *m.dailyTasks,
        .tasks = *m.tasks,
        .dayProgress = *m.dayProgress,
        .tutorial = *m.tutorial,
        .charactersState = *m.characterStateData,

        .monetization = *m.monetization,
        .combinedMarket = *m.combinedMarket,
        .flashSaleData = *m.flashSaleData,
        .flashSaleEvent = *m.flashSaleEvent,
        .battlePass = *m.battlePass,
        .permanentEvent = *m.permanentEvent,
        .permanentEventExtra = *m.permanentEventManager,
        .plainEvent = *m.plainEvent,
        .shortEvent = *m.shortEvent,
        .notificationRequest = *m.notificationRequest,
        .isStoryRunning = m.storyline->HasAnyStartedStory(),
        .isDevButtonsVisible = &m.developerMode->IsDevButtonsVisible(),
    };
}

}  // namespace

// Load calls this for GameLocation::MergeCoreGame, and the returned controller goes on to the game
// flow, so it has to be fully initialised by then.
SceneController& LoadAndInitMergeCoreScene(Managers& m, const GameLocationDataPtr& locationData) {
    // Pass on the very pointer that PrepareLocation was given. BuildLocation compares pointers,
    // not contents, so an equal copy would discard the location built ahead, with the units
    // already made for it, and build another at once.
    auto& controller = BuildLocation(m, locationData).Require<MergeCoreSceneController>();
    // The root is already in the scene here. The braced services are a temporary that ends with
    // this statement, so the controller must not keep a pointer to the struct itself.
    controller.Init(locationData, {
                                      .scene = GetSceneServices(m),
                                      .board = GetBoardServices(m),
                                      .gameSettings = *m.gameSettings,
                                      .serverData = *m.serverData,
                                      .metaSceneData = *m.metaSceneData,
                                  });
    return controller;
}

}  // namespace Tidewater
