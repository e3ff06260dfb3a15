// Ties each offer purchase to the to-do tasks that were open when it was made: the purchase is kept with the offers
// running then and, for every open task, what it needs against what the player had. The first completion of one of
// those tasks reports it once, to the standard analytics and to Amplitude, and closes it. The history is kept whole.
#pragma once

#include <string>
#include <vector>

#include "board/engine/elements/element_item_counting.h"
#include "core/analytics/analytics.h"
#include "core/saves/record_manager.h"
#include "offers/offer_managers.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

class ITodoListManager;
struct CompletedTaskData;

namespace OffersStatisticAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, OffersStatistic = 0 ENUM_TEXT("offers statistic"))
NAMED_ENUM(ParameterAnalyticsText, OfferName = 0 ENUM_TEXT("offers statistic purchase name"),
           ActiveOffers = 1 ENUM_TEXT("offers statistic active offers"),
           TaskID = 2 ENUM_TEXT("offers statistic task ID"),
           RequiredItems = 3 ENUM_TEXT("offers statistic required items"))

std::vector<std::string> AllEvents();

}  // namespace OffersStatisticAnalyticsUtil

struct OfferTaskStatisticDataItemSaveFormat {
    std::string TaskID;
    std::vector<ElementItemCountingServerDataSaveFormat> RequiredItems;
    std::vector<ElementItemCountingServerDataSaveFormat> AvailableItems;
};
BOOST_DESCRIBE_STRUCT(OfferTaskStatisticDataItemSaveFormat, (), (TaskID, RequiredItems, AvailableItems))

struct OffersStatisticItemDataSaveFormat {
    int64_t Date = 0;
    int CurrentOffer = 0;
    std::string ProductID;
    std::vector<int> ActiveOffers;
    std::vector<OfferTaskStatisticDataItemSaveFormat> TaskStatisticDataItems;
    bool IsUsed = false;
};
BOOST_DESCRIBE_STRUCT(OffersStatisticItemDataSaveFormat, (),
                      (Date, CurrentOffer, ProductID, ActiveOffers, TaskStatisticDataItems, IsUsed))

struct OffersStatisticDataSaveFormat {
    std::vector<OffersStatisticItemDataSaveFormat> PurchaseHistory;
};
BOOST_DESCRIBE_STRUCT(OffersStatisticDataSaveFormat, (), (PurchaseHistory))

struct OfferTaskStatisticDataItem {
    std::string TaskID;
    std::vector<ElementItemCountingServerData> RequiredItems;
    // One for each required entry: how many the player had.
    std::vector<ElementItemCountingServerData> AvailableItems;
};

struct OffersStatisticItemData {
    DateTime Date;
    OffersStatisticType CurrentOffer = OffersStatisticType::LimitedTimerOffer;
    std::string ProductID;
    std::vector<OffersStatisticType> ActiveOffers;
    std::vector<OfferTaskStatisticDataItem> TaskStatisticDataItems;
    bool IsUsed = false;
};

struct OffersStatisticData {
    OffersStatisticData() = default;
    explicit OffersStatisticData(const OffersStatisticDataSaveFormat& saved);
    OffersStatisticDataSaveFormat ToSaveFormat() const;

    // Oldest first.
    std::vector<OffersStatisticItemData> PurchaseHistory;
};

class OffersStatisticDataManager final : public BaseDataManager<OffersStatisticData, OffersStatisticDataSaveFormat> {
public:
    // The offers in the order that the active ones are listed: the limited-time offer, the starter pack, the special
    // offers and the diamond vault.
    OffersStatisticDataManager(IDataManager& store, ITodoListManager& todoList, IAnalyticsManager& analytics,
                               std::vector<IOffersStatisticDataSupportable*> offers);

    void OnOfferPurchased(OffersStatisticType offer, const std::string& productId);
    void OnTaskCompleted(const CompletedTaskData& task);
    void Dispose() override;

private:
    ITodoListManager& _todoList;
    IAnalyticsManager& _analytics;
    std::vector<IOffersStatisticDataSupportable*> _offers;
};

}  // namespace Tidewater
