/*
 * Plays an ad network without one: loads are answered after a delay or fail by the current mode,
 * and an ad is an overlay with a countdown. A unit goes from _loading to _loaded to _showing, and
 * the game hears of it through the signal for its format. Show puts the ad up and starts Tick,
 * which counts down to Finish; Finish gives the reward but leaves the overlay, and Close removes
 * it and reports the ad hidden. Only one ad can be on screen at a time. An optional debugger
 * screen shows this state as text.
 */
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

// An unset value is kept apart from "no", so the debugger shows whether the game has passed on the
// player's choice at all.
std::string YesNo(const std::optional<bool>& value) {
    return value ? (*value ? "yes" : "no") : "not told";
}

std::string ModeText(StandIn::Mode mode) {
    switch (mode) {
        case StandIn::Mode::Working: return "working";
        case StandIn::Mode::Failing: return "every load fails";
        case StandIn::Mode::Cancelling: return "every ad is closed at once";
        case StandIn::Mode::Stalled: return "stalled";
        case StandIn::Mode::Offline: return "offline";
    }
    return "";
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
    // Both screens are kept across scenes, so a change of scene does not remove them; they are
    // taken down with their owner.
    if (_overlay) _overlay->Destroy();
    if (_debugger) _debugger->Destroy();
}

void LocalAdMediation::SetHasUserConsent(bool hasConsent) {
    Journal("consent", hasConsent);
    _hasUserConsent = hasConsent;
}

void LocalAdMediation::SetIsAgeRestrictedUser(bool isAgeRestricted) {
    Journal("age restricted", isAgeRestricted);
    _isAgeRestricted = isAgeRestricted;
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    Journal("do not sell", doNotSell);
    _doNotSell = doNotSell;
}

void LocalAdMediation::SetSdkKey(std::string key) {
    // Only whether one was given: a key is a secret.
    _hasSdkKey = !key.empty();
    Journal("key", _hasSdkKey ? "given" : "empty");
}

// Answers on the next frame, so a handler that subscribes right after the call still hears of it.
// The flag is set before the signal, and handlers therefore find the network started.
void LocalAdMediation::InitializeSdk() {
    Journal("initialize");
    // Starting needs no network; only loads do.
    Schedule::NextFrame(Bind([this] {
        _isInitialized = true;
        _onSdkInitialized.Invoke(AdSdkConfiguration{});
    }));
}

// True from the end of a load until Show uses the ad up, so another showing needs another load.
bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _loaded.contains({format, adUnitId});
}

AdInfo LocalAdMediation::Info(AdFormat format, const std::string& adUnitId) const {
    return {adUnitId, std::string(kNetwork), format == AdFormat::Rewarded ? "REWARDED" : "INTER", 0.002};
}

void LocalAdMediation::Emit(AdFormat format, AdEvent event) {
    // Comes before the handlers, so that the debugger already shows what led to this event when
    // they run.
    RefreshDebugger();
    _events[Index(format)].Invoke(event);
}

