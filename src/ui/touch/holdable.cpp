#include "ui/touch/holdable.h"

#include "platform/runtime/clock.h"

namespace Tidewater {

void Holdable::Init(Callback holdAction, Fn<bool()> hasExternalBlocker) {
    _holdAction = std::move(holdAction);
    _hasExternalBlocker = std::move(hasExternalBlocker);
    _isInitialized = true;
}

void Holdable::OnDrag(const InputData* inputData) {
    Draggable::OnDrag(inputData);
    _hitTime = Clock::Monotonic();
    _isHoldActive = true;
}

void Holdable::OnDrop(const InputData* inputData) {
    // It never left its place, so nothing it touches takes it: not even the cells of an event's board laid over it,
    // which would take it for a unit of theirs.
    DropTargets.clear();
    Draggable::OnDrop(inputData);
    _isHoldActive = false;
    HoldProgress.Set(0);
}

void Holdable::Update() {
    if (!_isHoldActive || _hasExternalBlocker()) return;
    const float elapsed = Clock::Monotonic() - _hitTime;
    HoldProgress.Set(elapsed / HoldActivationDelay());
    if (elapsed < HoldActivationDelay()) return;
    _isHoldActive = false;
    HoldActivation();
}

}  // namespace Tidewater
