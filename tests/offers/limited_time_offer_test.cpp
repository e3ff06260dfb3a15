// The limited-time offer: its sheet, how it chooses and times its bundles, its purchases, and its panel in the shop.
#include <thread>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/saves/data_manager.h"
#include "driver/driver.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/limited_time/limited_time_offer_panel.h"
#include "offers/shop/combined_market_manager.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/text/translations.h"
#include "startup/composition/managers.h"
#include "support/content_sheets.h"
#include "support/remote_values.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// The tasks that are open, and nothing else.
class OpenTasks final : public ITodoListDataManager {
public:
    const TasksBaseData& Data() const override { return data; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return completed; }

    TasksBaseData data;
    // The tests here do not raise it; they change the data before they make the offer.
    SafeAction<> completed;
};

using Units = std::vector<std::vector<ElementItemCountingServerData>>;

// Runs an offer manager of the test's own on the services of a real game, with tasks, sheet and
// remote values that the test controls. The usual course is to fill the sheet, call MakeOffer,
// which starts with the built-in strong start, and then call NextBundle to move the clock on to a
// bundle from the sheet. The manager's record lies in the game's store, so a second MakeOffer goes
// on from it unless ClearRecord came in between.
class LimitedTimeOffer : public BoardGameTest {
protected:
    void SetUp() override {
        Begin();
        ClearRecord();
        // The one open task asks for a rare Vase and a common Tools, neither of which the board holds.
        tasks.data.TasksData.push_back({.ID = "T"});
        ToDoListTaskData task;
        task.ID = "T";
        // The gloves are asked for too, but GetNeeds counts them neither as rare nor as common.
        task.TaskItemsData.ElementItems = {{Vase, 5, 1}, {Tools, 6, 1}, {GardeningGloves, 3, 1}};
        todoSheet.SetData({task});
    }

    // A bundle of a small, a medium and a large pack, each giving the units listed for it.
    static std::shared_ptr<LimitedTimeOfferSheetBundle> Bundle(int id, const Units& units) {
        auto bundle = std::make_shared<LimitedTimeOfferSheetBundle>();
        bundle->ID = id;
        bundle->LocalizationKey = "Key" + std::to_string(id);
        for (size_t i = 0; i < units.size(); ++i) {
            // Index 0, 1 and 2 become the sizes 1, 2 and 3, with 10, 20 and 30 crystals. The
            // product id is the same for all, so the size is what tells the packs of a bundle
            // apart.
            bundle->OfferPackItems.push_back(std::make_shared<OfferPackItem>(
                static_cast<OfferPackType>(i + 1), "com.brightfold.tidewater_lto_small_pack", "", units[i],
                std::vector<CurrencyProductData>{{CurrencyType::HardCurrency, 10 * static_cast<int>(i + 1)}}, 5));
        }
        return bundle;
    }
    // No open task asks for a Bench, so such a bundle answers no need and can come up just by the
    // draw.
    static std::shared_ptr<LimitedTimeOfferSheetBundle> Plain(int id) {
        return Bundle(id, {{{Bench, 1, 1}}, {{Bench, 2, 1}}, {{Bench, 3, 1}}});
    }

