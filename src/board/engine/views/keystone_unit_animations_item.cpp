/*
 * Runs the one-shot animations of a board unit and switches the effects that show its state. Most
 * one-shots take their sequence from BeginSequence, which first finishes the running one, end
 * callback included, so two of them never fight over the picture's scale. The _isOn... flags tell
 * the methods which animation is under way, and some methods give way when one is set. SetView
 * works from the data stored by Init, so Init has to come first.
 */
#include "board/engine/views/keystone_unit_animations_item.h"

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

// Effects play from the beginning whenever they are shown.
void Restart(Node& effect) {
    // Activating a node that is already active would change nothing, so it is switched off first.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(KeystoneUnitAnimationsItem);

void KeystoneUnitAnimationsItem::Load(const Json& properties) {
    ReadProperty(properties, "touchCurve", _touchAnimationCurve.keys);
    ReadProperty(properties, "hintCurve", _hintAnimationCurve.keys);
    ReadProperty(properties, "dropScaleCurve", _dropScaleAnimationCurve.keys);
}

void KeystoneUnitAnimationsItem::Awake() {
    _generatorAnimationItem = &Require<Tidewater::GeneratorAnimationItem>("Generator");
    _unitIdleAnimationsItem = &Require<UnitIdleAnimationsItem>("Idle");
    _unitSpriteTransform = &Require("Picture");
    // Each node fetched this way also enters _effects, which is how DisableAnimations reaches it.
    // An effect fetched with a plain Require would stay visible after Init.
    const auto effect = [this](std::string_view name) { return _effects.emplace_back(&Require(name)); };
    _breakingAnimationObject = effect("Breaking");
    _portalAnimationObject = effect("Portal");
    _lockAnimationObject = effect("Unlocked");
    _mergeAnimation = effect("Merge");
    _highlightAnimation = effect("Landed");
    _chestParticleObject = effect("ChestParticles");
    _bubbleExplosionItem = effect("BubbleBurst");
    _collectingAnimationObject = effect("Collecting");
    _timeSkipBoosterAnimation = effect("TimeSkip");
    _timeChargeBoosterObject = effect("TimeChargeBooster");
    _timeChargeBoosterAffectObject = effect("TimeChargeAffect");
    _speedUpSceneObject = effect("SpeedUp");
    _bubbleAnimation = &effect("Bubble")->Require<Figure>();
    _dropAnimation = &effect("LandingLight")->Require<Figure>();
}

void KeystoneUnitAnimationsItem::Init(MergeableStorableDataPtr data, const IUpdatingValue<bool>& isDragged,
                                      Figure& puppetAnimation, Fn<bool(UnitType)> isUnitNotTakeEnergy) {
    _data = std::move(data);
    _puppetAnimation = &puppetAnimation;
    _isUnitNotTakeEnergy = std::move(isUnitNotTakeEnergy);
    // Init starts with no animation counted as running. The remove tween is not held in
    // _animationSequence, so Dispose does not finish it, and its flag may still be set here.
    _isOnMergeCompletedActive.Set(false);
    _isOnHintAnimation = _isOnDroppingAnimation = _isOnBubbleBlowAnimation = false;
    _isOnCollectingAnimation = _isOnRemovingAnimation = false;
    _unitIdleAnimationsItem->Init(isDragged, _isOnMergeCompletedActive,
                                  Bind(&KeystoneUnitAnimationsItem::PauseBubbleAnimation));
    DisableAnimations();
}

void KeystoneUnitAnimationsItem::Dispose() {
    // Finishing the sequence runs its end callback, which may still call the idle item, as a
    // landing does. The idle item is therefore disposed last.
    PauseAnimations();
    _unitIdleAnimationsItem->Dispose();
}

void KeystoneUnitAnimationsItem::DisableAnimations() {
    for (Node* effect : _effects) effect->SetActive(false);
}

void KeystoneUnitAnimationsItem::CheckAndResetCurrentAnimation() {
    // The end of one may start another: a landing starts the highlight.
    while (_animationSequence.IsActive()) std::exchange(_animationSequence, {}).Kill(true);
}

void KeystoneUnitAnimationsItem::PauseAnimations() {
    // The rest pose is set after the sequence is finished, because some sequences end elsewhere:
    // the collecting one leaves the scale at 0.
    CheckAndResetCurrentAnimation();
    _unitSpriteTransform->SetLocalScale(1);
    _unitSpriteTransform->SetLocalPosition(Vec3(0));
}

Sequence KeystoneUnitAnimationsItem::BeginSequence() {
    // A caller sets its own flag only after the previous sequence is finished, here or by
    // PauseAnimations. An earlier animation of the same kind clears that flag in its end callback,
    // and would otherwise clear the new one.
    CheckAndResetCurrentAnimation();
    const Sequence sequence(*this);
    _animationSequence = sequence;
    return sequence;
}

void KeystoneUnitAnimationsItem::ShowForAWhile(Node& effect) {
    Restart(effect);
    // The delayed hide is a flow of its own, outside _animationSequence, so a new one-shot does
    // not cut the effect short.
    StartFlow(Consecutive({Delay(2), Action(Bind([&effect] { effect.SetActive(false); }))}, 1));
}

void KeystoneUnitAnimationsItem::HidePortal() {
    // SetLockGeneratorStateAnimation also drives the lock effect. Without this check, a merge or
    // removal with no portal showing would switch that effect off.
    if (!_portalAnimationObject->IsActiveSelf()) return;
    _portalAnimationObject->SetActive(false);
    _lockAnimationObject->SetActive(false);
}

// The effects of the unit's state.

void KeystoneUnitAnimationsItem::SetView(const BoardElementData& element, bool isGeneratingAvailable,
                                         bool isTapObjectActive, bool isChargeBoostActive) {
    // Two locks are read: LockData of the element and LockLocalData of the unit's own data. While
    // needsUnlock holds, the generator animation is told that nothing can be generated; the lock
    // effect or chest particles show instead, once the local lock is open and drops remain.
    const bool needsUnlock = !element.LockData.IsUnlocked();
    _generatorAnimationItem->SetGeneratorAnimation(_data, isGeneratingAvailable && _data->IsAvailable() && !needsUnlock,
                                                   isTapObjectActive, _isUnitNotTakeEnergy);
    SetLockGeneratorStateAnimation(
        element.IsGenerator() && needsUnlock && _data->LockLocalData.IsUnlocked && _data->HasAnyDropCount(),
        _data->UnitType);
    _timeChargeBoosterObject->SetActive(_data->BoosterLocalData.IsBoosterActive);
    // The idles for this unit type are set before the next call, which ends by trying to start
    // one.
    _unitIdleAnimationsItem->SetCustomIdleAnimations(_data->UnitType);
    SetUnderChargeBoosterState(IsUnderChargeBooster(element, *_data, isChargeBoostActive));
}

void KeystoneUnitAnimationsItem::SetLockGeneratorStateAnimation(bool state, UnitType unitType) {
    const bool isChest = UnitTypeUtil::IsChest(unitType);
    _lockAnimationObject->SetActive(state && !isChest);
    _chestParticleObject->SetActive(state && isChest);
    // Beyond this point only chests whose figure has an "opening" clip are handled.
    if (!isChest || !_puppetAnimation->HasClip("opening")) return;
    const std::string& clip = _puppetAnimation->CurrentClip();
    // A refresh that changes nothing must not restart the clip. With state true and "opened"
    // playing, both sides are true and it returns; with state false and "opened" playing they
    // differ, and the figure goes back to "animation".
    if (state == (clip == "opening" || clip == "opened")) return;
    if (!state) return _puppetAnimation->Play("animation", true);
    _puppetAnimation->Play("opening");
    _puppetAnimation->Queue("opened", true);
}

bool KeystoneUnitAnimationsItem::IsUnderChargeBooster(const BoardElementData& element,
                                                      const MergeableStorableData& data, bool isChargeBoostActive) {
    // Tells whether an active boost has something to speed up on this unit. A locked unit counts
    // only while its unlock is running, an unlocked one only if it is a generator with no drops
    // left. An unlocked generator that still has one drop gives false.
    if (!isChargeBoostActive || !data.IsInteractable()) return false;
    if (!data.LockLocalData.IsUnlocked) return data.LockLocalData.IsInUnlockProcess;
    return element.IsGenerator() && !data.HasAnyDropCount();
}

void KeystoneUnitAnimationsItem::SetUnderChargeBoosterState(bool state) {
    _timeChargeBoosterAffectObject->SetActive(state);
    // When the boost does not apply, the current idle is paused before one is asked for that fits
    // the bubble and boost state.
    if (!state) _unitIdleAnimationsItem->TryPauseIdleAnimation();
    _unitIdleAnimationsItem->TryPlayIdleAnimation(_data->IsInBubble(), state);
}

// One-shot animations.

void KeystoneUnitAnimationsItem::OnMergeCompleted() {
    StopHintAnimation();
    HidePortal();
    Restart(*_mergeAnimation);
    _unitSpriteTransform->SetLocalScale(0);
    // A second merge during the growth restarts only the effect. The running tween goes on and
    // still brings the picture to 1, so the zero scale set above does not last.
    if (_isOnMergeCompletedActive.Value()) return;
    const Sequence sequence = BeginSequence();
    _isOnMergeCompletedActive.Set(true);
    sequence.Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.4f).SetEase(Ease::OutBack)).OnComplete(Bind([this] {
        _isOnMergeCompletedActive.Set(false);
        if (!_bubbleAnimation->IsActiveSelf()) _unitSpriteTransform->SetLocalPosition(Vec3(0));
    }));
    StartFlow(Tween(sequence));
}

