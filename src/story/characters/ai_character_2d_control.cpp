/*
 * Animates a story character from its own motion: at short intervals Update compares the position
 * with the last one sampled, turns the step into a direction, and picks the mirroring, the front
 * or back art, and the walk or idle clip. The path component does the moving, and is given
 * destinations, teleports and a target to follow. Other methods play clips on request for
 * dialogue, decor and phone calls. The Init that takes the figure must come before the one that
 * takes the story data, which already plays the idle clip on it.
 */
#include "story/characters/ai_character_2d_control.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "locations/estate/estate_layout.h"
#include "platform/animation/figure.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/tween/tweens.h"
#include "story/characters/custom_ai_path.h"
#include "story/characters/meta_emoji_item.h"

namespace Tidewater {
namespace {

using Standard = AICharacter2DControlStandardAnimation;

constexpr float kMotionCheckSeconds = 0.1f;
// Measured over a check of just over 0.1 seconds, so anything slower than about 0.1 units a second
// reads as standing still.
constexpr float kShortestStep = 0.01f;
// A smaller part of a unit vector counts as no motion along that axis.
constexpr float kAxisTolerance = 0.225f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kForcedFadeSeconds = 0.1f;

// The art faces right, so these are drawn mirrored.
bool IsLeftSide(MoveDirection direction) {
    using enum MoveDirection;
    // Straight up counts as left and straight down as right. None would pass for right, so callers
    // rule it out first.
    return direction == N || direction == NW || direction == W || direction == SW;
}

bool IsBehindSide(MoveDirection direction) {
    using enum MoveDirection;
    // Sideways motion and None both use the front art, so a character who stops after walking away
    // turns to the viewer.
    return direction == N || direction == NW || direction == NE;
}

std::vector<std::string> ReactionClips(CharacterDecorInteractionAnimation animationType) {
    using enum CharacterDecorInteractionAnimation;
    switch (animationType) {
        case Idle: return {"idle", "idle_01", "idle_02", "idle_03"};
        case Clapping: return {"happy", "happy_01", "happy_02", "happy_03"};
        case Cleaning: return {"cleaning", "cleaning_01", "cleaning_02", "cleaning_03"};
    }
    throw std::out_of_range("animationType");
}

// Matches on the member's name, which the enums have in common, and returns its text, which is the
// clip to play.
std::optional<std::string> FindClip(const EnumTable& clips, DialogWorldAnimationType type) {
    const auto member = std::ranges::find(clips.Members(), EnumName(type), &EnumTable::Member::name);
    return member == clips.Members().end() ? std::nullopt : std::optional(member->text);
}

}  // namespace

MoveDirection GetMoveDirection(Vec2 step) {
    using enum MoveDirection;
    const float length = glm::length(step);
    // Also keeps the division below from a zero length.
    if (length <= kShortestStep) return None;
    const Vec2 unit = step / length;
    // The tolerance is about 13 degrees to either side of an axis. A step of (3, 4) has the unit
    // (0.6, 0.8) and gives NE; (0.2, 1) has an x of about 0.196 and gives N.
    if (std::abs(unit.x) < kAxisTolerance) return unit.y > 0 ? N : S;
    if (std::abs(unit.y) < kAxisTolerance) return unit.x > 0 ? E : W;
    if (unit.y > 0) return unit.x > 0 ? NE : NW;
    return unit.x > 0 ? SE : SW;
}

MetaEmojiItem& CharacterReferencesHolder::MetaEmojiItem() const {
    return Require<Tidewater::MetaEmojiItem>("Emoji");
}

void AICharacter2DControl::Init(Figure& skeletonAnimation, std::string frontSkeletonDataAsset,
                                std::string behindSkeletonDataAsset) {
    _skeletonAnimation = &skeletonAnimation;
    _frontSkeletonDataAsset = std::move(frontSkeletonDataAsset);
    _behindSkeletonDataAsset = std::move(behindSkeletonDataAsset);
    ShowBack(false);
}

void AICharacter2DControl::Init(const StorylineDataManager& storylineDataManager) {
    _storylineDataManager = &storylineDataManager;
    _aiPath = &Require<CustomAIPath>();
    // The first check then measures from where the character stands.
    _lastPos = Position();
    SetVisibility(false);
    SetIdleAnimation();
}

CharacterReferencesHolder& AICharacter2DControl::CharacterReferencesHolder() const {
    return Require<Tidewater::CharacterReferencesHolder>();
}

void AICharacter2DControl::SetVisibility(bool isVisible) {
    SetActive(isVisible);
    _isVisible = isVisible;
}

CommandPtr AICharacter2DControl::SetSkeletonAnimationColor(bool isFull, bool isForce) {
    // The tween is made at its turn, so it works on the figure as it is then.
    return Lazy(Bind([=, this] {
        return Tween(Tweens::Fade(*_skeletonAnimation, isFull ? 1 : 0, isForce ? kForcedFadeSeconds : kFadeSeconds), 0,
                     "SetSkeletonAnimationColor");
    }));
}

void AICharacter2DControl::TeleportToPosition(Vec3 position) {
    _aiPath->Place(position);
    // Or the jump would be taken for a step, and turn the character round.
    _lastPos = position;
}

void AICharacter2DControl::SetDestination(Vec3 destination, Callback callback) {
    _aiPath->SetDestination(destination, std::move(callback));
}

void AICharacter2DControl::Update() {
    _delayTimer += Time::Delta();
    // The timer runs on while the character is hidden, so the first check comes soon after it is
    // shown.
    if (_delayTimer <= kMotionCheckSeconds || !_isVisible) return;
    _delayTimer = 0;
    const MoveDirection direction = GetCurrentMoveDirection();
    // None keeps the last mirroring, so a character who stops goes on facing the way it went.
    if (direction != MoveDirection::None) SetMirrored(IsLeftSide(direction));
    // Only on a change: otherwise a character standing still would have its dialogue or decor clip
    // replaced by idle at the next check.
    if (direction != _lastMoveDirection) SetCharacterWalkAnimation(direction);
    _lastMoveDirection = direction;
    CheckTarget();
}

// Whoever stands lower on the screen is drawn in front.
void AICharacter2DControl::LateUpdate() {
    const Vec3 standing = PlaceLayout::Standing(Position());
    if (standing.z != Position().z) GetNode().SetPosition(standing);
}

// With a target, the direction is from the target to the character; without one, it is from the
// last sampled position. Either way the sample is renewed, so a call with a target also restarts
// the measuring of the current step.
MoveDirection AICharacter2DControl::GetCurrentMoveDirection(const Node* target) {
    const Vec2 position = Position();
    const Vec2 reference = target ? Vec2(target->Position()) : _lastPos;
    _lastPos = position;
    return GetMoveDirection(position - reference);
}

void AICharacter2DControl::CheckTarget() {
    if (!_targetTransform) return;
    const Vec2 target = _targetTransform->Position();
    const Vec2 away = Vec2(Position()) - target;
    // Heads for the point on the near side of the target, one radius away: from (6, 8) towards a
    // target at (0, 0) with a radius of 2, that is (1.2, 1.6). Two positions that all but coincide
    // give no direction to normalize, so the path is left as it was.
    if (glm::length(away) > kShortestStep) _aiPath->MoveTo(target + glm::normalize(away) * _aiPath->Radius());
}

void AICharacter2DControl::SetCharacterWalkAnimation(MoveDirection direction) {
    // Comes before the clip, because a change of art drops whatever is playing.
    ShowBack(IsBehindSide(direction));
    SetAnimation(EnumText(direction == MoveDirection::None ? Standard::Idle : Standard::Walk));
}

void AICharacter2DControl::ShowBack(bool isBack) {
    SetupSkeletonSkin(isBack ? _behindSkeletonDataAsset : _frontSkeletonDataAsset);
}

void AICharacter2DControl::SetupSkeletonSkin(const std::string& skeletonDataAsset) {
    // Setting the same figure again would drop the current clip for nothing.
    if (_skeletonAnimation->FigureName() != skeletonDataAsset) _skeletonAnimation->SetFigure(skeletonDataAsset);
}

void AICharacter2DControl::SetMirrored(bool isMirrored) {
    _skeletonAnimation->GetNode().SetLocalScale(Vec2(isMirrored ? -1 : 1, 1));
}

void AICharacter2DControl::Face(StandingDirection direction) {
    ShowBack(false);
    SetMirrored(direction == StandingDirection::Left);
    // Turning to the front drops the clip, and the figure would stand frozen.
    if (GetCurrentAnimationName().empty()) SetIdleAnimation();
}

void AICharacter2DControl::SetFocusingSide(const Node& target) {
    const MoveDirection fromTarget = GetCurrentMoveDirection(&target);
    if (fromTarget == MoveDirection::None) return;
    // The direction runs from the target, so the character faces the opposite way: at (5, 0) with
    // the target at (2, 0) it is E of it and turns left.
    Face(IsLeftSide(fromTarget) ? StandingDirection::Right : StandingDirection::Left);
}

CommandPtr AICharacter2DControl::GetFocusingSideCommand(StandingDirection direction) {
    return Action(Bind([this, direction] { Face(direction); }));
}

void AICharacter2DControl::SetAnimation(const std::string& name) {
    // A clip that is already current carries on instead of starting over.
    if (GetCurrentAnimationName() != name) _skeletonAnimation->Play(name, true);
}

void AICharacter2DControl::AddAnimation(const std::string& name, bool loop) {
    if (!_skeletonAnimation->HasClip(name)) return _debugLogUtil.LogWarning(name + " is not founded!");
    _skeletonAnimation->Queue(name, loop);
}

void AICharacter2DControl::SetIdleAnimation() {
    SetAnimation(EnumText(Standard::Idle));
}

void AICharacter2DControl::AddIdleAnimation() {
    AddAnimation(EnumText(Standard::Idle), true);
}

// Queues idle behind the clip, so the character goes back to standing without another call. If the
// clip is already current it is not restarted, but idle is still queued.
void AICharacter2DControl::PlayOnce(const std::string& name) {
    SetAnimation(name);
    AddIdleAnimation();
}

void AICharacter2DControl::PlaySimpleAnimation(const std::string& name, bool loop) {
    // Skips SetAnimation's check of the current clip, and takes the loop setting from the caller.
    // A missing clip leaves the current one playing.
    if (_skeletonAnimation->HasClip(name)) return _skeletonAnimation->Play(name, loop);
    _debugLogUtil.LogError("Character " + GetNode().Name() + " have not animation " + name);
}

void AICharacter2DControl::PlayAnimation(DialogWorldAnimationType type) {
    std::optional<std::string> clip = FindClip(EnumTableOf<Standard>(), type);
    // The character's own clips are tried only when the standard set has no member of that name;
    // if both fail, the current clip stays.
    if (!clip) clip = PlayIndividualAnimation(type);
    if (clip) return SetAnimation(*clip);
    _debugLogUtil.LogError(Format("Character {0} have not animation {1}", GetNode().Name(), EnumName(type)));
}

std::optional<std::string> AICharacter2DControl::PlayIndividualAnimation(DialogWorldAnimationType type) const {
    const EnumTable* clips = IndividualAnimationType();
    return clips ? FindClip(*clips, type) : std::nullopt;
}

void AICharacter2DControl::PlayDecorAnimation(CharacterDecorInteractionAnimation animationType) {
    std::vector<std::string> clips = ReactionClips(animationType);
    // Figures need not have all the variants: one with only happy and happy_02 picks between those
    // two, and one with none falls back to idle.
    std::erase_if(clips, [this](const std::string& clip) { return !_skeletonAnimation->HasClip(clip); });
    _currentDecorAnimationName = clips.empty() ? "" : Random::Pick(clips);
    if (clips.empty()) return SetIdleAnimation();
    PlayOnce(_currentDecorAnimationName);
}

void AICharacter2DControl::PlayHelloAnimation() {
    _currentDecorAnimationName = EnumText(Standard::Greeting);
    PlayOnce(_currentDecorAnimationName);
}

// Plays at once and returns nothing to run, unlike the command methods.
void AICharacter2DControl::GetChatStartingAnimationCommand() {
    PlayOnce(EnumText(Standard::ChatStart));
}

// The clip's length is read as the command is built, so the figure must be set by then. The wait
// covers only the start or end clip; the loop queued after the start goes on once the command is
// done.
CommandPtr AICharacter2DControl::GetPhoneCallAnimationCommand(bool isStartAnimation) {
    const std::string clip = EnumText(isStartAnimation ? Standard::PhoneCallStart : Standard::PhoneCallEnd);
    return Consecutive({
        Action(Bind([=, this] {
            _skeletonAnimation->Play(clip);
            if (isStartAnimation) AddAnimation(EnumText(Standard::PhoneCallLoop), true);
        })),
        Delay(GetAnimationDuration(clip)),
    });
}

float AICharacter2DControl::GetAnimationDuration(const std::string& name) const {
    return _skeletonAnimation->Duration(name);
}

// Empty after a change of figure until something plays, which Face relies on.
const std::string& AICharacter2DControl::GetCurrentAnimationName() const {
    return _skeletonAnimation->CurrentClip();
}

REGISTER_COMPONENT(CharacterReferencesHolder);

}  // namespace Tidewater
