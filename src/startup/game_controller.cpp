/*
 * Carries the game scene from its start to its end. Start queues the services, unless they are up
 * already, and then the composition, which builds the managers, connects them and returns the
 * command that opens the first location; OnGameStarted follows once that is done. Two flags divide
 * this life: _isComposed lets GetManagers answer and the location be closed, while _isInitialised
 * lets pauses be handled and the managers be disposed. ResetGame ends it by destroying the node,
 * which leads to OnDestroy.
 */
#include "startup/game_controller.h"

#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/saves/pending_saves.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "events/short_event_manager.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "locations/scene_loader.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "offers/offer_managers.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/read_ahead.h"
#include "platform/scene/scene.h"
#include "services/retention/retention_data_manager.h"
#include "services/retention/retention_manager.h"
#include "startup/composition/managers.h"
#include "startup/loading/loading_analytics.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_manager.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/developer/debug_canvas.h"
#include "tools/notifications/notifications_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

// Compared with >=, so an absence of 120 seconds starts a new session and one of 119 does not.
constexpr TimeSpan kAbsenceThatEndsASession = TimeSpan::FromSeconds(120);

}  // namespace

REGISTER_COMPONENT(GameController);

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Start() {
    _registry = &Runtime::Get<GameSceneReferenceHolder>();
    Runtime::OnPause().Subscribe(Bind(&GameController::OnApplicationPause));
    // GetInitCommand is wrapped in Lazy so that the managers are built when its turn comes, after
    // the services are ready, and not while this list is put together.
    StartFlow(Consecutive({
        _registry->IsInitialize() ? nullptr : GetServicesCommand(),
        Action(Bind([this] { LoaderControllerAnalyticsUtil::SendSubStep(*_registry, "LoadMainScene", false); })),
        Lazy(Bind(&GameController::GetInitCommand)),
    }));
}

// For a game scene that was opened without the loading scene.
CommandPtr GameController::GetServicesCommand() {
    using enum AnalyticsSource;
    const auto logStep = [this](InitializeStep step) {
        return Action(Bind([step] { Log::Info(Format("OnInitializeStepComplete: {0}", step)); }));
    };
    return _registry->GetInitializeCommand(
        {{{AppsFlyer}, {Firebase}, {Platform}, {DeltaDNA}, {Amplitude}}, Bind(logStep), 10});
}

CommandPtr GameController::GetInitCommand() {
    // A scene change alone no longer ends this node, which is why ResetGame has to destroy it
    // explicitly.
    GetNode().KeepAcrossScenes();
    Time::SetScale(1);
    Device::KeepScreenAwake(true);
    // After a failure the half-built managers stay in _managers while _isComposed remains false.
    // GetManagers then gives null, and OnDestroy skips closing and disposal but still hands them
    // over for deletion.
    try {
        CreateManagers();
    } catch (const std::exception& error) {
        _debugLogUtil.LogError(error.what());
        return GetCompositionFailureCommand();
    }
    // A success clears the count, so two failures with a good start between them do not add up.
    _registry->CompositionFailuresInARow = 0;
    _isComposed = true;

    Managers& m = *_managers;
    m.debugCanvas->Init(m.progress->GetDataManager(), m.IsQaModeActive());
    InitCameraAndSound(m);
    LoaderControllerAnalyticsUtil::SendCompleted(*_registry);
    m.locations->OnLocationChangeStarted().Subscribe(Bind(&GameController::OnLocationChanged));
    // Set before the location command below is returned, so the first arrival finds it. Being a
    // one-time action, it does not open the popups again on later location changes.
    m.locations->OnLocationChangeCallback().SetOneTimeAction(Bind([this] {
        OpenAutoPopups();
        // What the last run left unfinished after a task, in the order a task has them: a day's gift that fell due,
        // and the stories.
        _managers->popups->DoWhenLastPopupCloses(Bind([this] {
            StartFlow(Consecutive({
                Lazy(Bind([this] { return _managers->dayEndFlow->CheckDayEnd(false); })),
                _managers->storyline->TryShowUnseenStoryline(),
            }));
        }));
    }));
    m.todoList->Init();
    InitHud(m);
    m.loader->Init(*m.sound, *m.blocker);
    return Consecutive({
        m.locations->GetLocationChangeCommand(std::make_shared<GameLocationData>(GameLocation::Meta)),
        Action(Bind(&GameController::OnGameStarted)),
    });
}

void GameController::CreateManagers() {
    _managers = std::make_unique<Managers>(GetNode(), *_registry);
    Managers& m = *_managers;
    m.resetGame = Bind(&GameController::ResetGame);
    m.ReportStep("CreateManagers", true);
    // The order of the list is the order of construction. All the functions fill the same
    // Managers, so a new one belongs after those whose managers it uses.
    for (const auto create : {BindSceneViews, CreateRecords, CreateBasics, CreateProgress, CreateCast,
                              CreateEstateAndTasks, CreateStory, CreateExtras}) {
        create(m);
    }
    m.ReportStep("CreateManagers", false);
}

