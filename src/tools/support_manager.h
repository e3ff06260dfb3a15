// The settings, contact and feedback screens and the support mail, as the rest of the game sees them.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// Where the support and social buttons lead.
NAMED_ENUM(SocialSource, PrivacyPolicy = 0, TermsAndConditions, Facebook, Instagram, Discord, SupportMail, Twitter,
           PlatformPrivacyPolicy)

class ISupportManager {
public:
    virtual ~ISupportManager() = default;

    // The settings button shows only while this holds.
    virtual bool HasSettings() const = 0;
    virtual void SendMailToSupport(const std::string& logString, const std::string& key) = 0;
    // `onOpenDevPopup` runs before the developer panel opens from the settings.
    virtual void OpenSettingsPopup(Callback onOpenDevPopup = {}) = 0;
    virtual void OnSocialSourcePressed(SocialSource source) = 0;
    virtual void OpenFeedbackPopup() = 0;
};

}  // namespace Tidewater
