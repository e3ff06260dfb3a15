// The story's tasks are grouped into days. Here are the table of days, and the saved state of the current one.
#pragma once

#include "config/sheets/sheet_data.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/clock.h"
#include "tasks/days/coins_and_elements_reward_data.h"

namespace Tidewater {

struct DayProgressItemData {
    // One-based.
    int DayIndex = 0;
    // How many tasks it has.
    int Duration = 0;
    CoinsAndElementsRewardData DayEndRewardData;
    CoinsAndElementsRewardData HalfProgressRewardData;
};

class DayProgressDataContainer final : public SheetData {
public:
    // Null for a day that the table does not have, such as the one after the last.
    const DayProgressItemData* GetDayProgressItemData(int index) const;
    // Over that many rows from the top.
    int GetPassedDaysTaskCount(int passedDaysCount) const;
    int GetMaxDaysCount() const { return static_cast<int>(_dayProgressItemsData.size()); }
    // In table order.
    const std::vector<DayProgressItemData>& Rows() const { return _dayProgressItemsData; }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<DayProgressItemData> _dayProgressItemsData;
};

struct DayProgressData {
    UpdatingValue<int> CompletedDays;
    // The rest is about the current day.
    UpdatingValue<bool> IsHalfRewardClaimed;
    DateTime StartDateTimeTicks = Clock::Now();
    UpdatingValue<float> Progress;
};
BOOST_DESCRIBE_STRUCT(DayProgressData, (), (CompletedDays, IsHalfRewardClaimed, StartDateTimeTicks, Progress))

class DayProgressDataManager final : public BaseDataManager<DayProgressData> {
public:
    DayProgressDataManager(IDataManager& store, const DayProgressDataContainer& days);

    const DayProgressDataContainer& Days() const { return _days; }
    int GetMaxDaysCount() const { return _days.GetMaxDaysCount(); }
    // One-based.
    int CurrentDayNumber() const { return Data().CompletedDays.Value() + 1; }
    // Null after the last day.
    const DayProgressItemData* CurrentDay() const { return _days.GetDayProgressItemData(CurrentDayNumber()); }

    void SetProgress(float amount);
    void SetHalfRewardClaimed();
    void IncrementCompletedDaysCount();
    void ResetTimer();

private:
    const DayProgressDataContainer& _days;
};

}  // namespace Tidewater
