// Hands the screen HUD its managers, and says what its four counters open.
#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "startup/composition/managers.h"
#include "startup/service_registry.h"
#include "tools/support/custom_support_manager.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {

void InitHud(Managers& m) {
    if (m.hud->IsInitialized()) return;
    const auto openShop = [&m](CurrencyType type) {
        return m.Bind([&m, type] { m.notEnoughFunds->OpenCurrencyPopup(type, false, true); });
    };
    m.hud->Init({
        .sound = *m.sound,
        .currencies = *m.currencies,
        .progress = *m.progress,
        .energyData = *m.energyData,
        .combinedMarket = *m.combinedMarket,
        .elementCollection = *m.elementCollection,
        .internetConnection = *m.registry.InternetConnectionManager,
        .meta =
            {
                .sound = *m.sound,
                .support = *m.support,
                .todoList = *m.todoList,
                .tutorial = *m.tutorial,
                .zones = *m.zones,
                .locations = *m.locations,
                .dayProgress = *m.dayProgress,
                .decors = *m.decors,
                .decorSceneState = *m.decorSceneState,
                .alternativeDecorScene = *m.alternativeDecorScene,
                .permanentEvent = *m.permanentEvent,
                .shortEvent = *m.shortEvent,
                .rewardFactory = *m.rewardFactory,
                .starterPack = *m.starterPack,
                .specialOffers = *m.specialOffers,
                .growthFund = *m.growthFund,
                .battlePass = *m.battlePass,
                .diamondVault = *m.diamondVault,
            },
        .onHardCurrencyPressed = openShop(CurrencyType::HardCurrency),
        .onSoftCurrencyPressed = openShop(CurrencyType::SoftCurrency),
        .onUserProgressPressed = m.Bind([&m] { StartFlow(m.progress->ShowProgressPopup(false)); }),
        .onEnergyPressed = m.Bind([&m] { m.energy->ShowMoreEnergyPopup(); }),
        .isQaModeActive = m.registry.IsQaModeActive(),
    });
    m.flowAnimation->Init(m.hud->Bind(&HudManager::PrepareFlowAnimation));
}

}  // namespace Tidewater
