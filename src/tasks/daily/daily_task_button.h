// The board's way into the tasks popup, template "Tasks/DailyTaskButton". Until it unlocks it names the level it needs.
#pragma once

#include "ui/buttons/button_with_properties.h"

namespace Tidewater {

class DailyTaskButton final : public ButtonWithProperties {
public:
    void Init(Callback onClick);
    bool IsInitialized() const { return _isInitialized; }
    void ChangeVisibility(bool isVisible) { SetActive(isVisible); }
    // With `hasAnimation` only the change from locked to unlocked is shown.
    void SetView(bool state, bool hasAnimation, int unlockLevel);
    void Dispose() { SetActive(false); }

private:
    bool _isButtonActive = false;
    bool _isInitialized = false;
};

}  // namespace Tidewater
