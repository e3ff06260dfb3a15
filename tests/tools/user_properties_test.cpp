/*
 * Follows the player properties from the game's managers to the two places they end up: Amplitude
 * and a saved record in the preferences. Apart from the payer classes, checked as a plain
 * function, each test starts the game, brings about a change or a saved history, and reads the
 * properties back. The saved record has to outlive the run, because the next loading hands it to
 * the remote-configuration fetch before the properties are worked out again.
 */
#include "core/saves/common_preferences.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/purchases/purchase_manager.h"
#include "events/permanent/permanent_event_manager.h"
#include "offers/limited_time/limited_time_offer_server_data.h"
#include "offers/special/special_offers_manager.h"
#include "platform/hosted/amplitude.h"
#include "services/exchange_rates/currency_converter_manager.h"
#include "startup/service_registry.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tools/notifications/notifications_data.h"
#include "tools/profile/user_properties_manager.h"

namespace Tidewater {
namespace {

// Each class includes its lower bound: 5 is already a Dolphin, 10 a Grand Dolphin and 20 a Whale,
// while 4.99 stays with the Minnows. Zero is a Minnow here too, although the game sends an empty
// class for a player who has not paid.
TEST(UserProperties, PayersAreClassedByWhatTheyPaidInTheBaseCurrency) {
    for (const auto& [sum, type] : std::vector<std::pair<float, std::string>>{{0, "Minnows"},
                                                                              {4.99f, "Minnows"},
                                                                              {5, "Dolphins"},
                                                                              {9.99f, "Dolphins"},
                                                                              {10, "Grand Dolphins"},
                                                                              {19.99f, "Grand Dolphins"},
                                                                              {20, "Whales"},
                                                                              {250, "Whales"}}) {
        EXPECT_EQ(UserPropertiesCustomManager::PaidUserType(sum), type) << sum;
    }
}

class UserPropertiesInTheGame : public GameTest {
protected:
    Json Properties() const { return Runtime::Get<LocalAmplitude>().UserProperties(); }
    Json Saved() const { return Json::Parse(CommonPreferences::GetString("UserPropertiesCustomDataManager")); }
};

TEST_F(UserPropertiesInTheGame, AllThirtySixReachAmplitudeAndTheRecordAtTheStart) {
    Managers& game = StartGame();
    driver.Wait(1);
    const Json properties = Properties();
    const Json saved = Saved();
    // The fixed count catches a property that is added or dropped. The loop then goes from the
    // record to Amplitude, so properties found only in Amplitude, such as the remote values, do
    // not fail it.
    ASSERT_EQ(saved.Members().size(), 36u);
    for (const auto& [name, value] : saved.Members()) {
        const Json* sent = properties.Find(name);
        ASSERT_NE(sent, nullptr) << name;
        // Comparing the dumped text checks the type along with the value: a number and the same
        // digits as a string would differ.
        EXPECT_EQ(sent->Dump(), value.Dump()) << name;
    }
    EXPECT_EQ(properties.At("UserType").AsString(), "NonPayer");
    EXPECT_EQ(properties.At("PaidUserType").AsString(), "");
    // No payment gives zero days, so this value alone does not tell a player who never paid from
    // one who has just paid; UserType does.
    EXPECT_EQ(properties.At("PastDayAfterPayment").Dump(), "0.0");
    EXPECT_EQ(properties.At("PushNotificationStatus").AsString(),
              game.notificationsData->Data().NotificationPermissionAllowed.Value() ? "Allowed" : "NotAllowed");
    EXPECT_EQ(properties.At("HoroscopeEventActivated").AsString(), "NotActivated");
    EXPECT_EQ(properties.At("CurrentUserLevel").AsInt(),
              game.progressData->GetDataManager().Data().Level().Value() + 1);
    EXPECT_EQ(properties.At("SoftCurrencyBalance").AsInt(),
              std::stoi(game.currencies->Balance(CurrencyType::SoftCurrency).Value().ToString()));
    // The attribution service's answer for an organic install, and nothing for what it did not name.
    EXPECT_EQ(properties.At("AFStatus").AsString(), "Organic");
    EXPECT_EQ(properties.At("AFMediaSource").AsString(), "");
    // A first launch has no finished session to take an average of.
    EXPECT_EQ(properties.At("SessionLength").Dump(), "0.0");
    // Each remote value goes as a property of its own.
    const auto& items = game.Remote().RemoteConfigDataItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(properties.At("RemoteConfigData." + items.front().Key).AsString(), items.front().Value);
    EXPECT_FALSE(saved.Find("RemoteConfigData." + items.front().Key));

    // The remote-configuration fetch is told the record.
    EXPECT_EQ(game.registry.UserPropertiesDataManager->GetStructData().Dump(), saved.Dump());

    // The balances change only here, at the end, because the checks above compare with snapshots
    // taken before.
    game.currencies->UpdateCurrency(CurrencyType::HardCurrency, 5);
    // Read with no wait in between: the property has to follow the balance within the call that
    // changes it.
    EXPECT_EQ(Properties().At("HardCurrencyBalance").AsInt(),
              std::stoi(game.currencies->Balance(CurrencyType::HardCurrency).Value().ToString()));
    // A balance past what the property's 32 bits hold is sent as their largest.
    game.currencies->UpdateCurrency(CurrencyType::SoftCurrency, Currency(std::string_view("90000000000")));
    // The limit is written out because std::stoi, used for the balances above, throws on a number
    // past the range of int.
    EXPECT_EQ(Properties().At("SoftCurrencyBalance").AsInt(), 2147483647);
}

TEST_F(UserPropertiesInTheGame, ThePermanentEventCountsOnceThePlayerHasTakenPartInIt) {
    Managers& game = StartGame();
    // A started task on its own must not count as taking part; only the event's start, below,
    // turns the property.
    game.todoListData->AddStartedId("60");
    EXPECT_EQ(Properties().At("HoroscopeEventActivated").AsString(), "NotActivated");
    game.permanentEventManager->StartEvent("Event1");
    EXPECT_EQ(Properties().At("HoroscopeEventActivated").AsString(), "Activated");
    // And for good, after it has ended.
    game.permanentEventManager->CompleteEvent();
    // After a restart the property can come only from what was saved, so it has to survive both
    // the event's end and the run.
    RestartGame();
    EXPECT_EQ(Properties().At("HoroscopeEventActivated").AsString(), "Activated");
}

TEST_F(UserPropertiesInTheGame, RemoteConfigurationIsToldThePropertiesOfTheLastRun) {
    StartGame();
    driver.Wait(1);
    // Copied before the restart, since the second run writes its own properties over the saved
    // record.
    const std::string lastRun = Saved().Dump();
    RestartGame();
    // The loading fetches before the game has worked them out anew.
    const Json& told = Runtime::Get<LocalRemoteConfig>().LastAttributes().user;
    ASSERT_TRUE(told.IsObject()) << told.Dump();
    EXPECT_EQ(told.Dump(), lastRun);
    EXPECT_EQ(told.At("UserType").AsString(), "NonPayer");
}

TEST_F(UserPropertiesInTheGame, SessionHabitsAreTheAveragesOfTheDaysOfPlay) {
    // Gives a moment of May 2026 as ticks in text form, ready to be joined into the JSON. The
    // seconds may be a fraction, which the half-second session needs.
    const auto at = [](int day, int hour, int minute, double seconds = 0) {
        return std::to_string(DateTime(2026, 5, day, hour, minute).AddSeconds(seconds).Ticks());
    };
    const auto session = [](const std::string& start, const std::string& finish) {
        return R"({"StartDateTimeTicks":)" + start + R"(,"FinishDateTimeTicks":)" + finish + "}";
    };
    // Two earlier days: ten minutes and half a second, which is no session, on the first; twenty on the second.
    const std::string retention =
        R"({"SessionCount":2,"LifeTimeSeconds":1800,"LastCloseTimeTicks":)" + at(31, 12, 0) +
        R"(,"FirstStartDateTics":)" + at(30, 9, 0) + R"(,"DaysInGame":2,"DaysRetentionData":[)" +
        R"({"DayStartDayTimeTicks":)" + at(30, 0, 0) + R"(,"DaySessionsRetentionData":[)" +
        session(at(30, 9, 0), at(30, 9, 10)) + "," + session(at(30, 18, 0), at(30, 18, 0, 0.5)) + "]}," +
        R"({"DayStartDayTimeTicks":)" + at(31, 0, 0) + R"(,"DaySessionsRetentionData":[)" +
        session(at(31, 11, 40), at(31, 12, 0)) + "]}]}";
    Json store = Json::Object();
    // The history goes in as a string that itself holds JSON, not as a nested object, and has to
    // be in the preferences before the game starts and loads it.
    store.Set("RetentionDataManager", retention);
    CommonPreferences::SetString("UserData", store.Dump());
    StartGame();
    driver.Wait(1);

    // Today, 1 June at 10:00, opened a third day with a session that has only begun.
    const Json properties = Properties();
    // Two saved days and the one opened today.
    EXPECT_EQ(properties.At("DaysInGame").AsDouble(), 3);
    // Every listed session counts here, even the half-second one: two on the first day, one on the
    // second and one today make 4 over 3 days.
    EXPECT_NEAR(properties.At("NumOfSessions").AsDouble(), 4.0 / 3, 1e-5);
    // The saved 1800 seconds are 30 minutes, spread over three days: 10 a day.
    EXPECT_NEAR(properties.At("TimeSpent").AsDouble(), 30.0 / 3, 1e-4);
    // Only the two finished sessions of real length divide the 30 minutes, giving 15. Counting the
    // half second or today's open session would lower the average.
    EXPECT_NEAR(properties.At("SessionLength").AsDouble(), 30.0 / 2, 1e-4);
    EXPECT_EQ(properties.At("AppInstallDate").AsString(), "05/30/2026 09:00:00");
    // From 30 May 09:00 to 1 June 10:00 is 49 hours, and the part of a day is kept.
    EXPECT_NEAR(properties.At("DaysSinceFirstGamePlayed").AsDouble(), 49.0 / 24, 1e-4);
    // Measured from the last close, 31 May 12:00, and not from that day's start: 22 hours.
    EXPECT_NEAR(properties.At("DaysSinceLastGamePlayed").AsDouble(), 22.0 / 24, 1e-4);
}

TEST_F(UserPropertiesInTheGame, EachPurchaseCountsInItsCurrencysRate) {
    Managers& game = StartGame();
    const std::string id = "com.brightfold.tidewater_coins_1";
    // Buying takes two steps: the request, then the driver's store command that carries it
    // through. The waits let one purchase finish before the next is asked for. The callback's
    // result is ignored, as the properties show the outcome.
    for (int purchase = 0; purchase < 2; ++purchase) {
        game.purchases->BuyProductId(id, Bind([](bool, const ICommonProductData*) {}));
        driver.Wait(0.5);
        ExecuteCommand(driver, "store buy");
        driver.Wait(2);
    }
    const Json properties = Properties();
    EXPECT_EQ(properties.At("UserType").AsString(), "Payer");
    EXPECT_EQ(properties.At("PaymentCount").AsInt(), 2);
    // A product bought twice is listed twice.
    EXPECT_EQ(properties.At("IAPsBought").AsString(), id + "," + id);
    const auto rate = game.registry.CurrencyConverterManager->GetCurrencyConvertDataItem(
        game.purchases->GetProductISOCurrencyCodeById(id));
    ASSERT_TRUE(rate);
    // The rate is the local currency's worth of one base unit, so prices are divided by it: at a
    // rate of 2, two purchases of 10 sum to 10 and average 5.
    const double sum = 2 * game.purchases->GetProductPriceById(id).ToDouble() / rate->Rate;
    EXPECT_NEAR(properties.At("SumOfIAPs").AsDouble(), sum, 1e-4);
    EXPECT_NEAR(properties.At("AverageBill").AsDouble(), sum / 2, 1e-4);
    // The expected class is worked out from the same sum, so the test holds whatever the product
    // costs.
    EXPECT_EQ(properties.At("PaidUserType").AsString(), UserPropertiesCustomManager::PaidUserType(sum));
    // Counted in days: the tolerance of 0.01 is about 14 minutes, ample for the seconds waited
    // since the purchase.
    EXPECT_NEAR(properties.At("PastDayAfterPayment").AsDouble(), 0, 0.01);
}

TEST_F(UserPropertiesInTheGame, OfferPacksAreCountedByTheirKind) {
    Managers& game = StartGame();
    // The ids are taken from the game's own product lists and copied, so they do not depend on
    // those lists staying unchanged through the purchases.
    const std::string specialOffer = game.specialOffers->GetProducts().front().ProductId;
    const std::string limitedTimeOffer =
        game.serverData->GetData<LimitedTimeOfferServerDataContainer>().GetProducts().front().ProductId;
    // Unequal numbers, two special offers and one limited-time offer, would show the two counters
    // swapped. Buying the same special offer again has to count again.
    for (const std::string& id : {specialOffer, limitedTimeOffer, specialOffer}) {
        game.purchases->BuyProductId(id, Bind([](bool, const ICommonProductData*) {}));
        driver.Wait(0.5);
        ExecuteCommand(driver, "store buy");
        driver.Wait(2);
    }
    const Json properties = Properties();
    EXPECT_EQ(properties.At("PaymentCount").AsInt(), 3);
    EXPECT_EQ(properties.At("NumOfSPBought").AsInt(), 2);
    EXPECT_EQ(properties.At("NumOfLTOBought").AsInt(), 1);
}

}  // namespace
}  // namespace Tidewater
