#include "scenes/meta_controller.h"

#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/saves/data_recovery.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "offers/offer_managers.h"
#include "story/actions/characters_behaviour_manager.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_manager.h"
#include "story/dialog/balloon_dialog_item.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// The opening looks towards the gate, where the taxi stops.
constexpr Vec3 kOpeningView{-11, 0, 0};
constexpr Vec3 kHouseView{-6.8f, 1, 0};
constexpr float kViewSize = 9.68f;
// A story's end slides the HUD back in over this long.
constexpr float kStoryEndSettleSeconds = 0.4f;
}  // namespace

void MetaController::Init(GameLocationDataPtr locationData, const Services& services) {
    _services.emplace(services);
    _services->world.estate.signs = Bind(&MetaController::KeptWholeInSight);
    Estate().todoList.OnTaskCompleteStartAction().Subscribe(
        Bind([this](const ToDoListTaskData& task) { _lastTaskDoneHere = task.ID; }));
    CustomSceneController::Init(locationData, services.scene);
    World().Build();
    SetUpCamera();
    _inputManager.emplace(GetNode(), Estate().camera.Camera());
    Estate().shortEvent.ShortEventGameplayManager().SetSceneData(*_inputManager, locationData);
    SetTutorialStepController(&_tutorialStepController.emplace(services.tutorials, UiElements()));

    Hud().InitMetaPanel(GameLocation::Meta);
    World().Init(services.world, Bind(&MetaController::PlayerMoveToDecor));
    services.balloonDialog.Init(Bind([this](CharactersName name) -> Node* {
        const AICharacter2DControl* character = World().Characters().GetCharacter(name);
        return character ? &character->CharacterReferencesHolder().SpeechTransform() : nullptr;
    }));

    Estate().decors.SetMetaData(World().Characters());
    Estate().decors.SetReactionFraming(
        Bind([this](const std::optional<Rect>& decorArea, const std::vector<const Node*>& emojis) -> CommandPtr {
            if (Estate().storyline.HasAnyStartedStory().Value() || !CanFrameTheView()) return nullptr;
            return Estate().GetFrameTheReactionCommand(decorArea, emojis);
        }));

    services.charactersBehaviour.SetMetaSceneData(World().Characters());
    services.charactersBehaviour.TryMoveCharactersInIntroPosition();

    Chat().SetCharactersContainer(World().Characters());
    Chat().SetSubjects(World().Bind(&WorldController::FindSubject));
    Chat().SetSigns(World().Bind(&WorldController::Signs));

    services.damagedDataRecover.TryShowRecoverPopup();
    Estate().bridge.SetMetaSceneData(World().GetAllMetaSceneDecorBaseItems(), Bind(&MetaController::PlayerMoveToDecor));
    Common().locations.OnLocationChangeCallback().Subscribe(Bind(&MetaController::OnLocationChangeComplete));
    _wasStoryRunning = Estate().storyline.HasAnyStartedStory().Value();
    Estate().storyline.HasAnyStartedStory().Subscribe(Bind(&MetaController::OnStoryRunChanged));
    services.starterPack.TryStartOffer();
    _debugLogUtil.Log(Format("Duration from start: {0}", services.passedTimeAfterStart().TotalSeconds()));
}

void MetaController::SetUpCamera() {
    Estate().camera.InitForScene({
        .hasAnyStartedStory =
            Estate().camera.Bind([story = &Estate().storyline] { return story->HasAnyStartedStory().Value(); }),
        .isDecorPreviewScene = Estate().sceneState.Bind(&DecorSceneStateManger::IsDecorPreviewScene),
        .isShortEventGameplayOpen = Estate().camera.Bind(
            [event = &Estate().shortEvent] { return event->ShortEventGameplayManager().IsGameplayOpen().Value(); }),
    });
    // A story's closing zoom brings the HUD back as it goes: it comes to rest framed for the HUD, as the step after the
    // story frames it, rather than resting a moment with someone under the HUD first.
    Estate().camera.SetClosingZoomFraming(Bind(
        [this](float size, Vec2 centre) { return CanFrameTheView() ? Estate().FramedCentre(size, centre) : centre; }));
    Estate().camera.SetData({
        .IsAxisChangeable = {1, 1, 0},
        .IsZoomChangeable = true,
        // A taller phone than 9:16 sees as much of the garden's width, and more above and below: the cast that a
        // story frames on 9:16 stays whole there.
        .ScreenOptimizationData = {{ScreenType::TallScreen}},
        .DefaultPosition = _services->tutorials.shared.tutorial.IsStepComplete(KeystoneTutorialStepName::Intro)
                               ? kHouseView
                               : kOpeningView,
        .CameraLocalPosition = {0, 0, -10},
        .TargetOrthographicSize = kViewSize,
        .LimitItemsContainer = World().CameraLimitItemsContainer(),
    });
}

void MetaController::Dispose() {
    Estate().camera.SetClosingZoomFraming({});
    CustomSceneController::Dispose();
    World().Dispose();
    Estate().bridge.RemoveSceneData();
    if (_tutorialStepController) _tutorialStepController->Dispose();

    Estate().decors.RemoveMetaData();
    Estate().decors.SetReactionFraming({});
    Chat().RemoveCharactersContainer();

    _services->charactersBehaviour.RemoveMetaSceneData();

    _services->balloonDialog.Dispose();
}

void MetaController::OnLocationChangeComplete() {
    const Callback queueWelcome =
        Bind([this] { _services->gameFlowEnd.DoWhenGameFlowComplete(Lazy(Bind(&MetaController::GetWelcomeCommand))); });
    StartFlow(Consecutive(
        {OneFrame(), Action(Bind([this, queueWelcome] { Common().popups.DoWhenLastPopupCloses(queueWelcome); }))}));
}

