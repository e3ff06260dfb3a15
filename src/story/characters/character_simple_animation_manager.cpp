/*
 * Turns a story payload into a command that plays a clip on a character, optionally waits for its
 * length, and queues idling after a clip that does not loop. Running commands and their characters
 * are recorded in two lists as each one begins, and OnSkipPressed empties both to end the waits.
 */
#include "story/characters/character_simple_animation_manager.h"

#include "core/commands/flow.h"
#include "story/actions/storyline_hud.h"
#include "story/characters/characters_container.h"

namespace Tidewater {
namespace {

constexpr int kSkipLevel = 1;

}  // namespace

void CharacterSimpleAnimationManager::SetMetaSceneData(CharactersContainer& characters) {
    _charactersContainer = characters;
}

void CharacterSimpleAnimationManager::RemoveMetaSceneData() {
    // The lists are dropped without skipping what is still running.
    _charactersContainer = nullptr;
    _activeAnimations.clear();
    _activeCharacters.clear();
}

CommandPtr CharacterSimpleAnimationManager::GetRemoteCommand(const std::string& json) {
    const auto data = ParsePayload<SimpleAnimationServerData>(json);
    // A payload that cannot be parsed is only logged, and the story moves on.
    if (!data) return Action(Bind([this, json] { _debugLogUtil.Log("GetRemoteCommand is not parsed: " + json); }));
    return Lazy(Bind([this, data] { return GetAnimationCommand(*data); }));
}

CommandPtr CharacterSimpleAnimationManager::GetAnimationCommand(const SimpleAnimationServerData& data) {
    AICharacter2DControl* character = _charactersContainer ? _charactersContainer->GetCharacter(data.Name) : nullptr;
    if (!character) {
        _debugLogUtil.LogWarning(EnumName(data.Name) + " is not there to play " + data.Animation);
        return nullptr;
    }
    // An awaited looping clip is waited for once through and then goes on looping, as no idle is
    // queued. For a clip the character lacks the wait is 0 s.
    const bool isAwaited = !data.IgnoreDuration;
    const CommandPtr animation = Consecutive(
        {
            Action(character->Bind([character, data] { character->PlaySimpleAnimation(data.Animation, data.Loop); })),
            isAwaited ? Delay(character->GetAnimationDuration(data.Animation)) : nullptr,
            data.Loop ? nullptr : Action(character->Bind(&AICharacter2DControl::AddIdleAnimation)),
        },
        kSkipLevel);
    const auto begin = [this, isAwaited, who = Ref(character), running = Ref<ICommand>(*animation)] {
        if (isAwaited) {
            _hud.SetSkipButtonState(true);
            _hud.SetSkipAction(Bind(&CharacterSimpleAnimationManager::OnSkipPressed));
        }
        // Sweeps out the commands that have ended, so the list does not grow with every clip.
        std::erase(_activeAnimations, nullptr);
        _activeAnimations.push_back(running);
        _activeCharacters.push_back(who);
    };
    const auto end = [this] {
        _activeCharacters.clear();
        _hud.SetSkipButtonState(false);
    };
    return Consecutive({Action(Bind(begin)), animation, isAwaited ? Action(Bind(end)) : nullptr}, kSkipLevel);
}

void CharacterSimpleAnimationManager::OnSkipPressed() {
    // Both lists are emptied before they are walked, so an animation started from inside a skip
    // lands in a fresh list and is not skipped with the old ones.
    for (const auto& character : std::exchange(_activeCharacters, {})) {
        if (character) character->SetIdleAnimation();
    }
    _hud.SetSkipButtonState(false);
    // Last, since the story goes on from inside this call, perhaps with another animation.
    for (const auto& animation : std::exchange(_activeAnimations, {})) {
        if (animation) animation->TrySkip(kSkipLevel);
    }
}

}  // namespace Tidewater
