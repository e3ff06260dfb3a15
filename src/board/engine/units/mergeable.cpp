/*
 * Moves a unit with the finger and brings it home, while derived classes and the context's hooks
 * decide what a drag or drop means. OnDrag lifts the unit and shrinks its collider, FollowTarget
 * moves it, and OnDrop undoes both and reports the result. ResetPos leads it back to its frame and
 * records which frame that is.
 */
#include "board/engine/units/mergeable.h"

#include "core/commands/flow.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

// A resting unit is easier to hit than a dragged one is to land.
constexpr float kSizeMaximizer = 1.35f;
constexpr float kSnapDistance = 0.14f;
constexpr float kTravelSeconds = 0.3f;

}  // namespace

void Mergeable::Load(const Json& properties) {
    ReadProperty(properties, "initialSize", UnitInitialSize);
    ReadProperty(properties, "scaleDelta", ScaleDelta);
}

void Mergeable::Awake() {
    _boxCollider = &Require<Collider>();
    _standardSize = _boxCollider->Size();
}

void Mergeable::Init(const UnitContext& context, MergeableStorableDataPtr data) {
    // Built anew because the context holds a reference, which cannot be assigned.
    _context.emplace(context);
    _data = std::move(data);
    FrameGetter = context.frameGetter;
    SetColliderSize(ScaleSize::Maximized);
    View().SetLocalScale(UnitInitialSize);
}

void Mergeable::OnReturnUnit() {
    FrameUnit::OnReturnUnit();
    // Stopped first, or the tween would go on moving a pooled node.
    _resetTween.Kill();
    ClearDrag();
    ReadyToMerge = false;
    LastInputData.reset();
}

void Mergeable::ClearDrag() {
    IsDragged = OnMergePosition = OnPositionSetProcess = false;
    _targetPositionDifference = Vec2(0);
    SetColliderSize(ScaleSize::Maximized);
    UpdateZIndex(false);
}

Vec3 Mergeable::CenterPosition() const {
    return GetNode().Position() + Vec3(0, ColliderHeight() / 2, 0);
}

void Mergeable::SetColliderSize(ScaleSize sizeSize) {
    if (!IsEnumMember(sizeSize)) throw std::out_of_range("sizeSize");
    _boxCollider->SetSize(_standardSize * (sizeSize == ScaleSize::Maximized ? kSizeMaximizer : 1));
}

void Mergeable::UpdateZIndex(bool front) {
    GetNode().SetLocalPosition(Vec3(Vec2(GetNode().LocalPosition()), front ? -1 : 0));
}

void Mergeable::OnDrag(const InputData* inputData) {
    SetColliderSize(ScaleSize::Default);
    FrameUnit::OnDrag(inputData);
    UpdateZIndex(true);
    _context->onDrag(*this);
    _onDragStart.Invoke(*this);
}

void Mergeable::FollowTarget(Vec3 targetPosition) {
    // Caught on its way home, it obeys the finger.
    if (CanDrag()) _resetTween.Kill();
    FrameUnit::FollowTarget(targetPosition);
}

// The base call may return the unit to its pool and even start its next life. The callback is
// therefore copied first, and a lost life reports an abandoned drag instead of a drop.
void Mergeable::OnDrop(const InputData* inputData) {
    const Ref<Mergeable> thisLife(this);
    const Callback onDragAbandoned = _context->onDragAbandoned;
    SetColliderSize(ScaleSize::Maximized);
    FrameUnit::OnDrop(inputData);
    if (!thisLife) return onDragAbandoned();
    UpdateZIndex(false);
    _context->onDrop(*this);
    // A tap may have spent its last charge.
    if (thisLife) _onDragEnd.Invoke(*this);
}

// Keeps the unit's own depth, and gives the origin when it has no frame.
Vec3 Mergeable::GetResetPos() const {
    const Frame* frame = GetFrame();
    return frame ? Vec3(Vec2(frame->AnchorPos->Position()), GetNode().Position().z) : Vec3(0);
}

void Mergeable::ResetPos(bool isForce) {
    const Frame* frame = GetFrame();
    if (!frame) return;
    _resetTween.Kill();
    const Vec2 target = GetResetPos();
    if (isForce || glm::distance(Vec2(GetNode().Position()), target) <= kSnapDistance) {
        GetNode().SetPosition(target);
    } else {
        _resetTween = Tweens::Move(GetNode(), target, kTravelSeconds);
        StartFlow(Tween(_resetTween));
    }
    View().SetLocalPosition(Vec3(0));
    View().SetLocalScale(UnitInitialSize);
    // Written when the journey starts, so the record names the new cell while the unit is still
    // travelling.
    _data->FrameId.Set(frame->UniqueId());
}

void Mergeable::MergeSucceed(const BoardElementData&, MergeableStorableData&) {
    _onMergeSuccess.Invoke();
}

}  // namespace Tidewater
