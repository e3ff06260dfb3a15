// Makes each location, and tells the task-completion process who takes part in it there.
#include "board/engine/elements/board_starting_state_data.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/merge_core_location_data.h"
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
#include "events/plain_event_manager.h"
#include "events/short_event_manager.h"
#include "locations/location_change_manager.h"
#include "locations/template_manager.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"
#include "offers/offer_managers.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "scenes/custom_scene_controller.h"
#include "scenes/merge_core_scene_controller.h"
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

// Each about a quarter of a millisecond to make.
constexpr int kUnitsMadeAFrame = 8;

std::string TemplateOf(Managers& m, GameLocation location) {
    const char* name = location == GameLocation::MergeCoreGame ? "MergeCoreSceneController"
                       : location == GameLocation::Meta        ? "MetaControllers"
                                                               : "BuildingControllers";
    return m.templates->LoadDataAsset(name).SceneObjects.front();
}

void DropLocationAhead(Managers& m) {
    if (Node* root = m.locationAhead.Get()) root->Parent()->Destroy();
    m.locationAhead = nullptr;
    m.locationAheadData = nullptr;
}

// Out of sight under a node of its own, and idle until it is placed.
void BuildLocationAhead(Managers& m, const GameLocationDataPtr& locationData) {
    DropLocationAhead(m);
    Node& holder = Node::Create("LocationAhead", &m.scene);
    holder.SetActive(false);
    try {
        m.locationAhead = &Instantiate(TemplateOf(m, locationData->Location), &holder);
        m.locationAheadData = locationData;
    } catch (const std::exception&) {
        // The factory builds it again at its turn, and reports what is wrong with it there.
        holder.Destroy();
    }
}

// As many as the saved board holds, or the sheet's starting state when nothing is saved yet. A board whose record has
// not been read yet is not read any sooner, and gets none ahead.
int UnitsToPlace(Managers& m, const std::string& gameName) {
    const auto boards = m.boards->All();
    const auto saved = std::ranges::find(boards, gameName, &IBoardDataManager::ItemName);
    if (saved == boards.end()) return 0;
    if (const size_t count = (*saved)->Data().StorableAssetData.size()) return static_cast<int>(count);
    int count = 0;
    for (const BoardStartingStateDataArray& row :
         m.serverData->GetData<BoardStartingStateData>(gameName).ElementsData()) {
        count +=
            static_cast<int>(std::ranges::count_if(row.BoardRowDataArray, [](const BoardStartingStateDataItem& cell) {
                return cell.UnitType != UnitType::None;
            }));
    }
    return count;
}

// The units that the board will put in its cells, made a few a frame.
CommandPtr MakeUnitsAhead(Managers& m, const GameLocationDataPtr& locationData) {
    const auto board = std::dynamic_pointer_cast<MergeCoreLocationData>(locationData);
    const int count = UnitsToPlace(m, board ? board->GameName : kDefaultGameName);
    const auto isDone = std::make_shared<bool>(false);
    const Callback makeSome = m.Bind([&m, locationData, count, isDone] {
        // Another change that runs alongside may have put its own location in the place of this one.
        Node* root = m.locationAheadData == locationData ? m.locationAhead.Get() : nullptr;
        *isDone = !root || root->Require<MergeCoreSceneController>().MakeUnitsAhead(count, kUnitsMadeAFrame);
    });
    return While(m.Bind([isDone] { return !*isDone; }),
                 m.Bind([makeSome] { return Consecutive({OneFrame(), Action(makeSome)}); }));
}

SceneController& Load(Managers& m, const GameLocationDataPtr& locationData) {
    switch (locationData->Location) {
        case GameLocation::MergeCoreGame: return LoadAndInitMergeCoreScene(m, locationData);
        case GameLocation::Meta: return LoadAndInitMeta(m, locationData);
        case GameLocation::Building: return LoadAndInitBuilding(m, locationData);
    }
    throw std::out_of_range("locationData");
}

}  // namespace

CommandPtr PrepareLocation(Managers& m, const GameLocationDataPtr& locationData) {
    return Consecutive({
        // Apart from the frame that takes the remote configuration and the answers to the last location's saves.
        OneFrame(),
        Action(m.Bind([&m, locationData] { BuildLocationAhead(m, locationData); })),
        locationData->Location == GameLocation::MergeCoreGame ? MakeUnitsAhead(m, locationData) : nullptr,
        // The location is then initialised in a frame of its own.
        OneFrame(),
    });
}

Node& BuildLocation(Managers& m, const GameLocationDataPtr& locationData) {
    Node* root = m.locationAhead.Get();
    if (!root || m.locationAheadData != locationData) {
        DropLocationAhead(m);
        return Instantiate(TemplateOf(m, locationData->Location), &m.scene);
    }
    Node& holder = *root->Parent();
    m.locationAhead = nullptr;
    m.locationAheadData = nullptr;
    PlaceBuilt(*root, &m.scene);
    holder.Destroy();
    return *root;
}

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
    return {*m.tutorial, *m.todoList, *m.toDoStars, *m.popups, *m.hud, *m.characterStateData, *m.locations};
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
