// The ad mediation service, and its local stand-in.
//
// A format's ad is loaded for an ad unit, then shown; what happens reaches the listeners of that format's events,
// in the order a person would see it: displayed, revenue, then for a rewarded ad the reward once watched to the end,
// and hidden when closed.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/hosted/stand_in.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/signal.h"

namespace Platform {

class Node;

NAMED_ENUM(AdFormat, Interstitial, Rewarded)
NAMED_ENUM(AdEventKind, Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, RevenuePaid, Clicked, ReceivedReward)

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    double revenue = 0;

    std::string ToString() const;
};

struct AdErrorInfo {
    // The name of the error's code.
    std::string code;
    std::string message;

    std::string ToString() const;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    std::string adUnitId;
    AdInfo info;
    AdErrorInfo error;
    AdReward reward;
};

struct AdSdkConfiguration {
    // Whether the service would ask for consent itself where the player is.
    bool consentDialogApplies = false;
};

class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    virtual const ISignal<const AdSdkConfiguration&>& OnSdkInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(std::string key) = 0;
    virtual void InitializeSdk() = 0;

    virtual const ISignal<const AdEvent&>& Events(AdFormat format) const = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

// A load succeeds a second later; a shown ad covers the whole window with "Test ad" on the monotonic clock (game
// time stands still meanwhile), takes every touch, counts down and offers Close. A rewarded ad rewards only once
// its countdown has run out. Failing, loads fail with "NoFill"; offline, with "NoNetwork"; cancelling, the person
// closes every ad at once; stalled, loads wait. hosted/Ads.json counts what was shown. Its debugger is a full-window
// screen of its own that tells what it was told and how each ad unit stands.
class LocalAdMediation final : public StandIn, public IAdMediationService {
public:
    static constexpr double kLoadSeconds = 1;
    static constexpr int kInterstitialSeconds = 3;
    static constexpr int kRewardedSeconds = 5;

    LocalAdMediation();
    ~LocalAdMediation() override;

    const ISignal<const AdSdkConfiguration&>& OnSdkInitialized() const override { return _onSdkInitialized; }
    void SetHasUserConsent(bool hasConsent) override;
    void SetIsAgeRestrictedUser(bool isAgeRestricted) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetSdkKey(std::string key) override;
    void InitializeSdk() override;

    const ISignal<const AdEvent&>& Events(AdFormat format) const override { return _events[Index(format)]; }
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    void ShowMediationDebugger() override;

    // The format of the ad on screen, if any.
    std::optional<AdFormat> Showing() const;
    Node* Overlay() const;
    // Lets the countdown of the ad on screen run out, and closes it. False when none is shown.
    bool Watch();
    // Closes the ad on screen now, before its end when it is still counting. False when none is shown.
    bool Skip();
    bool IsInitialized() const { return _isInitialized; }
    // The debugger's screen while it is open.
    Node* Debugger() const;
    // Closes the debugger's screen, as its Close button does. False when it is not open.
    bool CloseDebugger();

private:
    static size_t Index(AdFormat format) { return static_cast<size_t>(format); }
    void Emit(AdFormat format, AdEvent event);
    void Tick();
    void Finish();
    void Close();
    AdInfo Info(AdFormat format, const std::string& adUnitId) const;
    std::string DescribeState() const;
    void RefreshDebugger();

    Signal<const AdSdkConfiguration&> _onSdkInitialized;
    Signal<const AdEvent&> _events[2];
    std::set<std::pair<AdFormat, std::string>> _loaded;
    std::set<std::pair<AdFormat, std::string>> _loading;
    // Every unit asked for, in the order first asked.
    std::vector<std::pair<AdFormat, std::string>> _units;
    bool _isInitialized = false;
    bool _hasSdkKey = false;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _isAgeRestricted;
    std::optional<bool> _doNotSell;

    struct OnScreen {
        AdFormat format;
        std::string adUnitId;
        int secondsLeft = 0;
        bool isRewarded = false;
    };
    std::optional<OnScreen> _showing;
    Ref<Node> _overlay;
    Ref<Node> _debugger;
    WaitHandle _tick;
};

}  // namespace Platform
