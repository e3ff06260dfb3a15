/*
 * Derives the depth of units from their height on the board. A repeating timer, started by the
 * constructor and paused by Dispose, refreshes the active units, while SetUnitOrder lists the ones
 * to hold in front, which the timer then skips.
 */
#include "board/engine/units/units_order_manager.h"

#include "core/commands/timed.h"

namespace Tidewater {
namespace {

// Smaller z is nearer. A unit at y = 200 rests at 2 and goes to -3 in front, ahead of resting
// units above y = -300.
constexpr float kFrontOffset = -5;

void SetDepth(Node& unit, float offset) {
    const Vec3 position = unit.LocalPosition();
    const float z = position.y / 100 + offset;
    // A board at rest must not look moved to the colliders.
    if (z != position.z) unit.SetLocalPosition(Vec3(position.x, position.y, z));
}

}  // namespace

UnitsOrderManager::UnitsOrderManager(Node& unitsContainer)
    : _unitsContainer(unitsContainer),
      _timerCommand(std::make_shared<TimerCommand>(Bind(&UnitsOrderManager::Tick), 0.2f)) {
    _timerCommand->StartCommand();
}

void UnitsOrderManager::Tick() {
    if (!_unitsContainer) return;
    for (Node* child : _unitsContainer->Children()) {
        const FrameUnit* unit = child->IsActiveSelf() ? child->GetComponent<FrameUnit>() : nullptr;
        if (unit && std::find(_highOrderUnits.begin(), _highOrderUnits.end(), unit) == _highOrderUnits.end()) {
            SetDepth(*child, 0);
        }
    }
}

void UnitsOrderManager::SetUnitOrder(FrameUnit& frameUnit, bool isInFront) {
    // Dropping the unit's old entry along with dead ones keeps it listed at most once, however
    // often it is raised.
    std::erase_if(_highOrderUnits, [&frameUnit](const Ref<FrameUnit>& unit) { return !unit || unit == &frameUnit; });
    if (isInFront) _highOrderUnits.emplace_back(frameUnit);
    SetDepth(frameUnit.GetNode(), isInFront ? kFrontOffset : 0);
}

void UnitsOrderManager::Dispose() {
    _timerCommand->Pause();
}

}  // namespace Tidewater