CommandPtr KeystoneUnitAnimationsItem::PlayDroppingAnimation(Vec3 sourcePosition) {
    constexpr float kSeconds = 0.7f;
    // The bubble is looked at once and the answer captured, so the landing light and the end
    // callback agree on it even if the bubble changes during the flight.
    const bool hasBubble = _bubbleAnimation->IsActiveSelf();
    PauseAnimations();
    _isOnDroppingAnimation = true;
    // The flight runs from sourcePosition to local zero, so the unit lands on its parent's origin
    // wherever the parent stands.
    GetNode().SetPosition(Vec2(sourcePosition));
    GetNode().SetLocalScale(0);
    _dropAnimation->SetActive(false);

    const Sequence sequence = BeginSequence();
    sequence.Join(Tweens::Scale(GetNode(), 1, kSeconds).SetEase(_dropScaleAnimationCurve))
        .Join(Tweens::LocalMove(GetNode(), Vec2(0), kSeconds));
    if (!hasBubble) {
        // The light comes on at 0.455 of 0.7 seconds, 65% of the flight, before the unit is at
        // rest. The number is not derived from kSeconds, so the two have to be changed together.
        sequence.InsertCallback(0.455f, Bind([this] {
                                    _dropAnimation->SetActive(true);
                                    _dropAnimation->Play("Light_cicle");
                                }));
    }
    return Tween(sequence.OnComplete(Bind([this, hasBubble] {
        _isOnDroppingAnimation = false;
        // A unit in a bubble lands without the highlight and without starting an idle loop.
        if (hasBubble) return;
        PlayHighlightAnimation();
        _unitIdleAnimationsItem->TryPlayIdleAnimation(false, false);
    })));
}

