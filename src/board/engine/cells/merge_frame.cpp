/*
 * Lets a dragged unit preview a merge with the unit in a cell. OnEnter records the dragged unit
 * and whether the pair may merge, Update starts or ends the preview from those flags, and OnOut
 * clears them. The sequences are overridable: MergeFrame moves the two units side by side, while
 * KeystoneFrame leaves them alone and grows or shrinks a highlight. Units are held across frames
 * through a Ref or a callback bound to their life, because they are pooled.
 */
#include "board/engine/cells/merge_frame.h"

#include "board/engine/units/mergeable.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kSizeMinimizer = 0.45f;
constexpr float kSizeMaximizer = 0.75f;
constexpr float kHighlightSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(MergeFrame);
REGISTER_COMPONENT(KeystoneFrame);

void MergeFrame::Awake() {
    Frame::Awake();
    _selectionArea = GetNode().Find("SelectionArea");
    _boxCollider = &Require<Collider>();
    // Taken before any resizing, as the size that SetColliderSize scales from.
    _standardSize = _boxCollider->Size();
}

void MergeFrame::Init(int index, UnitPairTest isAdditionalMergeAvailable) {
    Frame::Init(index);
    // OnEnter calls this test, so Init has to come before units are dragged over the cell.
    _isAdditionalMergeAvailable = std::move(isAdditionalMergeAvailable);
}

void MergeFrame::SetSelection(bool isEnabled) {
    if (_selectionArea) _selectionArea->SetActive(isEnabled);
}

// Works from the standard size rather than the current one, so repeated calls do not add up. A
// width of 2 becomes 0.9 when minimized and 1.5 when maximized, which is still below the default.
void MergeFrame::SetColliderSize(ScaleSize sizeSize) {
    switch (sizeSize) {
        case ScaleSize::Default: return _boxCollider->SetSize(_standardSize);
        case ScaleSize::Minimized: return _boxCollider->SetSize(_standardSize * kSizeMinimizer);
        case ScaleSize::Maximized: return _boxCollider->SetSize(_standardSize * kSizeMaximizer);
    }
    // Reached only by a value outside the three cases.
    throw std::out_of_range("sizeSize");
}

Vec3 MergeFrame::CenterPosition() const {
    return GetNode().Position() + Vec3(0, _boxCollider->Offset().y / 2, 0);
}

void MergeFrame::OnEnter(Draggable& draggable) {
    Frame::OnEnter(draggable);
    auto* dragged = dynamic_cast<Mergeable*>(&draggable);
    if (!dragged) return;
    // A unit passing over its own cell is no partner for itself.
    if (auto* resident = UnitAs<Mergeable>(); resident && resident != dragged) {
        _enteredMergeable = dragged;
        // A unit already snapped into a preview sets no new flags here, though it is still
        // recorded as the one that entered.
        if (!dragged->OnMergePosition && IsActive()) {
            // A matching pair in which either unit is not valid for merging falls through to the
            // additional test.
            if (UnitsCompareUtil::IsUnitsMatch(*dragged, *resident) && dragged->IsValidForMerge() &&
                resident->IsValidForMerge()) {
                _isAvailableForMerge = true;
                // Marked only when neither is marked yet, so a unit already promised to another
                // partner does not mark a second one.
                if (!dragged->ReadyToMerge && !resident->ReadyToMerge) {
                    dragged->ReadyToMerge = resident->ReadyToMerge = true;
                }
            } else if (_isAdditionalMergeAvailable(*dragged, *resident)) {
                _canAdditionalMerge = true;
            }
        }
    }
    // A unit that the preview caught after it was let go would stay on its partner.
    Schedule::After(0.2, dragged->BindToLife([dragged] {
        // The flags are read when the delay ends, so a unit that is still being dragged by then is
        // left in its preview.
        if (dragged->OnMergePosition && !dragged->IsDragged) dragged->ResetPos(true);
    }));
}

void MergeFrame::Update() {
    // Checked again on each update, because the resident can leave or another cell can become the
    // nearest while the unit hovers. The nearest test keeps overlapping cells from previewing the
    // same unit together.
    const bool isPreviewDue = _enteredMergeable && (_isAvailableForMerge || _canAdditionalMerge) &&
                              UnitAs<Mergeable>() && _enteredMergeable->GetNearestIDroppable(false) == this;
    if (!isPreviewDue) return PlayOutAnimation();
    // The exchange lets the preview start once and not restart on later updates.
    if (std::exchange(_isMergeAnimationStarted, true)) return;
    _mergeSequence.Kill();
    _mergeSequence = GetEnterAnimationSequence(*UnitAs<Mergeable>(), *_enteredMergeable);
}

void MergeFrame::PlayOutAnimation() {
    // Does nothing unless a preview has started, so Update and OnOut can both call it freely.
    if (!std::exchange(_isMergeAnimationStarted, false)) return;
    _mergeSequence.Kill();
    _mergeSequence = GetOutAnimationSequence(UnitAs<Mergeable>(), _enteredMergeable.Get());
}

void MergeFrame::OnOut(Draggable& draggable) {
    Frame::OnOut(draggable);
    // Must run before the entered unit is cleared, since the closing sequence resets that unit's
    // view.
    PlayOutAnimation();
    _enteredMergeable = nullptr;
    _canAdditionalMerge = false;
    // The two may match no longer: a donor that merged next door can be another unit by now.
    const bool werePartners = std::exchange(_isAvailableForMerge, false);
    auto* dragged = dynamic_cast<Mergeable*>(&draggable);
    auto* resident = UnitAs<Mergeable>();
    // While the resident is still being positioned, the ready marks are left as they are.
    if (!dragged || !resident || resident->OnPositionSetProcess) return;
    if (werePartners || UnitsCompareUtil::IsUnitsMatch(*dragged, *resident)) {
        dragged->ReadyToMerge = resident->ReadyToMerge = false;
    }
}

