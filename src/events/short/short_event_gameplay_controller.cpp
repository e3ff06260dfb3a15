/*
 * Runs the short event's own merge board inside a popup. Init builds the managers and restores the
 * saved units; OpenPopup then shows the board, SetData connects input and the unit queue, and
 * ClosePopup disconnects them again. A merge comes back through the merger to OnMergeComplete,
 * which recycles the donor, raises the progress and hands out rewards, while a tap goes through
 * UnitDropped to collecting. Changes to the units end in SaveBoardState. The frames manager also
 * serves as the sign that the board exists: once Dispose has reset it, saving does nothing.
 */
#include "events/short/short_event_gameplay_controller.h"

#include <algorithm>

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/cells/frames_manager.h"
#include "board/engine/cells/merge_frame.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/merge_controller.h"
#include "board/engine/merge/merge_sound_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/units/units_order_manager.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/actions/unit_unlocking_manager.h"
#include "board/gameplay/collectables/board_collectable_factories_controller.h"
#include "board/gameplay/merge_core_location_data.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "board/gameplay/rules/keystone_unit_merger.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "config/remote/experiments_manager.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/util/geometry.h"
#include "economy/energy/energy_data_manager.h"
#include "events/short/short_event_progress_manager.h"
#include "events/short/short_event_screens.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/board/unit_queue_button.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/default_currency_button.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/camera/camera_controller.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kBlockerAlpha = 0.7f;

}  // namespace

REGISTER_COMPONENT(ShortEventGameplayController);
REGISTER_COMPONENT(ShortEventBoardBackstop);

// An empty command: collecting on this board adds no scaling animation.
CommandPtr ShortEventUnitCollectingManager::GetScalingAnimationCommand(UnitType, float) {
    return Action();
}

ShortEventGameplayController::ShortEventGameplayController() = default;
ShortEventGameplayController::~ShortEventGameplayController() = default;

// These paths are the tie to the template: a node renamed or moved there needs the same change
// here. Init uses what is found here, so Awake has to run before it.
void ShortEventGameplayController::Awake() {
    _canvasContainer = &Require("Canvas/CanvasContainer");
    _gameContainer = &Require("GameContainer");
    _blockerImage = &Require<SpriteRenderer>("Blocker");
    _closeButton = &Require<Button>("Canvas/CanvasContainer/CloseButton");
    _playButton = &Require<Button>("Canvas/CanvasContainer/PlayButton");
    _unitGeneratingDevButton = &Require<Button>("Canvas/CanvasContainer/DevButton");
    _unitQueueButton = &Require<UnitQueueButton>("Canvas/CanvasContainer/UnitQueueButton");
    _progressPanel = &Require<ShortEventProgressPanel>("Canvas/CanvasContainer/ProgressPanel");
    _shortEventGameplayCurrenciesPanel = &Require<ShortEventGameplayCurrenciesPanel>("Canvas/CurrenciesPanel");
    _elementUnitFactory = &Require<KSUnitFactory>("GameContainer/UnitFactory");
}

// Keeps the addresses of the services, the locations and the progress manager, which must
// therefore outlive the controller. The pointers are set before BuildBoard, which reads them.
void ShortEventGameplayController::Init(const ShortEventGameplayManager::BoardServices& services,
                                        ILocationChangeManager& locations, ShortEventProgressManager& progress,
                                        Fn<void(int)> addUnitToQueue, const std::string& eventId) {
    _services = &services;
    _locations = &locations;
    _shortEventProgressManager = &progress;
    _addUnitToQueue = std::move(addUnitToQueue);
    _shortEventDropRewardDataContainer = ShortEventDropRewardDataContainer::Load();

    _unitGeneratingDevButton->GetNode().SetActive(services.isQaModeActive);
    using CommonLocalizationManager::GetTranslationWithParams;
    SetTitle(eventId);
    Require<Label>("Canvas/CanvasContainer/DescriptionTop")
        .SetText(GetTranslationWithParams("ShortEvent/ShortEventPopup_Description_1"));
    Require<Label>("Canvas/CanvasContainer/DescriptionBottom")
        .SetText(GetTranslationWithParams("ShortEvent/ShortEventPopup_Description_2"));

    _closeButton->SetOnClick(Bind(&ShortEventGameplayController::OnClosePressed));
    _playButton->SetOnClick(Bind(&ShortEventGameplayController::OnPlayPressed));
    _unitGeneratingDevButton->SetOnClick(Bind([this] { _addUnitToQueue(0); }));
    // The last argument tells the panel where a currency's counter rests on the screen. Any type
    // other than Energy and Diamonds gets the soft currency's counter.
    _shortEventGameplayCurrenciesPanel->Init(
        services.currencies, services.energyData, services.combinedMarket, Bind([hud = &services.hud](UnitType type) {
            const Node& counter = type == UnitType::Energy     ? hud->EnergyHudItem().GetNode()
                                  : type == UnitType::Diamonds ? hud->HardCurrencyButton().GetNode()
                                                               : hud->SoftCurrencyButton().GetNode();
            return hud->HudVisibilityManager().RestingScreenRect(counter);
        }));
    BuildBoard();
}

