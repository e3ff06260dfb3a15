/*
 * Opens the share sheet for a text or an image and hands the result to the caller's action. Each
 * share first stores its action and event name, then opens the sheet; the answer comes to
 * NativeShareIosCallback, from a timer on Android and from the sheet elsewhere. Until Init has
 * run, the download link is empty and opened pages are not logged.
 */
#include "services/social/social_controller.h"

#include "config/remote/remote_config_data.h"
#include "core/analytics/analytics.h"
#include "platform/device/device.h"
#include "platform/hosted/share_sheet.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace Tidewater {

SocialSettingsData SocialSettingsData::Load() {
    return LoadSettings<SocialSettingsData>("SocialSettings");
}

SocialController::SocialController(IShareSheet& shareSheet, SocialSettingsData settings)
    : _shareSheet(shareSheet), _settings(std::move(settings)) {}

void SocialController::Init(IAnalyticsManager& analyticsManager, const IRemoteConfigData& remoteData) {
    // Only the addresses are kept, so both objects must outlive their use here.
    _analyticsManager = &analyticsManager;
    _remoteData = &remoteData;
}

std::string SocialController::AppDownloadLink() const {
    return _remoteData ? _remoteData->GetData(RemoteConfigDataCustomKey::AppDownloadLink).Value : "";
}

void SocialController::Share(const std::string& text, Fn<void(bool)> shareResultAction, const std::string& shareEvent) {
    _shareResultAction = std::move(shareResultAction);
    _shareEvent = shareEvent;
    // The text "abc" goes out as "#", the product name, a space, a line break and "abc"; the empty
    // path means that no file is attached.
    OpenShareSheet(Format("#{0} \n{1}", Device::kProductName, text), "", "text/plain");
}

void SocialController::ShareImage(const std::string& fileName, Fn<void(bool)> shareResultAction,
                                  const std::string& shareEvent) {
    _shareResultAction = std::move(shareResultAction);
    _shareEvent = shareEvent;
    OpenShareSheet("#" + std::string(Device::kProductName), ProfileFiles::PathOf(fileName).string(), "image/png");
}

void SocialController::ShareInviteFriends(Fn<void(bool)> shareResultAction) {
    Share(AppDownloadLink(), std::move(shareResultAction), "ShareInviteFriends");
}

void SocialController::OpenShareSheet(std::string text, std::string filePath, std::string contentType) {
    _shareSheet.Share({std::move(text), std::move(filePath), std::move(contentType)});
    if (Device::IsAndroid()) {
        // The wait is bound to no particular share: when it ends, it answers whichever action is
        // stored then.
        Schedule::After(kAndroidShareAnswerSeconds, Bind([this] { NativeShareIosCallback("true"); }));
    } else {
        _shareSheet.AwaitAnswer(Bind([this](bool shared) { NativeShareIosCallback(shared ? "true" : "false"); }));
    }
}

void SocialController::NativeShareIosCallback(const std::string& share) {
    Log::Info(Format("{0} NativeShareIosCallback: {1}", Device::kProductName, share));
    // Emptying the member first means a second answer finds no action to call. The event name is
    // cleared only after the action, which can still read it through ShareEvent.
    const Fn<void(bool)> action = std::exchange(_shareResultAction, {});
    if (action.IsSet()) action(share == "true");
    _shareEvent.clear();
}

void SocialController::OpenFacebookGroup() {
    OpenPage(_settings.FacebookGroupUrl, "OpenFacebookGroup");
}

void SocialController::OpenDiscord() {
    OpenPage(_settings.DiscordInviteUrl, "OpenDiscord");
}

void SocialController::OpenPage(const std::string& url, std::string_view eventName) {
    Device::OpenUrl(url);
    if (_analyticsManager) _analyticsManager->LogAppEvent(std::string(eventName));
}

}  // namespace Tidewater
