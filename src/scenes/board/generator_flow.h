// What follows a touch of a unit, and how generators drop. The first tap on a unit selects it; a second, quick one
// uses it: a generator drops, a reward is collected, a booster goes off. Some generators also fill the free cells
// around them by themselves.
#pragma once

#include <vector>

#include "board/engine/unit_type.h"
#include "platform/runtime/math.h"
#include "platform/runtime/object.h"

namespace Tidewater {

class BoardSession;
class Frame;
class KeystoneUnit;
class Mergeable;

class GeneratorFlow final : public Object {
public:
    explicit GeneratorFlow(BoardSession& session) : _session(session) {}

    void UnitDragged(Mergeable& dragged);
    // At every release, after the drop has been handled.
    void UnitDropped(Mergeable& dropped);
    void EndDrag();

    // The generator may be used up by its drop, and back in its pool on return.
    void CheckGenerator(KeystoneUnit& unit, DropType dropType);
    void OnGeneratorStateChanged(DropType dropType, KeystoneUnit& unit);
    // Lets the generators in and around that cell fill what is free, the highest level first.
    void CheckEmptyCell(Frame& frame);
    void CheckEmptyCellGenerators();

private:
    void ClearHighlights();
    void CheckDoubleClick(Mergeable& dropped);
    void UseOnTap(KeystoneUnit& unit);
    void DropOnTap(KeystoneUnit& generator);
    void FillNeighbours(KeystoneUnit& generator);
    void FillAround(const std::vector<KeystoneUnit*>& units);
    void TryGetShortEventItem(const KeystoneUnit& sourceGenerator);
    void Drop(KeystoneUnit& generator, const std::vector<Frame*>& frames, DropType dropType);

    BoardSession& _session;
};

}  // namespace Tidewater
