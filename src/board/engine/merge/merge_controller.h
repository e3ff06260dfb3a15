// Decides what a unit released over a cell does: bounce back, move in, push the resident aside, act on it, or merge.
// It takes over the drop handler of every cell of its board.
#pragma once

#include "board/engine/cells/merge_frame.h"
#include "board/engine/merge/unit_merger.h"
#include "core/commands/command.h"

namespace Tidewater {

class BoardElementsData;
class BoardMatrixManager;
class HapticFeedbackManager;
class IFramesManager;

class MergeController : public Object {
public:
    struct Services {
        IFramesManager& frames;
        const BoardMatrixManager& boardMatrix;
        const UnitMerger& merger;
        const HapticFeedbackManager& hapticFeedback;
        const BoardElementsData& elements;
        // The tutorials' gate; without one, merging is always allowed.
        const IUpdatingValue<bool>* isMergeAvailable = nullptr;
        // While it is, a tap merges a unit with the first equal one.
        Fn<bool()> isQuickMergeBoosterActive;
        // Runs the command of a merge; without it the command is simply started.
        Fn<void(CommandPtr)> mergeProcessCommand;
    };

    explicit MergeController(Services services);

    // While it is off, a drop on a cell does nothing at all.
    void SetEnableState(bool isEnabled) { _isEnabled = isEnabled; }
    // Until a moment after a merge, during which every drop bounces.
    bool IsMergeInProcess() const { return _isMergeInProcess; }
    // With the cell that a unit has been moved, pushed or swapped into.
    const ISafeAction<Frame&>& OnUnitFrameChanged() const { return _onUnitFrameChanged; }

    void AttemptToMerge(Droppable& droppable, Draggable& draggable);
    void MergeAction(Mergeable& sourceUnit, Mergeable& donorUnit, bool withAnimation);

protected:
    // The unit of `b` was dropped on `a`, and the two do not merge.
    virtual void OnMergeFailed(Frame& a, Frame& b);
    virtual void OnMaxLevelMerge(Mergeable& donorUnit, Frame& droppableFrame);
    virtual bool CheckUnitsAdditionalImpact(Mergeable& resident, Mergeable& dragged) { return false; }
    // The unit of `home` takes the cell, whose resident goes to `refuge`: that may be `home`.
    void ExchangeUnits(Frame& cell, Frame& home, Frame& refuge);

    Services _services;

private:
    void DropOnUnit(Frame& cell, Mergeable& resident, Mergeable& dragged);
    void DropOnOwnCell(Mergeable& dragged);
    void OnUnitFrameChangeComplete(Frame& frame);
    Mergeable* GetSimilarUnit(const Mergeable& sourceUnit) const;
    void CompleteMerge(Ref<Mergeable> source, Ref<Mergeable> donor);

    bool _isEnabled = true;
    bool _isMergeInProcess = false;
    SafeAction<Frame&> _onUnitFrameChanged;
};
using IMergeController = MergeController;

// The controller of the game's boards: it pushes to the nearest free cell, and merges top-level units into a next type.
class CustomMergeController final : public MergeController {
public:
    // What else a dragged unit can do to a resident, asked in this order. One that answers true has done it.
    struct Impacts {
        UnitPairTest tryStackBoosters;
        UnitPairTest isValidSplitBooster;
        UnitPairTest tryPreyUnit;
        UnitPairTest isValidLevelUpBooster;
    };

    explicit CustomMergeController(Services services, Impacts impacts = {});

private:
    void OnMergeFailed(Frame& a, Frame& b) override;
    void OnMaxLevelMerge(Mergeable& donorUnit, Frame& droppableFrame) override;
    bool CheckUnitsAdditionalImpact(Mergeable& resident, Mergeable& dragged) override;

    Impacts _impacts;
};

}  // namespace Tidewater
