/*
 * Reads the settings that drawables share, and decides where a graphic can be hit.
 */
#include "platform/render/drawable.h"

#include "platform/render/graphic.h"
#include "platform/scene/properties.h"

namespace Platform {

void Drawable::Load(const Json& properties) {
    ReadProperty(properties, "color", _color);
    // Read after the colour, so that it replaces the colour's own alpha.
    ReadProperty(properties, "alpha", _color.a);
    ReadProperty(properties, "grey", _grey);
    ReadProperty(properties, "order", _order);
    ReadProperty(properties, "lit", _lit);
}

void SortingGroup::Load(const Json& properties) {
    ReadProperty(properties, "order", _order);
}

void Graphic::Load(const Json& properties) {
    Drawable::Load(properties);
    bool target = _raycastTarget;
    ReadProperty(properties, "raycast", target);
    // Through the setter, which keeps the count of touchables right.
    SetRaycastTarget(target);
    ReadProperty(properties, "hitPadding", _hitPadding);
}

void Graphic::SetRaycastTarget(bool target) {
    // Counts real changes only; BuildTouchList passes over subtrees whose count is 0.
    if (std::exchange(_raycastTarget, target) != target) CountTouchable(target);
}

bool Graphic::IsHitAt(Vec2 localPoint) const {
    const Rect box = GetNode().LocalRect();
    // An empty box is never hit, however large its padding.
    return !box.IsEmpty() && Rect{box.min - _hitPadding, box.max + _hitPadding}.Contains(localPoint);
}

REGISTER_COMPONENT(SortingGroup);

}  // namespace Platform
