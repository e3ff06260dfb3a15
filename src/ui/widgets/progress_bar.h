// A bar with a percentage: a "Fill" image that stretches over its parent, and a "Label".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class ProgressBar : public Component {
public:
    // Both from 0 to 1. The text shows the current one.
    float CurrentProgressPercent = 0;
    float TargetProgressPercent = 0;

    void FillProgress(float amount);
    // From the current percentage to the target.
    CommandPtr GetFillProgressCommand(float duration);
    Node& ProgressPercentTextObject() const;

protected:
    void Awake() override;

private:
    Label* _progressPercentText = nullptr;
    Image* _progressImage = nullptr;
};

}  // namespace Tidewater
