/*
 * Starts the DeltaDNA service after asking it whether consent is required. The answer arrives in a
 * callback, and StartSDK then passes on the consent, starts the service and completes the
 * initialization.
 */
#include "services/analytics/sources/delta_dna_manager.h"

namespace Tidewater {

AsyncResult<bool> DeltaDNAManager::Initialize() {
    // A repeated call while the start is running, or after it, must not start the service twice.
    if (IsInitialize() || IsOnInitializeProcess()) return FinishedWith(true);
    BeginInitialize();
    _service.SetLogLevel(DeltaDNALogLevel::Debug);
    try {
        _service.IsPiplConsentRequired(Bind([this](bool isRequired) {
            DebugLogUtil.Log(std::string("IsPiplConsentRequired: ") + (isRequired ? "True" : "False"));
            StartSDK(isRequired);
        }));
    } catch (const std::exception& error) {
        DebugLogUtil.LogError(std::string("DDNA.Instance.IsPiplConsentRequired task failed(!)\n") + error.what());
        StartSDK(true);
    }
    return FinishedWith(true);
}

void DeltaDNAManager::StartSDK(bool isPiplConsentRequired) {
    // The game asks no question of its own: consent counts as given.
    if (isPiplConsentRequired) _service.IsPiplConsentGiven(true, true);
    _service.StartSDK();
    CompleteInitialize();
}

}  // namespace Tidewater
