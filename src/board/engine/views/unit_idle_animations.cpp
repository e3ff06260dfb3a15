/*
 * Moves a unit's picture while it rests, and switches the lighting, sparkles and tap mark of a
 * generator. The idle loop is chosen by the active sphere, bubble or time charge object, so those
 * objects also remember the state: after a drag the loop is found again from them alone. Loops
 * move the "Picture" node while dragging scales the item's own node, so the two do not disturb
 * each other. Init must come before the other calls that read the drag and merge values.
 */
#include "board/engine/views/keystone_unit_animations_item.h"
#include "board/engine/views/unit_view_item.h"
#include "core/commands/flow.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(GeneratorAnimationItem);
REGISTER_COMPONENT(UnitIdleAnimationsItem);

void GeneratorAnimationItem::Awake() {
    _lightingAnimator = &Require<Animator>("Lighting");
    _sparklesSceneObject = &Require("Sparkles");
    _tapAnimationObject = &Require("Tap");
}

bool GeneratorAnimationItem::HasLighting() const {
    // The null test comes first: before SetGeneratorAnimation there is neither data nor a
    // predicate to call, and PlayGeneratorAnimation may ask all the same.
    return _data && _data->DoubleClickMergeableDropData.HasDropCount() && !_isUnitNotTakeEnergy(_data->UnitType);
}

void GeneratorAnimationItem::SetGeneratorAnimation(MergeableStorableDataPtr data, bool isGeneratingAvailable,
                                                   bool isTapObjectActive, Fn<bool(UnitType)> isUnitNotTakeEnergy) {
    // Both are stored before HasLighting is asked below, as it reads them.
    _data = std::move(data);
    _isUnitNotTakeEnergy = std::move(isUnitNotTakeEnergy);
    // Any kind of drop shows the item, while lighting and tap need double-click drops. A generator
    // without those is shown with neither.
    SetActive(isGeneratingAvailable && _data->UnitType != UnitType::EnergyChest && _data->HasAnyDropCount());
    _lightingAnimator->SetActive(HasLighting());
    _tapAnimationObject->SetActive(isGeneratingAvailable && isTapObjectActive &&
                                   _data->DoubleClickMergeableDropData.HasDropCount());
}

void GeneratorAnimationItem::PlayGeneratorAnimation() {
    if (HasLighting()) _lightingAnimator->SetTrigger("StartAnimation");
    if (IsActive()) _sparklesSceneObject->SetActive(true);
}

void UnitIdleAnimationsItem::Awake() {
    _sphereAnimationObject = &Require("Sphere");
    _bubbleAnimation = &Require<Figure>("Bubble");
    _timeChargeObject = &Require("TimeChargeAffect");
    _unitSpriteTransform = &Require("Picture");
}

void UnitIdleAnimationsItem::Init(const IUpdatingValue<bool>& isDragged,
                                  const IUpdatingValue<bool>& isOnMergeCompletedActive, Callback pauseBubbleAnimation) {
    _isDragged = &isDragged;
    _isOnMergeCompletedActive = &isOnMergeCompletedActive;
    _pauseBubbleAnimation = std::move(pauseBubbleAnimation);
    _isDragged->Subscribe(Bind(&UnitIdleAnimationsItem::OnDragStateChanged));
    GetNode().SetLocalScale(KeystoneUnitViewItem::UnitSpriteScaleMultiplier);
}

void UnitIdleAnimationsItem::Dispose() {
    // Dispose reads both watched values, here and in TryPauseIdleAnimation, so both must still be
    // alive.
    _isDragged->UnsubscribeAll(*this);
    _dragTween.Kill();
    TryPauseIdleAnimation();
}

void UnitIdleAnimationsItem::SetCustomIdleAnimations(UnitType unitType) {
    // Call this before TryPlayIdleAnimation, which picks the sphere's loop by this object being
    // active.
    _sphereAnimationObject->SetActive(unitType == UnitType::EnergyChest);
}

