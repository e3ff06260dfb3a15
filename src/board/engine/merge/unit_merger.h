// The rule that two units may merge, and the board's events. In a merge the source stays and rises a level, and the
// donor, which was dragged onto it, is used up.
#pragma once

#include "board/engine/unit_type.h"
#include "core/events/safe_action.h"

namespace Tidewater {

class Mergeable;

class UnitMerger : public Object {
public:
    // The top level is zero-based.
    UnitMerger(Fn<int(UnitType)> getMaxLevel, Fn<void(Mergeable& source, Mergeable& donor)> onMergeSuccess);

    virtual bool CanMerge(const Mergeable& source, const Mergeable& donor) const;
    // Whether the two would merge if they were not at the top level.
    bool MergeMaxLevelUnit(const Mergeable& source, const Mergeable& donor) const;
    void MergeComplete(Mergeable& leveledUp, Mergeable& donor) const { _onMergeSuccess(leveledUp, donor); }

private:
    bool IsBelowTop(const Mergeable& unit) const;

    Fn<int(UnitType)> _getMaxLevel;
    Fn<void(Mergeable&, Mergeable&)> _onMergeSuccess;
};
using IMerger = UnitMerger;

// The board's session raises these. Listeners are given a const reference, through which they can only subscribe.
struct MergeEventTracker {
    using Event = ISafeAction<Mergeable&>;

    // With the unit that rose.
    const Event& OnMergeComplete() const { return OnMergeCompleteLocal; }
    // With the generator.
    const Event& OnUnitGenerate() const { return OnUnitGenerateLocal; }
    // At every release.
    const Event& OnUnitTap() const { return OnUnitTapLocal; }
    // A new unit has landed.
    const Event& OnUnitDrop() const { return OnUnitDropLocal; }
    const Event& OnUnitDragStart() const { return OnUnitDragStartLocal; }
    const Event& OnUnitDragEnd() const { return OnUnitDragEndLocal; }
    const Event& OnUnitCollected() const { return OnUnitCollectedLocal; }

    SafeAction<Mergeable&> OnMergeCompleteLocal;
    SafeAction<Mergeable&> OnUnitGenerateLocal;
    SafeAction<Mergeable&> OnUnitTapLocal;
    SafeAction<Mergeable&> OnUnitDropLocal;
    SafeAction<Mergeable&> OnUnitDragStartLocal;
    SafeAction<Mergeable&> OnUnitDragEndLocal;
    SafeAction<Mergeable&> OnUnitCollectedLocal;
};
using IMergeEventTracker = MergeEventTracker;

}  // namespace Tidewater
