/*
 * Gives each character's node the control class that fits its name, and holds the behaviour that
 * only Ashley has. Init turns the name into a component through AddControl, then hands that
 * component the node's figure and the two skeleton paths built from the same name. Ashley's walk
 * depends on the story's progress, which she reads from the shared storyline data whenever the
 * base class asks for a walk clip.
 */
#include "story/characters/cast.h"

#include <stdexcept>

#include "platform/animation/figure.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "story/actions/storyline_data.h"

namespace Tidewater {
namespace {

constexpr const char* kAshleyArrivalBlockId = "2";

AICharacter2DControl* AddControl(Node& node, CharactersName name) {
    using enum CharactersName;
    // A value outside the enum throws, while a member without a class here gives null, which Init
    // logs.
    if (!IsEnumMember(name)) throw std::out_of_range("charactersName");
    switch (name) {
        case Zezez: return &node.AddComponent<ZezezAICharacter2DControl>();
        case Grandpa: return &node.AddComponent<GrandfatherAICharacter2DControl>();
        case Vincent: return &node.AddComponent<VincentAICharacter2DControl>();
        case Ashley: return &node.AddComponent<AshleyAICharacter2DControl>();
        case Robber: return &node.AddComponent<RobberAICharacter2DControl>();
        case Dog: return &node.AddComponent<DogAICharacter2DControl>();
        case Susan: return &node.AddComponent<SusanAICharacter2DControl>();
        case Joseph: return &node.AddComponent<JosephAICharacter2DControl>();
        case Gardener: return &node.AddComponent<GardenerAICharacter2DControl>();
        default: return nullptr;
    }
}

}  // namespace

void AshleyAICharacter2DControl::SetHappyAnimation() {
    SetAnimation(EnumText(AICharacter2DControlAshleyAnimation::Clapping));
    // Queued behind the current clip, so the clapping has to be set first.
    AddAnimation(EnumText(AICharacter2DControlAshleyAnimation::Idle), true);
}

void AshleyAICharacter2DControl::SetCharacterWalkAnimation(MoveDirection direction) {
    // Standing still goes to the base class even before her arrival has been seen.
    if (direction == MoveDirection::None || Storyline().IsStorylineSeen(kAshleyArrivalBlockId))
        return AICharacter2DControl::SetCharacterWalkAnimation(direction);
    ShowBack(true);
    SetAnimation(EnumText(AICharacter2DControlAshleyAnimation::WalkBaggage));
}

void AICharacter2DControlUtil::Init() {
    const std::string name = EnumName(_charactersName);
    _character2DControl = AddControl(GetNode(), _charactersName);
    if (!_character2DControl) return Log::Error(Format("Character {0} have not valid script", name));
    // For Ashley the paths are "Characters/Ashley/Front" and "Characters/Ashley/Back".
    _character2DControl->Init(Require<Figure>("Figure"), "Characters/" + name + "/Front",
                              "Characters/" + name + "/Back");
}

}  // namespace Tidewater
