// Hands the screen HUD its managers, says what its four counters open, and sets up the entries of the features above it
// on the garden's panel.
#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "events/permanent_event_manager.h"
#include "events/short_event_manager.h"
#include "hud/screen/diamond_vault_icon_view.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"
#include "offers/offer_managers.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "startup/composition/managers.h"
#include "startup/service_registry.h"
#include "tools/support/custom_support_manager.h"
#include "tools/support_manager.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {
namespace {

// The entries on the garden's HUD panel of the features above the HUD.
void InitOfferViews(Managers& m, Node& panel) {
    // A node that doesn't carry the view component is skipped, so a missing view leaves the
    // remaining entries to be set up as usual. The manager has no such check: m.starterPack, like
    // the other managers dereferenced below, must be set before the HUD calls this.
    if (auto* icon = panel.Require("StarterPackButton").GetComponent<IStarterPackIconView>()) {
        icon->Init(*m.sound, *m.starterPack);
    }
    if (auto* buttons = panel.Require("SpecialOffersButtons").GetComponent<ISpecialOffersButtonsView>()) {
        buttons->Init(*m.specialOffers);
    }
    if (auto* button = panel.Require("GrowthFundButton").GetComponent<IGrowthFundButtonView>()) {
        button->Init(*m.sound, *m.growthFund);
    }
    if (auto* icon = panel.Require("DiamondVaultIconButton").GetComponent<IDiamondVaultIconView>()) {
        icon->Init(*m.sound, *m.diamondVault);
    }
    // Both nodes carry the same view interface and share one manager, so the type is what tells
    // them apart: the first pass sets up "BattlePassButton" as Main, the second
    // "BattlePassAnnounceButton" as Announce.
    for (auto [name, type] : {std::pair{"BattlePassButton", BattlePassButtonType::Main},
                              std::pair{"BattlePassAnnounceButton", BattlePassButtonType::Announce}}) {
        if (auto* button = panel.Require(name).GetComponent<IBattlePassButtonView>())
            button->Init(*m.sound, *m.battlePass, type);
    }
}

// Undoes InitOfferViews by looking each view up again under the same node names, since no pointer
// is kept between the two calls. An entry added there needs its counterpart here, or its view is
// initialised and not disposed through this path.
void DisposeOfferViews(Node& panel) {
    if (auto* icon = panel.Require("StarterPackButton").GetComponent<IStarterPackIconView>()) icon->Dispose();
    if (auto* buttons = panel.Require("SpecialOffersButtons").GetComponent<ISpecialOffersButtonsView>())
        buttons->Dispose();
    if (auto* button = panel.Require("GrowthFundButton").GetComponent<IGrowthFundButtonView>()) button->Dispose();
    if (auto* icon = panel.Require("DiamondVaultIconButton").GetComponent<IDiamondVaultIconView>()) icon->Dispose();
    // The button type matters only at initialisation, so the two names are enough here.
    for (const char* name : {"BattlePassButton", "BattlePassAnnounceButton"}) {
        if (auto* button = panel.Require(name).GetComponent<IBattlePassButtonView>()) button->Dispose();
    }
}

}  // namespace

// Managers passed by reference are dereferenced during this call, so their fields must already be
// set. The callbacks hold m and read their field only when they run.
void InitHud(Managers& m) {
    // A repeated call changes nothing: it returns before both Init calls below, so the flow
    // animation is not set up a second time either.
    if (m.hud->IsInitialized()) return;
    // Makes one press handler per currency. The returned callback outlives this call, so it copies
    // type instead of referring to the parameter; openShop(CurrencyType::SoftCurrency) gives a
    // handler that later calls OpenCurrencyPopup(SoftCurrency, false, true).
    const auto openShop = [&m](CurrencyType type) {
        return m.Bind([&m, type] { m.notEnoughFunds->OpenCurrencyPopup(type, false, true); });
    };
    // The HUD decides when the features above it are set up and let go: it runs initOfferViews or
    // disposeOfferViews with its panel, and these lead to the two functions above. The QA flag is
    // asked for here, once, unlike the settings and event queries, which ask again on each run. Of
    // the four counters, the two currencies share openShop, energy calls its manager directly, and
    // progress passes what ShowProgressPopup returns to StartFlow.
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
                .todoList = *m.todoList,
                .tutorial = *m.tutorial,
                .zones = *m.zones,
                .locations = *m.locations,
                .dayProgress = *m.dayProgress,
                .decors = *m.decors,
                .decorSceneState = *m.decorSceneState,
                .alternativeDecorScene = *m.alternativeDecorScene,
                .rewardFactory = *m.rewardFactory,
                .diamondVault = *m.diamondVault,
                .hasSettings = m.Bind([&m] { return m.support->HasSettings(); }),
                .openSettings = m.Bind([&m] { m.support->OpenSettingsPopup(); }),
                .hasAnyAvailableEvent = m.Bind([&m] { return m.permanentEvent->HasAnyAvailableEvent(); }),
                .showEventsPopup = m.Bind([&m] { m.permanentEvent->ShowEventsPopup(); }),
                .initEventButton = m.Bind([&m](Node& button) { m.permanentEvent->InitHudButton(button); }),
                .disposeEventButton = m.Bind([&m](Node& button) { m.permanentEvent->DisposeButton(button); }),
                .initShortEventButtons =
                    m.Bind([&m](Node& button, Node& announce) { m.shortEvent->InitHudButtons(button, announce); }),
                .disposeShortEventButtons =
                    m.Bind([&m](Node& button, Node& announce) { m.shortEvent->DisposeHudButtons(button, announce); }),
                .initOfferViews = m.Bind([&m](Node& panel) { InitOfferViews(m, panel); }),
                .disposeOfferViews = m.Bind([](Node& panel) { DisposeOfferViews(panel); }),
            },
        .onHardCurrencyPressed = openShop(CurrencyType::HardCurrency),
        .onSoftCurrencyPressed = openShop(CurrencyType::SoftCurrency),
        .onUserProgressPressed = m.Bind([&m] { StartFlow(m.progress->ShowProgressPopup(false)); }),
        .onEnergyPressed = m.Bind([&m] { m.energy->ShowMoreEnergyPopup(); }),
        .isQaModeActive = m.registry.IsQaModeActive(),
    });
    // Bound through the HUD, not through m, because PrepareFlowAnimation is the HUD's own method.
    // The flow animation manager thus gets a callback and no reference to the HUD itself.
    m.flowAnimation->Init(m.hud->Bind(&HudManager::PrepareFlowAnimation));
}

}  // namespace Tidewater
