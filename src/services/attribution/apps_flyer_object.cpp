/*
 * Configures and starts the attribution SDK and receives its answers. StartSdk hands the service a
 * receiver whose callbacks lead back into the on... methods. Those log the raw text first, then
 * parse it where JSON is expected. A readable conversion report goes out through a signal, an
 * invite link through a one-time callback, and the remaining answers end in the log.
 */
#include "services/attribution/apps_flyer_object.h"

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

constexpr int kTrackingAuthorizationSeconds = 60;

}  // namespace

void AppsFlyerObject::StartSdk(const std::string& devKey, const std::string& appId, bool isDebug,
                               bool getConversionData) {
    // The order matters: debug mode and the response handlers are set before InitSDK so that they
    // cover the start as well, and StartSDK comes last because it begins the reporting.
    _service.SetIsDebug(isDebug);
    _service.OnRequestResponse(Bind([this](int statusCode) {
        _service.AFLog("AppsFlyerOnRequestResponse", Format(" status code {0}", statusCode));
        _debugLogUtil.Log(Format("AppsFlyerOnRequestResponse status code: {0}", statusCode));
    }));
    // Answers to in-app events are logged as "OnRequestResponse", those to the SDK's other
    // requests as "AppsFlyerOnRequestResponse"; the prefix tells them apart in a log.
    _service.OnInAppResponse(Bind([this](int statusCode) {
        _service.AFLog("OnRequestResponse", Format(" status code {0}", statusCode));
        _debugLogUtil.Log(Format("OnRequestResponse status code: {0}", statusCode));
    }));
    _service.InitSDK(devKey, appId, Receiver(), getConversionData);
    // Must precede StartSDK: on iOS the SDK then holds back its first report until the player
    // answers the tracking prompt or 60 seconds have passed.
    _service.WaitForATTUserAuthorization(kTrackingAuthorizationSeconds);
    _service.StartSDK();
}

void AppsFlyerObject::RegisterUninstall(const std::string& deviceToken) {
    if (deviceToken.empty()) return;
    // An exception from the service ends here as a logged error, so the caller does not learn of
    // the failure.
    try {
        _service.UpdateServerUninstallToken(std::vector<uint8_t>(deviceToken.begin(), deviceToken.end()));
    } catch (const std::exception& error) {
        _debugLogUtil.LogError(
            Format("RegisterUninstall failed for a token of {0} characters: {1}", deviceToken.size(), error.what()));
    }
}

AppsFlyerReceiver AppsFlyerObject::Receiver() {
    // Each callback is bound to this object, which therefore has to live as long as answers are
    // wanted.
    return {
        .onConversionDataSuccess = Bind(&AppsFlyerObject::onConversionDataSuccess),
        .onConversionDataFail = Bind(&AppsFlyerObject::onConversionDataFail),
        .onAppOpenAttribution = Bind(&AppsFlyerObject::onAppOpenAttribution),
        .onAppOpenAttributionFailure = Bind(&AppsFlyerObject::onAppOpenAttributionFailure),
        .onInviteLinkGenerated = Bind(&AppsFlyerObject::onInviteLinkGenerated),
        .onInviteLinkGeneratedFailure = Bind(&AppsFlyerObject::onInviteLinkGeneratedFailure),
        .onOpenStoreLinkGenerated = Bind(&AppsFlyerObject::onOpenStoreLinkGenerated),
    };
}

std::optional<Json> AppsFlyerObject::Parse(const std::string& text) const {
    try {
        Json data = Json::Parse(text);
        // Valid JSON is not enough, since the callers walk the members of an object: [1] parses
        // but is turned down here, while a text cut off in the middle throws and lands in the
        // catch below. Only the first 200 characters of a turned-down answer are logged.
        if (data.IsObject()) return data;
        _debugLogUtil.LogError("The service's answer is no object: " + text.substr(0, 200));
    } catch (const JsonError& error) {
        _debugLogUtil.LogError(Format("The service's answer cannot be read: {0}", error.what()));
    }
    return std::nullopt;
}

void AppsFlyerObject::LogEntries(std::string_view title, const Json& data) const {
    std::string text(title);
    for (const auto& [key, value] : data.Members()) {
        // Strings are appended without their JSON quotes; numbers, flags and nested values are
        // dumped as JSON.
        text += "\n" + key + " -> " + (value.IsString() ? value.AsString() : value.Dump());
    }
    _debugLogUtil.Log(text);
}

void AppsFlyerObject::onConversionDataSuccess(const std::string& conversionData) {
    _service.AFLog("onConversionDataSuccess", conversionData);
    // An unreadable report is no report: it must not stand, empty, as the install's first conversion data for good.
    const std::optional<Json> data = Parse(conversionData);
    if (!data) return;
    LogEntries("onConversionDataSuccess: ", *data);
    // Subscribers get a reference to a local object, so one that needs the data after the call has
    // to copy it.
    _onConversionDataSuccess.Invoke(*data);
}

void AppsFlyerObject::onConversionDataFail(const std::string& error) {
    _service.AFLog("onConversionDataFail", error);
    _debugLogUtil.LogError("onConversionDataFail -> " + error);
}

void AppsFlyerObject::onAppOpenAttribution(const std::string& attributionData) {
    _service.AFLog("onAppOpenAttribution", attributionData);
    // Attribution of an opened link is only logged; no signal carries it further.
    if (const std::optional<Json> data = Parse(attributionData)) LogEntries("onAppOpenAttribution: ", *data);
}

void AppsFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
    _service.AFLog("onAppOpenAttributionFailure", error);
    _debugLogUtil.LogError("onAppOpenAttributionFailure -> " + error);
}

void AppsFlyerObject::onInviteLinkGenerated(const std::string& link) {
    _service.AFLog("onInviteLinkGenerated", link);
    _debugLogUtil.Log("onInviteLinkGenerated -> " + link);
    // The callback is taken out of the field before it runs, so it can set a new one for the next
    // link without that being wiped afterwards.
    std::exchange(OnInviteLinkGenerated, {})(link);
}

void AppsFlyerObject::onInviteLinkGeneratedFailure(const std::string& error) {
    _service.AFLog("onInviteLinkGeneratedFailure", error);
    _debugLogUtil.LogError("onInviteLinkGeneratedFailure -> " + error);
    // The same callback serves success and failure, and the empty text is how it tells them apart.
    // It is used up here too, so a retry has to set it again.
    std::exchange(OnInviteLinkGenerated, {})("");
}

void AppsFlyerObject::onOpenStoreLinkGenerated(const std::string& link) {
    _service.AFLog("onOpenStoreLinkGenerated", link);
    _debugLogUtil.Log("onOpenStoreLinkGenerated -> " + link);
}

}  // namespace Tidewater