// The ID is part of the translation key: an event with the ID "X1" needs the key
// ShortEvent/ShortEventPopup_X1_Title.
void ShortEventGameplayController::SetTitle(const std::string& eventId) {
    Require<Label>("Canvas/CanvasContainer/Header/Title")
        .SetText(
            CommonLocalizationManager::GetTranslationWithParams("ShortEvent/ShortEventPopup_" + eventId + "_Title"));
}

// The order matters, as later managers take references to earlier ones: the frames come before the
// matrix, the merger before the merge controller, the matrix and the unlocking manager before the
// factory's Init. The saved units come last, since placing them needs the generator and the
// factory.
void ShortEventGameplayController::BuildBoard() {
    const ShortEventGameplayManager::BoardServices& services = *_services;
    _framesManager = std::make_unique<MergeCoreFramesManager>(Require<FrameContainer>("GameContainer/Frames"));
    _boardMatrixManager = std::make_unique<BoardMatrixManager>(*_framesManager);
    _mergeSoundManager = std::make_unique<MergeSoundManager>(services.sound);
    // No actions are attached here; the manager serves to keep the selection that UnitDropped
    // reads.
    _targetUnitManager = std::make_unique<TargetUnitManager>(TargetUnitManager::Actions{});
    _merger =
        std::make_unique<KeystoneUnitMerger>(services.elements, Bind(&ShortEventGameplayController::OnMergeComplete));
    _mergeController = std::make_unique<CustomMergeController>(MergeController::Services{
        .frames = *_framesManager,
        .boardMatrix = *_boardMatrixManager,
        .merger = *_merger,
        .hapticFeedback = services.hapticFeedback,
        .elements = services.elements,
    });
    _unitUnlockingManager = std::make_unique<UnitUnlockingManager>(*_framesManager);
    Node& units = Require("GameContainer/Units");
    _unitsOrderManager = std::make_unique<UnitsOrderManager>(units);
    // The game name picks this board's record, and the same name goes with the queue calls below.
    // A call with another name would deal with another board's units.
    _boardDataManager = &services.boards.GetDataManagerLocal(services.settings.GameName());
    // GetFlyingPosition is given twice: the service wants a screen position, hence the conversion
    // by the camera, while the last argument passes it on unconverted. The board is written with
    // force when the collecting manager asks for it.
    _unitCollectingManager = std::make_unique<ShortEventUnitCollectingManager>(
        UnitCollectingBaseManager::Services{
            .sound = services.sound,
            .currencies = services.currencies,
            .camera = services.camera,
            .progress = services.progress,
            .energy = services.energy,
            .itemViewAssets = services.itemViews,
            .factories = Require<BoardCollectableFactoriesController>("CollectableFactories"),
            .getUiFlyingTargetPosition = Bind(
                [this](UnitType type) { return _services->camera.Camera().WorldToScreen(GetFlyingPosition(type)); }),
            .returnUnit = Bind(&ShortEventGameplayController::ReturnUnit),
            .writeBoard = Bind([this] { SaveBoardState(true); }),
        },
        Bind(&ShortEventGameplayController::GetFlyingPosition));
    // An abandoned drag clears the highlight without going through UnitDropped, so it cannot be
    // taken for a tap.
    _unitGenerator =
        std::make_unique<UnitGenerator>(*_framesManager, *_elementUnitFactory,
                                        UnitContext{
                                            .sound = services.sound,
                                            .vibration = &services.vibration,
                                            .itemViewAssets = services.itemViews,
                                            .isGeneratingAvailable = &services.tutorial.IsGeneratingAvailable(),
                                            .onDrag = Bind(&ShortEventGameplayController::UnitDragged),
                                            .onDrop = Bind(&ShortEventGameplayController::UnitDropped),
                                            .onDragAbandoned = Bind([this] { HighlightCells(nullptr); }),
                                        });
    // No unit of this board counts towards a to-do, daily or plain event task, so one refusal
    // serves for the three questions.
    const Fn<bool(const KeystoneUnit&)> never = Bind([](const KeystoneUnit&) { return false; });
    // The input manager is looked up when the drop callback runs and not here, because SetData
    // supplies it later.
    _elementUnitFactory->Init(
        units,
        {
            .boardMatrix = _boardMatrixManager.get(),
            .viewChangerData =
                {
                    .Elements = &services.elements,
                    .IsValidForToDoTask = never,
                    .IsValidForDailyTask = never,
                    .IsValidForPlainEventTask = never,
                    .IsAnyUnitInUnlockProcess = _unitUnlockingManager->IsAnyUnitInUnlockProcess(),
                    .IsTapObjectActive = true,
                },
            .isOnGameplayExperiment = services.experiments.Bind(&ExperimentsManager::IsOnGameplayExperiment),
            .isUnitNotTakeEnergy = Bind([](UnitType) { return true; }),
            .setUnitUnlockProcessState = _unitUnlockingManager->Bind(&UnitUnlockingManager::SetUnitUnlockProcessState),
            .returnUnitAction = Bind(&ShortEventGameplayController::ReturnUnit),
            .orderChangeAction = _unitsOrderManager->Bind(&UnitsOrderManager::SetUnitOrder),
            .forceDropCurrentDraggable = Bind([this] {
                if (_inputManager) _inputManager->ForceDropCurrentDraggable();
            }),
        });
    _unitQueueButton->Init(services.unitsQueue, services.itemViews, services.settings.GameName());
    // A unit added to the queue and a unit taken from it both change the count on which the play
    // button depends.
    services.unitsQueue.OnUnitAdded().Subscribe(Bind(&ShortEventGameplayController::SetPlayButtonView));
    services.unitsQueue.OnUnitGenerate().Subscribe(Bind(&ShortEventGameplayController::SetPlayButtonView));
    ApplySavedState();
}

