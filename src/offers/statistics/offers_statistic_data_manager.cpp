/*
 * Keeps a record for each purchase that an offer announces and turns it into an analytics event
 * when a matching task is completed. The constructor loads the history and then connects both
 * sources: the to-do list calls OnTaskCompleted, and the offers receive OnOfferPurchased as their
 * callback. The two meet only in the stored history, so a purchase in one run can be reported in a
 * later one. The live records and the save format are converted field by field, with dates as
 * ticks and enums as integers.
 */
#include "offers/statistics/offers_statistic_data_manager.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

std::vector<std::string> OffersStatisticAnalyticsUtil::AllEvents() {
    return {EnumText(EventAnalyticsText::OffersStatistic)};
}

// Offers are saved as plain integers and cast back unchecked, so the numeric values of
// OffersStatisticType are part of the save format. Renumbering them would give old records a
// different offer.
OffersStatisticData::OffersStatisticData(const OffersStatisticDataSaveFormat& saved) {
    for (const OffersStatisticItemDataSaveFormat& item : saved.PurchaseHistory) {
        OffersStatisticItemData& record = PurchaseHistory.emplace_back();
        record.Date = DateTime::FromTicks(item.Date);
        record.CurrentOffer = static_cast<OffersStatisticType>(item.CurrentOffer);
        record.ProductID = item.ProductID;
        for (int offer : item.ActiveOffers) record.ActiveOffers.push_back(static_cast<OffersStatisticType>(offer));
        for (const OfferTaskStatisticDataItemSaveFormat& task : item.TaskStatisticDataItems) {
            record.TaskStatisticDataItems.push_back(
                {task.TaskID, ConvertRecords<ElementItemCountingServerData>(task.RequiredItems),
                 ConvertRecords<ElementItemCountingServerData>(task.AvailableItems)});
        }
        record.IsUsed = item.IsUsed;
    }
}

// Mirrors the constructor above. A field added to the records has to be written here and read
// there, or it is lost at the next load.
OffersStatisticDataSaveFormat OffersStatisticData::ToSaveFormat() const {
    OffersStatisticDataSaveFormat saved;
    for (const OffersStatisticItemData& record : PurchaseHistory) {
        OffersStatisticItemDataSaveFormat& item = saved.PurchaseHistory.emplace_back();
        item.Date = record.Date.Ticks();
        item.CurrentOffer = static_cast<int>(record.CurrentOffer);
        item.ProductID = record.ProductID;
        for (OffersStatisticType offer : record.ActiveOffers) item.ActiveOffers.push_back(static_cast<int>(offer));
        for (const OfferTaskStatisticDataItem& task : record.TaskStatisticDataItems) {
            item.TaskStatisticDataItems.push_back(
                {task.TaskID, ConvertRecords<ElementItemCountingServerDataSaveFormat>(task.RequiredItems),
                 ConvertRecords<ElementItemCountingServerDataSaveFormat>(task.AvailableItems)});
        }
        item.IsUsed = record.IsUsed;
    }
    return saved;
}

OffersStatisticDataManager::OffersStatisticDataManager(IDataManager& store, ITodoListManager& todoList,
                                                       IAnalyticsManager& analytics,
                                                       std::vector<IOffersStatisticDataSupportable*> offers)
    : BaseDataManager(store, {"OffersStatisticDataManager"}),
      _todoList(todoList),
      _analytics(analytics),
      _offers(std::move(offers)) {
    // Loading comes before the connections below, so that a callback finds the saved history in
    // place.
    LoadData();
    todoList.TaskCompleteAction().Subscribe(Bind(&OffersStatisticDataManager::OnTaskCompleted));
    for (IOffersStatisticDataSupportable* offer : _offers) {
        offer->StatisticDataInit(Bind(&OffersStatisticDataManager::OnOfferPurchased));
    }
}

