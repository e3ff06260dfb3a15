// Offers new flash-sale items for crystals, or the next draw an hour sooner for a video.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/events/updating_value.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IMonetizationManager;
class ISoundManager;

struct FlashSalesRefreshPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IMonetizationManager& MonetizationManager;
    const IUpdatingValue<Currency>& CrystalCount;
    Callback RefreshAction;
    Callback TimeBoostAction;
};

class FlashSalesRefreshPopup final : public PopupWith<FlashSalesRefreshPopupData> {
public:
    static constexpr int kRefreshCost = 20;

private:
    void StartUp() override;
    void Dispose() override;
    void SetRefreshButtonState();
    void OnRefreshPressed();
    void OnVideoPressed();

    std::optional<Object> _showing;
};

}  // namespace Tidewater
