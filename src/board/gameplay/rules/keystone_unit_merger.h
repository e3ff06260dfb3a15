// The game's merge rule. A running booster never merges, and a chest that had to be unlocked only while it is full.
#pragma once

#include "board/engine/merge/unit_merger.h"

namespace Tidewater {

class BoardElementsData;
struct BoardElementData;
struct MergeableStorableData;

class KeystoneUnitMerger final : public UnitMerger {
public:
    KeystoneUnitMerger(const BoardElementsData& elements, Fn<void(Mergeable& source, Mergeable& donor)> onMergeSuccess);

    bool CanMerge(const Mergeable& source, const Mergeable& donor) const override;
    static bool GetIsValidForMerge(const MergeableStorableData& data, const BoardElementData& element);

private:
    const BoardElementsData& _elements;
};

}  // namespace Tidewater
