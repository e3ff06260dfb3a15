#include "platform/hosted/ad_mediation.h"

#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Platform {
namespace {

constexpr std::string_view kNetwork = "Local (simulated)";

Json Given(AdFormat format, const std::string& adUnitId) {
    Json given = Json::Object();
    given.Set("format", EnumName(format));
    given.Set("unit", adUnitId);
    return given;
}

}  // namespace

std::string AdInfo::ToString() const {
    return Format("AdUnitIdentifier: {0}, NetworkName: {1}, AdFormat: {2}, Revenue: {3}", adUnitIdentifier, networkName,
                  adFormat, revenue);
}

std::string AdErrorInfo::ToString() const {
    return Format("Code: {0}, Message: {1}", code, message);
}

LocalAdMediation::LocalAdMediation() : StandIn("Ads") {}

LocalAdMediation::~LocalAdMediation() {
    if (_overlay) _overlay->Destroy();
}

void LocalAdMediation::SetHasUserConsent(bool hasConsent) {
    Journal("consent", hasConsent);
}

void LocalAdMediation::SetIsAgeRestrictedUser(bool isAgeRestricted) {
    Journal("age restricted", isAgeRestricted);
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    Journal("do not sell", doNotSell);
}

void LocalAdMediation::SetSdkKey(std::string key) {
    // Only whether one was given: a key is a secret.
    _hasSdkKey = !key.empty();
    Journal("key", _hasSdkKey ? "given" : "empty");
}

void LocalAdMediation::InitializeSdk() {
    Journal("initialize");
    // Starting needs no network; only loads do.
    Schedule::NextFrame(Bind([this] {
        _isInitialized = true;
        _onSdkInitialized.Invoke(AdSdkConfiguration{});
    }));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _loaded.contains({format, adUnitId});
}

AdInfo LocalAdMediation::Info(AdFormat format, const std::string& adUnitId) const {
    return {adUnitId, std::string(kNetwork), format == AdFormat::Rewarded ? "REWARDED" : "INTER", 0.002};
}

void LocalAdMediation::Emit(AdFormat format, AdEvent event) const {
    _events[Index(format)].Invoke(event);
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Journal("load", Given(format, adUnitId));
    if (!_loading.insert({format, adUnitId}).second) return;
    Answer(Bind([this, format, adUnitId] {
               Schedule::AfterRealtime(
                   kLoadSeconds, Bind([this, format, adUnitId] {
                       _loading.erase({format, adUnitId});
                       _loaded.insert({format, adUnitId});
                       Emit(format,
                            {.kind = AdEventKind::Loaded, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
                   }));
           }),
           Bind([this, format, adUnitId](const std::string& reason) {
               _loading.erase({format, adUnitId});
               Emit(format, {.kind = AdEventKind::LoadFailed,
                             .adUnitId = adUnitId,
                             .error = {IsOffline() ? "NoNetwork" : "NoFill", reason}});
           }));
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    Journal("show", Given(format, adUnitId));
    if (_showing || !IsReady(format, adUnitId)) {
        return Emit(format, {.kind = AdEventKind::DisplayFailed,
                             .adUnitId = adUnitId,
                             .info = Info(format, adUnitId),
                             .error = {"AdNotReady", _showing ? "another ad is on screen" : "nothing is loaded"}});
    }
    _loaded.erase({format, adUnitId});
    const bool isRewarded = format == AdFormat::Rewarded;
    _showing = OnScreen{format, adUnitId, isRewarded ? kRewardedSeconds : kInterstitialSeconds, isRewarded};
    Node& overlay = Instantiate("Hosted/TestAd");
    overlay.KeepAcrossScenes();
    overlay.Require<Label>("Kind").SetText(isRewarded ? "Rewarded video (simulated)" : "Interstitial (simulated)");
    overlay.Require<Button>("Close").SetOnClick(Bind(&LocalAdMediation::Skip));
    _overlay = overlay;
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    const std::string key(EnumName(format));
    state.Set(key, (state.Find(key) ? state.At(key).AsInt() : 0) + 1);
    SaveState(state);
    Emit(format, {.kind = AdEventKind::Displayed, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
    Emit(format, {.kind = AdEventKind::RevenuePaid, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
    if (Cancels()) return Close();
    Tick();
}

void LocalAdMediation::Tick() {
    if (!_showing || !_overlay) return;
    Label& countdown = _overlay->Require<Label>("Countdown");
    if (_showing->secondsLeft <= 0) return Finish();
    countdown.SetText(std::to_string(_showing->secondsLeft));
    --_showing->secondsLeft;
    _tick = Schedule::AfterRealtime(1, Bind(&LocalAdMediation::Tick));
}

void LocalAdMediation::Finish() {
    _tick.Cancel();
    _showing->secondsLeft = 0;
    if (_overlay) {
        _overlay->Require<Label>("Countdown").SetText("");
        _overlay->Require<Label>("Close/Label").SetText("Close");
    }
    if (_showing->isRewarded) {
        // Only once: a second Finish finds the reward given.
        _showing->isRewarded = false;
        Emit(AdFormat::Rewarded, {.kind = AdEventKind::ReceivedReward,
                                  .adUnitId = _showing->adUnitId,
                                  .info = Info(AdFormat::Rewarded, _showing->adUnitId),
                                  .reward = {"Reward", 1}});
    }
}

void LocalAdMediation::Close() {
    _tick.Cancel();
    if (_overlay) _overlay->Destroy();
    _overlay = nullptr;
    const OnScreen closed = *std::exchange(_showing, std::nullopt);
    Journal("closed", Given(closed.format, closed.adUnitId));
    Emit(closed.format,
         {.kind = AdEventKind::Hidden, .adUnitId = closed.adUnitId, .info = Info(closed.format, closed.adUnitId)});
}

std::optional<AdFormat> LocalAdMediation::Showing() const {
    return _showing ? std::optional(_showing->format) : std::nullopt;
}

Node* LocalAdMediation::Overlay() const {
    return _overlay.Get();
}

bool LocalAdMediation::Watch() {
    if (!_showing) return false;
    Finish();
    Close();
    return true;
}

bool LocalAdMediation::Skip() {
    if (!_showing) return false;
    Close();
    return true;
}

void LocalAdMediation::ShowMediationDebugger() {
    Journal("debugger");
}

}  // namespace Platform
