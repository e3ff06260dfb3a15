// A panel that asks the player's consent to data processing, with allow and deny, and links to the ad network's
// privacy page, our privacy policy and our terms of service (properties of the template). Game time stands still while
// it is shown. Nodes: ContentText, AllowButton, DenyButton, LearnMoreButton, PrivacyPolicyButton, TermsOfServiceButton.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class GdprPanel final : public Component {
public:
    static constexpr std::string_view kTemplate = "Ui/GdprPanel";

    // Answers true for allow and false for deny.
    void Open(Fn<void(bool)> callback);
    void Close();

private:
    void Load(const Json& properties) override;
    void Answer(const Fn<void(bool)>& callback, bool isAllowed);

    std::string _learnMoreUrl;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
};

}  // namespace Tidewater
