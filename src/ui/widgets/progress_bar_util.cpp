/*
 * Follows an observable value by starting a short fill whenever it changes. Each fill starts from
 * the fraction last drawn. Redraw shows a fraction by moving the right edge of the fill and
 * leaving its left edge in place.
 */
#include "ui/widgets/progress_bar_util.h"

#include "core/commands/flow.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(ProgressBarUtil);

void ProgressBarUtil::Init(const IUpdatingValue<float>& progressPercent) {
    Dispose();
    _targetProgressPercent = &progressPercent;
    progressPercent.Subscribe(Bind(&ProgressBarUtil::StartFill));
    StartFill();
}

void ProgressBarUtil::Dispose() {
    if (_targetProgressPercent) std::exchange(_targetProgressPercent, nullptr)->UnsubscribeAll(*this);
}

void ProgressBarUtil::StartFill() {
    StartFlow(GetFillProgressCommand(kFillSeconds));
}

CommandPtr ProgressBarUtil::GetFillProgressCommand(float duration) {
    // Before Init and after Dispose there is no value to follow, so the command does nothing.
    if (!_targetProgressPercent) return Action();
    return Tween(Tweens::To(Bind([this] { return _currentProgressPercent; }), Bind(&ProgressBarUtil::Redraw),
                            _targetProgressPercent->Value(), duration));
}

void ProgressBarUtil::Redraw(float amount) {
    // Measured before the first cut: once the fill is cut back, its size is no longer the full
    // width.
    if (MaxProgress <= 0) {
        MaxProgress = _progressImage->Size().x;
        _fullOffset = _progressImage->OffsetMax().x;
    }
    _currentProgressPercent = std::max(0.f, amount);
    // With a width of 200, a full offset of -4 and a fraction of 0.25, the right offset is -4 -
    // 150 = -154.
    const float right = _fullOffset - (1 - _currentProgressPercent) * MaxProgress;
    _progressImage->SetOffsets(_progressImage->OffsetMin(), {right, _progressImage->OffsetMax().y});
    if (const Node* percent = GetNode().Find("Percent")) {
        percent->Require<Label>().SetText(ToString(_currentProgressPercent * 100, "00.00") + "%");
    }
}

}  // namespace Tidewater
