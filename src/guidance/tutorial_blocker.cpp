/*
 * Builds the commands that show and hide a dark layer with a hole over a target. The base class
 * fixes the order of the steps and calls a hook last when showing and first when hiding. The
 * tutorial blocker fills these hooks with its content node and hint banner.
 */
#include "guidance/tutorial_blocker.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/dark_layer.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(BasicTutorialBlocker);
REGISTER_COMPONENT(TutorialBlocker);

void BasicTutorialBlocker::Awake() {
    _blocker = &Require<DarkLayer>("Dark");
}

// The base hooks call both functions without a check, so this must come before the first Show or
// Hide is run. TutorialBlocker overrides the hooks and uses neither function.
void BasicTutorialBlocker::Init(CommandFactory showCommand, Fn<CommandPtr(bool)> hideCommand) {
    _showCommand = std::move(showCommand);
    _hideCommand = std::move(hideCommand);
}

CommandPtr BasicTutorialBlocker::Show(Ref<const Node> blockerTarget) {
    return Consecutive({
        Action(Bind([this] {
            SetActive(true);
            // The layer stays off until its hole is set, so the wait below never shows a hole left
            // from an earlier target.
            _blocker->SetActive(false);
        })),
        // The target may have only just been laid out.
        blockerTarget ? Delay(0, 2) : nullptr,
        Action(Bind([this, blockerTarget] {
            blockerTarget ? _blocker->SetHole(*blockerTarget) : _blocker->ClearHole();
            _blocker->SetActive(true);
            _blocker->SetAlpha(0);
            // A fade still running from an earlier showing or hiding would work against the new
            // one.
            _fade.Kill();
            _fade = Tweens::Fade(*_blocker, ThemeColor("shade").a, OpenTime);
        })),
        Lazy(Bind(&BasicTutorialBlocker::VirtualShow)),
    });
}

CommandPtr BasicTutorialBlocker::Hide(bool isImmediate) {
    return Consecutive({
        Lazy(Bind([this, isImmediate] { return VirtualHide(isImmediate); })),
        Action(Bind([this] {
            _fade.Kill();
            _fade = Tweens::Fade(*_blocker, 0, CloseTime);
            _blocker->ClearHole();
            SetActive(false);
        })),
    });
}

void BasicTutorialBlocker::ChangeBlockerImageRaycastState(bool state) {
    _blocker->SetRaycastTarget(state);
}

void BasicTutorialBlocker::StandAside(bool isAside) {
    auto& group = Require<CanvasGroup>();
    group.SetAlpha(isAside ? 0.f : 1.f);
    group.SetBlocksRaycasts(!isAside);
}

bool BasicTutorialBlocker::IsStandingAside() const {
    // No flag is kept: StandAside sets exactly 0 or 1, so the comparison is exact, and other code
    // must leave this group's alpha alone.
    return Require<CanvasGroup>().Alpha() == 0;
}

CommandPtr TutorialBlocker::VirtualShow() {
    // Whatever the banner still showed from before is gone, and its speaker enters anew at the first hint.
    if (!std::exchange(_isInitialized, true)) {
        HintBanner().Init(_speaker);
        HintBanner().HideHint();
    }
    Content().SetActive(true);
    return nullptr;
}

CommandPtr TutorialBlocker::VirtualHide(bool isImmediate) {
    // An immediate hiding skips only the wait of 0.25 s; a visible banner still leaves with its
    // animation. Whether it is visible is asked after the wait, not when the command is built.
    return Consecutive({
        isImmediate ? nullptr : Delay(CloseTime),
        Lazy(Bind([this] { return HintBanner().IsActiveSelf() ? HintBanner().HideHintWithAnimation() : nullptr; })),
        Action(Bind([this] { Content().SetActive(false); })),
    });
}

void TutorialBlocker::ShowHint(const TutorialHintBannerData& data) {
    StartFlow(HintBanner().ShowHint(data.Key, data.HintKey, data.Position));
}

void TutorialBlocker::HideHint() {
    StartFlow(HintBanner().HideHintWithAnimation());
}

}  // namespace Tidewater
