// The special offers in the whole game: which offer each cell runs, when, and what is left after a restart.
#include <thread>

#include "board/gameplay/queue/units_queue_manager.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "offers/special/special_offer_popups.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/profile.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

using Type = SpecialOfferType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

class SpecialOffers : public GameTest {
protected:
    void Begin() {
        StartGame();
        Game().todoListData->AddCompletedId("1");
        RestartGame();
    }
    void ExpireStarterPack() {
        StarterPackDataManager& pack = *Game().starterPackData;
        pack.OnOfferStart();
        pack.OnOfferStateChanged();
        pack.OnOfferStateChanged();
        pack.OnOfferStateChanged();
        ASSERT_EQ(pack.State(), StarterPackOfferState::Expired);
    }
    std::vector<Type> Active() const { return Game().specialOffersData->Data().ActiveOffersList; }
    void CloseAll() {
        Game().popups->CloseAllActivePopups();
        driver.Wait(2);
    }
    OfferManagerBase& Manager(Type type) const { return Game().specialOffers->GetManagerByType(type); }
    int Balance(CurrencyType type) const { return Game().currencies->Balance(type).Value().ToInt(); }
    int Energy() const { return Game().energyData->Data().EnergyCount.Value().ToInt(); }

    // Buys the pack at that position of the open popup and kills the game once the store is paid, before the purchase
    // reaches the popup; then starts it again and checks that the pack is paid once, and counted as bought once, and
    // that the same transaction delivered again pays nothing more. The remote bonus bundle pays its coins as crystals.
    void BuyKillAndRestart(Type type, int position, bool coinsAsCrystals = false) {
        auto* popup = dynamic_cast<SpecialOfferBasePopup*>(driver.TopPopup());
        ASSERT_TRUE(popup);
        driver.Wait(2);
        ASSERT_LT(position, static_cast<int>(popup->SpecialOfferPanelItemList().size()));
        const SpecialOfferPanelItem& panel = *popup->SpecialOfferPanelItemList()[position];
        const OfferPackBaseItem& pack = panel.CurrentOfferPack();
        const int soft = pack.GetCurrencyCount(CurrencyType::SoftCurrency);
        const int hard = pack.GetCurrencyCount(CurrencyType::HardCurrency);
        const int coins = Balance(CurrencyType::SoftCurrency) + (coinsAsCrystals ? 0 : soft);
        const int crystals = Balance(CurrencyType::HardCurrency) + hard + (coinsAsCrystals ? soft : 0);
        const int energy = Energy() + pack.EnergyCount;
        const int units = Game().unitsQueue->GetUnitsCount() + [&] {
            int count = 0;
            for (const auto& unit : pack.RewardItems) count += unit.UnitCount;
            return count;
        }();
        ASSERT_GT(crystals + coins + energy,
                  Balance(CurrencyType::SoftCurrency) + Balance(CurrencyType::HardCurrency) + Energy());
        driver.Tap(ScreenRect(panel.BuyButtonTransform()).Center());
        driver.Wait(0.5);
        ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
        driver.RestartAfterKill();
        driver.Settle();
        driver.Wait(3);
        const auto paid = [&] {
            EXPECT_EQ(Balance(CurrencyType::SoftCurrency), coins);
            EXPECT_EQ(Balance(CurrencyType::HardCurrency), crystals);
            EXPECT_EQ(Energy(), energy);
            EXPECT_EQ(Game().unitsQueue->GetUnitsCount(), units);
            EXPECT_EQ(Manager(type).Data().BoughtOffers.at(position), 1);
        };
        paid();
        EXPECT_EQ(ExecuteCommand(driver, "store").Find("unfinished")->AsInt(), 0);
        EXPECT_EQ(Logged("A special offer's pack paid for in an earlier run pays out now"), 1);
        ASSERT_TRUE(ExecuteCommand(driver, "store redeliver").Find("ok")->AsBool());
        driver.Wait(1);
        driver.Restart();
        driver.Settle();
        driver.Wait(3);
        paid();
    }
};

