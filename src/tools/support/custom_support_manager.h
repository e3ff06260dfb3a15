// The settings popup and the contact and feedback popups that lead to support and the game's pages.
#pragma once

#include "core/logger.h"
#include "platform/hosted/cloud_installations.h"
#include "tools/support/email_support_manager.h"
#include "tools/support_manager.h"

namespace Tidewater {

class IAnalyticsManager;
class IPopupManager;
class IPurchaseManager;
class ISettingsAccount;
class ISoundManager;
class IVibrationManager;
class LanguageManager;
class NotificationRequestManager;
class RateUsManager;

namespace SupportAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, SupportFeedback ENUM_TEXT("SupportFeedback"))
NAMED_ENUM(ParameterAnalyticsText, SupportFeedbackState ENUM_TEXT("SupportFeedbackState"))

std::vector<std::string> AllEvents();

}  // namespace SupportAnalyticsUtil

// What every game's support shares: the mail and the feedback popup.
class SupportManager : public Object, public ISupportManager {
public:
    void SendMailToSupport(const std::string& logString, const std::string& key) override;
    void OpenFeedbackPopup() override;

protected:
    SupportManager(IEmailSupportManager& mail, ISoundManager& sound, IPopupManager& popups,
                   IAnalyticsManager& analytics);

    // The feedback popup reports which way the player went; none when it was closed.
    void FeedbackCallback(std::optional<SocialSource> source);

    IEmailSupportManager& _emailSupportManager;
    ISoundManager& _soundManager;
    IPopupManager& _popupManager;
    IAnalyticsManager& _analyticsManager;
};

class CustomSupportManager final : public SupportManager {
public:
    struct Services {
        IEmailSupportManager& mail;
        ISoundManager& sound;
        IPopupManager& popups;
        IPurchaseManager& purchases;
        IAnalyticsManager& analytics;
        IVibrationManager& vibration;
        LanguageManager& language;
        // The developer panel.
        Callback openDevPanel;
        RateUsManager& rateUs;
        NotificationRequestManager& notificationRequest;
        // The player's account for the connect button; none hides it.
        ISettingsAccount* account = nullptr;
        // The analytics service's id of this player.
        Fn<std::string()> analyticsUserId;
        ICloudInstallations* installations = nullptr;
        bool isQaModeActive = false;
        SupportSettingsData settings;
    };

    explicit CustomSupportManager(Services services);

    bool HasSettings() const override { return true; }
    void OpenSettingsPopup(Callback onOpenDevPopup = {}) override;
    void OnSocialSourcePressed(SocialSource source) override;
    void ShowContactUsPopup();

private:
    Services _services;
    bool _isQaModeActive;
    ConsoleOutDebugLogUtil _debugLogUtil{"CustomSupportManager"};
};

}  // namespace Tidewater
