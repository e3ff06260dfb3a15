// Popups, money, ads and the location change.
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "core/saves/data_manager.h"
#include "economy/collection/element_collection_data_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "hud/popups/custom_popup_data.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/player_name_localization_param_manager.h"
#include "locations/location_change_manager.h"
#include "monetization/ads/max_monetization_manager.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/template.h"
#include "services/accounts/sign_in_popup.h"
#include "services/accounts/sign_in_providers.h"
#include "services/accounts/user_data_synchronization_check_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/consent/gdpr_panel.h"
#include "services/consent/privacy_policy.h"
#include "services/player_name/user_local_bio.h"
#include "startup/composition/managers.h"
#include "startup/composition/settings_account.h"
#include "startup/pending/pending_manager.h"
#include "startup/service_registry.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/network/connection_popups.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

// The simulated providers ask for a test account's name on a screen of the game's.
void ShowSimulatedSignInScreens(Managers& m) {
    // One loop serves both simulated providers, so they share a single popup type and differ just
    // in the name they hand to it.
    for (LocalSignInProvider* provider :
         {&Runtime::Get<LocalFacebook>().provider, &Runtime::Get<LocalGoogle>().provider}) {
        // Inside the callback, provider is the name passed at call time and hides the loop's
        // pointer of the same name. The popup is looked up through m when the screen is asked for,
        // so m must outlive the providers' use of it.
        provider->SetScreen(
            m.Bind([&m](const std::string& provider, Fn<void(const std::optional<std::string>&)> answer) {
                m.popups->Show<SimulatedSignInPopup>({.Provider = provider, .Answer = answer}, true);
            }));
    }
}

}  // namespace

