// Asks for consent before the first game. Agreeing is the only way to close it.
#pragma once

#include "ui/popups/popup.h"

namespace Tidewater {

struct PrivacyPolicyPopupData : BasePopupData {
    Platform::Callback Callback;
};

class PrivacyPolicyPopup final : public PopupWith<PrivacyPolicyPopupData> {
public:
    bool IsCloseButtonActive() const override { return false; }

private:
    void StartUp() override;
};

}  // namespace Tidewater
