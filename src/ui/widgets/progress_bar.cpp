/*
 * Shows progress as an image's fill and a percentage text, and animates both through one setter
 * that stores the current value before it redraws.
 */
#include "ui/widgets/progress_bar.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Awake() {
    _progressImage = &Require<Image>("Fill");
    _progressPercentText = &Require<Label>("Label");
}

// The text comes from CurrentProgressPercent, not from `amount`: a caller that draws the bar
// directly sets the field first, as the tween's setter does.
void ProgressBar::FillProgress(float amount) {
    _progressImage->SetFillAmount(amount);
    CurrentProgressPercent = std::max(CurrentProgressPercent, 0.f);
    _progressPercentText->SetText(Format("{0:00.00}%", CurrentProgressPercent * 100));
}

CommandPtr ProgressBar::GetFillProgressCommand(float duration) {
    const auto set = [this](float percent) {
        CurrentProgressPercent = percent;
        FillProgress(percent);
    };
    return Tween(
        Tweens::Property(*this, [this] { return CurrentProgressPercent; }, set, TargetProgressPercent, duration));
}

Node& ProgressBar::ProgressPercentTextObject() const {
    return _progressPercentText->GetNode();
}

}  // namespace Tidewater
