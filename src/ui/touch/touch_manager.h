// The one source of touches for the input manager, the camera and the scrolling widgets, and what lies under them.
#pragma once

#include "core/prelude.h"
#include "platform/input/input.h"
#include "platform/runtime/date_time.h"

namespace Platform {
class Camera;
class Collider;
class Node;
}  // namespace Platform

namespace Tidewater {

class ITouchManager {
public:
    virtual ~ITouchManager() = default;
    virtual std::vector<Touch> GetTouches() const = 0;
};

// It has no state: make one wherever it is needed. The window already presents the mouse as finger 0.
class TouchManager final : public ITouchManager {
public:
    std::vector<Touch> GetTouches() const override { return Input::Touches(); }
};

// What every touch handler receives.
struct InputData {
    // In the world.
    Vec3 Position{0};
    // At a touch-down, a quick second tap; at a release, a short press.
    bool IsFastClick = false;
    Platform::Touch Touch;
    Ref<Node> AffectedSceneObject;
    DateTime GenerationDateTime;

    std::string ToString() const;
};

struct RaycastHit {
    Vec2 Point{0};
    Ref<Platform::Collider> Collider;
};

namespace NonUiRaycastHitGetter {

inline constexpr int PointerId = 0;
inline constexpr size_t kMaxHits = 100;

bool IsPointerOverUi();
// Nearest first; none at all while the pointer is over the UI.
std::optional<std::vector<RaycastHit>> GetNonUiHitCollider(const Touch& touch, const Camera& camera);
// Whether this is a touch-down on something that is not part of `excluded`.
bool IsTouchedOutside(const Node& excluded, const Touch& touch, const Camera& camera);

}  // namespace NonUiRaycastHitGetter
}  // namespace Tidewater
