/*
 * Reads the table of days, and writes changes of the current day's state to the save. A day is
 * looked up by the number in its row, while tasks are summed by the row's position, so the two
 * agree only while the rows run in day order from 1. The setters change the local record first and
 * then save it.
 */
#include "tasks/days/day_progress_data.h"

namespace Tidewater {
namespace {

const RegisterSheet<DayProgressDataContainer> kDays("DayProgress");

}  // namespace

const DayProgressItemData* DayProgressDataContainer::GetDayProgressItemData(int index) const {
    const auto day = std::ranges::find(_dayProgressItemsData, index, &DayProgressItemData::DayIndex);
    return day == _dayProgressItemsData.end() ? nullptr : &*day;
}

// With durations 3, 4 and 5, two passed days give 7. A count past the end of the table is cut to
// its size and gives 12.
int DayProgressDataContainer::GetPassedDaysTaskCount(int passedDaysCount) const {
    int count = 0;
    for (int i = 0; i < std::min(passedDaysCount, GetMaxDaysCount()); ++i) count += _dayProgressItemsData[i].Duration;
    return count;
}

void DayProgressDataContainer::OnLoadComplete(const SheetTable& table) {
    // A reload replaces the rows, so a pointer from GetDayProgressItemData must not be kept across
    // it.
    _dayProgressItemsData.clear();
    for (size_t i = 0; i < table.Column("Day").size(); ++i) {
        const SheetRow row(table, i);
        _dayProgressItemsData.push_back({row.Get<int>("Day"), row.Get<int>("Duration"),
                                         row.Get<CoinsAndElementsRewardData>("Day end Rewards"),
                                         row.Get<CoinsAndElementsRewardData>("Half progress Rewards")});
    }
}

DayProgressDataManager::DayProgressDataManager(IDataManager& store, const DayProgressDataContainer& days)
    : BaseDataManager(store, {.className = "DayProgressDataManager", .oldNames = {"DayProgressData"}}), _days(days) {
    LoadData();
}

void DayProgressDataManager::SetProgress(float amount) {
    LocalData().Progress = amount;
    SaveData();
}

void DayProgressDataManager::SetHalfRewardClaimed() {
    LocalData().IsHalfRewardClaimed = true;
    SaveData();
}

// The half gift's flag and the progress belong to the day that ends, so they are cleared with the
// count. SetProgress saves all three. The start time stays until ResetTimer.
void DayProgressDataManager::IncrementCompletedDaysCount() {
    LocalData().CompletedDays = Data().CompletedDays.Value() + 1;
    LocalData().IsHalfRewardClaimed = false;
    SetProgress(0);
}

void DayProgressDataManager::ResetTimer() {
    LocalData().StartDateTimeTicks = Clock::Now();
    SaveData();
}

}  // namespace Tidewater
