/*
 * Stages what two pairs of characters do unprompted, with the tutorial's Intro step as the
 * dividing line: the first pair is placed before it, the second greets after it. The scene lends
 * its characters for as long as it is shown, while the greeting flag stays in this object and so
 * outlasts a change of scene.
 */
#include "story/actions/characters_behaviour_manager.h"

#include "core/game_flow/game_flow_end_manager.h"
#include "guidance/tutorial_manager.h"
#include "story/characters/character_visibility_manager.h"
#include "story/characters/characters_container.h"

namespace Tidewater {

void CharactersBehaviourManager::SetMetaSceneData(CharactersContainer& characters) {
    _charactersContainer = characters;
}

void CharactersBehaviourManager::TryMoveCharactersInIntroPosition() {
    if (_services.tutorial.IsStepComplete(KeystoneTutorialStepName::Intro) ||
        _services.tutorial.IsStepComplete(KeystoneTutorialStepName::FirstMerge))
        return;
    StartFlow(Parallel({
        _services.visibility.GetCharacterVisibilityCommand(
            {.Name = CharactersName::Grandpa, .IsActive = true, .PointId = "1", .HasFocus = true}, 0),
        _services.visibility.GetCharacterVisibilityCommand(
            {.Name = CharactersName::Vincent, .IsActive = true, .PointId = "2", .Direction = StandingDirection::Right}),
    }));
}

void CharactersBehaviourManager::TryPlayHelloAnimation() {
    _services.gameFlowEnd.DoWhenGameFlowComplete(Action(Bind(&CharactersBehaviourManager::PlayHello)));
}

void CharactersBehaviourManager::PlayHello() {
    // A player still in the intro uses up the greeting unseen, so completing the intro later
    // brings no wave from this object.
    if (!_services.tutorial.IsStepComplete(KeystoneTutorialStepName::Intro)) _isHelloSeen = true;
    // Without a container the exchange is not reached, so the greeting is kept for a later call.
    if (!_charactersContainer || std::exchange(_isHelloSeen, true)) return;
    for (const CharactersName name : {CharactersName::Grandpa, CharactersName::Zezez}) {
        if (AICharacter2DControl* character = _charactersContainer->GetCharacter(name)) character->PlayHelloAnimation();
    }
}

}  // namespace Tidewater
