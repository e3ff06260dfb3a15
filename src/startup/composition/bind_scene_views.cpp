// The views that assets/templates/Scenes/Game.json holds for the whole run.
#include "startup/composition/managers.h"

namespace Tidewater {

void BindSceneViews(Managers& m) {
    // UNWIRED m.hud = &m.scene.Require<HudManager>("Hud");

    // UNWIRED m.loader = &m.scene.Require<SceneLoader>("Loader");

    // UNWIRED m.sound = &m.scene.Require<CustomSoundManager>("Sound");

    // UNWIRED m.camera = &m.scene.Require<CustomCameraController>("Camera");

    // UNWIRED m.playerName = &m.scene.Require<PlayerNameLocalizationParamManager>("PlayerName");

    // UNWIRED m.standardDialog = &m.scene.Require<KeystoneStandardDialogItem>("StandardDialog");

    // UNWIRED m.animatedDialog = &m.scene.Require<AnimatedDialogItem>("AnimatedDialog");

    // UNWIRED m.balloonDialog = &m.scene.Require<BalloonDialogItem>("BalloonDialog");

    // UNWIRED m.rewardFactory = &m.scene.Require<CollectableItemAnimationUiFactory>("RewardFactory");

    // UNWIRED m.oneDayLater = &m.scene.Require<OneDayLaterItem>("OneDayLater");

    // UNWIRED m.taskRewardAnimation = &m.scene.Require<TaskRewardAnimationItem>("TaskRewardAnimation");

    // UNWIRED m.takePhotoVisual = &m.scene.Require<TakePhotoVisualItem>("TakePhotoVisual");

    // UNWIRED m.storylineHud = &m.scene.Require<StorylineHud>("StorylineHud");
}

}  // namespace Tidewater
