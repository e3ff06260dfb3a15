#include "story/characters/custom_ai_path.h"

#include "platform/runtime/scheduler.h"

namespace Tidewater {

void CustomAIPath::SetDestination(Vec2 destination, Callback callback) {
    const Callback replaced = std::exchange(_callback, std::move(callback));
    if (IsActiveAndEnabled()) {
        MoveTo(destination);
    } else {
        Place(destination);
    }
    replaced();
}

void CustomAIPath::Place(Vec2 position) {
    Teleport(position);
    // Not at once: this also runs while the garden is being taken down, which is no time for a story's next step.
    if (_callback) Schedule::NextFrame(std::exchange(_callback, {}));
}

std::vector<Vec2> CustomAIPath::GetPath(Vec2 start, Vec2 end, Fn<void(const std::vector<Vec2>&)> pathCallback) {
    const std::vector<Vec2> path = Graph() ? Graph()->FindPath(start, end) : std::vector{end};
    Schedule::NextFrame(Bind([path, pathCallback] { pathCallback(path); }));
    return path;
}

void CustomAIPath::OnDisable() {
    if (IsMoving()) Place(Destination());
}

void CustomAIPath::OnTargetReached() {
    PathAgent::OnTargetReached();
    std::exchange(_callback, {})();
}

REGISTER_COMPONENT(CustomAIPath);

}  // namespace Tidewater
