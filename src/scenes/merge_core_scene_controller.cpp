#include "scenes/merge_core_scene_controller.h"

#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/board_starting_state_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/unit_factory.h"
#include "board/gameplay/merge_core_location_data.h"
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/util/geometry.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/market/combined_market_manager.h"
#include "events/permanent_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/screen.h"
#include "scenes/board/board_session.h"
#include "scenes/board/merge_core_mechanics_controller.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/board/board_step_controller.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

constexpr float kMainViewSize = 11;
constexpr float kEventViewSize = 10;
constexpr float kMainViewHeight = -0.7f;
// The board grows into a wide view until it nearly touches the HUD, and keeps a rim of sea in a narrow one.
constexpr float kLargestBoardScale = 1.07f;
constexpr float kSideMargins = 0.25f;
// How much larger than the screen's framing the board may grow into the room that the HUD leaves it.
constexpr float kMostGrowth = 1.3f;

}  // namespace

REGISTER_COMPONENT(MergeCoreSceneController);

void MergeCoreSceneController::Init(const GameLocationDataPtr& locationData, const Services& services) {
    auto boardLocation = std::dynamic_pointer_cast<MergeCoreLocationData>(locationData);
    if (!boardLocation) boardLocation = std::make_shared<MergeCoreLocationData>();
    const std::string& gameName = boardLocation->GameName;
    const MergeCoreGameSettingsData& settings = services.gameSettings.GetSettings(gameName);
    _services.emplace(services);
    _isMainBoard = settings.IsDefaultGame();
    CustomSceneController::Init(boardLocation, services.scene);

    PlaceBoard();
    _framedPosition = Require("Board").LocalPosition();
    FrameBoard();
    Screen::OnResized().Subscribe(Bind(&MergeCoreSceneController::FrameBoard));
    Mechanics().Init(
        services.board,
        {
            .locationData = boardLocation,
            .settings = settings,
            .elements = services.serverData.GetData<BoardElementsData>(gameName),
            .startingState = services.serverData.GetData<BoardStartingStateData>(gameName),
            .uiElements = UiElements(),
            .getUiFlyingTargetPosition = Bind(&CustomSceneController::GetRewardFlyingPosition),
            .onBackPressed = Bind([this] {
                LocationChangeAction(std::make_shared<MetaLocationData>(GameLocation::Meta, GetFocusingDecorData()));
            }),
            .boardBox = Bind([this] { return _framedTray; }),
            .keepBoardWithin = Bind(&MergeCoreSceneController::KeepBoardWithin),
        });
    SetTutorialStepController(Session().tutorials.get());
    Hud().InitKeystonePanel(Location());

    using Panel = CombinedPopupType;
    services.board.combinedMarket.SetValidPanels(
        _isMainBoard ? std::vector<Panel>()
                     : std::vector{Panel::Energy, Panel::CoinsMarket, Panel::HardCurrencyMarket});
}

bool MergeCoreSceneController::MakeUnitsAhead(int count, int most) {
    return Require<KSUnitFactory>("UnitFactory").MakeAhead(Require("Units"), count, most);
}

// The template is laid out for the main board's view; an event's board takes the same place on the screen.
void MergeCoreSceneController::PlaceBoard() {
    if (_isMainBoard) return;
    Node& board = Require("Board");
    board.SetLocalPosition(Vec2(0, (board.LocalPosition().y - kMainViewHeight) * kEventViewSize / kMainViewSize));
}

void MergeCoreSceneController::FrameBoard() {
    const float wideSize = CameraCommonUtil::GetDifference(false) < 1.3f ? 0.86f : 0.8f;
    _services->board.camera.SetData({
        .ScreenOptimizationData = {{ScreenType::TallScreen, {1, 1.425f, 1}, 0.95f},
                                   {ScreenType::WideScreen, {1, 1.55f, 1}, wideSize}},
        .DefaultPosition = {0, _isMainBoard ? kMainViewHeight : 0, 0},
        .CameraLocalPosition = {0, 0, -10},
        .TargetOrthographicSize = _isMainBoard ? kMainViewSize : kEventViewSize,
    });

    Node& board = Require("Board");
    const float zoom = _isMainBoard ? 1 : kEventViewSize / kMainViewSize;
    const float fullWidth =
        (_services->board.camera.Boundaries().x - kSideMargins) / board.Require<SpriteRenderer>("Tray").Size().x;
    _framedScale = Vec2(std::min(zoom * kLargestBoardScale, fullWidth));
    board.SetLocalPosition(_framedPosition);
    board.SetLocalScale(_framedScale);
    _framedTray = board.Require<SpriteRenderer>("Tray").WorldBounds();
    FitBoardInRoom();
}

