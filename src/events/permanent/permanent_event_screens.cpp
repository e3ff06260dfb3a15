/*
 * Drives the screens of the permanent events and registers the popups with sample data in chosen
 * states. The views hold no event state of their own: they ask a condition function by event name
 * and redraw from its answers when the state signal, a timer tick or a level change arrives. Init
 * or StartUp fills a screen and subscribes it, and Dispose ends those subscriptions, so it has to
 * run before the same object is filled again. Cards and reward items are pooled in vectors that
 * outlive Dispose and are refilled on the next pass. A press sets a shared flag or calls an action
 * first and closes the popup after that.
 */
#include "events/permanent/permanent_event_screens.h"

#include <algorithm>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/views/unit_counting_item.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/time/timer_text.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "events/permanent/permanent_event_manager.h"
#include "guidance/tutorial_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/click.h"
#include "ui/popups/popup_registry.h"
#include "ui/widgets/progress_bar.h"

namespace Tidewater {
namespace {

constexpr float kProgressFillSeconds = 0.1f;
// An instance has to carry a PermanentEventPanelItem, which StartUp requires of it as soon as it
// is made; the reward template needs a UnitCountingBaseItem in the same way.
constexpr const char* kPanelItemTemplate = "Events/PermanentEventPanelItem";
constexpr const char* kRewardItemTemplate = "Events/PermanentEventRewardItem";

}  // namespace

REGISTER_COMPONENT(PermanentEventHudButton);
REGISTER_COMPONENT(PermanentEventGameplayButton);
REGISTER_COMPONENT(PermanentEventPanelItem);

namespace {

// An event as if it stood in the given state, whatever the game's own is.
EventConditionFunction StandingIn(PopupSample& game, std::vector<PermanentEventCondition> conditions) {
    // The closure owns a copy of the list, as it is asked long after the caller's vector is gone.
    // The event name is ignored, so every event in the sample stands in the same state; with an
    // empty list each condition is false.
    return game.Bind([conditions](const std::string&, PermanentEventCondition condition) {
        return std::ranges::find(conditions, condition) != conditions.end();
    });
}

PermanentEventsPopupData EventsSample(PopupSample& game) {
    auto& manager = game.Get<PermanentEventManager>();
    // The tutorial pointers stay null here, so OnOpeningComplete returns early and no tutorial
    // starts over a sample.
    return PermanentEventsPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .ElementInfoManager = &game.Get<IElementInfoManager>(),
        .ElementViewAssetsManager = &game.Get<ElementViewAssetsManager>(),
        .DataContainer = &manager.EventsData(),
        .TimerHandlerUtil = &manager.EventTimerHandler(),
        .GetEventCondition = manager.Bind([&manager](const std::string& eventName, PermanentEventCondition condition) {
            return manager.GetEventCondition(eventName, condition);
        }),
    };
}

PermanentEventsPopupData EventsSample(PopupSample& game, std::vector<PermanentEventCondition> conditions) {
    PermanentEventsPopupData data = EventsSample(game);
    // Replaces the condition function alone; the events, pictures and timer are still the game's
    // own.
    data.GetEventCondition = StandingIn(game, std::move(conditions));
    return data;
}

// As the first event shows it, with its own level record and the table of what each level pays.
PermanentEventProgressPopupData ProgressSample(PopupSample& game) {
    auto& manager = game.Get<PermanentEventManager>();
    const std::vector<PermanentEventData>& events = manager.EventsData().PermanentEventsData();
    // Points into the manager's own list. With no events it is null, which the popup accepts:
    // StartUp then skips the title, pictures and unit button, and Is answers false.
    const PermanentEventData* event = events.empty() ? nullptr : &events.front();
    // GetEventCondition and GetCurrentRewards are left unset, so a popup with this data alone
    // shows neither button nor countdown, and its box of won rewards holds the message.
    return PermanentEventProgressPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .ElementViewAssetsManager = &game.Get<ElementViewAssetsManager>(),
        .EventData = event,
        .TimerHandlerUtil = &manager.EventTimerHandler(),
        .ProgressDataManager = event ? &manager.EventProgress(event->EventName()) : nullptr,
        .ProgressServerData = &manager.LevelsTable(),
        .GetRewardLevel = manager.Bind(
            [&manager](const ElementItemCountingServerData& reward) { return manager.GetRewardLevel(reward); }),
    };
}

