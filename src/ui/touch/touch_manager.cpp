/*
 * Finds what lies under a touch in the world. GetNonUiHitCollider gives null when the UI is in the
 * way, and an empty list when the point meets no collider. IsTouchedOutside relies on that
 * difference.
 */
#include "ui/touch/touch_manager.h"

#include "platform/input/collider.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/runtime/format.h"

namespace Tidewater {

std::string InputData::ToString() const {
    return Format(
        "Touch.phase -> {0}\nPosition -> ({1}, {2}, {3})\nIsFastClick -> {4}\nAffectedSceneObject -> {5}\n"
        "GenerationDateTime -> {6}\n",
        Touch.Phase, Position.x, Position.y, Position.z, IsFastClick,
        AffectedSceneObject ? AffectedSceneObject->Name() : "", GenerationDateTime);
}

namespace NonUiRaycastHitGetter {

bool IsPointerOverUi() {
    return Input::IsPointerOverUi(PointerId);
}

std::optional<std::vector<RaycastHit>> GetNonUiHitCollider(const Touch& touch, const Camera& camera) {
    if (IsPointerOverUi()) return std::nullopt;
    const Vec2 point = camera.ScreenToWorld(touch.Position);
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::CastPoint(point)) {
        if (hits.size() < kMaxHits) hits.push_back({point, collider});
    }
    return hits;
}

bool IsTouchedOutside(const Node& excluded, const Touch& touch, const Camera& camera) {
    if (touch.Phase != TouchPhase::Began) return false;
    const auto hits = GetNonUiHitCollider(touch, camera);
    // Over the UI there are no hits to look at, so the selected node decides; with nothing
    // selected, the touch does not count as outside.
    if (!hits) return Input::Selected() && !Input::Selected()->IsInside(excluded);
    // Only the front hit counts: an excluded node behind another collider is touched outside.
    return hits->empty() || !hits->front().Collider->GetNode().IsInside(excluded);
}

}  // namespace NonUiRaycastHitGetter
}  // namespace Tidewater
