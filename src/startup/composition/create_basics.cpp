// Popups, money, ads and the location change.
#include "startup/composition/managers.h"
#include "startup/pending/pending_monetization.h"

namespace Tidewater {

void CreateBasics(Managers& m) {
    // Still to come: FacebookManager.

    // UNWIRED m.popups = m.Make<PopupManager>(...);

    // Still to come: FireBaseAuthManager, CustomUserDataSynchronizationCheckManager.

    // UNWIRED m.elementCollectionData = m.Make<ElementCollectionDataManager>(...);

    // UNWIRED m.currencies = m.Make<CurrenciesManager>(...);

    // UNWIRED m.flowAnimation = m.Make<FlowAnimationManager>(...);

    // UNWIRED m.lastUnlockedElements = m.Make<KeystoneLastUnlockedElementsDataManager>(...);

    // UNWIRED m.userLocalBio = m.Make<UserLocalBioManager>(...);

    // Still to come: PrivacyPolicyDataManager, MonetizationDataManager, PrivacyPolicyManager.

    m.monetization = m.Make<PendingMonetizationManager>();

    // UNWIRED m.locations = m.Make<LocationChangeManager>(...);
}

}  // namespace Tidewater
