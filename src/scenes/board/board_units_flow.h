// What follows when a unit comes onto the board, moves on it or leaves it.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class BoardSession;
class Frame;
class KeystoneUnit;
class Mergeable;

class BoardUnitsFlow final : public Object {
public:
    explicit BoardUnitsFlow(BoardSession& session) : _session(session) {}

    // Into the free cell that the record names, and nothing else.
    KeystoneUnit* Place(MergeableStorableDataPtr data);
    // Places, selects and saves. When the cell is taken, a unit of that kind is queued instead, and the result is null.
    KeystoneUnit* GenerateUnit(MergeableStorableDataPtr data);
    KeystoneUnit* PlaceFromInventory(MergeableStorableDataPtr data);
    void PlaceFromQueue(MergeableStorableDataPtr data);
    // Shows a unit that has just been placed flying in from that point of the world. Null is ignored.
    void TryDropUnit(KeystoneUnit* unit, Vec3 sourcePosition);

    void OnUnitMoved(Frame& frame);

    // Both do nothing for a unit that has left already. See return_unit_action.h.
    void ReturnUnit(Mergeable& unit) { ReturnUnitAndThen(unit, {}, true); }
    void ReturnUnitAndThen(Mergeable& unit, const Fn<void(Frame&)>& onFrameEmptyAction, bool checkEmptyCell);

    // For a unit that another record (the inventory) has just taken: forced, the board reaches the disk with it, and a
    // killed game finds the unit in one place or the other.
    void GiveUpUnit(Mergeable& unit);

    // The record always follows; it is written at most once a second unless forced. It leaves out the units that are
    // only leaving (KeystoneUnit::SetCollectingState): a sale or a collection that pays forces it in the same frame.
    void SaveBoardState(bool isForce = false);
    // Takes the units from the cells, and writes them before it returns.
    void SaveBoardStateAtOnce();
    void SaveAndSelect(KeystoneUnit* unit);
    // Saves, and brings the tasks above the board up to date.
    void OnUnitStateChange();
    void UpdateUnitsView();

private:
    BoardSession& _session;
};

}  // namespace Tidewater
