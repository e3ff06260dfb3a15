// The rules above the ad formats: when a rewarded video or an interstitial may be shown, a request as a command,
// the game frozen while an ad is on screen, the wait between interstitials, the show counters, and the buttons that
// follow the rewarded video's availability. The concrete manager decides the interstitial delay and what may be
// offered (GetInterstitialTime, CheckIsAdsAvailable).
#pragma once

#include <memory>
#include <set>

#include "core/logger.h"
#include "core/time/countdown.h"
#include "monetization/ads/ads_base_manager.h"
#include "monetization/ads/commercial_break.h"

namespace Tidewater {

class ISoundManager;
class ManualCommand;

class MonetizationBaseManager : public Object, public IMonetizationManager {
public:
    using AdsManagers = std::vector<std::unique_ptr<AdsBaseManager>>;

    // Every wait timer tick, in seconds.
    static constexpr float kWaitTickSeconds = 2.5f;
    // How long before the interstitial time limit its ad is loaded.
    static constexpr int kInterstitialPreloadSeconds = 20;

    ~MonetizationBaseManager() override;

    IMonetizationDataManager& DataManager() override { return _dataManager; }
    CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string adPoint, bool isForce = false) override;
    CommandPtr GetInterstitialCommand(Fn<void(bool)> callback, std::string adPoint, bool hasCommercialBrake,
                                      bool isForce = false) override;
    void Subscribe(RewardedAdsButton& button) override;
    void Unsubscribe(RewardedAdsButton& button) override;
    bool CheckIsAdsAvailable(PlacementType placementType) const override { return true; }
    virtual bool CanShowInEditor() const { return false; }
    virtual bool CanShowInterstitialOnLoad() const { return false; }
    virtual int GetInterstitialTime() const { return 150; }
    // Only once initialised: stops following the formats and the wait timer.
    virtual void Dispose();

    bool IsInitialize() const { return _isInitialize; }
    bool FreezeGame() const { return _freezeGame; }
    // Seconds since the last interstitial attempt or rewarded video.
    float InterstitialAdWaitTime() const { return _interstitialAdWaitTime; }
    int InterstitialTimeLimit() const { return _interstitialTimeLimit; }
    bool IsInterstitialOnShowProcess() const { return _isInterstitialOnShowProcess; }

protected:
    MonetizationBaseManager(IMonetizationDataManager& dataManager, ISoundManager& sound,
                            CommercialBreakBaseManager* commercialBreak, AdsManagers adsManagers);

    // Once the formats are ready; the manager is initialised at the end of the frame.
    void OnInitialized();
    AdsBaseManager* GetAdsManager(PlacementType type) const;
    const AdsManagers& AdsManagersList() const { return _adsManagers; }
    bool IsLoaded(PlacementType type) const;

    ConsoleOutDebugLogUtil _debugLogUtil;

private:
    void SetFreezeGame(bool freezeGame);
    void OnTickPassed(double elapsed);
    void OnRvAvailabilityChanged(bool isLoaded);
    void TryShowInterstitial(Fn<void(bool)> callback, bool hasCommercialBrake, const std::string& adPoint);
    void InterstitialAdRewarded(bool success, bool hasCommercialBrake, const Fn<void(bool)>& callback);
    void RewardedVideoAdRewarded(bool rewarded, const Fn<void(bool)>& callback);
    void RunCommercialBreak(Fn<void(bool)> callback, const std::string& adPoint);
    bool IsProPackBought() const;
    // The caller's callback, and then the completion of the request's own command.
    Fn<void(bool)> RequestCallback(Fn<void(bool)> callback, const std::shared_ptr<ManualCommand>& command);

    IMonetizationDataManager& _dataManager;
    AdsManagers _adsManagers;
    int _interstitialTimeLimit = 0;
    float _interstitialAdWaitTime = 0;
    bool _freezeGame = false;
    bool _isInitialize = false;
    std::vector<Ref<RewardedAdsButton>> _buttons;
    ISoundManager& _soundManager;
    CommercialBreakBaseManager* _commercialBreakManager;
    std::unique_ptr<TimerHandlerUtil> _waitTimer;
    bool _isInterstitialOnShowProcess = false;
};

}  // namespace Tidewater
