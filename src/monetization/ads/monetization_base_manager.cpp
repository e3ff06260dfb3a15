/*
 * Turns a request for an ad into a command that checks the rules when it runs, freezes the game,
 * shows the ad and passes the result to the caller. The format's answer comes back through
 * InterstitialAdRewarded or RewardedVideoAdRewarded, which unfreeze the game and count a success
 * before they answer. Both kinds share the freeze flag, which keeps one from opening over the
 * other, and the interstitial wait, which a timer advances. Preloading, button updates from the
 * format and Dispose take effect only after the step that OnInitialized leaves for the end of the
 * frame.
 */
#include "monetization/ads/monetization_base_manager.h"

#include "core/commands/actions.h"
#include "core/commands/flow.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/scheduler.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/sound/sound.h"

namespace Tidewater {

MonetizationBaseManager::MonetizationBaseManager(IMonetizationDataManager& dataManager, ISoundManager& sound,
                                                 CommercialBreakBaseManager* commercialBreak, AdsManagers adsManagers)
    : _debugLogUtil("MonetizationBaseManager"),
      _dataManager(dataManager),
      _adsManagers(std::move(adsManagers)),
      _soundManager(sound),
      _commercialBreakManager(commercialBreak) {
    // A year ahead, asked anew at each tick, so it never ends; time in the background adds one tick at most.
    _waitTimer = std::make_unique<TimerHandlerUtil>(
        Bind([] { return Clock::Now().AddDays(365); }), Callback(), TimerHandlerUtil::TickListener(), kWaitTickSeconds,
        Bind([this](TimeSpan elapsed) { OnTickPassed(elapsed.TotalSeconds()); }));
}

MonetizationBaseManager::~MonetizationBaseManager() = default;

// Null when no unit of this type was configured, so callers either test the result or rely on an
// earlier IsLoaded.
AdsBaseManager* MonetizationBaseManager::GetAdsManager(PlacementType type) const {
    for (const auto& manager : _adsManagers) {
        if (manager->PlacementType() == type) return manager.get();
    }
    return nullptr;
}

bool MonetizationBaseManager::IsLoaded(PlacementType type) const {
    const AdsBaseManager* manager = GetAdsManager(type);
    return manager && manager->CurrentAdState() == CustomAdState::Loaded;
}

bool MonetizationBaseManager::IsProPackBought() const {
    return _dataManager.Data().RemoveAdsData().IsProPackBought;
}

void MonetizationBaseManager::OnTickPassed(double elapsed) {
    _interstitialAdWaitTime += static_cast<float>(elapsed);
    // With a limit of 150 the threshold is 130: in whole ticks of 2.5 s, 130 is still too early
    // and 132.5 starts the load. A limit under 20 makes the threshold negative, so loading starts
    // at the first tick after initialisation. The wait itself also grows before that.
    if (!_isInitialize ||
        _interstitialAdWaitTime <= static_cast<float>(_interstitialTimeLimit - kInterstitialPreloadSeconds))
        return;
    if (AdsBaseManager* interstitial = GetAdsManager(PlacementType::Interstitial);
        interstitial && !IsLoaded(PlacementType::Interstitial)) {
        // Asked again at each tick until the ad is loaded, so LoadAd must bear repeated calls.
        interstitial->LoadAd();
    }
}

void MonetizationBaseManager::OnInitialized() {
    // If the service reports in while the constructors still run, a direct call to
    // GetInterstitialTime would not reach the final class's override. By the end of the frame the
    // object is complete.
    Schedule::AtEndOfFrame(Bind([this] {
        _interstitialTimeLimit = GetInterstitialTime();
        if (AdsBaseManager* rewarded = GetAdsManager(PlacementType::RewardedVideo)) {
            rewarded->AddAvailabilityChangedListener(Bind(&MonetizationBaseManager::OnRvAvailabilityChanged));
        }
        // Set last, so whoever sees it true can count on the limit and the listener.
        _isInitialize = true;
    }));
}

// A flag, not a counter: the first unfreeze ends the freeze. It also sets the time scale to 1, not
// to the value from before.
void MonetizationBaseManager::SetFreezeGame(bool freezeGame) {
    _freezeGame = freezeGame;
    _soundManager.SetMute(freezeGame);
    Time::SetScale(freezeGame ? 0 : 1);
}

Fn<void(bool)> MonetizationBaseManager::RequestCallback(Fn<void(bool)> callback,
                                                        const std::shared_ptr<ManualCommand>& command) {
    // The command is held weakly, so a pending ad does not keep it alive. If it is gone, the
    // caller still gets the result. The callback runs first, so its effects are in place when the
    // command completes.
    return Bind([callback, weak = std::weak_ptr<ManualCommand>(command)](bool result) {
        callback(result);
        if (const auto own = weak.lock()) own->ForceComplete();
    });
}

CommandPtr MonetizationBaseManager::GetInterstitialCommand(Fn<void(bool)> callback, std::string adPoint,
                                                           bool hasCommercialBrake, bool isForce) {
    // The action needs its own command, which does not exist yet, so it captures this slot, filled
    // below. A strong pointer would make the command own itself and never be freed.
    auto self = std::make_shared<std::weak_ptr<ManualCommand>>();
    auto command = std::make_shared<ManualCommand>(Bind([this, self, callback, adPoint, hasCommercialBrake, isForce] {
        const Fn<void(bool)> answer = RequestCallback(callback, self->lock());
        // Force skips these rules only; the ad must still be loaded and no other ad on screen.
        if (!isForce && !CheckIsAdsAvailable(PlacementType::Interstitial)) return answer(false);
        const bool isAvailable = IsLoaded(PlacementType::Interstitial);
        _debugLogUtil.Log(Format("ShowInterstitialAd\nTime passed: {0}/{1}\nIsAvailable: {2}", _interstitialAdWaitTime,
                                 _interstitialTimeLimit, isAvailable));
        // Nor over a rewarded video, which freezes the game as an interstitial does.
        if (!isAvailable || _isInterstitialOnShowProcess || _freezeGame) {
            _debugLogUtil.Log("Interstitial is not completed yet!");
            return answer(false);
        }
        // Set before the commercial break, whose delays run with the game unfrozen; this flag
        // alone turns away a second interstitial meanwhile.
        _isInterstitialOnShowProcess = true;
        if (hasCommercialBrake && _commercialBreakManager) return RunCommercialBreak(answer, adPoint);
        TryShowInterstitial(answer, false, adPoint);
    }));
    *self = command;
    return command;
}

void MonetizationBaseManager::RunCommercialBreak(Fn<void(bool)> callback, const std::string& adPoint) {
    _commercialBreakManager->OnInterstitialWithCommercialBreakShowedStart();
    // Both delays are read now, while the flow is built, not when their step is reached.
    StartFlow(Consecutive({
        Delay(_commercialBreakManager->FirstBrakeShowDelay()),
        Action(Bind([this] {
            if (_commercialBreakManager) _commercialBreakManager->OnInterstitialWithCommercialBreakShowedComplete();
        })),
        Delay(_commercialBreakManager->SecondBrakeShowDelay()),
        Action(Bind([this, callback, adPoint] { TryShowInterstitial(callback, true, adPoint); })),
    }));
}

void MonetizationBaseManager::TryShowInterstitial(Fn<void(bool)> callback, bool hasCommercialBrake,
                                                  const std::string& adPoint) {
    // Frozen before Show, because the answer may come at once and unfreezes the game; the other
    // order could leave it frozen.
    SetFreezeGame(true);
    GetAdsManager(PlacementType::Interstitial)
        ->Show(Bind([this, callback, hasCommercialBrake](bool success) {
                   InterstitialAdRewarded(success, hasCommercialBrake, callback);
               }),
               adPoint.empty() ? "None" : adPoint);
    // Restarted by the attempt itself, so a failed show also costs a full wait.
    _interstitialAdWaitTime = 0;
}

void MonetizationBaseManager::InterstitialAdRewarded(bool success, bool hasCommercialBrake,
                                                     const Fn<void(bool)>& callback) {
    SetFreezeGame(false);
    // The ad drew over everything: what the game no longer shows can go.
    Renderer::UnloadUnusedPictures();
    if (success) _dataManager.IncrementShowCount(PlacementType::Interstitial);
    // Cleared before the callback, which may then request another interstitial.
    _isInterstitialOnShowProcess = false;
    if (hasCommercialBrake && _commercialBreakManager) {
        _commercialBreakManager->OnInterstitialWithCommercialBreakClosed(success);
    }
    callback(success);
}

CommandPtr MonetizationBaseManager::GetRewardedVideoCommand(Fn<void(bool)> callback, std::string adPoint,
                                                            bool isForce) {
    auto self = std::make_shared<std::weak_ptr<ManualCommand>>();
    auto command = std::make_shared<ManualCommand>(Bind([this, self, callback, adPoint, isForce] {
        const Fn<void(bool)> answer = RequestCallback(callback, self->lock());
        // The rules are asked last, and only without a loaded video or the pro pack, so a loaded
        // video is shown even when they would refuse it.
        const bool isAvailable = IsLoaded(PlacementType::RewardedVideo) || IsProPackBought() ||
                                 CheckIsAdsAvailable(PlacementType::RewardedVideo);
        // Force does not override the freeze, so a video never opens over another ad.
        if ((isAvailable || isForce) && !_freezeGame) {
            SetFreezeGame(true);
            if (IsProPackBought()) {
                // Owners of the pro pack get the reward without an ad. The game stays frozen until
                // the end of the frame, which refuses further requests in between.
                Schedule::AtEndOfFrame(Bind([this, answer] { RewardedVideoAdRewarded(true, answer); }));
                return;
            }
            GetAdsManager(PlacementType::RewardedVideo)
                ->Show(Bind([this, answer](bool rewarded) { RewardedVideoAdRewarded(rewarded, answer); }), adPoint);
            return;
        }
        _debugLogUtil.Log(Format("Cant show new RV.\nIsAvailable: {0}\nFreezeGame: {1}", isAvailable, _freezeGame));
        answer(false);
    }));
    *self = command;
    return command;
}

void MonetizationBaseManager::RewardedVideoAdRewarded(bool rewarded, const Fn<void(bool)>& callback) {
    SetFreezeGame(false);
    if (rewarded) {
        _dataManager.IncrementShowCount(PlacementType::RewardedVideo);
        // A watched video restarts the interstitial wait: at 140 s of 150, the player gets the
        // full 150 again. An unrewarded one changes neither wait nor count.
        _interstitialAdWaitTime = 0;
    }
    Renderer::UnloadUnusedPictures();
    callback(rewarded);
}

void MonetizationBaseManager::Subscribe(RewardedAdsButton& button) {
    // Buttons that no longer exist are dropped here, so the list does not grow with dead
    // references. A repeated subscription adds no second entry but still refreshes the button.
    std::erase_if(_buttons, [](const Ref<RewardedAdsButton>& held) { return !held; });
    if (std::ranges::find(_buttons, Ref<RewardedAdsButton>(button)) == _buttons.end()) _buttons.emplace_back(button);
    button.UpdateButtonState(IsLoaded(PlacementType::RewardedVideo), IsProPackBought());
}

void MonetizationBaseManager::Unsubscribe(RewardedAdsButton& button) {
    std::erase(_buttons, Ref<RewardedAdsButton>(button));
}

void MonetizationBaseManager::OnRvAvailabilityChanged(bool isLoaded) {
    // Works on a copy, since a button's update may subscribe or unsubscribe and change the list
    // during the loop.
    for (const auto& button : std::vector(_buttons)) {
        if (button) button->UpdateButtonState(isLoaded, IsProPackBought());
    }
}

void MonetizationBaseManager::Dispose() {
    if (!_isInitialize) return;
    if (AdsBaseManager* rewarded = GetAdsManager(PlacementType::RewardedVideo)) {
        // Binds the method afresh, so removal relies on this callback comparing equal to the one
        // added in OnInitialized.
        rewarded->RemoveAvailabilityChangedListener(Bind(&MonetizationBaseManager::OnRvAvailabilityChanged));
    }
    _waitTimer->Dispose();
}

}  // namespace Tidewater
