// The game's board unit (template "Board/Unit"): a Mergeable with a definition that follows its type and level, a
// generator, a lock, a bubble and a time-charge booster, a box and a layer that can be broken, and a view of all that.
#pragma once

#include "board/engine/elements/unit_view_changer_data.h"
#include "board/engine/units/mergeable.h"
#include "board/engine/units/unit_submodules_container.h"

namespace Tidewater {

class BoardMatrixManager;
class HapticFeedbackUtil;
class KeystoneUnitAnimationsItem;
class KeystoneUnitViewItem;
class KeystoneUnitVisualContainer;

// What a board adds to the UnitContext for these units. An empty hook does nothing, and answers false.
struct KeystoneUnitServices {
    const BoardMatrixManager* boardMatrix = nullptr;
    UnitViewChangerData viewChangerData;
    // Whether generators recharge by the fast rule.
    Fn<bool()> isOnGameplayExperiment;
    Fn<bool(UnitType)> isUnitNotTakeEnergy;
    // Works IsAnyUnitInUnlockProcess out again: an unlock has ended, or was lost in a merge or a split.
    Callback setUnitUnlockProcessState;
    // A generator is used up, and about to be returned.
    Callback onGeneratorExpire;
    Fn<void(Mergeable&)> returnUnitAction;
    Fn<void(FrameUnit&, bool isInFront)> orderChangeAction;
    // Makes the input let go of the unit, which is about to expire under the finger.
    Callback forceDropCurrentDraggable;
};

class KeystoneUnit final : public Mergeable {
public:
    void Init(const UnitContext& context, MergeableStorableDataPtr data, KeystoneUnitServices services);
    void OnReturnUnit() override;

    // The definition of its present type and level.
    const Tidewater::BoardElementData& Element() const { return *_boardElementData.Value(); }
    const IUpdatingValue<const Tidewater::BoardElementData*>& BoardElementData() const { return _boardElementData; }
    // Each life of the unit has its own.
    Tidewater::UnitSubmodulesContainer& UnitSubmodulesContainer() const { return *_unitSubmodulesContainer; }

    // These are in views/keystone_unit_visual_container.h.
    KeystoneUnitVisualContainer& VisualContainer() const { return *_visualContainer; }
    KeystoneUnitAnimationsItem& Animations() const;
    KeystoneUnitViewItem& ViewItem() const;
    Tidewater::HapticFeedbackUtil& HapticFeedbackUtil() const;
    Node& View() const override;

    const ISafeAction<>& OnUnitViewChanged() const { return _onUnitViewChanged; }
    // Its bubble has run out. The listeners end with this life of the unit.
    const ISafeAction<KeystoneUnit&>& OnTimerOver() const { return _onTimerOver; }
    // True once a drag has taken it away from its cell.
    const IUpdatingValue<bool>& IsOnDragState() const { return _isOnDragState; }

    bool IsUntouchable() const override { return Mergeable::IsUntouchable() || _isCollectInProcess; }
    bool IsValidForMerge() const override;
    bool IsAvailableToHint() const;
    float UnFollowDistance() const override { return 0; }

    void UpdateUnitView();
    void SetDragState();
    // Once it has been paid for, or has given its effect, it is only leaving: the board's record is without it.
    void SetCollectingState(bool isCollectInProcess);
    bool IsCollectInProcess() const { return _isCollectInProcess; }

    void FollowTarget(Vec3 targetPosition) override;
    void OnDrop(const InputData* inputData) override;
    // A cell that holds an equal unit is preferred to a nearer one.
    Droppable* GetNearestIDroppable(bool includesSelfFrame) const override;

    void MergeSucceed(const Tidewater::BoardElementData& boardElementData, MergeableStorableData& donorData) override;
    void SetUnitMergeNextType(const NextUnitData& nextUnitData, MergeableStorableData& donorData) override;
    void MaxLevelMergeFail() override {}
    // With the definition of the level below.
    void SplitSucceed(const Tidewater::BoardElementData& boardElementData);
    // Counts a unit that was fed to this one, which may then turn into the next.
    void OnUnitPrey(MergeableStorableData& preyUnitData);

    void TryRemoveLayer(bool fromMerge);
    void TryRemoveBox();
    // Empties the generators that start blank.
    void TryDevastateDrop();
    void OnUnitDropFromGenerator();
    void TryUnlock();
    void SetDurationMultiplier(float multiplier) { Data().LockLocalData.DurationMultiplier = multiplier; }

private:
    friend class Tidewater::UnitSubmodulesContainer;

    void Awake() override;
    void SetElement(UnitType unitType, int level);
    void ResetItemData(const Tidewater::BoardElementData& boardElementData, MergeableStorableData& donorData);
    void ChangeUnitOrder();
    void LetGoBeforeExpiry();

    // What the submodules report.
    void CheckTimerView(DropType dropType);
    void OnChangeToNextType(DropType dropType);
    void OnGeneratorExpire();
    void OnBoosterExpire();
    void OnBubbleOver();
    void OnLockOver();

    KeystoneUnitVisualContainer* _visualContainer = nullptr;
    KeystoneUnitServices _services;
    std::shared_ptr<Tidewater::UnitSubmodulesContainer> _unitSubmodulesContainer;
    bool _isCollectInProcess = false;
    UpdatingValue<const Tidewater::BoardElementData*> _boardElementData;
    SafeAction<> _onUnitViewChanged;
    SafeAction<KeystoneUnit&> _onTimerOver;
    UpdatingValue<bool> _isOnDragState;
};

}  // namespace Tidewater