// Ends in one Loaded or LoadFailed event, later and not within this call, unless the same unit is
// already loading. Loading a unit that is already loaded runs again, but the set holds it once, so
// two loads still allow only one showing.
void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Journal("load", Given(format, adUnitId));
    // Kept in the order of the first requests, without repeats, for the debugger's list.
    if (std::ranges::find(_units, std::pair(format, adUnitId)) == _units.end()) _units.emplace_back(format, adUnitId);
    // The insertion fails when this unit is already on its way; the load under way then answers
    // for both requests.
    if (!_loading.insert({format, adUnitId}).second) return;
    RefreshDebugger();
    Answer(Bind([this, format, adUnitId] {
               Schedule::AfterRealtime(
                   kLoadSeconds, Bind([this, format, adUnitId] {
                       // Moved from one set to the other before the event, so a handler of Loaded
                       // can call Show at once.
                       _loading.erase({format, adUnitId});
                       _loaded.insert({format, adUnitId});
                       Emit(format,
                            {.kind = AdEventKind::Loaded, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
                   }));
           }),
           Bind([this, format, adUnitId](const std::string& reason) {
               // Taken out first, so that a handler of LoadFailed can try again; otherwise its
               // Load would count as a repeat and return.
               _loading.erase({format, adUnitId});
               Emit(format, {.kind = AdEventKind::LoadFailed,
                             .adUnitId = adUnitId,
                             .error = {IsOffline() ? "NoNetwork" : "NoFill", reason}});
           }));
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    Journal("show", Given(format, adUnitId));
    // A refusal changes nothing else: the ad on screen goes on, and a loaded one stays loaded for
    // a later Show.
    if (_showing || !IsReady(format, adUnitId)) {
        return Emit(format, {.kind = AdEventKind::DisplayFailed,
                             .adUnitId = adUnitId,
                             .info = Info(format, adUnitId),
                             .error = {"AdNotReady", _showing ? "another ad is on screen" : "nothing is loaded"}});
    }
    // Showing uses the ad up, even if it is closed at once.
    _loaded.erase({format, adUnitId});
    const bool isRewarded = format == AdFormat::Rewarded;
    // The last value starts as the kind of ad and then serves as the reward still owed; Finish
    // clears it.
    _showing = OnScreen{format, adUnitId, isRewarded ? kRewardedSeconds : kInterstitialSeconds, isRewarded};
    Node& overlay = Instantiate("Hosted/TestAd");
    overlay.KeepAcrossScenes();
    overlay.Require<Label>("Kind").SetText(isRewarded ? "Rewarded video (simulated)" : "Interstitial (simulated)");
    overlay.Require<Label>("Status").SetText(isRewarded ? "The reward is given when the countdown ends"
                                                        : "The game goes on when the countdown ends");
    // The button works during the countdown too. Pressed early it closes the ad without a reward;
    // after Finish the reward has already been given.
    overlay.Require<Button>("Close").SetOnClick(Bind(&LocalAdMediation::Skip));
    _overlay = overlay;
    Json state = LoadState();
    // Nothing usable is saved before the first ad, so the counts start from an empty object.
    if (!state.IsObject()) state = Json::Object();
    const std::string key(EnumName(format));
    // A format without a count starts at 0, so its first ad saves 1.
    state.Set(key, (state.Find(key) ? state.At(key).AsInt() : 0) + 1);
    SaveState(state);
    Emit(format, {.kind = AdEventKind::Displayed, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
    Emit(format, {.kind = AdEventKind::RevenuePaid, .adUnitId = adUnitId, .info = Info(format, adUnitId)});
    // In this mode the ad is displayed and hidden within the same call, and no reward is given.
    if (Cancels()) return Close();
    Tick();
}

void LocalAdMediation::Tick() {
    // Show raises its events before the first Tick, and a handler may have closed the ad by then.
    if (!_showing || !_overlay) return;
    Label& countdown = _overlay->Require<Label>("Countdown");
    // With 3 seconds left the calls show 3, 2 and 1, a second apart, and the fourth comes here, 3
    // seconds after the first.
    if (_showing->secondsLeft <= 0) return Finish();
    countdown.SetText(std::to_string(_showing->secondsLeft));
    --_showing->secondsLeft;
    // The handle is kept so that Finish and Close can cancel a step that is still waiting.
    _tick = Schedule::AfterRealtime(1, Bind(&LocalAdMediation::Tick));
}

// Needs an ad on screen; Tick and Watch check that before they call. Watch may come in the middle
// of the countdown, so the waiting step is cancelled first.
void LocalAdMediation::Finish() {
    _tick.Cancel();
    _showing->secondsLeft = 0;
    if (_overlay) {
        _overlay->Require<Label>("Countdown").SetText("");
        _overlay->Require("Done").SetActive(true);
        // Reads isRewarded, which is cleared below, so the text has to be set before the reward is
        // given.
        _overlay->Require<Label>("Status").SetText(_showing->isRewarded ? "Reward earned: close to collect it"
                                                                        : "Ad over: close to go back");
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

// Needs an ad on screen, since the exchange below is dereferenced unchecked.
void LocalAdMediation::Close() {
    _tick.Cancel();
    if (_overlay) _overlay->Destroy();
    _overlay = nullptr;
    // Takes the ad out of _showing before Hidden is raised. A handler can then show the next
    // loaded ad right away, where Show would otherwise refuse because one is on screen. The copy
    // keeps the unit's name for the event.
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

// Skips the rest of the countdown but keeps the order of an ad watched to its end: the reward
// first if one is still owed, then Hidden. False when no ad is showing.
bool LocalAdMediation::Watch() {
    if (!_showing) return false;
    Finish();
    Close();
    return true;
}

// Raises Hidden without a reward of its own; one that Finish has already given stays given.
bool LocalAdMediation::Skip() {
    if (!_showing) return false;
    Close();
    return true;
}

void LocalAdMediation::ShowMediationDebugger() {
    Journal("debugger");
    // A second request refreshes the open screen and does not stack another on top.
    if (_debugger) return RefreshDebugger();
    Node& screen = Instantiate("Hosted/AdDebugger");
    screen.KeepAcrossScenes();
    screen.Require<Button>("Close").SetOnClick(Bind([this] { CloseDebugger(); }));
    _debugger = screen;
    RefreshDebugger();
}

Node* LocalAdMediation::Debugger() const {
    return _debugger.Get();
}

bool LocalAdMediation::CloseDebugger() {
    if (!_debugger) return false;
    _debugger->Destroy();
    _debugger = nullptr;
    return true;
}

// Does nothing while the screen is closed, so Load and Emit can call it without checking.
void LocalAdMediation::RefreshDebugger() {
    if (_debugger) _debugger->Require<Label>("Lines").SetText(DescribeState());
}

std::string LocalAdMediation::DescribeState() const {
    std::string text = Format("Network: {0}\nStarted: {1}\nSDK key: {2}\nMode: {3}\n\n", kNetwork,
                              _isInitialized ? "yes" : "no", _hasSdkKey ? "given" : "missing", ModeText(GetMode()));
    text += Format("Consent: {0}\nAge restricted: {1}\nDo not sell: {2}\n\n", YesNo(_hasUserConsent),
                   YesNo(_isAgeRestricted), YesNo(_doNotSell));
    if (_units.empty()) text += "No ad unit asked for yet\n";
    for (const auto& unit : _units) {
        // Tested before the two sets, because a unit can be loading or loaded again while its
        // previous ad is still on screen; "on screen" then wins.
        const bool isShown = _showing && _showing->format == unit.first && _showing->adUnitId == unit.second;
        const char* state = isShown                   ? "on screen"
                            : _loaded.contains(unit)  ? "loaded"
                            : _loading.contains(unit) ? "loading"
                                                      : "not loaded";
        text += Format("{0} {1}: {2}\n", unit.first == AdFormat::Rewarded ? "Rewarded" : "Interstitial", unit.second,
                       state);
    }
    // The counts come from the saved state that Show updates and not from memory; a format without
    // one reads as 0.
    const Json shown = LoadState();
    const auto count = [&shown](AdFormat format) {
        const std::string key(EnumName(format));
        return shown.IsObject() && shown.Find(key) ? shown.At(key).AsInt() : 0;
    };
    text += Format("\nShown on this device: {0} interstitial, {1} rewarded", count(AdFormat::Interstitial),
                   count(AdFormat::Rewarded));
    return text;
}

}  // namespace Platform