void KeystoneUnitAnimationsItem::PlayGeneratingAnimation() {
    if (_isOnMergeCompletedActive.Value() || !_generatorAnimationItem->IsActive() || _isOnDroppingAnimation) return;
    _generatorAnimationItem->PlayGeneratorAnimation();
    // During a hint only the generator's own effect plays; the pulse below would finish the hint
    // and take over the picture.
    if (_isOnHintAnimation) return;
    PauseAnimations();
    Node& tap = _generatorAnimationItem->TapAnimationObject();
    // The tap object pulses along with the picture. One pass is 0.7 to grow, 0.7 to hold and 0.7
    // to shrink, so 2.1 seconds, and the two loops take 4.2.
    StartFlow(Tween(BeginSequence()
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1.08f, 0.7f))
                        .Join(Tweens::Scale(tap, 1.3f, 0.7f))
                        .AppendInterval(0.7f)
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.7f))
                        .Join(Tweens::Scale(tap, 1, 0.7f))
                        .SetLoops(2)));
}

// IsInBox is read at the call, so this has to run while the data still says the unit is boxed, or
// the splinters stay off.
void KeystoneUnitAnimationsItem::PlayBreakingAnimation() {
    // A web gives only dust.
    _breakingAnimationObject->Require("Splinters").SetActive(_data->IsInBox.Value());
    ShowForAWhile(*_breakingAnimationObject);
}

