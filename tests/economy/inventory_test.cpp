/*
 * Drives InventoryManager over an InventoryDataManager: Store puts units in, the popup hands them
 * back and sells slots, and the outcome is read from the data, the queue or the shown nodes. The
 * fixture itself serves as the element-info manager and supplies the list of free board cells.
 * Five ordinary slots are open at the start; a bought pass lends five more, whose units go to the
 * queue when it ends. InventoryButton and the loading of stored records are checked without that
 * manager.
 */
#include "board/engine/cells/frames_manager.h"
#include "economy/economy_test.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/inventory/inventory_button.h"
#include "economy/inventory/inventory_manager.h"
#include "platform/input/collider.h"
#include "platform/text/label.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class Inventory : public EconomyTest, public IElementInfoManager {
protected:
    // The tests decide here where a unit can be returned to. The list starts empty, so a test that
    // wants a unit back must first put a frame in it.
    struct Cells final : IFramesManager {
        const std::vector<Frame*>& Frames() const override { return free; }
        std::vector<Frame*> free;
    };

    Inventory() { todo.Complete("92"); }

    void ShowCorrectInfoPopup(UnitType, int) override {}
    ElementViewAssetsManager& ItemViewAssetsManager() override { return elementViews; }
    std::string GetBoardElementName(UnitType, int) const override { return {}; }

    // prepare changes the unit after it is built and before it is offered, so a test can make it
    // busy. It is a plain function pointer, so only lambdas without captures convert to it.
    bool Store(UnitType type, int level = 0, void (*prepare)(MergeableStorableData&) = nullptr) {
        const BoardElementData& definition = elements.GetBoardElementData(type, level);
        const auto unit = std::make_shared<MergeableStorableData>(type, level, 7, definition);
        if (prepare) prepare(*unit);
        return inventory.TryAddUnit(unit, definition);
    }

    Cells cells;
    MergeableStorableDataList returned;
    InventoryDataManager data{store};
    // Members are built in the order of their declaration, so data, cells and returned must stay
    // above the manager that is handed them. The callback records each unit sent to the board and
    // places none.
    InventoryManager inventory{{sound, popups, data, elementViews, cells, *this, todo, funds, ads, pass, remote.Data(),
                                queue, rewardFactory, Bind([this](MergeableStorableDataPtr unit) -> KeystoneUnit* {
                                    returned.push_back(unit);
                                    return nullptr;
                                })}};
};

TEST_F(Inventory, RefusesWhatIsBusyAndWhatItHasNoRoomFor) {
    EXPECT_FALSE(Store(UnitType::Tools, 0, [](auto& unit) { unit.BubbleLocalData.IsInBubbleState = true; }));
    EXPECT_FALSE(
        Store(UnitType::TimeChargeBooster, 0, [](auto& unit) { unit.BoosterLocalData.IsBoosterActive = true; }));
    EXPECT_FALSE(Store(UnitType::BrownChest, 0, [](auto& unit) { unit.LockLocalData.IsInUnlockProcess = true; }));
    EXPECT_FALSE(Store(UnitType::BrownChest, 0, [](auto& unit) { unit.LockLocalData.IsUnlocked = true; }));
    EXPECT_TRUE(Store(UnitType::BrownChest));
    // The chest holds one of the five slots, so Tools levels 0 to 3 fill the other four and level
    // 4 is turned away.
    for (int level = 0; level < 5; ++level) EXPECT_EQ(Store(UnitType::Tools, level), level < 4);
    // Level -1 matches every level: one unit each of levels 0 to 3 makes four. Of level 1 alone
    // there is one, short of the two asked for.
    EXPECT_TRUE(data.HasEnoughUnit(UnitType::Tools, -1, 4));
    EXPECT_FALSE(data.HasEnoughUnit(UnitType::Tools, 1, 2));
    EXPECT_FALSE(data.HasEnoughUnit(UnitType::BrownChest, 0, 1)) << "it is still locked";

    data.AddSlot();
    todo.data = {};
    EXPECT_FALSE(Store(UnitType::Tools));
}

