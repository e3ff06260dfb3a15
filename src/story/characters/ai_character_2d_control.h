// A person, or the dog, in the garden: template "Characters/Character". The control watches how its agent moves and
// shows the fitting walk, and plays whatever else the story asks for. cast.h has each character's own kind.
#pragma once

#include "core/commands/command.h"
#include "core/logger.h"
#include "locations/estate/characters_name.h"
#include "platform/scene/component.h"
#include "story/dialog/dialog_enums.h"

namespace Platform {
class Figure;
}

namespace Tidewater {

class CustomAIPath;
class MetaEmojiItem;
class StorylineDataManager;

NAMED_ENUM(MoveDirection, None = 0, N, NE, E, SE, S, SW, W, NW)

// The text is the clip's name.
NAMED_ENUM(AICharacter2DControlStandardAnimation, Idle = 0 ENUM_TEXT("idle_01"), Walk ENUM_TEXT("walk"),
           Talking ENUM_TEXT("talking"), PhoneCallStart ENUM_TEXT("phone_call_start"),
           PhoneCallLoop ENUM_TEXT("phone_call_loop"), PhoneCallEnd ENUM_TEXT("phone_call_end"),
           Greeting ENUM_TEXT("hello"), ChatStart ENUM_TEXT("chat"))

// None for a step too short to count.
MoveDirection GetMoveDirection(Vec2 step);

class CharacterReferencesHolder final : public Component {
public:
    // Above the head, where balloons point.
    Node& SpeechTransform() const { return Require("Speech"); }
    Tidewater::MetaEmojiItem& MetaEmojiItem() const;
};

class AICharacter2DControl : public Component {
public:
    virtual CharactersName CharacterName() const = 0;
    // The character's own clips; null when it has none.
    virtual const EnumTable* IndividualAnimationType() const = 0;

    void Init(Figure& skeletonAnimation, std::string frontSkeletonDataAsset, std::string behindSkeletonDataAsset);
    // Leaves the character hidden and idle.
    void Init(const StorylineDataManager& storylineDataManager);
    void Reset() { _targetTransform = nullptr; }
    void Dispose() { Reset(); }

    CustomAIPath& AIPath() const { return *_aiPath; }
    Tidewater::CharacterReferencesHolder& CharacterReferencesHolder() const;
    Vec3 Position() const { return GetNode().Position(); }

    bool IsVisible() const { return _isVisible; }
    void SetVisibility(bool isVisible);
    // Fades in or out, in 0.5 s or, when forced, 0.1 s. IsVisible stays as it is.
    CommandPtr SetSkeletonAnimationColor(bool isFull, bool isForce);

    void TeleportToPosition(Vec3 position);
    void SetDestination(Vec3 destination, Callback callback = {});
    // Keeps walking up to the target, until Reset.
    void SetTarget(Node& target) { _targetTransform = target; }
    void SetFocusingSide(const Node& target);
    CommandPtr GetFocusingSideCommand(StandingDirection direction);

    // Loops the clip, unless it is the current one already.
    void SetAnimation(const std::string& name);
    // After the current clip.
    void AddAnimation(const std::string& name, bool loop);
    void SetIdleAnimation();
    void AddIdleAnimation();
    void PlaySimpleAnimation(const std::string& name, bool loop);
    void PlayAnimation(DialogWorldAnimationType type);
    // The clip of the character's own that bears the type's name.
    std::optional<std::string> PlayIndividualAnimation(DialogWorldAnimationType type) const;
    void PlayDecorAnimation(CharacterDecorInteractionAnimation animationType);
    void PlayHelloAnimation();
    // Acts at once.
    void GetChatStartingAnimationCommand();
    CommandPtr GetPhoneCallAnimationCommand(bool isStartAnimation);

    // 0 for a clip that the character does not have.
    float GetAnimationDuration(const std::string& name) const;
    const std::string& GetCurrentAnimationName() const;
    // Of the last reaction or greeting; empty when the character had none to play.
    const std::string& CurrentDecorAnimationName() const { return _currentDecorAnimationName; }

protected:
    virtual void SetCharacterWalkAnimation(MoveDirection direction);
    void ShowBack(bool isBack);
    const StorylineDataManager& Storyline() const { return *_storylineDataManager; }

private:
    void Update() override;
    void LateUpdate() override;
    void SetupSkeletonSkin(const std::string& skeletonDataAsset);
    void SetMirrored(bool isMirrored);
    void Face(StandingDirection direction);
    void PlayOnce(const std::string& name);
    MoveDirection GetCurrentMoveDirection(const Node* target = nullptr);
    void CheckTarget();

    Figure* _skeletonAnimation = nullptr;
    std::string _frontSkeletonDataAsset;
    std::string _behindSkeletonDataAsset;
    CustomAIPath* _aiPath = nullptr;
    const StorylineDataManager* _storylineDataManager = nullptr;
    Ref<Node> _targetTransform;
    std::string _currentDecorAnimationName;
    Vec2 _lastPos{0};
    MoveDirection _lastMoveDirection = MoveDirection::None;
    float _delayTimer = 0;
    bool _isVisible = false;
    ConsoleOutDebugLogUtil _debugLogUtil{"AICharacter2DControl"};
};

}  // namespace Tidewater
