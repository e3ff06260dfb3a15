/*
 * Each fixed step scales the pages by their distance from the centre and notes the nearest, then
 * follows the finger or, with no touch and no slide running, eases the content towards that page.
 * A gesture is first settled as vertical or horizontal; only a horizontal one moves the content,
 * and lifting the finger may start a slide to a neighbouring page. Nothing runs until Init has
 * been called, and it must be called again after each disabling.
 */
#include "ui/scrolling/custom_scroll_manager.h"

#include "core/commands/tween_command.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace Tidewater {
namespace {

// As shares of the screen's width.
constexpr float kDecidingMove = 1 / 21.f;
constexpr float kOverscroll = 1 / 5.f;
constexpr float kShortestSwipe = 1 / 15.f;
constexpr float kLongestSwipe = 1 / 1.75f;

constexpr float kSwipeSeconds = 0.3f;

float SmoothStep(float from, float to, float t) {
    return Lerp(from, to, glm::smoothstep(0.f, 1.f, t));
}

}  // namespace

REGISTER_COMPONENT(CustomScrollManager);

void CustomScrollManager::Load(const Json& properties) {
    ReadProperty(properties, "snapSpeed", _snapSpeed);
    ReadProperty(properties, "scaleSpeed", _scaleSpeed);
    ReadProperty(properties, "itemOffset", _itemOffset);
    ReadProperty(properties, "scaleOffset", _scaleOffset);
    ReadProperty(properties, "farSize", _farSize);
}

// The order matters: SetCurrentItemIndex calls the new callback, and ItemPosition reads places
// that the layout must have set first. Needs at least one page, as ItemPosition(0) looks it up
// with at().
void CustomScrollManager::Init(Fn<void(int)> onSetNewItem) {
    Reset();
    _onSetNewItem = std::move(onSetNewItem);
    SetCurrentItemIndex(0);
    _lastItemIndex = 0;
    RebuildLayout(GetNode());
    _contentRect->SetAnchoredPosition({ItemPosition(0), 0});
    _isDataInit = true;
}

void CustomScrollManager::Reset() {
    _beginTouchX.reset();
    _lastTouchPosition.reset();
    if (_moveDirection != MoveDirection::None) SetMoveDirection(MoveDirection::None);
}

// The pages' own scroll views are off for as long as a horizontal gesture lasts; Reset turns them
// on again by going back to None.
void CustomScrollManager::SetMoveDirection(MoveDirection direction) {
    _moveDirection = direction;
    for (ScrollView* view : _contentRect->GetComponentsInChildren<ScrollView>()) {
        view->SetEnabled(direction != MoveDirection::Horizontal);
    }
}

void CustomScrollManager::SetCurrentItemIndex(int index) {
    _currentItemIndex = index;
    _onSetNewItem(index);
}

// The current index changes, and the callback runs, when the slide completes; until then
// CurrentItemIndex gives the old page.
CommandPtr CustomScrollManager::ScrollToItem(int index, float time) {
    if (_scroll) _scroll->Kill();
    const auto slide = Tweens::AnchoredMoveX(*_contentRect, ItemPosition(index), time);
    _scroll = TweenCommand::Create(slide.OnComplete(Bind([this, index] { SetCurrentItemIndex(index); })));
    return _scroll;
}

bool CustomScrollManager::IsScrolling() const {
    return _scroll && _scroll->IsRunning();
}

void CustomScrollManager::FixedUpdate() {
    if (!_isDataInit) return;
    ScaleItems();
    const auto touches = _touchManager.GetTouches();
    if (!touches.empty()) return Drag(touches.front());
    Reset();
    if (!IsScrolling()) Snap();
}

void CustomScrollManager::ScaleItems() {
    float nearest = 0;
    for (int i = 0; i < ItemsCount(); ++i) {
        const float distance = std::abs(_contentRect->AnchoredPosition().x - ItemPosition(i));
        if (i == 0 || distance < nearest) {
            nearest = distance;
            _selectedItemIndex = i;
        }
        // With the defaults a page up to 300 units off aims at full size (3 * 100 / 300 = 1), one
        // at 340 at about 0.88, and from 375 on at 0.8. The test for 0 avoids a division by zero.
        const float target = distance > 0 ? std::clamp(_scaleOffset * _itemOffset / distance, _farSize, 1.f) : 1;
        Node& item = *_contentRect->Children()[i];
        item.SetLocalScale(SmoothStep(item.LocalScale().x, target, _scaleSpeed * Time::kFixedDelta));
    }
}

void CustomScrollManager::Drag(const Touch& touch) {
    const float width = Screen::Width();
    // This stays at the first touch until the gesture proves horizontal, so small moves add up: on
    // a screen 1050 wide it takes more than 50 to decide. A tie counts as vertical.
    if (!_lastTouchPosition) _lastTouchPosition = touch.Position;
    const Vec2 moved = touch.Position - *_lastTouchPosition;
    if (touch.Phase == TouchPhase::Moved && _moveDirection == MoveDirection::None &&
        glm::length(moved) > width * kDecidingMove) {
        SetMoveDirection(std::abs(moved.y) >= std::abs(moved.x) ? MoveDirection::Vertical : MoveDirection::Horizontal);
    }
    if (touch.Phase == TouchPhase::Began) _beginTouchX = touch.Position.x;
    if (_moveDirection != MoveDirection::Horizontal) return;

    _lastTouchPosition = touch.Position;
    const float x = _contentRect->AnchoredPosition().x + moved.x / Canvas::ScaleFactor();
    const float slack = width * kOverscroll / Canvas::ScaleFactor();
    _contentRect->SetAnchoredPosition(
        {std::clamp(x, ItemPosition(ItemsCount() - 1) - slack, ItemPosition(0) + slack), 0});
    if (touch.Phase == TouchPhase::Ended && _beginTouchX) Swipe(touch.Position.x - *_beginTouchX);
}

// A swipe to the right goes back a page. On a screen 1050 wide only lengths between 70 and 600
// count; any other, or one past either end, is left to Snap, which heads for the nearest page.
void CustomScrollManager::Swipe(float length) {
    const float share = std::abs(length) / Screen::Width();
    const int target = _currentItemIndex + (length > 0 ? -1 : 1);
    if (share <= kShortestSwipe || share >= kLongestSwipe || target < 0 || target >= ItemsCount()) return;
    ScrollToItem(target, kSwipeSeconds)->StartCommand();
}

void CustomScrollManager::Snap() {
    const float x = _contentRect->AnchoredPosition().x;
    _contentRect->SetAnchoredPosition(
        {SmoothStep(x, ItemPosition(_selectedItemIndex), _snapSpeed + Time::kFixedDelta), 0});
    if (std::exchange(_lastItemIndex, _selectedItemIndex) != _selectedItemIndex)
        SetCurrentItemIndex(_selectedItemIndex);
}

}  // namespace Tidewater
