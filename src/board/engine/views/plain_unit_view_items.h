// Two simpler pictures of a unit, for a board with a single chain: a pet that idles, plays and eats, and a sprite that
// bobs. Each draws through the Figure or the SpriteRenderer of its child "View".
#pragma once

#include "board/engine/views/animation_states_names.h"
#include "board/engine/views/unit_view_item.h"
#include "platform/tween/tween.h"

namespace Tidewater {

class UnitAssetsManager;

class UnitViewItemWithPuppet final : public UnitViewItem {
public:
    static constexpr const char* ToyCenter = "toy_center";

    // A hungry pet ignores its toy.
    bool IsHungry = false;

    void Init(UnitType unitType, int level, UnitAssetsManager& unitAssetsManager, bool isHungry, bool isDecorOnBoard);
    void UpdateUnitView(int level) override;
    // One action, and then a few rounds of idling, over and over.
    void StartStandardAnimationQueue() override;

    Figure& Skeleton() const { return *_skeleton; }
    bool IsDecorOnBoard() const { return _isDecorOnBoard; }
    void SetIsDecorOnBoard(bool isDecorOnBoard);
    bool IsAnimationDefined(UnitAnimationState state) const;
    // In the world.
    Vec2 GetPlatePosition() const;
    Vec2 GetToyPosition() const;

    void SetAnimation(UnitAnimationState state, bool loop, Callback onComplete = {});
    void AddAnimation(UnitAnimationState state, bool loop, Callback onComplete = {});
    void StartFeedAnimation(Callback onComplete = {});
    void AddFeedAnimation(Callback onComplete = {});
    // These two go back to the standard queue.
    void StartFeedCompleteAnimation();
    void ShowPlayingAnimation();

private:
    void Awake() override;

    Figure* _skeleton = nullptr;
    UnitAssetsManager* _unitAssetsManager = nullptr;
    bool _isDecorOnBoard = false;
};

class UnitViewItemWithSprite final : public UnitViewItem {
public:
    void UpdateUnitView(int level) override;
    void StartStandardAnimationQueue() override;

private:
    void Awake() override;

    SpriteRenderer* _spriteRenderer = nullptr;
    TweenHandle _idleAnimationSequence;
    float _startLocalPositionY = 0;
};

}  // namespace Tidewater
