// A unit that can be dragged and merged. It carries the saved record and finds its way back to its cell; what a drop
// means is for the merge controller to say.
//
// A unit can go back to its pool from inside one of its own calls (a drop, its last charge, a countdown's end) and be
// handed out again before that call returns. Take a Ref before such a call, and look at it afterwards.
#pragma once

#include "board/engine/cells/merge_frame.h"
#include "board/engine/saves/mergeable_storable_data.h"

namespace Tidewater {

class IItemViewAssetsManager;
class ISoundManager;
class IVibrationManager;

// What every unit of a board is given. An empty hook does nothing.
struct UnitContext {
    ISoundManager& sound;
    IVibrationManager* vibration = nullptr;
    const IItemViewAssetsManager& itemViewAssets;
    // The tutorials' gate. Without one, generators do not show that they are ready.
    const IUpdatingValue<bool>* isGeneratingAvailable = nullptr;
    Fn<Frame*(const FrameUnit&)> frameGetter;
    Fn<void(Mergeable&)> onDrag;
    // After the drop has been handled.
    Fn<void(Mergeable&)> onDrop;
    // In place of `onDrop`, for a drag that ended on the inventory or used the unit up: it is no tap.
    Callback onDragAbandoned;
};

class Mergeable : public FrameUnit {
public:
    // The view's scale at rest, and its factor during a merge preview.
    float UnitInitialSize = 1;
    float ScaleDelta = 1.2f;

    // Each time the unit is taken from its pool.
    void Init(const UnitContext& context, MergeableStorableDataPtr data);
    void OnReturnUnit() override;

    MergeableStorableData& Data() const { return *_data; }
    const MergeableStorableDataPtr& SharedData() const { return _data; }
    virtual Node& View() const = 0;

    // These keep their listeners from one life of the unit to the next.
    const ISafeAction<>& OnDropSuccess() const { return _onDropSuccess; }
    const ISafeAction<>& OnMergeSuccess() const { return _onMergeSuccess; }
    const ISafeAction<Mergeable&>& OnDragStart() const { return _onDragStart; }
    const ISafeAction<Mergeable&>& OnDragEnd() const { return _onDragEnd; }

    virtual bool IsUntouchable() const { return _data->IsInBox.Value(); }
    virtual bool IsValidForMerge() const { return !_data->IsInBubble() && !IsUntouchable(); }
    bool IsOnPositionResetProcess() const { return _resetTween.IsActive(); }

    Vec3 CenterPosition() const override;
    float UnFollowDistance() const override { return _boxCollider->Size().x * 2; }
    float PositionDeviation() const { return _boxCollider->Size().x / 3; }
    float ColliderHeight() const { return _boxCollider->Offset().y; }
    void SetColliderSize(ScaleSize sizeSize);
    void SetBoxColliderState(bool isActive) { _boxCollider->SetEnabled(isActive); }
    void UpdateZIndex(bool front);

    void OnDrag(const InputData* inputData) override;
    void FollowTarget(Vec3 targetPosition) override;
    void OnDrop(const InputData* inputData) override;
    void DropSuccess(Droppable&) override { _onDropSuccess.Invoke(); }
    void DropFailed() override { ResetPos(true); }

    // Travels to its cell, or jumps there when forced or close, and writes the cell's id into the record.
    void ResetPos(bool isForce) override;
    Vec3 GetResetPos() const;

    virtual void MergeSucceed(const BoardElementData& boardElementData, MergeableStorableData& donorData);
    virtual void SetUnitMergeNextType(const NextUnitData& nextUnitData, MergeableStorableData& donorData) = 0;
    virtual void MaxLevelMergeFail() = 0;

protected:
    void Load(const Json& properties) override;
    void Awake() override;
    const UnitContext& Context() const { return *_context; }
    // Leaves no trace of a drag.
    void ClearDrag();

private:
    SafeAction<> _onDropSuccess;
    SafeAction<> _onMergeSuccess;
    SafeAction<Mergeable&> _onDragStart;
    SafeAction<Mergeable&> _onDragEnd;
    Collider* _boxCollider = nullptr;
    Vec2 _standardSize{0};
    TweenHandle _resetTween;
    std::optional<UnitContext> _context;
    MergeableStorableDataPtr _data;
};

namespace UnitsCompareUtil {

inline bool IsUnitTypeMatch(const MergeableStorableData& data, UnitType type) {
    return data.UnitType == type;
}
inline bool IsUnitTypeMatch(const Mergeable& unit, UnitType type) {
    return IsUnitTypeMatch(unit.Data(), type);
}
inline bool IsUnitTypeMatch(const Mergeable& a, const Mergeable& b) {
    return IsUnitTypeMatch(a, b.Data().UnitType);
}

// The same type and level. Nothing matches itself.
inline bool IsUnitsMatch(const MergeableStorableData& a, const MergeableStorableData& b) {
    return &a != &b && a.Matches(b.UnitType, b.Level);
}
inline bool IsUnitsMatch(const Mergeable& a, const Mergeable& b) {
    return IsUnitsMatch(a.Data(), b.Data());
}
inline bool IsUnitsMatch(const ElementItemCountingServerData& item, UnitType type, int zeroBasedLevel) {
    return item.Matches(type, zeroBasedLevel);
}

}  // namespace UnitsCompareUtil
}  // namespace Tidewater