CommandPtr KeystoneUnitAnimationsItem::PlayRemoveAnimation() {
    HidePortal();
    StopHintAnimation();
    // The flag is set when the command is made but cleared only at the end of its tween. The
    // caller has to start the command, or PlayTouchAnimation keeps refusing.
    _isOnRemovingAnimation = true;
    return Tween(Tweens::Scale(*_unitSpriteTransform, 0, 0.3f).SetEase(Ease::InBack).OnComplete(Bind([this] {
        // The picture returns to full size at the end, so the unit has to be taken away by then or
        // it shows again.
        _unitSpriteTransform->SetLocalScale(1);
        _isOnRemovingAnimation = false;
    })));
}

void KeystoneUnitAnimationsItem::PlayUndoAnimation() {
    // BeginSequence comes before the portal is shown: finishing an earlier undo runs HidePortal,
    // which would hide the new portal.
    const Sequence sequence = BeginSequence();
    _portalAnimationObject->SetLocalScale(0);
    _portalAnimationObject->SetActive(true);
    StartFlow(Tween(sequence.Append(Tweens::Scale(*_portalAnimationObject, 1, 0.5f))
                        .AppendInterval(1)
                        .Append(Tweens::Scale(*_portalAnimationObject, 0, 0.5f))
                        .OnComplete(Bind(&KeystoneUnitAnimationsItem::HidePortal))));
}

void KeystoneUnitAnimationsItem::PlayTouchAnimation() {
    // A touch gives way to these animations, because BeginSequence would jump them to their end.
    // The highlight, the generating pulse and the time skip have no flag here, so a touch does cut
    // them short.
    if (_isOnMergeCompletedActive.Value() || _isOnHintAnimation || _isOnBubbleBlowAnimation || _isOnDroppingAnimation ||
        _isOnCollectingAnimation || _isOnRemovingAnimation) {
        return;
    }
    StartFlow(Tween(BeginSequence()
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1.2f, 0.1f))
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.3f).SetEase(_touchAnimationCurve))));
}

void KeystoneUnitAnimationsItem::PlayHintAnimation(bool isHighlighted) {
    PauseAnimations();
    _isOnHintAnimation = true;
    // One pass is a 0.5 second wait, 0.5 to grow and 0.6 to return, 1.6 seconds in all.
    StartFlow(Tween(BeginSequence()
                        .AppendInterval(0.5f)
                        .Append(Tweens::Scale(*_unitSpriteTransform, isHighlighted ? 1.5f : 1.2f, 0.5f))
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.6f).SetEase(_hintAnimationCurve))
                        .SetLoops(kEndlessLoops)
                        .OnComplete(Bind([this] { _isOnHintAnimation = false; }))));
}

