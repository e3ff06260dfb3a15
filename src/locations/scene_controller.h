// The base of the component that stands for one location. It reports the visit, counts the time spent there, and
// offers the way to another location. The location's template includes "Ui/Elements" as a node named "Elements".
#pragma once

#include "core/game_flow/game_flow_manager.h"
#include "core/logger.h"
#include "locations/game_location.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IAnalyticsManager;
class ICommonButtonsManager;
class IPopupManager;
class ISceneRetention;
class ISoundManager;
class IVibrationManager;
class TutorialStepController;
class UiElementsContainer;

namespace SceneAnalyticsUtil {
NAMED_ENUM(EventAnalyticsText, Scene ENUM_TEXT("Scene"), Opened ENUM_TEXT("scene opened"),
           Closed ENUM_TEXT("scene closed"))
NAMED_ENUM(ParameterAnalyticsText, SceneName ENUM_TEXT("SceneName"), SceneState ENUM_TEXT("SceneState"),
           SceneDuration ENUM_TEXT("SceneDuration"), Name ENUM_TEXT("name"), Duration ENUM_TEXT("duration"),
           ButtonTapped ENUM_TEXT("button tapped"))
}  // namespace SceneAnalyticsUtil

// What every location is given.
struct SceneServices {
    ISoundManager& sound;
    IVibrationManager& vibration;
    IPopupManager& popups;
    IAnalyticsManager& analytics;
    ILocationChangeBaseManager& locations;
    ISceneRetention& retention;
    ICommonButtonsManager& commonButtons;
    UpdatingValue<Ref<TutorialStepController>>& tutorialStepController;
};

class SceneController : public Component, public IGameFlowManagerSupportable {
public:
    virtual GameLocation Location() const = 0;
    const GameLocationDataPtr& LocationData() const { return _locationData; }
    void SetLocationData(GameLocationDataPtr locationData) { _locationData = std::move(locationData); }
    UiElementsContainer& UiElements() const;

    void SetLocationChangeAction(Fn<void(GameLocationDataPtr)> action) { _locationChangeAction = std::move(action); }
    void SetTutorialStepController(Ref<TutorialStepController> controller);

    // The location is being left: destroys its objects, which disposes it.
    virtual void OnSceneChange() { GetNode().Destroy(); }
    virtual void ApplicationBackgroundStateChanged(bool isInBackground);
    virtual void NewSessionStarted() {}

protected:
    void Init(GameLocationDataPtr locationData, const SceneServices& services);
    // Runs once, at destruction, and only after Init. An override calls the base.
    virtual void Dispose() { CheckSessionTime(); }
    // With each stretch of foreground time in this location.
    virtual void CheckSceneDuration(TimeSpan duration) { SendAnalytics(false, duration); }

    void LocationChangeAction(GameLocationDataPtr locationData) const {
        _locationChangeAction(std::move(locationData));
    }
    const SceneServices& Common() const { return _services.value(); }

    ConsoleOutDebugLogUtil _debugLogUtil{"SceneController"};

private:
    void OnDestroy() final;
    void CheckSessionTime();
    void SendAnalytics(bool isOpened, TimeSpan duration) const;

    std::optional<SceneServices> _services;
    GameLocationDataPtr _locationData;
    Fn<void(GameLocationDataPtr)> _locationChangeAction;
    DateTime _sessionStartDateTime;
};

}  // namespace Tidewater
