// The object that the attribution service calls back: with how this install came about (the conversion data), with
// the attribution of a link the app was opened through, and with the invite links it was asked to make.
#pragma once

#include <optional>

#include "core/logger.h"
#include "platform/hosted/apps_flyer.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

class AppsFlyerObject final : public Object {
public:
    explicit AppsFlyerObject(IAppsFlyer& service) : _service(service) {}

    void StartSdk(const std::string& devKey, const std::string& appId, bool isDebug, bool getConversionData);
    // Does nothing with an empty token; the token never reaches the log.
    void RegisterUninstall(const std::string& deviceToken);

    // The receiver to hand the service, which calls the methods below.
    AppsFlyerReceiver Receiver();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);

    // Every report of conversion data, as a JSON object.
    const ISignal<const Json&>& OnConversionDataSuccess() const { return _onConversionDataSuccess; }
    // Called once with the next invite link, or with the empty text when none could be made, and then cleared.
    Fn<void(const std::string&)> OnInviteLinkGenerated;

private:
    // None when the text is no JSON object; that is logged.
    std::optional<Json> Parse(const std::string& text) const;
    void LogEntries(std::string_view title, const Json& data) const;

    IAppsFlyer& _service;
    Signal<const Json&> _onConversionDataSuccess;
    ConsoleOutDebugLogUtil _debugLogUtil{"AppsFlyerObject"};
};

}  // namespace Tidewater
