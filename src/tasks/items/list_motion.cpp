/*
 * Scales a view in or out, and moves a view between parents without a visible jump.
 */
#include "tasks/items/list_motion.h"

#include "core/commands/flow.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

CommandPtr GetPopCommand(Node& view, bool isVisible, float seconds) {
    return Tween(Tweens::Scale(view, isVisible ? 1.f : 0.f, seconds).SetEase(isVisible ? Ease::OutBack : Ease::InBack),
                 0, "ChangeVisibility");
}

void ReparentInPlace(Node& view, Node& parent) {
    // Read before the parent changes and written back after, or the view could shift.
    const Vec3 position = view.Position();
    view.SetParent(&parent);
    view.SetPosition(position);
}

}  // namespace Tidewater
