/*
 * Drives an event from its start on a fresh board to its closing, and connects the saved record
 * with the to-do list, the level records, the popups and the offers. Conditions are worked out on
 * request from the to-do tasks, the stored name and the clock. Starting and closing both reset the
 * event's board and level, so the order of steps around the reset matters: rewards are read before
 * it, and the level listener is off while it happens. Popups act through the bound functions they
 * are given, and what follows a popup runs from its completion callback.
 */
#include "events/permanent/permanent_event_manager.h"

#include <algorithm>

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/merge_core_location_data.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/analytics/analytics.h"
#include "core/logger.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "events/permanent/permanent_event_screens.h"
#include "events/permanent/permanent_event_shop.h"
#include "guidance/tutorial_step_controller.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr const char* kStartAction = "StartEvent";
constexpr const char* kLevelAction = "ProgressLevelChanged";
// The look of the target decor that the progress popup previews.
constexpr int kPreviewVariationIndex = 1;

}  // namespace

PermanentEventManager::PermanentEventManager(Services services) : _services(services) {
    // The timer reads the end date through the bound method, so it follows each new start. Its
    // second function does nothing: an event that runs out stays current until its rewards are
    // collected or its target task is completed.
    _eventTimer.emplace(_services.data.Bind(&PermanentEventDataManager::CompleteDateTime), Bind([] {}));
    _services.todoListData.OnAnyTaskCompleted().Subscribe(Bind(&PermanentEventManager::OnAnyTaskCompleted));
    // A save that names an event which the tables do not hold, damaged or from other tables, has none under way: its
    // board and level cannot be found, and the game would not start.
    if (const std::string saved = CurrentEventName(); !saved.empty() && !_services.events.GetData(saved)) {
        ConsoleOutDebugLogUtil("PermanentEventManager")
            .LogWarning(Format("The saved permanent event \"{0}\" is not in the tables, and none is under way", saved));
        // Forgetting is used here rather than CompleteEvent, which would first have to look up a
        // board and a level for the unknown name.
        _services.data.ForgetEvent();
    }
    if (_services.data.HasActiveEvent()) SubscribeToLevel();
}

std::string PermanentEventManager::GetEventTargetDecorTaskId(const std::string& eventName) const {
    const PermanentEventData* event = _services.events.GetData(eventName);
    if (!event) return {};
    const ToDoListTaskData* task = _services.metaSceneData.GetTaskDataByDecorId(event->TargetDecorID());
    return task ? task->ID : std::string();
}

bool PermanentEventManager::GetEventCondition(const std::string& eventName, PermanentEventCondition condition) const {
    using enum PermanentEventCondition;
    // A to-do sheet that has lost the event's decor leaves the event neither available nor completed.
    const auto taskId = [&] { return GetEventTargetDecorTaskId(eventName); };
    const TasksBaseData& tasks = _services.todoListData.Data();
    switch (condition) {
        case Available: {
            const std::string id = taskId();
            // A completed task is no longer "not started", so Available stays true after
            // completion. Whoever needs an event that can still be played must ask for Completed
            // as well.
            return !id.empty() && !tasks.IsTaskNotStarted(id);
        }
        case Completed: {
            const std::string id = taskId();
            return !id.empty() && tasks.IsTaskCompleted(id);
        }
        case InProgress: return _services.data.IsEventInProgress(eventName);
        case CanComplete: return _services.data.IsEventCanComplete(eventName);
        case CanStart: return IsEventAvailableToStart(eventName);
    }
    throw std::out_of_range("condition");
}

bool PermanentEventManager::IsEventAvailableToStart(const std::string& eventName) const {
    using enum PermanentEventCondition;
    if (GetEventCondition(eventName, Completed) || !GetEventCondition(eventName, Available)) return false;
    // An event past its three days still has its name stored, so it blocks every start, its own
    // included, until it is closed.
    return !_services.data.HasActiveEvent();
}

bool PermanentEventManager::HasAnyAvailableEvent() const {
    return std::ranges::any_of(_services.events.PermanentEventsData(), [this](const PermanentEventData& event) {
        return GetEventCondition(event.EventName(), PermanentEventCondition::Available);
    });
}

IProgressDataManager& PermanentEventManager::CurrentProgress() const {
    return _services.progress.GetDataManager(CurrentEventName());
}

const IProgressDataManager& PermanentEventManager::EventProgress(const std::string& eventName) const {
    return _services.progress.GetDataManager(eventName);
}

void PermanentEventManager::ResetEventGame(const std::string& eventName) {
    _services.boards.GetDataManager(eventName).ResetBoard();
    _services.progress.GetDataManager(eventName).ResetData();
}

