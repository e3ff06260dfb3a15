/*
 * Adds progress to a record and builds the commands that show it. The record changes as soon as
 * IncrementProgress is called, while the bar, the pause and the popup wait until the returned
 * command runs. An empty game name means the main record, whose level-up is presented through
 * ProgressPopup; a named game levels up by itself inside the command. LevelUp is the path that
 * also queues rewards and sends analytics. CheckArchive follows a level-up with a zero increment,
 * which lets progress be looked at again against the new level.
 */
#include "economy/levels/custom_progress_manager.h"

#include "board/engine/units/units_queue.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/economy_analytics.h"
#include "economy/levels/gameplay_progress_report.h"
#include "economy/levels/progress_popup.h"
#include "economy/levels/user_progress_server_data.h"
#include "platform/runtime/clock.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr const char* kBlockerSource = "IncrementProgressWithAutoLevelUp";
// Between the full bar and the popup.
constexpr float kLevelUpPauseSeconds = 2;

}  // namespace

CustomProgressManager::CustomProgressManager(Services services)
    : _services(services), _visualManager(services.progressData.GetDataManager().Data()) {}

IProgressDataManager& CustomProgressManager::GetDataManager(const std::string& itemName) {
    return _services.progressData.GetDataManager(itemName);
}

CommandPtr CustomProgressManager::IncrementProgressWithAutoLevelUp(ProgressType progressType, double progressAmount,
                                                                   float delayBeforeCollect, bool isBlockerNeeded,
                                                                   const std::string& gameName) {
    const IProgressDataManager& record = GetDataManager(gameName);
    // Has to be worked out before IncrementProgress, which changes what remains: with 3 left, an
    // amount of 5 is a level-up. The exchange stands last so that the flag is raised only when the
    // other conditions hold. If it is already up, this call just fills the bar, and a second popup
    // is not queued.
    const bool isLevelUp = !record.IsMaxLevel() && progressAmount >= record.Data().Remaining() &&
                           !std::exchange(_isLevelUpInProgress, true);
    const bool isPopupDue = isLevelUp && gameName.empty();

    CommandPtr fill = IncrementProgress(progressType, progressAmount, delayBeforeCollect, gameName);
    // The blocker covers the fill and the pause, so the player cannot act between the full bar and
    // the popup. Increase and Decrease must use the same source name.
    if (isBlockerNeeded || isPopupDue) {
        fill = Consecutive({_services.blocker.Increase(kBlockerSource), fill,
                            isLevelUp ? Delay(kLevelUpPauseSeconds) : nullptr,
                            _services.blocker.Decrease(kBlockerSource)});
    }
    // The popup is built lazily, so its data is taken after the fill. The flag falls in the last
    // step, so the returned command has to run to its end before another level-up can be
    // announced.
    return Consecutive(
        {
            fill,
            isPopupDue ? Lazy(Bind([this, isBlockerNeeded] { return ShowProgressPopup(isBlockerNeeded); })) : nullptr,
            isLevelUp ? Action(Bind([this] { _isLevelUpInProgress = false; })) : nullptr,
        },
        1);
}

CommandPtr CustomProgressManager::IncrementProgress(ProgressType progressType, double amount, float delayBeforeCollect,
                                                    const std::string& gameName) {
    // The level comparison is made before the record moves, and its result tells the record
    // whether the change may go ahead.
    const bool isMoved = GetDataManager(gameName).IncrementProgress(progressType, amount, IsProgressChangeActive());
    // TryLevelUpImmediately checks the record while this list is being built, which works because
    // the increment above is already in. The main record is left at its full bar for LevelUp.
    return Consecutive({_visualManager.UpdateVisualProgress(delayBeforeCollect, false),
                        isMoved && !gameName.empty() ? TryLevelUpImmediately(gameName) : nullptr});
}

CommandPtr CustomProgressManager::ForceFillProgress(double size, const std::string& gameName) {
    // A size of zero or less means whatever is left in the level, but at least 1: with 40 left it
    // becomes 40, with 0 left it becomes 1.
    if (size <= 0) size = std::max(1.0, GetDataManager(gameName).Data().Remaining());
    return IncrementProgress(ProgressType::Star, size, 0.25f);
}

CommandPtr CustomProgressManager::CheckArchive(ProgressType progressType, const std::string& gameName) {
    // Lazy matters here: the increment changes the record when called, so without it the check
    // would run before the level-up that precedes it in the sequence.
    return Lazy(Bind([this, progressType, gameName] { return IncrementProgress(progressType, 0, 0, gameName); }));
}

