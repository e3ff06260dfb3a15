// The analytics back ends as their services see them, read from each stand-in's journal.
#include "core/analytics/monetization_analytics_data.h"
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/amplitude.h"
#include "platform/hosted/apps_flyer.h"
#include "platform/hosted/cloud_analytics.h"
#include "platform/hosted/delta_dna.h"
#include "platform/hosted/exchange_rates.h"
#include "platform/hosted/store_service.h"
#include "platform/hosted/tracking_consent.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/resources.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/sources/amplitude_analytics_manager.h"
#include "services/analytics/sources/common_platform_analytics_manager.h"
#include "services/analytics/sources/delta_dna_analytics_manager.h"
#include "services/analytics/sources/fire_base_analytics_manager.h"
#include "services/attribution/apps_flyer_analytics_manager.h"
#include "services/consent/privacy_policy.h"
#include "startup/service_registry.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The lines of a stand-in's journal, of one kind when `what` is given.
std::vector<Json> JournalOf(std::string_view service, std::string_view what = {}) {
    std::vector<Json> lines;
    const std::string text = ProfileFiles::Read(StandIn::JournalFile(service)).value_or("");
    for (const std::string& line : Split(text, '\n')) {
        // Each entry is one JSON document on its own line, so splitting at a closing line break
        // leaves an empty piece that must not be parsed.
        if (line.empty()) continue;
        Json parsed = Json::Parse(line);
        // An empty `what` lets each entry through. The order of the file is kept, which is why
        // callers may index the result, take back() as the newest entry and compare neighbours.
        if (what.empty() || parsed.At("what").AsString() == what) lines.push_back(std::move(parsed));
    }
    return lines;
}

// Gives the names in the order of the journal, from entries of the kind "event" alone.
// Transactions, revenue and user properties are journaled under other kinds and never show up
// here, so exact lists of names stay short.
std::vector<std::string> EventNames(std::string_view service) {
    std::vector<std::string> names;
    for (const Json& line : JournalOf(service, "event")) names.push_back(line.At("given").At("name").AsString());
    return names;
}

// The product, title and transaction id are fixed, so tests vary only what decides how a purchase
// is treated: price, currency and receipt. The id "T-1" differs from the ids in most of the
// receipts, which lets a test tell which of the two a back end reports.
CustomTransactionData Purchase(std::string price, std::string currency, std::string receipt = "") {
    return {.Receipt = std::move(receipt),
            .ProductId = "com.brightfold.tidewater_coins_4",
            .LocalizedPrice = Decimal::Parse(price),
            .IsoCurrencyCode = std::move(currency),
            .TransactionID = "T-1",
            .LocalizedTitle = "Coin purse 4"};
}

// Shared by the purchase tests, whose numbers depend on it: the currency types "Soft" and "Hard"
// become parameter keys for Amplitude, and the hammer's level 2 is printed there as "Hammer3".
// Changing a name, level or order here changes expectations in several tests.
const TransactionRewardData kReward{
    .VirtualCurrenciesTransactionRewardData = {{.Name = "Coins", .Type = "Soft", .Amount = 500},
                                               {.Name = "Crystals", .Type = "Hard", .Amount = 20}},
    .UnitItemsTransactionRewardData = {{.Name = "Hammer", .Level = 2, .Amount = 1}},
};

// Builds settings as if they had shipped with the given table, last updated at `lastUpdate`. The
// time is stored in ticks, and it decides whether the converter asks the service for newer rates.
CurrencyConverterSettings Rates(std::vector<CurrencyConvertDataItemSaveFormat> data, DateTime lastUpdate) {
    return {.ServerUrl = "settings/ExchangeRates",
            ._data = std::move(data),
            ._lastUpdateDateTimeTicks = lastUpdate.Ticks()};
}

// Exchange rates ------------------------------------------------------------------------------------------------

class ExchangeRates : public RuntimeTest {
protected:
    // Bound while the fixture is constructed, after the RuntimeTest base, so Runtime::Get already
    // has its base set up.
    LocalExchangeRateService& service = Runtime::Get<LocalExchangeRateService>();
};

// The calendar day counts, not the hours passed. A table from yesterday's midnight is refreshed,
// one from today's midnight is not, and one dated two days ahead, as after a clock set back, is
// left alone too.
TEST_F(ExchangeRates, AreDownloadedAtMostOnceACalendarDay) {
    const DateTime now = Clock::Now();
    for (auto [lastUpdate, asks] :
         {std::pair{now.Date().AddDays(-1), true}, {now.Date(), false}, {now.Date().AddDays(2), false}}) {
        // The cache outlives a manager. Without this, the second and third cases would start from
        // the table that the first one downloaded instead of from their own settings.
        Preferences::DeleteKey("CurrencyConverterServerData_Generic");
        // The service counts over the whole test, so each case compares with the count at its own
        // start.
        const int before = service.RequestCount();
        CurrencyConverterManager manager(Rates({{"US Dollar", "USD", 1, "840"}}, lastUpdate), service);
        manager.TryUpdateServerData();
        // The answer arrives with the frames, not within TryUpdateServerData, so the checks have
        // to wait for them.
        RunFrames(2);
        EXPECT_EQ(service.RequestCount() - before, asks ? 1 : 0) << lastUpdate.ToString();
        // The settings hold only the dollar, so finding the euro proves that the downloaded table
        // replaced them, and not finding it proves that nothing was downloaded.
        EXPECT_EQ(manager.GetCurrencyConvertDataItem("EUR").has_value(), asks);
    }
    // The download was cached with its day, so the next launch today asks nothing.
    Preferences::DeleteKey("CurrencyConverterServerData_Generic");
    // Both managers get the same settings, three days old. If the second went by those it would
    // ask again; that the count stays put shows that the cached date wins over the date in the
    // settings.
    CurrencyConverterManager first(Rates({}, now.AddDays(-3)), service);
    first.TryUpdateServerData();
    RunFrames(2);
    const int requests = service.RequestCount();
    CurrencyConverterManager second(Rates({}, now.AddDays(-3)), service);
    second.TryUpdateServerData();
    RunFrames(2);
    EXPECT_EQ(service.RequestCount(), requests);
    // The settings passed in were empty, so this rate can only have come from the cached download.
    EXPECT_DOUBLE_EQ(second.GetCurrencyConvertDataItem("EUR")->Rate, 0.92);
    EXPECT_EQ(second.ServerData().LastUpdateDateTime(), first.ServerData().LastUpdateDateTime());
}

