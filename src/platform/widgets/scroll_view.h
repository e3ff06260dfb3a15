// A window onto a larger "Content" node, moved by drag, by inertia and by the wheel. The node's own box is the
// viewport, and it masks what lies outside. Content smaller than the viewport rests by its pivot.
#pragma once

#include "platform/input/pointer.h"
#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace Platform {

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    // With the normalised position, whenever the content has moved.
    Signal<Vec2> OnValueChanged;

    Node& Content() const { return *_content; }
    void SetHorizontal(bool scrolls) { _axes.x = scrolls; }
    void SetVertical(bool scrolls) { _axes.y = scrolls; }
    bool IsDragging() const { return _isDragging; }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    // From 0 at the left or bottom end to 1 at the right or top end. Setting it lays the content out first.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    // The content's anchored position that brings an item as near to the middle as the ends allow.
    Vec2 PositionCentering(const Node& item);
    void ScrollTo(const Node& item);
    // Near the content's anchored position given, the one at which the first item in view of a vertical list stands
    // whole, with the gap that its layout leaves before it: a list at rest on an item cut at its top reads as broken.
    // The item is hidden with its gap, so that what stood below it keeps in view, or shown whole where the end of the
    // list leaves no room to hide it.
    Vec2 PositionShowingWhole(Vec2 position);
    // As PositionShowingWhole, but where items lie beyond both ends of the view, what the view leaves over besides its
    // whole items is shared out between its two edges: a part of an item shows at each, saying that the list goes on
    // both ways, rather than a whole item at the top that reads as the list's first.
    Vec2 PositionShowingBothWays(Vec2 position);
    bool IsVertical() const { return _axes.y != 0 && _axes.x == 0; }

    bool WantsDrag(Vec2 direction) const override;
    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float seconds);
    void SetNormalized(int axis, float position);
    // The anchored positions that the content may rest at.
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    // A node's box in the viewport as it would stand with the content at the anchored y given; summed up from local
    // places, so that it also works while a popup is still scaled to nothing.
    Rect InViewAt(const Node& node, float contentY) const;

    std::string _contentName = "Content";
    Node* _content = nullptr;
    Vec2 _axes{0, 1};
    bool _inertia = true;
    bool _elastic = true;
    bool _bounded = true;
    bool _masks = true;

    bool _isDragging = false;
    int _finger = 0;
    Vec2 _grabOffset{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

}  // namespace Platform
