// The loading scene's one flow: start the services, wait for the network, stop an app that is too old, refresh the
// sheets, ask for consent, and load the game scene while the bar fills.
#pragma once

#include "core/commands/tween_command.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Tidewater {

class GameSceneReferenceHolder;
class Popup;
class SceneLoader;

class LoaderController final : public Component {
public:
    static constexpr float LoadFromServerLimitSeconds = 5;
    // Shares of the bar.
    static constexpr float DataInitProgressSize = 0.05f;
    static constexpr float ServerDataLoadProgressSize = 0.7f;

    float Progress() const { return _progress; }
    // Whether the app is at least as new as the minimal version. A text that is no version lets it pass.
    static bool CheckGameVersion(std::string_view appVersion, std::string_view minimalVersion);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    CommandPtr GetInitCommand();
    CommandPtr GetServicesCommand();
    CommandPtr GetNetworkCommand();
    CommandPtr GetChecksCommand();
    CommandPtr GetVersionGateCommand();
    CommandPtr GetServerDataCommand();
    CommandPtr GetPrivacyCommand();
    CommandPtr GetLoadMainSceneCommand();
    Routine LoadMainScene();
    CommandPtr GetSubStepAnalytics(std::string name, bool isStarted);
    CommandPtr GetProgressAnimation(float endValue, float duration);
    void SetProgress(float progress);

    GameSceneReferenceHolder* _registry = nullptr;
    SceneLoader* _loader = nullptr;
    float _progress = 0;
    std::shared_ptr<TweenCommand> _progressCommand;
};

}  // namespace Tidewater