    // The old manager is disposed of and destroyed before the new one is built, so that two never
    // work on the same record. The returned reference is good until the next MakeOffer or
    // ClearRecord.
    LimitedTimeOfferManager& MakeOffer(std::map<std::string, std::string> remoteValues = {}) {
        SetRemoteValues(remote, remoteValues);
        if (offer) offer->Dispose();
        offer.reset();
        // The sheet stays the fixture's own: a later SetData reaches the manager already running,
        // and its next refresh chooses from the new rows.
        offer.emplace(LimitedTimeOfferManager::Services{
            .store = Store(),
            .sound = *Game().sound,
            .popups = *Game().popups,
            .currencies = *Game().currencies,
            .unitsQueue = *Game().unitsQueue,
            .energy = *Game().energy,
            .purchases = *Game().purchases,
            .itemViews = *Game().elementViews,
            .elementInfo = *Game().elementInfo,
            .todoListData = tasks,
            .todoSheet = todoSheet,
            .remoteConfig = remote.Data(),
            .sheet = sheet,
            .board = Game().boards->GetDataManager(),
            .inventory = *Game().inventoryData,
        });
        driver.Wait(0.1);
        return *offer;
    }
    // Runs the clock to the end of the bundle's period.
    void NextBundle() {
        // What is left is the start plus the refresh hours minus now. One hour into the strong
        // start's 48, that makes 47 hours. The half second added below puts the clock past the end
        // and not exactly on it, and the wait gives the manager time to notice. The hours are
        // asked for each time, because they change after the strong start.
        const TimeSpan left =
            offer->DataManager().Data().StartDateTime().AddHours(offer->OfferRefreshTime()) - Clock::Now();
        Clock::ShiftLocalTime(left.TotalSeconds() + 0.5);
        driver.Wait(1.5);
    }
    IDataManager& Store() const { return *Game().dataManager; }
    // The next offer made starts afresh.
    void ClearRecord() const {
        // The manager goes before its record is emptied, so that it cannot write the old state
        // back.
        offer.reset();
        Store().SetDataValue("LimitedTimeOfferDataManager_DefaultGame", "", true);
    }
    // Oldest first, with the bundle now on show at the end.
    const std::vector<int>& Seen() const { return offer->DataManager().Data().LastSeenOffers(); }

    OpenTasks tasks;
    ToDoListServerData todoSheet;
    RemoteConfigDataManager remote;
    LimitedTimeOfferServerDataContainer sheet;
    // Declared last and so destroyed first, before the tasks, sheet and remote values it was built
    // on. It is mutable because ClearRecord is const.
    mutable std::optional<LimitedTimeOfferManager> offer;
};

TEST_F(LimitedTimeOffer, StartsWithTheStrongStartFor48HoursAndThenRefreshesByTheVariant) {
    // Both variants share the 48 hours of the strong start and differ from the first refresh on.
    for (const auto& [variant, hours] : {std::pair{"A", 24}, {"B", 12}}) {
        ClearRecord();
        sheet.SetData({Plain(1), Plain(2), Plain(3), Plain(4)});
        auto& manager = MakeOffer({{"LtoRefreshTimer_AbScenario", variant}});
        const LimitedTimeOfferBundlePtr first = manager.CurrentOffer().Value();
        ASSERT_TRUE(first);
        // Id 0 stands for the built-in bundle, which is not among the sheet's rows 1 to 4.
        EXPECT_EQ(first->ID, 0);
        ASSERT_EQ(first->OfferPackItems.size(), 1u);
        const OfferPackItem& pack = *first->OfferPackItems[0];
        EXPECT_EQ(pack.ProductId, "com.brightfold.tidewater_lto_strong_start");
        EXPECT_EQ(pack.GetCurrencyCount(CurrencyType::HardCurrency), 1000);
        EXPECT_EQ(pack.RewardItems,
                  (std::vector<ElementItemCountingServerData>{{BlueChest, 2, 1}, {BrownChest, 2, 1}}));
        EXPECT_EQ(Seen(), std::vector<int>{0});
        EXPECT_EQ(manager.OfferRefreshTime(), 48);

        NextBundle();
        // The strong start counts as the first offer, so one refresh makes it 2.
        EXPECT_EQ(manager.DataManager().Data().OffersTotalCount(), 2);
        EXPECT_NE(manager.CurrentOffer().Value()->ID, 0);
        EXPECT_EQ(manager.OfferRefreshTime(), hours) << variant;
    }
}

