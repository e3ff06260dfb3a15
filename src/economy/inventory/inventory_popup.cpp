/*
 * Draws the inventory from the live record and sends presses back through the callbacks in
 * InventoryPopupData. SetPopupItems is the single refresh: it fills the owned slots, then the
 * extra ones, and last the cell that sells another. The popup does not subscribe to the record, so
 * its handlers call SetPopupItems after a change. The extra panel is different: it follows the
 * purchase state and the season timer by subscription from Init until Dispose.
 */
#include "economy/inventory/inventory_popup.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "economy/ads/monetization_manager.h"
#include "economy/pass_offer.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {

// One cell, used again at each refresh. Init replaces the sprite and both callbacks, so nothing
// from the unit shown before remains in use.
class InventorySlotItem : public Component {
public:
    void Init(Sprite sprite, Callback onItemPressed, Callback onInfoPressed) {
        Require<Image>("ItemButton").SetSprite(std::move(sprite));
        Require<Button>("ItemButton").SetOnClick(std::move(onItemPressed));
        Require<Button>("InfoButton").SetOnClick(std::move(onInfoPressed));
        SetFilled(true);
    }
    // The old sprite and callbacks stay in place, but both buttons are hidden and cannot be
    // pressed.
    void SetEmpty() { SetFilled(false); }

private:
    void SetFilled(bool isFilled) {
        Require("ItemButton").SetActive(isFilled);
        Require("InfoButton").SetActive(isFilled);
        // The cell itself stays visible when empty, so that the player sees a free slot.
        SetActive(true);
    }
};

class InventoryExtraSlotItem final : public InventorySlotItem {
public:
    void SetLockView(bool isActive, Callback onLockPressed) {
        Require("LockButton").SetActive(isActive);
        Require<Button>("LockButton").SetOnClick(std::move(onLockPressed));
    }
};

class AddInventorySlotItem final : public Component {
public:
    void SetView(const InventorySlotsData& slots, int slotsCount) {
        SetActive(slotsCount < slots.MaxSlotsCount());
        // Cells for newly bought slots may have joined since the last refresh, so this one is
        // moved behind its siblings again.
        GetNode().SetAsLastSibling();
        // At the maximum the cell is hidden and the price is not asked for, because GetSlotPrice
        // throws when there is no next slot.
        if (IsActiveSelf())
            Require<Label>("Price").SetText(
                slots.GetSlotPrice(slotsCount).GetCoinsText(CoinTextureType::AtTheBeginning));
    }
};

class InventoryExtraSlotsPanel final : public Component {
public:
    // The number of extra cells comes from the panel's template, not from
    // InventoryManager::ExtraSlotsCount, so the two have to be kept in step.
    std::vector<InventoryExtraSlotItem*> ExtraSlots() const {
        return GetNode().GetComponentsInChildren<InventoryExtraSlotItem>();
    }

    void Init(IPassOffer& battlePass) {
        _battlePass = &battlePass;
        // Replacing the object also ends the subscriptions of an earlier showing, so a second Init
        // does not leave two sets of handlers.
        const Object& showing = _showing.emplace();
        Require<Button>("PassInfoButton").SetOnClick(Bind(&InventoryExtraSlotsPanel::ShowActivationPopup));
        SetBoughtView();
        SetActive(battlePass.IsPassActive());
        // Both the purchase value and the timer can be null. The view set above then stays as it
        // is, showing the slots as locked.
        if (const auto* purchased = battlePass.SeasonPurchased())
            purchased->Subscribe(showing.Bind([this] { SetBoughtView(); }));
        if (auto* timer = battlePass.SeasonTimer())
            timer->Subscribe(showing.Bind([this](TimeSpan left) { OnTimerTick(left); }));
    }
    void Dispose() { _showing.reset(); }

private:
    bool IsBought() const {
        const auto* purchased = _battlePass->SeasonPurchased();
        return purchased && purchased->Value();
    }

    // Locks and description are for a player without the pass, the timer for one who has it. It
    // runs again when the purchase value changes, so the locks go while the popup is open.
    void SetBoughtView() {
        for (auto* slot : ExtraSlots())
            slot->SetLockView(!IsBought(), Bind(&InventoryExtraSlotsPanel::ShowActivationPopup));
        Require("Description").SetActive(!IsBought());
        Require("Timer").SetActive(IsBought());
    }

    // The purchase state is read at the press, not when the button was bound, so a pass bought
    // meanwhile is taken into account.
    void ShowActivationPopup() { _battlePass->ShowPassPopup(IsBought()); }

    void OnTimerTick(TimeSpan left) {
        Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(left));
        // The tick also hides the panel once the pass is over, even if the popup stays open.
        SetActive(_battlePass->IsPassActive());
    }

    IPassOffer* _battlePass = nullptr;
    // Lives for one showing, and its subscriptions with it.
    std::optional<Object> _showing;
};

