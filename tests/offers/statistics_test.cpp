// Offer purchases reported against the tasks that were open, once each, when one of those tasks is completed.
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/energy/energy_data_manager.h"
#include "offers/special/special_offer_popups.h"
#include "offers/special/special_offers_manager.h"
#include "offers/statistics/offers_statistic_data_manager.h"
#include "platform/render/canvas.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

// Records purchases straight in the data manager or through the store, lets the player complete a
// task, and reads the resulting events from the driver.
class OfferStatistics : public GameTest {
protected:
    OfferStatistics() : GameTest({.screenSize = {540, 960}}) { playsStory = true; }

    // Takes the waiting events from the driver and keeps those of this one kind. The others are
    // dropped, so a test that needs them cannot ask for them afterwards.
    std::vector<AnalyticsEvent> Reports() {
        std::vector<AnalyticsEvent> reports;
        for (AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name == "offers statistic") reports.push_back(std::move(event));
        }
        return reports;
    }
    // A missing parameter gives "(none)", so a failed comparison prints it instead of following a
    // null pointer.
    static std::string Parameter(const AnalyticsEvent& event, const char* name) {
        const AnalyticsValue* value = event.parameters.Find(name);
        return value ? value->ToString() : "(none)";
    }
    const OffersStatisticData& History() const { return Game().offersStatisticData->Data(); }

    Player player{driver};
};

TEST_F(OfferStatistics, ACompletedTaskReportsTheOldestOpenPurchaseThatListsItOnceToEachSource) {
    StartGame();
    const std::string first = Game().todoList->AvailableTasks().Value().at(0)->ID;
    // The order of these two calls decides which purchase is the older: pack_a becomes entry 0 and
    // pack_b entry 1, and both list the same open task.
    Game().offersStatisticData->OnOfferPurchased(OffersStatisticType::StarterPack, "pack_a");
    Game().offersStatisticData->OnOfferPurchased(OffersStatisticType::SpecialOffer, "pack_b");
    ASSERT_EQ(History().PurchaseHistory.size(), 2u);
    const OfferTaskStatisticDataItem& task = History().PurchaseHistory[0].TaskStatisticDataItems.at(0);
    EXPECT_EQ(task.TaskID, first);
    EXPECT_EQ(task.AvailableItems.size(), task.RequiredItems.size());
    // The limited-time offer runs from the first start.
    EXPECT_THAT(History().PurchaseHistory[0].ActiveOffers,
                testing::ElementsAre(OffersStatisticType::LimitedTimerOffer));
    // Discards the events of the start and the purchases, so that only those caused by the play
    // below are counted.
    driver.TakeEvents();

    player.Play(1);
    const auto reports = Reports();
    // Two reports are one purchase sent to two sources. Had pack_b been reported as well, there
    // would be four.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].source, AnalyticsSource::Standard);
    EXPECT_EQ(reports[1].source, AnalyticsSource::Amplitude);
    EXPECT_FALSE(reports[0].addStandardParams);
    EXPECT_EQ(Parameter(reports[0], "offers statistic task ID"), first);
    // The purchase name is a short prefix for the offer type, an arrow and the product id, so
    // StarterPack with pack_a gives "SP -> pack_a".
    EXPECT_EQ(Parameter(reports[0], "offers statistic purchase name"), "SP -> pack_a");
    // Each offer is written with a comma before it, so even a single one starts with a comma.
    EXPECT_EQ(Parameter(reports[0], "offers statistic active offers"), ",LimitedTimerOffer");
    const ElementItemCountingServerData& need = task.RequiredItems.at(0);
    // Only the beginning is compared, up to the slash after the first required item; the rest of
    // the text is left unchecked.
    EXPECT_THAT(Parameter(reports[0], "offers statistic required items"),
                testing::StartsWith("| TaskID:" + first + "  | " + need.GetAnalyticsReportText() + "/"));
    EXPECT_TRUE(History().PurchaseHistory[0].IsUsed);
    EXPECT_FALSE(History().PurchaseHistory[1].IsUsed);

    // The younger one waits for another task it lists, across a restart.
    RestartGame();
    ASSERT_EQ(History().PurchaseHistory.size(), 2u);
    EXPECT_FALSE(History().PurchaseHistory[1].IsUsed);
    // The record still lists the task that has just been completed, because the list is fixed at
    // the purchase and not trimmed as tasks are done.
    EXPECT_EQ(History().PurchaseHistory[1].TaskStatisticDataItems.at(0).TaskID, first);
}