// Covers two ways of getting no answer and two of getting a useless one: a page that is not JSON,
// and valid JSON whose rate is a word. Each must leave both the table and its date as they were.
TEST_F(ExchangeRates, AFailedOrUnreadableAnswerKeepsTheTableInUse) {
    const DateTime lastWeek = Clock::Now().AddDays(-7);
    struct Case {
        const char* body;
        StandIn::Mode mode;
        const char* error;
    };
    for (const Case& given :
         {Case{"", StandIn::Mode::Failing, "ExchangeRates failed (simulated)"},
          Case{"", StandIn::Mode::Offline, "ExchangeRates cannot be reached"},
          Case{"<html>oops</html>", StandIn::Mode::Working, "cannot be read"},
          Case{R"([{"currency_code":"EUR","rate":"lots"}])", StandIn::Mode::Working, "cannot be read"}}) {
        Preferences::DeleteKey("CurrencyConverterServerData_Generic");
        service.SetMode(given.mode);
        service.ScriptBody(given.body);
        CurrencyConverterManager manager(Rates({{"Euro", "EUR", 0.5, "978"}}, lastWeek), service);
        // The task is kept to show that a failed download still ends as a completed task without a
        // fault. The failure is told in the log, so a caller that ignores the task, as other tests
        // here do, misses no exception.
        const AsyncTask task = manager.TryUpdateServerData();
        RunFrames(2);
        EXPECT_TRUE(task.IsCompleted() && !task.IsFaulted()) << given.body;
        EXPECT_DOUBLE_EQ(manager.GetCurrencyConvertDataItem("EUR")->Rate, 0.5) << given.body;
        // The old date must stay with the old table. Were it moved to today, the daily limit would
        // hold back the next try until tomorrow.
        EXPECT_EQ(manager.ServerData().LastUpdateDateTime(), lastWeek) << given.body;
        ExpectError(given.error);
    }
    // An empty answer is a table all the same.
    service.SetMode(StandIn::Mode::Working);
    // "[]" parses as a table with no rows, so it replaces the shipped one and the euro at 0.5 is
    // gone. Only an answer that cannot be read keeps the former table.
    service.ScriptBody("[]");
    Preferences::DeleteKey("CurrencyConverterServerData_Generic");
    CurrencyConverterManager manager(Rates({{"Euro", "EUR", 0.5, "978"}}, lastWeek), service);
    manager.TryUpdateServerData();
    RunFrames(2);
    EXPECT_THAT(manager.ServerData().Data(), IsEmpty());
}

// Two rows share the code EUR, and the first one, 0.9, is expected. The zero and the negative rate
// are treated as if the currency were not listed, since a price is divided by its rate.
TEST_F(ExchangeRates, LookUpTheExactCodeWithARateAboveZero) {
    CurrencyConverterManager manager(Rates({{"Euro", "EUR", 0.9, "978"},
                                            {"Free", "ZRO", 0, "000"},
                                            {"Upside down", "NEG", -2, "001"},
                                            {"Later euro", "EUR", 0.8, "978"}},
                                           Clock::Now()),
                                     service);
    // "eur" is not found although "EUR" is: the code is compared with its case. A rate of 0.0 in
    // this list means that no item is expected.
    for (auto [code, rate] : {std::pair{"EUR", 0.9}, {"eur", 0.0}, {"ZRO", 0.0}, {"NEG", 0.0}, {"GBP", 0.0}}) {
        const auto item = manager.GetCurrencyConvertDataItem(code);
        EXPECT_EQ(item ? item->Rate : 0.0, rate) << code;
    }
}

TEST_F(ExchangeRates, ADamagedCacheGivesWayToTheShippedTable) {
    // Broken JSON, and JSON that is no table of rates.
    int told = 0;
    // The first text is cut off; the others are valid JSON of the wrong shape: a word where the
    // rows belong, null, an array and a bare string. Parsing without an error is therefore not
    // enough for a cache to be accepted.
    for (const char* damaged :
         {"{\"_data\": [", R"({"_data": "lots", "_lastUpdateDateTimeTicks": 1})", "null", "[1,2]", "\"text\""}) {
        Preferences::SetString("CurrencyConverterServerData_Generic", damaged);
        // The constructor does the loading, the fallback and the repair by itself; no update is
        // asked for in this test.
        CurrencyConverterManager manager(Rates({{"Euro", "EUR", 0.9, "978"}}, Clock::Now()), service);
        EXPECT_DOUBLE_EQ(manager.GetCurrencyConvertDataItem("EUR")->Rate, 0.9) << damaged;
        // The damaged text has been overwritten with the shipped table, so the next launch finds a
        // readable cache.
        const Json cache = Json::Parse(Preferences::GetString("CurrencyConverterServerData_Generic"));
        EXPECT_EQ(cache.At("_data").Items().at(0).At("CurrencyCode").AsString(), "EUR") << damaged;
        EXPECT_EQ(cache.At("_googleSheetType").AsInt(), static_cast<int>(GoogleSheetType::Generic));
        ExpectError("The cached rates cannot be read");
        // Logged counts over the whole test, hence the running total: each damaged text must add
        // exactly one message that names the key it was loaded from.
        EXPECT_EQ(Logged("while loading CurrencyConverterServerData_Generic"), ++told) << damaged;
    }
}

// The shipped settings and the shipped answer know every currency that the store may sell in.
TEST_F(ExchangeRates, ShippedTablesCoverEveryStoreCurrency) {
    CurrencyConverterManager shipped(CurrencyConverterSettings::Load(), service);
    // The currency of the local store's price list comes first and is checked without any
    // condition.
    std::vector<std::string> codes{
        Json::Parse(Resources::Read("settings/LocalStorePrices.json")).At("currency").AsString()};
    for (const char* code :
         {"USD", "EUR", "GBP", "JPY", "KRW", "RUB", "BRL", "CAD", "AUD", "CHF", "PLN", "TRY", "INR", "MXN"}) {
        // A currency without a display style is left out of the check. Adding a style for one of
        // these codes therefore makes a rate for it compulsory in both tables.
        if (FindCurrencyStyle(code)) codes.emplace_back(code);
    }
    const Json answer = Json::Parse(Resources::Read("settings/ExchangeRates/service/rates.json"));
    for (const std::string& code : codes) {
        EXPECT_TRUE(shipped.GetCurrencyConvertDataItem(code)) << code;
        // The raw answer is searched directly, so the rule that lookups apply, a rate above zero,
        // has to be repeated here.
        EXPECT_TRUE(std::ranges::any_of(answer.Items(), [&code](const Json& rate) {
            return rate.At("currency_code").AsString() == code && rate.At("rate").AsDouble() > 0;
        })) << code;
    }
}