TEST_F(LimitedTimeOffer, PrefersABundleForARareNeedThenACommonOneAndIgnoresGloves) {
    // One matching pack out of three is enough: the Vase is in the small pack here, the Tools in
    // the medium one below. The levels need not match, as the task wants a Vase of level 5 and the
    // pack gives level 2.
    const auto rare = Bundle(1, {{{Vase, 2, 1}}, {{Bench, 1, 1}}, {{Bench, 1, 1}}});
    const auto common = Bundle(2, {{{Bench, 1, 1}}, {{Tools, 3, 1}}, {{Bench, 1, 1}}});
    const auto gloves = Bundle(3, {{{GardeningGloves, 1, 1}}, {{Bench, 1, 1}}, {{Bench, 1, 1}}});
    sheet.SetData({rare, common, gloves, Plain(4)});
    auto& manager = MakeOffer();
    // The task also lists the gloves, and they must turn up in neither list; otherwise bundle 3
    // would be preferred as well.
    const LimitedTimeOfferNeeds needs = manager.GetNeeds();
    EXPECT_EQ(needs.Rare, std::vector<UnitType>{Vase});
    EXPECT_EQ(needs.Common, std::vector<UnitType>{Tools});

    // The seen list grows with each step: [0], then [0, 1], then [0, 1, 2]. A bundle in it is
    // passed over even when it answers a need, which is why the order is rare, common, and then
    // one of the rest.
    NextBundle();
    EXPECT_EQ(manager.CurrentOffer().Value()->ID, 1) << "the rare need first";
    NextBundle();
    EXPECT_EQ(manager.CurrentOffer().Value()->ID, 2) << "the rare bundle was seen lately, so the common one";
    NextBundle();
    EXPECT_THAT(manager.CurrentOffer().Value()->ID, testing::AnyOf(3, 4)) << "then a bundle not seen lately";
    // The list keeps three entries, so the strong start's 0 has dropped out by now.
    EXPECT_EQ(Seen().size(), 3u);
}

TEST_F(LimitedTimeOffer, NeverShowsOneOfTheLastThreeAndDrawsAmongAllWhenEveryOneWasSeen) {
    // Without tasks there are no needs, and the draw alone decides.
    tasks.data.TasksData.clear();
    sheet.SetData({Plain(1), Plain(2), Plain(3), Plain(4), Plain(5)});
    auto& manager = MakeOffer();
    // One draw could miss the recent bundles by luck, so the rule is tried over twelve refreshes.
    for (int round = 0; round < 12; ++round) {
        const std::vector<int> before = Seen();
        NextBundle();
        const int shown = manager.CurrentOffer().Value()->ID;
        // From a full list the oldest entry is left out of the comparison: after [1, 2, 3] neither
        // 2 nor 3 may come, while this check lets 1 pass. So three offers in a row are always
        // different. A shorter list is compared whole.
        const auto recent = before.size() == 3 ? std::vector<int>(before.begin() + 1, before.end()) : before;
        EXPECT_EQ(std::ranges::count(recent, shown), 0) << "round " << round;
    }

    // Two bundles and three seen: nothing is left unseen, and the draw still ends.
    sheet.SetData({Plain(1), Plain(2)});
    ClearRecord();
    MakeOffer();
    // From the third refresh on both rows are in the seen list, and the choice has to fall back on
    // bundles already shown. The strong start and four refreshes make the count of 5 below.
    for (int round = 0; round < 4; ++round) NextBundle();
    EXPECT_TRUE(offer->CurrentOffer().Value());
    EXPECT_EQ(offer->DataManager().Data().OffersTotalCount(), 5);

    // With no rows at all the built-in bundle comes back.
    sheet.SetData({});
    NextBundle();
    EXPECT_EQ(offer->CurrentOffer().Value()->ID, 0);
}

TEST_F(LimitedTimeOffer, ASavedBundleThatTheSheetLostHidesTheOfferUntilTheNextRefresh) {
    sheet.SetData({Plain(1), Plain(2), Plain(3), Plain(4)});
    MakeOffer();
    NextBundle();
    // The draw decides which bundle this is, so its id is read and that row is then left out of
    // the new sheet.
    const int shown = offer->CurrentOffer().Value()->ID;
    std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>> others;
    for (int id = 1; id <= 4; ++id) {
        if (id != shown) others.push_back(Plain(id));
    }
    sheet.SetData(others);
    // The record is kept this time. The new manager finds the id of a bundle that the sheet no
    // longer has, and it shows nothing instead of picking another before the period is over.
    auto& manager = MakeOffer();
    EXPECT_FALSE(manager.CurrentOffer().Value());
    EXPECT_FALSE(manager.IsActive().Value());
    EXPECT_EQ(manager.GetLimitedTimeOfferPanelData(), nullptr);
    // The period runs on while nothing is shown, as it hangs on the saved start time and not on
    // the bundle.
    NextBundle();
    EXPECT_TRUE(manager.CurrentOffer().Value());
    EXPECT_TRUE(manager.IsActive().Value());

    // Under the mixed variant, a bundle saved under the plain one has no positions to put together.
    auto& mixed = MakeOffer({{"LtoMixedPack_AbScenario", "B"}});
    EXPECT_FALSE(mixed.CurrentOffer().Value());
    EXPECT_FALSE(mixed.IsActive().Value());
    EXPECT_EQ(mixed.GetLimitedTimeOfferPanelData(), nullptr);
}

