// Flies a reward from a popup or a panel to the part of the HUD that receives it, and pulses that part. The game has
// one, template "Board/RewardFactory", and each location tells it where things land.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "core/events/updating_value.h"
#include "economy/rewards/collectable_item_animation_base_factory.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory final : public CollectableItemAnimationBaseFactory {
public:
    void Init(SpriteLookup getSpriteByType);
    // The items fly under `parentTransform`. There may be no vault icon.
    void SetData(Fn<Node*(UnitType)> getTargetTransform, Node& parentTransform, Node* diamondVaultTransform);
    // The flag must outlive the factory.
    void SetDiamondVaultData(const IUpdatingValue<bool>& isDiamondVaultActive) {
        _isDiamondVaultActive = &isDiamondVaultActive;
    }

    // Starts from wherever the node is once the delay is over. A forced reward flies to the location's default target.
    CommandPtr GetAnimationCommand(const ElementItemCountingServerData& unitData, const Node& startingTransform,
                                   float delay, float duration, Callback onStartAction = {}, Callback callback = {},
                                   bool isForce = false);
    // From a point of the screen. While the vault is not active it does nothing, and calls neither action.
    CommandPtr GetDiamondVaultAnimationCommand(const ElementItemCountingServerData& unitData, Vec2 startingPosition,
                                               float delay, float duration, Callback onStartAction = {},
                                               Callback callback = {});
    // Pulses the targets of all flights since the last pulse.
    CommandPtr GetCollectableTransformAnimation();

private:
    CommandPtr GetFlightCommand(const ElementItemCountingServerData& unitData, Vec2 start, Node* target,
                                float duration);

    Fn<Node*(UnitType)> _getTargetTransform;
    Ref<Node> _parentTransform;
    std::vector<Ref<Node>> _targetTransforms;
    Ref<Node> _diamondVaultTransform;
    const IUpdatingValue<bool>* _isDiamondVaultActive = nullptr;
};
using ICollectableItemAnimationUiFactory = CollectableItemAnimationUiFactory;

}  // namespace Tidewater