// The five back ends --------------------------------------------------------------------------------------------

class AnalyticsBackEnds : public RuntimeTest {};

TEST_F(AnalyticsBackEnds, DeltaDNASendsOneEventARoundAndPurchasesAtOnce) {
    auto& service = Runtime::Get<LocalDeltaDNA>();
    DeltaDNAManager manager(service);
    DeltaDNAAnalyticsManager source(manager, service, {});
    // Logged before the manager is initialized, so the event has to be held back. It must come out
    // later, behind StartAnalytics, with its words joined and capitalised and the bf_ prefix on
    // both the name and the parameter.
    source.LogEventWithParameter("loading started", {{"Step", 2}}, true);
    manager.Initialize();
    // Starting takes some frames when the service works, so the source is not ready straight after
    // the call.
    EXPECT_FALSE(source.IsInitialized());
    RunFrames(2);
    ASSERT_TRUE(source.IsInitialized());
    for (int i = 0; i < 10; ++i) source.LogEventWithParameter("Task", {{"Index", i}}, true);
    source.TrackPurchase(Purchase("4.99", "USD"), &kReward);
    // Checked before any frame has run: a purchase does not wait behind the ten events queued just
    // above it.
    EXPECT_EQ(JournalOf("DeltaDNA", "transaction").size(), 1u);
    RunFrames(20);
    const std::vector<Json> events = JournalOf("DeltaDNA", "event");
    // StartAnalytics, the early event and the ten tasks make twelve. At one event a frame the ten
    // need ten frames, so the twenty that were run leave room to spare.
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[0].At("given").At("name").AsString(), "StartAnalytics");
    EXPECT_EQ(events[1].At("given").At("name").AsString(), "bf_LoadingStarted");
    EXPECT_EQ(events[1].At("given").At("parameters").At("bf_Step").At("int32").AsInt(), 2);
    // Frames must rise strictly from one event to the next. Two events with the same frame number
    // would mean that more than one went out in a round.
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_LT(events[i - 1].At("frame").AsInt(), events[i].At("frame").AsInt());
    // The tasks take places 2 to 11 of the journal, so the last one carries index 9 and the queue
    // has kept its order.
    EXPECT_EQ(events[11].At("given").At("parameters").At("bf_Index").At("int32").AsInt(), 9);
    // The purchase was recorded before the queued events went out.
    EXPECT_LT(JournalOf("DeltaDNA", "transaction")[0].At("frame").AsInt(), events[2].At("frame").AsInt());
    const Json transaction = JournalOf("DeltaDNA", "transaction")[0].At("given");
    EXPECT_EQ(transaction.At("type").AsString(), "PURCHASE");
    // Money is given in the currency's smallest unit as a whole number: 4.99 dollars become 499.
    EXPECT_EQ(transaction.At("productsSpent").At("realCurrencyAmount").AsInt(), 499);
    EXPECT_EQ(transaction.At("productsReceived").Items().size(), 2u);
    EXPECT_EQ(transaction.At("parameters").At("productID").At("text").AsString(), "com.brightfold.tidewater_coins_4");
    EXPECT_EQ(manager.UserID(), service.UserID());
    EXPECT_FALSE(manager.UserID().empty());
}

TEST_F(AnalyticsBackEnds, DeltaDNANamesTheStoreAndItsProofOfEachPurchase) {
    auto& service = Runtime::Get<LocalDeltaDNA>();
    DeltaDNAManager manager(service);
    DeltaDNAAnalyticsManager source(manager, service, {});
    manager.Initialize();
    RunFrames(2);
    // Makes sure that the empty journal expected below is due to the refused purchases and not to
    // a source that has yet to start.
    ASSERT_TRUE(source.IsInitialized());
    // Neither a purchase without a price nor one without a currency is recorded.
    source.TrackPurchase(Purchase("0", "USD"), &kReward);
    source.TrackPurchase(Purchase("4.99", ""), &kReward);
    EXPECT_THAT(JournalOf("DeltaDNA", "transaction"), IsEmpty());
    // What is read from the receipt depends on the store it names. Apple's payload is the proof
    // itself: "MIIabc" gives length 6, no signature, and the receipt's own id A-7 in place of the
    // purchase's T-1. Google's payload is JSON inside a string: "proof" gives 5, "sig" gives 3,
    // and the id stays empty.
    struct Case {
        std::string receipt;
        const char* server;
        int receiptLength;
        int signatureLength;
        const char* transactionId;
    };
    for (
        const Case& given : {
            Case{R"({"Store":"AppleAppStore","TransactionID":"A-7","Payload":"MIIabc"})", "APPLE", 6, 0, "A-7"},
            Case{
                R"({"Store":"GooglePlay","TransactionID":"G-1","Payload":"{\"json\":\"proof\",\"signature\":\"sig\"}"})",
                "GOOGLE", 5, 3, ""},
            Case{R"({"Store":"AmazonAppStore","TransactionID":"Z-1","Payload":"xyz"})", "", 0, 0, ""},
            Case{"", "", 0, 0, ""},
        }) {
        // Another store or a missing receipt does not stop the purchase from being recorded; it
        // only leaves the server, the id and both lengths empty or zero.
        source.TrackPurchase(Purchase("4.99", "USD", given.receipt), &kReward);
        const Json transaction = JournalOf("DeltaDNA", "transaction").back().At("given");
        EXPECT_EQ(transaction.At("server").AsString(), given.server) << given.receipt;
        EXPECT_EQ(transaction.At("receiptLength").AsInt(), given.receiptLength) << given.receipt;
        EXPECT_EQ(transaction.At("receiptSignatureLength").AsInt(), given.signatureLength) << given.receipt;
        EXPECT_EQ(transaction.At("transactionId").AsString(), given.transactionId) << given.receipt;
        EXPECT_EQ(transaction.At("name").AsString(), "Coin purse 4");
    }
}

// A failing consent question must not keep analytics from starting. The start goes on as if
// consent had been given, and the failure is logged.
TEST_F(AnalyticsBackEnds, DeltaDNAStartsWhenItsConsentQuestionFails) {
    auto& service = Runtime::Get<LocalDeltaDNA>();
    service.SetMode(StandIn::Mode::Failing);
    DeltaDNAManager manager(service);
    // There is no user id until the manager has started; the last check of the id below shows that
    // starting provides one.
    EXPECT_EQ(manager.UserID(), "");
    // The result is read without running a frame, because in failing mode the start is over by the
    // time the call returns.
    EXPECT_TRUE(manager.Initialize().Result());
    EXPECT_TRUE(manager.IsInitialize());
    ASSERT_EQ(JournalOf("DeltaDNA", "consent given").size(), 1u);
    EXPECT_TRUE(JournalOf("DeltaDNA", "consent given")[0].At("given").At("export").AsBool());
    EXPECT_FALSE(manager.UserID().empty());
    ExpectError("DDNA.Instance.IsPiplConsentRequired task failed(!)");
}

