/*
 * Switches the button between its locked and unlocked looks by setting or fading two canvas
 * groups. SetView keeps the last state it was given, and compares the next one with it to decide
 * whether to fade.
 */
#include "tasks/daily/daily_task_button.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {
namespace {

constexpr float kFadeSeconds = 0.5f;

}

REGISTER_COMPONENT(DailyTaskButton);

void DailyTaskButton::Init(Callback onClick) {
    SetActive(true);
    InnerButton().SetOnClick(std::move(onClick));
    _isInitialized = true;
}

void DailyTaskButton::SetView(bool state, bool hasAnimation, int unlockLevel) {
    auto& locked = Require<CanvasGroup>("Locked");
    auto& unlocked = Require<CanvasGroup>("Unlocked");
    Require<Label>("UnlockLevel").SetText(Format(Translate("DailyTask_Button_Locked"), unlockLevel));
    if (!hasAnimation) {
        locked.SetAlpha(state ? 0 : 1);
        unlocked.SetAlpha(state ? 1 : 0);
    } else if (state && !_isButtonActive) {
        // The fades run one after the other, so the unlocked group must stay hidden while the
        // locked one fades out.
        unlocked.SetAlpha(0);
        StartFlow(Consecutive(
            {Tween(Tweens::Fade(locked, 0, kFadeSeconds)), Tween(Tweens::Fade(unlocked, 1, kFadeSeconds))}));
        NotificationUiComponent().SetNotificationState(true);
    }
    // Stored last, since the test above needs the previous state.
    _isButtonActive = state;
}

}  // namespace Tidewater