void ShortEventGameplayController::ApplySavedState() {
    // With units already on the board nothing is restored, so a repeated call cannot double them.
    if (!_framesManager->GetAllUnits<Mergeable>().empty()) return;
    for (const MergeableStorableDataPtr& saved : _boardDataManager->Data().StorableAssetData) {
        if (!saved) continue;
        const Frame* frame = _framesManager->GetFrameById(saved->FrameId.Value());
        // A record is passed over when its cell no longer exists or is taken.
        if (!frame || !frame->IsAvailable()) continue;
        // The unit gets a copy, so changes to it do not reach the list being walked here.
        _unitGenerator->GenerateUnitAt(std::make_shared<MergeableStorableData>(*saved));
    }
}

// Keeps the popup fixed on the screen while the camera moves and zooms over the garden. At half
// the default camera size the board is drawn at half scale and so looks as large as before; tall
// screens add a factor of their own.
void ShortEventGameplayController::FollowCamera() {
    const Camera& camera = _services->camera.Camera();
    Node& node = GetNode();
    // A zoomed-in garden has a smaller view than the board's, which must still fit on the screen.
    float scale = camera.Size() / Camera::kDefaultSize;
    if (CameraCommonUtil::IsTallScreen()) scale *= CameraCommonUtil::GetDifference(false);
    const Vec3 position(Vec2(camera.GetNode().Position()), 0);
    // The node is touched only when a value differs, as this runs in every frame while the popup
    // is open.
    if (node.Position() != position) node.SetPosition(position);
    if (node.LocalScale() != Vec2(scale)) node.SetLocalScale(scale);
}

void ShortEventGameplayController::LateUpdate() {
    // ClosePopup clears the flag before its tween, so the board stops following while it shrinks.
    if (_isOpen) FollowCamera();
}