void KeystoneUnitAnimationsItem::StopHintAnimation() {
    _isOnHintAnimation = false;
    // During the growth after a merge the sequence belongs to the merge and is left to run. At
    // other times whatever sequence is running is finished, whether it is a hint or not.
    if (!_isOnMergeCompletedActive.Value()) PauseAnimations();
}

void KeystoneUnitAnimationsItem::PlayHighlightAnimation() {
    StartFlow(Tween(BeginSequence()
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1.2f, 0.25f))
                        .Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.2f))));
    Restart(*_highlightAnimation);
}

void KeystoneUnitAnimationsItem::PauseBubbleAnimation() {
    if (_bubbleAnimation->IsActiveSelf()) _bubbleAnimation->Play("idle");
}

void KeystoneUnitAnimationsItem::PlayBubbleBlowAnimation() {
    // Finishing an earlier blow hides the bubble, so this has to come before the bubble is
    // switched on below.
    const Sequence sequence = BeginSequence();
    PauseBubbleAnimation();
    _unitIdleAnimationsItem->TryPauseIdleAnimation();
    _isOnBubbleBlowAnimation = true;
    Node& bubble = _bubbleAnimation->GetNode();
    bubble.SetActive(true);
    // The bubble's steps take 0.1 + 0.2 + 0.3 = 0.6 seconds, with the burst at 0.3, when it is
    // largest. The inserted steps shrink the picture from 0.3 to 0.5 and bring it back by 0.75, so
    // the end callback comes after the bubble has gone.
    sequence.Append(Tweens::Scale(bubble, 0.8f, 0.1f))
        .Append(Tweens::Scale(bubble, 1.2f, 0.2f))
        .AppendCallback(Bind([this] { Restart(*_bubbleExplosionItem); }))
        .Append(Tweens::Scale(bubble, 0, 0.3f))
        .Insert(0.3f, Tweens::Scale(*_unitSpriteTransform, 0.5f, 0.2f))
        .Insert(0.5f, Tweens::Scale(*_unitSpriteTransform, 1, 0.25f).SetEase(Ease::OutBack, 7))
        .OnComplete(Bind([this, &bubble] {
            bubble.SetActive(false);
            // The scale ended at 0 and is reset while the node is hidden, or the next bubble would
            // be invisible.
            bubble.SetLocalScale(1);
            _isOnBubbleBlowAnimation = false;
            _unitIdleAnimationsItem->TryPauseIdleAnimation();
        }));
    StartFlow(Tween(sequence));
}

CommandPtr KeystoneUnitAnimationsItem::GetCollectingAnimationCommand() {
    // The body waits until the command is started. Built at once, it would finish the current
    // animation and hide the picture before the caller's flow got here.
    return Lazy(Bind([this] {
        Restart(*_collectingAnimationObject);
        _unitIdleAnimationsItem->TryPauseIdleAnimation();
        const Sequence sequence = BeginSequence();
        _isOnCollectingAnimation = true;
        // The scale is zeroed after BeginSequence, since finishing the previous animation may
        // bring the picture back to 1.
        _unitSpriteTransform->SetLocalScale(0);
        sequence.Append(Tweens::Scale(*_unitSpriteTransform, 0.5f, 0.3f))
            .Append(Tweens::Scale(*_unitSpriteTransform, 1, 0.2f).SetEase(_dropScaleAnimationCurve))
            .Append(Tweens::Scale(*_unitSpriteTransform, 0, 0.2f))
            .OnComplete(Bind([this] { _isOnCollectingAnimation = false; }));
        return Tween(sequence, 0, "GetCollectingAnimationCommand");
    }));
}

void KeystoneUnitAnimationsItem::PlayTimeSkipAnimation() {
    StartFlow(Tween(BeginSequence().Append(Tweens::LocalJump(*_unitSpriteTransform, Vec2(0), 0.5f, 1, 0.4f))));
    Restart(*_timeSkipBoosterAnimation);
}

}  // namespace Tidewater
