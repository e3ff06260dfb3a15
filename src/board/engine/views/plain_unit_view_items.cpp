/*
 * Two pictures that keep themselves moving: the puppet queues clips on its figure and the sprite
 * runs a tween, and the end callback of one round starts the next with new random numbers.
 * UnitViewItem::Init draws the level first and then starts the loop, so UpdateUnitView runs before
 * the first round. The puppet's clip names depend on its hunger and decor flags, read at the
 * moment a clip is played or queued.
 */
#include "board/engine/views/plain_unit_view_items.h"

#include "board/engine/art/item_view_assets_manager.h"
#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/random.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(UnitViewItemWithPuppet);
REGISTER_COMPONENT(UnitViewItemWithSprite);

void UnitViewItemWithPuppet::Awake() {
    _skeleton = &Require<Figure>("View");
}

void UnitViewItemWithPuppet::Init(UnitType unitType, int level, UnitAssetsManager& unitAssetsManager, bool isHungry,
                                  bool isDecorOnBoard) {
    // Set before the base Init, which calls UpdateUnitView at once and so reads this pointer.
    _unitAssetsManager = &unitAssetsManager;
    UnitViewItem::Init(unitAssetsManager, unitType, level);
    _isDecorOnBoard = isDecorOnBoard;
    IsHungry = isHungry;
}

void UnitViewItemWithPuppet::UpdateUnitView(int level) {
    _unitAssetsManager->SetupSkeletonSkin(*_skeleton, level);
}

void UnitViewItemWithPuppet::StartStandardAnimationQueue() {
    SetAnimation(UnitAnimationState::Action, false);
    // The number of idles in all. The loop stops one short because the last idle is queued apart,
    // with the callback: for 3, two plain idles follow the action, and the third starts the next
    // round.
    const int rounds = _isDecorOnBoard ? Random::Cosmetic().Range(2, 5) : Random::Cosmetic().Range(3, 11);
    for (int round = 1; round < rounds; ++round) AddAnimation(UnitAnimationState::Idle, false);
    AddAnimation(UnitAnimationState::Idle, false, Bind(&UnitViewItemWithPuppet::StartStandardAnimationQueue));
}

void UnitViewItemWithPuppet::SetIsDecorOnBoard(bool isDecorOnBoard) {
    _isDecorOnBoard = isDecorOnBoard;
    // Clips already queued keep the names of the old flag, so an action is played at once and the
    // queue is built again with the new one.
    ShowPlayingAnimation();
}

bool UnitViewItemWithPuppet::IsAnimationDefined(UnitAnimationState state) const {
    // Asks with both flags false, so the answer holds for the plain clip and not for its hungry or
    // decor variant.
    return _skeleton->HasClip(AnimationStatesNames::GetName(state, false, false));
}

Vec2 UnitViewItemWithPuppet::GetPlatePosition() const {
    return _skeleton->BonePosition("miska");
}

Vec2 UnitViewItemWithPuppet::GetToyPosition() const {
    return _skeleton->BonePosition(ToyCenter);
}

void UnitViewItemWithPuppet::SetAnimation(UnitAnimationState state, bool loop, Callback onComplete) {
    _skeleton->Play(AnimationStatesNames::GetName(state, IsHungry, _isDecorOnBoard), loop, std::move(onComplete));
}

void UnitViewItemWithPuppet::AddAnimation(UnitAnimationState state, bool loop, Callback onComplete) {
    _skeleton->Queue(AnimationStatesNames::GetName(state, IsHungry, _isDecorOnBoard), loop, std::move(onComplete));
}

void UnitViewItemWithPuppet::StartFeedAnimation(Callback onComplete) {
    // Feeding runs from FeedStart through any queued FeedMid to FeedEnd. The caller chains them by
    // the callbacks; only the end clip returns to the standard queue by itself.
    SetAnimation(UnitAnimationState::FeedStart, false, std::move(onComplete));
}

void UnitViewItemWithPuppet::AddFeedAnimation(Callback onComplete) {
    AddAnimation(UnitAnimationState::FeedMid, false, std::move(onComplete));
}

void UnitViewItemWithPuppet::StartFeedCompleteAnimation() {
    SetAnimation(UnitAnimationState::FeedEnd, false, Bind(&UnitViewItemWithPuppet::StartStandardAnimationQueue));
}

void UnitViewItemWithPuppet::ShowPlayingAnimation() {
    // Goes past SetAnimation to pass false for hunger, so a hungry pet plays the same action as a
    // fed one. The queue that follows uses IsHungry again.
    _skeleton->Play(AnimationStatesNames::GetName(UnitAnimationState::Action, false, _isDecorOnBoard), false,
                    Bind(&UnitViewItemWithPuppet::StartStandardAnimationQueue));
}

void UnitViewItemWithSprite::Awake() {
    _spriteRenderer = &Require<SpriteRenderer>("View");
}

void UnitViewItemWithSprite::UpdateUnitView(int level) {
    _spriteRenderer->SetSprite(_itemViewAssetsManager->GetSpriteByLevel(level));
    const float height = _spriteRenderer->GetSprite().Size().y;
    // The limits belong to the smaller size: 256 gives 0.65, 257 gives 0.5. A picture 512 high at
    // 0.5 takes up 256 pixels, so its resting height is 128 / kPixelsPerUnit, half of what is
    // drawn.
    const float scale = height <= 256 ? 0.65f : height <= 512 ? 0.5f : 0.4f;
    _spriteRenderer->GetNode().SetLocalScale(scale);
    // It stands on the item's origin.
    _startLocalPositionY = height / kPixelsPerUnit * scale / 2;
}

void UnitViewItemWithSprite::StartStandardAnimationQueue() {
    Node& sprite = _spriteRenderer->GetNode();
    // A round cut short can leave the sprite in mid-air, so a new one begins from the resting
    // height.
    sprite.SetLocalPosition(Vec3(0, _startLocalPositionY, 0));
    // A call from outside may come while a round still runs; two sequences would pull at the same
    // position.
    _idleAnimationSequence.Kill();
    RandomSource& random = Random::Cosmetic();
    const float height = random.Range(0.2f, 0.5f);
    const float seconds = random.Range(0.5f, 1.f);
    const float pause = random.Range(0.f, 3.f);
    const auto bob = Tweens::LocalMoveY(sprite, _startLocalPositionY + height, seconds);
    // With a height of 0.3 and 0.6 seconds, the sprite rises 0.3 in 0.6 s, comes back in another
    // 0.6 s and then waits out the pause.
    _idleAnimationSequence = Sequence(*this)
                                 .Append(bob.SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo))
                                 .AppendInterval(pause)
                                 .SetLoops(random.Range(1, 3), LoopType::Yoyo)
                                 .OnComplete(Bind(&UnitViewItemWithSprite::StartStandardAnimationQueue));
    StartFlow(Tween(_idleAnimationSequence, 1));
}

}  // namespace Tidewater
