// The starter pack in the whole game: it opens after its task, sells, and runs through its states across restarts.
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "offers/special/special_offer_panel_item.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "offers/starter_pack/starter_pack_popup.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

using State = StarterPackOfferState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

// Restarts replace the game's objects, so the helpers look them up through Game() at each call and
// keep no reference to them.
class StarterPack : public GameTest {
protected:
    // The diamond vault, on once the pack has left its main offer, also opens at each start; it is not the pack's.
    std::vector<std::string> OfferPopups() const {
        auto popups = driver.Popups();
        std::erase(popups, "DiamondVaultPopup");
        return popups;
    }
    // Past the opening story, which the fixture leaves unplayed.
    void Begin() {
        // Task 1 is recorded in the first run, and the restart then begins from a record in which
        // it is done.
        StartGame();
        Game().todoListData->AddCompletedId("1");
        RestartGame();
    }
    StarterPackManager& Manager() const { return *Game().starterPack; }
    State StateNow() const { return Game().starterPackData->State(); }
    bool IconShown() const { return driver.FindVisible("StarterPackButton/Button") != nullptr; }
    // The task's id has to be recorded before TryStartOffer asks, as the offer stays at None
    // without it. The wait gives the popup time to open.
    void CompleteTheTask() {
        Game().todoListData->AddCompletedId("89");
        Manager().TryStartOffer();
        driver.Wait(2);
    }
    // Waits after closing, so that a check of the icon or a restart does not meet popups still on
    // their way out.
    void CloseAll() {
        Game().popups->CloseAllActivePopups();
        driver.Wait(2);
    }
    int Balance(CurrencyType type) const { return Game().currencies->Balance(type).Value().ToInt(); }
};

TEST_F(StarterPack, OpensOnceItsTaskIsCompleteAndNotBefore) {
    // The garden asked at the start, before the task.
    Begin();
    EXPECT_EQ(StateNow(), State::None);
    EXPECT_FALSE(IconShown());
    // No notification is planned while the offer has not started; the one below belongs to the
    // running main offer.
    EXPECT_TRUE(Manager().GetNotificationsData().empty());

    CompleteTheTask();
    EXPECT_EQ(StateNow(), State::Main);
    ASSERT_THAT(driver.Popups(), ElementsAre("StarterPackPopup"));
    // The cast gives null for a popup of another class, and the assertion then stops the test
    // before the pointer is used.
    const auto* popup = dynamic_cast<const StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsDiscountView());
    EXPECT_EQ(popup->MainPanels().size(), 3u);
    EXPECT_TRUE(driver.ShowsText(Translate("Offers/StarterPack_Offer2")));
    CloseAll();
    EXPECT_TRUE(IconShown());
    // A few seconds of the 72 hours are gone by now, leaving just under three days. That reads as
    // 2 days (48 hours) and 23 whole hours, with the minutes dropped.
    EXPECT_EQ(Manager().OfferTimeSpan().Value(), "2d 23h");
    const auto notices = Manager().GetNotificationsData();
    ASSERT_EQ(notices.size(), 1u);
    // The notice fires an hour before the main offer ends: 72 - 1 = 71 hours after its start.
    EXPECT_EQ(notices[0].FireDateTime, Game().starterPackData->OfferStartTicks().AddHours(71));
    EXPECT_TRUE(notices[0].IsDayCountLimitIgnored);

    // Once started it never starts again.
    RestartGame();
    driver.Wait(3);
    EXPECT_EQ(driver.Popups(), std::vector<std::string>{"StarterPackPopup"}) << "only the start-up popup";
    CloseAll();
    EXPECT_EQ(StateNow(), State::Main);
}

TEST_F(StarterPack, CountsDownHidesForAPauseComesBackDiscountedAndEnds) {
    Begin();
    CompleteTheTask();
    CloseAll();
    // Hours are counted from the step before, not from the start of the offer. Each timed gap
    // outlasts the current state but not the one after it as well: 73 is past the 72 hours of Main
    // yet short of 72 + 5 = 77, so the first restart stops at Delayed. The last gap shows that
    // Expired holds.
    const struct {
        double hours;
        State state;
        bool isShown;
        std::vector<std::string> popups;
    } kSteps[] = {
        {73, State::Delayed, false, {}},
        {5, State::Discount, true, {"StarterPackPopup"}},
        {24, State::Expired, false, {}},
        // By then the offer for those who never paid has come.
        {200, State::Expired, false, {"ConversionOfferPopup"}},
    };
    for (const auto& step : kSteps) {
        RestartGame(step.hours * kHour);
        driver.Wait(3);
        EXPECT_EQ(StateNow(), step.state) << step.hours;
        // The popups are read before CloseAll empties the list, and the icon is checked once they
        // are out of the way.
        EXPECT_EQ(OfferPopups(), step.popups) << step.hours;
        CloseAll();
        EXPECT_EQ(IconShown(), step.isShown) << step.hours;
    }
}