TEST_F(SpecialOffers, TheSequentialCellWaitsForTheStarterPackThenRunsAnOfferAfterAPause) {
    Begin();
    EXPECT_THAT(Active(), IsEmpty());
    ExpireStarterPack();
    driver.Wait(1);
    EXPECT_TRUE(Game().specialOffersData->GetOfferCellData(0).IsOnDelayState);
    EXPECT_THAT(Active(), IsEmpty());

    RestartGame(3 * kHour + 60);
    driver.Wait(3);
    // A new player's level is too low for the generator offer.
    ASSERT_THAT(Active(), ElementsAre(Type::ActiveTask));
    EXPECT_THAT(driver.Popups(), ElementsAre("ActiveTasksOfferPopup"));
    CloseAll();
    EXPECT_TRUE(driver.FindVisible("ActiveTaskButton/Button"));
    EXPECT_EQ(Game().specialOffersData->GetOfferCellData(0).CurrentOfferType, Type::ActiveTask);

    // It runs for 18 hours, and an unbought one is followed by a pause of 3.
    RestartGame(18 * kHour + 60);
    driver.Wait(3);
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_FALSE(driver.FindVisible("ActiveTaskButton/Button"));
    EXPECT_EQ(Game().specialOffersData->GetOfferCellData(0).SkippedOffersCount, 1);
}

TEST_F(SpecialOffers, ASavedOfferWhoseBundleHasGoneCountsAsEnded) {
    Begin();
    ExpireStarterPack();
    RestartGame(3 * kHour + 60);
    driver.Wait(3);
    ASSERT_THAT(Active(), ElementsAre(Type::ActiveTask));
    CloseAll();

    // The save names a bundle that the shipped content no longer holds.
    Game().specialOffersData->SetNextActiveTaskOffer(999);
    RestartGame(60);
    driver.Wait(3);
    EXPECT_FALSE(Manager(Type::ActiveTask).IsOfferActive());
    EXPECT_THAT(Active(), testing::Not(testing::Contains(Type::ActiveTask)));
    EXPECT_THAT(driver.Popups(), testing::Not(testing::Contains("ActiveTasksOfferPopup")));
    EXPECT_FALSE(driver.FindVisible("ActiveTaskButton/Button"));
}

TEST_F(SpecialOffers, TheSingleViewSellsTheNextPackThreeTimesAndThenEndsTheOffer) {
    SetRemote("SmartOfferType_AbScenario", "B");
    Begin();
    ExpireStarterPack();
    RestartGame(3 * kHour + 60);
    driver.Wait(3);
    ASSERT_THAT(Active(), ElementsAre(Type::ActiveTask));
    const int pricePoint = Manager(Type::ActiveTask).Data().OffersPricePoint;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (!dynamic_cast<ActiveTasksOfferPopup*>(driver.TopPopup())) {
            // The success popup, and whatever a purchase queues behind it.
            for (int tries = 0; tries < 5 && !driver.Popups().empty(); ++tries) CloseAll();
            Game().specialOffers->ShowPopupByType(Type::ActiveTask);
            driver.Wait(2);
        }
        auto* popup = dynamic_cast<ActiveTasksOfferPopup*>(driver.TopPopup());
        ASSERT_TRUE(popup);
        EXPECT_FALSE(driver.FindVisible("Panels")) << "one pack only";
        const auto& panel = popup->Require<SpecialOfferPanelItem>("SingleOffer/Panel");
        ASSERT_TRUE(panel.IsActiveSelf());
        EXPECT_EQ(panel.CurrentOfferPack().GetCurrencyCount(CurrencyType::HardCurrency),
                  Game()
                      .offerItems->GetActiveTaskOffer(Manager(Type::ActiveTask).Data().OfferCurrentIndex)
                      ->OfferPackItems[pricePoint + 1]
                      ->GetCurrencyCount(CurrencyType::HardCurrency));
        driver.Tap(ScreenRect(panel.BuyButtonTransform()).Center());
        driver.Wait(0.5);
        ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
        driver.Wait(2);
    }
    EXPECT_EQ(Manager(Type::ActiveTask).Data().BoughtOffers[1], 3);
    EXPECT_THAT(driver.Popups(), testing::Not(testing::Contains("ActiveTasksOfferPopup")));
    EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(SpecialOffers, AThirdRefillStartsTheEnergyOfferWhichEndsQuietlyWhileTheGameIsClosed) {
    Begin();
    Game().energyData->SetRefillCount(3);
    driver.Wait(1);
    ASSERT_THAT(Active(), ElementsAre(Type::Energy));
    EXPECT_EQ(Manager(Type::Energy).Data().BoughtOffers.size(), 3u);
    Game().specialOffers->TryShowLastOfferPopup();
    driver.Wait(2);
    EXPECT_THAT(driver.Popups(), ElementsAre("EnergyOfferPopup"));
    CloseAll();

    RestartGame(25 * kHour);
    driver.Wait(3);
    EXPECT_THAT(Active(), IsEmpty()) << "the offer ran out while the game was closed";
    EXPECT_THAT(driver.Popups(), IsEmpty());
}

