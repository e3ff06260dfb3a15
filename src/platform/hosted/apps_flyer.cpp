/*
 * Simulates the attribution service: calls and settings go to a journal, and replies reach the
 * game's listeners and receiver through Answer. InitSDK stores the receiver, and StartSDK then
 * makes the install id, counts the launch and picks the conversion data, so InitSDK has to come
 * first. Events and ad revenue pass through Record, which StopSDK shuts off. The links that
 * GenerateUserInviteLink builds are read back by InviteLinkParameters, on which
 * ScriptInstallThrough and OpenThrough rely. The saved state carries the install id, the launch
 * count and scripted data from run to run; the other settings live in members and start afresh.
 */
#include "platform/hosted/apps_flyer.h"

#include "platform/net/http.h"
#include "platform/runtime/random.h"

namespace Platform {
namespace {

// Shared by the code that builds links and the code that reads them; changed in one place only,
// links would no longer be recognised.
constexpr std::string_view kInviteHost = ".onelink.invalid/";

Json TextsJson(const AppsFlyerTexts& texts) {
    Json object = Json::Object();
    for (const auto& [key, value] : texts) object.Set(key, value);
    return object;
}

// Undoes query escaping in one pass: "a%26b+c" becomes "a&b c". A decoded character is not looked
// at again, so "%2B" ends as a plus sign and not as a space.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex(text.substr(i + 1, 2));
            char* end = nullptr;
            const long code = std::strtol(hex.c_str(), &end, 16);
            // Both characters must be hex digits. In "%4z" the parse stops after one, so the
            // percent sign stays as plain text; the same goes for one too near the end, as in
            // "100%".
            if (end == hex.c_str() + 2) {
                plain += static_cast<char>(code);
                // Together with the loop's own step this passes over all three characters of the
                // escape.
                i += 2;
                continue;
            }
        }
        plain += text[i] == '+' ? ' ' : text[i];
    }
    return plain;
}

}  // namespace

AppsFlyerTexts InviteLinkParameters(const std::string& link) {
    const size_t host = link.find(kInviteHost);
    const size_t query = link.find('?');
    // The host must come before the first question mark, so a link that merely mentions the invite
    // host inside a parameter is turned down.
    if (!link.starts_with("https://") || host == std::string::npos || query == std::string::npos || query < host) {
        return {};
    }
    AppsFlyerTexts parameters;
    std::string_view rest = std::string_view(link).substr(query + 1);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const size_t equals = pair.find('=');
        // A piece without an equals sign is dropped. Only the first one splits, so "a=b=c" gives
        // the key "a" and the value "b=c". Unescaping comes after the splitting, which keeps an
        // escaped "&" or "=" inside its text.
        if (equals != std::string_view::npos) {
            parameters.emplace_back(Unescape(pair.substr(0, equals)), Unescape(pair.substr(equals + 1)));
        }
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    }
    return parameters;
}

// Before anything has been saved this gives an empty object, so callers can look up and set keys
// without checking first.
Json LocalAppsFlyer::State() const {
    Json state = LoadState();
    return state.IsObject() ? state : Json::Object();
}

void LocalAppsFlyer::Record(std::string_view what, Json given) {
    // Stopped for want of consent, the service records nothing at all.
    if (_isStopped) return;
    Send(what, std::move(given));
}

void LocalAppsFlyer::Respond(int statusCode) {
    Answer(Bind([this, statusCode] { _onRequestResponse(statusCode); }), Bind([](const std::string&) {}));
}

void LocalAppsFlyer::SetIsDebug(bool isDebug) {
    Journal("debug", Json(isDebug));
}

void LocalAppsFlyer::OnRequestResponse(Fn<void(int)> listener) {
    _onRequestResponse = std::move(listener);
}

void LocalAppsFlyer::OnInAppResponse(Fn<void(int)> listener) {
    _onInAppResponse = std::move(listener);
}

