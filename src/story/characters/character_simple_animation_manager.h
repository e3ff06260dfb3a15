// The story action that plays one clip on one character in the garden and, unless told not to, waits for it behind a
// skip button.
#pragma once

#include "core/logger.h"
#include "story/actions/payloads.h"

namespace Tidewater {

class AICharacter2DControl;
class CharactersContainer;
class StorylineHud;

class CharacterSimpleAnimationManager final : public Object, public IRemoteCommandSupportable {
public:
    explicit CharacterSimpleAnimationManager(StorylineHud& hud) : _hud(hud) {}

    void SetMetaSceneData(CharactersContainer& characters);
    void RemoveMetaSceneData();

    RemoteCommandType GetRemoteCommandType() const override { return RemoteCommandType::CharacterAnimation; }
    CommandPtr GetRemoteCommand(const std::string& json) override;
    // Ends every wait, and returns everyone who was animated to idling.
    void OnSkipPressed();

private:
    CommandPtr GetAnimationCommand(const SimpleAnimationServerData& data);

    StorylineHud& _hud;
    Ref<CharactersContainer> _charactersContainer;
    // Those that have ended read as null.
    std::vector<Ref<ICommand>> _activeAnimations;
    std::vector<Ref<AICharacter2DControl>> _activeCharacters;
    ConsoleOutDebugLogUtil _debugLogUtil{"CharacterSimpleAnimationManager"};
};

}  // namespace Tidewater