TEST_F(LimitedTimeOffer, MixedBundlesTakeEachPositionFromABundleChosenByItsTurn) {
    const auto rare = Bundle(1, {{{Vase, 2, 1}}, {{Vase, 3, 1}}, {{Vase, 4, 1}}});
    const auto common = Bundle(2, {{{Tools, 2, 1}}, {{Tools, 3, 1}}, {{Tools, 4, 1}}});
    const auto neither = Plain(3);
    sheet.SetData({rare, common, neither});
    auto& manager = MakeOffer({{"LtoMixedPack_AbScenario", "B"}});
    EXPECT_EQ(manager.CurrentOffer().Value()->ID, 0) << "the strong start comes first in this mode too";
    // The title key comes from the built-in bundle here; further down it comes from the bundle
    // that gave the pack.
    EXPECT_EQ(GetOfferTitleKey(*manager.CurrentOffer().Value(), 0), "LTO_StrongStart");

    // The count is 1 before this refresh: positions 0, 1, 2 take turns 1, 2, 0.
    NextBundle();
    // Turn 1 goes to the common need and gives bundle 2, turn 2 to the rare need and gives bundle
    // 1, and turn 0 ends with bundle 3, which answers neither. The ids are saved by position, so
    // their order matters.
    EXPECT_EQ(manager.DataManager().Data().MixedPackIds(), (std::vector<int>{2, 1, 3}));
    const LimitedTimeOfferBundlePtr mixed = manager.CurrentOffer().Value();
    ASSERT_TRUE(mixed);
    // The pointers are equal: the packs are the sheet's own and not copies, each taken from the
    // same position in its bundle.
    EXPECT_EQ(mixed->OfferPackItems[0], common->OfferPackItems[0]);
    EXPECT_EQ(mixed->OfferPackItems[1], rare->OfferPackItems[1]);
    EXPECT_EQ(mixed->OfferPackItems[2], neither->OfferPackItems[2]);
    // The title follows the pack. Position 1 was filled from bundle 1, whose key is "Key1".
    EXPECT_EQ(GetOfferTitleKey(*mixed, 1), "Key1");

    // A mixed bundle that cannot be put together is not shown.
    sheet.SetData({rare, common});
    // Bundle 3 is gone from the sheet, and one position that cannot be filled is enough to give up
    // the whole mix.
    EXPECT_EQ(sheet.GetMixedPackOffers({2, 1, 3}), nullptr);
    auto shortBundle = Plain(4);
    shortBundle->OfferPackItems.pop_back();
    sheet.SetData({rare, common, shortBundle});
    EXPECT_EQ(sheet.GetMixedPackOffers({1, 2, 4}), nullptr) << "bundle 4 has no third pack";
    // A bundle may fill more than one position, and it needs a pack just at those it fills: bundle
    // 4 gives its first and second, and bundle 1 the third.
    ASSERT_TRUE(sheet.GetMixedPackOffers({4, 4, 1}));
}

