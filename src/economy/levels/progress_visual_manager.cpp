/*
 * Moves a displayed fill to the ratio of a level record, either at once or with a one-second
 * tween. The constructor sets it at once, so a new bar doesn't run up from zero. A later call
 * first stops the tween still running, so two never write the value together.
 */
#include "economy/levels/progress_visual_manager.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "economy/levels/progress_data.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

constexpr float kFillSeconds = 1;

}  // namespace

ProgressVisualManager::ProgressVisualManager(const CommonProgressLevelItemData& data) : _data(data) {
    UpdateVisualProgress(0, true);
}

const IUpdatingValue<int>& ProgressVisualManager::Level() const {
    return _data.Level();
}

CommandPtr ProgressVisualManager::UpdateVisualProgress(float delayBeforeCollect, bool isForce) {
    if (const auto running = std::exchange(_progressCommand, nullptr); running && running->IsRunning()) running->Kill();
    const auto target = static_cast<float>(_data.Ratio());
    if (isForce) _progress = target;
    // An empty command comes back when a full bar is already shown as full; a target of 0.4 is
    // tweened even from 0.4.
    if (isForce || (target >= 1 && _progress.Value() >= target)) return Action();

    const auto fill = Tweens::To(Fn<float()>(Bind([this] { return _progress.Value(); })),
                                 Bind([this](float value) { _progress = value; }), target, kFillSeconds);
    _progressCommand = TweenCommand::Create(Sequence(*this).Insert(delayBeforeCollect, fill));
    return _progressCommand;
}

void ProgressVisualManager::Dispose() {
    if (_progressCommand && _progressCommand->IsRunning()) _progressCommand->TrySkip(kSkipAllLevel, true);
}

}  // namespace Tidewater
