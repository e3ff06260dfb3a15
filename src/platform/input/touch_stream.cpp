/*
 * Folds queued finger events into one record per finger for each step, holding back those that
 * would hide a phase.
 */
#include "platform/input/touch_stream.h"

#include <utility>

namespace Platform {

void TouchStream::Advance() {
    _wheel = std::exchange(_pendingWheel, 0);
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = Vec2(0);
    }
    std::vector<int> waiting;
    for (const Touch& event : std::exchange(_pending, {})) {
        // Once one event waits, later ones of that finger wait too: Began and Ended together show
        // Began now and Ended next step.
        if (std::ranges::count(waiting, event.FingerId) == 0 && TryApply(event)) continue;
        waiting.push_back(event.FingerId);
        _pending.push_back(event);
    }
}

// False when the event would hide a phase that this step has to show.
bool TouchStream::TryApply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.FingerId, &Touch::FingerId);
    if (touch == _touches.end()) {
        _touches.push_back(event);
        return true;
    }
    const bool isMove = event.Phase == TouchPhase::Moved;
    // Moves may merge: a still finger going from 10 to 14 to 20 shows one delta of 10.
    if (touch->Phase != TouchPhase::Stationary && !(isMove && touch->Phase == TouchPhase::Moved)) return false;
    touch->Phase = event.Phase;
    touch->DeltaPosition += event.Position - touch->Position;
    touch->Position = event.Position;
    return true;
}

}  // namespace Platform
