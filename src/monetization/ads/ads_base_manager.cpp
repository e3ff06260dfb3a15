/*
 * Keeps what the ad formats share: the availability listeners, the completion and ad point of the
 * current show, and the common event parameters. Show stores the request and may start a load, but
 * does not display anything; a derived class carries on from there and ends the request through
 * Complete.
 */
#include "monetization/ads/ads_base_manager.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

AdsBaseManager::AdsBaseManager(std::shared_ptr<MonetizationServiceData> data, Fn<void(double)> onAdLoaded,
                               ConsoleOutDebugLogUtil logger)
    : _onAdLoaded(std::move(onAdLoaded)),
      _runActionEndOfFrame(Bind([](Callback action) { Schedule::AtEndOfFrame(std::move(action)); })),
      _debugLogUtil(std::move(logger)),
      _data(std::move(data)) {}

void AdsBaseManager::AddAvailabilityChangedListener(Fn<void(bool)> action) {
    // The listener hears the present state before it is subscribed, so it need not wait for a
    // change.
    action(IsAvailable());
    _onAvailabilityChanged.Subscribe(std::move(action));
}

void AdsBaseManager::RemoveAvailabilityChangedListener(const Fn<void(bool)>& action) {
    _onAvailabilityChanged.Unsubscribe(action);
}

void AdsBaseManager::RunAvailabilityChangedAction() {
    _onAvailabilityChanged.Invoke(IsAvailable());
}

void AdsBaseManager::Show(Fn<void(bool)> callback, std::string adPlacement) {
    _callback = std::move(callback);
    _adPlacement = std::move(adPlacement);
    if (CurrentAdState() != CustomAdState::Loaded) LoadAd();
}

void AdsBaseManager::Complete(bool success) {
    // The stored completion is emptied before it is called, so a completion that starts another
    // show can store a new one without losing it.
    std::exchange(_callback, {})(success);
}

AnalyticsParameters AdsBaseManager::GetDefaultParams(MonetizationAnalyticsUtil::AdStateAnalyticsText adState,
                                                     const ImpressionData& impression,
                                                     const std::string& errorCode) const {
    using enum MonetizationAnalyticsUtil::ParameterAnalyticsText;
    return {
        {AdState, adState},        {AdPlacement, _adPlacement},
        {AdType, PlacementType()}, {AdProvider, impression.NetworkName},
        {AdErrorCode, errorCode},  {AdPreviousPastDuration, (Clock::Now() - _data->LastShowDateTime).TotalSeconds()}};
}

}  // namespace Tidewater
