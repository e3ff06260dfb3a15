/*
 * Runs purchases against the local store, from the request through the store's dialog to the
 * record, the announcement and the answer. The base fixture builds services, record, analytics and
 * manager for one launch and can take them down and build them again to play a restart. A test
 * makes a request, sets the store's mode or answers its dialog, then runs frames so that the
 * result can travel back. What was heard collects in lists owned by the fixture, which outlive a
 * relaunch. A second fixture puts pack buttons on a canvas over the same layer and logs their
 * callbacks in order.
 */
#include "core/saves/data_manager.h"
#include "core/settings/device_settings.h"
#include "monetization/purchases/pack_item.h"
#include "monetization/purchases/platform_purchase_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "services/analytics/analytics_manager.h"
#include "support/touch_test.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kTea = "com.brightfold.tidewater_lucky_pack";
constexpr std::string_view kCake = "com.brightfold.tidewater_comfort_pack";

// Finishes inside Initialize, so a launch is not held up by platform services and the store's mode
// decides when the manager becomes ready.
struct ReadyServices final : CommonManager {
    ReadyServices() : CommonManager("ReadyServices") {}
    AsyncResult<bool> Initialize() override {
        CompleteInitialize();
        return FinishedWith(true);
    }
};

struct Shelf final : IPurchaseSupportable {
    explicit Shelf(std::vector<CommonProductData> products) : products(std::move(products)) {}
    std::vector<CommonProductData> GetProducts() const override { return products; }
    std::vector<CommonProductData> products;
};

// One launch of the purchase layer over the local store, with a catalogue of two packs and one product the store
// does not sell.
class Purchases : public TouchTest {
protected:
    Purchases() { Launch(); }
    // Landing here takes the manager down before the members it was built from are destroyed.
    ~Purchases() override { Land(); }

    void Launch() {
        services.emplace();
        services->Initialize();
        data.emplace();
        analytics.emplace(AnalyticsManager::Sources{});
        analytics->OnLogAppEvent().Subscribe(
            Bind([this](const AnalyticsEvent& event) { events.push_back(event.name); }));
        // The manager comes last because its services are filled from the objects above, which
        // have to exist by then.
        manager.emplace(PlatformPurchaseManager::Services{.store = Store(),
                                                          .platformServices = *services,
                                                          .dataManager = *data,
                                                          .analytics = *analytics,
                                                          .products = products});
        // Subscribed before the first frame runs, so a purchase left over from an earlier launch
        // is heard as well.
        manager->OnProcessPurchase().Subscribe(
            Bind([this](const ICommonProductData& entry) { announced.push_back(entry.ProductId); }));
        manager->CallOnUnansweredPurchase(Bind([this](const ICommonProductData& entry) {
            unanswered.push_back(entry.ProductId);
            return true;
        }));
        // Two frames give a working store time to report ready; with a stalled or failing one the
        // launch ends with the manager not initialized.
        RunFrames(2);
    }
    void Land() {
        // Taken down in the reverse order of Launch, the manager first, while everything it was
        // given is still alive. The check lets Land run when nothing is launched.
        if (manager) manager->Dispose();
        manager.reset();
        analytics.reset();
        data.reset();
        services.reset();
    }
    void Relaunch() {
        Land();
        // The old objects must be gone before the restart and the new ones made after it. Without
        // frames in between, anything the store had not yet delivered stays undelivered.
        Restart();
        Launch();
    }

    // Asked of the runtime at each use, so no reference to the store is kept across a restart.
    static LocalStore& Store() { return Runtime::Get<LocalStore>(); }