TEST_F(SpecialOffers, AnEnergyOfferOfAnUnknownBundleShowsTheFirstAndReportsIt) {
    Begin();
    Game().energyData->SetRefillCount(3);
    driver.Wait(1);
    ASSERT_THAT(Active(), ElementsAre(Type::Energy));
    driver.TakeEvents();
    // As a save from content that had more energy bundles than this one ships would hold.
    const_cast<SpecialOfferBaseData&>(Manager(Type::Energy).Data()).OfferCurrentIndex = 7;
    EXPECT_TRUE(Manager(Type::Energy).IsOfferActive()) << "unlike the other kinds, it keeps running";
    Game().specialOffers->TryShowLastOfferPopup();
    driver.Wait(2);
    auto* popup = dynamic_cast<EnergyOfferPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    const auto& first = *Game().offerItems->GetEnergyOffer(1);
    ASSERT_FALSE(popup->SpecialOfferPanelItemList().empty());
    for (size_t i = 0; i < first.OfferPackItems.size(); ++i) {
        EXPECT_EQ(&popup->SpecialOfferPanelItemList().at(i)->CurrentOfferPack(), first.OfferPackItems[i].get());
    }
    std::vector<AnalyticsEvent> crashes;
    for (AnalyticsEvent& event : driver.TakeEvents()) {
        if (event.name == "CustomCrash") crashes.push_back(std::move(event));
    }
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].source, AnalyticsSource::Firebase);
    EXPECT_FALSE(crashes[0].addStandardParams);
    EXPECT_EQ(crashes[0].parameters.Find("CustomCrashNamespace")->ToString(), "EnergyOfferManager");
    EXPECT_THAT(crashes[0].parameters.Find("CustomCrashMessage")->ToString(), testing::StartsWith("Index: 7\n"));
}

TEST_F(SpecialOffers, APackSellsThreeTimesAndThenLeavesThePopup) {
    Begin();
    Game().energyData->SetRefillCount(3);
    driver.Wait(1);
    Game().specialOffers->ShowPopupByType(Type::Energy);
    driver.Wait(2);
    auto* popup = dynamic_cast<EnergyOfferPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    const int energy = Game().energyData->Data().EnergyCount.Value().ToInt();
    const auto buy = [&](int position) {
        driver.Tap(ScreenRect(popup->SpecialOfferPanelItemList()[position]->BuyButtonTransform()).Center());
        driver.Wait(0.5);
        ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
        driver.Wait(1.5);
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
        if (!driver.TopPopup()) Game().specialOffers->ShowPopupByType(Type::Energy);
        driver.Wait(2);
        popup = dynamic_cast<EnergyOfferPopup*>(driver.TopPopup());
    };
    for (int i = 0; i < 3; ++i) buy(0);
    const auto& pack = *Game().offerItems->GetEnergyOffer(1)->OfferPackItems[0];
    EXPECT_EQ(Game().energyData->Data().EnergyCount.Value().ToInt(), energy + 3 * pack.EnergyCount);
    EXPECT_EQ(Manager(Type::Energy).Data().BoughtOffers, (std::vector<int>{3, 0, 0}));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->SpecialOfferPanelItemList()[0]->IsActiveSelf());
    EXPECT_TRUE(popup->SpecialOfferPanelItemList()[1]->IsActiveSelf());
    EXPECT_THAT(Active(), ElementsAre(Type::Energy));
}