void LocalAppsFlyer::InitSDK(const std::string& devKey, const std::string& appId, const AppsFlyerReceiver& receiver,
                             bool isConversionDataWanted) {
    _appId = appId;
    _receiver = receiver;
    _isConversionDataWanted = isConversionDataWanted;
    Json given = Json::Object();
    // Only whether a key was given is journaled, not the key itself.
    given.Set("hasDevKey", !devKey.empty());
    given.Set("appId", appId);
    given.Set("conversionData", isConversionDataWanted);
    Journal("init", std::move(given));
}

void LocalAppsFlyer::WaitForATTUserAuthorization(int timeoutSeconds) {
    Journal("wait for tracking authorization", Json(timeoutSeconds));
}

void LocalAppsFlyer::StartSDK() {
    Json state = State();
    // Has to be read before the id is set below, since a missing id is the only sign of a first
    // launch. On a fresh state the id is made and the count goes from 0 to 1; the next start keeps
    // the id and counts 2.
    const bool isFirstLaunch = !state.Find("installId");
    if (isFirstLaunch) state.Set("installId", NewGuid());
    state.Set("launches", (state.Find("launches") ? state.At("launches").AsInt() : 0) + 1);
    SaveState(state);
    Journal("start", Json(state.At("installId").AsString()));
    Respond(200);
    if (!_isConversionDataWanted) return;
    Json data;
    if (Json* scripted = state.Find("scriptedConversionData")) {
        // Scripted data serves one start. It is moved out before Remove, because the pointer leads
        // into the state that Remove changes, and the second save keeps the next start from
        // finding it again.
        data = std::exchange(*scripted, Json());
        state.Remove("scriptedConversionData");
        SaveState(state);
    }
    // Reached with null when nothing was scripted, or when null itself was scripted; both give the
    // organic answer.
    if (data.IsNull()) {
        data = Json::Object();
        data.Set("af_status", "Organic");
        data.Set("is_first_launch", isFirstLaunch);
    }
    _conversionData = data;
    DeliverConversionData();
}

void LocalAppsFlyer::DeliverConversionData() {
    // Null until a StartSDK that wanted conversion data has run, so an earlier call does nothing.
    // Later calls repeat the same data, "is_first_launch" included, until another start replaces
    // it.
    if (_conversionData.IsNull()) return;
    Answer(Bind([this] {
               Journal("conversion data", _conversionData);
               _receiver.onConversionDataSuccess(_conversionData.Dump());
           }),
           Bind([this](const std::string& reason) { _receiver.onConversionDataFail(reason); }));
}

void LocalAppsFlyer::ScriptInstallThrough(const std::string& inviteLink) {
    Json data = Json::Object();
    data.Set("af_status", "Non-organic");
    data.Set("media_source", "af_app_invites");
    data.Set("is_first_launch", true);
    // The link's parameters go in last, so one named "media_source" takes the place of the value
    // above. A text that is no invite link adds nothing, and the three fixed values are scripted
    // alone.
    for (const auto& [key, value] : InviteLinkParameters(inviteLink)) data.Set(key, value);
    ScriptConversionData(data);
}

// Saved at once rather than held in a member, so it outlives a restart. Scripting again before the
// next start replaces what was there.
void LocalAppsFlyer::ScriptConversionData(const Json& data) {
    Json state = State();
    state.Set("scriptedConversionData", data);
    SaveState(state);
}

void LocalAppsFlyer::OpenThrough(const std::string& link) {
    Answer(Bind([this, link] {
               const AppsFlyerTexts parameters = InviteLinkParameters(link);
               // The list is empty for a foreign link and also for an invite link with no
               // parameters, so both are answered as failures.
               if (parameters.empty()) return _receiver.onAppOpenAttributionFailure("The link is no invite link");
               Json data = TextsJson(parameters);
               data.Set("link", link);
               Journal("app open attribution", data);
               _receiver.onAppOpenAttribution(data.Dump());
           }),
           Bind([this](const std::string& reason) { _receiver.onAppOpenAttributionFailure(reason); }));
}

void LocalAppsFlyer::SetCustomerUserId(const std::string& id) {
    Journal("customer user id", Json(id));
}

