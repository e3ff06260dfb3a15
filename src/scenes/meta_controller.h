// The garden as a location: the template "MetaControllers".
#pragma once

#include "meta/scene/world_controller.h"
#include "scenes/custom_scene_controller.h"
#include "tutorials/estate/estate_step_controllers.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {

class BalloonDialogItem;
class CharactersBehaviourManager;
class DamagedDataRecoverManager;
class IGameFlowEndManager;
class IStarterPackManager;

class MetaController final : public CustomSceneController {
public:
    // The references are kept for the life of the scene, so what they refer to has to outlive this
    // controller.
    struct Services {
        CustomSceneServices scene;
        WorldController::Services world;
        MetaTutorialServices tutorials;
        IGameFlowEndManager& gameFlowEnd;
        DamagedDataRecoverManager& damagedDataRecover;
        CharactersBehaviourManager& charactersBehaviour;
        BalloonDialogItem& balloonDialog;
        IStarterPackManager& starterPack;
        Fn<TimeSpan()> passedTimeAfterStart;
    };

    // Has to run before anything that goes through Estate(), since it fills _services first and
    // the tutorial controller later.
    void Init(GameLocationDataPtr locationData, const Services& services);
    GameLocation Location() const override { return GameLocation::Meta; }
    CommandPtr GetTaskCompletePostProcess() override;

    void PlayerMoveToDecor(MetaSceneDecorItemBase& item, Callback onComplete, bool isImmediate);

private:
    void Dispose() override;
    void SetUpCamera();
    void OnLocationChangeComplete();
    CommandPtr GetWelcomeCommand();
    void OnStoryRunChanged();
    // Null while a story runs or something other than a popup holds the garden; with a popup up,
    // it queues itself again instead.
    CommandPtr GetStepAsideAfterStory();
    bool CanFrameTheView();
    // In the world, what a view at rest shows whole and clear of the HUD, or not at all.
    std::vector<Rect> KeptWholeInSight() const;
    WorldController& World() const { return Require<WorldController>("World"); }
    // Reads _services unchecked, so it is valid only once Init has filled it.
    const EstateServices& Estate() const { return _services->world.estate; }

    std::optional<Services> _services;
    std::optional<InputManager> _inputManager;
    std::optional<KeystoneMetaTutorialStepController> _tutorialStepController;
    // Init seeds it with the current state, so that OnStoryRunChanged acts only on a change from
    // true to false and passes over a repeated value.
    bool _wasStoryRunning = false;
    // Empty until a task completes after Init; until then KeptWholeInSight adds no decor to the
    // signs and fronts.
    std::string _lastTaskDoneHere;
};

}  // namespace Tidewater