// Fills m with the managers that the later Create functions dereference, popups first because the
// sign-in, sync, bio and ad managers below take them. The sound, analytics, hud, dataManager,
// boards, loader and blocker fields are dereferenced while this runs, so they must be set before
// the call.
void CreateBasics(Managers& m) {
    m.popups = m.Make<PopupManager>(*m.sound, *m.analytics, std::make_unique<CustomPopupData>());
    m.registry.InternetConnectionManager->Init(NoInternetPopup::ShowInPlay(*m.popups));

    ShowSimulatedSignInScreens(m);
    m.fireBaseAuth = m.Make<FireBaseAuthManager>(
        *m.registry.FireBaseAuthDataManager, *m.registry.FireBaseManager, Runtime::Get<LocalCloudAuth>(),
        m.Bind([&m](ICloudAuth& auth, FireBaseAuthDataManager& data) {
            // The sources are put together when the callback runs, and m.facebook is dereferenced
            // at that moment, not while CreateBasics passes this line.
            return MakeSignInSources(auth, data, *m.facebook, Runtime::Get<LocalGoogle>().provider,
                                     m.registry.SettingsData.AuthSettingsData, nullptr);
        }));

    // Takes *m.fireBaseAuth, so it follows the auth manager. The reset goes through a lambda that
    // reads m.resetGame on each call, so a handler assigned later is still the one that runs.
    m.userDataSynchronizationCheck = m.Make<CustomUserDataSynchronizationCheckManager>(
        UserDataSynchronizationCheckManager::Services{
            .sound = *m.sound,
            .popups = *m.popups,
            .sync = *m.registry.UserDataSynchronizationManager,
            .database = *m.registry.FireBaseDataBaseManager,
            .auth = *m.fireBaseAuth,
            .resetGame = m.Bind([&m] { m.resetGame(); }),
        },
        *m.serverData);
    // Held by a unique_ptr in m instead of coming from Make. CreateExtras later lends the raw
    // pointer to the support manager.
    m.settingsAccount = std::make_unique<SettingsAccount>(*m.fireBaseAuth, *m.userDataSynchronizationCheck);

    m.elementCollectionData = m.Make<ElementCollectionDataManager>(*m.dataManager, *m.analytics, *m.boardElements);

    m.currencies = m.Make<CurrenciesManager>(*m.dataManager, m.analytics);

    m.flowAnimation = m.Make<FlowAnimationManager>(m.hud->FlowAnimationCanvas());

    // Must follow elementCollectionData, whose TryIncreaseLastUnlockedLevel is bound here as the
    // callback.
    m.lastUnlockedElements = m.Make<KeystoneLastUnlockedElementsDataManager>(
        *m.dataManager, *m.boards,
        m.elementCollectionData->Bind(&ElementCollectionDataManager::TryIncreaseLastUnlockedLevel));

    // The inner Make builds the bio's data manager while the arguments are evaluated. Its pointer
    // isn't stored in a field of its own here, so other code can't reach it as it does
    // m.userLocalBio.
    m.userLocalBio = m.Make<UserLocalBioManager>(*m.popups, *m.Make<UserLocalBioDataManager>(*m.dataManager),
                                                 m.playerName->Bind(&PlayerNameLocalizationParamManager::Init));

    // Consent data comes before the two things that read it: the attribution service, which may be
    // absent, and the privacy policy manager that the ads use.
    m.privacyPolicyData = m.Make<PrivacyPolicyDataManager>(*m.dataManager, Runtime::Get<LocalTrackingConsent>());
    // The attribution service follows the player's consent.
    if (m.registry.AppsFlyerManager) m.registry.AppsFlyerManager->Init(*m.privacyPolicyData);

    m.monetizationData = m.Make<MonetizationDataManager>(*m.dataManager);

    m.privacyPolicy = m.Make<PrivacyPolicyManager>(*m.privacyPolicyData);

    // The true and false reports bracket the making of the ads manager and the Init of the
    // commercial break; keep them as a pair around both.
    m.ReportStep("MonetizationManager", true);
    m.monetization = m.Make<MonetizationManager>(
        MonetizationManager::Services{
            .service = Runtime::Get<LocalAdMediation>(),
            .dataManager = *m.monetizationData,
            .sound = *m.sound,
            .analytics = *m.analytics,
            .privacyPolicy = *m.privacyPolicy,
            .onGdprRequired = m.Bind([&m](Fn<void(bool)> answer) {
                Instantiate<GdprPanel>(GdprPanel::kTemplate, &m.scene).Open(std::move(answer));
            }),
            .settings = FromJson<MaxSettingsData>(m.registry.SettingsData.MaxSettingsData),
        },
        MonetizationManager::GameServices{
            .popups = *m.popups,
            .remoteConfig = m.Remote(),
            .isInterstitialAvailable = m.Bind([&m] {
                // Flag and task id are read again on each query, so a changed remote value counts
                // from the next check. The second half of the pair is text that states why the
                // answer came out as it did.
                const bool isActive = m.Remote().GetData(RemoteConfigDataCustomKey::IsInterstitialActive).GetBool();
                const std::string taskId =
                    m.Remote().GetData(RemoteConfigDataCustomKey::InterstitialBlockingTaskId).Value;
                const bool isCompleted = m.todoList && m.todoList->IsTaskCompleted(taskId);
                return std::pair(
                    isActive && isCompleted,
                    Format("\nIs Interstitial Active: {0}\nIs Interstitial blocking task Id <{1}> completed: {2}",
                           isActive, taskId, isCompleted));
            }),
            .isRewardedVideoAvailable = m.Bind([&m] {
                // Rewarded videos depend on their flag alone; no task has to be completed first.
                const bool isActive = m.Remote().GetData(RemoteConfigDataCustomKey::IsRewardedVideoActive).GetBool();
                return std::pair(isActive, Format("\nIs RewardedVideo Active: {0}", isActive));
            }),
        });
    m.scene.Require<CommercialBreakController>("CommercialBreak").Init();
    m.ReportStep("MonetizationManager", false);

    // Interstitials are fetched through m.monetization when a location change asks for one.
    // CreateCast dereferences m.locations, so this has to be made before that function runs.
    m.locations = m.Make<LocationChangeManager>(LocationChangeManager::Services{
        .sound = *m.sound,
        .remoteConfig = *m.registry.RemoteConfigManager,
        .getInterstitialCommand = m.Bind(
            [&m](const std::string& adPoint) { return m.monetization->GetInterstitialCommand({}, adPoint, true); }),
        .loader = *m.loader,
        .isGameStarted = m.isGameStarted,
        .getAndInitCurrentLocation =
            m.Bind([&m](const GameLocationDataPtr& data) { return &GetAndInitCurrentLocation(m, data); }),
        .blocker = *m.blocker,
        .prepareLocation = m.Bind([&m](const GameLocationDataPtr& data) { return PrepareLocation(m, data); }),
    });
}

}  // namespace Tidewater