TEST_F(OfferStatistics, APurchaseListsTheOffersRunningAndWhatEachOpenTaskNeeds) {
    StartGame();
    Game().offersStatisticData->OnOfferPurchased(OffersStatisticType::LimitedTimerOffer, "lto");
    const auto& record = History().PurchaseHistory.at(0);
    EXPECT_EQ(record.CurrentOffer, OffersStatisticType::LimitedTimerOffer);
    EXPECT_EQ(record.TaskStatisticDataItems.size(), Game().todoList->AvailableTasks().Value().size());
    // The two lists run in parallel: the available item at an index belongs to the required item
    // at the same index. Nothing is played after the purchase, so the counts can be compared with
    // the present ones.
    for (const auto& item : record.TaskStatisticDataItems) {
        for (size_t i = 0; i < item.RequiredItems.size(); ++i) {
            EXPECT_EQ(item.AvailableItems[i].UnitType, item.RequiredItems[i].UnitType);
            EXPECT_EQ(item.AvailableItems[i].UnitCount, Game().todoList->GetEnoughUnitCount(item.RequiredItems[i]));
        }
    }
}

TEST_F(OfferStatistics, AnOfferBoughtInTheStoreIsReportedToTheBackEndsWhenATaskOpenThenIsDone) {
    StartGame();
    Game().energyData->SetRefillCount(3);
    driver.Wait(1);
    Game().specialOffers->ShowPopupByType(SpecialOfferType::Energy);
    driver.Wait(2);
    auto* popup = dynamic_cast<EnergyOfferPopup*>(driver.TopPopup());
    ASSERT_TRUE(popup);
    const SpecialOfferPanelItem& panel = *popup->SpecialOfferPanelItemList().at(0);
    // A copy, because the panel belongs to the popup, which is closed long before the name is
    // compared.
    const std::string product = panel.OfferId();
    driver.Tap(ScreenRect(panel.BuyButtonTransform()).Center());
    driver.Wait(0.5);
    ASSERT_TRUE(ExecuteCommand(driver, "store buy").Find("ok")->AsBool());
    driver.Wait(2);
    ASSERT_EQ(History().PurchaseHistory.size(), 1u);
    const OffersStatisticItemData& record = History().PurchaseHistory[0];
    EXPECT_EQ(record.CurrentOffer, OffersStatisticType::SpecialOffer);
    EXPECT_EQ(record.ProductID, product);
    // Asks only that the special offer is among those running, since others, such as the
    // limited-time offer, may be listed beside it.
    EXPECT_THAT(record.ActiveOffers, testing::Contains(OffersStatisticType::SpecialOffer));
    ASSERT_FALSE(record.TaskStatisticDataItems.empty());
    Game().popups->CloseAllActivePopups();
    driver.Wait(2);

    // The restart comes between the purchase and the task, so the report has to be made from the
    // saved record.
    RestartGame();
    player.Play(1);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(Parameter(reports[0], "offers statistic purchase name"), "SO -> " + product);
    const Json amplitude = ExecuteCommand(driver, "analytics amplitude");
    int received = 0;
    // Each comparison adds 0 or 1. Of the two reports taken above, one is meant for each source,
    // so this back end should have received exactly one.
    for (const Json& name : amplitude.At("events").Items()) received += name.AsString() == "offers statistic";
    EXPECT_EQ(received, 1);
}

}  // namespace
}  // namespace Tidewater