TEST_F(LimitedTimeOffer, APurchasePaysThePackAndEndsTheOfferOnceEveryPackIsBought) {
    sheet.SetData({Bundle(1, {{{Vase, 2, 2}}, {{Tools, 3, 1}}, {{Bench, 1, 1}}})});
    auto& manager = MakeOffer();
    // The sheet has a single row, so the refresh after the strong start has to bring bundle 1.
    NextBundle();
    const LimitedTimeOfferBundlePtr bundle = manager.CurrentOffer().Value();
    ASSERT_EQ(bundle->ID, 1);
    std::vector<std::string> reported;
    manager.StatisticDataInit(Bind([&reported](OffersStatisticType type, const std::string& id) {
        reported.push_back(EnumText(type) + " " + id);
    }));
    const int crystals = Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt();
    const int queued = Game().unitsQueue->GetUnitsCount();
    for (const auto& pack : bundle->OfferPackItems) {
        EXPECT_TRUE(manager.IsActive().Value());
        // The store is left out here: the manager is told directly that the pack was bought,
        // without product data, and has to pay it all the same.
        manager.OnBuyComplete(*pack, nullptr);
        driver.Wait(0.5);
        Game().popups->CloseAllActivePopups();
        driver.Wait(0.5);
    }
    EXPECT_FALSE(manager.IsActive().Value());
    // The crystals come from Bundle, which gives 10 to the small pack, 20 to the medium and 30 to
    // the large one.
    EXPECT_EQ(Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt(), crystals + 10 + 20 + 30);
    // Two Vases, one Tools and one Bench. The queue grows by the number of units and not by the
    // number of entries.
    EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), queued + 4);
    // What was bought is kept by size, in the order of buying; the shared product id could not
    // tell the three apart.
    EXPECT_EQ(manager.DataManager().Data().BoughtOffers(),
              (std::vector<OfferPackType>{OfferPackType::Small, OfferPackType::Medium, OfferPackType::Large}));
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.front(), "LTO com.brightfold.tidewater_lto_small_pack");

    NextBundle();
    EXPECT_TRUE(manager.DataManager().Data().BoughtOffers().empty()) << "a new bundle sells every pack again";
    // With one row the same bundle comes back, so it is the refresh, and not a different id, that
    // puts the packs on sale again.
    EXPECT_TRUE(manager.IsActive().Value());
}

TEST_F(LimitedTimeOffer, TheRecordKeepsItsKeysAndTakesOverItsOldEntry) {
    // An entry under the old key, while SetUp has left the new one empty. The 2 in LastSeenOffers
    // is a bundle's id, but the 2 in BoughtOffers is a size, the medium one.
    Store().SetDataValue("LimitedTimeOfferData",
                         R"({"StartDateTimeTicks": )" + std::to_string(Clock::Now().Ticks()) +
                             R"(, "LastSeenOffers": [0, 2], "OffersTotalCount": 2, "BoughtOffers": [2]})",
                         true);
    sheet.SetData({Plain(1), Plain(2), Plain(3)});
    auto& manager = MakeOffer();
    // The last id in the seen list is the bundle on show, so the player keeps the offer the old
    // entry stood for.
    EXPECT_EQ(manager.CurrentOffer().Value()->ID, 2);
    EXPECT_EQ(manager.DataManager().Data().BoughtOffers(), std::vector<OfferPackType>{OfferPackType::Medium});
    // The old entry has no such list, and a missing one is read as empty.
    EXPECT_TRUE(manager.DataManager().Data().MixedPackIds().empty());
    // The old entry is emptied once it is taken over, so that a later start cannot put it in place
    // of newer progress.
    EXPECT_EQ(Store().GetDataValue("LimitedTimeOfferData"), "");
    // The store may hold a write back for a moment, so the new entry is read after a wait.
    driver.Wait(1);
    const Json saved = Json::Parse(Store().GetDataValue("LimitedTimeOfferDataManager_DefaultGame"));
    EXPECT_EQ(saved.At("OffersTotalCount").AsInt(), 2);
    EXPECT_EQ(saved.At("BoughtOffers").Items().size(), 1u);
}