// The work up to the return is done at the call, and the command holds just the animation and what
// follows it. The node is placed before it is activated, so it does not appear at its old
// position.
CommandPtr ShortEventGameplayController::OpenPopup() {
    Node& node = GetNode();
    FollowCamera();
    node.SetActive(true);
    _canvasContainer->SetLocalScale(0);
    _gameContainer->SetLocalScale(0);
    _progressPanel->Init(*_shortEventProgressManager);
    SetPlayButtonView();
    // Both flags are set here: the board counts as open from now on, but its buttons stay dead
    // until the animation has ended.
    _isOpening = true;
    _isOpen = true;
    return Consecutive({
        Parallel({
            Tween(Tweens::Scale(*_canvasContainer, 1, kShowSeconds)),
            Tween(Tweens::Scale(*_gameContainer, 1, kShowSeconds)),
            Tween(Tweens::Fade(*_blockerImage, kBlockerAlpha, kShowSeconds)),
        }),
        Action(Bind([this] {
            // The units can be touched only once the board has its full size, so none is dragged
            // while the cells are still growing.
            SetCollidersEnabled(true);
            _isOpening = false;
        })),
    });
}

// Needed after each opening, as ClosePopup ends both the subscription and the queue's link to this
// board.
void ShortEventGameplayController::SetData(InputManager& inputManager) {
    _inputManager = Ref(inputManager);
    inputManager.OnDraggableChanged().Subscribe(_targetUnitManager->Bind(&TargetUnitManager::ChangeDraggable));
    _services->unitsQueue.Init(*_framesManager, Bind(&ShortEventGameplayController::PlaceFromQueue));
}

// The queue calls this for a unit that leaves it. The data must not be null, as its type and level
// are read after the unit is made. The unit then flies in from the queue button.
void ShortEventGameplayController::PlaceFromQueue(MergeableStorableDataPtr data) {
    auto* unit = dynamic_cast<KeystoneUnit*>(_unitGenerator->GenerateUnitAt(data));
    _services->lastUnlockedElements.TryIncreaseLastUnlockedLevel(data->UnitType, data->Level);
    TryDropUnit(unit, _unitQueueButton->GetNode().Position());
    SaveBoardState(false);
}

// The board is saved and disconnected at the call itself; the returned command only shrinks and
// hides it. Callers must therefore run the command, or the node stays active.
CommandPtr ShortEventGameplayController::ClosePopup() {
    SaveBoardState(false);
    _services->unitsQueue.Dispose();
    _progressPanel->Dispose();
    if (_inputManager) _inputManager->OnDraggableChanged().UnsubscribeAll(*_targetUnitManager);
    SetCollidersEnabled(false);
    // The closing tween starts from full size, whatever scale the containers had.
    _canvasContainer->SetLocalScale(1);
    _gameContainer->SetLocalScale(1);
    _isOpen = false;
    // Listeners are told at the start of the closing animation, not at its end.
    _onCloseAction.Invoke();
    return Consecutive({
        Parallel({
            Tween(Tweens::Scale(*_canvasContainer, 0, kShowSeconds)),
            Tween(Tweens::Scale(*_gameContainer, 0, kShowSeconds)),
            Tween(Tweens::Fade(*_blockerImage, 0, kShowSeconds)),
        }),
        Action(Bind([this] {
            // If the popup was opened again during the animation, the flag is true once more and
            // the node must stay active.
            if (!_isOpen) GetNode().SetActive(false);
        })),
    });
}

// While it opens, nobody listens for the closing yet: the HUD would stay hidden for good.
void ShortEventGameplayController::OnClosePressed() {
    // A second press during the closing animation is ignored too, because the board no longer
    // counts as open.
    if (_isOpening || !_isOpen) return;
    StartFlow(ClosePopup());
}

void ShortEventGameplayController::OnPlayPressed() {
    if (_isOpening || !_isOpen) return;
    ICustomBlocker& blocker = _services->hud.Blocker();
    // ClosePopup does its immediate work while this list is being built, and only its animation
    // waits for its turn. The blocker is raised and lowered under the same key, so that the two
    // calls pair up around the whole change of location.
    StartFlow(Consecutive({
        blocker.Increase("ShortEventGameplayController"),
        ClosePopup(),
        _locations->GetLocationChangeCommand(std::make_shared<MergeCoreLocationData>()),
        blocker.Decrease("ShortEventGameplayController"),
    }));
}

