// The curtain that covers the loading of the game and every change of location. Its template is "Ui/SceneLoader".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IBlocker;
class ISoundManager;

class SceneLoader final : public Component {
public:
    static constexpr float CurtainAnimationDuration = 0.4f;

    // The loading scene has neither, and never calls this.
    void Init(ISoundManager& soundManager, IBlocker& blocker);

    // For a location change the curtain falls and rises with its sounds; the game-start look just comes and goes.
    CommandPtr StartLoader(bool isLocationChange);
    CommandPtr EndLoader(bool isLocationChange);
    bool IsActive() const { return _isActive; }
    // The text key of the place that the next change of location leads to, which its curtain names.
    void SetDestination(std::string nameKey);
    void ChangeProgressBar(float value);

private:
    void Awake() override;
    void ShowLooks(bool gameStart, bool locationChange);
    CommandPtr GetFallCommand();
    CommandPtr GetRiseCommand();

    Node* _gameStartLoadingObject = nullptr;
    Node* _locationChangeLoadingObject = nullptr;
    Node* _curtainImage = nullptr;
    IBlocker* _blocker = nullptr;
    ISoundManager* _soundManager = nullptr;
    bool _isActive = false;
};

}  // namespace Tidewater