TEST_F(StarterPack, AMainOfferLeftForTheWholePauseOpensAtTheDiscount) {
    Begin();
    CompleteTheTask();
    CloseAll();
    // 80 hours is more than the 72 of Main and the 5 of Delayed together, so the pause is over as
    // well by the time the game starts.
    RestartGame(80 * kHour);
    driver.Wait(3);
    EXPECT_EQ(StateNow(), State::Discount);
    // The discount gets its full 24 hours from this start, although the pause ended three hours
    // earlier. The tolerance of 0.01 hours, 36 seconds, covers the time spent starting and
    // waiting.
    EXPECT_NEAR(Game().starterPackData->TimeToCompletion().TotalHours(), 24, 0.01);
    const auto* popup = dynamic_cast<const StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsDiscountView());
    EXPECT_TRUE(driver.FindVisible("DiscountView/DiscountPanel"));
    CloseAll();
    const Node* mark = driver.FindVisible("StarterPackButton/DiscountMark");
    ASSERT_TRUE(mark);
    // Its words, outline and all, stand clear inside the pale ring within the burst's points (its inner edge is 51.5 of
    // its 160; the words keep to 48), as a popup's burst keeps them: on the ring, the badge reads as filled to its rim.
    const Label& words = mark->Require<Label>("DiscountText");
    const Vec2 size = words.LocalBounds().Size();
    const float outline = words.Style().outline;
    // Distance from the centre to a corner of the words, taking half the width and 0.6 of half the
    // height, each widened by the outline. Words of 70 by 30 with an outline of 3 give (38, 12)
    // and a reach of about 39.8, which fits the 48 allowed on a mark of 160.
    const float reach = glm::length(Vec2(size.x / 2 + outline, 0.6f * size.y / 2 + outline));
    // The limit scales with the shorter side of the mark: at 80 across, the words may reach 24.
    EXPECT_LE(reach, 48.f / 160 * std::min(mark->Size().x, mark->Size().y)) << '"' << words.Text() << '"';
}

TEST_F(StarterPack, APurchasePaysCurrenciesAndEnergyAndEndsIt) {
    Begin();
    CompleteTheTask();
    auto* popup = dynamic_cast<StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    // Offer 1 holds the packs of the main view and offer 2, used further down, that of the
    // discount. Index 1 here picks the second pack, which is also the second panel and the
    // BoughtPackIndex expected after the sale.
    const auto bundle = Game().offerItems->GetStarterPackOffer(1);
    const OfferPackBaseItem& pack = *bundle->OfferPackItems[1];
    // Taken before the purchase, so that the checks compare what was added and do not depend on
    // what a new game starts with.
    const int coins = Balance(CurrencyType::SoftCurrency);
    const int crystals = Balance(CurrencyType::HardCurrency);
    const int energy = Game().energyData->Data().EnergyCount.Value().ToInt();
    std::vector<std::pair<OffersStatisticType, std::string>> reported;
    // The listener has to be in place before the purchase, or the report would be missed. It
    // writes to a local by reference.
    Manager().StatisticDataInit(
        Bind([&](OffersStatisticType type, const std::string& id) { reported.emplace_back(type, id); }));
    const CommonProductData product{bundle->OfferPackItems[1]->ProductId};
    // Calls the handler of a completed purchase directly, with no store in between. The callback
    // it is given closes the pack's popup, since only the payment popup should be open afterwards.
    Manager().BuyProductCompleteSuccess(pack, &product, 1, popup->MainPanels()[1]->GetNode(),
                                        popup->Bind([popup] { popup->Close(); }));
    driver.Wait(3);
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins + pack.GetCurrencyCount(CurrencyType::SoftCurrency));
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals + pack.GetCurrencyCount(CurrencyType::HardCurrency));
    EXPECT_EQ(Game().energyData->Data().EnergyCount.Value().ToInt(), energy + pack.EnergyCount);
    EXPECT_EQ(StateNow(), State::Bought);
    EXPECT_EQ(Game().starterPackData->Data().BoughtPackIndex, 1);
    EXPECT_THAT(driver.Popups(), ElementsAre("PaymentSuccessPopup"));
    EXPECT_THAT(reported, ElementsAre(std::pair{OffersStatisticType::StarterPack, product.ProductId}));
    CloseAll();
    EXPECT_FALSE(IconShown());

    // 200 hours is more than the 72 + 5 + 24 = 101 of the timed states together, so a purchase
    // that could still run out would show it here.
    RestartGame(200 * kHour);
    driver.Wait(3);
    EXPECT_EQ(StateNow(), State::Bought);
    EXPECT_THAT(driver.Popups(), testing::Not(testing::Contains("StarterPackPopup")));
}

