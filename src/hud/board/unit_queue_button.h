// Shows the first unit that waits for room on the board, and places it when pressed.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
class LayoutElement;
}  // namespace Platform

namespace Tidewater {

class IItemViewAssetsManager;
class IUnitsQueueManager;

class UnitQueueButton : public Component {
public:
    void Init(IUnitsQueueManager& unitsQueueManager, const IItemViewAssetsManager& itemViewAssetsManager,
              std::string gameName);
    void Dispose();
    void OnButtonPressed();
    virtual void SetButtonView();
    Button& InnerButton() const { return *_getUnitButton; }

protected:
    void Awake() override;

    IUnitsQueueManager* _unitsQueueManager = nullptr;
    std::string _gameName;

private:
    void Animate(bool isAppearing);
    void SkipAnimation();
    void SetShape(bool isFull);
    void SetWidth(float width);

    Button* _getUnitButton = nullptr;
    Image* _unitImage = nullptr;
    const IItemViewAssetsManager* _itemViewAssetsManager = nullptr;
    LayoutElement* _layoutElement = nullptr;
    float _maxWidth = 0;
    CommandPtr _animationCommand;
    bool _isInitialized = false;
};

// Also shows how many wait, from two on.
class UnitQueueButtonWithCounter final : public UnitQueueButton {
public:
    void SetButtonView() override;

private:
    void Awake() override;

    Node* _counterObject = nullptr;
    Label* _countText = nullptr;
};

}  // namespace Tidewater
