// Makes each location, and tells the task-completion process who takes part in it there.
#include "core/game_flow/game_flow_manager.h"
#include "events/plain_event_manager.h"
#include "events/short_event_manager.h"
#include "hud/custom_scene_controller.h"
#include "locations/location_change_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"
#include "offers/offer_managers.h"
#include "services/analytics/analytics_manager.h"
#include "services/retention/retention_data_manager.h"
#include "startup/composition/managers.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/keystone_step_controller.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

SceneController& Load(Managers& m, const GameLocationDataPtr& locationData) {
    switch (locationData->Location) {
        case GameLocation::MergeCoreGame: return LoadAndInitMergeCoreScene(m, locationData);
        case GameLocation::Meta: return LoadAndInitMeta(m, locationData);
        case GameLocation::Building: return LoadAndInitBuilding(m, locationData);
    }
    throw std::out_of_range("locationData");
}

}  // namespace

CustomSceneServices GetSceneServices(Managers& m) {
    return {
        .common = {*m.sound, *m.vibration, *m.popups, *m.analytics, *m.locations, *m.retentionData, *m.commonButtons,
                   m.tutorialStepController},
        .hud = *m.hud,
        .rewardFactory = *m.rewardFactory,
        .chat = *m.chat,
    };
}

TutorialServices GetTutorialServices(Managers& m) {
    return {*m.tutorial, *m.todoList, *m.popups, *m.hud, *m.characterStateData, *m.locations};
}

SceneController& GetAndInitCurrentLocation(Managers& m, const GameLocationDataPtr& locationData) {
    SceneController& controller = Load(m, locationData);
    m.gameFlow->Init({
        controller,
        m.plainEvent->ActivationManager(),
        m.shortEvent->ActivationManager(),
        m.shortEvent,
        m.plainEvent,
        m.battlePass,
        m.growthFund,
        m.starterPack,
    });
    return controller;
}

}  // namespace Tidewater