void MergeCoreSceneController::KeepBoardWithin(const Rect& room) {
    _room = room;
    FitBoardInRoom();
}

void MergeCoreSceneController::FitBoardInRoom() {
    Node& board = Require("Board");
    board.SetLocalPosition(_framedPosition);
    board.SetLocalScale(_framedScale);
    const Rect tray = _framedTray;
    if (!_room || tray.IsEmpty()) return PlaceShores();
    // It stays in the middle of the screen's width.
    const Vec2 origin(board.Position());
    const float halfWidth = std::min(origin.x - _room->min.x, _room->max.x - origin.x);
    const float tallest = _room->Height() / tray.Height();
    const float shrink = std::min(tallest, 2 * halfWidth / tray.Width());
    // Smaller when it is taller or wider than the room; else larger until it fills the room's height, or its width
    // less a rim of sea, as on a tablet, where the screen's height alone would leave it small between wide margins.
    const float scale =
        shrink < 1 ? std::max(shrink, 0.1f)
                   : std::clamp(std::min(tallest, (2 * halfWidth - kSideMargins) / tray.Width()), 1.f, kMostGrowth);
    // Midway between the rows above and below, so that a taller screen's sea is shared out on both sides of it.
    const float trayMiddle = origin.y + ((tray.min.y + tray.max.y) / 2 - origin.y) * scale;
    board.SetLocalScale(_framedScale * scale);
    board.SetPosition(Vec2(origin.x, origin.y + (_room->min.y + _room->max.y) / 2 - trayMiddle));
    PlaceShores();
}

// They go with the board, and show only where they stand whole in the room that the HUD leaves it, clear of the board.
void MergeCoreSceneController::PlaceShores() {
    const Node& board = Require("Board");
    Node& shores = Require("Shores");
    shores.SetPosition(board.Position());
    shores.SetLocalScale(board.LocalScale());
    const Rect tray = board.Require<SpriteRenderer>("Tray").WorldBounds();
    for (Node* prop : shores.Children()) {
        const Rect box = prop->Require<SpriteRenderer>().WorldBounds();
        prop->SetActive(_room && _room->Contains(box.min) && _room->Contains(box.max) &&
                        box.Intersection(tray).IsEmpty());
    }
}

MergeCoreMechanicsController& MergeCoreSceneController::Mechanics() const {
    return Require<MergeCoreMechanicsController>();
}

BoardSession& MergeCoreSceneController::Session() const {
    return Mechanics().Session();
}

DecorPackPtr MergeCoreSceneController::GetFocusingDecorData() const {
    using Step = KeystoneTutorialStepName;
    const ITutorialManager& tutorial = _services->board.tutorial;
    const auto isBetween = [&](Step merge, Step claim) {
        return tutorial.IsStepComplete(merge) && !tutorial.IsStepComplete(claim);
    };
    const bool isTaskReady = isBetween(Step::SecondMerge, Step::FirstTaskComplete) ||
                             isBetween(Step::ThirdMerge, Step::SecondTaskComplete) ||
                             isBetween(Step::FourthMerge, Step::ThirdTaskComplete);
    const auto& tasks = _services->board.todoList.AvailableTasks().Value();
    if (!isTaskReady || tasks.empty()) return nullptr;
    const auto decors = _services->metaSceneData.GetDecorsInformationPackByQuestId(tasks.front()->ID);
    return decors.empty() ? nullptr : decors.front();
}

void MergeCoreSceneController::ApplicationBackgroundStateChanged(bool isInBackground) {
    CustomSceneController::ApplicationBackgroundStateChanged(isInBackground);
    Mechanics().ApplicationBackgroundStateChanged(isInBackground);
}

CommandPtr MergeCoreSceneController::GetTaskCompletePostProcess() {
    return Consecutive({Mechanics().GetTaskCompletePostProcess()});
}

void MergeCoreSceneController::CheckSceneDuration(TimeSpan duration) {
    CustomSceneController::CheckSceneDuration(duration);
    if (!_isMainBoard) _services->board.permanentEventExtra.AddSessionDuration(duration);
}

Node& MergeCoreSceneController::GetRewardFlyingDefaultTransform() const {
    return Hud().InventoryItemDropPoint();
}

void MergeCoreSceneController::Dispose() {
    Mechanics().Dispose();
    _services->board.inventoryData.Dispose();
    CustomSceneController::Dispose();
}

}  // namespace Tidewater