// A record of an event's level of the sample's own, which nothing raises.
class SampleEventProgress final : public Object, public IProgressDataManager {
public:
    explicit SampleEventProgress(const UserProgressDataSaveFormat& saved) : _data(saved) {}
    const UserProgressData& Data() const override { return _data; }
    const ISafeAction<>& OnProgressChangedAction() const override { return _onChanged; }
    const IUserProgressServerData* ServerData() const override { return nullptr; }
    void ResetData() override {}
    // The popup does not ask this: it finds the last level by comparing the level with MaxLevel of
    // its ProgressServerData.
    bool IsMaxLevel() const override { return false; }
    bool IncrementProgress(ProgressType, double, bool) override { return false; }

private:
    UserProgressData _data;
    SafeAction<> _onChanged;
};

// Three levels in and part of the way to the fourth, with the rewards of those three won, as a running or an ended
// event shows them.
PermanentEventProgressPopupData ProgressSample(PopupSample& game, std::vector<PermanentEventCondition> conditions) {
    // Zero-based, so the popup writes it as level 4.
    constexpr int kLevel = 3;
    PermanentEventProgressPopupData data = ProgressSample(game);
    data.GetEventCondition = StandingIn(game, std::move(conditions));
    UserProgressDataSaveFormat saved;
    saved.Level = kLevel;
    saved.ProgressItemsData = {{{.Current = 35, .Max = 100}, EnumName(ProgressType::Star)}};
    // The popup data holds a bare pointer, so the game sample has to keep the record alive for as
    // long as the popup reads it.
    data.ProgressDataManager = game.Keep(std::make_shared<SampleEventProgress>(saved)).get();
    auto& manager = game.Get<PermanentEventManager>();
    data.GetCurrentRewards = manager.Bind([&manager] { return manager.GetRewardsBelow(kLevel); });
    return data;
}

}  // namespace

// Each event of the list shows other texts and buttons by its state.
REGISTER_POPUP(PermanentEventsPopup, [](PopupSample& game) { return EventsSample(game); });
// An empty list makes Available false, which turns on the card's lock and hides its buttons.
REGISTER_POPUP_STATE(PermanentEventsPopup, Locked, [](PopupSample& game) { return EventsSample(game, {}); });
REGISTER_POPUP_STATE(PermanentEventsPopup, CanStart, [](PopupSample& game) {
    using enum PermanentEventCondition;
    // Available has to go along with the state itself: without it the card would show its lock
    // over the start button.
    return EventsSample(game, {Available, CanStart});
});
REGISTER_POPUP_STATE(PermanentEventsPopup, InProgress, [](PopupSample& game) {
    using enum PermanentEventCondition;
    return EventsSample(game, {Available, InProgress});
});
REGISTER_POPUP_STATE(PermanentEventsPopup, CanComplete, [](PopupSample& game) {
    using enum PermanentEventCondition;
    // CanComplete without Completed is the one pairing that lights the card's "Ready" sign.
    return EventsSample(game, {Available, CanComplete});
});
REGISTER_POPUP_STATE(PermanentEventsPopup, Completed, [](PopupSample& game) {
    using enum PermanentEventCondition;
    return EventsSample(game, {Available, Completed});
});
REGISTER_POPUP(PermanentEventProgressPopup, [](PopupSample& game) { return ProgressSample(game); });
// A running event as the player meets it, with two days and some hours of its three to go.
REGISTER_POPUP_STATE(PermanentEventProgressPopup, InProgress, [](PopupSample& game) {
    using enum PermanentEventCondition;
    PermanentEventProgressPopupData data = ProgressSample(game, {Available, InProgress});
    const DateTime end = Clock::Now().AddDays(2).AddHours(5);
    // The end is captured as a fixed moment, so the countdown runs down from 2 days and 5 hours
    // instead of being pushed on at each question. The timer is kept by the game sample because
    // the data holds only a pointer to it.
    data.TimerHandlerUtil =
        game.Keep(std::make_shared<TimerHandlerUtil>(game.Bind([end] { return end; }), Callback())).get();
    return data;
});
REGISTER_POPUP_STATE(PermanentEventProgressPopup, CanComplete, [](PopupSample& game) {
    using enum PermanentEventCondition;
    return ProgressSample(game, {Available, CanComplete});
});
REGISTER_POPUP(PermanentEventFlowPopup);

