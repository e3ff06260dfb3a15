/*
 * Shows one caller and moves them between a listener's place and a speaker's. SetData fills the
 * slot, and TrySetUnitView then animates it, relying on the speaker flag that SetCaller has
 * stored. The slot itself slides while the character inside it scales. A flag for whether the
 * character is shown decides if the move plays when the speaker stays the same.
 */
#include "story/dialog/animated_dialog_unit_item.h"

#include "core/logger.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "story/chat/chat_visual_data.h"

namespace Tidewater {
namespace {

constexpr float kListenerScale = 0.35f;
constexpr float kSpeakerScale = kListenerScale * 1.08f;
constexpr float kListenerX = 420;
constexpr float kSpeakerX = 215;
constexpr float kStepSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(AnimatedDialogUnitItem);

void AnimatedDialogUnitItem::SetData(const DialogUnitData* unit, bool isPrimary) {
    DialogUnitBaseItem::SetData(unit, isPrimary);
    // Puts the character at scale 0 before the slot is filled, so that TrySetUnitView grows it
    // from there. An empty slot also forgets that its character was shown.
    if (!unit || !_isCharacterShown) HideCharacter(true);
    unit ? SetCaller(unit->CharactersName, unit->BackgroundType, isPrimary) : SetActive(false);
    if (isPrimary) GetNode().SetAsLastSibling();
}

void AnimatedDialogUnitItem::TrySetUnitView(bool isPrimaryChanged) {
    if (!_unitData || !IsActiveSelf()) return;
    ChangeUnitAnimation(_unitData->AnimationType);
    if (isPrimaryChanged || !_isCharacterShown) PlayUnitMoveAnimation(false);
}

void AnimatedDialogUnitItem::SetCaller(CharactersName name, DialogBackgroundType background, bool isPrimary) {
    _isPrimaryUnit = isPrimary;
    SetActive(name != CharactersName::None);
    if (name == CharactersName::None) return;
    Require<Image>("Backdrop").SetSprite(Sprite::Find("Characters/Backdrops/" + EnumName(background)));
    const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(name);
    Require<Figure>("Character").SetFigure(look ? look->PhoneCallPuppetAsset : "");
    if (!look) return ConsoleOutDebugLogUtil("AnimatedDialogUnitItem").LogError("No visual data for " + EnumName(name));
    ShowName(name);
}

void AnimatedDialogUnitItem::SetUnitView(bool isFirstBlock, bool isPrimary, DialogAnimationType animationType) {
    _isPrimaryUnit = isPrimary;
    ChangeUnitAnimation(animationType);
    PlayUnitMoveAnimation(isFirstBlock);
}

void AnimatedDialogUnitItem::ChangeUnitAnimation(DialogAnimationType animationType) {
    Figure& character = Require<Figure>("Character");
    if (character.HasClip(EnumText(animationType))) character.Play(EnumText(animationType), true);
}

void AnimatedDialogUnitItem::PlayUnitMoveAnimation(bool isFirstBlock) {
    // A move still under way would otherwise work against the new one on the same position and
    // scale.
    _unitAppearSequence.Kill();
    _isCharacterShown = true;
    Node& character = Require("Character");
    if (isFirstBlock) character.SetLocalScale(0);
    // The left slot mirrors the right one: a listener at -420 slides to -215 on becoming the
    // speaker, while the scale goes from 0.35 to 0.378.
    const float x = (_isPrimaryUnit ? kSpeakerX : kListenerX) * (Side() == DialogUnitItemSide::Left ? -1 : 1);
    _unitAppearSequence =
        Sequence(*this)
            .AppendInterval(isFirstBlock ? 0.2f : 0)
            .Append(Tweens::AnchoredMoveX(GetNode(), x, kStepSeconds))
            .Join(Tweens::Scale(character, _isPrimaryUnit ? kSpeakerScale : kListenerScale, kStepSeconds));
    PlayUnitNameScaleAnimation();
}

void AnimatedDialogUnitItem::HideCharacter(bool isImmediate) {
    _unitAppearSequence.Kill();
    // Cleared as the shrinking begins, not when it ends, so a SetData that comes halfway cuts it
    // short at 0.
    _isCharacterShown = false;
    if (isImmediate) return Require("Character").SetLocalScale(0);
    _unitAppearSequence = Tweens::Scale(Require("Character"), 0, kStepSeconds);
}

}  // namespace Tidewater
