// The settings and feedback popups, as the rest of the game sees them.
#pragma once

#include "core/prelude.h"

namespace Tidewater {

class ISupportManager {
public:
    virtual ~ISupportManager() = default;

    // The settings button shows only while this holds.
    virtual bool HasSettings() const = 0;
    virtual void OpenSettingsPopup(Callback callback = {}) = 0;
    virtual void OpenFeedbackPopup() = 0;
};

}  // namespace Tidewater