TEST_F(Inventory, ABoughtPassLendsFiveSlotsThatEmptyIntoTheQueue) {
    for (int i = 0; i < 5; ++i) Store(UnitType::Wood);
    pass.isActive = true;
    EXPECT_FALSE(Store(UnitType::Tools));
    inventory.ShowInventoryPopup();
    EXPECT_TRUE(Shows("ExtraSlot1/LockButton"));
    pass.Buy();
    EXPECT_FALSE(Shows("ExtraSlot1/LockButton"));
    for (int level = 0; level < 6; ++level) EXPECT_EQ(Store(UnitType::Tools, level), level < 5);
    EXPECT_FALSE(data.HasEnoughUnit(UnitType::Tools, -1, 1));

    pass.isActive = false;
    // The end of the pass moves the lent slots' units to the queue in the order they were stored
    // and leaves the Wood in the ordinary slots out of it.
    pass.onComplete.Invoke();
    EXPECT_THAT(Queued(), ElementsAre("Tools 0", "Tools 1", "Tools 2", "Tools 3", "Tools 4"));
    EXPECT_TRUE(data.Data().ExtraStoredItems.empty());
}

TEST_F(Inventory, ThePopupReturnsUnitsToAFreeCellAndSellsSlots) {
    Store(UnitType::Tools, 2);
    inventory.ShowInventoryPopup();
    Press("Slots/ItemButton");
    EXPECT_TRUE(returned.empty());

    cells.free = {&Instantiate<Frame>("Board/Frame")};
    Press("Slots/ItemButton");
    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0]->FrameId.Value(), cells.free[0]->UniqueId());
    EXPECT_TRUE(data.Data().StoredItems.empty());
    EXPECT_FALSE(Shows("Slots/ItemButton"));

    // Of 100 coins the sixth slot takes 50, and the 50 left fall short of the 100 asked for the
    // seventh.
    Press("AddSlot");
    EXPECT_EQ(TextOf("AddSlot"), "<sprite=0>100");
    Press("AddSlot");
    EXPECT_EQ(TopPopup(), "MissingResourcesPopup");
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(InventoryDataManager(store).Data().SlotsCount.Value(), 6);
}

TEST_F(Inventory, TheButtonTakesAUnitThatIsDraggedOverIt) {
    auto& button = Instantiate<InventoryButton>("Economy/InventoryButton", &canvas);
    button.GetNode().SetAnchoredPosition({-400, -800});
    bool canMerge = true;
    bool isDragged = false;
    int drops = 0;
    // dropAction adds CanMoveToInventory() as it stands at that moment, so a count of 1 proves
    // that the button still accepted the unit while the drop was handled.
    button.Init({.isUnitDragged = Bind([&] { return isDragged; }),
                 .setMergeEnableState = Bind([&](bool isEnabled) { canMerge = isEnabled; }),
                 .dropAction = Bind([&] { drops += button.CanMoveToInventory(); }),
                 .isInventoryFeatureActive = Unowned([] { return true; })});
    Node& unit = Node::Create("Unit");
    auto& draggable = unit.AddComponent<Draggable>();
    unit.AddComponent<Collider>();
    SetScreenPosition(unit, Middle(button.GetNode()));
    RunFrames(2);
    EXPECT_TRUE(canMerge) << "nothing is being dragged";
    EXPECT_FALSE(button.CanMoveToInventory());

    // The unit leaves the button before the drag begins, so that moving it back is a new entry,
    // this time while dragged.
    SetScreenPosition(unit, Middle(canvas));
    RunFrames(2);
    isDragged = true;
    SetScreenPosition(unit, Middle(button.GetNode()));
    RunFrames(2);
    EXPECT_FALSE(canMerge);
    EXPECT_TRUE(button.CanMoveToInventory());

    draggable.GetNearestIDroppable(true)->Drop(draggable);
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(canMerge);
    EXPECT_FALSE(button.CanMoveToInventory());
}