// Reads the saved state and not a member, so an id from an earlier run is there even before
// StartSDK is called in this one.
std::string LocalAppsFlyer::GetAppsFlyerId() const {
    const Json state = State();
    const Json* id = state.Find("installId");
    return id && id->IsString() ? id->AsString() : std::string();
}

void LocalAppsFlyer::SetAppInviteOneLinkID(const std::string& oneLinkId) {
    _oneLinkId = oneLinkId;
    Journal("invite link template", Json(oneLinkId));
}

void LocalAppsFlyer::SetMinTimeBetweenSessions(int seconds) {
    Journal("time between sessions", Json(seconds));
}

void LocalAppsFlyer::SendEvent(const std::string& name, const AppsFlyerTexts& values) {
    // Record would drop the event by itself; returning here also holds back the 200 that the
    // listener would otherwise hear.
    if (_isStopped) return;
    Json given = Json::Object();
    given.Set("name", name);
    given.Set("parameters", TextsJson(values));
    Record("event", std::move(given));
    Answer(Bind([this] { _onInAppResponse(200); }), Bind([](const std::string&) {}));
}

void LocalAppsFlyer::StopSDK(bool isStopped) {
    _isStopped = isStopped;
    Journal(isStopped ? "stop" : "resume");
}

void LocalAppsFlyer::GenerateUserInviteLink(const AppsFlyerTexts& parameters, const AppsFlyerReceiver& receiver) {
    Journal("generate invite link", TextsJson(parameters));
    // The parameters and the receiver are captured by copy, because the answer comes on a later
    // frame, when the caller's own may be gone. The app id and the template id are read only then,
    // from the members.
    Answer(Bind([this, parameters, receiver] {
               std::string link = "https://" + (_appId.empty() ? std::string("tidewater") : Http::Escape(_appId)) +
                                  std::string(kInviteHost) + Http::Escape(_oneLinkId) + "?";
               // Keys and values are escaped one by one, so that the "&" and "=" added here stay
               // the only separators and InviteLinkParameters finds the same pairs in the same
               // order.
               for (size_t i = 0; i < parameters.size(); ++i) {
                   if (i > 0) link += "&";
                   link += Http::Escape(parameters[i].first) + "=" + Http::Escape(parameters[i].second);
               }
               receiver.onInviteLinkGenerated(link);
           }),
           Bind([receiver](const std::string& reason) { receiver.onInviteLinkGeneratedFailure(reason); }));
}

void LocalAppsFlyer::UpdateServerUninstallToken(const std::vector<uint8_t>& token) {
    // Thrown straight to the caller rather than sent through Answer, and before the journal entry,
    // so a refused token leaves no trace there. An accepted one is journaled by its size alone.
    if (GetMode() == Mode::Failing) throw std::runtime_error("The uninstall registration failed (simulated)");
    Journal("uninstall token", Json(token.size()));
}

void LocalAppsFlyer::AFLog(const std::string& methodName, const std::string& text) {
    Json given = Json::Object();
    given.Set("method", methodName);
    given.Set("text", text);
    Journal("log", std::move(given));
}

void LocalAppsFlyer::StartAdRevenue() {
    Journal("ad revenue start");
}

void LocalAppsFlyer::SetAdRevenueDebug(bool isDebug) {
    Journal("ad revenue debug", Json(isDebug));
}

// Goes through Record, so nothing is kept while stopped. Unlike SendEvent, it brings no response
// to a listener.
void LocalAppsFlyer::LogAdRevenue(const AppsFlyerAdRevenue& revenue) {
    Json given = Json::Object();
    given.Set("monetizationNetwork", revenue.monetizationNetwork);
    given.Set("mediationNetwork", revenue.mediationNetwork);
    given.Set("eventRevenue", revenue.eventRevenue);
    given.Set("revenueCurrency", revenue.revenueCurrency);
    given.Set("parameters", TextsJson(revenue.additionalParameters));
    Record("ad revenue", std::move(given));
}

}  // namespace Platform