void UnitIdleAnimationsItem::TryPauseIdleAnimation() {
    _idleAnimationSequence.Kill();
    // A killed tween leaves the picture wherever it was, so the pose is put back by hand. While
    // the merge value is true, only the rotation is reset, and position and scale stay as they
    // are.
    _unitSpriteTransform->SetLocalRotation(0);
    if (_isOnMergeCompletedActive->Value()) return;
    _unitSpriteTransform->SetLocalPosition(Vec3(0));
    _unitSpriteTransform->SetLocalScale(1);
}

void UnitIdleAnimationsItem::TryPlayIdleAnimation(bool isInBubbleState, bool isUnderChargeBooster) {
    Node& picture = *_unitSpriteTransform;
    // The sphere wins over the bubble, and the bubble over the time charge. If none applies,
    // nothing is started and a loop already running goes on.
    if (_sphereAnimationObject->IsActiveSelf()) {
        // The tilts take 0.75 + 1.5 + 0.75 = 3 s and the hover 2 x 1.5 = 3 s, so both end at rest
        // together and the loop repeats without a jump.
        StartLoop(Sequence(*this)
                      .Append(Tweens::Rotate(picture, -7, 0.75f))
                      .Append(Tweens::Rotate(picture, 7, 1.5f))
                      .Append(Tweens::Rotate(picture, 0, 0.75f))
                      .Insert(0, Tweens::LocalMoveY(picture, 0.15f, 1.5f).SetLoops(2, LoopType::Yoyo)));
    } else if (isInBubbleState || _bubbleAnimation->IsActiveSelf()) {
        // Being active is what lets a later call with both flags false find the bubble again.
        _bubbleAnimation->SetActive(true);
        _bubbleAnimation->GetNode().SetLocalScale(1);
        _bubbleAnimation->Play("animation", true);
        StartLoop(Sequence(*this).Append(
            Tweens::LocalMoveY(picture, 0.2f, 2.6136f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo)));
    } else if (isUnderChargeBooster || _timeChargeObject->IsActiveSelf()) {
        _timeChargeObject->SetActive(true);
        // One squash takes 0.3 + 0.6 + 0.2 + 0.3 = 1.4 s and ends at full height, where the next
        // begins.
        StartLoop(Sequence(*this)
                      .AppendInterval(0.3f)
                      .Append(Tweens::ScaleY(picture, 0.8f, 0.6f))
                      .AppendInterval(0.2f)
                      .Append(Tweens::ScaleY(picture, 1, 0.3f).SetEase(Ease::OutBack, 7)));
    }
}

void UnitIdleAnimationsItem::StartLoop(const TweenHandle& loop) {
    // Stops the old loop first, so that two never pull at one picture.
    TryPauseIdleAnimation();
    _idleAnimationSequence = loop.SetLoops(kEndlessLoops);
    // Alone, so that killing the loop lets its flow go too.
    StartFlow(Tween(_idleAnimationSequence, 1, "TryPlayIdleAnimation"));
}

void UnitIdleAnimationsItem::OnDragStateChanged() {
    if (_isOnMergeCompletedActive->Value()) return;
    TryPauseIdleAnimation();
    // Without this, a quick release would snap the scale back and the growing tween would then
    // carry on. Growing takes 0.2 s, going back is immediate.
    _dragTween.Kill();
    if (_isDragged->Value()) {
        _pauseBubbleAnimation();
        _dragTween = Tweens::Scale(GetNode(), KeystoneUnitViewItem::UnitSpriteDragScaleMultiplier, 0.2f);
        StartFlow(Tween(_dragTween, 1));
    } else {
        GetNode().SetLocalScale(KeystoneUnitViewItem::UnitSpriteScaleMultiplier);
        TryPlayIdleAnimation(false, false);
    }
}

}  // namespace Tidewater
