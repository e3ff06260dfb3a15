// Flies the picture of a reward from a screen to the part of the HUD that counts it, which then pulses. One serves the
// whole run; each location tells it where its targets are.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "core/commands/command.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory final : public Component {
public:
    void Init(Fn<Sprite(UnitType, int)> getSpriteByType);
    // The pictures fly under `parent`.
    void SetData(Fn<Node*(UnitType)> getTarget, Node& parent, Node* diamondVault);
    void SetDiamondVaultData(const IUpdatingValue<bool>& isDiamondVaultActive);

    // With `isForce` it flies to the location's default target, whatever its type.
    CommandPtr GetAnimationCommand(const ElementItemCountingServerData& unitData, Node& from, float delay,
                                   float duration, Callback onStartAction = {}, Callback callback = {},
                                   bool isForce = false);
    // Does nothing while the vault is not active.
    CommandPtr GetDiamondVaultAnimationCommand(const ElementItemCountingServerData& unitData, Vec2 from, float delay,
                                               float duration, Callback onStartAction = {}, Callback callback = {});
};

}  // namespace Tidewater
