// The story's actions, its runner, and the flow that follows a completed task.
#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/ads/monetization_manager.h"
#include "events/plain_event_manager.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "meta/scene/meta_scene_bridge.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "story/actions/characters_behaviour_manager.h"
#include "story/actions/manual_start_storylines_manager.h"
#include "story/actions/simple_actions.h"
#include "story/actions/storyline_manager.h"
#include "story/actions/take_photo.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/character_simple_animation_manager.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/character_visibility_manager.h"
#include "story/chat/chat_manager.h"
#include "story/dayend/day_end_manager.h"
#include "story/dialog/keystone_dialog_manager.h"
#include "story/popups/popup_remote_commands_manager.h"
#include "story/scenes/custom_animation_scenes_manager.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/notifications/notification_request.h"
#include "tools/notifications/notification_request_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

// One for each type of story action.
std::vector<IRemoteCommandSupportable*> CreateActionHandlers(Managers& m) {
    // The list mixes three handlers made on the spot, which get no field in Managers, with others
    // already held there. Pointers are copied as the list is built, so chat, characterMovement,
    // takePhoto, dayEnd, animationScenes, characterVisibility, characterAnimation and dialogs must
    // all be set before this runs; assigning one later would not change the list. The main
    // character selector and the decors manager are bound here too and need to exist, whereas
    // notificationRequest is read only when its callback is called.
    return {
        m.Make<SimpleRemoteCommandManager>(SimpleRemoteCommandManager::Services{
            .changeMainCharacter = m.mainCharacterSelector->Bind(&MainCharacterSelectorManager::ChangeMainCharacter),
            .changeDecorsVisibility = m.decors->Bind(&DecorsManager::GetDecorsVisibilitiesChangeSimpleCommand),
        }),
        m.Make<PopupRemoteCommandsManager>(PopupRemoteCommandsManager::Services{
            .sound = *m.sound,
            .popups = *m.popups,
            .decors = *m.decors,
            .metaSceneData = *m.metaSceneData,
            .tryShowNotificationAllowPopup =
                m.Bind([&m] { return m.notificationRequest->TryShowNotificationAllowPopup(true); }),
            .blocker = m.hud->Blocker(),
        }),
        m.Make<SceneChangeRemoteCommandManager>(*m.locations),
        m.chat,
        m.characterMovement,
        m.takePhoto,
        m.dayEnd,

        m.animationScenes,
        m.characterVisibility,
        m.characterAnimation,

        m.dialogs,
    };
}

}  // namespace

