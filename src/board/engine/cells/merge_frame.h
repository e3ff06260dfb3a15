// The cells that units merge in. While a dragged unit hovers over a partner, the cell plays a preview of the merge: a
// MergeFrame slides the two apart, and the game's KeystoneFrame lights up instead.
#pragma once

#include "board/engine/cells/frame.h"
#include "platform/render/sprite.h"
#include "platform/runtime/enum.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class Mergeable;

// Of a touch area.
NAMED_ENUM(ScaleSize, Default, Minimized, Maximized)

using UnitPairTest = Fn<bool(Mergeable& dragged, Mergeable& resident)>;

class MergeFrame : public Frame {
public:
    // The test says whether the dragged unit acts on the resident other than by merging, as a booster does.
    virtual void Init(int index, UnitPairTest isAdditionalMergeAvailable);
    virtual void SetSelection(bool isEnabled);
    void SetColliderSize(ScaleSize sizeSize);

    Vec3 CenterPosition() const override;
    void OnEnter(Draggable& draggable) override;
    void OnOut(Draggable& draggable) override;

    virtual Sequence MergeSequence(Mergeable& sourceUnit, Mergeable& donorUnit);

protected:
    void Awake() override;
    virtual Sequence GetEnterAnimationSequence(Mergeable& mergeable, Mergeable& dragUnit);
    // Either unit may have left the board by now.
    virtual Sequence GetOutAnimationSequence(Mergeable* mergeable, Mergeable* dragUnit);

private:
    void Update() override;
    void PlayOutAnimation();

    Node* _selectionArea = nullptr;
    Collider* _boxCollider = nullptr;
    Vec2 _standardSize{0};
    TweenHandle _mergeSequence;
    Ref<Mergeable> _enteredMergeable;
    bool _isMergeAnimationStarted = false;
    bool _isAvailableForMerge = false;
    bool _canAdditionalMerge = false;
    UnitPairTest _isAdditionalMergeAvailable;
};

class KeystoneFrame final : public MergeFrame {
public:
    void Init(int index, UnitPairTest isAdditionalMergeAvailable) override;
    void SetSelection(bool) override {}
    Sequence MergeSequence(Mergeable& sourceUnit, Mergeable& donorUnit) override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    Sequence GetEnterAnimationSequence(Mergeable& mergeable, Mergeable& dragUnit) override;
    Sequence GetOutAnimationSequence(Mergeable* mergeable, Mergeable* dragUnit) override;
    void DisableFrameAnimation(bool hasAnimation);

    std::vector<std::string> _tileSprites;
    Node* _frameAnimation = nullptr;
    TweenHandle _animationSequence;
};

}  // namespace Tidewater