// Does not check CanStart itself, so the caller must. The record is written first, because the
// timer, the listeners and the log all read the current event from it.
void PermanentEventManager::StartEvent(const std::string& eventName) {
    _services.data.StartEvent(eventName);
    ResetEventGame(eventName);
    _eventTimer->CheckTimer();
    _onEventStateChanged.Invoke();
    _services.flashSale.Restart();
    _services.limitedTimeOffer.Restart(DurationInDays);
    LogRetention(kStartAction);
    // Subscribing comes after the reset, so that the listener hangs on the new level record and
    // the reset is not logged as a level change.
    SubscribeToLevel();
}

// A completion logs nothing: the retention event is only sent while an event is current.
void PermanentEventManager::CompleteEvent() {
    // Must come before the reset, which replaces the level record that the listener hangs on.
    UnsubscribeFromLevel();
    // The name is still needed here; once the record is closed on the next line, CurrentEventName
    // is empty.
    ResetEventGame(CurrentEventName());
    _services.data.CompleteEvent();
    _onEventStateChanged.Invoke();
}

void PermanentEventManager::OnAnyTaskCompleted() {
    const std::string current = CurrentEventName();
    if (!current.empty() && GetEventCondition(current, PermanentEventCondition::Completed)) CompleteEvent();
}

// An event still running opens its board, and one out of time opens the progress popup, where the
// rewards are collected. With no current event both conditions are false and nothing happens.
void PermanentEventManager::TryEnterEventGameplay() {
    const std::string current = CurrentEventName();
    if (GetEventCondition(current, PermanentEventCondition::InProgress)) {
        _services.locations.LocationChangeAction(
            std::make_shared<MergeCoreLocationData>(GameLocation::MergeCoreGame, current));
    } else if (GetEventCondition(current, PermanentEventCondition::CanComplete)) {
        ShowEventProgressPopup();
    }
}

void PermanentEventManager::ShowEventsPopup() {
    // The flag is shared because this method returns while the popup is still open: the popup
    // holds one end, and the callback reads the other when the popup completes.
    auto isEnterEventGame = std::make_shared<bool>(false);
    auto& popup = _services.popups.Show<PermanentEventsPopup>({
        .SoundManager = &_services.sound,
        .ElementInfoManager = &_services.elementInfo,
        .ElementViewAssetsManager = &_services.itemViews,
        .DataContainer = &_services.events,
        .TutorialBaseManager = &_services.tutorial,
        .TutorialStepController = _services.tutorialStepController.Value().Get(),
        .TimerHandlerUtil = &*_eventTimer,
        .EventStartAction = Bind([this](const std::string& eventName) { StartEvent(eventName); }),
        .OpenProgressPopup = Bind(&PermanentEventManager::ShowEventProgressPopup),
        .GetEventCondition = Bind([this](const std::string& eventName, PermanentEventCondition condition) {
            return GetEventCondition(eventName, condition);
        }),
        .IsEnterEventGame = isEnterEventGame,
    });
    popup.SetCompleteCallback(Bind([this, isEnterEventGame](ICommand&) {
        if (*isEnterEventGame) TryEnterEventGameplay();
    }));
}

void PermanentEventManager::ShowEventProgressPopup() {
    const PermanentEventData* event = _services.events.GetData(CurrentEventName());
    if (!event) return;
    auto isEnterEventGame = std::make_shared<bool>(false);
    auto isShowDecorPreview = std::make_shared<bool>(false);
    auto& popup = _services.popups.Show<PermanentEventProgressPopup>({
        .SoundManager = &_services.sound,
        .ElementViewAssetsManager = &_services.itemViews,
        .EventData = event,
        .TimerHandlerUtil = &*_eventTimer,
        .ProgressDataManager = &CurrentProgress(),
        .ProgressServerData = &_services.levels,
        .GetEventCondition = Bind([this](const std::string& eventName, PermanentEventCondition condition) {
            return GetEventCondition(eventName, condition);
        }),
        .GetCurrentRewards = Bind(&PermanentEventManager::GetCollectedRewards),
        .GetRewardLevel = Bind(&PermanentEventManager::GetRewardLevel),
        .OnInfoPressed =
            Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .CollectAction = Bind([this] {
            // Rewards are queued before the closing, because afterwards there is no current event
            // and GetCollectedRewards returns nothing.
            AddRewardsToQueue();
            CompleteEvent();
        }),
        .IsEnterEventGame = isEnterEventGame,
        .IsShowDecorPreview = isShowDecorPreview,
    });
    popup.SetCompleteCallback(
        Bind([this, isEnterEventGame, isShowDecorPreview, decorId = event->TargetDecorID()](ICommand&) {
            if (*isEnterEventGame) {
                TryEnterEventGameplay();
            } else if (*isShowDecorPreview) {
                _services.decors.ShowDecorPreview(decorId, kPreviewVariationIndex);
            }
        }));
}

CommandPtr PermanentEventManager::GetFlowPopupCommand() {
    return _services.popups.GetShowCommand<PermanentEventFlowPopup>();
}

std::vector<ElementItemCountingServerData> PermanentEventManager::GetCollectedRewards() const {
    if (!_services.data.HasActiveEvent()) return {};
    return GetRewardsBelow(CurrentProgress().Data().Level().Value());
}

