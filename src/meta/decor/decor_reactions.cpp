// The part of DecorsManager that directs the people in the garden.
#include <algorithm>

#include "core/commands/flow.h"
#include "meta/decor/decors_manager.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/custom_ai_path.h"
#include "story/characters/meta_emoji_item.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// The decor changes this long before the reaction ends, and the cleaner's emoji comes this long before the change.
constexpr float kChangeLeadSeconds = 1;
constexpr float kEmojiLeadSeconds = 3;

bool IsCleaning(const DecorCharactersData& reaction) {
    return reaction.DecorInteractionAnimation == CharacterDecorInteractionAnimation::Cleaning;
}

AICharacter2DControl* FindCharacter(const Ref<CharactersContainer>& characters, CharactersName name) {
    return characters ? characters->GetCharacter(name) : nullptr;
}

}  // namespace

void DecorsManager::SetMetaData(CharactersContainer& characters) {
    _charactersContainer = characters;
}

// The view rests on them while they react, with the HUD back after a choice or a task's popup: it steps them out from
// under the HUD as they begin. With nobody to react, as when the look kept is the one the decor wore, the HUD comes
// back all the same over a view that the choice left, and the view steps so at once.
CommandPtr DecorsManager::PlayCharactersAnimations(const DecorPackPtr& pack, bool isForce, bool isEmojiActive) {
    return Parallel(
        {Lazy(Bind([this, pack, isForce, isEmojiActive]() -> CommandPtr {
            const bool isWanted = isForce || !pack->MetaSceneZoneItemData->ItemVariation.IdPreviousSame();
            if (!isWanted || pack->MetaSceneDecorServerData.CharactersData.empty())
                return _reactionFraming ? _reactionFraming(WholeArea(*pack), {}) : nullptr;
            if (!_reactionFraming) return GetReactionsCommand(pack, isEmojiActive);
            // Those who stand where they react begin once the view has stepped for them, so that the reaction is seen
            // whole from its first frame; those still on their way are framed on arrival.
            if (!IsAnyoneOnTheWay(*pack)) {
                return Consecutive({
                    Lazy(Bind([this, pack, isEmojiActive]() -> CommandPtr {
                        return _reactionFraming
                                   ? _reactionFraming(WholeArea(*pack), ReactionEmojis(*pack, isEmojiActive))
                                   : nullptr;
                    })),
                    Lazy(Bind([this, pack, isEmojiActive] { return GetReactionsCommand(pack, isEmojiActive); })),
                });
            }
            CommandPtr reactions = GetReactionsCommand(pack, isEmojiActive);
            CommandPtr framing = GetReactionFramingCommand(pack, reactions, isEmojiActive);
            return Parallel({std::move(reactions), std::move(framing)});
        }))},
        1);
}

bool DecorsManager::IsAnyoneOnTheWay(const DecorInformationPack& pack) const {
    return std::ranges::any_of(pack.MetaSceneDecorServerData.CharactersData, [this](const DecorCharactersData& one) {
        const auto* character = FindCharacter(_charactersContainer, one.CharactersName);
        return character && character->AIPath().IsMoving();
    });
}

// Those who react may still be on their way to the decor, as when its task is claimed as they set off: the view is
// framed for where they stand once they are there, or as the reaction ends if they are not there yet.
CommandPtr DecorsManager::GetReactionFramingCommand(const DecorPackPtr& pack, const CommandPtr& reactions,
                                                    bool isEmojiActive) {
    const Condition walks =
        Bind([this, pack, reactions] { return !reactions->IsComplete() && IsAnyoneOnTheWay(*pack); });
    return Consecutive({
        WaitWhile(walks, 0),
        Lazy(Bind([this, pack, isEmojiActive]() -> CommandPtr {
            return _reactionFraming ? _reactionFraming(WholeArea(*pack), ReactionEmojis(*pack, isEmojiActive))
                                    : nullptr;
        })),
    });
}

