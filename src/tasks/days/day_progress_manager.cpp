/*
 * Derives the current day's progress from its completed tasks, and presents and pays the day's
 * gifts. The progress is counted afresh from the tasks each time, and the saved number is a copy
 * that each completed task refreshes. CheckDayEnd picks the gift that is due and returns a
 * command; nothing is paid until that command reaches GetRewards. Paying the half gift sets its
 * flag, and paying the last one moves the save on to the next day, so the same gift does not fall
 * due again.
 */
#include "tasks/days/day_progress_manager.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/units/units_queue.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/economy_analytics.h"
#include "economy/levels/gameplay_progress_report.h"
#include "tasks/days/day_progress_container.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/task_reward_animation_item.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/blockers/blocker.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

using Event = DayProgressAnalyticsUtil::EventAnalyticsText;
using Parameter = DayProgressAnalyticsUtil::ParameterAnalyticsText;

// Goes to both Increase and Decrease, which must name the same source to cancel out.
constexpr const char* kBlockerSource = "CheckCompleteRewardsData";
constexpr const char* kRewardReason = "DayProgressReward";
constexpr float kFillSeconds = 0.3f;
// How long the light shows before the bar leaves and the gift comes.
constexpr float kLightSeconds = 1;
constexpr float kFlightSeconds = 1.2f;

}  // namespace

DayProgressManager::DayProgressManager(Services services) : _services(services) {
    _services.rewardAnimation.Init(_services.sound, Bind([this](UnitType unitType, int level) {
                                       return _services.elementViews.GetSprite(unitType, level);
                                   }));
    // The old save is caught up before the first count. Each day passed there resets the saved
    // progress to 0, and the CheckDayProgress at the end writes the right value for the day it
    // stops at.
    CheckOldData();
    _services.todoListData.OnAnyTaskCompleted().Subscribe(Bind(&DayProgressManager::CheckDayProgress));
    CheckDayProgress();
}

std::vector<const ToDoListTaskData*> DayProgressManager::GetCurrentDayTasksData() const {
    std::vector<const ToDoListTaskData*> tasks;
    const DayProgressItemData* day = _services.data.CurrentDay();
    if (!day) return tasks;
    int toSkip = _services.data.Days().GetPassedDaysTaskCount(_services.data.Data().CompletedDays.Value());
    for (const ToDoListTaskData& row : _services.todoRows.TodoListData()) {
        if (std::ssize(tasks) >= day->Duration) break;
        // Rows that belong to no day are passed over without using up the skip, thanks to the
        // order of the two tests. With durations 3 and 4 and one day completed, toSkip starts at
        // 3: the first three day rows bring it to 0, and the next four are taken.
        if (!row.IsNotBelongDay && toSkip-- <= 0) tasks.push_back(&row);
    }
    return tasks;
}

std::vector<const ToDoListTaskData*> DayProgressManager::CurrentDayCompletedTasks() const {
    auto tasks = GetCurrentDayTasksData();
    std::erase_if(tasks, [this](const auto* task) { return !_services.todoListData.Data().IsTaskCompleted(task->ID); });
    return tasks;
}

float DayProgressManager::GetCurrentDayCompleteProgress() const {
    const size_t count = GetCurrentDayTasksData().size();
    // A day without tasks counts as 0 and not as complete. After the last day this is what ends
    // the loop in CheckOldData. When all tasks are done the two counts are equal and the quotient
    // is exactly 1, so the comparison in IsCurrentDayCompleted holds.
    return count == 0 ? 0 : static_cast<float>(CurrentDayCompletedTasks().size()) / static_cast<float>(count);
}

void DayProgressManager::CheckDayProgress() {
    _services.data.SetProgress(GetCurrentDayCompleteProgress());
}

// A save from before there were days, or one whose record of them was lost, goes on with its first unfinished one.
// A record that the game itself saved is left alone: a finished day in it was stopped before its gift was paid, and
// DayEndFlowManager pays it.
void DayProgressManager::CheckOldData() {
    // The loop below only moves the count of days on. It pays no gifts and sends no analytics for
    // the days it passes.
    if (_services.data.Data().CompletedDays.Value() != 0 || _services.data.IsFromSave()) return;
    while (IsCurrentDayCompleted()) _services.data.IncrementCompletedDaysCount();
}

CommandPtr DayProgressManager::CheckCompleteRewardsData(DayProgressContainer* progressContainer,
                                                        const CoinsAndElementsRewardData& reward, bool isDayEnd,
                                                        bool isImmediately) {
    // The bar may be null from the start, so each step that uses it tests it when that step runs.
    // The lazy steps build their commands only then, which lets the fill read the progress of that
    // moment.
    const Ref<DayProgressContainer> bar = progressContainer;
    return Consecutive(
        {
            _services.blocker.Increase(kBlockerSource),
            Lazy(Bind([bar] { return bar ? bar->GetFillProgressCommand(kFillSeconds) : Action(); })),
            Action(Bind([bar] {
                if (bar) bar->SetLightAnimationState(true);
            })),
            Delay(kLightSeconds),
            Lazy(Bind(
                [=, this] { return bar ? GetPresentationCommand(*bar, reward, isDayEnd, isImmediately) : Action(); })),
            Action(Bind([=, this] {
                // Payment does not depend on the bar. It comes before the bar is reset, so that
                // the reset finds the flag or the day already changed. The reward is a copy held
                // by the lambda, since the caller's one may be gone by now.
                GetRewards(reward, isDayEnd);
                if (bar) bar->SetDefaultView();
            })),
            _services.blocker.Decrease(kBlockerSource),
        },
        1);
}

