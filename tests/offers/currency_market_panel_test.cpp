// The shop's crystal and coin packs: what each view shows under the experiments, and a purchase through the store.
#include "offers/shop/currency_market_panel.h"

#include <set>

#include "board/gameplay/board_game_test.h"
#include "driver/driver.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/market/currency_offers.h"
#include "monetization/purchases/pack_item.h"
#include "offers/shop/combined_market_manager.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/json/mapper.h"
#include "platform/render/canvas.h"
#include "platform/runtime/resources.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "startup/composition/managers.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// Opens the crystal shop in a running game and buys through the local store. A purchase takes two
// steps: a tap on a pack opens the store's dialog, and a "store buy" or "store cancel" command
// answers it. The restart tests kill the game at different moments after the payment and compare
// the balance with the one noted before it.
class CurrencyPacks : public BoardGameTest {
protected:
    // The remote values go in before Begin, so that the game has them from its start. The shop is
    // left open, which Panel and Views depend on.
    void Start(std::map<std::string, std::string> remote = {}) {
        for (auto& [key, value] : remote) SetRemote(key, value);
        Begin();
        CompleteTask("50");
        driver.Wait(1);
        Game().combinedMarket->ShowCombinedMarketPopup(CombinedPopupType::HardCurrencyMarket, false, true);
        driver.Wait(1.5);
    }
    // Searched for afresh at each call, because a restart replaces the game and its scene. With no
    // shop panel in the scene, at(0) throws.
    HardCurrencyMarketPanel& Panel() const {
        return *Game().scene.GetComponentsInChildren<HardCurrencyMarketPanel>().at(0);
    }
    // The views in the order they stand.
    std::vector<CurrencyMarketItem*> Views() const {
        std::vector<CurrencyMarketItem*> views;
        for (Node* child : Panel().Require("Items").Children())
            views.push_back(child->GetComponent<CurrencyMarketItem>());
        return views;
    }
    static bool Shows(const CurrencyMarketItem& view, const char* path) { return view.Require(path).IsActiveSelf(); }
    int Crystals() const { return Game().currencies->Balance(CurrencyType::HardCurrency).Value().ToInt(); }
};

TEST_F(CurrencyPacks, ShowTheCataloguesPacksWithTheirFlagsAndPictures) {
    Start();
    const auto views = Views();
    ASSERT_EQ(views.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Counted from 0, place 2 alone is marked as popular and the last place, 5, alone as the
        // best deal.
        const CurrencyMarketItem& view = *views[i];
        EXPECT_EQ(view.Require<Label>("Amount").Text(), Currency(view.Offer()._mainCount).GetCoinsText());
        EXPECT_EQ(Shows(view, "Popular"), i == 2) << i;
        EXPECT_EQ(Shows(view, "BestDeal"), i == 5) << i;
        EXPECT_FALSE(Shows(view, "Strikethrough"));
        EXPECT_TRUE(Shows(view, "Animation")) << "the default variant animates";
        EXPECT_FALSE(Shows(view, "Picture"));
    }
    // The catalogue's own order; the reversed test below finds crystals_7 in this place.
    EXPECT_EQ(views[0]->Offer()._productId, "com.brightfold.tidewater_crystals_2");
}

// Each place of a panel sells more than the one before it and looks it: no two places share a picture, neither in the
// still variant nor in the animated one.
TEST(CurrencyPackPictures, EachPlaceOfAPanelHasAPictureOfItsOwn) {
    const auto catalogue =
        FromJsonText<CurrenciesOfferDataContainer>(Resources::Read("settings/CurrenciesOfferDataContainer.json"));
    for (CurrencyType type : {CurrencyType::HardCurrency, CurrencyType::SoftCurrency}) {
        const CurrencyOffersDataContainer& panel = catalogue.GetCurrencyOffersContainer(type);
        std::set<std::string> stills;
        // An insert reports false when the set already has the value, so a picture used twice
        // fails and is named.
        for (const CurrencyOfferViewData& place : panel._currencyOffersViewData)
            EXPECT_TRUE(stills.insert(place.Sprite).second) << place.Sprite << " stands at two places";
        // The animated variant takes its pictures from a figure file that the panel names, one
        // part for each place.
        const Json figure = Json::Parse(Resources::Read("figures/" + panel._currencyOffersAnimationData + ".json"));
        std::set<std::string> animated;
        for (const Json& part : figure.At("parts").Items())
            EXPECT_TRUE(animated.insert(part.At("sprite").AsString()).second)
                << part.At("sprite").AsString() << " stands at two places of " << panel._currencyOffersAnimationData;
        // Comparing the count as well catches a figure with a part too few or too many, which the
        // check for duplicates would let through.
        EXPECT_EQ(animated.size(), panel._currencyOffersViewData.size());
    }
}