    void Buy(std::string_view productId) {
        manager->BuyProductId(
            std::string(productId), Bind([this](bool success, const ICommonProductData* product) {
                // An answer reads "true" and the product's id, or "false none" when no product
                // comes with it, so one list shows both the result and whose it was.
                answers.push_back(std::string(success ? "true " : "false ") + (product ? product->ProductId : "none"));
            }));
    }
    std::vector<std::string> Recorded() const {
        std::vector<std::string> ids;
        // Id and transaction are joined by one space; a test that needs the transaction alone cuts
        // off the id's length plus one.
        for (const auto& item : data->Data().PurchaseItems()) ids.push_back(item.ProductID + " " + item.TransactionID);
        return ids;
    }
    int Journaled(std::string_view what) const {
        // A journal that does not exist yet reads as empty and counts as 0.
        const std::string journal = ProfileFiles::Read(StandIn::JournalFile("Store")).value_or("");
        int count = 0;
        // The quotes are part of the search, so "paid" does not match a longer word that contains
        // it. Moving one character past each hit keeps the loop from finding the same entry again.
        for (size_t at = 0; (at = journal.find(Format("\"what\":\"{0}\"", what), at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    // Four entries but three ids: the lucky pack stands on both shelves, with a different type on
    // the second, so that a test can tell which entry the catalogue kept.
    PurchaseProductsData products{{std::make_shared<Shelf>(std::vector<CommonProductData>{
                                       {std::string(kTea), CustomProductType::Consumable},
                                       {std::string(kCake), CustomProductType::Consumable},
                                       {"com.brightfold.tidewater_unknown", CustomProductType::Consumable}}),
                                   std::make_shared<Shelf>(std::vector<CommonProductData>{
                                       {std::string(kTea), CustomProductType::NonConsumable}})}};
    std::optional<ReadyServices> services;
    std::optional<PurchaseDataManager> data;
    std::optional<AnalyticsManager> analytics;
    std::optional<PlatformPurchaseManager> manager;
    std::vector<std::string> answers;
    std::vector<std::string> announced;
    // Purchases new to the record that no request waited for.
    std::vector<std::string> unanswered;
    std::vector<std::string> events;
};

TEST_F(Purchases, ABoughtPackIsPaidOnceRecordedOnceAnnouncedAndAnswered) {
    ASSERT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetProductPriceAndSymbolById(std::string(kTea)), "$1.99");
    EXPECT_EQ(manager->GetProductPriceAndSymbolById("com.brightfold.tidewater_unknown"), "?.??$");
    Buy(kTea);
    RunFrames(2);
    ASSERT_NE(Store().Dialog(), nullptr) << "the store asks the player";
    // While the dialog is open the request stays unanswered; the answer follows the player's
    // decision.
    EXPECT_THAT(answers, IsEmpty());
    Store().AnswerDialog(true);
    RunFrames(4);
    EXPECT_THAT(answers, ElementsAre("true " + std::string(kTea)));
    EXPECT_THAT(announced, ElementsAre(kTea));
    EXPECT_THAT(unanswered, IsEmpty()) << "its request pays out";
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_TRUE(manager->IsProductBought(std::string(kTea)));
    EXPECT_TRUE(manager->HasAnyBoughtProduct());
    EXPECT_EQ(std::ranges::count(events, "Purchase"), 1);
    EXPECT_EQ(Logged("TrackPurchase: PASS"), 1);
    EXPECT_EQ(Journaled("paid"), 1);
    EXPECT_EQ(Journaled("finished"), 1);
    EXPECT_EQ(Store().UnfinishedCount(), 0);
    // Looks for the transaction in the saved text and not just in memory, so a record that was
    // never written out would fail here.
    EXPECT_NE(Preferences::GetString("PurchaseDataManager").find(Recorded()[0].substr(kTea.size() + 1)),
              std::string::npos);
}

TEST_F(Purchases, TheStoresSheetSpeaksTheDevicesLanguageAndSaysItIsSimulated) {
    options.language = "fr";
    // The language is an option of the device, so it takes a restart before the store's sheet is
    // built with it.
    Relaunch();
    Buy(kTea);
    RunFrames(2);
    ASSERT_NE(Store().Dialog(), nullptr);
    EXPECT_EQ(Store().Dialog()->Require<Label>("ProductTitle").Text(), "Lot de la chance (simulated)");
    EXPECT_EQ(Store().Dialog()->Require<Label>("Buy/Label").Text(), "Acheter");
    Store().AnswerDialog(false);
}

TEST_F(Purchases, EveryRefusalAnswersFalseAndChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string_view product;
    } cases[] = {
        {"cancelled in the dialog", [] {}, kTea},
        {"declined", [] { Store().SetMode(StandIn::Mode::Cancelling); }, kTea},
        {"payment failed", [] { Store().SetMode(StandIn::Mode::Failing); }, kTea},
        {"offline", [] { Store().SetMode(StandIn::Mode::Offline); }, kTea},
        {"not sold by the store", [] {}, "com.brightfold.tidewater_unknown"},
    };
    for (const auto& c : cases) {
        answers.clear();
        // The mode set by the case before would otherwise carry over, just as its answer would
        // without the clearing above.
        Store().SetMode(StandIn::Mode::Working);
        c.arrange();
        Buy(c.product);
        RunFrames(2);
        // Decides the first case, where the store works normally and the refusal is the player's
        // own.
        Store().AnswerDialog(false);
        RunFrames(2);
        EXPECT_THAT(answers, ElementsAre("false none")) << c.name;
    }
    // Checked after the loop, so none of the five refusals may have left a record, an announcement
    // or a payment behind.
    EXPECT_THAT(Recorded(), IsEmpty());
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(manager->HasAnyBoughtProduct());
    EXPECT_EQ(Journaled("paid"), 0);
}

TEST_F(Purchases, AStalledStoreAnswersOnceItMovesOn) {
    Store().SetMode(StandIn::Mode::Stalled);
    Buy(kTea);
    RunSeconds(5);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Store().Dialog(), nullptr);
    // The request is held, not dropped: it was made while the store stalled and is settled by the
    // mode that follows, here as a refusal.
    Store().SetMode(StandIn::Mode::Cancelling);
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("false none"));
}

