// The screens of the permanent events: the two HUD buttons of the running event, the popup that lists every event
// with its state, the progress popup of the current one with its level and rewards, and the popup that explains the
// event's board. The popups do not act themselves: they set a flag and close, or call the actions that the manager
// gave them, and the manager acts once they have closed.
#pragma once

#include <memory>

#include "core/time/countdown.h"
#include "events/permanent/permanent_event_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Tidewater {

class IElementInfoManager;
class IItemViewAssetsManager;
class IPermanentEventManager;
class IProgressDataManager;
class ISoundManager;
class ITutorialManager;
class TutorialStepCommand;
class TutorialStepController;
class UnitCountingBaseItem;
class UserProgressServerData;

using EventConditionFunction = Fn<bool(const std::string&, PermanentEventCondition)>;

// "Button" is the inner button and "Timer/Label" the countdown.
class PermanentEventBaseButton : public Component {
public:
    void Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager, Callback onPressedAction);
    virtual bool IsActive() const;
    virtual void Dispose();
    Button& InnerButton() const;

protected:
    bool IsCurrent(PermanentEventCondition condition) const;
    void SetButtonVisibility();
    void OnTimerTick(TimeSpan timeLeft);

    IPermanentEventManager* _permanentEventManager = nullptr;
    bool _isSetUp = false;
};

// The garden HUD's: it takes the player to the event's board, or to its rewards once its days are over.
class PermanentEventHudButton final : public PermanentEventBaseButton {
public:
    void Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager);
};

// The board HUD's, with the board's level in "Level/Label": it opens the progress popup. Event stars fly to it.
class PermanentEventGameplayButton final : public PermanentEventBaseButton {
public:
    void Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager,
              const IProgressDataManager& progressDataManager, bool isGameplay);
    bool IsActive() const override;
    void Dispose() override;

private:
    void SetLevelText();

    bool _isGameplay = false;
    const IProgressDataManager* _progressDataManager = nullptr;
};

struct PermanentEventsPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    IElementInfoManager* ElementInfoManager = nullptr;
    const IItemViewAssetsManager* ElementViewAssetsManager = nullptr;
    const PermanentEventsDataContainer* DataContainer = nullptr;
    ITutorialManager* TutorialBaseManager = nullptr;
    TutorialStepController* TutorialStepController = nullptr;
    TimerHandlerUtil* TimerHandlerUtil = nullptr;
    Fn<void(const std::string&)> EventStartAction;
    Callback OpenProgressPopup;
    EventConditionFunction GetEventCondition;
    // Set by the popup; its owner enters the event's board once it has closed.
    std::shared_ptr<bool> IsEnterEventGame = std::make_shared<bool>(false);
};

// One event of the events popup, template "Events/PermanentEventPanelItem".
class PermanentEventPanelItem final : public Component {
public:
    struct Actions {
        Callback onUnitInfoPressed;
        Callback onEventInfoPressed;
        Callback onStartPressed;
        Callback onPlayPressed;
    };

    void Init(const PermanentEventData& data, TimerHandlerUtil* timerHandlerUtil, Sprite targetUnitSprite,
              Actions actions, EventConditionFunction getEventCondition);
    Button& StartButton() const;
    void Dispose();

private:
    void UpdateView();
    void OnTimerTick(TimeSpan timeLeft);
    bool Is(PermanentEventCondition condition) const;

    const PermanentEventData* _data = nullptr;
    EventConditionFunction _getEventCondition;
    TimerHandlerUtil* _timer = nullptr;
};

class PermanentEventsPopup final : public PopupWith<PermanentEventsPopupData> {
public:
    const std::vector<PermanentEventPanelItem*>& PanelItems() const { return _panelItems; }

private:
    void StartUp() override;
    void OnOpeningComplete() override;
    void OnClosingStarted() override;
    void Dispose() override;
    void CloseWithClick();

    std::vector<PermanentEventPanelItem*> _panelItems;
    std::shared_ptr<TutorialStepCommand> _currentTutorialStep;
    float _fullFrameHeight = 0;
};

struct PermanentEventProgressPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    const IItemViewAssetsManager* ElementViewAssetsManager = nullptr;
    const PermanentEventData* EventData = nullptr;
    TimerHandlerUtil* TimerHandlerUtil = nullptr;
    const IProgressDataManager* ProgressDataManager = nullptr;
    const UserProgressServerData* ProgressServerData = nullptr;
    EventConditionFunction GetEventCondition;
    Fn<std::vector<ElementItemCountingServerData>()> GetCurrentRewards;
    // Where a reward entry arrives, as a zero-based level.
    Fn<int(const ElementItemCountingServerData&)> GetRewardLevel;
    Fn<void(UnitType, int)> OnInfoPressed;
    Callback CollectAction;
    std::shared_ptr<bool> IsEnterEventGame = std::make_shared<bool>(false);
    std::shared_ptr<bool> IsShowDecorPreview = std::make_shared<bool>(false);
};

class PermanentEventProgressPopup final : public PopupWith<PermanentEventProgressPopupData> {
    void StartUp() override;
    void Dispose() override;
    void CloseWithClick();
    bool Is(PermanentEventCondition condition) const;
    void UpdateButtonsView(TimeSpan timeLeft);
    void UpdateProgressView();
    void ShowRewards(const std::vector<ElementItemCountingServerData>& rewards, const char* container,
                     std::vector<UnitCountingBaseItem*>& items);
    void FitFrame();

    std::vector<UnitCountingBaseItem*> _upcomingItems;
    std::vector<UnitCountingBaseItem*> _currentItems;
};

struct PermanentEventFlowPopupData : BasePopupData {};

class PermanentEventFlowPopup final : public PopupWith<PermanentEventFlowPopupData> {
    void StartUp() override;
};

}  // namespace Tidewater
