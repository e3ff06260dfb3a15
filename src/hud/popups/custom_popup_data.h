// This game's rules for the popup manager.
#pragma once

#include "ui/popups/popup_manager.h"

namespace Tidewater {

class CustomPopupData final : public CommonPopupData {
public:
    // Opened so often that they are kept loaded.
    std::vector<PopupType> CommonPermanentPopups() const override { return {"CombinedMarketPopup", "TasksPopup"}; }
    std::vector<PopupType> InterstitialImmunePopups() const override { return {"StarterPackPopup"}; }
};

}  // namespace Tidewater