TEST_F(SpecialOffers, ARemoteOfferRunsUntilItsDateAnd72HoursButNeverOpensAtTheStart) {
    SetRemote("RemoteOfferIndex", "3");
    SetRemote("RemoteOfferStartDate", Clock::Now().AddDays(-2).ToString("yyyy-MM-dd HH:mm:ss"));
    Begin();
    EXPECT_TRUE(Manager(Type::Remote).IsOfferActive());
    EXPECT_NEAR((Manager(Type::Remote).Data().StartDateTime - Clock::Now()).TotalHours(), -48, 0.1);
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_TRUE(driver.FindVisible("RemoteButton/Button"));
}

// The values lie in the profile, so that they hold across the restart; the first row shows that they are read.
TEST_F(SpecialOffers, AnUnknownRemoteIndexOrABadDateOffersNothing) {
    Begin();
    const std::string running = Clock::Now().AddDays(-1).ToString("yyyy-MM-dd HH:mm:ss");
    const struct {
        std::string index, date;
        bool offered;
    } cases[] = {{"3", running, true}, {"9", running, false}, {"3", "not a date", false}};
    for (const auto& [index, date, offered] : cases) {
        ProfileFiles::Write(LocalRemoteConfig::kProfileFile,
                            Format(R"({{"RemoteOfferIndex": "{0}", "RemoteOfferStartDate": "{1}"}})", index, date));
        RestartGame();
        EXPECT_EQ(Manager(Type::Remote).IsOfferAvailable(), offered) << index << " " << date;
        EXPECT_EQ(driver.FindVisible("RemoteButton/Button") != nullptr, offered) << index << " " << date;
    }
}

TEST_F(SpecialOffers, TheConversionOfferComesAfterItsCooldownAndAnyPurchaseEndsItForGood) {
    Begin();
    ExpireStarterPack();
    driver.Wait(1);
    EXPECT_TRUE(dynamic_cast<ConversionOfferManager&>(Manager(Type::Conversion)).IsCooldownActive());
    RestartGame(3 * 24 * kHour + 60);
    driver.Wait(3);
    ASSERT_TRUE(Manager(Type::Conversion).IsOfferActive());
    EXPECT_THAT(Active(), testing::Contains(Type::Conversion));
    CloseAll();

    // Whatever is bought, here a refill of the store's coins, ends it, and nothing is left to open at the next start.
    const auto* product = Game().purchases->GetCommonProductData("com.brightfold.tidewater_coins_1");
    ASSERT_TRUE(product);
    Game().purchases->BuyProductId(product->ProductId, Bind([](bool, const ICommonProductData*) {}));
    driver.Wait(0.5);
    ExecuteCommand(driver, "store buy");
    driver.Wait(2);
    EXPECT_THAT(Active(), testing::Not(testing::Contains(Type::Conversion)));
    EXPECT_EQ(Manager(Type::Conversion).Data().OfferCurrentIndex, 0);
    RestartGame(60);
    driver.Wait(3);
    EXPECT_THAT(driver.Popups(), testing::Not(testing::Contains("ConversionOfferPopup")));
    EXPECT_FALSE(Manager(Type::Conversion).IsOfferAvailable());
}

// A player who never paid is sold the discounted products; the next start knows of a purchase, and still finds the
// pack.
TEST_F(SpecialOffers, AnEnergyPackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    Game().energyData->SetRefillCount(3);
    driver.Wait(1);
    // On disk before the purchase, as it would be long before a player could tap the pack: the common store holds a
    // write back for a tenth of a second of real time, and a restart would reset the refill count.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    driver.Wait(0.1);
    ASSERT_THAT(Active(), ElementsAre(Type::Energy));
    Game().specialOffers->ShowPopupByType(Type::Energy);
    BuyKillAndRestart(Type::Energy, 1);
}

// The smart packs name no product: the offer's level and the discount say which one each position sold.
TEST_F(SpecialOffers, AnActiveTaskPackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    ExpireStarterPack();
    RestartGame(3 * kHour + 60);
    driver.Wait(3);
    ASSERT_THAT(Active(), ElementsAre(Type::ActiveTask));
    BuyKillAndRestart(Type::ActiveTask, 2);
}