// Makes the handlers that carry out story actions, then the StorylineManager that receives them,
// and last the flow managers that query the storyline. CreateProgress has to run earlier, as its
// scene data, to-do data, character state, vibration and tutorial are dereferenced here. Lambdas
// that capture m read its fields when called, so what they name may be made later, while a direct
// dereference or a Bind on a member needs the object now. Managers must outlive these callbacks.
void CreateStory(Managers& m) {
    m.takePhoto = m.Make<TakePhotoManager>(TakePhotoManager::Services{
        .sound = *m.sound,
        .flash = *m.takePhotoVisual,
        .focusOnDecor = m.Bind([&m](const std::string& decorId) {
            // Looks up the decor's information by its id at the time of the photo, then starts the
            // camera focus as a flow of its own. The callback returns nothing, so the caller
            // cannot wait for the focus to finish.
            StartFlow(m.metaSceneBridge->FocusOnDecor(m.metaSceneData->GetDecorInformationPack(decorId), false));
        }),
    });

    // The interstitial command is built when the day end asks for it, not here, so m.monetization
    // is read at that moment. Stars, camera, vibration and the one-day-later item are dereferenced
    // at once and must already exist.
    m.dayEnd = m.Make<DayEndManager>(DayEndManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .analytics = *m.analytics,
        .getDayEndInterstitial = m.Bind([&m] { return m.monetization->GetInterstitialCommand({}, "DayEnd", true); }),
        .vibration = *m.vibration,
        .stars = *m.toDoStars,
        .camera = *m.camera,
        .oneDayLater = *m.oneDayLater,
        .screenFade = m.hud->ScreenFadeItem(),
    });

    // Two kinds of lookup sit side by side: the pass activation goes through m.battlePass on each
    // call, but focusOnDecor is bound to the scene bridge now, so the bridge must exist before
    // this line. The photo manager above reaches the same bridge only when called.
    m.animationScenes = m.Make<CustomAnimationScenesManager>(AnimationSceneServices{
        .sound = *m.sound,
        .vibration = *m.vibration,
        .camera = *m.camera,
        .characterVisibility = *m.characterVisibility,
        .characterMovement = *m.characterMovement,
        .chat = *m.chat,
        .decors = *m.decors,
        .metaSceneData = *m.metaSceneData,
        .tryGetPassActivation = m.Bind([&m] { return m.battlePass->ActivationManager().TryGetActivationCommand(); }),
        .focusOnDecor = m.metaSceneBridge->Bind(&MetaSceneBridge::FocusOnDecor),
        .screenFade = m.hud->ScreenFadeItem(),
        .hud = *m.storylineHud,
    });

    // Has to be made before the storyline, because CreateActionHandlers binds ChangeMainCharacter
    // to this object.
    m.mainCharacterSelector = m.Make<MainCharacterSelectorManager>(*m.characterStateData);

    // Goes into the handler list as a pointer, so it too must be set before the storyline is made.
    m.characterAnimation = m.Make<CharacterSimpleAnimationManager>(*m.storylineHud);

    m.ReportStep("StorylineManager", true);

    // CreateActionHandlers runs in the middle of this initialiser, which makes this the point by
    // which the handlers must be ready. A new handler kept in Managers has to be created above
    // this statement and added to that list.
    m.storyline = m.Make<StorylineManager>(StorylineManager::Services{
        .camera = *m.camera,
        .handlers = CreateActionHandlers(m),
        .sheet = m.serverData->GetData<RemoteCommandServerDataContainer>(),
        .data = *m.storylineData,
        .todoListData = *m.todoListData,
        .hudVisibility = m.hud->HudVisibilityManager(),
        .hud = *m.storylineHud,
    });

    // The battle pass and the plain event are described in the same shape: a showcase command, an
    // id and a way to show progress. Their lambdas read the season managers when called, so the
    // answers follow the season of that moment. The battle pass id is turned into a std::string,
    // so the caller gets its own copy.
    m.manualStorylines = m.Make<ManualStartStorylinesManager>(ManualStartStorylinesManager::Services{
        .storyline = *m.storyline,
        .battlePass = {.getShowcase =
                           m.Bind([&m] { return m.battlePass->GetShowcaseCommand(BattlePassAvailableState::Start); }),
                       .getId = m.Bind([&m] { return std::string(m.battlePass->Data().SettingsData.ID()); }),
                       .showProgress = m.Bind([&m] { m.battlePass->ProgressManager().ShowBattlePassRewardsPopup(); })},
        .plainEvent = {.getShowcase =
                           m.Bind([&m] { return m.plainEvent->GetShowcaseCommand(PlainEventAvailableState::Start); }),
                       .getId = m.Bind([&m] { return m.plainEvent->EventId(); }),
                       .showProgress = m.Bind([&m] { m.plainEvent->ShowProgressPopup(); })},
        .chat = *m.chat,
        .getVisibilityCommand = m.characterVisibility->Bind(&CharacterVisibilityManager::GetCharacterVisibilityCommand),
        // A season may begin on the board, where its story shows its showcase and its chat without the garden's walk.
        .getWalkCommand = m.Bind([&m](const MovementPositionsDataArray& walks) -> CommandPtr {
            // With no people in the scene the answer is a null command, which the caller must
            // accept as no walk. The return type is spelled out because nullptr and a command
            // pointer would not deduce to one type.
            if (!m.characterMovement->HasPeople()) return nullptr;
            return m.characterMovement->GetNavFlowRemoteCommand(walks, false);
        }),
    });

    m.ReportStep("StorylineManager", false);

    // The short event's board is made later: it is read when asked.
    m.gameFlowEnd = m.Make<GameFlowEndManager>(std::vector<GameFlowEndManager::Activity>{
        {m.Bind([&m] { return m.storyline->HasAnyStartedStory().Value(); }),
         m.storyline->Bind(&StorylineManager::DoWhenStorylineBlockComplete)},
        {m.Bind([&m] { return m.popups->IsAnyPopupShown(); }),
         m.Bind([&m](Callback action) { m.popups->DoWhenLastPopupCloses(std::move(action)); })},
        {m.Bind([&m] { return m.shortEvent && m.shortEvent->ShortEventGameplayManager().IsGameplayOpen().Value(); }),
         {},
         true},
    });

    // Services are given by position and must keep the order of its fields. The gameFlowEnd passed
    // in was made just above; its checks on stories, popups and the short event run when asked,
    // not at construction.
    m.charactersBehaviour = m.Make<CharactersBehaviourManager>(
        CharactersBehaviourManager::Services{*m.gameFlowEnd, *m.characterVisibility, *m.tutorial});

    // The day progress container is fetched from the HUD's meta panel on each call, so no pointer
    // to it is kept here. The dayProgress manager itself is dereferenced now and must exist.
    m.dayEndFlow =
        m.Make<DayEndFlowManager>(*m.dayProgress, m.Bind([&m] { return &m.hud->MetaPanel().DayProgressContainer(); }));

    // Comes last because it binds to the storyline and to dayEndFlow, both made above, as well as
    // to the to-do list and the tutorial. Changing whether the star buttons respond starts a
    // separate flow, so that callback returns before the change is sure to be done. The two
    // blocker callbacks pass the caller's source name on to the same HUD blocker, one raising it
    // and the other lowering it.
    m.gameFlow = m.Make<GameFlowManager>(GameFlowManager::Services{
        .updateStarButtons = m.todoList->Bind(&TodoListManager::UpdateToDoStarButtonsState),
        .setStarButtonsInteractable =
            m.Bind([&m](bool state) { StartFlow(m.todoList->UpdateToDoStarButtonsIntractabilityState(state)); }),
        .hasStoryline = m.storyline->Bind(&StorylineManager::HasStoryline),
        .tryShowStoryline = m.storyline->Bind(&StorylineManager::TryShowStorylineAfterTaskCompleted),
        .checkDayEnd = m.dayEndFlow->Bind(&DayEndFlowManager::CheckDayEnd),
        .increaseHudBlocker = m.Bind([&m](const std::string& source) { return m.hud->Blocker().Increase(source); }),
        .decreaseHudBlocker = m.Bind([&m](const std::string& source) { return m.hud->Blocker().Decrease(source); }),
        .canStartHardTutorialAfter =
            m.tutorial->Bind(&KeystoneTutorialBaseManager::CanStartHardTutorialAfterTaskComplete),
    });
}

}  // namespace Tidewater
