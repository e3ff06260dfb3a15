// The short event's board: a small board of its own cells on which the player merges seashells from its queue and
// collects what the merges drop. It reuses the main board's cells, units, merging and collecting, and leaves out the
// rest: nothing here is a generator, and there are no bubbles, hints, boosters, bag or banner.
#pragma once

#include <memory>

#include "board/engine/saves/mergeable_storable_data.h"
#include "board/gameplay/collectables/unit_collecting_base_manager.h"
#include "core/commands/command.h"
#include "events/short/short_event_assets.h"
#include "events/short/short_event_gameplay_manager.h"
#include "platform/scene/component.h"
#include "ui/touch/interactable.h"

namespace Platform {
class Button;
class Image;
class SpriteRenderer;
class Label;
class Node;
class Animator;
}  // namespace Platform

namespace Tidewater {

class BoardMatrixManager;
class CustomMergeController;
class BoardDataManager;
class KSUnitFactory;
class KeystoneUnit;
class KeystoneUnitMerger;
class MergeCoreFramesManager;
class MergeSoundManager;
class Mergeable;
class ShortEventGameplayCurrenciesPanel;
class ShortEventProgressPanel;
class TargetUnitManager;
class UnitGenerator;
class UnitQueueButton;
class UnitUnlockingManager;
class UnitsOrderManager;

// Rewards that are collected here fly to the board's own currency buttons.
class ShortEventUnitCollectingManager final : public UnitCollectingBaseManager {
public:
    ShortEventUnitCollectingManager(Services services, Fn<Vec2(UnitType)> getWorldTarget)
        : UnitCollectingBaseManager(std::move(services)), _getWorldTarget(std::move(getWorldTarget)) {}

private:
    Vec2 GetCollectableFlyingPosition(UnitType unitType) const override { return _getWorldTarget(unitType); }
    CommandPtr GetScalingAnimationCommand(UnitType unitType, float targetMultiplier) override;

    Fn<Vec2(UnitType)> _getWorldTarget;
};

// Under the event's board and over the location: what is behind the board takes no touch while it is open.
class ShortEventBoardBackstop final : public Hittable {
    void OnHit(const InputData&) override {}
};

class ShortEventGameplayController final : public Component {
public:
    ShortEventGameplayController();
    ~ShortEventGameplayController() override;

    void Init(const ShortEventGameplayManager::BoardServices& services, ILocationChangeManager& locations,
              ShortEventProgressManager& progress, Fn<void(int)> addUnitToQueue, const std::string& eventId);
    CommandPtr OpenPopup();
    // The board outlives its event: the next one in the same scene gives it its own name.
    void SetTitle(const std::string& eventId);
    void SetData(InputManager& inputManager);
    CommandPtr ClosePopup();
    void SaveBoardState(bool isForce);
    // Takes every unit off the cells; the saved board is emptied by its owner.
    void RemoveAllUnits();
    void Dispose();
    // Raised as the closing starts, before its animation.
    const ISafeAction<>& OnCloseAction() const { return _onCloseAction; }
    // Until the opening has finished, its buttons do nothing.
    bool IsOpening() const { return _isOpening; }

private:
    void Awake() override;
    void LateUpdate() override;
    // Over the middle of the view, and as large on the screen at any zoom.
    void FollowCamera();
    void BuildBoard();
    void ApplySavedState();
    void PlaceFromQueue(MergeableStorableDataPtr data);
    void OnMergeComplete(Mergeable& source, Mergeable& donor);
    void TryGetMergeRewards(KeystoneUnit& result);
    void ReturnUnit(Mergeable& unit);
    void TryDropUnit(KeystoneUnit* unit, Vec3 from);
    void UnitDragged(Mergeable& dragged);
    void UnitDropped(Mergeable& dropped);
    void HighlightCells(const Mergeable* dragged);
    void SetPlayButtonView();
    void SetCollidersEnabled(bool isEnabled);
    Vec2 GetFlyingPosition(UnitType type) const;
    void OnClosePressed();
    void OnPlayPressed();

    const ShortEventGameplayManager::BoardServices* _services = nullptr;
    ILocationChangeManager* _locations = nullptr;
    ShortEventProgressManager* _shortEventProgressManager = nullptr;
    Fn<void(int)> _addUnitToQueue;
    ShortEventDropRewardDataContainer _shortEventDropRewardDataContainer;

    Node* _canvasContainer = nullptr;
    Node* _gameContainer = nullptr;
    SpriteRenderer* _blockerImage = nullptr;
    Button* _closeButton = nullptr;
    Button* _playButton = nullptr;
    Button* _unitGeneratingDevButton = nullptr;
    UnitQueueButton* _unitQueueButton = nullptr;
    ShortEventProgressPanel* _progressPanel = nullptr;
    ShortEventGameplayCurrenciesPanel* _shortEventGameplayCurrenciesPanel = nullptr;
    KSUnitFactory* _elementUnitFactory = nullptr;

    std::unique_ptr<MergeCoreFramesManager> _framesManager;
    std::unique_ptr<BoardMatrixManager> _boardMatrixManager;
    std::unique_ptr<MergeSoundManager> _mergeSoundManager;
    std::unique_ptr<TargetUnitManager> _targetUnitManager;
    std::unique_ptr<KeystoneUnitMerger> _merger;
    std::unique_ptr<CustomMergeController> _mergeController;
    std::unique_ptr<UnitUnlockingManager> _unitUnlockingManager;
    std::unique_ptr<UnitsOrderManager> _unitsOrderManager;
    std::unique_ptr<ShortEventUnitCollectingManager> _unitCollectingManager;
    std::unique_ptr<UnitGenerator> _unitGenerator;
    BoardDataManager* _boardDataManager = nullptr;
    Ref<InputManager> _inputManager;
    Ref<Mergeable> _currentDraggedUnit;
    SafeAction<> _onCloseAction;
    bool _isOpening = false;
    bool _isOpen = false;
};

}  // namespace Tidewater