std::vector<const Node*> DecorsManager::ReactionEmojis(const DecorInformationPack& pack, bool isEmojiActive) const {
    std::vector<const Node*> emojis;
    for (const DecorCharactersData& reaction : pack.MetaSceneDecorServerData.CharactersData) {
        const bool shows = reaction.DecorInteractionAnimation == CharacterDecorInteractionAnimation::Clapping ||
                           (isEmojiActive && IsCleaning(reaction));
        if (const auto* character = shows ? FindCharacter(_charactersContainer, reaction.CharactersName) : nullptr)
            emojis.push_back(&character->CharacterReferencesHolder().MetaEmojiItem().GetNode());
    }
    return emojis;
}

CommandPtr DecorsManager::GetReactionsCommand(const DecorPackPtr& pack, bool isEmojiActive) {
    const std::vector<DecorCharactersData>& reactions = pack->MetaSceneDecorServerData.CharactersData;
    const auto cleaner = std::ranges::find_if(reactions, IsCleaning);
    const DecorCharactersData& lead = cleaner == reactions.end() ? reactions.front() : *cleaner;

    float wait = 0;
    for (const DecorCharactersData& reaction : reactions) {
        const float seconds = PlayDecorAnimation(reaction);
        if (reaction.DecorInteractionAnimation == CharacterDecorInteractionAnimation::Clapping)
            ShowEmoji(reaction.CharactersName, CharacterEmojiType::Heart);
        if (&reaction == &lead && lead.DecorInteractionAnimation != CharacterDecorInteractionAnimation::Idle)
            wait = std::max(seconds - kChangeLeadSeconds, 0.f);
    }
    if (!isEmojiActive) return Delay(wait);
    return Parallel({Delay(wait), Delayed(Action(Bind([this, pack] { TryGetCleaningEmoji(*pack); })),
                                          std::max(wait - kEmojiLeadSeconds, 0.f))});
}

void DecorsManager::TryGetCleaningEmoji(const DecorInformationPack& pack) {
    const std::vector<DecorCharactersData>& reactions = pack.MetaSceneDecorServerData.CharactersData;
    if (std::ranges::none_of(reactions, IsCleaning)) return;
    _services.sound.PlaySfx(SfxText::BroomCleaning);
    for (const DecorCharactersData& reaction : reactions) {
        if (IsCleaning(reaction)) ShowEmoji(reaction.CharactersName, CharacterEmojiType::Like);
    }
}

void DecorsManager::ShowThinker(const DecorInformationPack& pack) {
    const std::vector<DecorCharactersData>& reactions = pack.MetaSceneDecorServerData.CharactersData;
    if (reactions.empty()) return;
    const CharactersName main = _services.characterState.GetMainCharacterName();
    const bool isMainListed = std::ranges::count(reactions, main, &DecorCharactersData::CharactersName) > 0;
    ShowEmoji(isMainListed ? main : reactions.front().CharactersName, CharacterEmojiType::Think);
}

void DecorsManager::HideEmojis(const DecorInformationPack& pack) {
    for (const DecorCharactersData& reaction : pack.MetaSceneDecorServerData.CharactersData)
        HideEmoji(reaction.CharactersName);
}

void DecorsManager::ShowEmoji(CharactersName name, CharacterEmojiType emoji) {
    if (const auto* character = FindCharacter(_charactersContainer, name))
        character->CharacterReferencesHolder().MetaEmojiItem().Init(emoji);
}

void DecorsManager::HideEmoji(CharactersName name) {
    if (const auto* character = FindCharacter(_charactersContainer, name))
        character->CharacterReferencesHolder().MetaEmojiItem().Dispose();
}

float DecorsManager::PlayDecorAnimation(const DecorCharactersData& reaction) {
    AICharacter2DControl* character = FindCharacter(_charactersContainer, reaction.CharactersName);
    if (!character) return 0;
    character->PlayDecorAnimation(reaction.DecorInteractionAnimation);
    return character->GetAnimationDuration(character->CurrentDecorAnimationName());
}

}  // namespace Tidewater
