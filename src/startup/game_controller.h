// The game scene's root. It has the managers built, opens the estate, and from then on only reacts: to location
// changes, to the background, and to its own end.
#pragma once

#include "core/commands/command.h"
#include "core/logger.h"
#include "platform/scene/component.h"

namespace Tidewater {

class GameSceneReferenceHolder;
struct Managers;

class GameController final : public Component {
public:
    GameController();
    ~GameController() override;

    // Null until they all stand.
    Managers* GetManagers() const { return _isComposed ? _managers.get() : nullptr; }
    // Goes through the loading scene to a new game scene.
    void ResetGame();

private:
    void Start() override;
    void OnDestroy() override;

    CommandPtr GetServicesCommand();
    CommandPtr GetInitCommand();
    void CreateManagers();
    CommandPtr GetCompositionFailureCommand();
    void OnGameStarted();
    void OnLocationChanged();
    void OpenAutoPopups();
    void OpenAutoPopupsOffTheEventBoard();
    void OnApplicationPause(bool isPaused);
    void NewSessionStart();
    void SaveAccumulatedData();

    GameSceneReferenceHolder* _registry = nullptr;
    std::unique_ptr<Managers> _managers;
    bool _isComposed = false;
    bool _isInitialised = false;
    // Between a pause and the return from it.
    bool _isInBackground = false;
    ConsoleOutDebugLogUtil _debugLogUtil{"GameController"};
};

}  // namespace Tidewater
