// The offer level that prices the smart offers, and the pauses of the sequential cell between its offers.
#include "config/remote/remote_config_data_manager.h"
#include "core/saves/data_manager.h"
#include "driver/game_test.h"
#include "offers/special/special_offers_data_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

using Type = SpecialOfferType;
constexpr double kHour = 3600;

class OfferLevel : public RuntimeTest {
protected:
    explicit OfferLevel(const char* scenario) {
        SetRemoteValues(remote, {{"SmartOfferType_AbScenario", scenario}});
        items.Init(remote.Data());
    }
    int Level() const { return data.Data().CurrentOfferLevel; }
    // An offer of the sequential cell starts, and is recorded as its current one.
    void Start(Type type) {
        type == Type::Generator ? data.SetNextGeneratorOffer() : data.SetNextActiveTaskOffer(1);
        data.ChangeOfferCellData(0, type);
    }

    // The first offer of the cell follows no purchase and no skipped offer: only A takes a level off for it.
    int FirstOfferAt(int level) {
        data.ChangeOfferPriceLevelValue(level);
        Start(Type::Generator);
        return data.GetOfferDataByType(Type::Generator).OffersPricePoint;
    }
    // Bought from the third pack at level 3, the next offer starts at the top level; left unbought after that, the
    // skipped count is 2 and the one after goes a level down under either scenario.
    void BoughtThenSkipped() {
        Start(Type::Generator);
        data.ChangeOfferPriceLevelValue(3 - data.Data().CurrentOfferLevel);
        data.OnOfferBought(Type::Generator, 2, 0);
        data.SetOfferCellDelay(0);
        Start(Type::ActiveTask);
        EXPECT_EQ(data.GetOfferDataByType(Type::ActiveTask).OffersPricePoint, 4) << "3 + 2, at most 4";
        data.SetOfferCellDelay(0);
        EXPECT_EQ(data.GetOfferCellData(0).SkippedOffersCount, 2);
        Start(Type::Generator);
        EXPECT_EQ(data.GetOfferDataByType(Type::Generator).OffersPricePoint, 3);
    }

    DataManager store;
    RemoteConfigDataManager remote;
    OfferItemsDataContainer items = OfferItemsDataContainer::Load();
    SmartOffersDataContainer smart = SmartOffersDataContainer::Load();
    SpecialOffersDataManager data{items, remote.Data(), store, smart};
};

struct OfferLevelA : OfferLevel {
    OfferLevelA() : OfferLevel("A") {}
};
struct OfferLevelB : OfferLevel {
    OfferLevelB() : OfferLevel("B") {}
};

TEST_F(OfferLevelA, FollowsWhatWasBoughtAndFallsWhenNothingWas) {
    EXPECT_EQ(FirstOfferAt(2), 1);
    BoughtThenSkipped();
    // A player who never buys sinks to the first level and stays there.
    for (int i = 0; i < 5; ++i) {
        data.SetOfferCellDelay(0);
        Start(i % 2 ? Type::Generator : Type::ActiveTask);
    }
    EXPECT_EQ(Level(), 0);
}

TEST_F(OfferLevelB, KeepsTheFirstOffersLevelAndFollowsWhatWasBought) {
    EXPECT_EQ(FirstOfferAt(2), 2);
    BoughtThenSkipped();
    data.OnOfferBought(Type::Generator, 0, 0);
    data.SetOfferCellDelay(0);
    Start(Type::ActiveTask);
    EXPECT_EQ(Level(), 3) << "a purchase of the first pack adds nothing";
}

class SequentialCell : public GameTest {
protected:
    void Begin() {
        StartGame();
        Game().todoListData->AddCompletedId("1");
        RestartGame();
    }
    void CloseAll() {
        for (int i = 0; i < 3 && !driver.Popups().empty(); ++i) {
            Game().popups->CloseAllActivePopups();
            driver.Wait(2);
        }
    }
    // Remote values last until the game is launched again.
    void Relaunch(const std::string& key, const std::string& scenario, double secondsLater = 1) {
        driver.Restart(secondsLater);
        SetRemote(key, scenario);
        AwaitGame();
    }
    SpecialOffersDataManager& Data() const { return *Game().specialOffersData; }
    const SequentialOfferCellSubModule& Cell() const {
        return dynamic_cast<const SequentialOfferCellSubModule&>(*Game().specialOffers->Cells().at(0));
    }
};

// The starter pack bought from its main offer or from its discount sets the level that the first smart offer starts
// from; under A the first offer then takes a level off, since nothing of the cell was bought before it.
TEST_F(SequentialCell, TheStarterPackPurchaseSetsTheLevelOfTheFirstSmartOffer) {
    Begin();
    struct Case {
        const char* scenario;
        bool isDiscount;
        int level;
        int firstOffer;
    };
    for (const Case& c :
         {Case{"A", false, 3, 2}, Case{"B", false, 2, 2}, Case{"A", true, 2, 1}, Case{"B", true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.scenario << (c.isDiscount ? " discount" : " main"));
        Data().ResetData();
        Game().starterPackData->ResetData();
        Relaunch("SmartOfferType_AbScenario", c.scenario);
        StarterPackDataManager& pack = *Game().starterPackData;
        pack.OnOfferStart();
        if (c.isDiscount) {
            pack.OnOfferStateChanged();
            pack.OnOfferStateChanged();
            ASSERT_EQ(pack.State(), StarterPackOfferState::Discount);
        }
        pack.OnStarterPackBought(c.isDiscount ? 0 : 1);
        EXPECT_EQ(Data().Data().CurrentOfferLevel, c.level);
        EXPECT_EQ(Cell().DelayHours(), 3);
        EXPECT_TRUE(Cell().IsOnDelay());
        Relaunch("SmartOfferType_AbScenario", c.scenario, 3 * kHour + 60);
        driver.Wait(3);
        ASSERT_TRUE(Data().IsActive(Type::ActiveTask));
        EXPECT_EQ(Game().specialOffers->GetManagerByType(Type::ActiveTask).Data().OffersPricePoint, c.firstOffer);
        CloseAll();
    }
}

// Pauses after offers left unbought run 3, 5 and 3 hours; after one that was bought from, 48 hours (24 under B), and
// the unbought one after it is followed by 5.
TEST_F(SequentialCell, PausesLongerAfterAPurchase) {
    Begin();
    for (const auto& [scenario, afterPurchase] : {std::pair{"A", 48.0}, {"B", 24.0}}) {
        SCOPED_TRACE(scenario);
        Data().ResetData();
        Relaunch("SmartOffersShowDelay_AbScenario", scenario);
        const auto offerThenPause = [&](bool isBought) {
            Data().SetNextActiveTaskOffer(1);
            Data().ChangeOfferCellData(0, Type::ActiveTask);
            if (isBought) Data().OnOfferBought(Type::ActiveTask, 1, 0);
            Data().SetOfferCellDelay(0);
            return Cell().DelayHours();
        };
        EXPECT_EQ(Cell().DelayHours(), 3) << "before the first offer";
        EXPECT_EQ(offerThenPause(false), 3);
        EXPECT_EQ(offerThenPause(false), 5);
        EXPECT_EQ(offerThenPause(false), 3);
        EXPECT_EQ(offerThenPause(true), afterPurchase);
        EXPECT_EQ(offerThenPause(false), 5);
    }
}

}  // namespace
}  // namespace Tidewater