TEST(LimitedTimeOfferSheet, ShipsBundlesOfThreeSizesWithIdsInOrder) {
    LimitedTimeOfferServerDataContainer sheet;
    sheet.SetTable(Sheet("LimitedTimeOffer"));
    const auto& bundles = sheet.LimitedTimeOfferData();
    ASSERT_GE(bundles.size(), 6u);
    bool rare = false;
    bool common = false;
    for (size_t i = 0; i < bundles.size(); ++i) {
        EXPECT_EQ(bundles[i]->ID, static_cast<int>(i) + 1);
        ASSERT_EQ(bundles[i]->OfferPackItems.size(), 3u);
        for (const auto& pack : bundles[i]->OfferPackItems) {
            EXPECT_FALSE(pack->ProductId.empty());
            // The condition chooses which of the two flags is set, so each unit marks its kind.
            // The sheet has to hold both kinds, or a rare or a common need could find no bundle at
            // all.
            for (const auto& item : pack->RewardItems) (UnitTypeUtil::IsRare(item.UnitType) ? rare : common) = true;
        }
    }
    EXPECT_TRUE(rare && common);
    const auto products = sheet.GetProducts();
    // The strong start is no row of the sheet, yet its product has to be in the list that is sold
    // through the store.
    EXPECT_EQ(products.front().ProductId, "com.brightfold.tidewater_lto_strong_start");
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

// Works with the game's own offer manager and the shipped sheet, and buys by tapping in the open
// shop. The fixture above gives its manager tasks and bundles of the test's choice; here the
// bundle that a refresh brings is not known beforehand, so the tests read it from the manager and
// compare the panel with that.
class LimitedTimeOfferInShop : public BoardGameTest {
protected:
    void SetUp() override {
        Begin();
        CompleteTask("50");
        driver.Wait(1);
    }
    LimitedTimeOfferManager& Offer() const { return *Game().limitedTimeOffer; }
    void OpenShop() {
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        Game().combinedMarket->ShowCombinedMarketPopup(CombinedPopupType::LimitedTimeOffer, false, true);
        driver.Wait(1.5);
    }
    // Looks inside the topmost popup, so the shop has to be on top. With another popup above it,
    // at(0) finds no panel and throws.
    LimitedTimeOfferPanel& Panel() const {
        return *driver.TopPopup()->GetNode().GetComponentsInChildren<LimitedTimeOfferPanel>().at(0);
    }
    void NextBundle() {
        // The same reckoning as in the other fixture, on the game's own manager: the time left in
        // the period and half a second more.
        const TimeSpan left =
            Offer().DataManager().Data().StartDateTime().AddHours(Offer().OfferRefreshTime()) - Clock::Now();
        Clock::ShiftLocalTime(left.TotalSeconds() + 0.5);
        driver.Wait(2);
    }
    // The pack panels still shown, by size.
    std::vector<OfferPackType> Shown() const {
        std::vector<OfferPackType> shown;
        // A pack that was bought keeps its panel in the list and is merely switched off, so the
        // indices do not shift after a purchase.
        for (const LimitedTimeOfferPanelItem* item : Panel().OfferPanels()) {
            if (item->IsActiveSelf()) shown.push_back(item->CurrentOfferPack().OfferPackType);
        }
        return shown;
    }
    // The index counts hidden panels too: 0 is the small pack, 1 the medium and 2 the large one,
    // whatever has been sold. The payment popup is closed at the end, because Panel searches the
    // topmost popup and would not find the shop beneath it.
    void Buy(int index) {
        driver.Tap(ScreenRect(Panel().OfferPanels().at(index)->BuyButtonTransform()).Center());
        driver.Wait(0.5);
        EXPECT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
        driver.Wait(2);
        EXPECT_EQ(driver.Popups().back(), "PaymentSuccessPopup");
        driver.TopPopup()->Close();
        driver.Wait(1.5);
    }
};

TEST_F(LimitedTimeOfferInShop, OpensOnTheMediumPackFadesEachBoughtPackAndHidesOnceAllAreSold) {
    OpenShop();
    // The strong start is a bundle of one pack, so the carousel has one panel until the refresh.
    ASSERT_EQ(Panel().OfferPanels().size(), 1u);
    EXPECT_TRUE(driver.ShowsText(Translate("Offers/LTO_StrongStart")));
    EXPECT_EQ(Panel().TargetIndex(), -1) << "the strong start has no pack of a size";

    // A refresh while the shop is open rebuilds the carousel.
    NextBundle();
    const LimitedTimeOfferBundlePtr bundle = Offer().CurrentOffer().Value();
    ASSERT_EQ(Panel().OfferPanels().size(), 3u);
    // The addresses are compared, so the panel has to show the very pack of the current bundle and
    // not one left from before the refresh.
    EXPECT_EQ(&Panel().OfferPanels()[1]->CurrentOfferPack(), bundle->OfferPackItems[1].get());
    // The medium pack is the one to open on. As packs are sold the target moves on to the large
    // one and then to the small one, which is the order of the purchases below.
    EXPECT_EQ(Panel().TargetIndex(), 1);

    const int crystals = Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt();
    Buy(1);
    EXPECT_THAT(Shown(), testing::ElementsAre(OfferPackType::Small, OfferPackType::Large));
    EXPECT_EQ(Panel().TargetIndex(), 2) << "then the large pack";
    EXPECT_EQ(Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt(),
              crystals + bundle->OfferPackItems[1]->GetCurrencyCount(CurrencyType::HardCurrency));
    Buy(2);
    EXPECT_EQ(Panel().TargetIndex(), 0);
    Buy(0);
    // With the last pack sold, the whole panel goes and not just its items, and the manager ends
    // the offer at the same time.
    EXPECT_FALSE(Panel().GetNode().IsActiveSelf());
    EXPECT_FALSE(Offer().IsActive().Value());
    EXPECT_EQ(Offer().DataManager().Data().BoughtOffers().size(), 3u);

    // A shop opened again, after the next bundle came, shows and sells that one.
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    NextBundle();
    OpenShop();
    EXPECT_TRUE(Panel().GetNode().IsActiveSelf());
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(&Panel().OfferPanels()[0]->CurrentOfferPack(), Offer().CurrentOffer().Value()->OfferPackItems[0].get());

    // What was bought from the last bundle hides nothing of the next.
    Buy(1);
    EXPECT_EQ(Shown().size(), 2u);
    NextBundle();
    EXPECT_EQ(Shown().size(), 3u);
    // With all three for sale again, the target returns from the large pack to the medium one.
    EXPECT_EQ(Panel().TargetIndex(), 1);
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

// Paid, and the game killed before the store handed the purchase to the shop: the next start pays the pack out, once.
TEST_F(LimitedTimeOfferInShop, APackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    OpenShop();
    ASSERT_EQ(Panel().OfferPanels().size(), 1u);
    const OfferPackBaseItem& pack = Panel().OfferPanels()[0]->CurrentOfferPack();
    // Asks for the current game at each call, so it also works after the restarts. The pack above
    // belongs to the first game, which is why its amounts are added up before the kill.
    const auto balance = [this](CurrencyType type) { return Game().currencies->Balance(type).Value().ToInt(); };
    const int coins = balance(CurrencyType::SoftCurrency) + pack.GetCurrencyCount(CurrencyType::SoftCurrency);
    const int crystals = balance(CurrencyType::HardCurrency) + pack.GetCurrencyCount(CurrencyType::HardCurrency);
    // The pack has to hold some currency; if it gave none, the balances below would be right even
    // without a payout.
    ASSERT_GT(coins + crystals, balance(CurrencyType::SoftCurrency) + balance(CurrencyType::HardCurrency));
    // The common store holds a write back for a tenth of a second of real time; the player takes longer to pay.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The pause above is real time in which the game stands still; it has to run once more for the
    // write held back to go out.
    driver.Wait(0.1);
    driver.Tap(ScreenRect(Panel().OfferPanels()[0]->BuyButtonTransform()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    // Used after the first start and again after the store has delivered the same purchase a
    // second time. The numbers have to be the same both times, or the pack was paid twice.
    const auto paid = [&] {
        EXPECT_EQ(balance(CurrencyType::SoftCurrency), coins);
        EXPECT_EQ(balance(CurrencyType::HardCurrency), crystals);
        // The pack is marked as bought as well as paid; otherwise the player could go on buying a
        // strong start already received.
        EXPECT_EQ(Offer().DataManager().Data().BoughtOffers().size(), 1u);
        EXPECT_FALSE(Offer().IsActive().Value()) << "the strong start has one pack";
    };
    paid();
    EXPECT_EQ(Logged("A limited-time offer's pack paid for in an earlier run pays out now"), 1);
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    paid();
}

TEST_F(LimitedTimeOfferInShop, NamesTheOfferInTheLanguageOfTheMomentAndFollowsAChange) {
    OpenShop();
    ASSERT_TRUE(driver.ShowsText("Strong start"));
    // The shop stays open during the change, so the title has to be translated again on the spot
    // and not just when the panel is built.
    Translations::SetLanguage("de");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.ShowsText("Starker Start"));
    EXPECT_FALSE(driver.ShowsText("Strong start"));

    // Opened again, in another language, it names it in that one.
    Game().popups->CloseAllActivePopups();
    driver.Wait(1);
    // This time the change comes while the shop is closed, and the title must be right from its
    // first showing.
    Translations::SetLanguage("fr");
    OpenShop();
    EXPECT_TRUE(driver.ShowsText("Bon départ"));
    EXPECT_FALSE(driver.ShowsText("Starker Start"));
    // The language is set through a static call and so not bound to this game; it is put back for
    // the tests that follow.
    Translations::SetLanguage("en");
}

}  // namespace
}  // namespace Tidewater
