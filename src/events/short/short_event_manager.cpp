/*
 * Runs the short event from its start to its end: it builds the managers for data, activation,
 * announcement, progress and the board, and joins them through callbacks. Settings come from two
 * records, the remote one, which may already describe the next event, and the stored one, which
 * the board and the end flow use. Location changes, finished tasks and the completion signal lead
 * to CheckCompleteFlow, which starts the end only if IsCompleteFlowDue allows it.
 * _isCompleteInProcess is shared by the end flow and GetPreviousEventEnd, so that the end does not
 * play twice.
 */
#include "events/short/short_event_manager.h"

#include <numeric>

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "events/short/short_event_gameplay_controller.h"
#include "events/short/short_event_popups.h"
#include "events/short/short_event_screens.h"
#include "locations/meta_location_data.h"
#include "platform/runtime/random.h"
#include "ui/popups/popups.h"

namespace Tidewater {

ShortEventManager::ShortEventManager(Services services)
    : _services(std::move(services)), _assets(ShortEventAssetsDataContainer::Load()) {
    // The order matters: the data manager comes first because the later ones hold references to
    // it. The callbacks given to the activation manager use _activationManager and
    // _gameplayManager, which are still null at that point, so they must not be called from its
    // constructor.
    _dataManager = std::make_unique<ShortEventDataManager>(_services.store);
    _activationManager = std::make_unique<ShortEventActivationManager>(ShortEventActivationManager::Services{
        .data = *_dataManager,
        .remoteConfig = _services.remoteConfig,
        .locations = _services.locations,
        .progress = _services.progress,
        .gameFlowCompleteAction = _services.gameFlowCompleteAction,
        .activationCommand = Bind(&ShortEventManager::GetActivationCommand),
        .hasAssetsRecord = Bind([this](int index) { return _assets.FindData(index) != nullptr; }),
        .previousEventEnd = Bind(&ShortEventManager::GetPreviousEventEnd),
    });
    _announcementManager = std::make_unique<ShortEventAnnouncementManager>(*_activationManager);
    // Progress uses the stored event's assets (false), so its levels keep matching the event being
    // played when the remote record moves on.
    _progressManager = std::make_unique<ShortEventProgressManager>(
        *_dataManager, *_activationManager,
        [this]() -> const ShortEventAssetsData& { return GetTargetAssetsData(false); });
    _gameplayManager =
        std::make_unique<Tidewater::ShortEventGameplayManager>(Tidewater::ShortEventGameplayManager::Services{
            .board = _services.board,
            .locations = _services.locations,
            .activation = *_activationManager,
            .progress = *_progressManager,
            .assets = _assets,
            .addUnitToQueue = Bind([this](int level) { StartFlow(OnShortEventItemClaim(level)); }),
            .getEventId = Bind([this] { return _dataManager->Data().SettingsData().ID(); }),
        });
    // The first location change always leads to a check. Later ones pass through
    // CheckCompleteOnLocationChange, which lets only some locations through.
    _services.locations.OnLocationChangeCallback().SetOneTimeAction(Bind(&ShortEventManager::CheckCompleteFlow));
    _services.locations.OnLocationChangeCallback().Subscribe(Bind(&ShortEventManager::CheckCompleteOnLocationChange));
    _activationManager->OnShortEventComplete().Subscribe(Bind(&ShortEventManager::CheckCompleteFlow));
    _progressManager->OnProgressLevelChanged().Subscribe(Bind(&ShortEventManager::ShowNewItemFoundPopup));
}

ShortEventManager::~ShortEventManager() {
    Dispose();
}

// The remote record wins over the stored one. The result may refer into the record held by the
// caller's pointer, so that pointer has to live as long as the reference is used.
const IShortEventSettingsData& ShortEventManager::DrawingSettings(ShortEventSettingsPtr& remote) const {
    remote = _activationManager->RemoteData();
    if (remote) return *remote;
    return _dataManager->Data().SettingsData();
}

int ShortEventManager::ElementDropChance() const {
    ShortEventSettingsPtr remote;
    return DrawingSettings(remote).ElementDropChance();
}

// Draws a level with a chance in proportion to its weight. With weights 50, 30 and 20 the
// fractions are 0.5, 0.3 and 0.2; a draw of 0.6 is not below 0.5 but is below 0.8, so the result
// is level 1. The weights need not add up to 100, since the draw ranges up to their sum.
int ShortEventManager::GetElementLevelBySignificance() {
    ShortEventSettingsPtr remote;
    const std::vector<int>& weights = DrawingSettings(remote).ElementsLevelSignificance();
    if (weights.empty()) return 0;
    std::vector<float> fractions;
    for (int weight : weights) fractions.push_back(static_cast<float>(weight) / 100.f);
    const float sum = std::accumulate(fractions.begin(), fractions.end(), 0.f);
    const float draw = Random::Range(0.f, sum);
    float running = 0;
    for (size_t i = 0; i < fractions.size(); ++i) {
        running += fractions[i];
        if (draw < running) return static_cast<int>(i);
    }
    // Reached when the draw is not below the last running total, as when the weights are all zero;
    // the last level is then the result.
    return static_cast<int>(fractions.size()) - 1;
}

CommandPtr ShortEventManager::OnShortEventItemClaim(int level) {
    return Action(Bind([this, level] {
        // The unit is queued before the progress changes, so it is already waiting when a new
        // level brings up the item popup.
        _services.board.unitsQueue.AddUnit(UnitType::ShortEvent1, level, std::string(MergeGameNameUtil::ShortEvent));
        _progressManager->TryChangeProgressLevel(UnitType::ShortEvent1, level);
    }));
}

// The remote index is used only on request and only while there is a remote record; otherwise the
// stored event's index decides.
const ShortEventAssetsData& ShortEventManager::GetTargetAssetsData(bool isRemoteIndex) const {
    if (isRemoteIndex) {
        if (const ShortEventSettingsPtr remote = _activationManager->RemoteData())
            return _assets.GetData(remote->Index());
    }
    return _assets.GetData(_dataManager->Data().SettingsData().Index());
}

void ShortEventManager::InitHudButtons(Node& mainButton, Node& announceButton) {
    mainButton.Require<ShortEventButton>().Init(_services.sound, *this, _services.board.unitsQueue,
                                                ShortEventButtonType::Main);
    announceButton.Require<ShortEventButton>().Init(_services.sound, *this, _services.board.unitsQueue,
                                                    ShortEventButtonType::Announce);
}

void ShortEventManager::DisposeHudButtons(Node& mainButton, Node& announceButton) {
    mainButton.Require<ShortEventButton>().Dispose();
    announceButton.Require<ShortEventButton>().Dispose();
}

void ShortEventManager::InitBoardPanel(Node& panel) {
    panel.Require<ShortEventPanel>().Init(*this, _services.board.unitsQueue);
}

void ShortEventManager::DisposeBoardPanel(Node& panel) {
    panel.Require<ShortEventPanel>().Dispose();
}

CommandPtr ShortEventManager::PlayOnItemCollect(Node& panel) {
    auto* view = panel.GetComponent<ShortEventPanel>();
    // A panel without the component gives an empty action, so the caller has a command to run
    // either way.
    return view ? view->PlayOnItemCollect() : Action();
}

CommandPtr ShortEventManager::GetTaskCompletePostProcess() {
    return Consecutive({Action(Bind(&ShortEventManager::CheckCompleteFlow))});
}

std::vector<NotificationData> ShortEventManager::GetNotificationsData() {
    // The remote record is read below without a null check, so this relies on a notification being
    // available only while that record exists.
    if (!_activationManager->IsNotificationAvailable()) return {};
    const ShortEventSettingsPtr remote = _activationManager->RemoteData();
    // Start date and title both come from the remote record, since the notification announces the
    // event that is about to start, not the stored one.
    return {NotificationData{
        .Key = NotificationsKey::ShortEventStart,
        .TimeType = NotificationsTimeType::CallToAction,
        .FireDateTime = remote->StartDate(),
        .IsDayCountLimitIgnored = true,
        .AdditionalData =
            CommonLocalizationManager::GetTranslation("ShortEvent/ShortEventPopup_" + remote->ID() + "_Title"),
    }};
}

CommandPtr ShortEventManager::GetShowCasePopupCommand(ShortEventAvailableState state) {
    // Lazy, so the stored settings are read when the popup's turn comes and not when the
    // surrounding flow is built.
    return Lazy(Bind([this, state]() -> CommandPtr {
        const IShortEventSettingsData& stored = _dataManager->Data().SettingsData();
        return Consecutive({
            OneFrame(),
            _services.popups.GetShowCommand<ShortEventShowcasePopup>({
                .SoundManager = &_services.sound,
                .State = state,
                // The stored ID: once the next event is configured, the remote one names that.
                .ShortEventId = stored.ID(),
                .AssetsData = &_assets.GetData(stored.Index()),
            }),
        });
    }));
}

// The start may be handed over while a claimed task's flow is between its popups: its showcase and board wait until the
// task's decor, its choice and its story have been seen, so that none of them plays behind the board. They wait for a
// lesson under way as well, which would leave the board no way to close and point at what the board covers. A popup
// that was queued behind the showcase opens as the showcase closes: the board, which is no popup, waits until the last
// one has closed, or it would open under that popup and peek out around it.
CommandPtr ShortEventManager::GetActivationCommand(ShortEventAvailableState state) {
    const Condition isBusy = Bind([this] { return _services.isTaskCompleting() || _services.isTutorialInProgress(); });
    const Condition isPopupShown = Bind([this] { return _services.popups.IsAnyPopupShown(); });
    // These four parts are built at once, but the showcase and the board look up their data only
    // when their turn comes, after the waits before them.
    return Consecutive({WaitWhile(isBusy, 0), GetShowCasePopupCommand(state), WaitWhile(isPopupShown, 0),
                        _gameplayManager->GetGameplayOpenCommand()});
}

void ShortEventManager::CheckCompleteFlow() {
    StartFlow(Consecutive({
        Delay(0, 4),
        Action(Bind([this] {
            // The end does not play over the merge board. The check is dropped here, not
            // postponed, and a later trigger has to start it again.
            if (_services.locations.IsAt(GameLocation::MergeCoreGame)) return;
            // Handing over the command does not settle that the end is shown: TryShowCompleteFlow
            // tests the conditions again when it runs.
            _services.gameFlowCompleteAction(Action(Bind(&ShortEventManager::TryShowCompleteFlow)));
        })),
    }));
}

void ShortEventManager::CheckCompleteOnLocationChange() {
    const auto* meta = dynamic_cast<const MetaLocationData*>(_services.locations.LocationData().Value().get());
    // The cast gives null for other kinds of location, and a meta location that carries decor data
    // is passed over as well.
    if (meta && !meta->DecorData) CheckCompleteFlow();
}

// Both records must agree that the event is over. If A is stored and has ended, a remote A that is
// still active holds the end back, while a remote B lets it through, active or not. Without a
// remote record the end is never due.
bool ShortEventManager::IsCompleteFlowDue() const {
    const ShortEventData& data = _dataManager->Data();
    const ShortEventSettingsPtr remote = _activationManager->RemoteData();
    const ShortEventItemData* entry = _dataManager->GetShortEventItemData();
    // A running record of the next event does not hold back the end of the last one.
    const bool isRemoteOver = remote && (!remote->IsActive() || remote->ID() != data.SettingsData().ID());
    // The entry is tested for null before its flags are read. Those flags limit the end to an
    // event that was activated and whose end has not been shown yet.
    return !data.SettingsData().IsActive() && isRemoteOver && !data.ShortEvents().empty() && entry &&
           entry->HasBeenActivated && !entry->IsCompleteFlowShown &&
           !_services.locations.IsAt(GameLocation::MergeCoreGame) && !_isCompleteInProcess;
}

CommandPtr ShortEventManager::GetCompleteFlowCommand() {
    return Consecutive({
        Action(Bind([this] { _isCompleteInProcess = true; })),
        GetShowCasePopupCommand(ShortEventAvailableState::End),
        Action(Bind([this] {
            // The end is marked as shown before the in-process flag falls, so IsCompleteFlowDue
            // stays false from the start of this flow onwards and a second check cannot repeat it.
            _gameplayManager->CompleteEvent();
            _dataManager->SetCompleteFlowToShown();
            _isCompleteInProcess = false;
        })),
    });
}

void ShortEventManager::TryShowCompleteFlow() {
    // The condition is tested as the flow runs, so of two checks in a row the second finds the end
    // under way or already shown.
    StartFlow(Consecutive({If(Bind(&ShortEventManager::IsCompleteFlowDue),
                              Bind([this]() -> CommandPtr { return GetCompleteFlowCommand(); }))}));
}

// Gives the activation manager what has to finish before a new start: a wait if the end is already
// playing, the end flow itself if it is due but not begun, or null if nothing is left to show.
CommandPtr ShortEventManager::GetPreviousEventEnd() {
    if (_isCompleteInProcess) return WaitWhile(Bind([this] { return _isCompleteInProcess; }), 0.1f);
    return IsCompleteFlowDue() ? GetCompleteFlowCommand() : nullptr;
}

void ShortEventManager::ShowNewItemFoundPopup(int level) {
    // Levels below 4 pass without a popup: 3 shows nothing, 4 does. The board must also be open,
    // so an item claimed elsewhere stays silent.
    if (!IsActive() || level < 4 || !_gameplayManager->IsGameplayOpen().Value()) return;
    _services.popups.Show<ShortEventItemFoundPopup>({.SoundManager = &_services.sound,
                                                     .AssetsData = &GetTargetAssetsData(false),
                                                     .Level = _progressManager->ProgressLevel()},
                                                    true);
}

void ShortEventManager::Dispose() {
    // The exchange returns the old value, so a second call, such as the destructor's after an
    // explicit Dispose, ends here.
    if (std::exchange(_isDisposed, true)) return;
    // Unsubscribing comes before the managers are disposed, so that signals raised meanwhile
    // cannot start new flows on this object.
    _services.locations.OnLocationChangeCallback().UnsubscribeAll(*this);
    _activationManager->OnShortEventComplete().UnsubscribeAll(*this);
    _progressManager->OnProgressLevelChanged().UnsubscribeAll(*this);
    _gameplayManager->Dispose();
    _activationManager->Dispose();
}

}  // namespace Tidewater
