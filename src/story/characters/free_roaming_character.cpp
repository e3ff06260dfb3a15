/*
 * Moves a character by switching it between two states, a walker led by its path agent and a
 * standing obstacle, with the change taking effect a frame later. SetTargetPosition stores the
 * goal and requests the walker state; Update then watches the distance, ends the walk, runs the
 * callback and turns the character. The subclass adds speed on top of this. Init must run first,
 * because it fetches the agent the other steps use.
 */
#include "story/characters/free_roaming_character.h"

#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "core/logger.h"
#include "core/util/environment.h"
#include "platform/animation/animator.h"
#include "platform/navigation/path_agent.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/properties.h"
#include "story/characters/interactive_subject.h"

namespace Tidewater {
namespace {

// Both rates are multiplied by the frame time to give the share of the remaining difference closed
// in that frame. At 0.02 seconds a turn covers 0.2 of what is left.
constexpr float kTurnRate = 10;
constexpr float kPaceRate = 5;
// Nearer than this, a character that chooses its own pace walks.
constexpr float kWalkingDistance = 3.5f;

}  // namespace

void AICharacterControl::Load(const Json& properties) {
    ReadProperty(properties, "stoppingDistance", _stoppingDistance);
    ReadProperty(properties, "followStoppingDistance", _followStoppingDistance);
}

void AICharacterControl::Init() {
    _navMeshAgent = &Require<PathAgent>();
    // Its own position as the target means a distance of zero, so it counts as arrived until it is
    // sent somewhere.
    _targetPosition = GetNode().Position();
    SetNavMeshAgentActiveSelf(false);
}

void AICharacterControl::SetNavMeshAgentActiveSelf(bool state, Callback callback) {
    _navMeshAgent->Stop();
    // With all three flags down until the next frame, Update neither ends a walk nor turns the
    // character in between.
    _isAgentOn = _isObstacleOn = _isValidForMovement = false;
    Schedule::NextFrame(Bind([this, state, callback] {
        _isValidForMovement = _isAgentOn = state;
        _isObstacleOn = !state;
        callback();
    }));
}

void AICharacterControl::SetTargetPosition(Vec2 target, std::optional<Vec2> lookPosition, CharacterSpeedType,
                                           Callback callback) {
    _targetPosition = target;
    _lookPosition = lookPosition;
    _callback = std::move(callback);
    // The target is read when the switch is done, so a change made in the meantime is the one that
    // is followed.
    SetNavMeshAgentActiveSelf(true, Bind([this] { _navMeshAgent->MoveTo(_targetPosition); }));
}

float AICharacterControl::RemainingDistance() const {
    return glm::distance(Vec2(GetNode().Position()), _targetPosition);
}

void AICharacterControl::Update() {
    if (!_navMeshAgent) return;
    if (_followTarget) Follow(_followTarget->Position());
    const bool isThere = RemainingDistance() <= (_followTarget ? _followStoppingDistance : _stoppingDistance);
    // An agent that has stopped short also ends the walk, so the callback does not wait for a
    // point that cannot be reached.
    if (_isValidForMovement && (isThere || !_navMeshAgent->IsMoving())) {
        SetNavMeshAgentActiveSelf(false);
        // The callback is taken out before it is called, so one that starts a new walk can store
        // its own.
        std::exchange(_callback, {})();
    } else if (isThere && _lookPosition && _isObstacleOn) {
        TurnTowards(*_lookPosition);
    }
}

void AICharacterControl::Follow(Vec2 position) {
    // Must be compared before the next line overwrites the old target.
    const bool hasMoved = position != _targetPosition;
    _lookPosition = _targetPosition = position;
    // A standing character sets off only when the target is beyond the stopping distance. With the
    // default of 2, a target 1.5 away leaves it standing and one 3 away starts a walk. A walker
    // just gets a new route, and only if the target moved.
    if (_isObstacleOn && RemainingDistance() > _followStoppingDistance) {
        SetTargetPosition(position, position, CharacterSpeedType::Auto);
    } else if (_isAgentOn && hasMoved) {
        _navMeshAgent->MoveTo(position);
    }
}

void AICharacterControl::TurnTowards(Vec2 point) {
    const Vec2 look = point - Vec2(GetNode().Position());
    // On the very point there is no direction to turn to.
    if (look == Vec2(0)) return;
    const float rotation = GetNode().Rotation();
    // The remainder picks the shorter way round: from 350 degrees to 10 the difference is -340,
    // which becomes a turn of 20.
    const float turn = std::remainder(glm::degrees(std::atan2(look.y, look.x)) - rotation, 360.f);
    // The cap at 1 stops a long frame from turning past the goal.
    GetNode().SetRotation(rotation + turn * std::min(Time::Delta() * kTurnRate, 1.f));
}

void AICharacterControl::OnUserHit(const InputData& inputData) {
    if (!PlatformTools::IsEditor()) return;
    // The time is kept even if nothing was hit. Hits at 10.0 and 10.8 seconds make a pair; at 10.0
    // and 11.5 the second merely becomes the new first.
    const auto previous = std::exchange(_lastHitTime, inputData.GenerationDateTime);
    const Node* hit = inputData.AffectedSceneObject.Get();
    if (!hit || !previous || (inputData.GenerationDateTime - *previous).TotalSeconds() > 1) return;
    auto* subject = hit->GetComponent<InteractiveSubject>();
    if (!subject) throw std::logic_error("UserHit non InteractiveSubject: " + hit->Name());
    SetTargetPosition(inputData.Position, std::nullopt, CharacterSpeedType::Auto,
                      subject->Bind(&InteractiveSubject::Interact));
    ConsoleOutDebugLogUtil("AICharacterControl").Log("beep");
}

void CustomAICharacterControl::Load(const Json& properties) {
    AICharacterControl::Load(properties);
    ReadProperty(properties, "maxSpeed", _maxSpeed);
}

float CustomAICharacterControl::GetSpeed(CharacterSpeedType characterSpeedType) const {
    if (!IsEnumMember(characterSpeedType)) throw std::out_of_range("characterSpeedType");
    // Auto starts at walking pace, half the maximum, and Update adjusts it from there.
    return characterSpeedType == CharacterSpeedType::Running ? _maxSpeed : _maxSpeed / 2;
}

void CustomAICharacterControl::SetTargetPosition(Vec2 target, std::optional<Vec2> lookPosition,
                                                 CharacterSpeedType speedType, Callback callback) {
    Agent().SetSpeed(GetSpeed(speedType));
    _characterSpeedType = speedType;
    AICharacterControl::SetTargetPosition(target, lookPosition, speedType, std::move(callback));
}

void CustomAICharacterControl::Update() {
    AICharacterControl::Update();
    // The base Update may just have ended the walk, so the state is checked after it. A fixed pace
    // is left alone.
    if (!IsWalker() || _characterSpeedType != CharacterSpeedType::Auto) return;
    const float wanted =
        GetSpeed(RemainingDistance() <= kWalkingDistance ? CharacterSpeedType::Walking : CharacterSpeedType::Running);
    // Smoothstep eases the change and stays within 0 and 1, so the speed never overshoots. At 0.02
    // seconds the input is 0.1 and about 0.028 of the gap is closed.
    Agent().SetSpeed(glm::mix(Agent().Speed(), wanted, glm::smoothstep(0.f, 1.f, Time::Delta() * kPaceRate)));
}

void Character::SetAnimatorTrigger(std::string_view name) {
    Require<Animator>().SetTrigger(name);
}

REGISTER_COMPONENT(AICharacterControl);
REGISTER_COMPONENT(CustomAICharacterControl);

}  // namespace Tidewater