void PermanentEventBaseButton::Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager,
                                    Callback onPressedAction) {
    // Named with its class to bypass the virtual call: the gameplay button has already stored its
    // progress manager when it calls this Init, and its own Dispose would set that pointer back to
    // null.
    PermanentEventBaseButton::Dispose();
    _permanentEventManager = &permanentEventManager;
    BindClick(InnerButton(), soundManager, std::move(onPressedAction));
    permanentEventManager.OnEventStateChanged().Subscribe(Bind(&PermanentEventBaseButton::SetButtonVisibility));
    // IsActive is virtual, so whatever an override reads has to be set before this Init is called,
    // as the gameplay button does with _isGameplay.
    SetButtonVisibility();
    permanentEventManager.EventTimerHandler().Subscribe(Bind(&PermanentEventBaseButton::OnTimerTick));
    // Tells Dispose that there are subscriptions to end; until it is set, Dispose merely hides the
    // node.
    _isSetUp = true;
}

Button& PermanentEventBaseButton::InnerButton() const {
    return Require<Button>("Button");
}

bool PermanentEventBaseButton::IsActive() const {
    // Still active at CanComplete, when the event's days are over, so that the player has a way to
    // the rewards.
    return IsCurrent(PermanentEventCondition::InProgress) || IsCurrent(PermanentEventCondition::CanComplete);
}

bool PermanentEventBaseButton::IsCurrent(PermanentEventCondition condition) const {
    // Before Init there is no manager, and every condition counts as false.
    return _permanentEventManager &&
           _permanentEventManager->GetEventCondition(_permanentEventManager->CurrentEventName(), condition);
}

// The whole button comes and goes with its inner one, so that a HUD's row leaves no gap for it.
void PermanentEventBaseButton::SetButtonVisibility() {
    const bool isActive = IsActive();
    InnerButton().GetNode().SetActive(isActive);
    GetNode().SetActive(isActive);
    // At CanComplete the button stays but the countdown goes, as the timer follows InProgress
    // alone.
    Require("Timer").SetActive(IsCurrent(PermanentEventCondition::InProgress));
}

void PermanentEventBaseButton::OnTimerTick(TimeSpan timeLeft) {
    Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(timeLeft));
    // The visibility is worked out again on each tick, so a condition that changes with time shows
    // without a state signal.
    SetButtonVisibility();
}

void PermanentEventBaseButton::Dispose() {
    GetNode().SetActive(false);
    // Init calls Dispose even on a button that was never set up, when the manager is still null.
    // The exchange also makes a second Dispose stop here.
    if (!std::exchange(_isSetUp, false)) return;
    _permanentEventManager->OnEventStateChanged().UnsubscribeAll(*this);
    // Has to name the same method that Init subscribed, or the ticks would go on reaching a
    // disposed button.
    _permanentEventManager->EventTimerHandler().Unsubscribe(Bind(&PermanentEventBaseButton::OnTimerTick));
}

void PermanentEventHudButton::Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager) {
    PermanentEventBaseButton::Init(soundManager, permanentEventManager,
                                   Bind([this] { _permanentEventManager->TryEnterEventGameplay(); }));
}

