/*
 * Runs interstitials and rewarded videos through the mediation service. Calls go out through
 * AskToLoad and AskToShow; answers come back through Receive, which keeps those of its own ad unit
 * and passes them to the format's OnEvent at the end of the frame. The state is worked out from
 * the initialized flag, the loading flag and the service's own readiness, so the flags must be
 * right before listeners are told. A failed load is tried again after a delay, and a show ends
 * through Complete.
 */
#include "monetization/ads/max_ads_managers.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

using MonetizationAnalyticsUtil::AdStateAnalyticsText;
using MonetizationAnalyticsUtil::EventAnalyticsText;
using MonetizationAnalyticsUtil::ParameterAnalyticsText;

// A start, a completion and a failed load are each sent as two events, one with each of these
// options.
constexpr AnalyticsOptions kAdEvent{.addStandardParams = false};
constexpr AnalyticsOptions kAmplitudeEvent{.source = AnalyticsSource::Amplitude};

}  // namespace

MaxAdsManager::MaxAdsManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data,
                             std::string adUnitId, IAnalyticsManager& analyticsManager, Fn<void(double)> onAdLoaded,
                             ConsoleOutDebugLogUtil logger)
    : AdsBaseManager(std::move(data), std::move(onAdLoaded), std::move(logger)),
      _service(service),
      _analyticsManager(analyticsManager),
      _adUnitId(std::move(adUnitId)) {}

void MaxAdsManager::Initialize() {
    _service.Events(ServiceFormat()).Subscribe(Bind(&MaxAdsManager::Receive));
    // Dispose reads this flag, so it unsubscribes only after a subscription was made.
    _isInitialized = true;
}

void MaxAdsManager::Dispose() {
    // Removing the handler relies on this newly bound one being matched with the one that
    // Initialize subscribed.
    if (_isInitialized) _service.Events(ServiceFormat()).Unsubscribe(Bind(&MaxAdsManager::Receive));
}

void MaxAdsManager::Receive(const AdEvent& event) {
    // The events are subscribed to by format, so those of another ad unit of the same format are
    // dropped here.
    if (event.adUnitId != _adUnitId) return;
    // The event is captured by copy because the handler runs after this call has returned, when
    // the reference may no longer be good.
    _runActionEndOfFrame(Bind([this, event] { OnEvent(event); }));
}

void MaxAdsManager::AskToLoad() {
    // Set before the service is called, so the state already reads Loading during that call.
    // Loaded and LoadFailed clear it.
    _isAdLoadInProcess = true;
    _debugLogUtil.Log("LoadAd -> " + EnumText(PlacementType()));
    _service.Load(ServiceFormat(), _adUnitId);
}

void MaxAdsManager::AskToShow() {
    _debugLogUtil.Log("Show -> " + EnumText(PlacementType()));
    _service.Show(ServiceFormat(), _adUnitId);
}

void MaxAdsManager::LogEvent(std::string_view handler, const AdEvent& event) const {
    _debugLogUtil.Log(Format("{0} -> {1}\nAdInfo: {2}", handler, EnumText(PlacementType()), event.info.ToString()));
}

void MaxAdsManager::SendStarted(const AdEvent& event) {
    const AnalyticsParameters standard = GetDefaultParams(AdStateAnalyticsText::Started, {event.info.networkName}, "");
    _analyticsManager.LogAppEvent(EventAnalyticsText::Ad, standard, kAdEvent);
    // The duration is taken from the parameters built above instead of being measured again, so
    // both events carry the same number. GetDefaultParams always includes it, which is why the
    // result of Find is used unchecked.
    _analyticsManager.LogAppEvent(
        PlacementType() == PlacementType::Interstitial ? EventAnalyticsText::InterStarted
                                                       : EventAnalyticsText::RvStarted,
        {{ParameterAnalyticsText::Placement, AdPlacement()},
         {ParameterAnalyticsText::Provider, event.info.networkName},
         {ParameterAnalyticsText::DurationSinceLastAd, *standard.Find(ParameterAnalyticsText::AdPreviousPastDuration)}},
        kAmplitudeEvent);
}

// An interstitial sends this when it closes, a rewarded video when the reward is received; a video
// closed without a reward sends no completion.
void MaxAdsManager::SendCompleted(const AdEvent& event) {
    _analyticsManager.LogAppEvent(EventAnalyticsText::Ad,
                                  GetDefaultParams(AdStateAnalyticsText::Completed, {event.info.networkName}, ""),
                                  kAdEvent);
    _analyticsManager.LogAppEvent(PlacementType() == PlacementType::Interstitial ? EventAnalyticsText::InterCompleted
                                                                                 : EventAnalyticsText::RvCompleted,
                                  {{ParameterAnalyticsText::Placement, AdPlacement()},
                                   {ParameterAnalyticsText::Provider, event.info.networkName}},
                                  kAmplitudeEvent);
}

