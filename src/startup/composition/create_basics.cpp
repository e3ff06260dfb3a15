// Popups, money, ads and the location change.
#include "startup/composition/managers.h"
#include "ui/popups/popup_manager.h"
#include "ui/network/connection_popups.h"
#include "startup/service_registry.h"
#include "ui/sound/sound_manager.h"
#include "services/player_name/user_local_bio.h"
#include "hud/widgets/player_name_localization_param_manager.h"
#include "core/saves/data_manager.h"
#include "locations/location_change_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "startup/pending/pending_monetization.h"

namespace Tidewater {

void CreateBasics(Managers& m) {
    m.popups = m.Make<PopupManager>(*m.sound, *m.analytics);
    m.registry.InternetConnectionManager->Init(NoInternetPopup::ShowInPlay(*m.popups));

    // Still to come: FireBaseAuthManager, CustomUserDataSynchronizationCheckManager.

    // UNWIRED m.elementCollectionData = m.Make<ElementCollectionDataManager>(...);

    // UNWIRED m.currencies = m.Make<CurrenciesManager>(...);

    // UNWIRED m.flowAnimation = m.Make<FlowAnimationManager>(...);

    // UNWIRED m.lastUnlockedElements = m.Make<KeystoneLastUnlockedElementsDataManager>(...);

    m.userLocalBio = m.Make<UserLocalBioManager>(*m.popups, *m.Make<UserLocalBioDataManager>(*m.dataManager), m.playerName->Bind(&PlayerNameLocalizationParamManager::Init));

    // Still to come: PrivacyPolicyDataManager, MonetizationDataManager, PrivacyPolicyManager.

    m.ReportStep("MonetizationManager", true);
    m.monetization = m.Make<PendingMonetizationManager>();
    m.ReportStep("MonetizationManager", false);

    m.locations = m.Make<LocationChangeManager>(LocationChangeManager::Services{
.sound = *m.sound,
.remoteConfig = *m.registry.RemoteConfigManager,
.getInterstitialCommand = m.Bind([&m](const std::string& adPoint) { return m.monetization->GetInterstitialCommand({}, adPoint, true); }),
.loader = *m.loader,
.isGameStarted = m.isGameStarted,
.getAndInitCurrentLocation = m.Bind([&m](const GameLocationDataPtr& data) { return &GetAndInitCurrentLocation(m, data); }),
.blocker = *m.blocker,
});
}

}  // namespace Tidewater