TEST_F(AnalyticsBackEnds, TheCloudBackEndTypesEachValueByItsText) {
    struct Case {
        AnalyticsValue value;
        const char* key;
        Json typed;
    };
    // Builds the journal's form of a value, an object whose one key names the type, such as
    // {"int64": 3}.
    const auto typed = [](const char* kind, Json value) {
        Json object = Json::Object();
        object.Set(kind, std::move(value));
        return object;
    };
    // The text decides the type: "1.30" under bf_Version is sent as the number 1.3. Under
    // ClientVersion it stays text, with or without the prefix, because as a number it would lose
    // its last zero and 1.30 could not be told from 1.3. A value without content becomes an empty
    // text.
    const Case cases[] = {
        {3, "Count", typed("int64", 3)},
        {2.5f, "Ratio", typed("double", 2.5)},
        {"abc", "Name", typed("text", "abc")},
        {AnalyticsValue(), "Nothing", typed("text", "")},
        {"1.30", "bf_ClientVersion", typed("text", "1.30")},
        {"1.30", "ClientVersion", typed("text", "1.30")},
        {"1.30", "bf_Version", typed("double", 1.3)},
    };
    auto& app = Runtime::Get<LocalCloudApp>();
    FireBaseManager fireBase(app);
    FireBaseAnalyticsManager source(fireBase, Runtime::Get<LocalCloudAnalytics>(), {});
    AnalyticsParameters parameters;
    for (const Case& given : cases) parameters.Set(given.key, given.value);
    // Logged before the start and therefore held until then. With false as the last argument the
    // name and the keys go out as given, which is why the checks below can look them up without a
    // prefix.
    source.LogEventWithParameter("Early", parameters, false);
    source.TrackPurchase(Purchase("4.99", "USD"), nullptr);
    fireBase.Initialize();
    RunFrames(10);
    // The held event goes out after StartAnalytics but before app_open, so it is entry 1 of the
    // journal.
    EXPECT_THAT(EventNames("CloudAnalytics"), ElementsAre("StartAnalytics", "Early", "app_open"));
    const Json sent = JournalOf("CloudAnalytics", "event")[1].At("given").At("parameters");
    for (const Case& given : cases) EXPECT_EQ(sent.At(given.key), given.typed) << given.key;
    // The purchase had both a price and a currency, so nothing about it explains the empty list:
    // this back end records no transactions.
    EXPECT_THAT(JournalOf("CloudAnalytics", "transaction"), IsEmpty());

    // Values that are texts already are typed the same way, in their order.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"bf_Count", "3"}, {"bf_ClientVersion", "1.30"}, {"bf_Name", "abc"}};
    // Once the back end has started, this call writes to the journal at once, so no frames are
    // needed before it is read.
    source.FireLogEventWithParameter("bf_Texts", texts);
    const Json sentTexts = JournalOf("CloudAnalytics", "event").back().At("given");
    EXPECT_EQ(sentTexts.At("name").AsString(), "bf_Texts");
    // Comparing the dumped text checks the order of the parameters as well as their types.
    EXPECT_EQ(sentTexts.At("parameters").Dump(),
              R"({"bf_Count":{"int64":3},"bf_ClientVersion":{"text":"1.30"},"bf_Name":{"text":"abc"}})");
}

// A price of zero and an empty currency code each suffice to drop a purchase. The third purchase
// has both and is recorded.
TEST_F(AnalyticsBackEnds, TheEngineServiceRecordsOnlyPricedPurchases) {
    auto& service = Runtime::Get<LocalEngineAnalytics>();
    CommonPlatformServicesManager platformServices(Runtime::Get<LocalGameServices>());
    CommonPlatformAnalyticsManager source(platformServices, service, {});
    source.TrackPurchase(Purchase("0", "USD"), &kReward);
    source.TrackPurchase(Purchase("4.99", ""), &kReward);
    EXPECT_THAT(JournalOf("EngineAnalytics", "transaction"), IsEmpty());
    const std::string receipt =
        R"({"Store":"GooglePlay","TransactionID":"T-1","Payload":"{\"json\":\"proof\",\"signature\":\"sig\"}"})";
    source.TrackPurchase(Purchase("4.99", "EUR", receipt), &kReward);
    const Json transaction = JournalOf("EngineAnalytics", "transaction").at(0).At("given");
    // The store's name is passed on as the receipt spells it, whereas DeltaDNA is given its own
    // word, GOOGLE, for the same store.
    EXPECT_EQ(transaction.At("transactionServer").AsString(), "GooglePlay");
    EXPECT_EQ(transaction.At("productsSpent").At("realCurrencyAmount").AsInt(), 499);
    // Only the lengths are journaled: 5 for "proof" and 3 for "sig", both unpacked from the JSON
    // inside the payload.
    EXPECT_EQ(transaction.At("receiptLength").AsInt(), 5);
    EXPECT_EQ(transaction.At("receiptSignatureLength").AsInt(), 3);
    EXPECT_EQ(transaction.At("productsReceived").Items().at(1).At("name").AsString(), "Crystals");
    // The receipt itself never reaches the journal.
    EXPECT_EQ(ProfileFiles::Read(StandIn::JournalFile("EngineAnalytics"))->find("proof"), std::string::npos);
    // A transaction is not also logged as an event, so the start remains the only one.
    EXPECT_THAT(EventNames("EngineAnalytics"), ElementsAre("StartAnalytics"));
}

TEST_F(AnalyticsBackEnds, TheEngineServiceTakesTheReceiptsPayloadOnIos) {
    // The platform is an option that takes effect through the restart. The services are fetched
    // only afterwards, so that they belong to the restarted runtime.
    options.platform = DevicePlatform::IOS;
    Restart();
    CommonPlatformServicesManager platformServices(Runtime::Get<LocalGameServices>());
    CommonPlatformAnalyticsManager source(platformServices, Runtime::Get<LocalEngineAnalytics>(), {});
    source.TrackPurchase(
        Purchase("4.99", "EUR", R"({"Store":"AppleAppStore","TransactionID":"A-7","Payload":"MIIabc"})"), &kReward);
    const Json transaction = JournalOf("EngineAnalytics", "transaction").at(0).At("given");
    EXPECT_EQ(transaction.At("transactionServer").AsString(), "AppleAppStore");
    // On iOS the payload counts as the receipt whole, the six characters of "MIIabc", and there is
    // no signature to split off.
    EXPECT_EQ(transaction.At("receiptLength").AsInt(), 6);
    EXPECT_EQ(transaction.At("receiptSignatureLength").AsInt(), 0);
    // The id comes from the purchase, not from the receipt, which says A-7. DeltaDNA does the
    // opposite with the same receipt.
    EXPECT_EQ(transaction.At("transactionId").AsString(), "T-1");
}

