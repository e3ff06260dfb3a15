// The phone's share sheet, as the rest of the game sees it, and the game's player group pages. The result says whether
// the player went through with a share; on Android the sheet never says, so after a second it counts as done.
#pragma once

#include <string>

#include "core/logger.h"
#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Platform {
class IShareSheet;
}

namespace Tidewater {

class IAnalyticsManager;
class IRemoteConfigData;

class ISocialController {
public:
    virtual ~ISocialController() = default;
    // The file lies in the profile.
    virtual void ShareImage(const std::string& fileName, Fn<void(bool)> shareResultAction,
                            const std::string& shareEvent) = 0;
    virtual void ShareInviteFriends(Fn<void(bool)> shareResultAction) = 0;
    virtual void Share(const std::string& text, Fn<void(bool)> shareResultAction, const std::string& shareEvent) = 0;
};

// settings/SocialSettings.json: the game's player group page and its players' chat invite.
struct SocialSettingsData {
    std::string FacebookGroupUrl;
    std::string DiscordInviteUrl;

    static SocialSettingsData Load();
};
BOOST_DESCRIBE_STRUCT(SocialSettingsData, (), (FacebookGroupUrl, DiscordInviteUrl))

class SocialController final : public Object, public ISocialController {
public:
    static constexpr float kAndroidShareAnswerSeconds = 1;

    SocialController(IShareSheet& shareSheet, SocialSettingsData settings);

    void Init(IAnalyticsManager& analyticsManager, const IRemoteConfigData& remoteData);
    // The remote value "AppDownloadLink".
    std::string AppDownloadLink() const;

    // A later share replaces the action of one that has not answered.
    void Share(const std::string& text, Fn<void(bool)> shareResultAction, const std::string& shareEvent) override;
    void ShareImage(const std::string& fileName, Fn<void(bool)> shareResultAction,
                    const std::string& shareEvent) override;
    void ShareInviteFriends(Fn<void(bool)> shareResultAction) override;
    // The share sheet's answer: "true" when the player went through with it.
    void NativeShareIosCallback(const std::string& share);
    void OpenFacebookGroup();
    void OpenDiscord();

    const std::string& ShareEvent() const { return _shareEvent; }

private:
    void OpenShareSheet(std::string text, std::string filePath, std::string contentType);
    void OpenPage(const std::string& url, std::string_view eventName);

    IShareSheet& _shareSheet;
    SocialSettingsData _settings;
    IAnalyticsManager* _analyticsManager = nullptr;
    const IRemoteConfigData* _remoteData = nullptr;
    Fn<void(bool)> _shareResultAction;
    std::string _shareEvent;
    ConsoleOutDebugLogUtil _debugLogUtil{"SocialController"};
};

}  // namespace Tidewater
