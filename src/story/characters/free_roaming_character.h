// Characters that are sent to any point, or after a target, and turn freely towards where they look. The story's cast
// (ai_character_2d_control.h) does not use them, and the garden has none.
#pragma once

#include "locations/estate/characters_name.h"
#include "platform/scene/component.h"
#include "ui/touch/touch_manager.h"

namespace Platform {
class PathAgent;
}

namespace Tidewater {

NAMED_ENUM(CharacterSpeedType, Walking = 0, Running, Auto)

// On a node with a PathAgent. Template properties: "stoppingDistance", "followStoppingDistance".
class AICharacterControl : public Component {
public:
    virtual void Init();
    virtual void Dispose() {}
    virtual void SetTargetPosition(Vec2 target, std::optional<Vec2> lookPosition, CharacterSpeedType speedType,
                                   Callback callback = {});
    void SetFollowTarget(Ref<Node> followTarget) { _followTarget = followTarget; }
    // Stops at once. On the next frame the character is a walker or, when switched off, an obstacle.
    void SetNavMeshAgentActiveSelf(bool state, Callback callback = {});
    // In the editor only: a second hit within a second sends the character to use what was hit.
    void OnUserHit(const InputData& inputData);

    bool IsWalker() const { return _isAgentOn; }
    bool IsObstacle() const { return _isObstacleOn; }

protected:
    void Load(const Json& properties) override;
    void Update() override;
    PathAgent& Agent() const { return *_navMeshAgent; }
    float RemainingDistance() const;

private:
    void Follow(Vec2 position);
    void TurnTowards(Vec2 point);

    PathAgent* _navMeshAgent = nullptr;
    Vec2 _targetPosition{0};
    std::optional<Vec2> _lookPosition;
    Callback _callback;
    Ref<Node> _followTarget;
    std::optional<DateTime> _lastHitTime;
    float _stoppingDistance = 0.2f;
    float _followStoppingDistance = 2;
    bool _isAgentOn = false;
    bool _isObstacleOn = false;
    bool _isValidForMovement = false;
};

// Chooses its pace. Template property: "maxSpeed".
class CustomAICharacterControl final : public AICharacterControl {
public:
    void SetTargetPosition(Vec2 target, std::optional<Vec2> lookPosition, CharacterSpeedType speedType,
                           Callback callback = {}) override;
    float GetSpeed(CharacterSpeedType characterSpeedType) const;

private:
    void Load(const Json& properties) override;
    void Update() override;

    float _maxSpeed = 1;
    CharacterSpeedType _characterSpeedType = CharacterSpeedType::Walking;
};

// On a node with a control and an Animator.
class Character : public Component {
public:
    virtual CharactersName CharacterName() const = 0;
    virtual void Init() { GetAICharacterControl().Init(); }
    virtual void Dispose() { GetAICharacterControl().Dispose(); }
    virtual AICharacterControl& GetAICharacterControl() const { return Require<AICharacterControl>(); }
    void SetAnimatorTrigger(std::string_view name);
};

class CustomCharacter : public Character {
public:
    CustomAICharacterControl& GetAICharacterControl() const override { return Require<CustomAICharacterControl>(); }
};

}  // namespace Tidewater
