/*
 * Drives the portraits of a standard dialog and holds a page back while characters act in the
 * garden. For a portrait, SetData decides whether it shows, then TrySetUnitView animates it from
 * the active state and flag that SetData left. Face changes and size changes run on separate tween
 * handles, so restarting one leaves the other running. The dialog item works with or without a
 * character manager and falls back to the base behaviour when none was given.
 */
#include "story/dialog/standard_dialog_item.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/tween/tweens.h"
#include "story/dialog/dialog_character_manager.h"

namespace Tidewater {
namespace {

// From the slot's own edge of the stage.
constexpr float kShownX = 272.5f;
constexpr float kHiddenX = -400;
constexpr float kListenerScale = 0.75f;
// Half the full duration: one portrait shrinks in the first half and the other grows in the
// second.
constexpr float kStepSeconds = DialogAnimations::AnimationDuration / 2;

}  // namespace

REGISTER_COMPONENT(StandardDialogUnitItem);
REGISTER_COMPONENT(KeystoneStandardDialogItem);

void StandardDialogUnitItem::Dispose() {
    ResetUnitImages();
    Require("NamePlate").SetLocalScale(0);
    SetActive(false);
}

void StandardDialogUnitItem::SetData(const DialogUnitData* unit, bool isPrimary) {
    DialogUnitBaseItem::SetData(unit, isPrimary);
    const bool isShown = unit && unit->DialogEmotionType != DialogEmotionType::None;
    // Read before SetActive below, which would make a new portrait look as if it had been there
    // already.
    _hasJustAppeared = isShown && !IsActiveSelf();
    // Undoes the slide of GetHideCommand when the portrait is used again. The left one goes to x
    // 272.5, the other to -272.5.
    GetNode().SetAnchoredPosition({Inward(kShownX), 0});
    SetActive(isShown);
}

void StandardDialogUnitItem::TrySetUnitView(bool isPrimaryChanged) {
    if (!IsActiveSelf()) return Dispose();
    PlayUnitImageChangeAnimation(Format("Characters/DialogSprites/{0}/{1}", EnumName(_unitData->CharactersName),
                                        EnumText(_unitData->DialogEmotionType)));
    ShowName(_unitData->CharactersName);
    // A portrait that keeps its role changes its face alone. Scaling it again would make it jump,
    // since the scale animation first sets its starting size.
    if (!isPrimaryChanged && !_hasJustAppeared) return;
    PlayUnitImageScaleAnimation();
    PlayUnitNameScaleAnimation();
}

CommandPtr StandardDialogUnitItem::GetHideCommand() {
    return Tween(Tweens::AnchoredMoveX(GetNode(), Inward(kHiddenX), DialogAnimations::CloseDuration));
}

// The new speaker waits until the last one has stepped back.
void StandardDialogUnitItem::PlayUnitImageScaleAnimation() {
    _unitImageAppearSequence.Kill();
    // Starts from the opposite role's size: a new speaker goes from 0.75 to 1, a new listener from
    // 1 to 0.75.
    GetNode().SetLocalScale(_isPrimaryUnit ? kListenerScale : 1);
    _unitImageAppearSequence = Tweens::Scale(GetNode(), _isPrimaryUnit ? 1 : kListenerScale, kStepSeconds)
                                   .SetDelay(_isPrimaryUnit ? kStepSeconds : 0);
}

void StandardDialogUnitItem::PlayUnitImageChangeAnimation(const std::string& spriteName) {
    // Run to its end, not just stopped, so that the alpha test below finds one image full and the
    // other clear.
    _unitImageChangeSequence.Kill(true);
    const Sprite sprite = Sprite::Named(spriteName);
    Image* hidden = &Require<Image>("FirstImage");
    Image* visible = &Require<Image>("SecondImage");
    // After a reset both alphas are 0, so FirstImage takes the first face; once it is opaque, the
    // next face goes to SecondImage.
    if (hidden->Alpha() >= 1) std::swap(hidden, visible);
    if (visible->GetSprite() == sprite) return;
    hidden->SetSprite(sprite);
    hidden->SetNativeSize();
    _unitImageChangeSequence = Sequence(*this)
                                   .AppendInterval(_isPrimaryUnit ? kStepSeconds : 0)
                                   .Append(Tweens::Fade(*hidden, 1, kStepSeconds))
                                   .Join(Tweens::Fade(*visible, 0, kStepSeconds));
}

void StandardDialogUnitItem::ResetUnitImages() {
    _unitImageChangeSequence.Kill();
    for (const char* name : {"FirstImage", "SecondImage"}) {
        Image& image = Require<Image>(name);
        image.SetSprite(Sprite());
        image.SetAlpha(0);
    }
}

void KeystoneStandardDialogItem::Init(DialogCharacterManager& dialogCharacterManager) {
    _dialogCharacterManager = dialogCharacterManager;
    Init();
}

void KeystoneStandardDialogItem::SetData(const DialogPageData& page, bool isLastPage) {
    if (!_dialogCharacterManager) return StandardDialogItem::SetData(page, isLastPage);
    _isOnSetProcess = true;
    // The page is captured by value because the callback may run after this call has returned. If
    // the dialog has gone by then, the page is dropped.
    StartFlow(_dialogCharacterManager->StartCharactersDialogActions(page), Bind([this, page, isLastPage] {
                  if (HasActiveDialog()) StandardDialogItem::SetData(page, isLastPage);
              }));
}

CommandPtr KeystoneStandardDialogItem::CreateHideCommand(bool isImmediate) {
    // The manager is told when the hide command is made, before that command runs.
    if (_dialogCharacterManager) _dialogCharacterManager->OnDialogComplete();
    return StandardDialogItem::CreateHideCommand(isImmediate);
}

}  // namespace Tidewater
