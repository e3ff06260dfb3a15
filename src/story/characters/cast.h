// Those of the cast who walk in the garden, each with the clips that are theirs alone. A member's text is its clip.
#pragma once

#include "story/characters/ai_character_2d_control.h"

namespace Tidewater {

NAMED_ENUM(AICharacter2DControlZezezAnimation, Clapping ENUM_TEXT("clapping"), Cleaning ENUM_TEXT("cleaning"),
           CleaningStart ENUM_TEXT("cleaning_start"), CleaningLoop ENUM_TEXT("cleaning_loop"),
           CleaningEnd ENUM_TEXT("cleaning_end"), Idle ENUM_TEXT("idle"), Idle2 ENUM_TEXT("idle_2"),
           IPad ENUM_TEXT("IPad"), IPadStart ENUM_TEXT("IPad_start"), IPadLoop ENUM_TEXT("IPad_loop"),
           IPadEnd ENUM_TEXT("IPad_end"), Talking ENUM_TEXT("talking"), Thinking ENUM_TEXT("thinking"),
           Walk ENUM_TEXT("walk"))
NAMED_ENUM(AICharacter2DControlGrandfatherAnimation, Clapping ENUM_TEXT("clapping"), Cleaning ENUM_TEXT("cleaning"),
           CleaningStart ENUM_TEXT("cleaning_start"), CleaningLoop ENUM_TEXT("cleaning_loop"),
           CleaningEnd ENUM_TEXT("cleaning_end"), Idle ENUM_TEXT("idle"), Idle2 ENUM_TEXT("idle_2"),
           Idle3 ENUM_TEXT("idle_3"), Idle4 ENUM_TEXT("idle_4"), Talking ENUM_TEXT("talking"), Walk ENUM_TEXT("walk"))
NAMED_ENUM(AICharacter2DControlVincentAnimation, Idle ENUM_TEXT("idle"), Idle2 ENUM_TEXT("idle_2"),
           Laughing ENUM_TEXT("laughing"), Talking ENUM_TEXT("talking"), Walk ENUM_TEXT("walk"))
NAMED_ENUM(AICharacter2DControlAshleyAnimation, Clapping ENUM_TEXT("clapping"), Idle ENUM_TEXT("idle"),
           Talking ENUM_TEXT("talking"), Walk ENUM_TEXT("walk"), WalkBaggage ENUM_TEXT("walk_baggage"))
NAMED_ENUM(AICharacter2DControlRobberAnimation, Idle ENUM_TEXT("idle"), Walk ENUM_TEXT("walk"),
           PedantGiving ENUM_TEXT("giving_culon"))

template <CharactersName Name, class Animations = void>
class CastMemberControl : public AICharacter2DControl {
public:
    CharactersName CharacterName() const final { return Name; }
    const EnumTable* IndividualAnimationType() const final {
        if constexpr (std::is_void_v<Animations>) {
            return nullptr;
        } else {
            return &EnumTableOf<Animations>();
        }
    }
};

using ZezezAICharacter2DControl = CastMemberControl<CharactersName::Zezez, AICharacter2DControlZezezAnimation>;
using GrandfatherAICharacter2DControl =
    CastMemberControl<CharactersName::Grandpa, AICharacter2DControlGrandfatherAnimation>;
using VincentAICharacter2DControl = CastMemberControl<CharactersName::Vincent, AICharacter2DControlVincentAnimation>;
using RobberAICharacter2DControl = CastMemberControl<CharactersName::Robber, AICharacter2DControlRobberAnimation>;
using DogAICharacter2DControl = CastMemberControl<CharactersName::Dog>;
using SusanAICharacter2DControl = CastMemberControl<CharactersName::Susan>;
using JosephAICharacter2DControl = CastMemberControl<CharactersName::Joseph>;
using GardenerAICharacter2DControl = CastMemberControl<CharactersName::Gardener>;

// She carries her luggage until the story of her arrival has been seen.
class AshleyAICharacter2DControl final
    : public CastMemberControl<CharactersName::Ashley, AICharacter2DControlAshleyAnimation> {
public:
    void SetHappyAnimation();

private:
    void SetCharacterWalkAnimation(MoveDirection direction) override;
};

// Marks a node as a character's, and gives it its control when it is first needed.
class AICharacter2DControlUtil final : public Component {
public:
    explicit AICharacter2DControlUtil(Tidewater::CharactersName charactersName) : _charactersName(charactersName) {}

    // Logs an error for a character who never walks in the garden, and then has no control.
    void Init();
    Tidewater::CharactersName CharactersName() const { return _charactersName; }
    AICharacter2DControl* Character2DControl() const { return _character2DControl; }

private:
    Tidewater::CharactersName _charactersName;
    AICharacter2DControl* _character2DControl = nullptr;
};

}  // namespace Tidewater