void ShortEventGameplayController::SaveBoardState(bool isForce) {
    // Callbacks may still ask for a save after Dispose; without frames there is nothing to write.
    if (!_framesManager) return;
    MergeableStorableDataList records;
    for (const Mergeable* unit : _framesManager->GetAllUnits<Mergeable>()) {
        const auto* keystone = dynamic_cast<const KeystoneUnit*>(unit);
        // A unit whose collection has begun is left out, so it does not return with the next
        // restored board. A unit that is no KeystoneUnit is kept.
        if (!keystone || !keystone->IsCollectInProcess()) records.push_back(unit->SharedData());
    }
    _boardDataManager->UpdateBoardState(std::move(records), isForce);
}

// Goes to the factory and the target manager directly, because ReturnUnit would save the board
// after each unit. The emptied board is not written here.
void ShortEventGameplayController::RemoveAllUnits() {
    if (!_framesManager) return;
    for (Mergeable* unit : _framesManager->GetAllUnits<Mergeable>()) {
        _elementUnitFactory->ReturnUnit(unit);
        _targetUnitManager->OnReturnUnit(*unit);
    }
}

// The source is the unit that remains, already at its new level. The donor is returned first, so
// that neither the save nor the search for free cells below meets it.
void ShortEventGameplayController::OnMergeComplete(Mergeable& source, Mergeable& donor) {
    ReturnUnit(donor);
    _mergeSoundManager->CheckMergeSound();
    const UnitType type = source.Data().UnitType;
    const int level = source.Data().Level;
    _services->lastUnlockedElements.TryIncreaseLastUnlockedLevel(type, level);
    _shortEventProgressManager->TryChangeProgressLevel(type, level);
    if (auto* result = dynamic_cast<KeystoneUnit*>(&source)) TryGetMergeRewards(*result);
    SaveBoardState(false);
    // The merged unit becomes the selected one, so a tap on it is judged like a tap on a unit that
    // was picked before.
    _targetUnitManager->ChangeDraggable(dynamic_cast<KeystoneUnit*>(&source));
}

void ShortEventGameplayController::TryGetMergeRewards(KeystoneUnit& result) {
    // Only merged event items give rewards. Their rows go by the level of the result, and a level
    // without a row gives nothing.
    if (result.Data().UnitType != UnitType::ShortEvent1) return;
    const ShortEventDropRewardDataItem* row = _shortEventDropRewardDataContainer.GetRewardData(result.Data().Level);
    if (!row) return;
    const Vec3 from = result.GetNode().Position();
    for (const ElementItemCountingServerDataSaveFormat& reward : row->Rewards) {
        for (int i = 0; i < reward.UnitCount; ++i) {
            // The cell is looked up anew for each unit, as the one before may have taken the last.
            // For a UnitCount of 3 with two free cells, two units land on the board and the third
            // goes to the queue.
            Frame* frame = _framesManager->GetFrameIfAvailable();
            if (!frame) {
                _services->unitsQueue.AddUnit(reward.UnitType, reward.UnitLevel, _services->settings.GameName());
                continue;
            }
            auto data = std::make_shared<MergeableStorableData>(reward.UnitType, reward.UnitLevel, frame->UniqueId());
            TryDropUnit(dynamic_cast<KeystoneUnit*>(_unitGenerator->GenerateUnitAt(data)), from);
        }
    }
}

// The unit is still used after the factory has taken it back, so the factory must not destroy it
// at once. The save comes last and describes the board without it.
void ShortEventGameplayController::ReturnUnit(Mergeable& unit) {
    _elementUnitFactory->ReturnUnit(&unit);
    _targetUnitManager->OnReturnUnit(unit);
    SaveBoardState(false);
}

void ShortEventGameplayController::TryDropUnit(KeystoneUnit* unit, Vec3 from) {
    // Callers pass the result of a cast, which is null when no unit was made or it is of another
    // kind.
    if (!unit) return;
    // Saved before the flight, so the unit is kept even if the game ends while it is in the air.
    SaveBoardState(false);
    _unitsOrderManager->SetUnitOrder(*unit, true);
    // The unit may be gone before it lands, for instance collected or merged. The reference is
    // therefore tested before the raised order is taken back.
    const Callback land = Bind([this, landed = Ref(unit)] {
        if (landed) _unitsOrderManager->SetUnitOrder(*landed, false);
    });
    StartFlow(Consecutive({unit->VisualContainer().DropUnit(from), Action(land)}));
}