class AmplitudeBackEnd : public RuntimeTest {
protected:
    // Members are initialized in the order they are declared. The references must come before the
    // converter and the manager that are built from them, and the source comes last because it
    // takes both.
    LocalAmplitude& service = Runtime::Get<LocalAmplitude>();
    LocalExchangeRateService& rates = Runtime::Get<LocalExchangeRateService>();
    CurrencyConverterManager converter{Rates({{"Half", "HLF", 0.5, "1"}, {"Broken", "ZER", 0, "2"}}, Clock::Now()),
                                       rates};
    AmplitudeManager manager{
        {._releaseApiKey = "release-secret", ._devApiKey = "dev", ._serverUrl = ""}, false, "someone", service};
    AmplitudeAnalyticsManager source{manager, converter, {}, false};
};

// Unlike the other back ends, this one gets the name unchanged, with its space, its small letters
// and no prefix, although the last argument is true. No frame is run: logging also uploads.
TEST_F(AmplitudeBackEnd, SendsEventsAsTheyAreAndAtOnce) {
    source.LogEventWithParameter("currency exchange", {{"Amount", 5}}, true);
    EXPECT_EQ(service.PendingCount(), 0u);
    EXPECT_THAT(EventNames("Amplitude"), ElementsAre("StartAnalytics", "currency exchange"));
    // The whole file is searched, not single fields, so the key would be found wherever it had
    // been written.
    const std::string journal = *ProfileFiles::Read(StandIn::JournalFile("Amplitude"));
    EXPECT_EQ(journal.find("release-secret"), std::string::npos);
    EXPECT_EQ(Logged("release-secret"), 0);
    EXPECT_EQ(service.UserProperties().At("SystemInfo.MemorySize").AsInt(), Device::MemoryMegabytes());
}

// Works on the service directly and uses the plain fixture: an AmplitudeManager would add its own
// StartAnalytics and upload by itself, and the exact lists below would no longer hold.
TEST_F(AnalyticsBackEnds, WhatCannotBeSentWaitsInTheProfileAndGoesOutInOrder) {
    auto& service = Runtime::Get<LocalAmplitude>();
    service.SetMode(StandIn::Mode::Offline);
    service.LogEvent("first", {});
    service.LogEvent("second", {});
    service.UploadEvents();
    // An upload that fails leaves the events in the queue, and none of them reaches the journal.
    EXPECT_EQ(service.QueuedCount(), 2u);
    EXPECT_THAT(EventNames("Amplitude"), IsEmpty());
    // A restart finds them still waiting.
    Restart();
    // The service is fetched anew because the restart replaces the former one. The offline mode
    // does not carry over, so the upload below succeeds without a call to SetMode.
    auto& again = Runtime::Get<LocalAmplitude>();
    EXPECT_EQ(again.QueuedCount(), 2u);
    // The new event queues up behind the two restored ones, which must go out first.
    again.LogEvent("third", {});
    again.UploadEvents();
    EXPECT_THAT(EventNames("Amplitude"), ElementsAre("first", "second", "third"));
    EXPECT_EQ(again.QueuedCount(), 0u);
    // A long wait keeps only the newest.
    again.SetMode(StandIn::Mode::Offline);
    for (int i = 0; i < 700; ++i) again.LogEvent("later " + std::to_string(i), {});
    again.UploadEvents();
    // Of 700 events the oldest 100, "later 0" to "later 99", are dropped, and 600 remain.
    EXPECT_EQ(again.QueuedCount(), 600u);
    // Once it can be reached again, the next try sends them.
    again.SetMode(StandIn::Mode::Working);
    // Nothing calls UploadEvents here. The service has to try again by itself within these eleven
    // seconds.
    RunSeconds(11);
    EXPECT_EQ(again.QueuedCount(), 0u);
    // Places 0 to 2 hold the three events sent before, so place 3 is the first survivor of the
    // long wait.
    EXPECT_EQ(EventNames("Amplitude").at(3), "later 100");
    EXPECT_EQ(EventNames("Amplitude").back(), "later 699");
}

TEST_F(AmplitudeBackEnd, LogsRevenueInTheBaseCurrency) {
    source.TrackPurchase(Purchase("4.99", "HLF"), &kReward);
    const std::vector<Json> revenue = JournalOf("Amplitude", "revenue");
    ASSERT_EQ(revenue.size(), 1u);
    const Json& given = revenue[0].At("given");
    // The price is divided by the currency's rate: 4.99 / 0.5 = 9.98. The amount the player paid
    // stays in LocalizedPrice, as the decimal 4.99.
    EXPECT_DOUBLE_EQ(given.At("price").AsDouble(), 9.98);
    EXPECT_EQ(given.At("revenueType").AsString(), "purchase");
    std::vector<std::string> keys;
    for (const auto& [key, value] : given.At("parameters").Members()) keys.push_back(key);
    // Members come in the order they were set. Each currency of the reward appears under its type,
    // not its name, while all unit items share the one entry BoardItems.
    EXPECT_THAT(keys, ElementsAre("IsoCurrencyCode", "LocalizedPrice", "TransactionID", "Source", "Soft", "Hard",
                                  "BoardItems"));
    EXPECT_EQ(given.At("parameters").At("LocalizedPrice").At("decimal").AsString(), "4.99");
    EXPECT_EQ(given.At("parameters").At("Hard").At("int32").AsInt(), 20);
    // The level is printed one higher than it is stored, so level 2 reads "Hammer3"; the number
    // after the arrow is the amount.
    EXPECT_EQ(given.At("parameters").At("BoardItems").At("text").AsString(), "Hammer3 -> 1");
    // Without a receipt there is no signature and nothing to warn of; with Google Play's, its signature goes along.
    EXPECT_EQ(given.At("receiptSignatureLength").AsInt(), 0);
    EXPECT_EQ(Logged("no JSON"), 0);
    source.TrackPurchase(
        Purchase("4.99", "HLF", R"({"Store":"GooglePlay","Payload":"{\"json\":\"proof\",\"signature\":\"sig\"}"})"),
        &kReward);
    const Json signedRevenue = JournalOf("Amplitude", "revenue").back().At("given");
    EXPECT_EQ(signedRevenue.At("receiptSignatureLength").AsInt(), 3);
    EXPECT_GT(signedRevenue.At("receiptLength").AsInt(), 0);
}

