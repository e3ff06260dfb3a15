// The flights of what is collected on a board, template "Board/CollectableFactories": a burst of coins or crystals
// across the screen, and one picture through the world for everything else. Each flight takes its items when it is
// built.
#pragma once

#include "economy/rewards/collectable_item_animation_base_factory.h"

namespace Tidewater {

class IItemViewAssetsManager;
class Mergeable;

using RewardTargetLookup = Fn<Vec2(UnitType)>;

class CollectableItemAnimationFactory final : public CollectableItemAnimationBaseFactory {
public:
    // The targets are in the world.
    void Init(RewardTargetLookup getTargetPosition, SpriteLookup getSpriteByType);
    CommandPtr StartAnimation(const Mergeable& unit, Callback callback, float duration);
    CommandPtr StartSelfCollectingAnimation(UnitType unitType, int level, Vec2 startingPosition, Callback callback,
                                            float duration);

private:
    RewardTargetLookup _getTargetPosition;
};

struct CollectableAnimationWithPuppetItemData {
    Tidewater::UnitType UnitType{};
    // A figure with the clip "rotation".
    std::string PuppetData;
};

class CollectableItemWithPuppetFactory final : public CollectableItemAnimationBaseFactory {
public:
    // The targets are on the screen.
    void Init(RewardTargetLookup getTargetPosition);
    // One item for each level of the unit. The callback runs as each of them arrives.
    CommandPtr StartAnimation(const Mergeable& unit, Vec2 startingPosition, const Callback& callback, float duration);
    const std::string& GetPuppetAsset(UnitType unitType) const;

private:
    void Load(const Json& properties) override;

    std::vector<CollectableAnimationWithPuppetItemData> _animationsData;
    RewardTargetLookup _getTargetPosition;
};

class BoardCollectableFactoriesController final : public Component {
public:
    void Init(const IItemViewAssetsManager& itemViewAssetsManager, RewardTargetLookup getTargetPosition,
              RewardTargetLookup getUiTargetPosition);
    // `startingPosition` is the unit's place on the screen.
    CommandPtr GetAnimation(const Mergeable& unit, Vec2 startingPosition, Callback callback, float duration);
    // From a point of the world.
    CommandPtr GetSelfCollectingAnimation(UnitType unitType, int level, Vec2 startingPosition, Callback callback,
                                          float duration);

private:
    void Awake() override;

    CollectableItemWithPuppetFactory* _collectableItemWithPuppetAnimationFactory = nullptr;
    CollectableItemAnimationFactory* _collectableItemAnimationFactory = nullptr;
};

}  // namespace Tidewater
