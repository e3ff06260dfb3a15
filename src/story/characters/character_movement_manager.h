// Walks characters between the garden's points, with the camera following one of them and that one's thoughts in a
// balloon; and walks them up to a decor. One movement runs at a time. What cannot be walked is logged and left out.
#pragma once

#include "core/events/updating_value.h"
#include "core/logger.h"
#include "platform/scene/node.h"
#include "story/actions/payloads.h"

namespace Tidewater {

class AICharacter2DControl;
class CharactersContainer;
class CustomNavigationItemsContainer;
class DecorNavigationHandler;
class ICameraController;
class ISoundManager;
class StorylineHud;

class CharacterMovementManager final : public Object, public IRemoteCommandSupportable {
public:
    struct Services {
        ISoundManager& sound;
        ICameraController& camera;
        // The balloon, with the thinker's name.
        Fn<void(const std::string& text, float seconds, Node& anchor, CharactersName thinker)> showThought;
        Callback hideThought;
    };

    explicit CharacterMovementManager(Services services);

    void SetMetaSceneData(CharactersContainer& characters, CustomNavigationItemsContainer& navigationItems,
                          StorylineHud& hud);
    void RemoveMetaSceneData();
    // Whether the garden's people are there to walk: a story that plays in another location has nobody to move.
    bool HasPeople() const { return static_cast<bool>(_charactersContainer); }

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::Movement; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    // The same without the skip button. With `ignoreDelay` the camera jumps to the primary character.
    CommandPtr GetNavFlowRemoteCommand(const MovementPositionsDataArray& data, bool ignoreDelay);
    CommandPtr NavigateCharacterToCustomPosition(const MovementPositionsData& entry);
    // In reverse they walk away from it and vanish. Hidden characters stay out of it.
    CommandPtr NavigateCharactersToDecorPosition(std::vector<CharactersName> names, DecorNavigationHandler& handler,
                                                 bool isReverse, bool isImmediate,
                                                 Fn<void(CharactersName)> callback = {});
    CommandPtr TryGetCharacterThoughtsCommand(const std::vector<MovementThoughtData>& thoughts, CharactersName primary);
    // Puts everyone at the end of their walk.
    void OnSkipPressed();

private:
    AICharacter2DControl* FindCharacter(CharactersName name) const;
    void SetPrimaryCharacter(CharactersName name);
    // The camera follows the primary character, or nobody.
    void OnCurrentPrimaryCharacterNameChanged();
    CommandPtr GetWalksCommand(const MovementPositionsDataArray& data);
    void FinishMovement();
    void ShowThought(const MovementThoughtData& thought, CharactersName primary);
    void EndThoughts();

    Services _services;
    Ref<CharactersContainer> _charactersContainer;
    Ref<CustomNavigationItemsContainer> _customNavigationItemsContainer;
    Ref<StorylineHud> _hud;
    UpdatingValue<CharactersName> _currentPrimaryCharacterName{CharactersName::None};
    const Vec3 _followDiff{0};
    std::optional<MovementPositionsDataArray> _currentMovementData;
    CommandPtr _walksCommand;
    CommandPtr _thoughtCommand;
    ConsoleOutDebugLogUtil _debugLogUtil{"CharacterMovementManager"};
};

}  // namespace Tidewater
