// Shapes in the world that touches can hit, and that tell their node when they meet one another.
//
//     "Collider": {"size": [1, 1], "offset": [0, 0]}    a box
//     "Collider": {"radius": 0.4}                       a circle
//     "Collider": {"points": [[0, 0], [2, 0], [1, 1]]}  a polygon, convex or not
//
// A collider follows its node's transform, and counts only while it is active and enabled.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

class Collider;

// Implemented by a component on a collider's node. Enters and exits are found once a frame, after everything has
// moved; a jump, a resize or a switch-off counts like any other movement. A collider that was destroyed just vanishes.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) {}
    // Every fixed step between the two, until the listener says that it ignores them.
    virtual void OnTriggerStay(Collider& other) { IgnoreStays(); }
    virtual void OnTriggerExit(Collider& other) {}

protected:
    ~ITriggerListener() = default;
    // No more stays are sent here. A board holds hundreds of contacts, and most listeners do nothing with a stay.
    void IgnoreStays() { _ignoresStays = true; }

private:
    friend class ColliderWorld;

    bool _ignoresStays = false;
};

class Collider final : public Component {
public:
    // The box's size, or that of the other shapes' bounds. Setting it makes the collider a box.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetRadius(float radius);
    void SetPoints(std::vector<Vec2> points);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // Narrows what a touch hits to the world points that the test accepts, such as those that a picture covers.
    void SetHitTest(Fn<bool(Vec2)> test) { _hitTest = std::move(test); }

    Rect WorldBounds();
    bool Contains(Vec2 worldPoint);

    // Every collider over the point, nearest first: by z, and then the later in the tree.
    static std::vector<Collider*> CastPoint(Vec2 worldPoint);

private:
    friend class ColliderWorld;

    void Load(const Json& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    void Reshape();
    void RefreshOutline();
    bool Overlaps(const Collider& other) const;

    Vec2 _size{1};
    Vec2 _offset{0};
    std::vector<Vec2> _points;  // Empty for a box.
    Fn<bool(Vec2)> _hitTest;

    Affine _transform;
    std::vector<Vec2> _outline;  // In the world; empty when out of date.
    Rect _bounds;
    bool _needsContacts = true;
    bool _restarted = false;
    std::vector<ITriggerListener*> _listeners;
    // Each of them ignores stays.
    bool _staysIgnored = false;
};

}  // namespace Platform