CommandPtr MetaController::GetWelcomeCommand() {
    _services->charactersBehaviour.TryPlayHelloAnimation();

    // A story that ends here after a task elsewhere leaves the camera wherever it put it. The opening keeps its view of
    // the gate.
    const bool isPastOpening = _services->tutorials.shared.tutorial.IsStepComplete(KeystoneTutorialStepName::Intro);
    return Consecutive({
        isPastOpening ? Estate().GetShowNextStarCommand() : Action(),
        _tutorialStepController->GetTutorials(),
    });
}

// A story gives the garden back with the camera where its last chat or walk left it, which can be with someone under
// the columns of buttons that the HUD brings back, or the next star out of sight. Once the view has zoomed out and the
// HUD is back, and nothing else holds the garden, the view is framed as for the next star, or, with no star shown,
// steps across to bring them out; a story chained to it moves the camera its own way.
void MetaController::OnStoryRunChanged() {
    const bool isRunning = Estate().storyline.HasAnyStartedStory().Value();
    if (std::exchange(_wasStoryRunning, isRunning) == isRunning || isRunning) return;
    // Framed as soon as the closing zoom has ended and the HUD, which slides in after it, is back in place, lest the
    // view rest a moment first: a step taken while the HUD slides would carry people under it, and would still be under
    // way as the move after the task's story, to show the next star, begins.
    StartFlow(Consecutive({
        Delay(kStoryEndSettleSeconds),
        WaitWhile(Bind([this] {
                      return Estate().camera.IsAutoZoomInProcess() ||
                             (!Estate().hud.IsAtRest() && !Estate().storyline.HasAnyStartedStory().Value());
                  }),
                  0),
        Action(Bind([this] {
            // After the move that a claimed task's end makes to show the next star, from where it leaves the view.
            _services->gameFlowEnd.DoWhenGameFlowComplete(Consecutive({
                WaitWhile(Estate().camera.Bind([camera = &Estate().camera] { return camera->IsAutoMoveInProcess(); }),
                          0),
                Lazy(Bind(&MetaController::GetStepAsideAfterStory)),
            }));
        })),
    }));
}

// The decor that a task has just made is what its reaction and its story speak of: the view that rests after them
// keeps it whole and clear of the HUD, or out of sight, as it does a sign, until another task is done or the garden is
// left.
std::vector<Rect> MetaController::KeptWholeInSight() const {
    std::vector<Rect> kept = World().SignsAndFronts();
    if (_lastTaskDoneHere.empty()) return kept;
    if (const std::optional<Rect> made = Estate().DrawnDecorOfTask(_lastTaskDoneHere)) kept.push_back(*made);
    return kept;
}

// Nothing else holds the garden: no popup, no decor shown in its scene, no event's board.
bool MetaController::CanFrameTheView() {
    return Common().locations.IsAt(GameLocation::Meta) && !Common().popups.IsAnyPopupShown() &&
           !Estate().sceneState.IsDecorPreviewScene() &&
           !Estate().shortEvent.ShortEventGameplayManager().IsGameplayOpen().Value();
}

// A popup that is up at the step's turn, as one that a flow queued before it opens, leaves the view as the story did:
// once the last popup has closed, and what the idle queue holds by then has run, the step takes its turn again.
CommandPtr MetaController::GetStepAsideAfterStory() {
    if (Estate().storyline.HasAnyStartedStory().Value()) return nullptr;
    if (Common().popups.IsAnyPopupShown()) {
        return Action(Bind([this] {
            Common().popups.DoWhenLastPopupCloses(Bind([this] {
                _services->gameFlowEnd.DoWhenGameFlowComplete(Lazy(Bind(&MetaController::GetStepAsideAfterStory)));
            }));
        }));
    }
    if (!CanFrameTheView()) return nullptr;
    return Estate().GetFrameTheViewCommand();
}

// The move to the next star after a task, which comes as a story's closing zoom-out ends, frames the view for the HUD
// too: whoever it shows steps out from under the HUD then, rather than a moment later. A popup up by then, as one that
// the story's end opened, puts it off until the last popup has closed, when the HUD it frames for stands as it will.
CommandPtr MetaController::GetTaskCompletePostProcess() {
    return Consecutive({
        Lazy(Bind([this] { return GetStepAsideAfterStory(); })),
        Lazy(_tutorialStepController->Bind(&KeystoneMetaTutorialStepController::GetTaskCompletePostProcess)),
    });
}

void MetaController::PlayerMoveToDecor(MetaSceneDecorItemBase& item, Callback onComplete, bool isImmediate) {
    std::vector<CharactersName> names;
    for (const DecorCharactersData& entry : item.DecorInformationPack()->MetaSceneDecorServerData.CharactersData)
        names.push_back(entry.CharactersName);

    // The footsteps belong to the camera, which outlives the garden: they must stop even if the player leaves.
    const Object& owner = Estate().camera;
    ISoundManager* sound = &Estate().sound;
    StartFlow(Consecutive({
        Action(owner.Bind([sound] {
            sound->StopSfx(SfxText::PlayerMove);
            sound->PlaySfx(SfxText::PlayerMove, 1, true);
        })),
        Estate().blocker.Increase("PlayerMoveToDecor"),
        _services->world.characterMovement.NavigateCharactersToDecorPosition(
            names, item.DecorNavigationHandler(), false, isImmediate, Bind([onComplete] { onComplete(); })),
        Action(owner.Bind([sound] { sound->StopSfx(SfxText::PlayerMove); })),
        Estate().blocker.Decrease("PlayerMoveToDecor"),
    }));
}

REGISTER_COMPONENT(MetaController);

}  // namespace Tidewater
