// A row of pages, the children of "Content", that is swiped one page at a time and shrinks those off centre. A page
// may hold a vertical scroll view: a gesture goes to one direction or the other, never both.
//
// Properties: "snapSpeed", "scaleSpeed", "itemOffset" (between pages), "scaleOffset" and "farSize".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

class TweenCommand;

NAMED_ENUM(MoveDirection, None, Vertical, Horizontal)

class CustomScrollManager final : public Component {
public:
    // Again each time it is shown.
    void Init(Fn<void(int)> onSetNewItem);
    // Forgets the gesture.
    void Reset();

    MoveDirection GetMoveDirection() const { return _moveDirection; }
    void SetMoveDirection(MoveDirection direction);
    int CurrentItemIndex() const { return _currentItemIndex; }
    void SetCurrentItemIndex(int index);
    CommandPtr ScrollToItem(int index, float time);
    bool IsScrolling() const;

private:
    void Load(const Json& properties) override;
    void Awake() override { _contentRect = &Require("Content"); }
    void OnDisable() override { _isDataInit = false; }
    void FixedUpdate() override;
    void ScaleItems();
    void Drag(const Touch& touch);
    void Swipe(float length);
    void Snap();
    int ItemsCount() const { return _contentRect->Children().size(); }
    // The content's x that centres the page.
    float ItemPosition(int index) const { return -_contentRect->Children().at(index)->LocalPosition().x; }

    float _snapSpeed = 0.3f;
    float _scaleSpeed = 15;
    int _itemOffset = 100;
    float _scaleOffset = 3;
    float _farSize = 0.8f;
    Node* _contentRect = nullptr;

    bool _isDataInit = false;
    Fn<void(int)> _onSetNewItem;
    TouchManager _touchManager;
    std::optional<Vec2> _lastTouchPosition;
    std::optional<float> _beginTouchX;
    MoveDirection _moveDirection = MoveDirection::None;
    std::shared_ptr<TweenCommand> _scroll;
    int _selectedItemIndex = 0;
    int _currentItemIndex = 0;
    int _lastItemIndex = 0;
};

}  // namespace Tidewater