void PermanentEventGameplayButton::Init(ISoundManager& soundManager, IPermanentEventManager& permanentEventManager,
                                        const IProgressDataManager& progressDataManager, bool isGameplay) {
    // Comes before the new pointer is stored, as Dispose needs the old one to unsubscribe from the
    // former progress data.
    Dispose();
    _isGameplay = isGameplay;
    _progressDataManager = &progressDataManager;
    PermanentEventBaseButton::Init(soundManager, permanentEventManager,
                                   Bind([this] { _permanentEventManager->ShowEventProgressPopup(); }));
    progressDataManager.Data().Level().Subscribe(Bind(&PermanentEventGameplayButton::SetLevelText));
    // Writes the present level at once; the subscription above serves later changes.
    SetLevelText();
}

bool PermanentEventGameplayButton::IsActive() const {
    return _isGameplay && PermanentEventBaseButton::IsActive();
}

void PermanentEventGameplayButton::SetLevelText() {
    // Levels count from zero and are shown from one: a value of 0 reads "1".
    Require<Label>("Level/Label").SetText(std::to_string(_progressDataManager->Data().Level().Value() + 1));
}

void PermanentEventGameplayButton::Dispose() {
    // Read before the base Dispose, which clears _isSetUp; afterwards there would be no telling
    // whether the level had been subscribed to.
    const bool wasSetUp = _isSetUp;
    PermanentEventBaseButton::Dispose();
    if (wasSetUp && _progressDataManager) _progressDataManager->Data().Level().UnsubscribeAll(*this);
    _progressDataManager = nullptr;
}

void PermanentEventPanelItem::Init(const PermanentEventData& data, TimerHandlerUtil* timerHandlerUtil,
                                   Sprite targetUnitSprite, Actions actions, EventConditionFunction getEventCondition) {
    // Cards are reused between openings, so the earlier timer subscription has to end before
    // _timer is overwritten.
    Dispose();
    // Kept by address and not copied: the event data has to outlive the card's use of it, as Is
    // reads the event name on each tick.
    _data = &data;
    _timer = timerHandlerUtil;
    _getEventCondition = std::move(getEventCondition);
    Require<Label>("Ribbon/Title")
        .SetText(CommonLocalizationManager::GetTranslation("PermanentEvent_" + data.EventName() + "_name"));
    auto& background = Require<Image>("Background");
    background.SetSprite(data.BackgroundSprite());
    Require<Image>("Prize/TargetUnit").SetSprite(std::move(targetUnitSprite));
    Require<Button>("Prize/UnitInfoButton").SetOnClick(std::move(actions.onUnitInfoPressed));
    Require<Button>("EventInfoButton").SetOnClick(std::move(actions.onEventInfoPressed));
    // The start action is moved into the handler, since the actions parameter ends with Init.
    // UpdateView runs after it so that the card is redrawn from the conditions as the start has
    // left them.
    Require<Button>("StartButton").SetOnClick(Bind([this, start = std::move(actions.onStartPressed)] {
        start();
        UpdateView();
    }));
    Require<Button>("PlayButton").SetOnClick(std::move(actions.onPlayPressed));
    UpdateView();
    // Subscribed once _data and _getEventCondition are in place, because a tick asks Is, which
    // reads both.
    if (_timer) _timer->Subscribe(Bind(&PermanentEventPanelItem::OnTimerTick));
    // Undoes the hiding done by the Dispose at the top.
    SetActive(true);
}

Button& PermanentEventPanelItem::StartButton() const {
    return Require<Button>("StartButton");
}

bool PermanentEventPanelItem::Is(PermanentEventCondition condition) const {
    // Without data or a condition function the answer is false, which UpdateView shows as a locked
    // card, since the lock is the one part that appears on a false answer.
    return _data && _getEventCondition && _getEventCondition(_data->EventName(), condition);
}

// Each part follows its own condition, so several can show together. With Available and InProgress
// true, the play button, the event info button and the unit info button appear, while the lock,
// both signs and the start button stay hidden.
void PermanentEventPanelItem::UpdateView() {
    using enum PermanentEventCondition;
    Require("Lock").SetActive(!Is(Available));
    Require("Complete").SetActive(Is(Completed));
    // Once over, the event is collected from its own button, which opens its progress: the card says so.
    Require("Ready").SetActive(Is(CanComplete) && !Is(Completed));
    Require("PlayButton").SetActive(Is(InProgress));
    Require("StartButton").SetActive(Is(CanStart));
    Require("EventInfoButton").SetActive(Is(InProgress));
    Require("Prize/UnitInfoButton").SetActive(Is(Available));
}