TEST_F(Purchases, ARedeliveredPurchaseOfAnotherProductLeavesThePendingRequestOpen) {
    Buy(kTea);
    RunFrames(2);
    Store().AnswerDialog(true);
    RunFrames(4);
    Buy(kCake);
    RunFrames(2);
    ASSERT_NE(Store().Dialog(), nullptr);
    // The tea is delivered a second time while the cake waits for its dialog. A manager that gave
    // any delivery to the open request would answer the cake with the tea.
    ASSERT_TRUE(Store().Redeliver(std::string(kTea)));
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("true " + std::string(kTea))) << "the cake's request is still open";
    // Announcing happens per delivery and recording per transaction, so a listener to the
    // announcement has to expect the same purchase twice.
    EXPECT_THAT(announced, ElementsAre(kTea, kTea));
    EXPECT_EQ(Recorded().size(), 1u) << "the same transaction is recorded once";
    EXPECT_THAT(unanswered, IsEmpty()) << "paid out already";
    EXPECT_EQ(Logged("TrackPurchase: PASS"), 1) << "not tracked without its request";
    Store().AnswerDialog(true);
    RunFrames(4);
    EXPECT_THAT(answers, ElementsAre("true " + std::string(kTea), "true " + std::string(kCake)));
    EXPECT_EQ(Recorded().size(), 2u);
}

TEST_F(Purchases, APurchaseKilledBetweenPaymentAndRecordIsDeliveredAtTheNextStartAndPaidOnce) {
    Buy(kTea);
    RunFrames(2);
    // The payment is journaled as soon as the dialog is answered. No frame runs before the
    // relaunch, so the manager of this launch does not hear of it.
    Store().AnswerDialog(true);
    // Paid, and the game dies before the store could deliver.
    Relaunch();
    RunFrames(4);
    EXPECT_EQ(Recorded().size(), 1u);
    EXPECT_THAT(announced, ElementsAre(kTea));
    EXPECT_THAT(answers, IsEmpty()) << "nobody asked in this run";
    EXPECT_THAT(unanswered, ElementsAre(kTea)) << "for its seller to pay out";
    // The analytics event belongs to an answered request, and the new launch has none, so the
    // delivery is recorded without it.
    EXPECT_EQ(std::ranges::count(events, "Purchase"), 0);
    EXPECT_EQ(Journaled("paid"), 1);
    EXPECT_EQ(Store().UnfinishedCount(), 0);
    Relaunch();
    RunFrames(4);
    EXPECT_EQ(Recorded().size(), 1u) << "delivered once only";
    // The list spans all launches of the test, so a single entry means that the third launch
    // delivered nothing more.
    EXPECT_THAT(unanswered, ElementsAre(kTea));
}

TEST_F(Purchases, AProductOutsideTheCatalogueIsLoggedAndIgnored) {
    const StoreProduct stray{.definition = {.id = "com.elsewhere.tea", .storeSpecificId = "com.elsewhere.tea"},
                             .receipt = "{}",
                             .transactionID = "T1"};
    // A request is open when the stray purchase comes in, so the test would also notice the tea
    // being recorded or announced by mistake.
    Buy(kTea);
    // Complete is returned even for an ignored product, which reports it to the store as
    // processed.
    EXPECT_EQ(manager->ProcessPurchase(stray), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Logged("an unknown product is ignored"), 1);
    EXPECT_THAT(Recorded(), IsEmpty());
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Purchases, TheCatalogueKeepsTheFirstEntryOfAnId) {
    ASSERT_EQ(manager->Catalogue().size(), 3u);
    // Consumable is the type on the first shelf; the later entry of the same id says NonConsumable
    // and is dropped.
    EXPECT_EQ(manager->GetCommonProductData(std::string(kTea))->ProductType, CustomProductType::Consumable);
    EXPECT_EQ(manager->GetCommonProductData("com.brightfold.tidewater_nothing"), nullptr);
}

