/*
 * Builds the commands that fly collected things to their targets. The controller picks one of two
 * pooled factories by unit type: coins and diamonds go to the puppet bursts, the rest to single
 * pictures. Awake has to find both factories before Init hands them their lookups, and Init must
 * come before a flight is asked for. The two work in different spaces, the screen for bursts and
 * the world for pictures, so positions and targets must not be mixed.
 */
#include "board/gameplay/collectables/board_collectable_factories_controller.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/units/mergeable.h"
#include "core/commands/flow.h"
#include "platform/json/mapper.h"
#include "platform/scene/properties.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(CollectableAnimationWithPuppetItemData, (), (UnitType, PuppetData))

REGISTER_COMPONENT(CollectableItemAnimationFactory);
REGISTER_COMPONENT(CollectableItemWithPuppetFactory);
REGISTER_COMPONENT(BoardCollectableFactoriesController);

// Both lookups are stored before the pool is set up. They are called anew for each flight, so a
// target that has moved is picked up by the next one.
void CollectableItemAnimationFactory::Init(RewardTargetLookup getTargetPosition, SpriteLookup getSpriteByType) {
    _getTargetPosition = std::move(getTargetPosition);
    GetSpriteByType = std::move(getSpriteByType);
    ObjectPool::Init();
}

CommandPtr CollectableItemAnimationFactory::StartAnimation(const Mergeable& unit, Callback callback, float duration) {
    const MergeableStorableData& data = unit.Data();
    // The flight starts where the unit's node stands now. Type, level and position are all read
    // here, and the unit itself is not passed on to the command.
    CollectableAnimationBaseItem& item = GetUnit(unit.GetNode().Position());
    item.SetSprite(GetSpriteByType(data.UnitType, data.Level));
    return item.GetAnimation(_getTargetPosition(data.UnitType), duration, nullptr, std::move(callback));
}

CommandPtr CollectableItemAnimationFactory::StartSelfCollectingAnimation(UnitType unitType, int level,
                                                                         Vec2 startingPosition, Callback callback,
                                                                         float duration) {
    CollectableAnimationBaseItem& item = GetUnit(startingPosition);
    // At scale zero the picture does not show at its starting point until the scale is changed.
    item.GetNode().SetLocalScale(0);
    item.SetSprite(GetSpriteByType(unitType, level));
    return item.GetSelfCollectingAnimationAnimation(_getTargetPosition(unitType), duration, std::move(callback));
}

void CollectableItemWithPuppetFactory::Load(const Json& properties) {
    ObjectPool::Load(properties);
    // Fills the list that GetPuppetAsset searches, so a type must be listed under this property
    // before it can burst.
    ReadProperty(properties, "animations", _animationsData);
}

void CollectableItemWithPuppetFactory::Init(RewardTargetLookup getTargetPosition) {
    _getTargetPosition = std::move(getTargetPosition);
    ObjectPool::Init();
}

CommandPtr CollectableItemWithPuppetFactory::StartAnimation(const Mergeable& unit, Vec2 startingPosition,
                                                            const Callback& callback, float duration) {
    const MergeableStorableData& data = unit.Data();
    const ParallelPtr burst = Parallel();
    // Levels count from 0, so level 0 sends one item and level 2 sends three. The index starts at
    // 1 and tells the items of one burst apart.
    for (int index = 1; index <= data.Level + 1; ++index) {
        auto& item = GetUnit(startingPosition).Require<CollectableAnimationWithPuppetItem>();
        item.SetPuppetAnimation(GetPuppetAsset(data.UnitType));
        // The callback is not moved, because each item of the burst needs it. A caller therefore
        // gets it Level + 1 times, and must not take the first call for the end of the burst.
        burst->AddCommand(item.Play(startingPosition, _getTargetPosition(data.UnitType), index, callback, duration));
    }
    return burst;
}

const std::string& CollectableItemWithPuppetFactory::GetPuppetAsset(UnitType unitType) const {
    const auto found = std::ranges::find(_animationsData, unitType, &CollectableAnimationWithPuppetItemData::UnitType);
    // A missing type throws instead of giving an empty name. Since the controller sends coins and
    // diamonds here, both need an entry.
    if (found == _animationsData.end()) throw std::out_of_range("unitType");
    return found->PuppetData;
}

void BoardCollectableFactoriesController::Awake() {
    _collectableItemWithPuppetAnimationFactory = &Require<CollectableItemWithPuppetFactory>("Bursts");
    _collectableItemAnimationFactory = &Require<CollectableItemAnimationFactory>("Pictures");
}

void BoardCollectableFactoriesController::Init(const IItemViewAssetsManager& itemViewAssetsManager,
                                               RewardTargetLookup getTargetPosition,
                                               RewardTargetLookup getUiTargetPosition) {
    // The lookups cross over here: the bursts take the UI targets, and the pictures take the
    // others.
    _collectableItemWithPuppetAnimationFactory->Init(std::move(getUiTargetPosition));
    _collectableItemAnimationFactory->Init(
        std::move(getTargetPosition),
        Bind([art = &itemViewAssetsManager](UnitType unitType, int level) { return art->GetSprite(unitType, level); }));
}

CommandPtr BoardCollectableFactoriesController::GetAnimation(const Mergeable& unit, Vec2 startingPosition,
                                                             Callback callback, float duration) {
    const UnitType type = unit.Data().UnitType;
    // Only the bursts use `startingPosition`. A picture ignores it and leaves from the unit's own
    // place in the world.
    if (type == UnitType::BronzeCoins || type == UnitType::Diamonds) {
        return _collectableItemWithPuppetAnimationFactory->StartAnimation(unit, startingPosition, callback, duration);
    }
    return _collectableItemAnimationFactory->StartAnimation(unit, std::move(callback), duration);
}

CommandPtr BoardCollectableFactoriesController::GetSelfCollectingAnimation(UnitType unitType, int level,
                                                                           Vec2 startingPosition, Callback callback,
                                                                           float duration) {
    // There is no choice by type here, so coins and diamonds also fly as one picture, and the
    // callback is handed over once.
    return _collectableItemAnimationFactory->StartSelfCollectingAnimation(unitType, level, startingPosition,
                                                                          std::move(callback), duration);
}

}  // namespace Tidewater
