/*
 * Decides what a unit does when it is dropped on a cell: move, merge, trade places or go back. The
 * constructor hooks the frames to AttemptToMerge, which sorts out the case and passes it on. A
 * merge locks both units, plays a sequence and ends in CompleteMerge, and _isMergeInProcess turns
 * further drops away until shortly after that. CustomMergeController changes what happens when a
 * plain merge is not possible.
 */
#include "board/engine/merge/merge_controller.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/units/mergeable.h"
#include "board/engine/views/haptic_feedback.h"
#include "core/commands/flow.h"
#include "core/logger.h"

namespace Tidewater {
namespace {

// How long drops are still refused after a merge completes.
constexpr float kSettleSeconds = 0.3f;

// The three switches change together. MergeAction locks both units, and CompleteMerge unlocks the
// one that stays.
void SetLocked(Mergeable& unit, bool isLocked) {
    unit.ReadyToMerge = isLocked;
    unit.SetCanDrag(!isLocked);
    unit.IsInteractable().Set(!isLocked);
}

}  // namespace

MergeController::MergeController(Services services) : _services(std::move(services)) {
    // Binds the frames that exist now, so they have to be created before the controller.
    for (Frame* frame : _services.frames.Frames()) frame->OnDrop = Bind(&MergeController::AttemptToMerge);
}

void MergeController::AttemptToMerge(Droppable& droppable, Draggable& draggable) {
    auto& cell = dynamic_cast<Frame&>(droppable);
    auto& dragged = dynamic_cast<Mergeable&>(draggable);
    auto* resident = cell.UnitAs<Mergeable>();
    Frame* home = _services.frames.GetFrame(dragged);
    if (!_isEnabled || !home || dragged.IsUntouchable()) return;

    if (_isMergeInProcess || (resident && resident->IsUntouchable())) {
        dragged.ResetPos(false);
    } else if (resident == &dragged) {
        DropOnOwnCell(dragged);
    } else if (resident) {
        DropOnUnit(cell, *resident, dragged);
    } else if (cell.IsAvailable()) {
        // The old cell lets go first, so that two frames never hold the unit at once.
        home->Unit = nullptr;
        cell.Unit = dragged;
        OnUnitFrameChangeComplete(cell);
    }
}

// With the quick-merge booster active, a drop on the unit's own cell merges it into a similar unit
// elsewhere, and the result stands on that partner's cell.
void MergeController::DropOnOwnCell(Mergeable& dragged) {
    Mergeable* partner = _services.isQuickMergeBoosterActive() ? GetSimilarUnit(dragged) : nullptr;
    if (partner && _services.merger.CanMerge(*partner, dragged)) return MergeAction(*partner, dragged, true);
    dragged.ResetPos(true);
}

// The order of the checks sets their priority: merge, additional impact, max-level merge, and last
// a return or a trade of places. Without an isMergeAvailable value merging counts as allowed.
// While it is switched off, the additional impact is still tried, and otherwise the dragged unit
// goes back.
void MergeController::DropOnUnit(Frame& cell, Mergeable& resident, Mergeable& dragged) {
    const bool isAvailable = !_services.isMergeAvailable || _services.isMergeAvailable->Value();
    if (isAvailable && _services.merger.CanMerge(resident, dragged)) return MergeAction(resident, dragged, true);
    // The preview marked a twin that may not merge after all; a marked unit ignores taps.
    resident.ReadyToMerge = dragged.ReadyToMerge = false;
    if (CheckUnitsAdditionalImpact(resident, dragged)) return;
    if (isAvailable && _services.merger.MergeMaxLevelUnit(resident, dragged)) return OnMaxLevelMerge(dragged, cell);
    if (!isAvailable || resident.Data().HasLayer.Value()) return dragged.ResetPos(false);
    OnMergeFailed(cell, *dragged.GetFrame());
}

// Gives the first match in the order of the frames, not the nearest one, and null when there is
// none.
Mergeable* MergeController::GetSimilarUnit(const Mergeable& sourceUnit) const {
    for (Mergeable* unit : _services.frames.GetAllUnits<Mergeable>()) {
        if (UnitsCompareUtil::IsUnitsMatch(*unit, sourceUnit) && !unit->IsUntouchable()) return unit;
    }
    return nullptr;
}

void MergeController::OnUnitFrameChangeComplete(Frame& frame) {
    // A generator may have been used up by the move before this one.
    if (!frame.Unit) return;
    frame.Unit->ResetPos(false);
    _onUnitFrameChanged.Invoke(frame);
}

void MergeController::OnMergeFailed(Frame& a, Frame& b) {
    ExchangeUnits(a, b, b);
}

void MergeController::ExchangeUnits(Frame& cell, Frame& home, Frame& refuge) {
    // Reads from the inside out: home is emptied, its unit goes into cell, and the unit that stood
    // in cell goes to refuge. When refuge is home itself, the two units trade places; otherwise
    // home stays empty.
    refuge.Unit = std::exchange(cell.Unit, std::exchange(home.Unit, nullptr));
    // Listeners save the board after the first move, by when no two records may name the same cell.
    if (auto* pushed = refuge.UnitAs<Mergeable>()) pushed->Data().FrameId.Set(refuge.UniqueId());
    OnUnitFrameChangeComplete(cell);
    OnUnitFrameChangeComplete(refuge);
}

void MergeController::OnMaxLevelMerge(Mergeable& donorUnit, Frame& droppableFrame) {
    // The calls below run code that may destroy the unit, so the Ref is checked before the unit is
    // used again.
    const Ref<Mergeable> donor(donorUnit);
    donorUnit.MaxLevelMergeFail();
    OnMergeFailed(droppableFrame, *donorUnit.GetFrame());
    if (donor) _services.hapticFeedback.ShowHapticFeedback(HapticFeedbackType::MaxLevel, donorUnit);
}

// The source keeps its cell and becomes the result, while the donor is the unit merged into it.
void MergeController::MergeAction(Mergeable& sourceUnit, Mergeable& donorUnit, bool withAnimation) {
    _isMergeInProcess = true;
    SetLocked(sourceUnit, true);
    SetLocked(donorUnit, true);
    Node& donorNode = donorUnit.GetNode();
    donorNode.SetLocalPosition(Vec2(donorNode.LocalPosition().x, sourceUnit.GetNode().LocalPosition().y));

    auto* frame = dynamic_cast<MergeFrame*>(sourceUnit.GetFrame());
    // Without a MergeFrame or animation a bare sequence stands in, so completion takes the same
    // path either way.
    const Sequence sequence = frame && withAnimation ? frame->MergeSequence(sourceUnit, donorUnit) : Sequence(*this);
    // Captures Refs because either unit may leave the board while the sequence plays.
    sequence.OnComplete(
        Bind([this, source = Ref(sourceUnit), donor = Ref(donorUnit)] { CompleteMerge(source, donor); }));
    const CommandPtr command = Tween(sequence, 0, "MergeAction");
    // A mergeProcessCommand takes over starting the command. Until the command has run,
    // _isMergeInProcess stays set and drops are refused.
    _services.mergeProcessCommand ? _services.mergeProcessCommand(command) : command->StartCommand();
}

void MergeController::CompleteMerge(Ref<Mergeable> source, Ref<Mergeable> donor) {
    // Scheduled ahead of the early return, so that the flag is also cleared when a unit has gone;
    // otherwise no later drop would be accepted.
    StartFlow(Delayed(Action(Bind([this] { _isMergeInProcess = false; })), kSettleSeconds));
    if (!source || !donor) {
        // One was taken off the board meanwhile; the other is left as it was.
        if (Mergeable* survivor = source ? source.Get() : donor.Get()) {
            SetLocked(*survivor, false);
            survivor->ResetPos(false);
        }
        return;
    }
    SetLocked(*source, false);
    donor->ReadyToMerge = false;

    const BoardElementsData& elements = _services.elements;
    const UnitType type = source->Data().UnitType;
    const int level = source->Data().Level;
    // Below its type's top level the source goes up by one. At the top it turns into the unit that
    // its NextUnitData names: with a maximum of 5, level 4 becomes 5, and level 5 changes type.
    if (level < elements.GetMaxLevel(type)) {
        source->MergeSucceed(elements.GetBoardElementData(type, level + 1), donor->Data());
    } else {
        source->SetUnitMergeNextType(elements.GetBoardElementData(type, level).MergeElementData.NextUnitData,
                                     donor->Data());
    }
    _services.merger.MergeComplete(*source, *donor);
    // Checked again, as MergeComplete may have removed the source.
    if (source) source->ResetPos(true);
}

CustomMergeController::CustomMergeController(Services services, Impacts impacts)
    : MergeController(std::move(services)), _impacts(std::move(impacts)) {}

// Moves the resident to the empty frame nearest its cell, and trades places only when there is
// none.
void CustomMergeController::OnMergeFailed(Frame& a, Frame& b) {
    Frame* free = _services.boardMatrix.GetNearestEmptyFrame(a);
    ExchangeUnits(a, b, free ? *free : b);
}

void CustomMergeController::OnMaxLevelMerge(Mergeable& donorUnit, Frame& droppableFrame) {
    const MergeableStorableData& data = donorUnit.Data();
    const NextUnitData& next =
        _services.elements.GetBoardElementData(data.UnitType, data.Level).MergeElementData.NextUnitData;
    if (next.IsValid()) {
        // Has to be settled before MergeAction, because CompleteMerge uses the next unit without
        // checking that it is defined. An undefined one is logged and then handled like a unit
        // with no next type.
        if (_services.elements.IsDefined(next.UnitType, next.UnitLevel())) {
            return MergeAction(*droppableFrame.UnitAs<Mergeable>(), donorUnit, true);
        }
        ConsoleOutDebugLogUtil("MergeController")
            .LogError(Format("{0} merges into {1} of level {2}, which is not defined", EnumName(data.UnitType),
                             EnumName(next.UnitType), next.OneBasedUnitLevel));
    }
    MergeController::OnMaxLevelMerge(donorUnit, droppableFrame);
}

// Stops at the first impact that accepts the pair, so their order is their priority. They take the
// dragged unit first, the reverse of this method.
bool CustomMergeController::CheckUnitsAdditionalImpact(Mergeable& resident, Mergeable& dragged) {
    return _impacts.tryStackBoosters(dragged, resident) || _impacts.isValidSplitBooster(dragged, resident) ||
           _impacts.tryPreyUnit(dragged, resident) || _impacts.isValidLevelUpBooster(dragged, resident);
}

}  // namespace Tidewater