// GBP is missing from the table and ZER is listed at 0. Both lead to the same error event in place
// of revenue, so no price is ever divided by zero.
TEST_F(AmplitudeBackEnd, APurchaseWithoutARateIsAnErrorEvent) {
    for (const char* code : {"GBP", "ZER"}) {
        source.TrackPurchase(Purchase("4.99", code), &kReward);
        const Json event = JournalOf("Amplitude", "event").back().At("given");
        EXPECT_EQ(event.At("name").AsString(), "Error");
        EXPECT_EQ(event.At("parameters").At("Data").At("text").AsString(),
                  std::string("IsoCurrencyCode: <") + code + "> is not declared!");
    }
    EXPECT_THAT(JournalOf("Amplitude", "revenue"), IsEmpty());
}

// The order of this list is the point. An empty value is passed over and the loop goes on to
// Country, but the boolean ends it, so After is not set although its own kind would be accepted.
TEST_F(AmplitudeBackEnd, UserPropertiesStopAtAValueOfAnotherKind) {
    manager.SetUserProperties({{"Level", 3},
                               {"Ratio", 0.5f},
                               {"Skipped", AnalyticsValue()},
                               {"Country", "PT"},
                               {"IsPayer", true},
                               {"After", 1}});
    const Json properties = service.UserProperties();
    EXPECT_EQ(properties.At("Level").AsInt(), 3);
    EXPECT_EQ(properties.At("Country").AsString(), "PT");
    EXPECT_FALSE(properties.Find("Skipped"));
    EXPECT_FALSE(properties.Find("IsPayer"));
    EXPECT_FALSE(properties.Find("After"));
    const std::vector<Json> set = JournalOf("Amplitude", "set user property");
    // Counted from the end because starting the manager has already set properties such as the
    // memory size. Country is the last one set and Ratio the one before it.
    EXPECT_EQ(set[set.size() - 2].At("given").At("value").At("float").AsFloat(), 0.5f);
    ExpectError("IsPayer");
}

class AttributionBackEnd : public RuntimeTest {
protected:
    // Stands for one launch of the game. In `manager = Start()` the new manager is made and
    // initialized before the old one is destroyed, so for a moment both exist.
    std::unique_ptr<AppsFlyerManager> Start(std::string userId = "player-1") {
        auto made = std::make_unique<AppsFlyerManager>(
            AppsflyerSettingsData{._devKey = "dev-secret", ._appID = "tidewater", ._appInviteOneLinkIDs = {"Ab1"}},
            std::move(userId), service);
        made->Initialize();
        // The conversion data arrives with the frames, so tests can read it as soon as Start
        // returns.
        RunFrames(2);
        return made;
    }

    LocalAppsFlyer& service = Runtime::Get<LocalAppsFlyer>();
};

TEST_F(AttributionBackEnd, StartsWithThePlayersIdAndKeepsTheFirstConversionData) {
    auto manager = Start();
    EXPECT_TRUE(AppsFlyerManager::IsFirstSessionTracked());
    EXPECT_EQ(AppsFlyerManager::AppsFlyerUID(), service.GetAppsFlyerId());
    EXPECT_FALSE(AppsFlyerManager::AppsFlyerUID().empty());
    EXPECT_EQ(JournalOf("AppsFlyer", "customer user id").at(0).At("given").AsString(), "player-1");
    EXPECT_EQ(manager->ConversionData().Value().At("af_status").AsString(), "Organic");
    EXPECT_TRUE(manager->ConversionData().Value().At("is_first_launch").AsBool());
    // What the game heard goes to the service's own log first.
    const std::vector<Json> heard = JournalOf("AppsFlyer", "log");
    // The entry is looked for anywhere in the log, since other calls may be logged around it.
    EXPECT_TRUE(std::ranges::any_of(
        heard, [](const Json& line) { return line.At("given").At("method").AsString() == "onConversionDataSuccess"; }));
    // The service reports again, differently: the value follows, the stored first report stays.
    Json later = Json::Object();
    later.Set("af_status", "Non-organic");
    service.ScriptConversionData(later);
    // From here on two values part ways: ConversionData belongs to the manager and follows the
    // newest report, while FirstConversionData is static and reads what the first launch stored in
    // the preferences.
    manager = Start();
    EXPECT_EQ(manager->ConversionData().Value().At("af_status").AsString(), "Non-organic");
    EXPECT_EQ(AppsFlyerManager::FirstConversionData().At("af_status").AsString(), "Organic");
    EXPECT_TRUE(AppsFlyerManager::FirstConversionData().At("is_first_launch").AsBool());
    manager = Start();
    // The first launch answered true here; a later launch must answer false, while the stored
    // first report above keeps its true.
    EXPECT_FALSE(manager->ConversionData().Value().At("is_first_launch").AsBool());
    EXPECT_EQ(ProfileFiles::Read(StandIn::JournalFile("AppsFlyer"))->find("dev-secret"), std::string::npos);
}

TEST_F(AttributionBackEnd, AnUnreadableReportIsNoConversionData) {
    auto manager = Start();
    // As on a device whose first report has yet to come.
    Preferences::DeleteKey(AppsFlyerManager::ConversionDataKey);
    // A broken text, an array and an empty text: only a JSON object counts as a report.
    for (const char* unreadable : {"{not json", "[1, 2]", ""}) {
        manager->AppsFlyerObject().onConversionDataSuccess(unreadable);
        // The value received during Start stays in place. The key must also stay absent, or a
        // useless report would take the place reserved for the first one.
        EXPECT_EQ(manager->ConversionData().Value().At("af_status").AsString(), "Organic") << unreadable;
        EXPECT_FALSE(Preferences::HasKey(AppsFlyerManager::ConversionDataKey)) << unreadable;
        ExpectError("The service's answer");
    }
    // The bad reports have not used up that place, so the first readable one is stored.
    manager->AppsFlyerObject().onConversionDataSuccess(R"({"af_status":"Non-organic"})");
    EXPECT_EQ(AppsFlyerManager::FirstConversionData().At("af_status").AsString(), "Non-organic");
}