CommandPtr CustomProgressManager::TryLevelUpImmediately(const std::string& gameName) {
    ProgressDataManager* record = &_services.progressData.GetDataManagerLocal(gameName);
    if (record->Data().Remaining() > 0 || record->IsMaxLevel()) return Action();
    // CheckArchive leads back through IncrementProgress to this method, so one large gain can pass
    // several levels. The chain stops when something remains to be filled or the top level is
    // reached.
    return Consecutive({Action(Bind([record] { record->LevelUp(); })), CheckArchive(ProgressType::Star, gameName)});
}

CommandPtr CustomProgressManager::LevelUp(const std::string& gameName) {
    return Lazy(Bind([this, gameName]() -> CommandPtr {
        // Nothing happens until the command runs. If the record refuses the level-up, an empty
        // command is returned, with no rewards and no analytics.
        if (!_services.progressData.GetDataManagerLocal(gameName).LevelUp()) return Action();
        GetRewards(gameName);
        return Consecutive({CheckArchive(ProgressType::Star, gameName),
                            Action(Bind([this, gameName] { SendLevelUpAnalytics(gameName); }))});
    }));
}

CommandPtr CustomProgressManager::ShowProgressPopup(bool isAutoLevelUpActive) {
    return StartFlow(_services.popups.GetShowCommand<ProgressPopup>(GetProgressPopupData(isAutoLevelUpActive)));
}

ProgressPopupData CustomProgressManager::GetProgressPopupData(bool isAutoLevelUpActive) {
    return {{}, *this, _services, isAutoLevelUpActive};
}

bool CustomProgressManager::IsProgressChangeActive() {
    // They part when a reset has replaced the record that the bar follows.
    const int level = GetDataManager().Data().Level().Value();
    const int shownLevel = _visualManager.Level().Value();
    if (level != shownLevel)
        _log.LogWarning(Format("DataProgressLevel: {0} | VisualProgressLevel: {1}", level, shownLevel));
    // A mismatch is logged and returned as false, which IncrementProgress passes on to the record.
    return level == shownLevel;
}

void CustomProgressManager::GetRewards(const std::string& gameName) {
    // Called after the record has levelled up, hence the minus one: a record now at 3 pays the
    // reward stored for 2. Calling it before LevelUp would pay the wrong one.
    for (const auto& reward :
         _services.levels.GetRewardForLevel(GetDataManager(gameName).Data().Level().Value() - 1).ElementItems) {
        // The queue takes one unit at a time, so a reward with a count of 3 makes three entries.
        for (int i = 0; i < reward.UnitCount; ++i) _services.unitsQueue.AddUnit(reward.UnitType, reward.UnitLevel());
    }
}

void CustomProgressManager::SendLevelUpAnalytics(const std::string& gameName) {
    using Event = ProgressAnalyticsUtil::EventAnalyticsText;
    using Parameter = ProgressAnalyticsUtil::ParameterAnalyticsText;
    IAnalyticsManager& analytics = _services.analytics;
    const UserProgressData& record = GetDataManager(gameName).Data();
    const TimeSpan duration = Clock::Now() - record.StartDateTime;
    const int shownLevel = record.Level().Value() + 1;

    AnalyticsParameters report{{Parameter::LevelUpDuration, duration.TotalSeconds()}};
    report.Merge(_services.progressReport.GetAnalyticsReport(ProgressAnalyticsUtil::Key, record.StartDateTime));
    analytics.LogAppEvent(Event::UserProgress, report, {.addStandardParams = true});

    // The parameters are taken by value, so the balances are added to a copy made for this event
    // alone.
    const auto logWithBalances = [&](Event event, AnalyticsParameters parameters) {
        _services.currencies.AddCurrentBalanceParams(parameters);
        analytics.LogAppEvent(event, parameters, {.source = AnalyticsSource::Amplitude});
    };
    logWithBalances(Event::UserLevelCompleted,
                    {{Parameter::Level, shownLevel}, {Parameter::Duration, duration.TotalMinutes()}});
    logWithBalances(Event::UserLevelStarted, {{Parameter::Level, shownLevel + 1}});

    const std::string milestone = Format("UserLevel_{0}", shownLevel);
    // Levels up to 14 go to Firebase, and 1 to 4 and 13 to AppsFlyer as well. So 13 is sent to
    // both, 14 to Firebase alone and 15 to neither.
    if (shownLevel <= 14) analytics.LogAppEvent(milestone, {}, {.source = AnalyticsSource::Firebase});
    if (shownLevel <= 4 || shownLevel == 13)
        analytics.LogAppEvent(milestone, {}, {.source = AnalyticsSource::AppsFlyer});

    _services.progressData.GetDataManagerLocal().ResetProgressDurationTimer();
}

}  // namespace Tidewater