CommandPtr GameController::GetCompositionFailureCommand() {
    // The first failure raises the count to 1 and resets the game; a second in a row makes it 2
    // and falls through to the quit. The count lives in the registry because a reset destroys this
    // controller.
    if (++_registry->CompositionFailuresInARow < 2) return Action(Bind(&GameController::ResetGame));
    _debugLogUtil.LogError("The game failed to start twice in a row, and gives up.");
    Runtime::RequestQuit(1);
    return nullptr;
}

void GameController::OnGameStarted() {
    CommonLocalizationManager::Init();
    // What the screens of the last runs read, read now while the garden is idle, so that their first openings do not.
    ReadAhead::Start();
    // The order of these steps matters. Without this flag the next call would return at once; with
    // isGameStarted still false, it counts the first session and does nothing else. Once
    // isGameStarted is set, later calls take the full path.
    _isInitialised = true;
    OnApplicationPause(false);
    _managers->isGameStarted = true;
}

void GameController::OnLocationChanged() {
    Managers& m = *_managers;
    Input::SetMultiTouch(m.locations->IsAt(GameLocation::Meta));
    m.popups->SavePopups();
    m.purchases->CheckInitialized();
}

void GameController::OpenAutoPopups() {
    Managers& m = *_managers;
    // At most one of these two offers is tried, and the starter pack goes first. The diamond vault
    // is checked separately and may come on top of either.
    if (m.starterPack->IsOfferActive()) {
        m.starterPack->ShowStarterPackOfferPopup();
    } else if (m.specialOffers->HasAnyActiveOffer()) {
        m.specialOffers->TryShowLastOfferPopup();
    }
    if (m.diamondVault->CanBePurchased()) m.diamondVault->TryShowPopup();
}

void GameController::OnApplicationPause(bool isPaused) {
    if (!_isInitialised) return;
    Managers& m = *_managers;
    if (!m.isGameStarted.Value()) return m.retentionData->IncrementSessionCount();
    m.locations->ApplicationBackgroundStateChanged(isPaused);
    if (isPaused) {
        // Saving goes first, because a mobile system may end an app in the background without
        // further notice.
        SaveAccumulatedData();
        m.analytics->LogAppEvent(DefaultAnalyticsUtil::EventAnalyticsText::ApplicationPause, {},
                                 {.source = AnalyticsSource::All, .isForce = true});
        _isInBackground = true;
        m.notifications->ApplicationBackgroundStateChanged(true);
        return;
    }
    m.purchases->CheckInitialized();
    m.energyData->CheckRefillEnergy();
    // Measured before SetStartDateTime marks the new start, so the gap is judged on the times left
    // from before the return.
    if (Clock::Now() - m.retentionData->Data().LastCloseTime.Value() >= kAbsenceThatEndsASession) NewSessionStart();
    m.retentionData->SetStartDateTime();
    // The start of the game is no return: the notifications were looked at as their manager was built.
    if (std::exchange(_isInBackground, false)) m.notifications->ApplicationBackgroundStateChanged(false);
}

void GameController::NewSessionStart() {
    Managers& m = *_managers;
    m.retentionData->IncrementSessionCount();
    m.retention->CheckAndSendLastSessionAnalytics();
    // Without a current scene the session is still counted and its analytics sent, but no popups
    // follow.
    SceneController* location = m.locations->CurrentSceneController();
    if (!location) return;
    location->NewSessionStarted();
    m.storyline->DoWhenStorylineBlockComplete(Bind(&GameController::OpenAutoPopupsOffTheEventBoard));
}

// The short event's board is no popup: a player who comes back to it would find the automatic popups opened over it,
// its title and buttons showing around them. They wait until the player has closed it.
void GameController::OpenAutoPopupsOffTheEventBoard() {
    // Looked up afresh on each call; a missing event manager counts as a closed board.
    const Condition isBoardOpen = Bind([this] {
        IShortEventManager* event = _managers->shortEvent;
        return event && event->ShortEventGameplayManager().IsGameplayOpen().Value();
    });
    if (!isBoardOpen()) return OpenAutoPopups();
    // The offers are examined when the wait is over, so one that ran out in the meantime is not
    // opened.
    StartFlow(Consecutive({WaitWhile(isBoardOpen, 0), Action(Bind(&GameController::OpenAutoPopups))}));
}

void GameController::SaveAccumulatedData() {
    Managers& m = *_managers;
    m.retentionData->SaveAccumulatedData();
    m.lastUnlockedElements->SaveAccumulatedData();

    m.boards->SaveAccumulatedData();
}

void GameController::ResetGame() {
    // Also serves a failed composition, so it relies on no manager; cleaning up is left to
    // OnDestroy.
    Scene::Load("Loading");
    GetNode().Destroy();
}

void GameController::OnDestroy() {
    // The location closes while its managers are still undisposed. Disposal comes before the flush
    // so that saves it leaves pending are written too, and the exchange keeps it from running
    // twice.
    if (_isComposed) _managers->locations->CloseLocation();
    if (std::exchange(_isInitialised, false)) DisposeManagers(*_managers);
    PendingSaves::Flush();
    // The views, which are destroyed next, may still call them.
    Runtime::DeleteLater(std::move(_managers));
    _isComposed = false;
}

}  // namespace Tidewater
