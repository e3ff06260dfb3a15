// The plain event's popups: the showcase that opens an event and closes it, and the track of its levels with their
// rewards.
#pragma once

#include <optional>

#include <memory>

#include "core/time/countdown.h"
#include "events/plain/plain_event_data.h"
#include "events/plain/plain_event_tables.h"
#include "events/plain_event_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IElementInfoManager;
class ISoundManager;
class PlainEventProgressItem;

struct PlainEventShowcasePopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    PlainEventAssetsData AssetsData;
    TimerHandlerUtil* Timer = nullptr;
    PlainEventAvailableState State = PlainEventAvailableState::Start;
    std::string EventId;
};

class PlainEventShowcasePopup final : public PopupWith<PlainEventShowcasePopupData> {
    void StartUp() override;
    void Dispose() override;
    void OnTimerTick(TimeSpan timeLeft);

    bool _isForceClosed = false;
    // As the template makes it, with room for the countdown.
    std::optional<float> _frameHeight;
};

struct PlainEventProgressPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    const PlainEventDataManager* Data = nullptr;
    // The levels shown; when none is given, those of the event that `Data` holds now.
    const PlainEventProgressData* ProgressData = nullptr;
    PlainEventAssetsData AssetsData;
    TimerHandlerUtil* Timer = nullptr;
    Fn<void(int level, Fn<void(bool)> callback)> OnClaimPressed;
    Fn<RemoteRewardPtr(int level)> GetRewardData;
    Fn<int()> GetMaxLevel;
    IElementInfoManager* ElementInfo = nullptr;
    std::string EventId;
    // Set by the popup; its owner changes to the board once it has closed.
    std::shared_ptr<bool> IsPlayButtonPressed = std::make_shared<bool>(false);
};

class PlainEventProgressPopup final : public PopupWith<PlainEventProgressPopupData> {
    void StartUp() override;
    void Dispose() override;
    void OnTimerTick(TimeSpan timeLeft);
    const PlainEventProgressData* Progress() const;
    void SetProgressView();
    void BuildTrack();
    void ScrollToCurrentLevel();
    void Claim(int level);

    // In the order they were made; the hidden ones are free.
    std::vector<PlainEventProgressItem*> _items;
};

}  // namespace Tidewater
