// A carousel of panels of one width, each with a page dot. The player drags it, and a timer turns it. The templates
// are "Ui/Carousel" and "Ui/CarouselDot"; a panel is any node with a ScrollItem.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "platform/widgets/layout.h"

namespace Platform {
class Image;
}

namespace Tidewater {

class TimerCommand;

// Properties: "activeColor" and "deActiveColor".
class ScrollItemButton final : public Component {
public:
    void Init(int index, Fn<void(int)> onButtonPressed);
    void SetButtonState(bool state);
    Color GetColor(bool state) const { return state ? _activeColor : _deActiveColor; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void ShowState(bool state);

    Image* _buttonImage = nullptr;
    Color _activeColor;
    Color _deActiveColor;
    bool _isActive = false;
};

class ScrollItem : public Component {
public:
    void Init(int index, Tidewater::ScrollItemButton& scrollItemButton);
    int Index() const { return _index; }
    Tidewater::ScrollItemButton& ScrollItemButton() const { return *_scrollItemButton; }
    float GetPanelWidth() const;
    bool IsActive() const { return IsActiveSelf(); }
    // Fades it out, and then takes it and its dot away.
    CommandPtr HideItem();
    void CheckOfferPanel(bool isOfferBought);

private:
    Ref<Tidewater::ScrollItemButton> _scrollItemButton;
    int _index = 0;
};

class ItemsScrollContainer final : public Component {
public:
    // It turns by itself once it has counted that many seconds, if they are more than 0.
    void Init(std::vector<Ref<ScrollItem>> items, float itemChangeDuration = 5);
    void Dispose();

    const std::vector<Ref<ScrollItem>>& Items() const { return _items; }
    Node& ButtonsContainer() const { return Require("Dots"); }
    CommandPtr MovePanels(int index);

private:
    void Awake() override;
    void OnDragStart();
    void OnDragEnd();
    void AutoMoveItems();
    // To the next active panel that way, if there is one.
    void ChangeTargetItemIndex(int direction, bool isAutoMove);
    int CountActive(int before) const;
    int CountActive() const { return CountActive(_items.size()); }

    Node* _contentRect = nullptr;
    std::vector<Ref<ScrollItem>> _items;
    float _itemChangeDuration = 5;
    std::shared_ptr<TimerCommand> _autoMoveTimerCommand;
    bool _isOnDragState = false;
    int _currentPanelIndex = 0;
    int _itemChangeTimer = 0;
    float _positionAtStart = 0;
};

// On a carousel's "Viewport": each page of its "Content" is as wide as the viewport less "inset" units, so that the
// carousel widens with the window it stands in and still turns one page at a time.
class PagesFillViewport final : public Platform::LayoutController {
public:
    void Arrange(int axis) override;

private:
    void Load(const Json& properties) override;

    float _inset = 0;
};

}  // namespace Tidewater