TEST_F(CurrencyPacks, UnderTheExperimentsShowMoreTheFormerAmountAPictureAndTheReverseOrder) {
    // Each value brings one of the effects checked below: the struck-out former amount, the extra
    // amount, the still picture and the reverse order.
    Start({{"CurrencyItemStrikethrough_AbScenario", "A"},
           {"CurrencyMarketItemExtraAmount_AbScenario", "B"},
           {"CurrencyItemVisual_AbScenario", "None"},
           {"CurrencyMarketItemsReverse_AbScenario", "B"}});
    const auto views = Views();
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views.front()->Offer()._productId, "com.brightfold.tidewater_crystals_7") << "reversed";
    for (const CurrencyMarketItem* view : views) {
        EXPECT_EQ(view->Amount(), view->Offer()._extraCount);
        EXPECT_FALSE(Shows(*view, "Popular") || Shows(*view, "BestDeal"));
        // The former amount is struck out just where it differs from the main one, since two equal
        // numbers would promise a gain that is not there.
        EXPECT_EQ(Shows(*view, "Strikethrough"), view->Offer()._originalCount != view->Offer()._mainCount);
        EXPECT_TRUE(Shows(*view, "Picture"));
    }
}

TEST_F(CurrencyPacks, APurchasePaysTheAmountWithTheFirstBonusAndIsReportedWhenTheShopCloses) {
    Start({{"CrystalFirstPurchaseBonus_AbScenario", "B"}});
    CurrencyMarketItem& view = *Views()[1];
    ASSERT_TRUE(Shows(view, "Bonus"));
    const int before = Crystals();
    driver.Tap(ScreenRect(view.PackItem().GetNode()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.Wait(2);
    // Both parts have to arrive: the pack's main count and, as this is the first purchase, its
    // bonus count on top.
    EXPECT_EQ(Crystals(), before + view.Offer()._mainCount + view.Offer()._bonusCount);
    EXPECT_EQ(driver.Popups().back(), "PaymentSuccessPopup");
    EXPECT_EQ(Panel().BoughtProducts(), std::vector<std::string>{view.Offer()._productId});
    EXPECT_FALSE(Shows(view, "Bonus")) << "the bonus is for the first purchase";

    // A cancelled purchase changes nothing.
    driver.TopPopup()->Close();
    driver.Wait(1.5);
    // Noted again, because the purchase above has raised the balance and the cancelled one is
    // measured from here.
    const int after = Crystals();
    driver.Tap(ScreenRect(Views()[0]->PackItem().GetNode()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store cancel").Find("ok")->AsBool());
    driver.Wait(2);
    EXPECT_EQ(Crystals(), after);
    // The one product is still that of the first purchase.
    EXPECT_EQ(Panel().BoughtProducts().size(), 1u);
}

TEST_F(CurrencyPacks, APackThatTheStoreHeardWasDeliveredIsOnDiskAlready) {
    Start();
    const CurrencyMarketItem& view = *Views()[0];
    // Copied as a number, because the view is gone with its game after the restart.
    const int amount = view.Amount();
    const int before = Crystals();
    driver.Tap(ScreenRect(view.PackItem().GetNode()).Center());
    driver.Wait(0.5);
    // A save of the common store just before, whose next write would be held back for a tenth of a second.
    Game().currencies->UpdateCurrency(CurrencyType::SoftCurrency, 1);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    // A few frames and no long wait, so that the kill follows closely on the moment the store is
    // done.
    driver.RunFrames(4);
    ASSERT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0) << "the store is done with it";
    driver.RestartAfterKill();
    driver.Settle();
    // After a kill the balance comes from what was saved. Too little would mean the pack was not
    // yet on disk, too much that it was paid twice.
    EXPECT_EQ(Crystals(), before + amount);
}

TEST_F(CurrencyPacks, APackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Start();
    const CurrencyMarketItem& view = *Views()[0];
    const int amount = view.Amount();
    const int before = Crystals();
    driver.Tap(ScreenRect(view.PackItem().GetNode()).Center());
    driver.Wait(0.5);
    // Paid, and the game killed before the store hands the purchase over.
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    // No frame runs between the payment and the kill, so the purchase is still waiting in the
    // store when the game starts again.
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + amount);
    // The new run has not just paid the pack but also told the store so; otherwise the store would
    // keep offering it.
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
    EXPECT_EQ(Logged("A pack paid for in an earlier run pays"), 1);
    // Delivered again, the same transaction pays nothing more.
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    // Still one amount and not two, although the store has handed the purchase over twice.
    EXPECT_EQ(Crystals(), before + amount);
}

// Killed again at the next start, after the purchase is on record and before the shop's manager exists to pay it: the
// start after pays it, once.
TEST_F(CurrencyPacks, APackWhoseRecordOutlivedASecondKillIsPaidOutOnceAtTheStartAfter) {
    Start();
    const CurrencyMarketItem& view = *Views()[0];
    const int amount = view.Amount();
    const int before = Crystals();
    driver.Tap(ScreenRect(view.PackItem().GetNode()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    bool isRecorded = false;
    // Goes on in small steps so as to stop right when the purchase is put on record. The loop also
    // ends when a game exists or after 3000 rounds, and the assertion after it fails if the record
    // had not been seen by then.
    for (int frame = 0; frame < 3000 && !isRecorded && !driver.TryGame(); ++frame) {
        driver.RunFrames();
        isRecorded = Logged("A purchase that no request waited for") > 0;
    }
    ASSERT_TRUE(isRecorded);
    ASSERT_EQ(Logged("A pack paid for in an earlier run pays"), 0) << "killed before the shop's manager is made";
    // The second kill falls between the record and the payout, so the next start has to find the
    // debt in what the last one saved.
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + amount);
    EXPECT_EQ(Logged("A pack paid for in an earlier run pays"), 1);
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    EXPECT_EQ(Crystals(), before + amount);
}

// Under the first-purchase bonus, the first crystal pack pays its bonus although its purchase is on record by the time
// it is paid out; the next one does not.
TEST_F(CurrencyPacks, AFirstPackPaidForInARunThatDiedPaysItsBonusAndTheNextNone) {
    // In the profile, so that it holds after the restarts.
    ProfileFiles::Write(LocalRemoteConfig::kProfileFile, R"({"CrystalFirstPurchaseBonus_AbScenario": "B"})");
    Start({{"CrystalFirstPurchaseBonus_AbScenario", "B"}});
    // Buys a pack, kills the game before the store hands the purchase over, lets the next start
    // pay it, and returns what it should have paid. The sum is worked out before the tap, as the
    // view does not survive the restart and the bonus ends with the purchase.
    const auto buyAndKill = [&](int index) {
        const CurrencyMarketItem& view = *Views()[index];
        // Amount does not include the bonus. A pack of 100 with a bonus of 20 should pay 120 while
        // the bonus is active and 100 afterwards.
        const int paid = view.Amount() + (view.IsBonusActive() ? view.Offer()._bonusCount : 0);
        driver.Tap(ScreenRect(view.PackItem().GetNode()).Center());
        driver.Wait(0.5);
        EXPECT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
        driver.RestartAfterKill();
        driver.Settle();
        driver.Wait(3);
        return paid;
    };
    // The restart leaves no shop open, and Start cannot be called for it, as it would begin a game
    // again. Open popups are closed first, so that the shop comes up on its own.
    const auto reopen = [&] {
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        Game().combinedMarket->ShowCombinedMarketPopup(CombinedPopupType::HardCurrencyMarket, false, true);
        driver.Wait(1.5);
    };
    ASSERT_TRUE(Views()[0]->IsBonusActive());
    const int bonus = Views()[0]->Offer()._bonusCount;
    // With a bonus of 0 both purchases would pay the same, and the test would show nothing.
    ASSERT_GT(bonus, 0);
    int before = Crystals();
    const int first = buyAndKill(0);
    EXPECT_EQ(Crystals(), before + first);
    reopen();
    ASSERT_FALSE(Views()[0]->IsBonusActive());
    before = Crystals();
    // The same pack as before, so the bonus alone makes the difference between the two sums.
    const int second = buyAndKill(0);
    EXPECT_EQ(Crystals(), before + second);
}

}  // namespace
}  // namespace Tidewater
