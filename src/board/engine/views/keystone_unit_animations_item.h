// Everything that moves on a board unit. KeystoneUnitAnimationsItem is the one way in: it plays the one-shot
// animations, of which a new one first finishes the last, and shows the effects of the unit's state. The other two
// components are its parts. An animation that returns a command waits for the caller to start it.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Animator;
class Figure;
}  // namespace Platform

namespace Tidewater {

// The bolt and sparkles of a generator that is ready, and the hand that asks for a tap.
class GeneratorAnimationItem final : public Component {
public:
    bool IsActive() const { return GetNode().IsActiveInHierarchy(); }
    Node& TapAnimationObject() const { return *_tapAnimationObject; }

    void SetGeneratorAnimation(MergeableStorableDataPtr data, bool isGeneratingAvailable, bool isTapObjectActive,
                               Fn<bool(UnitType)> isUnitNotTakeEnergy);
    void PlayGeneratorAnimation();

private:
    void Awake() override;
    bool HasLighting() const;

    Animator* _lightingAnimator = nullptr;
    Node* _sparklesSceneObject = nullptr;
    Node* _tapAnimationObject = nullptr;
    MergeableStorableDataPtr _data;
    Fn<bool(UnitType)> _isUnitNotTakeEnergy;
};

// The endless loops, and the growth of a dragged unit.
class UnitIdleAnimationsItem final : public Component {
public:
    void Init(const IUpdatingValue<bool>& isDragged, const IUpdatingValue<bool>& isOnMergeCompletedActive,
              Callback pauseBubbleAnimation);
    void Dispose();
    void SetCustomIdleAnimations(UnitType unitType);
    void TryPlayIdleAnimation(bool isInBubbleState, bool isUnderChargeBooster);
    void TryPauseIdleAnimation();

private:
    void Awake() override;
    void OnDragStateChanged();
    void StartLoop(const TweenHandle& loop);

    Node* _sphereAnimationObject = nullptr;
    Figure* _bubbleAnimation = nullptr;
    Node* _timeChargeObject = nullptr;
    Node* _unitSpriteTransform = nullptr;
    const IUpdatingValue<bool>* _isDragged = nullptr;
    const IUpdatingValue<bool>* _isOnMergeCompletedActive = nullptr;
    Callback _pauseBubbleAnimation;
    TweenHandle _idleAnimationSequence;
    TweenHandle _dragTween;
};

class KeystoneUnitAnimationsItem final : public Component {
public:
    Tidewater::GeneratorAnimationItem& GeneratorAnimationItem() const { return *_generatorAnimationItem; }
    bool IsOnDroppingAnimation() const { return _isOnDroppingAnimation; }
    const IUpdatingValue<bool>& IsOnMergeCompletedActive() const { return _isOnMergeCompletedActive; }

    void Init(MergeableStorableDataPtr data, const IUpdatingValue<bool>& isDragged, Figure& puppetAnimation,
              Fn<bool(UnitType)> isUnitNotTakeEnergy);
    void Dispose();
    void SetView(const BoardElementData& element, bool isGeneratingAvailable, bool isTapObjectActive,
                 bool isChargeBoostActive);
    void SetUnderChargeBoosterState(bool state);
    static bool IsUnderChargeBooster(const BoardElementData& element, const MergeableStorableData& data,
                                     bool isChargeBoostActive);

    void OnMergeCompleted();
    CommandPtr PlayDroppingAnimation(Vec3 sourcePosition);
    void PlayGeneratingAnimation();
    void PlayBreakingAnimation();
    void PlaySpeedUpAnimation() { ShowForAWhile(*_speedUpSceneObject); }
    CommandPtr PlayRemoveAnimation();
    void PlayUndoAnimation();
    void PlayTouchAnimation();
    // Until it is stopped.
    void PlayHintAnimation(bool isHighlighted);
    void StopHintAnimation();
    void PlayHighlightAnimation();
    void PlayBubbleBlowAnimation();
    void PauseBubbleAnimation();
    // It leaves the picture shrunk to nothing.
    CommandPtr GetCollectingAnimationCommand();
    void PlayTimeSkipAnimation();

    // Finishes the current animation; pausing also puts the picture back at rest.
    void CheckAndResetCurrentAnimation();
    void PauseAnimations();
    void DisableAnimations();

private:
    void Load(const Json& properties) override;
    void Awake() override;
    Sequence BeginSequence();
    void ShowForAWhile(Node& effect);
    void HidePortal();
    void SetLockGeneratorStateAnimation(bool state, UnitType unitType);

    Tidewater::GeneratorAnimationItem* _generatorAnimationItem = nullptr;
    UnitIdleAnimationsItem* _unitIdleAnimationsItem = nullptr;
    Node* _unitSpriteTransform = nullptr;

    std::vector<Node*> _effects;
    Node* _breakingAnimationObject = nullptr;
    Node* _portalAnimationObject = nullptr;
    Node* _lockAnimationObject = nullptr;
    Node* _mergeAnimation = nullptr;
    Node* _highlightAnimation = nullptr;
    Node* _chestParticleObject = nullptr;
    Node* _bubbleExplosionItem = nullptr;
    Node* _collectingAnimationObject = nullptr;
    Node* _timeSkipBoosterAnimation = nullptr;
    Node* _timeChargeBoosterObject = nullptr;
    Node* _timeChargeBoosterAffectObject = nullptr;
    Node* _speedUpSceneObject = nullptr;
    Figure* _bubbleAnimation = nullptr;
    Figure* _dropAnimation = nullptr;
    Figure* _puppetAnimation = nullptr;

    Curve _touchAnimationCurve;
    Curve _hintAnimationCurve;
    Curve _dropScaleAnimationCurve;

    MergeableStorableDataPtr _data;
    Fn<bool(UnitType)> _isUnitNotTakeEnergy;
    TweenHandle _animationSequence;
    UpdatingValue<bool> _isOnMergeCompletedActive;
    bool _isOnHintAnimation = false;
    bool _isOnDroppingAnimation = false;
    bool _isOnBubbleBlowAnimation = false;
    bool _isOnCollectingAnimation = false;
    bool _isOnRemovingAnimation = false;
};

}  // namespace Tidewater
