// The manager of the permanent events. An event becomes available once the to-do task of its target decor has
// started, is started from the events popup, runs on its own board for three days, and then pays the rewards of every
// level reached there into the main board's queue. Completing the target task closes a running event at once, without
// rewards. One event runs at a time, and a closed one can be started again from scratch.
#pragma once

#include <optional>

#include "board/engine/elements/element_item_counting.h"
#include "core/time/countdown.h"
#include "events/permanent/permanent_event_data.h"
#include "events/permanent_event_manager.h"

namespace Tidewater {

class DecorsManager;
class FlashSaleEventManager;
class IAnalyticsManager;
class IBoardDataManagersContainer;
class IBoardElementsDataManagersContainer;
class IElementInfoManager;
class IItemViewAssetsManager;
class ILocationChangeManager;
class IPopupManager;
class ISoundManager;
class ITutorialManager;
class IUnitsQueueBaseManager;
class LimitedTimeOfferEventManager;
class MetaSceneDataManager;
class ProgressDataManagersContainer;
class TodoListDataManager;
class TutorialStepController;
class UserProgressServerData;

class PermanentEventManager final : public Object, public IPermanentEventManager, public IPermanentEventExtraManager {
public:
    static constexpr int DurationInDays = PermanentEventDataManager::DurationInDays;

    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IAnalyticsManager& analytics;
        IElementInfoManager& elementInfo;
        IBoardDataManagersContainer& boards;
        ProgressDataManagersContainer& progress;
        // The level table "Event1", which every event shares.
        const UserProgressServerData& levels;
        ILocationChangeManager& locations;
        IUnitsQueueBaseManager& unitsQueue;
        ITutorialManager& tutorial;
        TodoListDataManager& todoListData;
        DecorsManager& decors;
        const MetaSceneDataManager& metaSceneData;
        PermanentEventDataManager& data;
        const IItemViewAssetsManager& itemViews;
        const PermanentEventsDataContainer& events;
        LimitedTimeOfferEventManager& limitedTimeOffer;
        FlashSaleEventManager& flashSale;
        const IUpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
        // The main board's units, which cap the rewards.
        const IBoardElementsDataManagersContainer& elements;
    };

    explicit PermanentEventManager(Services services);

    void ShowEventsPopup() override;
    void ShowEventProgressPopup() override;
    const PermanentEventDataManager& DataManager() const { return _services.data; }
    bool GetEventCondition(const std::string& eventName, PermanentEventCondition condition) const override;
    const ISafeAction<>& OnEventStateChanged() const override { return _onEventStateChanged; }
    TimerHandlerUtil& EventTimerHandler() override { return *_eventTimer; }
    const PermanentEventsDataContainer& EventsData() const { return _services.events; }
    void TryEnterEventGameplay() override;
    bool HasAnyAvailableEvent() const override;
    std::string CurrentEventName() const override { return _services.data.CurrentEventName(); }
    CommandPtr GetFlowPopupCommand() override;
    void AddSessionDuration(TimeSpan duration) override;

    void InitHudButton(Node& button) override;
    void InitGameplayButton(Node& button, const IProgressDataManager& progress, bool isGameplay) override;
    void DisposeButton(Node& button) override;
    std::unique_ptr<ICombinedMarketEventManager> MakeCombinedMarketEventManager() override;

    void StartEvent(const std::string& eventName);
    void CompleteEvent();
    // The rewards of every level-up of the current event, equal entries summed.
    std::vector<ElementItemCountingServerData> GetCollectedRewards() const;
    // Those of the level-ups below a zero-based level.
    std::vector<ElementItemCountingServerData> GetRewardsBelow(int level) const;
    void AddRewardsToQueue();
    // Empty when no to-do row holds the event's decor.
    std::string GetEventTargetDecorTaskId(const std::string& eventName) const;
    bool IsEventAvailableToStart(const std::string& eventName) const;
    // The zero-based level at which a reward entry arrives: its one-based value, kept within its chain.
    int GetRewardLevel(const ElementItemCountingServerData& reward) const;
    // The level record of an event's board, and the table of the levels and what each pays.
    const IProgressDataManager& EventProgress(const std::string& eventName) const;
    const UserProgressServerData& LevelsTable() const { return _services.levels; }
    void Dispose();

private:
    void OnAnyTaskCompleted();
    void SubscribeToLevel();
    void UnsubscribeFromLevel();
    void ResetEventGame(const std::string& eventName);
    void LogRetention(const char* action);
    IProgressDataManager& CurrentProgress() const;

    Services _services;
    std::optional<TimerHandlerUtil> _eventTimer;
    SafeAction<> _onEventStateChanged;
    // The record whose level is listened to; a reset replaces it.
    const IProgressDataManager* _listenedProgress = nullptr;
};

}  // namespace Tidewater
