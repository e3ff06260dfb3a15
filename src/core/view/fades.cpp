/*
 * Builds fades out of tweens and commands for the caller to play, and sets the opacity of a
 * dialog's parts at once. The steps that run later are callbacks bound to the group or label they
 * change.
 */
#include "core/view/fades.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

AlphaVisibilityUpdaterUtil::AlphaVisibilityUpdaterUtil(CanvasGroup& canvasGroup) : _canvasGroup(canvasGroup) {}

CommandPtr AlphaVisibilityUpdaterUtil::GetFadeCommand(float alpha, float duration, Ease easeType,
                                                      std::string memberName) const {
    CanvasGroup* group = _canvasGroup.Get();
    // The group is looked up when the command is built. If it is gone, the caller gets an empty
    // command rather than null.
    if (!group) return Action();
    return Consecutive({
        Action(group->BindToLife([group, alpha] { group->SetAlpha(1 - alpha); })),
        Tween(Tweens::Fade(*group, alpha, duration).SetEase(easeType), 0, std::move(memberName)),
    });
}

std::pair<TweenHandle, TweenHandle> TextAnimationsUtil::GetChangeTextAlphaTween(Label& label, std::string text,
                                                                                Color color, float duration) {
    // The callback owns the text, because it runs only after this function has returned. It waits
    // for the fade-out to complete, so the swap happens while the label is clear.
    const Callback swap = label.Bind([&label, text = std::move(text)] { label.SetText(text); });
    return {Tweens::Tint(label, Color::Clear(), duration).SetEase(Ease::Linear).OnComplete(swap),
            Tweens::Tint(label, color, duration).SetEase(Ease::Linear)};
}

void TransparencySetter::SetDialogElementTransparency(const Node& target, bool isTransparent) {
    for (Graphic* graphic : target.GetComponentsInChildren<Graphic>()) {
        const bool isImageOrLabel = dynamic_cast<Image*>(graphic) || dynamic_cast<Label*>(graphic);
        // Inactive parts keep the alpha they had, so one that is activated later is not affected
        // by this call.
        if (isImageOrLabel && graphic->GetNode().IsActiveInHierarchy()) graphic->SetAlpha(isTransparent ? 0 : 1);
    }
}

}  // namespace Tidewater
