// What the people in the garden do unasked: Grandpa and Vincent wait for a new player, and after that Grandpa and Maya
// wave once in each run of the game.
#pragma once

#include "story/actions/payloads.h"

namespace Tidewater {

class CharacterVisibilityManager;
class CharactersContainer;
class IGameFlowEndManager;
class ITutorialManager;

class CharactersBehaviourManager final : public Object {
public:
    struct Services {
        IGameFlowEndManager& gameFlowEnd;
        CharacterVisibilityManager& visibility;
        const ITutorialManager& tutorial;
    };

    explicit CharactersBehaviourManager(Services services) : _services(services) {}

    void SetMetaSceneData(CharactersContainer& charactersContainer);
    void RemoveMetaSceneData() { _charactersContainer = nullptr; }
    void TryMoveCharactersInIntroPosition();
    void TryPlayHelloAnimation();

private:
    void PlayHello();

    Services _services;
    Ref<CharactersContainer> _charactersContainer;
    bool _isHelloSeen = false;
};

}  // namespace Tidewater