TEST_F(Inventory, ThePopupShowsEachSlotThenTheNextForSaleAndWhatAPassLends) {
    for (UnitType type : {UnitType::Tools, UnitType::Wood, UnitType::Tools}) Store(type);
    inventory.ShowInventoryPopup();
    RunSeconds(1);
    // Each cell as "unit", "empty", or the buy-slot cell's price.
    const auto cells = [this] {
        Strings views;
        for (const Node* cell : Top()->Require("Slots").Children()) {
            if (!cell->IsActiveSelf()) continue;
            // An occupied cell shows both buttons and an empty one neither. One without the other
            // gives "half", which no expected list contains.
            if (cell->Name() == "AddSlot")
                views.push_back(cell->Require<Label>("Price").Text());
            else if (cell->Require("ItemButton").IsActiveSelf() != cell->Require("InfoButton").IsActiveSelf())
                views.push_back("half");
            else
                views.push_back(cell->Require("ItemButton").IsActiveSelf() ? "unit" : "empty");
        }
        return views;
    };
    EXPECT_THAT(cells(), ElementsAre("unit", "unit", "unit", "empty", "empty", "<sprite=0>50"));
    EXPECT_FALSE(Shows("ExtraSlotsPanel")) << "no pass is running";
    Top()->Close();
    RunSeconds(1);

    pass.isActive = true;
    inventory.ShowInventoryPopup();
    RunSeconds(1);
    for (int i = 1; i <= InventoryManager::ExtraSlotsCount; ++i)
        EXPECT_TRUE(Shows(Format("ExtraSlot{0}/LockButton", i))) << i;
    EXPECT_TRUE(Shows("ExtraSlotsPanel/Description"));
    EXPECT_FALSE(Shows("ExtraSlotsPanel/Timer"));
    Press("ExtraSlot3/LockButton");
    EXPECT_THAT(pass.activations, ElementsAre(BattlePassActivationState::Unlock));
    pass.Buy();
    EXPECT_FALSE(Shows("ExtraSlotsPanel/Description"));
    EXPECT_TRUE(Shows("ExtraSlotsPanel/Timer"));
    Press("ExtraSlotsPanel/PassInfoButton");
    EXPECT_THAT(pass.activations, ElementsAre(BattlePassActivationState::Unlock, BattlePassActivationState::Great));
    Top()->Close();
    RunSeconds(1);

    // The last slot for sale.
    while (data.Data().SlotsCount.Value() < InventorySlotsData::Load().MaxSlotsCount() - 1) data.AddSlot();
    currencies.UpdateCurrency(CurrencyType::SoftCurrency, Currency(10000));
    inventory.ShowInventoryPopup();
    Press("AddSlot");
    EXPECT_EQ(data.Data().SlotsCount.Value(), 20);
    EXPECT_FALSE(Shows("AddSlot"));
    EXPECT_EQ(cells().size(), 20u);
}

TEST_F(Inventory, AnOlderRecordIsTakenOverAndOneWithoutSlotsHasNone) {
    // Only the first entry names std::tuple, and the braced ones take its type. key is thus a
    // const char*, wrapped in a string_view below to compare text and not pointers.
    for (auto [key, json, slots] : {std::tuple{"InventoryData", R"({"SlotsCount":7})", 7},
                                    {"InventoryDataManager_InventoryData", R"({"SlotsCount":8})", 8},
                                    {"InventoryDataManager", R"({"StoredItems":[]})", 0}}) {
        DataManager old{true};
        old.SetDataValue(key, json, true);
        // Loading alone moves an older record to the InventoryDataManager key and empties its own.
        // The third record already lies under that key, so the loop checks only its count.
        const InventoryDataManager loaded(old);
        EXPECT_EQ(loaded.Data().SlotsCount.Value(), slots) << key;
        if (std::string_view(key) == "InventoryDataManager") continue;
        EXPECT_THAT(old.GetDataValue("InventoryDataManager"), testing::HasSubstr(Format(R"("SlotsCount":{0})", slots)))
            << key;
        EXPECT_EQ(old.GetDataValue(key), "") << key;
    }
}

}  // namespace
}  // namespace Tidewater
