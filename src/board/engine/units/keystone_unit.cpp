/*
 * Keeps a board unit's record, definition, submodules and view in step. Init fills the record and
 * definition first and then builds the view and a fresh set of submodules, because both work from
 * them. Merges, splits, feeding and broken boxes change the record, refresh drag permission or
 * generators where needed, and end by redrawing through UpdateUnitView. The submodules report back
 * through the private handlers at the end, and some of those return the unit to its pool. A call
 * that can do so must be followed by a check of a Ref, or by nothing that touches the unit.
 */
#include "board/engine/units/keystone_unit.h"

#include "board/engine/cells/inventory_frame.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "platform/runtime/scheduler.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// How far from its cell a held unit counts as dragged.
constexpr float kDragDistance = 0.1f;

// The first inventory among the drop targets wins. A target of another kind, or one that is gone,
// gives a null cast and is passed over.
InventoryFrame* FindInventory(const Draggable& unit) {
    for (const Ref<Droppable>& target : unit.DropTargets) {
        if (auto* inventory = dynamic_cast<InventoryFrame*>(target.Get())) return inventory;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(KeystoneUnit);

void KeystoneUnit::Awake() {
    Mergeable::Awake();
    _visualContainer = &Require<KeystoneUnitVisualContainer>("Visual");
}

void KeystoneUnit::Init(const UnitContext& context, MergeableStorableDataPtr data, KeystoneUnitServices services) {
    Mergeable::Init(context, std::move(data));
    _services = std::move(services);
    _isCollectInProcess = false;
    // Needs the record from the base Init and the services stored above, since the definition is
    // looked up through them. The view and the submodules below are built after it and may read
    // Element().
    SetElement(Data().UnitType, Data().Level);
    _visualContainer->Init(SharedData(), context, _services.viewChangerData, _isOnDragState,
                           _services.isUnitNotTakeEnergy);
    _unitSubmodulesContainer = std::make_shared<Tidewater::UnitSubmodulesContainer>(*this);
    _unitSubmodulesContainer->Init();
    SetDragState();
    UpdateUnitView();

    const Callback updateView = BindToLife(&KeystoneUnit::UpdateUnitView);
    if (context.isGeneratingAvailable) context.isGeneratingAvailable->Subscribe(updateView);
    _services.viewChangerData.IsAnyUnitInUnlockProcess->Subscribe(updateView);
    _isOnDragState.Subscribe(Bind(&KeystoneUnit::ChangeUnitOrder));
}

void KeystoneUnit::OnReturnUnit() {
    Mergeable::OnReturnUnit();
    _unitSubmodulesContainer->Dispose();
    // One of the submodules may be in the middle of the call that led here, and the next life replaces them.
    Schedule::AtEndOfFrame(Bind([keptAlive = _unitSubmodulesContainer] {}));
    _visualContainer->Dispose();
    _onTimerOver.Clear();
    // Unsubscribed before the value is lowered, so a unit that is already leaving does not ask the
    // board to change its drawing order.
    _isOnDragState.UnsubscribeAll(*this);
    _isOnDragState.Set(false);
}

// The record is written before the definition is published, so an observer of the definition
// already finds the matching type and level in Data().
void KeystoneUnit::SetElement(UnitType unitType, int level) {
    const auto& element = _services.viewChangerData.GetBoardElementData(unitType, level);
    Data().UnitType = unitType;
    Data().Level = level;
    _boardElementData.Set(&element);
}

KeystoneUnitAnimationsItem& KeystoneUnit::Animations() const {
    return _visualContainer->UnitAnimationsItem();
}

KeystoneUnitViewItem& KeystoneUnit::ViewItem() const {
    return _visualContainer->UnitViewItem();
}

HapticFeedbackUtil& KeystoneUnit::HapticFeedbackUtil() const {
    return _visualContainer->UnitHud().HapticFeedbackUtil();
}

Node& KeystoneUnit::View() const {
    return _visualContainer->GetNode();
}

// A unit at its type's top level cannot merge further: with a maximum of 7, level 6 passes and
// level 7 does not.
bool KeystoneUnit::IsValidForMerge() const {
    return Mergeable::IsValidForMerge() && Data().Level < _services.viewChangerData.GetElementMaxLevel(Data().UnitType);
}

bool KeystoneUnit::IsAvailableToHint() const {
    return !Animations().IsOnDroppingAnimation() && !Animations().IsOnMergeCompletedActive().Value();
}

void KeystoneUnit::UpdateUnitView() {
    // In its pool it has nothing to show, and must start no loops.
    if (!IsAlive() || !_unitSubmodulesContainer || !_unitSubmodulesContainer->IsAlive()) return;
    const UnitViewChangerData& tasks = _services.viewChangerData;
    const TaskMarks marks{tasks.IsValidForToDoTask(*this), tasks.IsValidForDailyTask(*this),
                          tasks.IsValidForPlainEventTask(*this)};
    _visualContainer->UpdateView(Element(), marks,
                                 _unitSubmodulesContainer->TimeChargeBoosterSubmodule().IsUnderBooster());
    _onUnitViewChanged.Invoke();
}

// Nothing watches the flags read here, so this has to be called again after the layer, the box or
// the collecting state changes.
void KeystoneUnit::SetDragState() {
    SetCanDrag(!Data().HasLayer.Value() && !IsUntouchable());
}

void KeystoneUnit::SetCollectingState(bool isCollectInProcess) {
    _isCollectInProcess = isCollectInProcess;
    SetDragState();
}

void KeystoneUnit::ChangeUnitOrder() {
    _services.orderChangeAction(*this, _isOnDragState.Value());
}

void KeystoneUnit::FollowTarget(Vec3 targetPosition) {
    if (IsUntouchable()) return;
    // Moved first, so that it lifts in the very frame in which it leaves its cell.
    Mergeable::FollowTarget(targetPosition);
    // At exactly 0.1 from its cell the unit still counts as resting. Once the state is raised it
    // stays so until the drop, even if the finger brings the unit back.
    if (glm::distance(Vec2(GetNode().Position()), Vec2(GetResetPos())) <= kDragDistance) return;
    ViewItem().SetAsTarget(false);
    if (!_isOnDragState.Value()) _isOnDragState.Set(true);
}

// Without input the inventory is not considered, and the drop goes the ordinary way. The ordinary
// way reports through the base class, while a drop on the inventory reports an abandoned drag
// here.
void KeystoneUnit::OnDrop(const InputData* inputData) {
    const Ref<KeystoneUnit> thisLife(this);
    InventoryFrame* inventory = inputData ? FindInventory(*this) : nullptr;
    if (!inventory) {
        Mergeable::OnDrop(inputData);
        if (thisLife) _isOnDragState.Set(false);
        return;
    }
    // The drag ends only afterwards: the button switches merging on again only while a unit counts as dragged.
    const Callback onDragAbandoned = Context().onDragAbandoned;
    // This may send the unit to its pool, where a new Init would replace the context. So the
    // callback was copied beforehand, and the drag is cleared only if the same life goes on.
    inventory->Drop(*this);
    if (thisLife) {
        ClearDrag();
        _isOnDragState.Set(false);
    }
    onDragAbandoned();
}

// Walks the targets from the nearest outwards and takes the first cell with an equal unit, or the
// unit's own cell if that is allowed. With an empty cell at 0.2 and an equal unit at 0.5, the
// second is returned. If neither kind is found, the base class decides.
Droppable* KeystoneUnit::GetNearestIDroppable(bool includesSelfFrame) const {
    for (Droppable* target : GetOrderedByDistanceDropTargets()) {
        const auto* frame = dynamic_cast<const KeystoneFrame*>(target);
        const Mergeable* occupant = frame ? frame->UnitAs<Mergeable>() : nullptr;
        if (occupant == this ? includesSelfFrame : occupant && UnitsCompareUtil::IsUnitsMatch(*occupant, *this)) {
            return target;
        }
    }
    return Mergeable::GetNearestIDroppable(includesSelfFrame);
}

// A drop lowers IsDragged before it is handled, so this never cuts into one.
void KeystoneUnit::LetGoBeforeExpiry() {
    if (!IsDragged) return;
    if (InventoryFrame* inventory = FindInventory(*this)) inventory->OnOut(*this);
    _services.forceDropCurrentDraggable();
    // Still marked as dragged, the unit was not dropped by the hook, which may be empty. The null
    // input keeps OnDrop from looking for an inventory.
    if (IsDragged) OnDrop(nullptr);
}

// Listeners of OnMergeSuccess run inside the base call and still see the old level here. In
// SetUnitMergeNextType they see the new type and level, because SetElement comes first there.
void KeystoneUnit::MergeSucceed(const Tidewater::BoardElementData& boardElementData, MergeableStorableData& donorData) {
    Mergeable::MergeSucceed(boardElementData, donorData);
    ++Data().Level;
    ResetItemData(boardElementData, donorData);
}

void KeystoneUnit::SetUnitMergeNextType(const NextUnitData& nextUnitData, MergeableStorableData& donorData) {
    SetElement(nextUnitData.UnitType, nextUnitData.UnitLevel());
    Mergeable::MergeSucceed(Element(), donorData);
    ResetItemData(Element(), donorData);
}

// The shared end of both kinds of merge; type and level are already final when it starts.
// Countdowns stop before the state they read is replaced, and the generators are set up again
// before they take over the donor's charges.
void KeystoneUnit::ResetItemData(const Tidewater::BoardElementData& boardElementData,
                                 MergeableStorableData& donorData) {
    auto& submodules = *_unitSubmodulesContainer;
    submodules.DisposeTimerHandlers();
    // Read before either lock is overwritten below, or an unlock lost in the merge would go
    // unnoticed.
    const bool wasUnlocking = Data().LockLocalData.IsInUnlockProcess || donorData.LockLocalData.IsInUnlockProcess;
    _boardElementData.Set(&boardElementData);
    Data().ResetMergeableDropData(DropType::EmptyCell);
    submodules.GeneratorSubmodule().SetupGeneratorsTimerHandlers();
    submodules.GeneratorSubmodule().CheckGeneratorData(donorData);
    donorData.LockLocalData.SetUnlockProcessState(false);
    Data().LockLocalData = LockLocalData(boardElementData.LockData.IsUnlocked());
    Data().PreyLocalData = PreyLocalData(boardElementData.PreyData);
    TryRemoveLayer(true);
    Animations().OnMergeCompleted();
    // The board works its unlock state out again, so this has to wait until both records have
    // dropped theirs.
    if (wasUnlocking) _services.setUnitUnlockProcessState();
    TryDevastateDrop();
    UpdateUnitView();
    // A running booster was paused with the rest, and would never expire.
    submodules.TimeChargeBoosterSubmodule().TrySetTimerHandler();
}

// The caller passes the definition for the lowered level. Unlike a merge, which resets only the
// EmptyCell drops, a split resets the drops of every type, so the charges are not carried over.
void KeystoneUnit::SplitSucceed(const Tidewater::BoardElementData& boardElementData) {
    --Data().Level;
    _unitSubmodulesContainer->DisposeTimerHandlers();
    const bool wasUnlocking = Data().LockLocalData.IsInUnlockProcess;
    for (const DropType dropType : EnumValues<DropType>()) Data().ResetMergeableDropData(dropType);
    _boardElementData.Set(&boardElementData);
    Data().LockLocalData = LockLocalData(boardElementData.LockData.IsUnlocked());
    TryRemoveLayer(true);
    Animations().OnMergeCompleted();
    if (wasUnlocking) _services.setUnitUnlockProcessState();
    UpdateUnitView();
    _unitSubmodulesContainer->TimeChargeBoosterSubmodule().TrySetTimerHandler();
}

// When the count is full, the last unit fed also serves as the donor of the change. ResetItemData
// then creates a new prey record from the next definition, so counting starts afresh.
void KeystoneUnit::OnUnitPrey(MergeableStorableData& preyUnitData) {
    Data().PreyLocalData.IncrementPreyCount(preyUnitData.UnitType, preyUnitData.Level);
    if (Data().PreyLocalData.IsFull()) SetUnitMergeNextType(Element().PreyData.NextUnitData, preyUnitData);
}

// A merge has its own animation, so the breaking one is played only otherwise. The flag falls
// before the calls below, because SetDragState reads it.
void KeystoneUnit::TryRemoveLayer(bool fromMerge) {
    if (!Data().HasLayer.Value()) return;
    if (!fromMerge) Animations().PlayBreakingAnimation();
    Data().HasLayer.Set(false);
    TryDevastateDrop();
    SetDragState();
    UpdateUnitView();
}

// Clearing the flag ends the box's share in IsUntouchable, and SetDragState then lets the unit be
// dragged, unless it still has a layer.
void KeystoneUnit::TryRemoveBox() {
    if (!Data().IsInBox.Value()) return;
    Animations().PlayBreakingAnimation();
    Data().IsInBox.Set(false);
    Context().sound.PlaySfx(SfxText::HiddenBoxBreak);
    SetDragState();
    UpdateUnitView();
}

void KeystoneUnit::TryDevastateDrop() {
    for (const DropType dropType : EnumValues<DropType>()) {
        _unitSubmodulesContainer->GeneratorSubmodule().TryDevastateDropCount(dropType);
    }
}

void KeystoneUnit::OnUnitDropFromGenerator() {
    TryDevastateDrop();
    UpdateUnitView();
}

// The record is marked at once, so a second call during the animation returns early. Nearby
// boosters are checked after that, since a running unlock is what makes the unit valid for them.
// The countdown is started by the animation, though its start time is stamped beforehand.
void KeystoneUnit::TryUnlock() {
    if (Data().LockLocalData.IsInUnlockProcess) return;
    const Callback activateTimer = _unitSubmodulesContainer->LockSubmodule().Unlock();
    UpdateUnitView();
    _unitSubmodulesContainer->TimeChargeBoosterSubmodule().CheckNearbyBoosters();
    _visualContainer->UnitHud().RechargeTimerObject().StartUnlockAnimation(activateTimer);
}

// The end includes boosts while the duration is the definition's own: at 12:04, with an end at
// 12:10, six minutes are shown as remaining.
void KeystoneUnit::CheckTimerView(DropType dropType) {
    const auto& generator = _unitSubmodulesContainer->GeneratorSubmodule();
    _visualContainer->UpdateRechargeTimerView(generator.GetRechargeEnd(dropType) - Clock::Now(),
                                              generator.GetDefaultRechargeDuration(dropType));
}

void KeystoneUnit::OnChangeToNextType(DropType dropType) {
    const NextUnitData& next = Element().GetDropsData(dropType).NextUnitData;
    SetElement(next.UnitType, next.UnitLevel());
    Data().PreyLocalData = PreyLocalData(Element().PreyData);
}

void KeystoneUnit::OnGeneratorExpire() {
    // Reported while the unit is still in play. The return comes last because the unit may be
    // handed out again during it.
    _services.onGeneratorExpire();
    _services.returnUnitAction(*this);
}

void KeystoneUnit::OnBoosterExpire() {
    LetGoBeforeExpiry();
    _services.returnUnitAction(*this);
}

// Every unit's bubble countdown ends, whether or not it has a bubble.
void KeystoneUnit::OnBubbleOver() {
    // Without this test, a plain unit's countdown would tear it out of the player's hand.
    if (Data().IsInBubble()) LetGoBeforeExpiry();
    _onTimerOver.Invoke(*this);
}

// The lock submodule has already switched its flags, so the board no longer counts this unit as
// unlocking when it works its state out again.
void KeystoneUnit::OnLockOver() {
    _services.setUnitUnlockProcessState();
    UpdateUnitView();
    Context().sound.PlaySfx(SfxText::ChestOpen);
}

}  // namespace Tidewater