REGISTER_COMPONENT(InventorySlotItem);
REGISTER_COMPONENT(InventoryExtraSlotItem);
REGISTER_COMPONENT(AddInventorySlotItem);
REGISTER_COMPONENT(InventoryExtraSlotsPanel);
namespace {

InventoryPopupData InventorySample(PopupSample& game, const InventoryDataItem& inventory) {
    return InventoryPopupData{{},
                              game.Get<ElementViewAssetsManager>(),
                              game.Get<IMonetizationManager>(),
                              game.Get<IPassOffer>(),
                              inventory,
                              InventorySlotsData::Load(),
                              game.Get<CollectableItemAnimationUiFactory>()};
}

}  // namespace

REGISTER_POPUP(InventoryPopup,
               [](PopupSample& game) { return InventorySample(game, game.Get<InventoryDataManager>().Data()); });
// Two things put away and a slot still free, as a player who uses the storage sees it.
REGISTER_POPUP_STATE(InventoryPopup, Stored, [](PopupSample& game) {
    // A copy is edited, so the sample's own record keeps its units. Keep holds the copy because
    // the popup data stores just a reference to it.
    InventoryDataItem& inventory = game.Keep(InventoryDataItem(game.Get<InventoryDataManager>().Data()));
    inventory.StoredItems.clear();
    inventory.StoredItems.push_back(std::make_shared<MergeableStorableData>(UnitType::GardeningToolbox, 2, -1));
    inventory.StoredItems.push_back(std::make_shared<MergeableStorableData>(UnitType::GardeningGloves, 1, -1));
    return InventorySample(game, inventory);
});

void InventoryPopup::Awake() {
    _slotItems = {"Economy/InventorySlotItem", Require("Slots")};
}

void InventoryPopup::StartUp() {
    Require<InventoryExtraSlotsPanel>("ExtraSlotsPanel").Init(Data().BattlePassManager);
    BindButton("AddSlot", Bind([this] {
                   // A refused purchase changes nothing, so the cells are redrawn only on success.
                   if (Data().TryAddSlot()) SetPopupItems();
               }));
    SetPopupItems();
}

// Not in Dispose, which also runs as the game ends, when the managers may be gone.
void InventoryPopup::Shutdown() {
    Popup::Shutdown();
    StartFlow(Data().MonetizationManager.GetInterstitialCommand({}, "PopupClose", true));
    // Ends the panel's subscriptions; otherwise timer ticks would still reach it after the popup
    // has closed.
    Require<InventoryExtraSlotsPanel>("ExtraSlotsPanel").Dispose();
}

void InventoryPopup::SetPopupItems() {
    const InventoryDataItem& inventory = Data().InventoryData;
    const int slotsCount = inventory.SlotsCount.Value();
    // Goes by the slot count, not the unit count: 5 slots with 2 units give two filled cells and
    // three empty ones.
    for (int i = 0; i < slotsCount; ++i) SetPopupItem(_slotItems.At(i), inventory.StoredItems, i);
    const auto extraSlots = Require<InventoryExtraSlotsPanel>("ExtraSlotsPanel").ExtraSlots();
    for (size_t i = 0; i < extraSlots.size(); ++i) SetPopupItem(*extraSlots[i], inventory.ExtraStoredItems, i);
    Require<AddInventorySlotItem>("AddSlot").SetView(Data().SlotsData, slotsCount);
}

void InventoryPopup::SetPopupItem(InventorySlotItem& cell, const MergeableStorableDataList& units, size_t index) {
    if (index >= units.size()) return cell.SetEmpty();
    // The pointer is copied because both callbacks keep it. A reference into the list would dangle
    // once a unit is removed.
    const MergeableStorableDataPtr unit = units[index];
    cell.Init(Data().ItemViewAssetsManager.GetSprite(unit->UnitType, unit->Level),
              Bind([this, unit, node = &cell.GetNode()] { OnReturnElementPressed(unit, *node); }),
              Bind([this, unit] { Data().OpenInfoPopup(unit->UnitType, unit->Level); }));
}

void InventoryPopup::OnReturnElementPressed(const MergeableStorableDataPtr& unit, Node& cell) {
    // A unit that went to the queue when the pass ended must not come back a second time from its old cell.
    const InventoryDataItem& inventory = Data().InventoryData;
    // Compares pointers, so another unit of the same type and level does not pass for this one.
    const bool isStored =
        std::ranges::count(inventory.StoredItems, unit) + std::ranges::count(inventory.ExtraStoredItems, unit) > 0;
    // Stored levels start at 0 and the animation takes them from 1, so a unit stored at level 2 is
    // passed as 3. With a full board the call returns false and nothing flies.
    if (isStored && Data().ReturnElementOnBoard(unit))
        StartFlow(Data().RewardFactory.GetAnimationCommand({unit->UnitType, unit->Level + 1, 1}, cell, 0, 0.5f, {}, {},
                                                           true));
    // Runs after a refusal too, which clears a cell whose unit had already left the inventory.
    SetPopupItems();
}

}  // namespace Tidewater
