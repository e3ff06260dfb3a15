/*
 * Shows a short text over a unit. The manager finds the unit's HapticFeedbackUtil, which takes an
 * item from its pool, dresses it for the type and runs its commands as one flow. The last step
 * gives the item back, so showings that overlap use separate items.
 */
#include "board/engine/views/haptic_feedback.h"

#include "board/engine/units/keystone_unit.h"
#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(HapticFeedbackData, (), (HapticFeedbackType, TextFrontColor, TextBackgroundColor))

REGISTER_COMPONENT(HapticFeedbackItem);
REGISTER_COMPONENT(HapticFeedbackItemsFactory);
REGISTER_COMPONENT(HapticFeedbackUtil);

std::string HapticFeedbackData::Text() const {
    if (HapticFeedbackType == HapticFeedbackType::OnItemGenerating) return "+1";
    // The enumerator's name is part of the translation key, as in "HapticFeedback_MaxLevel", so
    // renaming one loses its text.
    return Translate("HapticFeedback_" + EnumName(HapticFeedbackType));
}

void HapticFeedbackItem::Load(const Json& properties) {
    ReadProperty(properties, "viewVariations", _viewVariations);
}

void HapticFeedbackItem::Awake() {
    _text = &Require<Label>();
    _canvasGroup = &Require<CanvasGroup>();
}

void HapticFeedbackItem::Init(HapticFeedbackType type) {
    const auto look = std::ranges::find(_viewVariations, type, &HapticFeedbackData::HapticFeedbackType);
    if (look == _viewVariations.end()) throw std::runtime_error("No look for the feedback " + EnumName(type));
    _type = type;
    _text->SetText(look->Text());
    _text->SetColor(look->TextFrontColor);
    _text->SetOutlineColor(look->TextBackgroundColor);
}

CommandPtr HapticFeedbackItem::GetAppearCommand(IVibrationManager* vibration, float height, float scale) {
    // The work waits inside the action, so the item is buzzed, placed and shown when the flow gets
    // here, not when the command is built.
    return Action(Bind([=, this] {
        if (vibration) vibration->Vibrate(VibrateType::Medium);
        GetNode().SetLocalPosition(Vec3(0, height, 0));
        GetNode().SetLocalScale(scale);
        GetNode().SetAsLastSibling();
        // A pooled item still has the alpha of 0 that its last fade left.
        _canvasGroup->SetAlpha(1);
    }));
}

CommandPtr HapticFeedbackItem::GetFadeCommand() {
    return Tween(Tweens::Fade(*_canvasGroup, 0, 0.1f).SetEase(Ease::Linear));
}

// The item starts at height 0 and scale 0. Rise and growth run together: full size after 0.35 s,
// height 100 after 0.5 s, then the 0.1 s fade, about 0.6 s in all.
CommandPtr HapticFeedbackItem::GetAnimationCommand(IVibrationManager* vibration) {
    return Consecutive({
        GetAppearCommand(vibration, 0, 0),
        Tween(Sequence(*this)
                  .Join(Tweens::AnchoredMoveY(GetNode(), 100, 0.5f).SetEase(Ease::Linear))
                  .Join(Tweens::Scale(GetNode(), 1, 0.35f).SetEase(Ease::Linear))),
        GetFadeCommand(),
    });
}

// Appears at once at height 120 and full size; a delay of 2 keeps it for about 2.1 s with the
// fade.
CommandPtr HapticFeedbackItem::GetCommand(float delayToComplete, IVibrationManager* vibration) {
    return Consecutive({GetAppearCommand(vibration, 120, 1), Delay(delayToComplete), GetFadeCommand()});
}

HapticFeedbackItem& HapticFeedbackItemsFactory::Get(HapticFeedbackType type) {
    HapticFeedbackItem& item = Get();
    item.Init(type);
    return item;
}

void HapticFeedbackUtil::ShowHapticFeedback(HapticFeedbackType type, float delayToComplete, bool isForce) {
    HapticFeedbackItem& item = _itemsFactory->Get(type);
    // The delay matters only for a forced showing. The return is bound to the item's life because
    // the action holds a plain reference to it.
    StartFlow(Consecutive({
        isForce ? item.GetCommand(delayToComplete, _vibrationManager) : item.GetAnimationCommand(_vibrationManager),
        Action(item.BindToLife([this, &item] { _itemsFactory->ReturnObject(item); })),
    }));
}

void HapticFeedbackManager::ShowHapticFeedback(HapticFeedbackType type, FrameUnit& unit) const {
    // The cast is to a reference, so another kind of unit throws std::bad_cast. The defaults apply
    // here, which means the text always rises.
    dynamic_cast<KeystoneUnit&>(unit).HapticFeedbackUtil().ShowHapticFeedback(type);
}

}  // namespace Tidewater
