// The AppsFlyer attribution service, with its ad-revenue module, and its local stand-in. It tells the game how the
// player came to install it (the conversion data) and makes invite links. It calls the game back through a receiver
// object, each time with one JSON or plain text.
#pragma once

#include "platform/hosted/analytics_service.h"

namespace Platform {

// The game's callbacks; each takes one text. They do nothing once their owner has died.
struct AppsFlyerReceiver {
    Fn<void(const std::string& conversionData)> onConversionDataSuccess;
    Fn<void(const std::string& error)> onConversionDataFail;
    Fn<void(const std::string& attributionData)> onAppOpenAttribution;
    Fn<void(const std::string& error)> onAppOpenAttributionFailure;
    Fn<void(const std::string& link)> onInviteLinkGenerated;
    Fn<void(const std::string& error)> onInviteLinkGeneratedFailure;
    Fn<void(const std::string& link)> onOpenStoreLinkGenerated;
};

using AppsFlyerTexts = std::vector<std::pair<std::string, std::string>>;

struct AppsFlyerAdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double eventRevenue = 0;
    std::string revenueCurrency;
    AppsFlyerTexts additionalParameters;
};

class IAppsFlyer {
public:
    // The mediation network that the game's ads come through.
    static constexpr std::string_view kMediationApplovinMax = "ApplovinMax";

    virtual ~IAppsFlyer() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    // The service's answers to its own requests, with their status codes.
    virtual void OnRequestResponse(Fn<void(int statusCode)> listener) = 0;
    virtual void OnInAppResponse(Fn<void(int statusCode)> listener) = 0;
    // The receiver hears of the conversion data when `isConversionDataWanted`.
    virtual void InitSDK(const std::string& devKey, const std::string& appId, const AppsFlyerReceiver& receiver,
                         bool isConversionDataWanted) = 0;
    virtual void WaitForATTUserAuthorization(int timeoutSeconds) = 0;
    virtual void StartSDK() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // The service's id of this install: the empty text until its first start on this device.
    virtual std::string GetAppsFlyerId() const = 0;
    virtual void SetAppInviteOneLinkID(const std::string& oneLinkId) = 0;
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void SendEvent(const std::string& name, const AppsFlyerTexts& values) = 0;
    // Stopped, it records nothing until resumed.
    virtual void StopSDK(bool isStopped) = 0;
    // The link, or the failure, reaches the receiver on a later frame.
    virtual void GenerateUserInviteLink(const AppsFlyerTexts& parameters, const AppsFlyerReceiver& receiver) = 0;
    // Throws when the service refuses the token.
    virtual void UpdateServerUninstallToken(const std::vector<uint8_t>& token) = 0;

    // The service's own log of what the game heard from it.
    virtual void AFLog(const std::string& methodName, const std::string& text) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool isDebug) = 0;
    virtual void LogAdRevenue(const AppsFlyerAdRevenue& revenue) = 0;
};

// The install id is made at the first start and kept in hosted/AppsFlyer.json. The conversion data is
// {"af_status":"Organic","is_first_launch":...}, true only at the first start of the device, unless a test has
// scripted other data or an install through an invite link. Invite links lie under the reserved domain ".invalid",
// so that none can ever be followed. Failing, conversion data and invite links fail.
class LocalAppsFlyer final : public LocalAnalyticsService, public IAppsFlyer {
public:
    LocalAppsFlyer() : LocalAnalyticsService("AppsFlyer") {}

    void SetIsDebug(bool isDebug) override;
    void OnRequestResponse(Fn<void(int)> listener) override;
    void OnInAppResponse(Fn<void(int)> listener) override;
    void InitSDK(const std::string& devKey, const std::string& appId, const AppsFlyerReceiver& receiver,
                 bool isConversionDataWanted) override;
    void WaitForATTUserAuthorization(int timeoutSeconds) override;
    void StartSDK() override;
    void SetCustomerUserId(const std::string& id) override;
    std::string GetAppsFlyerId() const override;
    void SetAppInviteOneLinkID(const std::string& oneLinkId) override;
    void SetMinTimeBetweenSessions(int seconds) override;
    void SendEvent(const std::string& name, const AppsFlyerTexts& values) override;
    void StopSDK(bool isStopped) override;
    void GenerateUserInviteLink(const AppsFlyerTexts& parameters, const AppsFlyerReceiver& receiver) override;
    void UpdateServerUninstallToken(const std::vector<uint8_t>& token) override;
    void AFLog(const std::string& methodName, const std::string& text) override;
    void StartAdRevenue() override;
    void SetAdRevenueDebug(bool isDebug) override;
    void LogAdRevenue(const AppsFlyerAdRevenue& revenue) override;

    // The conversion data of the next start, even after a restart, as the service would send it; null goes back to
    // the organic answer.
    void ScriptConversionData(const Json& data);
    // The next start is an install through this invite link: its parameters become the conversion data.
    void ScriptInstallThrough(const std::string& inviteLink);
    // Delivers conversion data again, as the service does when the app comes back from the background.
    void DeliverConversionData();
    // Opens the app through a link, as a person tapping it would.
    void OpenThrough(const std::string& link);
    bool IsStopped() const { return _isStopped; }

private:
    Json State() const;
    void Record(std::string_view what, Json given);
    void Respond(int statusCode);

    std::string _appId;
    std::string _oneLinkId;
    AppsFlyerReceiver _receiver;
    bool _isConversionDataWanted = false;
    Fn<void(int)> _onRequestResponse;
    Fn<void(int)> _onInAppResponse;
    Json _conversionData;
    bool _isStopped = false;
};

// The parameters of an invite link, in order; empty for a text that is no such link.
AppsFlyerTexts InviteLinkParameters(const std::string& link);

}  // namespace Platform
