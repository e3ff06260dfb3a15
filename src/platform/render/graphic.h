// A drawable that fills its node's layout box, and can catch touches.
#pragma once

#include "platform/render/drawable.h"

namespace Platform {

class Graphic : public Drawable {
public:
    // A target catches touches even while it is fully transparent.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target);
    bool IsTouchable() const final { return _raycastTarget; }

    // For layouts: the size it would like, and the height it needs when it is
    // given that width.
    virtual Vec2 PreferredSize() const { return Vec2(0); }
    virtual float PreferredHeight(float width) const { return PreferredSize().y; }

    virtual bool IsHitAt(Vec2 localPoint) const;
    Rect LocalBounds() const override { return GetNode().LocalRect(); }
    Graphic* AsGraphic() final { return this; }

protected:
    // Adds "raycast" and "hitPadding" to a drawable's properties.
    void Load(const Json& properties) override;

private:
    bool _raycastTarget = true;
    float _hitPadding = 0;
};

// The topmost raycast target at a screen point, through masks and groups; null
// when there is none.
Graphic* RaycastUi(Vec2 screen);
// All of them, topmost first.
std::vector<Graphic*> RaycastUiAll(Vec2 screen);

}  // namespace Platform
