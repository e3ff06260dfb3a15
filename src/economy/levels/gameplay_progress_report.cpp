/*
 * Appends play actions, stamped with the current time, to a saved list, and answers how many of a
 * kind came after a given moment by scanning that list. The data manager holds and saves the
 * records, while the report manager reads them through a const reference, so a count takes in
 * whatever has been added by then.
 */
#include "economy/levels/gameplay_progress_report.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

std::string GameplayProgressReportData::ToString() const {
    return Format("EventName: {0}\nCheckInTime: {1}", EventName, CheckInTimeTicks);
}

std::string GameplayProgressReportDataContainer::ToString() const {
    std::string text;
    for (const auto& report : Reports) text += Format("\n{0}", report);
    return text;
}

GameplayProgressReportDataManager::GameplayProgressReportDataManager(IDataManager& store)
    : BaseDataManager(store,
                      {.className = "GameplayProgressReportDataManager", .oldNames = {"GameplayProgressReportData"}}) {
    LoadData();
}

void GameplayProgressReportDataManager::AddReport(GameplayProgressEvent event) {
    LocalData().Reports.push_back({event, Clock::Now()});
    SaveData();
}

int GameplayProgressReportManager::GetGameplayProgressReportCount(DateTime start, GameplayProgressEvent event) const {
    return std::ranges::count_if(_dataManager.Data().Reports, [start, event](const GameplayProgressReportData& report) {
        return report.EventName == event && report.CheckInTimeTicks > start;
    });
}

AnalyticsParameters GameplayProgressReportManager::GetAnalyticsReport(const std::string& key, DateTime start) const {
    AnalyticsParameters report;
    // A kind that did not occur is set too, with 0, so the report has the same keys whatever was
    // played.
    for (const auto event : EnumValues<GameplayProgressEvent>()) {
        report.Set(key + EnumText(event), GetGameplayProgressReportCount(start, event));
    }
    return report;
}

}  // namespace Tidewater