TEST_F(AttributionBackEnd, ADamagedStoredFirstReportCountsAsNoneAndIsTold) {
    int told = 0;
    for (const char* damaged : {"{\"af_status\": \"Org", "null", "[1,2]", "\"Organic\""}) {
        Preferences::SetString(AppsFlyerManager::ConversionDataKey, damaged);
        // A damaged record reads as an object without members, so callers can look at it without
        // handling an error first.
        EXPECT_TRUE(AppsFlyerManager::FirstConversionData().Members().empty()) << damaged;
        EXPECT_EQ(Logged("while loading AppsFlyerManagerConversionData"), ++told) << damaged;
        // The damaged text is left as it is, unlike the exchange rates' cache, which is rewritten.
        // It is therefore reported again at every read, which the running count above relies on.
        EXPECT_EQ(Preferences::GetString(AppsFlyerManager::ConversionDataKey), damaged);
    }
}

// A consent record that tells of each change, as the ad mediation's record does when it learns one.
class ConsentRecord final : public IPrivacyPolicyDataManager, public IPrivacyPolicyData {
public:
    // One object plays both the manager and its data, so a change made through Set is visible to
    // anyone holding either interface.
    const IPrivacyPolicyData& Data() const override { return *this; }
    const ISafeAction<>& OnAdvertisingIdentifierChanged() const override { return changed; }
    const ISafeAction<>& OnConsentRefused() const override { return refused; }
    bool IsGDPRAccepted() const override { return accepted; }
    const std::string& AdvertisingId() const override { return id; }
    bool TrackingEnabled() const override { return accepted; }

    // The flag is changed before the event is raised, because listeners read it from within their
    // handlers. This record reports a refusal as a change too and never raises `refused`.
    void Set(bool isAccepted) {
        accepted = isAccepted;
        changed.Invoke();
    }

    bool accepted = true;
    std::string id;
    SafeAction<> changed;
    SafeAction<> refused;
};

TEST_F(AttributionBackEnd, FollowsConsentAndSendsEventsAndAdRevenueAsTexts) {
    auto manager = Start();
    ConsentRecord consent;
    manager->Init(consent);
    AppsFlyerAnalyticsManager source(*manager, CommonGameSettingsData{}, {});
    // Values reach this service as texts: the number 2 becomes "2" and an empty value becomes "",
    // with the parameter still sent.
    source.LogEventWithParameter("RetentionDay_1", {{"Empty", AnalyticsValue()}, {"Count", 2}}, true);
    consent.Set(false);
    // The handler runs inside Set, so the service has stopped without a frame in between.
    EXPECT_TRUE(service.IsStopped());
    // Sent while the service is stopped, this event is dropped and not kept for later: it is
    // absent from the list of names below, though consent has returned by then.
    source.LogEventWithParameter("Lost", {}, true);
    consent.Set(true);
    EXPECT_FALSE(service.IsStopped());
    // One ad leaves two traces: the event ad_impression and a separate "ad revenue" entry.
    source.TrackMonetization({.AdPlatform = "LocalAds",
                              .AdSource = "simulated",
                              .AdUnitName = "reward",
                              .AdFormat = "REWARDED",
                              .Value = 0.02,
                              .Currency = "USD",
                              .PlacementType = PlacementType::RewardedVideo});
    EXPECT_THAT(EventNames("AppsFlyer"), ElementsAre("StartAnalytics", "bf_RetentionDay_1", "ad_impression"));
    const Json sent = JournalOf("AppsFlyer", "event")[1].At("given").At("parameters");
    EXPECT_EQ(sent.At("bf_Empty").AsString(), "");
    EXPECT_EQ(sent.At("bf_Count").AsString(), "2");
    const Json revenue = JournalOf("AppsFlyer", "ad revenue").at(0).At("given");
    // The network is a fixed name and does not follow AdPlatform, which is LocalAds here.
    EXPECT_EQ(revenue.At("mediationNetwork").AsString(), "ApplovinMax");
    std::vector<std::string> keys;
    for (const auto& [key, value] : revenue.At("parameters").Members()) keys.push_back(key);
    // Only these four details travel as extra parameters; the platform, the value and the currency
    // are not among them.
    EXPECT_THAT(keys, ElementsAre("ad_source", "ad_unit_name", "ad_format", "ad_placementType"));
    EXPECT_EQ(revenue.At("parameters").At("ad_placementType").AsString(), "RewardedVideo");
    EXPECT_EQ(JournalOf("AppsFlyer", "ad revenue start").size(), 1u);
    EXPECT_GE(Logged("GDPR: AppsFlyer: IsGdprAccepted: False"), 1);
    // Disposed, it no longer follows the record.
    manager->Dispose();
    // The service was running when the manager was disposed. A refusal now raises the event as
    // before, but nobody is left to stop the service.
    consent.Set(false);
    EXPECT_FALSE(service.IsStopped());
}

// The consent record raises no identifier event on a refusal, so the service hears of it through one of its own.
TEST_F(AttributionBackEnd, StopsTrackingAtOnceWhenThePlayerRefusesTheRecordsConsent) {
    auto manager = Start();
    CustomDataManager store;
    PrivacyPolicyDataManager consent(store, Runtime::Get<LocalTrackingConsent>());
    manager->Init(consent);
    // This is the game's own consent record with its tracking question, so accepting is given a
    // few frames to settle.
    consent.SetStatus(true);
    RunFrames(3);
    EXPECT_FALSE(service.IsStopped());
    consent.SetStatus(false);
    // No frames are run between the refusal and this check, on purpose: a refusal has to take
    // effect within the call.
    EXPECT_TRUE(service.IsStopped()) << "still tracking a player who refused";
    consent.SetStatus(true);
    RunFrames(3);
    EXPECT_FALSE(service.IsStopped());
}