// Row 0 pays for the first level-up, so level 0 gives nothing and level 2 gives rows 0 and 1. A
// level beyond the table is cut to its maximum, which keeps the rows within range.
std::vector<ElementItemCountingServerData> PermanentEventManager::GetRewardsBelow(int level) const {
    std::vector<ElementItemCountingServerData> rewards;
    level = std::min(level, _services.levels.MaxLevel());
    for (int row = 0; row < level; ++row) {
        for (const auto& reward : _services.levels.GetRewardForLevel(row).ElementItems) {
            // Entries are the same when both type and level match: two of a unit in one row and
            // one more in a later row become a single entry of three, at the place where the first
            // stood.
            auto same = std::ranges::find_if(rewards, [&reward](const auto& entry) {
                return entry.UnitType == reward.UnitType && entry.OneBasedUnitLevel == reward.OneBasedUnitLevel;
            });
            if (same == rewards.end()) {
                rewards.push_back(reward);
            } else {
                *same = {reward.UnitType, reward.OneBasedUnitLevel, same->UnitCount + reward.UnitCount};
            }
        }
    }
    return rewards;
}

// The table's level is used as a zero-based one, so each reward arrives a level above what the table says; at the top
// of its chain it stays there.
int PermanentEventManager::GetRewardLevel(const ElementItemCountingServerData& reward) const {
    // An entry of 3 arrives at zero-based level 3 if the chain reaches that far, and at 2 if the
    // chain ends there. The clamp needs a maximum of at least 0.
    return std::clamp(reward.OneBasedUnitLevel, 0, _services.elements.GetMaxLevel(reward.UnitType));
}

// Adds one queue entry per piece, so a count of 3 makes three calls. Nothing is marked as paid, so
// a second call before CompleteEvent would pay everything again.
void PermanentEventManager::AddRewardsToQueue() {
    for (const auto& reward : GetCollectedRewards()) {
        for (int i = 0; i < reward.UnitCount; ++i)
            _services.unitsQueue.AddUnit(reward.UnitType, GetRewardLevel(reward));
    }
}

void PermanentEventManager::SubscribeToLevel() {
    // Dropping the earlier subscription first keeps a repeated call from logging each level twice.
    UnsubscribeFromLevel();
    _listenedProgress = &CurrentProgress();
    _listenedProgress->Data().Level().Subscribe(Bind([this] { LogRetention(kLevelAction); }));
}

void PermanentEventManager::UnsubscribeFromLevel() {
    // The pointer is cleared as it is read, so a second call does nothing. The stored record is
    // used rather than CurrentProgress, which depends on the name of the moment.
    if (const auto* progress = std::exchange(_listenedProgress, nullptr))
        progress->Data().Level().UnsubscribeAll(*this);
}

// The duration sent is the total over all events, not the time spent in this one. The level is
// sent counting from 1, so a stored 0 goes out as 1.
void PermanentEventManager::LogRetention(const char* action) {
    using Parameter = PermanentEventAnalyticsUtil::ParameterAnalyticsText;
    if (!_services.data.HasActiveEvent()) return;
    _services.analytics.LogAppEvent(
        PermanentEventAnalyticsUtil::EventAnalyticsText::Retention,
        {{Parameter::Action, std::string(action)},
         {Parameter::Duration, _services.data.Data().SessionDuration()},
         {Parameter::ProgressLevel, CurrentProgress().Data().Level().Value() + 1}},
        {.addStandardParams = true, .source = AnalyticsSource::Standard, .isForce = false, .isSpecialKeyNeeded = true});
}

void PermanentEventManager::AddSessionDuration(TimeSpan duration) {
    _services.data.AddSessionDuration(duration.TotalSeconds());
}

void PermanentEventManager::InitHudButton(Node& button) {
    button.Require<PermanentEventHudButton>().Init(_services.sound, *this);
}

void PermanentEventManager::InitGameplayButton(Node& button, const IProgressDataManager& progress, bool isGameplay) {
    button.Require<PermanentEventGameplayButton>().Init(_services.sound, *this, progress, isGameplay);
}

void PermanentEventManager::DisposeButton(Node& button) {
    button.Require<PermanentEventBaseButton>().Dispose();
}

// The caller owns the new manager, but it works on the same two offers that StartEvent restarts.
std::unique_ptr<ICombinedMarketEventManager> PermanentEventManager::MakeCombinedMarketEventManager() {
    return std::make_unique<CombinedMarketEventManager>(_services.sound, _services.popups, _services.limitedTimeOffer,
                                                        _services.flashSale);
}

// Takes back the constructor's subscription and the level's. The event itself stays in the save,
// and the next manager to be constructed listens to its level again.
void PermanentEventManager::Dispose() {
    _services.todoListData.OnAnyTaskCompleted().UnsubscribeAll(*this);
    UnsubscribeFromLevel();
}

}  // namespace Tidewater
