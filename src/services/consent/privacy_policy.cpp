/*
 * Records the player's consent and, when it is given, fetches the advertising identifier from the
 * device. Each change is saved before its event is raised, so listeners find the new record in
 * place.
 */
#include "services/consent/privacy_policy.h"

#include "platform/runtime/format.h"

namespace Tidewater {

PrivacyPolicyDataManager::PrivacyPolicyDataManager(IDataManager& store, ITrackingConsent& device)
    : BaseDataManager(store, {"PrivacyPolicyDataManager", "PrivacyPolicyData"}), _device(device) {
    LoadData();
}

void PrivacyPolicyDataManager::SetStatus(bool consent) {
    LocalData()._saved.IsGDPRAccepted = consent;
    // Saved before the device is asked, so the consent is kept even if no answer comes.
    SaveData();
    // A refusal ends here and leaves the identifier fields as they were.
    if (!consent) return _onConsentRefused.Invoke();
    _device.RequestAdvertisingId(Bind([this](const AdvertisingIdAnswer& answer) {
        DebugLogUtil.Log(Format("AdvertisingId {0}\nTrackingEnabled {1}\nError {2}", answer.advertisingId,
                                answer.trackingEnabled, answer.error));
        LocalData()._saved.AdvertisingId = answer.advertisingId;
        LocalData()._saved.TrackingEnabled = answer.trackingEnabled;
        SaveData();
        _onAdvertisingIdentifierChanged.Invoke();
    }));
}

}  // namespace Tidewater
