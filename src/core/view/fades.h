// Fading groups, labels and whole dialogs in and out.
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/math.h"
#include "platform/tween/tween.h"

namespace Platform {
class CanvasGroup;
class Label;
}  // namespace Platform

namespace Tidewater {

// Each command first snaps the group to the opposite end.
class AlphaVisibilityUpdaterUtil {
public:
    explicit AlphaVisibilityUpdaterUtil(CanvasGroup& canvasGroup);

    CommandPtr Open(float duration, Ease easeType) const { return GetFadeCommand(1, duration, easeType, "Open"); }
    CommandPtr Close(float duration, Ease easeType) const { return GetFadeCommand(0, duration, easeType, "Close"); }

private:
    CommandPtr GetFadeCommand(float alpha, float duration, Ease easeType, std::string memberName) const;

    Ref<CanvasGroup> _canvasGroup;
};

namespace TextAnimationsUtil {

// To be played one after the other: the first fades the label out and swaps its text, the second fades it in.
std::pair<TweenHandle, TweenHandle> GetChangeTextAlphaTween(Label& label, std::string text, Color color,
                                                            float duration = 0.2f);

}  // namespace TextAnimationsUtil

namespace TransparencySetter {

// Every active image and label of the tree.
void SetDialogElementTransparency(const Node& target, bool isTransparent);

}  // namespace TransparencySetter
}  // namespace Tidewater