TEST_F(Purchases, PricesOfWhatTheStoreDoesNotSellFallBack) {
    const std::string unknown = "com.brightfold.tidewater_unknown";
    // A Decimal is given as its digits and the number of decimals: {67, 2} is 0.67 and {199, 2} is
    // 1.99.
    EXPECT_EQ(manager->GetProductPriceById(unknown), (Decimal{67, 2}));
    EXPECT_EQ(manager->GetProductISOCurrencyCodeById(unknown), "USD");
    EXPECT_EQ(manager->GetProductFakePrice(unknown, {50, 0}), "?.??$");
    EXPECT_EQ(manager->GetProductPriceById(std::string(kTea)), (Decimal{199, 2}));
    // The percentage is added to the real price: 1.99 plus 100% is 3.98, and the last digit then
    // becomes 9, giving 3.99.
    EXPECT_EQ(manager->GetProductFakePrice(std::string(kTea), {100, 0}), "$3.99");
}

// The raised price keeps the currency's own decimals and its last digit turns to 9: 4.99 plus 25%
// is 6.2375 and reads 6,29, while 120 yen plus 50% is 180 and reads 189. A code without a symbol,
// like XTS, leaves the bare number.
TEST_F(Purchases, AFakePriceEndsInANineWhereverTheSymbolStands) {
    for (auto [price, code, percent, expected] : {
             std::tuple{Decimal{99, 2}, "USD", Decimal{100, 0}, "$1.99"},
             {Decimal{99, 2}, "EUR", Decimal{100, 0}, "1,99 €"},
             {Decimal{499, 2}, "EUR", Decimal{25, 0}, "6,29 €"},
             {Decimal{120, 0}, "JPY", Decimal{50, 0}, "¥189"},
             {Decimal{99, 2}, "XTS", Decimal{100, 0}, "1.99"},
         }) {
        EXPECT_EQ(PlatformPurchaseManager::FakePriceText(price, percent, code), expected) << code;
    }
}

