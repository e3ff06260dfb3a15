// The selected unit of a board. The info banner shows it, and a second quick tap on it is what makes a generator drop.
#pragma once

#include "core/events/updating_value.h"

namespace Tidewater {

class Draggable;
class Frame;
class KeystoneUnit;
class Mergeable;

// Set at every touch of a unit, also of the same one, so PreviousValue tells a second tap from a first.
using SelectedUnitValue = IUpdatingValue<Ref<KeystoneUnit>>;

class TargetUnitManager final : public Object {
public:
    struct Actions {
        Callback updateElementInfoBanner;
        Callback clearRemovedItemData;
        Fn<void(Frame&)> checkEmptyCell;
    };

    explicit TargetUnitManager(Actions actions) : _actions(std::move(actions)) {}

    const SelectedUnitValue& SelectedUnit() const { return _selectedUnit; }
    // With what the finger has taken hold of, and with null when it lets go. Anything but a unit keeps the selection.
    void ChangeDraggable(Draggable* draggable);
    // After a unit has gone back to its pool.
    void OnReturnUnit(const Mergeable& unit);

private:
    Actions _actions;
    UpdatingValue<Ref<KeystoneUnit>> _selectedUnit;
    // The Ref is null by the time the unit's return is reported, so this tells which unit it was.
    const Mergeable* _selectedIdentity = nullptr;
    Ref<Frame> _draggedFrame;
    bool _isTouchAnimationDue = false;
};

}  // namespace Tidewater
