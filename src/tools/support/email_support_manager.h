// The support mail: opens the device's mail app addressed to support, with the platform and version in the body and,
// when a log is given, the log enciphered between two markers that support's tools look for.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/json/mapper.h"
#include "tools/support/email_support.h"

namespace Tidewater {

// The addresses behind the support and social buttons, from settings/SupportSettings.json.
struct SupportSettingsData {
    std::string SupportEmail;
    std::string PrivacyPolicyUrl;
    std::string TermsAndConditionsUrl;
    std::string FacebookUrl;
    std::string InstagramUrl;
    std::string DiscordUrl;
    std::string PlatformPrivacyPolicyUrl;

    static SupportSettingsData Load();
};
BOOST_DESCRIBE_STRUCT(SupportSettingsData, (),
                      (SupportEmail, PrivacyPolicyUrl, TermsAndConditionsUrl, FacebookUrl, InstagramUrl, DiscordUrl,
                       PlatformPrivacyPolicyUrl))

class EmailSupportManager final : public Object, public IEmailSupportManager {
public:
    explicit EmailSupportManager(std::string supportEmail);

    void SendMailToSupport(const std::string& logString, const std::string& key) override;

    // The whole link, as SendMailToSupport opens it.
    std::string GetMailLink(const std::string& logString, const std::string& key) const;
    // Percent-encoding as a mail app decodes it: a space is "%20", never "+".
    static std::string EscapeUrl(std::string_view text);

private:
    std::string _supportEmail;
};

}  // namespace Tidewater