void MaxAdsManager::SendLoadFailed(const AdEvent& event) {
    // A failed load has no impression, so the provider comes from an empty one and the error code
    // carries the information.
    _analyticsManager.LogAppEvent(EventAnalyticsText::Ad,
                                  GetDefaultParams(AdStateAnalyticsText::Failed, {}, event.error.code), kAdEvent);
    _analyticsManager.LogAppEvent(PlacementType() == PlacementType::Interstitial ? EventAnalyticsText::InterLoadFailed
                                                                                 : EventAnalyticsText::RvLoadFailed,
                                  {{ParameterAnalyticsText::ErrorCode, event.error.code}}, kAmplitudeEvent);
}

void MaxAdsManager::ReportRevenue(const AdEvent& event) {
    LogEvent("OnAdRevenue", event);
    _analyticsManager.TackMonetization({
        .AdPlatform = "AppLovin",
        .AdSource = event.info.networkName,
        .AdUnitName = event.info.adUnitIdentifier,
        .AdFormat = event.info.adFormat,
        .Value = event.info.revenue,
        .Currency = "USD",
        .PlacementType = PlacementType(),
    });
}

InterstitialManager::InterstitialManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data,
                                         std::string adUnitId, IAnalyticsManager& analyticsManager,
                                         Fn<void(double)> onAdLoaded, ConsoleOutDebugLogUtil logger)
    : MaxAdsManager(service, std::move(data), std::move(adUnitId), analyticsManager, std::move(onAdLoaded),
                    std::move(logger)) {
    // The type is asked for here because a virtual call in the base's constructor would not yet
    // reach this class. The unit is read from the member, since the parameter has already been
    // moved away.
    _debugLogUtil.Log(EnumName(PlacementType()) + " => " + _adUnitId);
}

CustomAdState InterstitialManager::CurrentAdState() const {
    // The flag outweighs the service: an ad that is ready still counts as Loading until its Loaded
    // event is handled at the end of the frame. A manager not yet initialized also reports
    // Loading.
    if (!_isInitialized || _isAdLoadInProcess) return CustomAdState::Loading;
    return IsServiceReady() ? CustomAdState::Loaded : CustomAdState::Unloaded;
}

void InterstitialManager::Initialize() {
    MaxAdsManager::Initialize();
    _debugLogUtil.Log("InterstitialManager Initialized");
}

void InterstitialManager::LoadAd() {
    if (!_isInitialized) return;
    const CustomAdState state = CurrentAdState();
    // A waiting retry refuses other loads as well, so a failed load is followed by the pause
    // whoever asks. In the log its text takes the place of the state's name.
    if (state == CustomAdState::Loading || state == CustomAdState::Loaded || _isAdLoadInQueue) {
        return _debugLogUtil.Log(Format("{0} -> {1} is {2}(!)", "LoadAd", EnumText(PlacementType()),
                                        _isAdLoadInQueue ? "retry scheduled" : EnumName(state)));
    }
    // Stamped after the refusals, so a refused call does not shorten the loading time reported
    // when the ad arrives.
    _startLoadDateTime = Clock::Now();
    AskToLoad();
}

void InterstitialManager::Show(Fn<void(bool)> callback, std::string adPlacement) {
    AdsBaseManager::Show(std::move(callback), std::move(adPlacement));
    if (CurrentAdState() != CustomAdState::Loaded) {
        if (_isInitialized) LoadAd();
        // The caller is answered at once and not kept until the load ends; an ad that arrives
        // later serves a later show.
        return Complete(false);
    }
    _isAdLoadInQueue = false;
    AskToShow();
}

void InterstitialManager::OnEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            // Cleared before the listeners are told, because they are given IsAvailable, which
            // would still be false while the flag is set.
            _isAdLoadInProcess = false;
            _onAdLoaded((Clock::Now() - _startLoadDateTime).TotalSeconds());
            _debugLogUtil.Log("OnAdLoaded -> " + EnumText(PlacementType()));
            return RunAvailabilityChangedAction();
        case AdEventKind::LoadFailed:
            _isAdLoadInProcess = false;
            _debugLogUtil.Log(Format("{0} -> {1}\nErrorInfo: {2}", "OnAdFailedLoad", EnumText(PlacementType()),
                                     event.error.ToString()));
            RunAvailabilityChangedAction();
            // From now until the timer fires, LoadAd turns callers away.
            _isAdLoadInQueue = true;
            SendLoadFailed(event);
            _retry = Schedule::After(kRetrySeconds, Bind([this] {
                                         // Cleared first, or LoadAd would refuse its own retry.
                                         _isAdLoadInQueue = false;
                                         LoadAd();
                                     }));
            return;
        case AdEventKind::Displayed:
            LogEvent("OnAdShown", event);
            RunAvailabilityChangedAction();
            return SendStarted(event);
        case AdEventKind::DisplayFailed:
            _debugLogUtil.Log(Format("{0} -> {1}\nErrorInfo: {2}\nAdInfo: {3}", "OnAdFailedShow",
                                     EnumText(PlacementType()), event.error.ToString(), event.info.ToString()));
            RunAvailabilityChangedAction();
            // No new load is started here or after a close; the next one comes from a call to
            // LoadAd or Show.
            return Complete(false);
        case AdEventKind::Hidden:
            LogEvent("OnAdClosed", event);
            // Sent before the completion, which may start another show and so replace the ad point
            // that this event reports.
            SendCompleted(event);
            return Complete(true);
        case AdEventKind::Clicked: return LogEvent("OnAdClicked", event);
        case AdEventKind::RevenuePaid: return ReportRevenue(event);
        case AdEventKind::ReceivedReward: return;
    }
}

