/*
 * Opens the settings, contact and feedback popups and turns the choice made in them into a web
 * page or a support mail. The popups hand back a SocialSource, which ends up in
 * OnSocialSourcePressed, where a switch picks the page or the mail. Feedback passes through
 * FeedbackCallback first, which also logs the choice. The base class holds the mail and feedback
 * parts and reaches the derived class's switch through a virtual call.
 */
#include "tools/support/custom_support_manager.h"

#include "core/analytics/analytics.h"
#include "platform/device/device.h"
#include "tools/support/support_popups.h"
#include "ui/popups/popups.h"

namespace Tidewater {

// Built from the enum itself, so an added enumerator joins the list without a change here.
std::vector<std::string> SupportAnalyticsUtil::AllEvents() {
    std::vector<std::string> events;
    for (const EventAnalyticsText event : EnumValues<EventAnalyticsText>()) events.emplace_back(EnumText(event));
    return events;
}

SupportManager::SupportManager(IEmailSupportManager& mail, ISoundManager& sound, IPopupManager& popups,
                               IAnalyticsManager& analytics)
    : _emailSupportManager(mail), _soundManager(sound), _popupManager(popups), _analyticsManager(analytics) {}

void SupportManager::SendMailToSupport(const std::string& logString, const std::string& key) {
    _emailSupportManager.SendMailToSupport(logString, key);
}

void SupportManager::OpenFeedbackPopup() {
    _popupManager.Show<FeedbackPopup>(
        {.SoundManager = &_soundManager, .OnSocialSourcePressed = Bind(&SupportManager::FeedbackCallback)}, true);
}

void SupportManager::FeedbackCallback(std::optional<SocialSource> source) {
    // Logged without a source too, with an empty state, so closing the popup is recorded; only a
    // real choice goes on to OnSocialSourcePressed.
    _analyticsManager.LogAppEvent(SupportAnalyticsUtil::EventAnalyticsText::SupportFeedback,
                                  {{SupportAnalyticsUtil::ParameterAnalyticsText::SupportFeedbackState,
                                    source ? EnumName(*source) : std::string()}},
                                  {.source = AnalyticsSource::Standard, .isSpecialKeyNeeded = true});
    if (source) OnSocialSourcePressed(*source);
}

// The base is built first and takes its references from services before the move. After the move
// the values live in _services, so _isQaModeActive reads from there and must stay declared after
// it.
CustomSupportManager::CustomSupportManager(Services services)
    : SupportManager(services.mail, services.sound, services.popups, services.analytics),
      _services(std::move(services)),
      _isQaModeActive(_services.isQaModeActive) {}

void CustomSupportManager::OpenSettingsPopup(Callback onOpenDevPopup) {
    _popupManager.Show<SettingsPopup>(
        {
            .SoundManager = &_soundManager,
            .VibrationManager = &_services.vibration,
            .PurchaseManager = &_services.purchases,
            .LanguageManager = &_services.language,
            .RateUsManager = &_services.rateUs,
            .NotificationRequestManager = &_services.notificationRequest,
            .Account = _services.account,
            .OpenDevPopupAction = Bind([this, onOpenDevPopup] {
                // The caller's own action runs before the developer panel opens. It is captured by
                // value because the press can come after this method has returned.
                onOpenDevPopup();
                _services.openDevPanel();
            }),
            .OnSocialSourcePressed = Bind(&CustomSupportManager::OnSocialSourcePressed),
            .ShowContactUsPopup = Bind(&CustomSupportManager::ShowContactUsPopup),
            .AnalyticsUserId = _services.analyticsUserId,
            .CloudInstallations = _services.installations,
            .IsInDebug = _isQaModeActive,
        },
        true);
}

void CustomSupportManager::ShowContactUsPopup() {
    _popupManager.Show<ContactUsPopup>(
        {.SoundManager = &_soundManager, .OnSocialSourcePressed = Bind([this](std::optional<SocialSource> source) {
                                             // Goes straight to the switch, so a choice made here
                                             // is not logged as feedback; without a source nothing
                                             // opens.
                                             if (source) OnSocialSourcePressed(*source);
                                         })},
        true);
}

void CustomSupportManager::OnSocialSourcePressed(SocialSource source) {
    // The settings are held by value in _services, so these are the addresses given at
    // construction.
    const SupportSettingsData& pages = _services.settings;
    // Without a default label the compiler can warn when a new SocialSource has no case; at run
    // time such a value reaches the throw below.
    switch (source) {
        case SocialSource::PrivacyPolicy: Device::OpenUrl(pages.PrivacyPolicyUrl); return;
        case SocialSource::TermsAndConditions: Device::OpenUrl(pages.TermsAndConditionsUrl); return;
        case SocialSource::Facebook: Device::OpenUrl(pages.FacebookUrl); return;
        case SocialSource::Instagram: Device::OpenUrl(pages.InstagramUrl); return;
        case SocialSource::Discord: Device::OpenUrl(pages.DiscordUrl); return;
        case SocialSource::SupportMail: SendMailToSupport("", "Log"); return;
        case SocialSource::Twitter: return;
        case SocialSource::PlatformPrivacyPolicy: Device::OpenUrl(pages.PlatformPrivacyPolicyUrl); return;
    }
    throw std::out_of_range("source");
}

}  // namespace Tidewater
