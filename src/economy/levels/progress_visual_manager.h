// The fill of the experience bar as it is shown: it follows the main board's record with a tween.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class CommonProgressLevelItemData;
class TweenCommand;

class IProgressVisualManager {
public:
    virtual ~IProgressVisualManager() = default;

    // Zero-based.
    virtual const IUpdatingValue<int>& Level() const = 0;
    // From 0 to 1.
    virtual const IUpdatingValue<float>& Progress() const = 0;
};

class ProgressVisualManager final : public Object, public IProgressVisualManager {
public:
    explicit ProgressVisualManager(const CommonProgressLevelItemData& data);

    const IUpdatingValue<int>& Level() const override;
    const IUpdatingValue<float>& Progress() const override { return _progress; }

    // Stops the fill under way. Forced, it sets the new one at once.
    CommandPtr UpdateVisualProgress(float delayBeforeCollect, bool isForce);
    void Dispose();

private:
    const CommonProgressLevelItemData& _data;
    UpdatingValue<float> _progress;
    std::shared_ptr<TweenCommand> _progressCommand;
};

}  // namespace Tidewater
