/*
 * Decides whether a unit may enter the inventory, puts it back on the board, sells slots and
 * clears the extra slots when the pass ends. The stored lists belong to InventoryDataManager; this
 * class adds the game rules around them. ShowInventoryPopup hands the popup a reference to the
 * live record and callbacks into this object, so a return or a purchase made there runs through
 * the methods here. Units returned during a showing are gathered and highlighted afterwards.
 */
#include "economy/inventory/inventory_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/units_queue.h"
#include "board/engine/views/keystone_unit_animations_item.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/completed_tasks.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/inventory/inventory_popup.h"
#include "economy/pass_offer.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {

InventoryManager::InventoryManager(Services services, InventorySlotsData slots)
    : _services(std::move(services)), _slots(std::move(slots)) {
    _services.battlePass.OnPassComplete().Subscribe(Bind(&InventoryManager::TryEmptyExtraSlots));
    // The pass may have ended before this object was built, and then the subscription above would
    // not report it.
    TryEmptyExtraSlots();
}

bool InventoryManager::IsFeatureActive() const {
    return _services.todoListData.IsTaskCompleted(
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::InventoryUnlockQuestId).Value);
}

bool InventoryManager::TryAddUnit(KeystoneUnit& unit) {
    return TryAddUnit(unit.SharedData(), unit.Element());
}

bool InventoryManager::TryAddUnit(const MergeableStorableDataPtr& unit, const BoardElementData& definition) {
    // Counts as opened only if the lock has a duration; a unit marked unlocked without one may
    // still be stored.
    const bool isOpenedChest = definition.LockData.HasDuration() && unit->LockLocalData.IsUnlocked;
    if (!IsFeatureActive() || isOpenedChest) return false;
    unit->Freeze();
    _services.sound.PlaySfx(SfxText::DropElementToInventory);
    if (unit->IsInBubble() || unit->LockLocalData.IsInUnlockProcess || unit->BoosterLocalData.IsBoosterActive)
        return false;
    // AddItem does not refuse a unit when both lists are full, so the room is checked here.
    if (!_services.data.HasFreeSlot() && !HasFreeExtraSlot()) return false;
    _services.data.AddItem(unit);
    return true;
}

// A missing purchase value counts as not bought. With the pass bought and running, 4 stored extras
// leave room for one more and 5 leave none.
bool InventoryManager::HasFreeExtraSlot() const {
    const IUpdatingValue<bool>* purchased = _services.battlePass.SeasonPurchased();
    return _services.battlePass.IsPassActive() && purchased && purchased->Value() &&
           std::ssize(_services.data.Data().ExtraStoredItems) < ExtraSlotsCount;
}

bool InventoryManager::TryReturnUnitOnBoard(MergeableStorableDataPtr data) {
    const Frame* frame = _services.frames.GetFrameIfAvailable();
    if (!frame) return false;
    // The cell is written first because generateUnit builds the unit on the cell named in its
    // state. TryRemoveItem compares pointers, so the changed state does not hinder the removal
    // below.
    data->FrameId = frame->UniqueId();
    data->UnfreezeDropTimer();
    _droppedUnitsList.emplace_back(_services.generateUnit(data));
    _services.data.TryRemoveItem(data);
    _services.sound.PlaySfx(SfxText::DropElementFromInventory);
    return true;
}

bool InventoryManager::TryAddSlot() {
    const int slotsCount = _services.data.Data().SlotsCount.Value();
    // This check goes before the price lookup, which throws when no further slot is for sale.
    if (slotsCount >= _slots.MaxSlotsCount()) return false;
    // The slot is added only after the payment succeeds. An owner of 5 slots pays the price of
    // slot 6.
    if (!_services.notEnoughFunds.TryBuyCurrency(CurrencyType::SoftCurrency, _slots.GetSlotPrice(slotsCount),
                                                 "InventoryPopup", true))
        return false;
    _services.data.AddSlot();
    return true;
}

void InventoryManager::TryEmptyExtraSlots() {
    if (_services.battlePass.IsPassActive()) return;
    // Only type and level go to the queue; other state, such as a lock or a timer, is not passed
    // on. The extra list is already empty by then, so a repeated call queues nothing.
    for (const auto& unit : _services.data.TakeExtraItems()) _services.unitsQueue.AddUnit(unit->UnitType, unit->Level);
}

void InventoryManager::ShowInventoryPopup() {
    StartFlow(_services.popups.GetShowCommand<InventoryPopup>({
                  .ItemViewAssetsManager = _services.itemViews,
                  .MonetizationManager = _services.monetization,
                  .BattlePassManager = _services.battlePass,
                  .InventoryData = _services.data.Data(),
                  .SlotsData = _slots,
                  .RewardFactory = _services.rewardFactory,
                  .OpenInfoPopup = Bind([this](UnitType unitType, int level) {
                      _services.elementInfo.ShowCorrectInfoPopup(unitType, level);
                  }),
                  .ReturnElementOnBoard = Bind(&InventoryManager::TryReturnUnitOnBoard),
                  .TryAddSlot = Bind(&InventoryManager::TryAddSlot),
              }),
              Bind(&InventoryManager::HighlightReturnedUnits));
}

void InventoryManager::HighlightReturnedUnits() {
    // The list is emptied before the loop, so the next showing highlights just its own units. A
    // reference may be empty by now, hence the check.
    for (const auto& unit : std::exchange(_droppedUnitsList, {})) {
        if (unit) unit->Animations().PlayHighlightAnimation();
    }
}

}  // namespace Tidewater