TEST_F(StarterPack, ItsButtonsBuyThroughTheStoreAndARefusalChangesNothing) {
    Begin();
    CompleteTheTask();
    auto* popup = dynamic_cast<StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    driver.Wait(2);
    const int coins = Balance(CurrencyType::SoftCurrency);
    // Taps the third panel's button and then gives the store's answer. The tap has to come first,
    // because the command answers a purchase that is already waiting. It can be repeated only
    // while the popup is open: a cancel leaves it there, a completed purchase does not.
    const auto buy = [&](const std::string& answer) {
        driver.Tap(ScreenRect(popup->MainPanels()[2]->BuyButtonTransform()).Center());
        driver.Wait(0.5);
        EXPECT_TRUE(ExecuteCommand(driver, "store " + answer).Find("ok")->AsBool());
        driver.Wait(2);
    };
    // The refusal runs first, so the purchase after it also shows that a cancelled attempt does
    // not block the next one.
    buy("cancel");
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins);
    EXPECT_EQ(StateNow(), State::Main);
    EXPECT_THAT(driver.Popups(), ElementsAre("StarterPackPopup"));
    buy("buy");
    const OfferPackBaseItem& pack = *Game().offerItems->GetStarterPackOffer(1)->OfferPackItems[2];
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins + pack.GetCurrencyCount(CurrencyType::SoftCurrency));
    EXPECT_EQ(StateNow(), State::Bought);
    EXPECT_EQ(Game().starterPackData->Data().BoughtPackIndex, 2);
    EXPECT_THAT(driver.Popups(), ElementsAre("PaymentSuccessPopup"));
}

// The popup keeps the view it opened in: a discount bought after its time ran out under the open popup still pays.
TEST_F(StarterPack, ADiscountBoughtAfterItRanOutUnderItsPopupStillPays) {
    Begin();
    CompleteTheTask();
    CloseAll();
    RestartGame(80 * kHour);
    driver.Wait(3);
    auto* popup = dynamic_cast<StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup && popup->IsDiscountView());
    // Moves the state on by hand with nearly 24 hours left: the call leaves the current state even
    // if its time is not up. The popup stays open, so its discount panel can still be tapped while
    // the saved state is Expired.
    Game().starterPackData->OnOfferStateChanged();
    ASSERT_EQ(StateNow(), State::Expired);
    const int crystals = Balance(CurrencyType::HardCurrency);
    driver.Tap(ScreenRect(popup->DiscountPanel().BuyButtonTransform()).Center());
    driver.Wait(0.5);
    EXPECT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.Wait(2);
    // The discount is read from offer 2, whose pack has index 0, so 0 is the BoughtPackIndex to
    // expect, not a sign that nothing was bought.
    const OfferPackBaseItem& pack = *Game().offerItems->GetStarterPackOffer(2)->OfferPackItems[0];
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals + pack.GetCurrencyCount(CurrencyType::HardCurrency));
    EXPECT_EQ(StateNow(), State::Bought);
    EXPECT_EQ(Game().starterPackData->Data().BoughtPackIndex, 0);
}

