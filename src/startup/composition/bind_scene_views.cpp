// The views that assets/templates/Scenes/Game.json holds for the whole run.
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/player_name_localization_param_manager.h"
#include "locations/scene_loader.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_hud.h"
#include "story/actions/take_photo.h"
#include "story/dayend/one_day_later_item.h"
#include "story/dialog/animated_dialog_item.h"
#include "story/dialog/balloon_dialog_item.h"
#include "story/dialog/standard_dialog_item.h"
#include "tasks/task_reward_animation_item.h"
#include "tools/capture/gif_recorder.h"
#include "tools/developer/debug_canvas.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/camera/camera_controller.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

// Looks up each view by its node path and its component type, and keeps the address in the
// managers. The scene must be loaded into m.scene before this runs, and code that uses these
// pointers must come after it. A node renamed or moved in the scene file needs the same change
// here, since the paths are plain text that the compiler cannot check. The managers do not own the
// views, so the pointers hold only as long as the scene does.
void BindSceneViews(Managers& m) {
    m.hud = &m.scene.Require<HudManager>("Hud");

    m.loader = &m.scene.Require<SceneLoader>("Loader");

    m.sound = &m.scene.Require<CustomSoundManager>("Sound");

    m.camera = &m.scene.Require<CustomCameraController>("Camera");

    m.playerName = &m.scene.Require<PlayerNameLocalizationParamManager>("PlayerName");
    m.blocker = &m.scene.Require<CustomBlockerItem>("Hud/Blocker");

    m.standardDialog = &m.scene.Require<KeystoneStandardDialogItem>("StandardDialog");

    m.animatedDialog = &m.scene.Require<AnimatedDialogItem>("AnimatedDialog");

    m.balloonDialog = &m.scene.Require<BalloonDialogItem>("BalloonDialog");

    m.rewardFactory = &m.scene.Require<CollectableItemAnimationUiFactory>("RewardFactory");

    m.oneDayLater = &m.scene.Require<OneDayLaterItem>("OneDayLater");

    m.taskRewardAnimation = &m.scene.Require<TaskRewardAnimationItem>("TaskRewardAnimation");

    m.takePhotoVisual = &m.scene.Require<TakePhotoVisualItem>("TakePhotoVisual");

    m.storylineHud = &m.scene.Require<StorylineHud>("StorylineHud");

    // The recorder sits on the node Camera below the node Camera, while the controller bound above
    // sits on the outer one.
    m.gifCaptureView = &m.scene.Require<GifCapture>("Camera/Camera");

    m.debugCanvas = &m.scene.Require<DebugCanvas>("DebugCanvas");
}

}  // namespace Tidewater
