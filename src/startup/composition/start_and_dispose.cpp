// What follows the last manager's construction, and what comes before the first one's end.
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "offers/combined_market_data_manager.h"
#include "startup/composition/managers.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {

void InitCameraAndSound(Managers& m) {
    // UNWIRED m.camera->Init(...);

    m.sound->Init(*m.deviceSettings);
}

// Listeners and timers end with their owners, so only those are here that write a record or hold on to the scene.
void DisposeManagers(Managers& m) {
    m.sound->Dispose();

    // UNWIRED m.hud->Dispose();

    m.combinedMarketData->Dispose();

    m.energyData->Dispose();

    m.currencies->Dispose();
}

}  // namespace Tidewater