Sequence MergeFrame::GetEnterAnimationSequence(Mergeable& mergeable, Mergeable& dragUnit) {
    const float size = mergeable.UnitInitialSize;
    dragUnit.OnPositionSetProcess = true;
    dragUnit.View().SetLocalScale(size);
    // The dragged unit's node goes onto the resident's, so the views below can part from a common
    // centre.
    dragUnit.GetNode().SetPosition(mergeable.GetNode().Position());
    dragUnit.OnMergePosition = true;
    mergeable.ResetPos(true);
    mergeable.OnPositionSetProcess = true;

    Sequence sequence(*this);
    for (const auto& [unit, side] : {std::pair(&dragUnit, 1.f), std::pair(&mergeable, -1.f)}) {
        // Both sides use the resident's deviation: at 0.3, the dragged view goes to 0.3 and the
        // resident's to -0.3. The shared size keeps the pair alike during the preview.
        sequence.Join(Tweens::LocalMoveX(unit->View(), side * mergeable.PositionDeviation(), 0.1f))
            .Join(Tweens::Scale(unit->View(), size * dragUnit.ScaleDelta, 0.1f))
            .OnKill(unit->BindToLife([unit] { unit->OnPositionSetProcess = false; }));
    }
    return sequence;
}

Sequence MergeFrame::GetOutAnimationSequence(Mergeable* mergeable, Mergeable* dragUnit) {
    // Either unit may be gone by now, so each is handled separately. The dragged view snaps back
    // at once, while the resident glides to the cell's centre and is then placed exactly by
    // ResetPos.
    if (dragUnit) {
        dragUnit->View().SetLocalScale(dragUnit->UnitInitialSize);
        dragUnit->View().SetLocalPosition(Vec3(0));
    }
    if (!mergeable) return Sequence(*this);
    return Sequence(*this)
        .Join(Tweens::MoveX(mergeable->View(), GetNode().Position().x, 0.2f)
                  .OnComplete(mergeable->BindToLife([mergeable] { mergeable->ResetPos(true); })))
        .Join(Tweens::Scale(mergeable->View(), mergeable->UnitInitialSize, 0.2f));
}

Sequence MergeFrame::MergeSequence(Mergeable& sourceUnit, Mergeable& donorUnit) {
    Sequence sequence(*this);
    for (const auto& [unit, side] : {std::pair(&sourceUnit, 1.f), std::pair(&donorUnit, -1.f)}) {
        Node& view = unit->View();
        // Starts the views apart even if no preview ran, so that there is always a gap to close.
        // InBack draws them slightly outwards before they meet.
        view.SetLocalPosition(Vec2(side * unit->PositionDeviation(), view.LocalPosition().y));
        sequence.Join(Tweens::LocalMoveX(view, 0, 0.2f).SetEase(Ease::InBack))
            .Join(Tweens::Scale(view, unit->UnitInitialSize, 0.2f));
    }
    return sequence;
}

void KeystoneFrame::Load(const Json& properties) {
    ReadProperty(properties, "tileSprites", _tileSprites);
}

void KeystoneFrame::Awake() {
    MergeFrame::Awake();
    _frameAnimation = &Require("Highlight");
}

void KeystoneFrame::Init(int index, UnitPairTest isAdditionalMergeAvailable) {
    MergeFrame::Init(index, std::move(isAdditionalMergeAvailable));
    // Stops a running highlight before hiding it, so that a cell numbered again starts without
    // one.
    _animationSequence.Kill();
    // Even ids take the first sprite and odd ids the second. With 7 columns, id 7 starts the
    // second row on the other sprite, giving a checkerboard; an even number of columns would give
    // stripes.
    Require<SpriteRenderer>("Tile").SetSprite(_tileSprites.at(index % 2));
    _frameAnimation->SetActive(false);
}

Sequence KeystoneFrame::GetEnterAnimationSequence(Mergeable&, Mergeable& dragUnit) {
    // Lights up only for a unit in hand that is not already snapped to a partner.
    if (dragUnit.IsDragged && !dragUnit.OnMergePosition) {
        _animationSequence.Kill();
        _frameAnimation->SetLocalScale(0);
        _frameAnimation->SetActive(true);
        _animationSequence = Tweens::Scale(*_frameAnimation, 1, kHighlightSeconds);
    }
    return Sequence(*this);
}

Sequence KeystoneFrame::GetOutAnimationSequence(Mergeable*, Mergeable*) {
    // Leaving shrinks the highlight, whereas a merge hides it at once.
    DisableFrameAnimation(true);
    return Sequence(*this);
}

Sequence KeystoneFrame::MergeSequence(Mergeable&, Mergeable&) {
    DisableFrameAnimation(false);
    return Sequence(*this);
}

void KeystoneFrame::DisableFrameAnimation(bool hasAnimation) {
    // A highlight that is not showing has nothing to shrink.
    if (!_frameAnimation->IsActiveInHierarchy()) return;
    _animationSequence.Kill();
    // Growth may have been cut short, so the shrink starts from full size.
    _frameAnimation->SetLocalScale(1);
    if (!hasAnimation) return _frameAnimation->SetActive(false);
    // The node is switched off only once the shrink completes, or the animation would not be seen.
    _animationSequence = Tweens::Scale(*_frameAnimation, 0, kHighlightSeconds).OnComplete(Bind([this] {
        _frameAnimation->SetActive(false);
    }));
}

}  // namespace Tidewater
