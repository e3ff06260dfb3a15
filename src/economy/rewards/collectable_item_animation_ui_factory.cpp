/*
 * Builds the commands that fly a reward's picture to its place in the HUD and pulse that place.
 * The location must supply its targets and the parent node before a flight can start, and the
 * vault's flag before any vault flight. A command waits out its delay, runs the start action, and
 * only then looks up its target and takes a picture from the pool. Each flight adds its target to
 * a shared list, which the pulse reads when it starts and empties when it ends.
 */
#include "economy/rewards/collectable_item_animation_ui_factory.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(CollectableItemAnimationUiFactory);

void CollectableItemAnimationUiFactory::Init(SpriteLookup getSpriteByType) {
    GetSpriteByType = std::move(getSpriteByType);
    ObjectPool::Init();
}

void CollectableItemAnimationUiFactory::SetData(Fn<Node*(UnitType)> getTargetTransform, Node& parentTransform,
                                                Node* diamondVaultTransform) {
    _getTargetTransform = std::move(getTargetTransform);
    _parentTransform = parentTransform;
    _diamondVaultTransform = diamondVaultTransform;
}

CommandPtr CollectableItemAnimationUiFactory::GetAnimationCommand(const ElementItemCountingServerData& unitData,
                                                                  const Node& startingTransform, float delay,
                                                                  float duration, Callback onStartAction,
                                                                  Callback callback, bool isForce) {
    // The popup may be gone by the time the flight starts; it then starts from where that was.
    const Ref<const Node> origin = startingTransform;
    const Vec2 lastKnown = ScreenPosition(startingTransform);
    // Captures the reward by copy, because the command runs after this call has returned. A forced
    // reward changes only the target looked up; the picture still follows its own type.
    const CommandFactory fly = Bind([this, unitData, origin, lastKnown, duration, isForce] {
        Node* target = _getTargetTransform(isForce ? UnitType::None : unitData.UnitType);
        return GetFlightCommand(unitData, origin ? ScreenPosition(*origin) : lastKnown, target, duration);
    });
    return Consecutive({Delay(delay), Action(std::move(onStartAction)), Lazy(fly), Action(std::move(callback))});
}

CommandPtr CollectableItemAnimationUiFactory::GetDiamondVaultAnimationCommand(
    const ElementItemCountingServerData& unitData, Vec2 startingPosition, float delay, float duration,
    Callback onStartAction, Callback callback) {
    // Checked when the command is made, not when it runs: a vault that becomes active during the
    // delay does not bring back a skipped flight.
    if (!_isDiamondVaultActive || !_isDiamondVaultActive->Value()) return Action();
    const CommandFactory fly = Bind([this, unitData, startingPosition, duration] {
        return GetFlightCommand(unitData, startingPosition, _diamondVaultTransform.Get(), duration);
    });
    return Consecutive({Delay(delay), Action(std::move(onStartAction)), Lazy(fly), Action(std::move(callback))});
}

CommandPtr CollectableItemAnimationUiFactory::GetFlightCommand(const ElementItemCountingServerData& unitData,
                                                               Vec2 start, Node* target, float duration) {
    // With nowhere to land or no parent the flight is empty, but the caller's start and end
    // actions around it still run.
    if (!target || !_parentTransform) return Action();
    CollectableAnimationBaseItem& item = GetUnit(start);
    item.GetNode().SetParent(_parentTransform.Get());
    // Set again under the new parent, so that the flight begins at the start point whatever the
    // change of parent did to the position.
    item.GetNode().SetPosition(start);
    item.SetSprite(GetSpriteByType(unitData.UnitType, unitData.UnitLevel()));
    // Five coins flying to one counter list it once, so a pulse does not put several scale tweens
    // on the same node.
    if (std::ranges::find(_targetTransforms, Ref(target)) == _targetTransforms.end())
        _targetTransforms.emplace_back(target);
    // The pulse goes along as the command that the item starts shortly before it lands.
    return item.GetAnimation(ScreenPosition(*target), duration, GetCollectableTransformAnimation(), {});
}

CommandPtr CollectableItemAnimationUiFactory::GetCollectableTransformAnimation() {
    // Lazy, because the list must be read when the pulse starts: at the time this command is made,
    // other flights may not have added their targets yet.
    return Lazy(Bind([this] {
        const Sequence pulse(*this);
        for (const Ref<Node>& target : _targetTransforms) {
            // A flight that a location change cut off leaves its target behind.
            if (!target) continue;
            // An earlier pulse may have left the node part-way between 1 and 1.2, so each one
            // begins from full size.
            target->SetLocalScale(1);
            pulse.Insert(0, Tweens::Scale(*target, 1.2f, 0.2f)).Insert(0.2f, Tweens::Scale(*target, 1.f, 0.3f));
        }
        return Tween(pulse.OnComplete(Bind([this] { _targetTransforms.clear(); })), 0,
                     "GetCollectableTransformAnimation");
    }));
}

}  // namespace Tidewater
