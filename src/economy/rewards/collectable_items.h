// The pictures that fly from where a reward was earned to whatever counts it. Each flight is a command, at whose end
// the item goes back to its factory. Positions are in the item's own space: the world for CollectableAnimationItem,
// and the screen for the other two.
#pragma once

#include "core/commands/command.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

class CollectableAnimationBaseItem : public Component {
public:
    void Init(Fn<void(CollectableAnimationBaseItem&)> returnUnit);
    void Dispose();

    virtual void SetSprite(Sprite sprite) {}
    // `onScaleComplete` starts shortly before the arrival, and may be null.
    virtual CommandPtr GetAnimation(Vec2 targetPosition, float duration, CommandPtr onScaleComplete, Callback callback);
    virtual CommandPtr GetSelfCollectingAnimationAnimation(Vec2 targetPosition, float duration, Callback callback);

protected:
    // Also when the flight is skipped before it has begun, so that no item is left hanging.
    CommandPtr ThenDispose(CommandPtr flight);

private:
    Fn<void(CollectableAnimationBaseItem&)> _returnUnit;
};

// Template "Board/FlyingUnit".
class CollectableAnimationItem final : public CollectableAnimationBaseItem {
public:
    void SetSprite(Sprite sprite) override;
    CommandPtr GetAnimation(Vec2 targetPosition, float duration, CommandPtr onScaleComplete,
                            Callback callback) override;
    // Pops out of a generator, hovers, and then flies.
    CommandPtr GetSelfCollectingAnimationAnimation(Vec2 targetPosition, float duration, Callback callback) override;
};

// Template "Board/FlyingReward".
class CollectableAnimationUiItem final : public CollectableAnimationBaseItem {
public:
    void SetSprite(Sprite sprite) override;
};

// One spinning coin or crystal of a burst, template "Board/FlyingCurrency".
class CollectableAnimationWithPuppetItem final : public CollectableAnimationBaseItem {
public:
    void SetPuppetAnimation(const std::string& figureName);
    // The index counts from 1. A higher one jumps elsewhere and arrives later.
    CommandPtr Play(Vec2 startingPosition, Vec2 targetPosition, int index, Callback callback, float duration);
    static Vec2 GetStartJumpingPosition(Vec2 startingPosition, int index);
};

}  // namespace Tidewater