RewardedVideoManager::RewardedVideoManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data,
                                           std::string adUnitId, IAnalyticsManager& analyticsManager,
                                           Fn<void(double)> onAdLoaded, ConsoleOutDebugLogUtil logger)
    : MaxAdsManager(service, std::move(data), std::move(adUnitId), analyticsManager, std::move(onAdLoaded),
                    std::move(logger)) {
    _debugLogUtil.Log(EnumName(PlacementType()) + " => " + _adUnitId);
}

CustomAdState RewardedVideoManager::CurrentAdState() const {
    if (!_isInitialized || _isAdLoadInProcess) return CustomAdState::Loading;
    return IsServiceReady() ? CustomAdState::Loaded : CustomAdState::Unloaded;
}

void RewardedVideoManager::Initialize() {
    MaxAdsManager::Initialize();
    _debugLogUtil.Log("RewardedVideoManager Initialized");
}

void RewardedVideoManager::LoadAd() {
    if (!_isInitialized) return;
    const CustomAdState state = CurrentAdState();
    // There is no flag for a waiting retry here, unlike the interstitial. A call during the wait
    // loads at once, and the retry that fires later is refused if that load is running or has
    // succeeded.
    if (state == CustomAdState::Loading || state == CustomAdState::Loaded) {
        return _debugLogUtil.Log(Format("{0} -> {1} is {2}(!)", "LoadAd", EnumText(PlacementType()), EnumName(state)));
    }
    AskToLoad();
}

void RewardedVideoManager::Show(Fn<void(bool)> callback, std::string adPlacement) {
    AdsBaseManager::Show(std::move(callback), std::move(adPlacement));
    // Cleared for each show, so a reward from an earlier video cannot count for this one.
    _hasRewarded = false;
    if (CurrentAdState() != CustomAdState::Loaded) {
        if (_isInitialized) LoadAd();
        return Complete(false);
    }
    AskToShow();
}

void RewardedVideoManager::OnEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            _isAdLoadInProcess = false;
            _debugLogUtil.Log("OnAdLoaded -> " + EnumText(PlacementType()));
            return RunAvailabilityChangedAction();
        case AdEventKind::LoadFailed:
            _isAdLoadInProcess = false;
            _debugLogUtil.Log(Format("{0} -> {1}\nErrorInfo: {2}", "OnAdFailedLoad", EnumText(PlacementType()),
                                     event.error.ToString()));
            RunAvailabilityChangedAction();
            SendLoadFailed(event);
            // The timer calls LoadAd itself, with its usual checks, so a further failure sets the
            // next retry in the same way.
            _retry = Schedule::After(kRetrySeconds, Bind(&RewardedVideoManager::LoadAd));
            return;
        case AdEventKind::Displayed:
            LogEvent("OnAdShown", event);
            RunAvailabilityChangedAction();
            return SendStarted(event);
        case AdEventKind::DisplayFailed:
            _debugLogUtil.Log(Format("{0} -> {1}\nErrorInfo: {2}\nAdInfo: {3}", "OnAdFailedShow",
                                     EnumText(PlacementType()), event.error.ToString(), event.info.ToString()));
            RunAvailabilityChangedAction();
            Complete(false);
            // The caller is told first; if its completion has already started a load, this one is
            // refused.
            return LoadAd();
        case AdEventKind::ReceivedReward:
            _debugLogUtil.Log(Format("{0} -> {1}\nReward: {2}\nAdInfo: {3}", "OnUserRewarded",
                                     EnumText(PlacementType()), event.reward.label, event.info.ToString()));
            RunAvailabilityChangedAction();
            // The completion is not called yet. Hidden reads this flag, so a reward followed by a
            // close completes with true, and a close alone with false.
            _hasRewarded = true;
            return SendCompleted(event);
        case AdEventKind::Hidden:
            _debugLogUtil.Log("OnAdClosed -> " + EnumText(PlacementType()));
            Complete(_hasRewarded);
            // The next video is fetched as soon as this one closes, so that a later show can find
            // it loaded.
            return LoadAd();
        case AdEventKind::Clicked: _debugLogUtil.Log("OnAdClicked -> " + EnumText(PlacementType())); return;
        case AdEventKind::RevenuePaid: return ReportRevenue(event);
    }
}

}  // namespace Tidewater