TEST_F(Purchases, WithoutTheStoreEveryRequestFailsAtOnce) {
    Land();
    // The mode is set between landing and launching, so the store already refuses when the manager
    // first asks it to start.
    Store().SetMode(StandIn::Mode::Failing);
    Launch();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_EQ(Logged("OnInitializeFailed InitializationFailureReason: PurchasingUnavailable"), 1);
    Buy(kTea);
    // No frame has run since the request: without a store the answer comes inside the call itself.
    EXPECT_THAT(answers, ElementsAre("false none"));
    manager->RestorePurchases(
        Bind([this](bool result) { answers.push_back(result ? "restore true" : "restore false"); }));
    EXPECT_EQ(answers.back(), "restore false");
    Store().SetMode(StandIn::Mode::Working);
    // The call returns the state as it is now and sets off another attempt, which succeeds two
    // frames later because the store works again.
    EXPECT_FALSE(manager->CheckInitialized()) << "it tries again";
    RunFrames(2);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(Purchases, CallOnInitRunsAtOnceWhenTheStoreIsReady) {
    int runs = 0;
    manager->CallOnInit(Bind([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

// Adds real buttons to the launched purchase layer. The calls list mixes the loader and result
// callbacks of all buttons under their names, so the tests can check their order.
class PackButtons : public Purchases {
protected:
    PackButtons() { sound.Init(deviceSettings); }

    PackItem& Button(std::string_view productId, std::string name) {
        auto& item = Instantiate<PackItem>("Widgets/PackButton", &canvas);
        item.GetNode().SetName(name);
        // Spreads the buttons 300 apart by the number of children, so that a tap meets the one
        // meant: with one child the height is -300, with two it is 0.
        item.GetNode().SetAnchoredPosition({0, 300.f * static_cast<float>(canvas.Children().size()) - 600});
        item.Init(sound, *manager, manager->GetCommonProductData(std::string(productId)),
                  Bind([this, name](bool success, const ICommonProductData* product) {
                      calls.push_back(name + (success ? " bought " + product->ProductId : " failed"));
                  }),
                  Bind([this, name](bool shown) { calls.push_back(name + (shown ? " loader on" : " loader off")); }));
        // A button takes no click in its first 300 ms.
        RunSeconds(0.4);
        return item;
    }
    static bool ShowsLoader(const PackItem& item) { return item.GetNode().Require("Loader").IsActiveSelf(); }
    static std::string Price(const PackItem& item) { return item.GetNode().Require<Label>("Label").Text(); }
    void Press(const PackItem& item) {
        Tap(item.GetNode());
        RunSeconds(0.4);
    }

    bool Clicking() { return sound.IsSfxPlaying(SfxText::ButtonClick); }

    DataManager saves;
    // Built from saves, so it must stay declared after it: members are initialized in the order of
    // their declaration.
    DeviceSettingsDataManager deviceSettings{saves};
    SoundManager& sound = Node::Create("Sound").AddComponent<SoundManager>();
    std::vector<std::string> calls;
};

TEST_F(PackButtons, ShowTheirLoaderUntilTheStoreIsReadyAndThenThePriceWithoutAnotherCall) {
    Land();
    Store().SetMode(StandIn::Mode::Stalled);
    Launch();
    PackItem& tea = Button(kTea, "Tea");
    PackItem& gone = Button(kTea, "Gone");
    // Disposed while the store is still stalled, so its loader is on and has to stay so when the
    // other button changes.
    gone.Dispose();
    EXPECT_TRUE(ShowsLoader(tea));
    EXPECT_FALSE(tea.GetNode().Require("Label").IsActiveSelf());
    Press(tea);
    EXPECT_THAT(calls, IsEmpty()) << "a press is ignored while the store is not ready";
    Store().SetMode(StandIn::Mode::Working);
    RunFrames(3);
    EXPECT_FALSE(ShowsLoader(tea));
    EXPECT_EQ(Price(tea), "$1.99");
    EXPECT_TRUE(ShowsLoader(gone)) << "a disposed button no longer follows the store";
}

TEST_F(PackButtons, LetOnePurchaseRunAtATimeInTheWholeGame) {
    PackItem& tea = Button(kTea, "Tea");
    PackItem& cake = Button(kCake, "Cake");
    Press(tea);
    // Both later presses fall into the tea's purchase. They are neither logged nor sent to the
    // store, which is why a single loader call and a single journal entry remain.
    Press(cake);
    Press(tea);
    EXPECT_THAT(calls, ElementsAre("Tea loader on"));
    EXPECT_EQ(Journaled("purchase"), 1);
    ASSERT_TRUE(Store().AnswerDialog(true));
    RunFrames(4);
    // The loader goes off before the result is reported, so a screen hears of the purchase with
    // its loader already hidden.
    EXPECT_THAT(calls, ElementsAre("Tea loader on", "Tea loader off", "Tea bought " + std::string(kTea)));
    calls.clear();
    Press(cake);
    // A refusal has to free the buttons just as a success does, and it follows the same order of
    // callbacks.
    Store().AnswerDialog(false);
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("Cake loader on", "Cake loader off", "Cake failed"));
    EXPECT_EQ(Recorded().size(), 1u);
}

// The click sounds before the screen hears of the purchase, and a press that buys nothing is silent.
TEST_F(PackButtons, ClickOnlyOnAPressThatStartsAPurchase) {
    PackItem& tea = Button(kTea, "Tea");
    PackItem& cake = Button(kCake, "Cake");
    // The second Init replaces the callbacks with one that asks, at the moment the loader goes on,
    // whether the click is already playing.
    tea.Init(sound, *manager, manager->GetCommonProductData(std::string(kTea)), {},
             Bind([this](bool shown) { calls.push_back(shown && Clicking() ? "clicked, loader on" : "loader"); }));
    Tap(tea.GetNode());
    EXPECT_TRUE(Clicking());
    EXPECT_THAT(calls, ElementsAre("clicked, loader on"));
    // Waits out the whole clip, so that a sound heard after the next press could only come from
    // that press.
    RunSeconds(sound.GetClipDuration(SfxText::ButtonClick) + 0.2);
    ASSERT_FALSE(Clicking());
    // Pressed straight, under the store's dialog.
    cake.GetNode().Require<Platform::Button>().Click();
    EXPECT_FALSE(Clicking()) << "refused while the tea is being bought";
    EXPECT_THAT(calls, ElementsAre("clicked, loader on"));
}

TEST_F(PackButtons, FreeTheGameForTheNextPurchaseEvenWhenTheirScreenClosedMeanwhile) {
    PackItem& tea = Button(kTea, "Tea");
    Press(tea);
    // The button goes while its purchase runs. The flag for a running purchase is shared by all
    // buttons, so left set it would block the cake too.
    tea.GetNode().Destroy();
    Store().AnswerDialog(true);
    RunFrames(4);
    EXPECT_FALSE(PackItem::IsBuyOnProcess());
    EXPECT_EQ(Recorded().size(), 1u) << "bought all the same";
    PackItem& cake = Button(kCake, "Cake");
    Press(cake);
    // The tea's callbacks still arrive after its node is destroyed, so whoever passes them must
    // keep what they capture alive until the answer.
    EXPECT_THAT(calls,
                ElementsAre("Tea loader on", "Tea loader off", "Tea bought " + std::string(kTea), "Cake loader on"));
}

TEST_F(PackButtons, OfAProductTheStoreDoesNotOfferReadTheDefaultAndFailAtOnce) {
    PackItem& stray = Button("com.brightfold.tidewater_unknown", "Stray");
    EXPECT_EQ(Price(stray), "?.??$");
    // The refusal comes without any dialog being answered, yet the loader still goes on and off,
    // so the callbacks stay paired.
    Press(stray);
    EXPECT_THAT(calls, ElementsAre("Stray loader on", "Stray loader off", "Stray failed"));
    EXPECT_FALSE(PackItem::IsBuyOnProcess());
}

TEST_F(PackButtons, WithADiscountShowTheFormerPriceOnlyWhenActiveAndAboveZero) {
    // Zero percent hides the former price even when active, and 50 percent hides it when inactive;
    // both conditions are needed.
    for (auto [percent, isActive, shown] : {std::tuple{0.f, true, false}, {50.f, false, false}, {50.f, true, true}}) {
        auto& item = Instantiate<DiscountPackItem>("Widgets/DiscountPackButton", &canvas);
        item.Init(sound, *manager, manager->GetCommonProductData(std::string(kTea)), {}, {}, percent, isActive);
        const Node& former = item.GetNode().Require("OriginalPrice");
        EXPECT_EQ(former.IsActiveSelf(), shown) << percent << " " << isActive;
        // 1.99 plus 50% is 2.985, shown as $2.99. At zero percent the former price equals the real
        // one.
        EXPECT_EQ(former.Require<Label>("Label").Text(), percent > 0 ? "$2.99" : "$1.99") << "set even when hidden";
        EXPECT_EQ(Price(item), "$1.99");
    }
}

TEST(PurchaseRecord, ADateIsKeptAsItsTickText) {
    const PurchaseDataSaveFormat saved{.PurchaseItems = {{"tea", "T1", "638254399980000000"}}};
    const PurchaseData data(saved);
    // Ticks of this size are beyond the range in which a double holds each whole number, so
    // keeping them as text brings back the exact date.
    EXPECT_EQ(data.PurchaseItems()[0].Date.Ticks(), 638254399980000000);
    EXPECT_TRUE(data.HasAnyPurchase().Value());
    EXPECT_EQ(data.ToSaveFormat().PurchaseItems[0].Date, "638254399980000000");
    EXPECT_EQ(data.GetLastPurchaseDate().Ticks(), 638254399980000000);
}

TEST_F(Purchases, ReceiptsAndTransactionsKeepTheirTokensOutOfTheirTexts) {
    // The receipt is JSON whose Payload is JSON text again, so the Google part takes a second
    // parse to reach its json field. That field keeps the token for code that needs it, while the
    // ToString texts leave it out.
    const CustomTransactionData transaction{
        .Receipt =
            R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{\"json\":\"SECRET-TOKEN\",\"signature\":\"SIG\"}"})",
        .ProductId = "tea",
        .TransactionID = "T1"};
    EXPECT_EQ(transaction.ToString().find("SECRET"), std::string::npos);
    const TransactionReceipt receipt = transaction.GetTransactionReceipt();
    EXPECT_EQ(receipt.Store, "GooglePlay");
    EXPECT_EQ(receipt.ToString().find("SECRET"), std::string::npos);
    const GooglePlayReceipt google = transaction.GetGooglePlayReceipt();
    EXPECT_EQ(google.json, "SECRET-TOKEN");
    EXPECT_EQ(google.ToString().find("SECRET"), std::string::npos);
    // The stored level counts from zero and is shown one higher: level 2 with an amount of 1 reads
    // "Hammer3 -> 1".
    EXPECT_EQ((UnitItemTransactionRewardData{"Hammer", 2, 1}).ToString(), "Hammer3 -> 1");
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

TEST_F(Purchases, OnlyReceiptsOfStoresWhoseSubscriptionsCanBeReadAreTaken) {
    // Wraps the purchase text twice, as text inside the payload and the payload as text inside the
    // receipt, which is the nesting the check has to undo.
    const auto google = [](std::string_view json) {
        Json payload = Json::Object();
        payload.Set("json", std::string(json));
        Json receipt = Json::Object();
        receipt.Set("Store", "GooglePlay");
        receipt.Set("Payload", payload.Dump());
        return receipt.Dump();
    };
    // Amazon and Apple receipts are taken whatever their payload holds. A Google one needs a
    // developerPayload with both trial fields, even if they are false; other stores and broken
    // text are refused.
    for (auto [receipt, taken] : {
             std::pair{std::string(R"({"Store":"AmazonApps","Payload":"not read"})"), true},
             {std::string(R"({"Store":"AppleAppStore","Payload":""})"), true},
             {std::string(R"({"Store":"Local","TransactionID":"T","Payload":"{}"})"), false},
             {std::string(R"({"Store":"GooglePlay"})"), false},
             {google(R"({"orderId":"1"})"), false},
             {google(R"({"developerPayload":"{\"is_free_trial\":false}"})"), false},
             {google(R"({"developerPayload":"{\"is_free_trial\":false,\"has_introductory_price_trial\":false}"})"),
              true},
             {std::string("not json"), false},
         }) {
        EXPECT_EQ(manager->SubscriptionManager().CheckIfProductIsAvailableForSubscriptionManager(receipt), taken)
            << receipt;
    }
}

TEST_F(Purchases, AtTheStoresStartASubscriptionItCannotConfirmIsRemoved) {
    // One item has information that cannot be parsed, the other can be read but has no
    // subscription in the store. The check removes the second and keeps the first, since
    // unreadable data proves nothing about it.
    data->AddSubscriptionItemData({.ProductId = "com.brightfold.tidewater_club", .InformationData = "not json"});
    data->AddSubscriptionItemData(
        {.ProductId = "com.brightfold.tidewater_pass",
         .InformationData = ToJsonText(CustomProductItem{"{}", "com.brightfold.tidewater_pass", "T1"})});
    const_cast<PlatformSubscriptionManager&>(manager->SubscriptionManager()).CheckSubscriptionInfo();
    ASSERT_EQ(data->Data().SubscriptionItems().size(), 1u) << "the store reports none of the readable one";
    EXPECT_EQ(data->Data().SubscriptionItems()[0].ProductId, "com.brightfold.tidewater_club")
        << "one that cannot be read stays";
}

}  // namespace
}  // namespace Tidewater

namespace Tidewater {
namespace {

TEST_F(Purchases, RestoringAnswersFalseOnAndroidAndTrueOnIosOnceTheStoreAnswers) {
    std::vector<bool> results;
    manager->RestorePurchases(Bind([&results](bool result) { results.push_back(result); }));
    // On Android the answer comes within the call, before any frame runs.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Logged("RestorePurchases FAIL. Not supported on this platform. Current = Android"), 1);
    Land();
    // The platform must change before the restart for the next launch to run as iOS.
    options.platform = DevicePlatform::IOS;
    Restart();
    Launch();
    manager->RestorePurchases(Bind([&results](bool result) { results.push_back(result); }));
    EXPECT_THAT(results, ElementsAre(false)) << "the store answers on a later frame";
    RunFrames(2);
    // The first false is still from Android, as the list spans both launches; iOS added the true.
    EXPECT_THAT(results, ElementsAre(false, true));
    // The journal outlives the restart, so a count of one also shows that the Android call did not
    // reach the store.
    EXPECT_EQ(Journaled("restore"), 1);
}

}  // namespace
}  // namespace Tidewater
