#include "story/dialog/animated_dialog_unit_item.h"

#include "core/logger.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "story/characters/characters_name_util.h"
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

void AnimatedDialogUnitItem::Load(const Json& properties) {
    ReadProperty(properties, "side", _side);
}

void AnimatedDialogUnitItem::SetCaller(CharactersName name, DialogBackgroundType background, bool isPrimary) {
    _isPrimaryUnit = isPrimary;
    SetActive(name != CharactersName::None);
    if (name == CharactersName::None) return;
    Require<Image>("Backdrop").SetSprite(Sprite::Find("Characters/Backdrops/" + EnumName(background)));
    const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(name);
    Require<Figure>("Character").SetFigure(look ? look->PhoneCallPuppetAsset : "");
    if (!look) return ConsoleOutDebugLogUtil("AnimatedDialogUnitItem").LogError("No visual data for " + EnumName(name));
    Require<Image>("NamePlate").SetColor(look->MainColor);
    Require<Label>("Name").SetText(CharactersNameUtil::GetLocalizedName(name));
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
    _unitAppearSequence.Kill();
    Node& character = Require("Character");
    if (isFirstBlock) character.SetLocalScale(0);
    const float x = (_isPrimaryUnit ? kSpeakerX : kListenerX) * (_side == DialogUnitItemSide::Left ? -1 : 1);
    _unitAppearSequence =
        Sequence(*this)
            .AppendInterval(isFirstBlock ? 0.2f : 0)
            .Append(Tweens::AnchoredMoveX(GetNode(), x, kStepSeconds))
            .Join(Tweens::Scale(character, _isPrimaryUnit ? kSpeakerScale : kListenerScale, kStepSeconds));
    PlayUnitNameScaleAnimation();
}

// The plate rests at the origin of its parent.
void AnimatedDialogUnitItem::PlayUnitNameScaleAnimation() {
    _unitNameSequence.Kill();
    Node& plate = Require("NamePlate");
    if (!_isPrimaryUnit) {
        _unitNameSequence = Tweens::Scale(plate, 0, kStepSeconds);
        return;
    }
    plate.SetLocalScale(0);
    plate.SetAnchoredPosition({0, 30});
    _unitNameSequence = Sequence(*this)
                            .Append(Tweens::Scale(plate, 1.1f, kStepSeconds))
                            .Join(Tweens::AnchoredMoveY(plate, 0, 2 * kStepSeconds))
                            .Append(Tweens::Scale(plate, 1, kStepSeconds));
}

void AnimatedDialogUnitItem::HideCharacter(bool isImmediate) {
    _unitAppearSequence.Kill();
    if (isImmediate) return Require("Character").SetLocalScale(0);
    _unitAppearSequence = Tweens::Scale(Require("Character"), 0, kStepSeconds);
}

}  // namespace Tidewater
