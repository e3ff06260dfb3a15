// A bar that follows an observable fraction. Its "Fill" is stretched across the track, and is cut back from the
// right; a label "Percent" is optional.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ProgressBarUtil final : public Component {
public:
    // The bar's full width; measured when it is first drawn, unless set.
    float MaxProgress = 0;

    // The value must outlive the bar, or its next Dispose.
    void Init(const IUpdatingValue<float>& progressPercent);
    void Dispose();
    CommandPtr GetFillProgressCommand(float duration);

private:
    void Awake() override { _progressImage = &Require("Fill"); }
    void StartFill();
    void Redraw(float amount);

    Node* _progressImage = nullptr;
    float _fullOffset = 0;
    float _currentProgressPercent = 0;
    const IUpdatingValue<float>* _targetProgressPercent = nullptr;
};

}  // namespace Tidewater