TEST_F(AttributionBackEnd, MakesInviteLinksUnderAReservedDomain) {
    auto manager = Start();
    AppsFlyerObject& object = manager->AppsFlyerObject();
    std::vector<std::string> links;
    object.OnInviteLinkGenerated = Bind([&links](const std::string& link) { links.push_back(link); });
    // The space and the slash in the second value would break a link if they were written as they
    // are, so they test the escaping on the way out and the decoding on the way back.
    service.GenerateUserInviteLink({{"CustomSource", "InviteSource"}, {"AppsFlyerUID", "a b/c"}}, object.Receiver());
    RunFrames(2);
    ASSERT_EQ(links.size(), 1u);
    // The host starts with the app id from the settings, and the path is the first invite link id,
    // Ab1.
    EXPECT_TRUE(links[0].starts_with("https://tidewater.onelink.invalid/Ab1?")) << links[0];
    EXPECT_THAT(InviteLinkParameters(links[0]),
                ElementsAre(std::pair<std::string, std::string>{"CustomSource", "InviteSource"},
                            std::pair<std::string, std::string>{"AppsFlyerUID", "a b/c"}));
    // The callback was used up: a later link finds none waiting, and a failure calls the next one with nothing.
    service.GenerateUserInviteLink({}, object.Receiver());
    RunFrames(2);
    // A link was made here as well, but with no callback set nobody was told, so the count stays
    // at one.
    EXPECT_EQ(links.size(), 1u);
    object.OnInviteLinkGenerated = Bind([&links](const std::string& link) { links.push_back("failed:" + link); });
    service.SetMode(StandIn::Mode::Failing);
    service.GenerateUserInviteLink({}, object.Receiver());
    RunFrames(2);
    // The failure arrives as an empty text, which leaves the bare prefix "failed:". The wildcard
    // stands for the first link, already checked above.
    EXPECT_THAT(links, ElementsAre(testing::_, "failed:"));
    ExpectError("onInviteLinkGeneratedFailure");
    // An install through the link carries its parameters in the conversion data.
    service.SetMode(StandIn::Mode::Working);
    // The install is scripted with the link made earlier, so the whole way is covered: parameters
    // into a link, and out of it into the next launch's conversion data, with "a b/c" intact.
    service.ScriptInstallThrough(links[0]);
    manager = Start();
    EXPECT_EQ(manager->ConversionData().Value().At("CustomSource").AsString(), "InviteSource");
    EXPECT_EQ(manager->ConversionData().Value().At("AppsFlyerUID").AsString(), "a b/c");
}

TEST_F(AttributionBackEnd, RegistersForUninstallsWithoutLoggingTheToken) {
    auto manager = Start();
    AppsFlyerObject& object = manager->AppsFlyerObject();
    // An empty token is ignored, so only the second call leaves an entry in the journal.
    object.RegisterUninstall("");
    object.RegisterUninstall("device-token-1");
    EXPECT_EQ(JournalOf("AppsFlyer", "uninstall token").size(), 1u);
    service.SetMode(StandIn::Mode::Failing);
    object.RegisterUninstall("device-token-2");
    // The error tells the token's length in place of its text: "device-token-2" has 14 characters.
    ExpectError("a token of 14 characters");
    // Searching for the part that both tokens share covers the successful call and the failed one
    // together.
    EXPECT_EQ(Logged("device-token"), 0);
}

// The running game ----------------------------------------------------------------------------------------------

class BackEndsInGame : public GameTest {};

TEST_F(BackEndsInGame, EachStartsWithStartAnalyticsAndNamesEventsItsOwnWay) {
    StartGame();
    // Going away is what raises the pause event, and a single absence must produce exactly one in
    // each back end.
    driver.Away(30);
    // DeltaDNA's queue drains one event a frame after the return.
    driver.Wait(5);
    const std::pair<const char*, const char*> services[] = {{"CloudAnalytics", "bf_ApplicationPause"},
                                                            {"EngineAnalytics", "bf_ApplicationPause"},
                                                            {"DeltaDNA", "bf_ApplicationPause"},
                                                            {"Amplitude", "ApplicationPause"},
                                                            {"AppsFlyer", "bf_ApplicationPause"}};
    for (const auto& [service, pause] : services) {
        const std::vector<std::string> names = EventNames(service);
        ASSERT_FALSE(names.empty()) << service;
        // Each service must see the start first, even those that had events waiting from before
        // they were ready.
        EXPECT_EQ(names.front(), "StartAnalytics") << service;
        EXPECT_EQ(std::ranges::count(names, pause), 1) << service;
    }
    // "loading started" goes to the engine's service and DeltaDNA, in their joined capitalised words.
    for (const char* service : {"EngineAnalytics", "DeltaDNA"}) {
        EXPECT_EQ(std::ranges::count(EventNames(service), "bf_LoadingStarted"), 1) << service;
    }
    // The launch downloads the rates once; coming back on the same day does not ask again.
    EXPECT_EQ(JournalOf("ExchangeRates", "get").size(), 1u);
}

TEST_F(BackEndsInGame, AReturnOnTheNextDayReachesTheCloudBackEndAndAttribution) {
    StartGame();
    // The argument is in seconds, so the game starts again one full day later, which makes the
    // player's first day of retention.
    RestartGame(24 * 3600);
    for (const char* service : {"CloudAnalytics", "AppsFlyer"}) {
        EXPECT_EQ(std::ranges::count(EventNames(service), "bf_RetentionDay_1"), 1) << service;
    }
    // DeltaDNA is left out of the retention events, so its absence is checked as firmly as the
    // presence in the other two.
    EXPECT_EQ(std::ranges::count(EventNames("DeltaDNA"), "bf_RetentionDay_1"), 0);
    // A new day also refreshes the exchange rates, once.
    EXPECT_EQ(JournalOf("ExchangeRates", "get").size(), 2u);
}

TEST_F(BackEndsInGame, APurchaseReachesEveryBackEndThatTakesPurchases) {
    StartGame();
    // The store starts in its own time, and buying has to wait until it is ready.
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().registry.PurchaseManager->IsInitialized(); }));
    std::vector<bool> answers;
    Game().registry.PurchaseManager->BuyProductId(
        "com.brightfold.tidewater_coins_4",
        Bind([&answers](bool success, const ICommonProductData*) { answers.push_back(success); }));
    // Gives the store's dialog time to open; the next line can only answer one that is there.
    driver.Wait(0.5);
    ASSERT_TRUE(Runtime::Get<LocalStore>().AnswerDialog(true));
    driver.Wait(1);
    // The callback must have come exactly once, and with success. The checks below have no meaning
    // if the purchase did not go through.
    ASSERT_THAT(answers, ElementsAre(true));
    // The shipped rates give the store's dollars a rate of 1.
    const std::vector<Json> revenue = JournalOf("Amplitude", "revenue");
    ASSERT_EQ(revenue.size(), 1u);
    // Divided by a rate of 1, the price in the base currency equals the price paid.
    EXPECT_DOUBLE_EQ(revenue[0].At("given").At("price").AsDouble(), 4.99);
    for (const char* service : {"DeltaDNA", "EngineAnalytics"}) {
        const std::vector<Json> transactions = JournalOf(service, "transaction");
        ASSERT_EQ(transactions.size(), 1u) << service;
        EXPECT_EQ(transactions[0].At("given").At("productsSpent").At("realCurrencyAmount").AsInt(), 499) << service;
    }
    // The cloud back end saw the same purchase and, as in its own test, records no transaction for
    // it.
    EXPECT_THAT(JournalOf("CloudAnalytics", "transaction"), IsEmpty());
}

}  // namespace
}  // namespace Tidewater