void PermanentEventPanelItem::OnTimerTick(TimeSpan timeLeft) {
    Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(timeLeft));
    // Both tests are needed: an event in progress whose time has run out shows no countdown of
    // zero, and time left on the timer shows nothing on the cards of events that are not running.
    Require("Timer").SetActive(Is(PermanentEventCondition::InProgress) && timeLeft > TimeSpan::Zero());
}

void PermanentEventPanelItem::Dispose() {
    // The pointer doubles as the mark of a live subscription: once it is null, a further call just
    // hides the card.
    if (_timer) _timer->Unsubscribe(Bind(&PermanentEventPanelItem::OnTimerTick));
    _timer = nullptr;
    SetActive(false);
}

void PermanentEventsPopup::CloseWithClick() {
    PlayClickSound();
    Close();
}

void PermanentEventsPopup::StartUp() {
    const PermanentEventsPopupData& data = Data();
    Node& container = Require("Scroll/Content");
    // The items keep pointers into the container's own list, never into a copy.
    static const std::vector<PermanentEventData> kNone;
    // Both arms name a lasting vector of the same const type, so the reference binds to it
    // directly. A temporary in place of kNone would make the expression a copy, and the cards'
    // pointers would dangle once StartUp returned.
    const std::vector<PermanentEventData>& events =
        data.DataContainer ? data.DataContainer->PermanentEventsData() : kNone;
    for (size_t i = 0; i < events.size(); ++i) {
        // Cards from an earlier opening are used first. With two in the pool and three events, one
        // is made; with three and two events, the third stays hidden as Dispose left it.
        if (i >= _panelItems.size())
            _panelItems.push_back(&Instantiate(kPanelItemTemplate, &container).Require<PermanentEventPanelItem>());
        const PermanentEventData& event = events[i];
        const UnitType type = event.TargetUnitData().UnitType;
        const int level = event.TargetUnitData().UnitLevel;
        // Type, level and name are copied for the press handlers, which run long after this loop
        // has ended.
        const std::string name = event.EventName();
        // ElementViewAssetsManager is used without a null check, so the data has to bring one
        // whenever the list holds an event.
        _panelItems[i]->Init(event, data.TimerHandlerUtil, data.ElementViewAssetsManager->GetSprite(type, level),
                             {.onUnitInfoPressed = Bind([this, type, level] {
                                  Data().ElementInfoManager->ShowCorrectInfoPopup(type, level);
                              }),
                              .onEventInfoPressed = Bind([this] {
                                  Data().OpenProgressPopup();
                                  CloseWithClick();
                              }),
                              .onStartPressed = Bind([this, name] {
                                  Data().EventStartAction(name);
                                  CloseWithClick();
                              }),
                              .onPlayPressed = Bind([this] {
                                  *Data().IsEnterEventGame = true;
                                  // The flag is raised before the close begins, so the owner finds
                                  // it set when it looks after the close. Being shared, it can be
                                  // read even if the popup's data is gone by then.
                                  CloseWithClick();
                              })},
                             data.GetEventCondition);
    }
    // A copy, as moving them reorders the list.
    const std::vector<Node*> children = container.Children();
    // New cards are added behind the children already in the container, so the "ComingSoon" ones
    // have to go back to the end. Moving them one after another keeps their order: ComingSoonA,
    // card, ComingSoonB becomes card, ComingSoonA, ComingSoonB.
    for (Node* child : children) {
        if (child->Name().starts_with("ComingSoon")) child->SetAsLastSibling();
    }
    // The window is as tall as its list, up to the height made for it, past which the list scrolls.
    RebuildLayout(GetNode());
    Node& frame = PopupContent();
    // Taken once, before the first resize. Read again on a later opening, it would give the
    // shrunken height, and a longer list could no longer grow back to the full one.
    if (_fullFrameHeight <= 0) _fullFrameHeight = frame.Size().y;
    // What the frame adds around the scroll area. For a frame of 1000 and a scroll of 800 the rims
    // are 200: a list of 500 gives a window of 700, while one of 1200 would need 1400 and is held
    // at 1000.
    const float rims = frame.Size().y - Require("Scroll").Size().y;
    frame.SetSize({frame.Size().x, std::min(_fullFrameHeight, rims + container.Size().y)});
    Require<ScrollView>("Scroll").SetVerticalNormalizedPosition(1);
}

void PermanentEventsPopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    const PermanentEventsPopupData& data = Data();
    constexpr auto kStep = KeystoneTutorialStepName::PermanentEventStart;
    // The check for an empty pool guards the front() below, as the tutorial points at the first
    // card's start button.
    if (!data.TutorialBaseManager || !data.TutorialStepController || _panelItems.empty() ||
        !data.TutorialBaseManager->IsStepInProgress(kStep))
        return;
    // Held as a member so that OnClosingStarted can end the step if the popup closes before the
    // player has finished it.
    _currentTutorialStep = data.TutorialStepController->StartButtonTapTutorialStep({
        .Button = _panelItems.front()->StartButton(),
        .IsUnderPopups = false,
        .YShiftRatio = 0,
        .Angle = 300,
        .IsWorldSpace = false,
        .IsBlocker = false,
        .HideImmediately = true,
    });
    StartFlow(_currentTutorialStep, Bind([this] {
                  // Cleared before the step is reported complete, so the popup no longer holds a
                  // finished command when the tutorial manager reacts.
                  _currentTutorialStep = nullptr;
                  Data().TutorialBaseManager->CompleteStep(KeystoneTutorialStepName::PermanentEventStart);
              }));
}

void PermanentEventsPopup::OnClosingStarted() {
    // The member is emptied first and the local pointer keeps the command alive, so the flow's own
    // callback can run inside CompleteTutorial without destroying it. A step that is no longer
    // running is not completed again.
    if (const auto step = std::exchange(_currentTutorialStep, nullptr); step && step->IsRunning())
        step->CompleteTutorial();
    Popup::OnClosingStarted();
}

void PermanentEventsPopup::Dispose() {
    // The cards stay in the pool, hidden and unsubscribed, for the next StartUp to fill.
    for (PermanentEventPanelItem* item : _panelItems) item->Dispose();
}

void PermanentEventProgressPopup::CloseWithClick() {
    PlayClickSound();
    Close();
}

bool PermanentEventProgressPopup::Is(PermanentEventCondition condition) const {
    const auto& data = Data();
    // With no event or no condition function every state is false, which hides both the play and
    // the collect button.
    return data.EventData && data.GetEventCondition && data.GetEventCondition(data.EventData->EventName(), condition);
}

void PermanentEventProgressPopup::StartUp() {
    const PermanentEventProgressPopupData& data = Data();
    if (data.EventData) {
        SetText("Title",
                CommonLocalizationManager::GetTranslation("PermanentEvent_" + data.EventData->EventName() + "_name"));
        SetSprite("Background", data.EventData->BackgroundSprite());
        const auto& target = data.EventData->TargetUnitData();
        if (data.ElementViewAssetsManager)
            Require<Image>("TargetUnit")
                .SetSprite(data.ElementViewAssetsManager->GetSprite(target.UnitType, target.UnitLevel));
        // The unit's type and level are copied into the handler, which looks up OnInfoPressed at
        // the press and does nothing if none was given.
        Require<Button>("UnitInfoButton").SetOnClick(Bind([this, type = target.UnitType, level = target.UnitLevel] {
            if (Data().OnInfoPressed) Data().OnInfoPressed(type, level);
        }));
    }
    BindButton("DecorPreviewButton", Bind([this] {
                   *Data().IsShowDecorPreview = true;
                   Close();
               }));
    BindButton("PlayButton", Bind([this] {
                   *Data().IsEnterEventGame = true;
                   Close();
               }));
    BindButton("CollectButton", Bind([this] {
                   // The action is called before the close starts, and closing follows even when
                   // no action was given.
                   if (Data().CollectAction) Data().CollectAction();
                   Close();
               }));
    // Drawn once by hand before subscribing, so the buttons are right before the first tick. Zero
    // time stands for a missing timer and keeps the countdown hidden.
    UpdateButtonsView(data.TimerHandlerUtil ? data.TimerHandlerUtil->GetTimeSpan() : TimeSpan::Zero());
    // Each tick redraws the buttons as well as the text, so a popup left open while the event ends
    // trades its play button for the collect button.
    if (data.TimerHandlerUtil) data.TimerHandlerUtil->Subscribe(Bind(&PermanentEventProgressPopup::UpdateButtonsView));
    if (data.ProgressDataManager)
        data.ProgressDataManager->Data().Level().Subscribe(Bind(&PermanentEventProgressPopup::UpdateProgressView));
    UpdateProgressView();
}

