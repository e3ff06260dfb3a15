/*
 * Fills the consent panel, stops game time while it is open and reports the player's choice. Load
 * keeps the template's addresses, Open wires them and the two answers to the buttons, and both
 * answers leave through Answer.
 */
#include "services/consent/gdpr_panel.h"

#include "core/localization/localization.h"
#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(GdprPanel);

void GdprPanel::Load(const Json& properties) {
    // A property missing from the template gives an empty string, not an error.
    const auto text = [&properties](std::string_view key) {
        const Json* value = properties.Find(key);
        return value ? value->AsString() : std::string();
    };
    _learnMoreUrl = text("learnMoreUrl");
    _privacyPolicyUrl = text("privacyPolicyUrl");
    _termsOfServiceUrl = text("termsOfServiceUrl");
}

void GdprPanel::Open(Fn<void(bool)> callback) {
    Require<Label>("ContentText")
        .SetText(Format(CommonLocalizationManager::GetTranslation("GDPR_Description"), Device::kProductName));
    Time::SetScale(0);
    SetActive(true);
    const auto link = [this](std::string_view button, const std::string& url) {
        // The handler holds its own copy of the address.
        Require<Button>(button).SetOnClick(Bind([url] { Device::OpenUrl(url); }));
    };
    link("LearnMoreButton", _learnMoreUrl);
    link("PrivacyPolicyButton", _privacyPolicyUrl);
    link("TermsOfServiceButton", _termsOfServiceUrl);
    Require<Button>("AllowButton").SetOnClick(Bind([this, callback] { Answer(callback, true); }));
    Require<Button>("DenyButton").SetOnClick(Bind([this, callback] { Answer(callback, false); }));
}

void GdprPanel::Answer(const Fn<void(bool)>& callback, bool isAllowed) {
    // Closed before the callback, so that the callback finds game time running again and may open
    // the panel anew without having it closed straight after.
    Close();
    callback(isAllowed);
}

void GdprPanel::Close() {
    Time::SetScale(1);
    SetActive(false);
}

}  // namespace Tidewater
