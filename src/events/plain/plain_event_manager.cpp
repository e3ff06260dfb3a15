/*
 * Builds the parts of the event, hands them to each other, and decides when the end screen
 * appears. A countdown below zero and an arrival at a suitable location both lead through
 * HandCompleteFlow to TryShowCompleteFlow, and the command from GetTaskCompletePostProcess leads
 * there directly. Several triggers may come for one ending, so IsCompleteFlowDue is asked anew on
 * each of them, against the saved record, the remote record and the in-process flag.
 */
#include "events/plain/plain_event_manager.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "events/plain/plain_event_popups.h"
#include "events/plain/plain_event_screens.h"
#include "locations/game_location.h"
#include "locations/meta_location_data.h"
#include "platform/scene/node.h"
#include "ui/popups/popups.h"

namespace Tidewater {

PlainEventManager::PlainEventManager(Services services)
    : _services(std::move(services)), _assets(_services.serverData) {
    // The order is fixed by the references: activation needs the data, progress needs data and
    // activation, and tasks need all three. Building one earlier would dereference an empty
    // pointer.
    _dataManager = std::make_unique<PlainEventDataManager>(_services.store, _assets);
    // Through isAvailable, activation learns that an event index without assets cannot be offered.
    _activationManager = std::make_unique<PlainEventActivationManager>(PlainEventActivationManager::Services{
        .remoteConfig = _services.remoteConfig,
        .data = *_dataManager,
        .locations = _services.locations,
        .progress = _services.progress,
        .analytics = _services.analytics,
        .activationStory = _services.activationStory,
        .gameFlowCompleteAction = _services.gameFlowCompleteAction,
        .isAvailable = Bind([this](int index) { return _assets.GetData(index).has_value(); }),
    });
    _progressManager = std::make_unique<PlainEventProgressManager>(PlainEventProgressManager::Services{
        .sound = _services.sound,
        .popups = _services.popups,
        .data = *_dataManager,
        .assets = _assets,
        .analytics = _services.analytics,
        .unitsQueue = _services.unitsQueue,
        .currencies = _services.currencies,
        .elementInfo = _services.elementInfo,
        .itemViews = _services.itemViews,
        .locations = _services.locations,
        .activation = *_activationManager,
    });
    _tasksManager = std::make_unique<PlainEventsTasksManager>(PlainEventsTasksManager::Services{
        .data = *_dataManager,
        .progress = *_progressManager,
        .unitsQueue = _services.unitsQueue,
        .board = _services.board,
        .boardElementUnits = _services.boardElementUnits,
        .inventory = _services.inventory,
        .analytics = _services.analytics,
        .assets = _assets,
        .activation = *_activationManager,
    });
    // Subscribed last, since both callbacks can lead to code that uses the parts built above.
    _activationManager->Timer().Subscribe(Bind(&PlainEventManager::OnTimerTick));
    _services.locations.OnLocationChangeCallback().Subscribe(Bind(&PlainEventManager::OnLocationChange));
}

PlainEventManager::~PlainEventManager() = default;

CommandPtr PlainEventManager::GetShowcaseCommand(PlainEventAvailableState state) {
    // Settings and assets are looked up inside the callback, so the popup shows the event that is
    // saved when the command runs, not when it was made.
    return Lazy(Bind([this, state]() -> CommandPtr {
        const PlainEventSettingsData& settings = _dataManager->Data().SettingsData;
        const auto assets = _assets.GetData(settings.Index());
        // Without the event's pictures the screen is left out.
        if (!assets) return nullptr;
        return _services.popups.GetShowCommand<PlainEventShowcasePopup>({
            .SoundManager = &_services.sound,
            .AssetsData = *assets,
            .Timer = &_activationManager->Timer(),
            .State = state,
            .EventId = settings.ID(),
        });
    }));
}

CommandPtr PlainEventManager::GetTaskCompletePostProcess() {
    // The command only starts the check, so the steps after a task do not wait for the end screen
    // to close.
    return Consecutive({Action(Bind(&PlainEventManager::TryShowCompleteFlow))});
}

std::vector<NotificationData> PlainEventManager::GetNotificationsData() {
    if (!_activationManager->IsNotificationAvailable()) return {};
    // Read from the remote record, because an announced event is not yet in the saved settings. It
    // is dereferenced below without a check, so IsNotificationAvailable may be true only while
    // there is a record.
    const auto remote = _activationManager->RemoteData();
    return {NotificationData{
        .Key = NotificationsKey::PlainEventStart,
        .TimeType = NotificationsTimeType::CallToAction,
        .FireDateTime = remote->StartDate(),
        .IsDayCountLimitIgnored = true,
        .AdditionalData =
            CommonLocalizationManager::GetTranslation("PlainEvent/ShowcasePopup_" + remote->ID() + "_Title"),
    }};
}

void PlainEventManager::InitBoardViews(Node& button, Node* tasksPanel, const PlainEventBoardServices& services) {
    button.Require<PlainEventButton>().Init(_services.sound, *this, services.itemViews);
    // The panel is optional: with null, only the button is set up. DisposeBoardViews follows the
    // same rule and should get the same nodes.
    if (tasksPanel) {
        tasksPanel->Require<PlainEventTasksPanel>().Init({
            .sound = _services.sound,
            .plainEventManager = *this,
            .itemViews = services.itemViews,
            .elementInfo = _services.elementInfo,
            .tryShowDiamondVaultAnimation = _services.tryShowDiamondVaultAnimation,
        });
    }
}

void PlainEventManager::DisposeBoardViews(Node& button, Node* tasksPanel) {
    button.Require<PlainEventButton>().Dispose();
    if (tasksPanel) tasksPanel->Require<PlainEventTasksPanel>().Dispose();
}

void PlainEventManager::UpdateTasksPanel(Node& tasksPanel) {
    tasksPanel.Require<PlainEventTasksPanel>().UpdateItemsView();
}

void PlainEventManager::OnTimerTick(TimeSpan timeLeft) {
    // Zero does not count as the end; only a time below it does. Each further tick below zero
    // starts another flow, and IsCompleteFlowDue turns away those that come during or after the
    // showing.
    if (timeLeft >= TimeSpan::Zero()) return;
    StartFlow(Consecutive({Delay(0, 4), Action(Bind(&PlainEventManager::HandCompleteFlow))}));
}

void PlainEventManager::OnLocationChange() {
    const auto* meta = dynamic_cast<const MetaLocationData*>(_services.locations.LocationData().Value().get());
    // The cast gives null for any other kind of location, and a meta location with DecorData is
    // passed over too.
    if (meta && !meta->DecorData) HandCompleteFlow();
}

void PlainEventManager::HandCompleteFlow() {
    // The command is handed over rather than run here, so the conditions are tested when the
    // game's flow gets to it.
    _services.gameFlowCompleteAction(Action(Bind(&PlainEventManager::TryShowCompleteFlow)));
}

bool PlainEventManager::IsCompleteFlowDue() const {
    const PlainEventData& data = _dataManager->Data();
    const auto remote = _activationManager->RemoteData();
    // Only the end of an event that ran for this player: the flag is never cleared, so an ended record that the player
    // never met, as the shipped one is, would otherwise use up the end screen of every event to come.
    return !data.SettingsData.IsActive() && data.FindEvent(data.SettingsData.ID()) && remote && !remote->IsActive() &&
           !data.IsCompleteFlowShown && _services.locations.IsAt(GameLocation::Meta) && !_isCompleteFlowInProcess;
}

// Its caller does not wait for it. The flag is set even when no end screen was shown, and nothing clears it.
void PlainEventManager::TryShowCompleteFlow() {
    StartFlow(If(Bind(&PlainEventManager::IsCompleteFlowDue), Bind([this]() -> CommandPtr {
                     // The in-process flag goes up as the first step, before the one-frame wait,
                     // so a trigger during the wait or the popup finds the flow not due. A player
                     // still at level 0 gets no popup, but the last step runs all the same.
                     return Consecutive({
                         Action(Bind([this] { _isCompleteFlowInProcess = true; })),
                         OneFrame(),
                         If(Bind([this] { return _progressManager->Level().Value() > 0; }),
                            Just(GetShowcaseCommand(PlainEventAvailableState::End))),
                         Action(Bind([this] {
                             // The lasting flag is set before the temporary one is cleared, which
                             // leaves no gap for a second showing. If the game stops before this
                             // step, the record still says not shown and a later trigger can show
                             // the end.
                             _dataManager->SetCompleteFlowToShown();
                             _isCompleteFlowInProcess = false;
                         })),
                     });
                 })));
}

void PlainEventManager::Dispose() {
    // A second call does nothing.
    if (std::exchange(_isDisposed, true)) return;
    _dataManager->Dispose();
    _progressManager->Dispose();
    _activationManager->Dispose();
    _tasksManager->Dispose();
    // The location service is not owned here and may live on, so its callbacks to this object have
    // to be removed.
    _services.locations.OnLocationChangeCallback().UnsubscribeAll(*this);
}

}  // namespace Tidewater