void PermanentEventProgressPopup::UpdateButtonsView(TimeSpan timeLeft) {
    Require("PlayButton").SetActive(Is(PermanentEventCondition::InProgress));
    Require("CollectButton").SetActive(Is(PermanentEventCondition::CanComplete));
    // A pill with no time left to tell stays hidden, as on the event's card.
    Require("TimerContainer").SetActive(Is(PermanentEventCondition::InProgress) && timeLeft > TimeSpan::Zero());
    SetText("TimerContainer/Label", TimerUtil::GetTimerText(timeLeft));
    // Comes last, as the frame's height depends on which of the two buttons is now active.
    FitFrame();
}

void PermanentEventProgressPopup::UpdateProgressView() {
    const PermanentEventProgressPopupData& data = Data();
    const UserProgressData* progress = data.ProgressDataManager ? &data.ProgressDataManager->Data() : nullptr;
    const int level = progress ? progress->Level().Value() : 0;
    // The level counts from zero and is last once it reaches MaxLevel. With a MaxLevel of 10,
    // level 9 still shows its upcoming rewards, while level 10 shows a full bar, no percentage and
    // the signs for the top level.
    const bool isLastLevel = data.ProgressServerData && level >= data.ProgressServerData->MaxLevel();
    SetText("Level/Label", std::to_string(level + 1));
    auto& bar = Require<ProgressBar>("ProgressBar");
    // The lower bound of 1 on the divisor avoids a division by zero when Max is 0. A Current of 35
    // with a Max of 100 gives 0.35.
    bar.TargetProgressPercent =
        isLastLevel || !progress ? 1.f : static_cast<float>(progress->Current() / std::max(1.0, progress->Max()));
    bar.ProgressPercentTextObject().SetActive(!isLastLevel);
    StartFlow(bar.GetFillProgressCommand(kProgressFillSeconds));

    std::vector<ElementItemCountingServerData> upcoming;
    if (!isLastLevel && data.ProgressServerData)
        upcoming = data.ProgressServerData->GetRewardForLevel(level).ElementItems;
    // Called with an empty list at the last level too, since that is what clears the items left
    // from the level before.
    ShowRewards(upcoming, "Upcoming/Items", _upcomingItems);
    ShowRewards(data.GetCurrentRewards ? data.GetCurrentRewards() : std::vector<ElementItemCountingServerData>{},
                "Current/Items", _currentItems);
    // The pool does not shrink, so an empty vector is not the only sign of no rewards. Items are
    // filled from the front, so a hidden first one means that none is shown; this relies on an
    // item's Dispose hiding it.
    Require("Current/Empty").SetActive(_currentItems.empty() || !_currentItems.front()->IsActiveSelf());
    for (const char* maxProgress : {"TopLevel", "Upcoming/MaxProgress"}) Require(maxProgress).SetActive(isLastLevel);
    FitFrame();
}

