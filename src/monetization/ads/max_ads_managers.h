// The two ad formats over the ad service (platform/hosted/ad_mediation.h). Each handles the service's events at the
// end of the frame in which they arrive, turns them into completions, availability changes and analytics, and
// reports ad revenue. A failed load is tried again without end: the interstitial after 5 s, the video after 3 s.
#pragma once

#include "monetization/ads/ads_base_manager.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

// Common half of both formats. It holds the service, the analytics and the ad unit id, while a
// subclass names the service's format and handles the events. The constructor is protected, so an
// object of this class exists only as part of a format.
class MaxAdsManager : public AdsBaseManager {
public:
    void Dispose() override;
    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

protected:
    MaxAdsManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data, std::string adUnitId,
                  IAnalyticsManager& analyticsManager, Fn<void(double)> onAdLoaded, ConsoleOutDebugLogUtil logger);

    // Pure here, as is OnEvent, so neither may be reached from this class's constructor or
    // destructor; that rules out IsServiceReady there too, because it calls ServiceFormat.
    virtual AdFormat ServiceFormat() const = 0;
    virtual void OnEvent(const AdEvent& event) = 0;
    void SendStarted(const AdEvent& event);
    void SendCompleted(const AdEvent& event);
    void SendLoadFailed(const AdEvent& event);
    void ReportRevenue(const AdEvent& event);
    void LogEvent(std::string_view handler, const AdEvent& event) const;
    bool IsServiceReady() const { return _service.IsReady(ServiceFormat(), _adUnitId); }
    void AskToLoad();
    void AskToShow();

    // Held by reference, like the analytics below, so both must outlive the manager.
    IAdMediationService& _service;
    IAnalyticsManager& _analyticsManager;
    std::string _adUnitId;
    bool _isInitialized = false;
    bool _isAdLoadInProcess = false;

private:
    void Receive(const AdEvent& event);
};

class InterstitialManager final : public MaxAdsManager {
public:
    InterstitialManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data,
                        std::string adUnitId, IAnalyticsManager& analyticsManager, Fn<void(double)> onAdLoaded,
                        ConsoleOutDebugLogUtil logger);

    // The return type carries its namespace because the method has the same name and hides the
    // type inside the class. Before :: the lookup skips functions, so the body can use the short
    // form.
    Tidewater::PlacementType PlacementType() const override { return PlacementType::Interstitial; }
    CustomAdState CurrentAdState() const override;
    void Initialize() override;
    void LoadAd() override;
    void Show(Fn<void(bool)> callback, std::string adPlacement) override;

    // The video has its own constant of this name, so one delay can change without the other.
    static constexpr float kRetrySeconds = 5;
    bool IsAdLoadInQueue() const { return _isAdLoadInQueue; }

private:
    // The service's enum is separate from the game's PlacementType: the base asks the service with
    // this value, while the managers above find the format by PlacementType().
    AdFormat ServiceFormat() const override { return AdFormat::Interstitial; }
    void OnEvent(const AdEvent& event) override;

    bool _isAdLoadInQueue = false;
    WaitHandle _retry;
};

class RewardedVideoManager final : public MaxAdsManager {
public:
    RewardedVideoManager(IAdMediationService& service, std::shared_ptr<MonetizationServiceData> data,
                         std::string adUnitId, IAnalyticsManager& analyticsManager, Fn<void(double)> onAdLoaded,
                         ConsoleOutDebugLogUtil logger);

    Tidewater::PlacementType PlacementType() const override { return PlacementType::RewardedVideo; }
    CustomAdState CurrentAdState() const override;
    void Initialize() override;
    void LoadAd() override;
    void Show(Fn<void(bool)> callback, std::string adPlacement) override;

    static constexpr float kRetrySeconds = 3;

private:
    AdFormat ServiceFormat() const override { return AdFormat::Rewarded; }
    void OnEvent(const AdEvent& event) override;

    bool _hasRewarded = false;
    WaitHandle _retry;
};

}  // namespace Tidewater
