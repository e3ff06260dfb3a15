// The short event's two popups: the showcase that opens an event and closes it, and the news of a seashell of a new,
// high level.
#pragma once

#include "events/short/short_event_assets.h"
#include "events/short/short_event_data.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class ISoundManager;

struct ShortEventShowcasePopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    ShortEventAvailableState State = ShortEventAvailableState::Start;
    std::string ShortEventId;
    const ShortEventAssetsData* AssetsData = nullptr;
};

class ShortEventShowcasePopup final : public PopupWith<ShortEventShowcasePopupData> {
    void StartUp() override;
};

struct ShortEventItemFoundPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    const ShortEventAssetsData* AssetsData = nullptr;
    // Counted from 1: the highest item reached.
    int Level = 1;
};

class ShortEventItemFoundPopup final : public PopupWith<ShortEventItemFoundPopupData> {
    void StartUp() override;
    void CloseWithSound();
};

}  // namespace Tidewater