void PermanentEventProgressPopup::FitFrame() {
    // The box of what has been won is as tall as its rows, or as its message while it holds none, with the air that
    // three lines of it leave, and the window ends under it, or under the button that it shows.
    constexpr float kHeading = 80, kUnderRows = 20, kMessageRoom = 190, kMessageAir = 28, kButtonBand = 164,
                    kUnderBox = 20;
    Node& current = Require("Current");
    // Counts visible items and not the pool's size, as the pool may hold leftovers from a longer
    // list.
    const int shown = static_cast<int>(std::ranges::count_if(
        _currentItems, [](const UnitCountingBaseItem* item) { return item->GetNode().IsActiveSelf(); }));
    const auto& message = Require<Label>("Current/Empty");
    // A message 40 high needs 40 + 56 = 96 and gets the minimum of 190, so the box is 80 + 190 +
    // 20 = 290 high. A message of 150 needs 206 and makes the box 306.
    const float rows =
        shown > 0 ? Require<GridLayout>("Current/Items").PreferredLength(1)
                  : std::max(kMessageRoom, message.PreferredHeight(message.GetNode().Size().x) + 2 * kMessageAir);
    current.SetSize({current.Size().x, kHeading + rows + kUnderRows});
    // Reads the buttons' own flags, as UpdateButtonsView set them, whether or not their parents
    // are visible.
    const bool hasButton = Require("PlayButton").IsActiveSelf() || Require("CollectButton").IsActiveSelf();
    const Node& content = Require("Content");
    Node& frame = PopupContent();
    // Stays the same from call to call as long as Content stretches with the frame. That matters
    // because this runs on every timer tick, and a drifting difference would keep resizing the
    // window.
    const float rims = frame.Size().y - content.Size().y;
    // The box hangs below the top, so its y is negative and is turned round. At y = -400 with a
    // height of 290, the content takes 400 + 290 + 164 = 854 with a button and 710 without.
    const float used = -current.AnchoredPosition().y + current.Size().y + (hasButton ? kButtonBand : kUnderBox);
    frame.SetSize({frame.Size().x, rims + used});
}

void PermanentEventProgressPopup::ShowRewards(const std::vector<ElementItemCountingServerData>& rewards,
                                              const char* container, std::vector<UnitCountingBaseItem*>& items) {
    const PermanentEventProgressPopupData& data = Data();
    Node& parent = Require(container);
    // The whole pool is cleared first and then refilled from the front. With three items and one
    // reward, the second and third stay disposed.
    for (UnitCountingBaseItem* item : items) item->Dispose();
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i >= items.size())
            items.push_back(&Instantiate(kRewardItemTemplate, &parent).Require<UnitCountingBaseItem>());
        // The list is a local or a temporary of UpdateProgressView, so the press handler takes
        // copies of the type and level, not this reference.
        const ElementItemCountingServerData& reward = rewards[i];
        // Worked out once for both the picture and the info press, so that the two speak of the
        // same unit.
        const int level = data.GetRewardLevel ? data.GetRewardLevel(reward) : reward.OneBasedUnitLevel;
        items[i]->Init(
            data.ElementViewAssetsManager ? data.ElementViewAssetsManager->GetSprite(reward.UnitType, level) : Sprite(),
            Bind([this, type = reward.UnitType, level] {
                if (Data().OnInfoPressed) Data().OnInfoPressed(type, level);
            }));
        items[i]->UpdateTaskCountText(reward.UnitCount);
    }
}

void PermanentEventFlowPopup::StartUp() {
    BindButton("OkButton", Bind([this] { Close(); }));
}

void PermanentEventProgressPopup::Dispose() {
    // The items stay in their vectors for ShowRewards to reuse at the next StartUp.
    for (UnitCountingBaseItem* item : _upcomingItems) item->Dispose();
    for (UnitCountingBaseItem* item : _currentItems) item->Dispose();
    const PermanentEventProgressPopupData& data = Data();
    // The timer and the progress record belong to others and may outlive this popup, so both
    // subscriptions made in StartUp have to end here, or a later tick or level change would redraw
    // a disposed screen.
    if (data.TimerHandlerUtil)
        data.TimerHandlerUtil->Unsubscribe(Bind(&PermanentEventProgressPopup::UpdateButtonsView));
    if (data.ProgressDataManager) data.ProgressDataManager->Data().Level().UnsubscribeAll(*this);
}

}  // namespace Tidewater
