// The game's own question before the system's: may we remind you?
#pragma once

#include "ui/popups/popup.h"

namespace Tidewater {

struct NotificationAllowPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    // The player's answer; closing without one is a no.
    bool IsAllowed = false;
};

class NotificationAllowPopup final : public PopupWith<NotificationAllowPopupData> {
    void StartUp() override;
    void Choose(bool isAllowed);
};

}  // namespace Tidewater
