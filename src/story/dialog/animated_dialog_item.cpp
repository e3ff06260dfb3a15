/*
 * Makes the dialog's container grow from nothing as the dialog starts and shrink away as it hides,
 * each on top of what the base class does.
 */
#include "story/dialog/animated_dialog_item.h"

#include "core/commands/flow.h"
#include "platform/tween/tweens.h"
#include "story/dialog/dialog_unit_base_item.h"

namespace Tidewater {

using DialogAnimations::AnimationDuration;

REGISTER_COMPONENT(AnimatedDialogItem);

void AnimatedDialogItem::AdditionalUpdateDialogVisibility(bool isOnStart, bool isPrimaryUnitChanged) {
    DialogBaseWithBlockerItem::AdditionalUpdateDialogVisibility(isOnStart, isPrimaryUnitChanged);
    // Later pages leave the scale alone; only the start sets it back to 0, which is also where
    // hiding leaves it.
    if (!isOnStart) return;
    _dialogContainer->SetLocalScale(0);
    Tweens::Scale(*_dialogContainer, 1, AnimationDuration / 2);
}

std::vector<CommandPtr> AnimatedDialogItem::GetHideAdditionalCommands() {
    std::vector<CommandPtr> commands = DialogBaseWithBlockerItem::GetHideAdditionalCommands();
    commands.push_back(Tween(Tweens::Scale(*_dialogContainer, 0, AnimationDuration).SetEase(Ease::InOutSine)));
    return commands;
}

}  // namespace Tidewater