// The purchase also ends the offer for good, although the offer never heard of it.
TEST_F(SpecialOffers, AConversionPackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    ExpireStarterPack();
    RestartGame(3 * 24 * kHour + 60);
    driver.Wait(3);
    ASSERT_TRUE(Manager(Type::Conversion).IsOfferActive());
    ASSERT_TRUE(dynamic_cast<ConversionOfferPopup*>(driver.TopPopup()));
    // Its speaker stands inside the panel, clear of what it says, at the picture's own size.
    const Rect frame = ScreenRect(driver.TopPopup()->PopupContent());
    const Rect speaker = ScreenRect(driver.TopPopup()->GetNode().Require("Character"));
    const Rect message = ScreenRect(driver.TopPopup()->GetNode().Require("Message"));
    EXPECT_TRUE(frame.Contains(speaker.min) && frame.Contains(speaker.max)) << "the speaker hangs out of the panel";
    EXPECT_LT(speaker.max.x, message.min.x) << "the speaker covers the text";
    BuyKillAndRestart(Type::Conversion, 0);
    EXPECT_FALSE(Manager(Type::Conversion).IsOfferActive());
    EXPECT_THAT(Active(), testing::Not(testing::Contains(Type::Conversion)));
}

TEST_F(SpecialOffers, ARemoteBonusPackPaidForInARunThatDiedIsPaidOutOnceAtTheNextStart) {
    Begin();
    ProfileFiles::Write(LocalRemoteConfig::kProfileFile,
                        Format(R"({{"RemoteOfferIndex": "2", "RemoteOfferStartDate": "{0}"}})",
                               Clock::Now().AddDays(-1).ToString("yyyy-MM-dd HH:mm:ss")));
    RestartGame();
    ASSERT_TRUE(Manager(Type::Remote).IsOfferActive());
    Game().specialOffers->ShowPopupByType(Type::Remote);
    BuyKillAndRestart(Type::Remote, 0, true);
}

// Every kind of offer with packs bought more than once tells of the product that each panel sells: before the first
// purchase the discounted one, under its tag; after it the ordinary one, at its price and without a tag.
TEST_F(SpecialOffers, EachKindShowsItsTagOnlyOverTheDiscountedProductItSells) {
    Managers& game = StartGame();
    PopupSample sample;
    for (Object* manager : game.Objects()) sample.Lend(*manager);
    std::map<std::string, PopupSampleFactory> samples;
    for (const auto& [type, makeSample] : RegisteredPopups()) samples[type] = makeSample;
    for (const PopupSampleState& state : RegisteredPopupStates()) samples[state.type + state.state] = state.makeSample;
    for (const std::string kind :
         {"GeneratorOfferPopup", "ActiveTasksOfferPopup", "EnergyOfferPopup", "RemoteOfferPopup"}) {
        for (const bool isBought : {false, true}) {
            SCOPED_TRACE(kind + (isBought ? " bought" : ""));
            ASSERT_TRUE(samples.contains(kind + (isBought ? "Bought" : "")));
            Ref<Popup> popup =
                game.popups->ShowPopup(kind, samples.at(kind + (isBought ? "Bought" : ""))(sample), true);
            ASSERT_TRUE(driver.WaitUntil([&] { return popup->IsOpen(); }, 5));
            int shown = 0, discounted = 0;
            for (const SpecialOfferPanelItem* panel :
                 dynamic_cast<const SpecialOfferBasePopup&>(*popup).SpecialOfferPanelItemList()) {
                if (!panel->IsActiveAndEnabled()) continue;
                ++shown;
                const bool isDiscounted = panel->OfferId().ends_with("_discounted");
                discounted += isDiscounted;
                EXPECT_EQ(panel->GetNode().Require("DiscountBadge").IsActiveInHierarchy(), isDiscounted)
                    << panel->OfferId();
            }
            EXPECT_EQ(discounted > 0, !isBought);
            EXPECT_GE(shown, 2);
            popup->Close();
            ASSERT_TRUE(driver.WaitUntil([&] { return !popup->IsRunning(); }, 5));
            sample.Closed();
        }
    }
}

}  // namespace
}  // namespace Tidewater
