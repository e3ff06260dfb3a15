// Opens when a generator tap finds no energy. It sells a refill, and offers a video and the pass when they are there.
#pragma once

#include "economy/energy/energy_manager.h"
#include "ui/popups/popup.h"

namespace Tidewater {

struct FillEnergyPopupData : BasePopupData {
    EnergyManager& Energy;
    EnergyManager::Services Services;
};

class FillEnergyPopup final : public PopupWith<FillEnergyPopupData> {
private:
    void StartUp() override;
    void OnOpeningComplete() override;
    void Shutdown() override;

    bool IsInTutorial() const;
    bool IsRefillFree() const;
    void SetButtonsState();
    void SetFreeEnergyView();
    void FitWidth();
    void OnRefillPressed();
    void OnVideoPressed();

    // Lives for one showing, and its subscriptions with it.
    std::optional<Object> _showing;
};

}  // namespace Tidewater
