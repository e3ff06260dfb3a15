// The board HUD's bag, template "Economy/InventoryButton". A press opens the inventory, and a unit dropped on it is
// offered for storing.
#pragma once

#include "board/engine/cells/inventory_frame.h"
#include "core/prelude.h"
#include "platform/tween/tween.h"
#include "ui/touch/draggable.h"

namespace Platform {
class Button;
class Figure;
}  // namespace Platform

namespace Tidewater {

class InventoryButton final : public Component {
public:
    struct Actions {
        Fn<bool()> isUnitDragged;
        Fn<void(bool)> setMergeEnableState;
        Callback onInventoryPressed;
        Fn<void(Draggable&)> dropAction;
        Fn<bool()> isInventoryFeatureActive;
    };

    void Init(Actions actions);
    void PlayDropInAnimation();
    void SetInteractableState(bool state);
    // While a dragged unit hovers over the button.
    bool CanMoveToInventory() const { return _canMoveToInventory; }
    Button& InnerButton() const { return *_innerButton; }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetHovered(bool isHovered);

    Actions _actions;
    Button* _innerButton = nullptr;
    Figure* _holdAnimation = nullptr;
    Node* _dropAnimationObject = nullptr;
    Ref<InventoryFrame> _inventoryFrame;
    TweenHandle _buttonAnimationSequence;
    bool _isInteractable = true;
    bool _canMoveToInventory = false;
};

}  // namespace Tidewater