// The discount text of the icon follows its experiment: every scenario that the remote value may name has a text.
// Paid, and the game killed before the store handed the purchase to the popup: the next start pays it out, once.
TEST_F(StarterPack, APackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    CompleteTheTask();
    auto* popup = dynamic_cast<StarterPackPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    driver.Wait(2);
    // What the pack pays, read before the restart replaces the game's catalogue.
    const OfferPackBaseItem& pack = *Game().offerItems->GetStarterPackOffer(1)->OfferPackItems[2];
    // These are the balances expected after the payout, not the present ones, so the same numbers
    // serve for both checks below.
    const int coins = Balance(CurrencyType::SoftCurrency) + pack.GetCurrencyCount(CurrencyType::SoftCurrency);
    const int crystals = Balance(CurrencyType::HardCurrency) + pack.GetCurrencyCount(CurrencyType::HardCurrency);
    // If the pack paid neither currency, the balance checks would pass without any payout; this
    // rules that out.
    ASSERT_GT(coins + crystals, Balance(CurrencyType::SoftCurrency) + Balance(CurrencyType::HardCurrency));
    driver.Tap(ScreenRect(popup->MainPanels()[2]->BuyButtonTransform()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    // No wait stands between the store's answer and the kill. Frames run in between could let the
    // popup take the purchase, and then nothing would be left for the next start.
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    // Run once after the recovery and again after the second delivery. As it compares with fixed
    // totals, a second payout would show up as a balance that is too high.
    const auto paid = [&] {
        EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins);
        EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals);
        EXPECT_EQ(StateNow(), State::Bought);
        EXPECT_EQ(Game().starterPackData->Data().BoughtPackIndex, 2);
    };
    paid();
    // A transaction left unfinished could be handed over again, so the payout also has to finish
    // it with the store.
    EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
    EXPECT_EQ(Logged("A starter pack paid for in an earlier run pays out now"), 1);
    // Delivered again, the same transaction pays nothing more.
    ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
    driver.Wait(1);
    driver.Restart();
    driver.Settle();
    driver.Wait(3);
    paid();
}

// The special offers sell the pack's products too: a bought pack's product that no seller took is not the pack's.
TEST_F(StarterPack, APurchaseOfItsProductOnceItWasBoughtIsNotPaidAsThePack) {
    Begin();
    CompleteTheTask();
    // Only the saved state is set here, and no currency is paid. The balances are read after the
    // restart, so whatever that start itself changes is not mistaken for a payout.
    Game().starterPackData->OnStarterPackBought(0);
    CloseAll();
    RestartGame();
    ASSERT_EQ(StateNow(), State::Bought);
    const int coins = Balance(CurrencyType::SoftCurrency);
    const int crystals = Balance(CurrencyType::HardCurrency);
    // Bought directly from the purchase service with a callback that does nothing, so no popup or
    // manager claims the product before the kill.
    Game().purchases->BuyProductId("com.brightfold.tidewater_comfort_pack",
                                   Bind([](bool, const ICommonProductData*) {}));
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.RestartAfterKill();
    driver.Settle();
    driver.Wait(3);
    // The text has to match the one counted in the test of the interrupted purchase; with
    // different wording, a count of 0 would prove nothing.
    EXPECT_EQ(Logged("A starter pack paid for in an earlier run pays out now"), 0);
    EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals);
    EXPECT_EQ(Game().starterPackData->Data().BoughtPackIndex, 0);
}

TEST_F(StarterPack, EveryScenarioOfTheDiscountTextHasItsText) {
    Begin();
    // Walks the enum itself, so a scenario added later is tested without a change here and fails
    // until its text exists.
    for (const AbTestScenario scenario : EnumValues<AbTestScenario>()) {
        // Written before the restart, so that the new start reads it. The doubled braces are
        // literal ones in the format string: a scenario named X gives {"DiscountText_AbScenario":
        // "X"}.
        ProfileFiles::Write(LocalRemoteConfig::kProfileFile,
                            Format(R"({{"DiscountText_AbScenario": "{0}"}})", EnumName(scenario)));
        RestartGame();
        const std::string key = Manager().GetDiscountTextLocalizationKey();
        // Comparing the key first proves that the written scenario was picked up; a fallback to
        // another one could have a text too and pass the next check.
        EXPECT_EQ(key, "StarterPackPopup_Discount_" + EnumName(scenario));
        EXPECT_TRUE(Translations::Has(key)) << key;
    }
}

}  // namespace
}  // namespace Tidewater
