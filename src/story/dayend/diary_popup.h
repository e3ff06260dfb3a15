// The diary at the end of a day. It plays by itself and closes when it is done; nothing else closes it.
#pragma once

#include "story/actions/payloads.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IAnalyticsManager;
class IVibrationManager;

struct DiaryPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IAnalyticsManager& AnalyticsManager;
    IVibrationManager& VibrationManager;
    // The day's number.
    std::string ID;
    DiaryServerData ServerData;
};

class DiaryPopup final : public PopupWith<DiaryPopupData> {
public:
    bool IsCloseButtonActive() const override { return false; }

private:
    void StartUp() override;
    void Dispose() override;
};

}  // namespace Tidewater