// Takes a snapshot at the moment of the call. The purchased offer appears among the active ones
// only if its own IsActive still reads true by then.
void OffersStatisticDataManager::OnOfferPurchased(OffersStatisticType offer, const std::string& productId) {
    OffersStatisticItemData record{.Date = Clock::Now(), .CurrentOffer = offer, .ProductID = productId};
    for (IOffersStatisticDataSupportable* supportable : _offers) {
        if (supportable->IsActive().Value()) record.ActiveOffers.push_back(supportable->OffersStatisticType());
    }
    for (const ToDoListTaskData* task : _todoList.AvailableTasks().Value()) {
        OfferTaskStatisticDataItem& item = record.TaskStatisticDataItems.emplace_back();
        item.TaskID = task->ID;
        item.RequiredItems = task->TaskItemsData.ElementItems;
        for (const ElementItemCountingServerData& required : item.RequiredItems) {
            // Type and level are copied with the count because OnTaskCompleted pairs the entries
            // by these two.
            item.AvailableItems.push_back(
                {required.UnitType, required.OneBasedUnitLevel, _todoList.GetEnoughUnitCount(required)});
        }
    }
    // A purchase made with no task open is stored as well, but no completion can match it, so it
    // stays unused.
    LocalData().PurchaseHistory.push_back(std::move(record));
    SaveData(true);
}

// Takes the first unused record that lists the task, which is the oldest because purchases are
// appended. One completion closes one record at most, and a task that no open record lists changes
// nothing.
void OffersStatisticDataManager::OnTaskCompleted(const CompletedTaskData& task) {
    auto& history = LocalData().PurchaseHistory;
    const auto found = std::ranges::find_if(history, [&](const OffersStatisticItemData& record) {
        return !record.IsUsed && std::ranges::any_of(record.TaskStatisticDataItems,
                                                     [&](const auto& item) { return item.TaskID == task.ID; });
    });
    if (found == history.end()) return;

    std::string report;
    // Covers all the tasks of the record, not just the completed one. For a task T1 with one
    // requirement of which the player had 2, the text is "| TaskID:T1  | " followed by the
    // requirement's own text and "/2".
    for (const OfferTaskStatisticDataItem& item : found->TaskStatisticDataItems) {
        report += "| TaskID:" + item.TaskID + " ";
        for (const ElementItemCountingServerData& required : item.RequiredItems) {
            const auto owned = std::ranges::find_if(item.AvailableItems, [&](const auto& available) {
                return available.UnitType == required.UnitType &&
                       available.OneBasedUnitLevel == required.OneBasedUnitLevel;
            });
            // A requirement without a matching entry counts as 0 owned.
            report += " | " + required.GetAnalyticsReportText() + "/" +
                      ToString(owned == item.AvailableItems.end() ? 0 : owned->UnitCount);
        }
    }
    std::string active;
    // Each name brings its own comma in front, so two active offers A and B give ",A,B" and none
    // gives an empty text.
    for (OffersStatisticType offer : found->ActiveOffers) active += "," + EnumName(offer);
    // The mark takes the record out of the search above, so completing its other tasks later does
    // not report it again.
    found->IsUsed = true;
    SaveData();

    using Parameter = OffersStatisticAnalyticsUtil::ParameterAnalyticsText;
    const AnalyticsParameters parameters{
        {Parameter::TaskID, task.ID},
        {Parameter::OfferName, EnumText(found->CurrentOffer) + " -> " + found->ProductID},
        {Parameter::ActiveOffers, active},
        {Parameter::RequiredItems, report},
    };
    for (AnalyticsSource source : {AnalyticsSource::Standard, AnalyticsSource::Amplitude}) {
        _analytics.LogAppEvent(
            OffersStatisticAnalyticsUtil::EventAnalyticsText::OffersStatistic, parameters,
            {.addStandardParams = false, .source = source, .isForce = false, .isSpecialKeyNeeded = true});
    }
}

void OffersStatisticDataManager::Dispose() {
    BaseDataManager::Dispose();
    _todoList.TaskCompleteAction().UnsubscribeAll(*this);
}

}  // namespace Tidewater