CommandPtr DayProgressManager::GetPresentationCommand(DayProgressContainer& bar,
                                                      const CoinsAndElementsRewardData& reward, bool isDayEnd,
                                                      bool isImmediately) {
    const auto [closing, gift] = bar.GetAnimationData(isDayEnd);
    // The reward animation gets this as a callback, because the list of laid-out elements is not
    // known here. The reward is captured by value, while the bar is a plain pointer in a callback
    // bound to that same bar.
    const auto getFlight = bar.Bind([bar = &bar, item = &_services.rewardAnimation,
                                     reward](const std::vector<TaskRewardGiftElementItem*>& elements) {
        return bar->GetRewardAnimationCommand(reward, item->GiftTransform(), elements, kFlightSeconds);
    });
    // The bar closes and the sound plays in either case. With isImmediately the third place is
    // null and no gift is opened.
    return Parallel({
        closing,
        _services.sound.GetPlayCommand(SfxText::DayCompleted),
        isImmediately ? nullptr
                      : _services.rewardAnimation.GetCommand(TaskTabType::ToDoTask, isDayEnd, *gift, reward, getFlight),
    });
}

void DayProgressManager::GetRewards(const CoinsAndElementsRewardData& reward, bool isDayEnd) {
    for (const auto& element : reward.RewardData.ElementItems) {
        // The queue takes single units, so an element with a count of 3 is added three times.
        for (int i = 0; i < element.UnitCount; ++i) _services.unitsQueue.AddUnit(element.UnitType, element.UnitLevel());
    }
    if (reward.Coins != 0) _services.currencies.UpdateCurrency(CurrencyType::SoftCurrency, reward.Coins, kRewardReason);
    if (reward.Crystals != 0)
        _services.currencies.UpdateCurrency(CurrencyType::HardCurrency, reward.Crystals, kRewardReason);
    // This step records the payment. For the day's end it also starts the next day, so it is
    // needed even when the reward is empty.
    isDayEnd ? CompleteDay() : _services.data.SetHalfRewardClaimed();
}

void DayProgressManager::CompleteDay() {
    IAnalyticsManager& analytics = _services.analytics;
    // The start time and the day number are copied before the count goes up. With two days
    // completed, this reports day 3 as finished, and StartDay below, which reads the number anew,
    // reports day 4.
    const DateTime start = _services.data.Data().StartDateTimeTicks;
    const TimeSpan duration = Clock::Now() - start;
    const int day = _services.data.CurrentDayNumber();
    _services.data.IncrementCompletedDaysCount();

    AnalyticsParameters report{{Parameter::DayChangeDuration, duration.TotalSeconds()}};
    report.Merge(_services.progressReport.GetAnalyticsReport(DayProgressAnalyticsUtil::Key, start));
    analytics.LogAppEvent(Event::Day, report, {.addStandardParams = true});

    // The same duration goes out in minutes here, and in seconds in the event above.
    AnalyticsParameters completed{{Parameter::Day, day}, {Parameter::Duration, duration.TotalMinutes()}};
    _services.currencies.AddCurrentBalanceParams(completed);
    analytics.LogAppEvent(Event::DayCompleted, completed, {.source = AnalyticsSource::Amplitude});
    StartDay();

    const std::string milestone = Format("Day_{0}_Completed", day);
    // Firebase gets days 1 to 10, AppsFlyer only days 1, 2, 6 and 10. Day 6 goes to both, day 7 to
    // Firebase alone, and day 11 to neither.
    if (day <= 10) analytics.LogAppEvent(milestone, {}, {.source = AnalyticsSource::Firebase});
    if (day <= 2 || day == 6 || day == 10) analytics.LogAppEvent(milestone, {}, {.source = AnalyticsSource::AppsFlyer});
    _services.data.ResetTimer();
}

void DayProgressManager::StartDay() {
    AnalyticsParameters started{{Parameter::Day, _services.data.CurrentDayNumber()}};
    _services.currencies.AddCurrentBalanceParams(started);
    _services.analytics.LogAppEvent(Event::DayStarted, started, {.source = AnalyticsSource::Amplitude});
}

CommandPtr DayEndFlowManager::CheckDayEnd(bool isImmediately) {
    const DayProgressDataManager& data = _dayProgressManager.DataManager();
    const DayProgressItemData* day = data.CurrentDay();
    if (!day) return Action();
    const bool isDayEnd = _dayProgressManager.IsCurrentDayCompleted();
    // Of four tasks the second makes the half gift due, of five the third, as 2/5 is still below
    // 0.5. A day with no half reward skips this gift. The day's end has no such test for content,
    // because its payment is also what moves the day on.
    const bool isHalfDue = !data.Data().IsHalfRewardClaimed.Value() && day->HalfProgressRewardData.HasAnyReward() &&
                           _dayProgressManager.GetCurrentDayCompleteProgress() >= 0.5f;
    if (!isDayEnd && !isHalfDue) return Action();
    // When both conditions hold, the day's end is chosen.
    return _dayProgressManager.CheckCompleteRewardsData(
        _getBar(), isDayEnd ? day->DayEndRewardData : day->HalfProgressRewardData, isDayEnd, isImmediately);
}

}  // namespace Tidewater
