#include "meta/scene/meta_controller.h"

#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/saves/data_recovery.h"
#include "events/short_event_manager.h"
#include "hud/screen/hud_manager.h"
#include "meta/decor/decor_hud.h"
#include "meta/decor/decor_items.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_button.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "offers/offer_managers.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "story/actions/characters_behaviour_manager.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_manager.h"
#include "story/dialog/balloon_dialog_item.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/keystone_tutorial_base_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// The opening looks towards the gate, where the taxi stops.
constexpr Vec3 kOpeningView{-11, 0, 0};
constexpr Vec3 kHouseView{-6.8f, 1, 0};
constexpr float kViewSize = 9.68f;
// The share of the screen's width and height at its edges where a star is hidden by the HUD or cut off: the top bar
// with the counters and the day's progress, and the buttons along the bottom.
constexpr float kStarMarginSide = 0.03f;
constexpr float kStarMarginTop = 0.17f;
constexpr float kStarMarginBottom = 0.12f;
constexpr float kStarMoveSeconds = 0.5f;

// How far a rectangle must move on the screen to lie inside `frame`; zero when it does.
Vec2 ShiftInto(const Rect& rect, const Rect& frame) {
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.min[axis] < frame.min[axis])
            shift[axis] = frame.min[axis] - rect.min[axis];
        else if (rect.max[axis] > frame.max[axis])
            shift[axis] = frame.max[axis] - rect.max[axis];
    }
    return shift;
}

// Where a star stands once it has grown: a new one appears at scale zero.
Rect GrownStarRect(const Node& star) {
    if (!star.HasBox() || !star.Parent()) return ScreenRect(star);
    const Vec2 at = star.LocalPosition();
    const Rect local = star.LocalRect();
    return WorldToScreenFor(star).Apply(star.Parent()->LocalToWorld().Apply(Rect{at + local.min, at + local.max}));
}

}  // namespace

void MetaController::Init(GameLocationDataPtr locationData, const Services& services) {
    _services.emplace(services);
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

    services.charactersBehaviour.SetMetaSceneData(World().Characters());
    services.charactersBehaviour.TryMoveCharactersInIntroPosition();

    Chat().SetCharactersContainer(World().Characters());

    services.damagedDataRecover.TryShowRecoverPopup();
    Estate().bridge.SetMetaSceneData(World().GetAllMetaSceneDecorBaseItems(), Bind(&MetaController::PlayerMoveToDecor));
    Common().locations.OnLocationChangeCallback().Subscribe(Bind(&MetaController::OnLocationChangeComplete));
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
    Estate().camera.SetData({
        .IsAxisChangeable = {1, 1, 0},
        .IsZoomChangeable = true,
        .DefaultPosition = _services->tutorials.shared.tutorial.IsStepComplete(KeystoneTutorialStepName::Intro)
                               ? kHouseView
                               : kOpeningView,
        .CameraLocalPosition = {0, 0, -10},
        .TargetOrthographicSize = kViewSize,
        .LimitItemsContainer = World().CameraLimitItemsContainer(),
    });
}

void MetaController::Dispose() {
    CustomSceneController::Dispose();
    World().Dispose();
    Estate().bridge.RemoveSceneData();
    if (_tutorialStepController) _tutorialStepController->Dispose();

    Estate().decors.RemoveMetaData();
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

    return _tutorialStepController->GetTutorials();
}

CommandPtr MetaController::GetTaskCompletePostProcess() {
    return Consecutive({
        Lazy(Bind(&MetaController::GetShowNextStarCommand)),
        Lazy(_tutorialStepController->Bind(&KeystoneMetaTutorialStepController::GetTaskCompletePostProcess)),
    });
}

// A story leaves the camera where it last looked, and on a narrow screen the next task's star can then stand beyond an
// edge or under the HUD. When no star of an active task is wholly in sight, the camera moves just far enough to show
// the first.
CommandPtr MetaController::GetShowNextStarCommand() {
    const Vec2 screen = Screen::Size();
    // Screen points here count up from the bottom.
    const Rect frame{screen * Vec2(kStarMarginSide, kStarMarginBottom),
                     screen * Vec2(1 - kStarMarginSide, 1 - kStarMarginTop)};
    std::optional<Rect> first;
    for (const ToDoListTaskData* task : Estate().todoList.AvailableTasks().Value()) {
        const auto* item =
            dynamic_cast<MetaSceneDecorItem*>(Estate().bridge.GetMetaSceneDecorBaseItemByTaskID(task->ID));
        if (!item || !item->Hud()) continue;
        const Node& star = item->Hud()->ToDoStarButton().GetNode();
        if (!star.IsActiveInHierarchy()) continue;
        const Rect rect = GrownStarRect(star);
        if (rect.IsEmpty()) continue;
        if (ShiftInto(rect, frame) == Vec2(0)) return Action();
        if (!first) first = rect;
    }
    if (!first) return Action();
    const Platform::Camera& camera = Estate().camera.Camera();
    const Vec2 middle = screen / 2.f;
    const Vec2 move = camera.ScreenToWorld(middle - ShiftInto(*first, frame)) - camera.ScreenToWorld(middle);
    return Estate().camera.DOMove(Estate().camera.GetNode().Position() + Vec3(move, 0), kStarMoveSeconds);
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