// Null clears the marks. During a drag, cells with a matching unit are marked and get a larger
// collider, which makes them easier to hit, and cells with other units get a smaller one. Empty
// cells and the dragged unit's own cell keep the default.
void ShortEventGameplayController::HighlightCells(const Mergeable* dragged) {
    for (Frame* frame : _framesManager->Frames()) {
        // The cast to a reference throws for another kind of frame, so this board may hold only
        // MergeFrames.
        auto& cell = dynamic_cast<MergeFrame&>(*frame);
        const Mergeable* resident = frame->UnitAs<Mergeable>();
        if (!dragged || !resident || resident == dragged) {
            cell.SetSelection(false);
            cell.SetColliderSize(ScaleSize::Default);
            continue;
        }
        const bool isPartner = UnitsCompareUtil::IsUnitsMatch(*resident, *dragged);
        cell.SetSelection(isPartner);
        cell.SetColliderSize(isPartner ? ScaleSize::Maximized : ScaleSize::Minimized);
    }
}

void ShortEventGameplayController::UnitDragged(Mergeable& dragged) {
    HighlightCells(&dragged);
    _currentDraggedUnit = Ref(dragged);
}

// Tells a tap that collects from other drops. The first tap on a unit selects it; a further fast
// tap on the same unit collects it.
void ShortEventGameplayController::UnitDropped(Mergeable& dropped) {
    HighlightCells(nullptr);
    _currentDraggedUnit = Ref<Mergeable>();
    const SelectedUnitValue& selection = _targetUnitManager->SelectedUnit();
    KeystoneUnit* previous = selection.PreviousValue().Get();
    // A drop that leads to a merge, or that sends the unit back to its cell, is no tap and ends
    // here.
    if (!previous || dropped.ReadyToMerge || _mergeController->IsMergeInProcess() || dropped.IsOnPositionResetProcess())
        return;
    if (previous != &dropped) {
        // Another unit was selected before, so this drop only moves the selection. The earlier
        // unit loses its target mark unless it is still the current value.
        if (previous != selection.Value().Get()) previous->ViewItem().SetAsTarget(false);
        return;
    }
    const auto& input = dropped.LastInputData;
    const UnitType type = previous->Data().UnitType;
    // A slow press or a touch that has not ended does not collect, and event items are never
    // collected: they are there to be merged.
    if (!input || !input->IsFastClick || input->Touch.Phase != TouchPhase::Ended || type == UnitType::ShortEvent1)
        return;
    if (!_unitCollectingManager->IsCollectable(type)) return;
    // The button is moved first, because the flight then asks the same panel for its target
    // through GetFlyingPosition.
    _shortEventGameplayCurrenciesPanel->MoveButtonToCollect(type);
    _unitCollectingManager->OnCollectableUnitClick(*previous);
}

Vec2 ShortEventGameplayController::GetFlyingPosition(UnitType type) const {
    return _shortEventGameplayCurrenciesPanel->GetFlyingPosition(type);
}

void ShortEventGameplayController::SetPlayButtonView() {
    // The way to the main board is offered only while this board's queue is empty: with one unit
    // waiting the button is hidden.
    _playButton->GetNode().SetActive(_services->unitsQueue.GetUnitsCount(_services->settings.GameName()) == 0);
}

void ShortEventGameplayController::SetCollidersEnabled(bool isEnabled) {
    for (Mergeable* unit : _framesManager->GetAllUnits<Mergeable>()) unit->SetBoxColliderState(isEnabled);
}

void ShortEventGameplayController::Dispose() {
    // A second call, or one without Init, does nothing.
    if (!_framesManager) return;
    // The save has to come before the units are returned, or the record would be written without
    // them. For the same reason the loop below uses the factory and not ReturnUnit, which saves
    // after each unit.
    SaveBoardState(true);
    _progressPanel->Dispose();
    _shortEventGameplayCurrenciesPanel->Dispose();
    // A closed popup has already released the queue in ClosePopup, so this is done only for one
    // that is still open.
    if (_isOpen) _services->unitsQueue.Dispose();
    for (Mergeable* unit : _framesManager->GetAllUnits<Mergeable>()) _elementUnitFactory->ReturnUnit(unit);
    _framesManager.reset();
}

}  // namespace Tidewater
