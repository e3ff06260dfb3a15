/*
 * Wires the popup's three buttons: two open the legal pages named in the settings, and the third
 * reports consent and closes the popup.
 */
#include "startup/loading/privacy_policy_popup.h"

#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

struct LegalPages {
    std::string TermsOfServiceUrl;
    std::string PrivacyPolicyUrl;
};
BOOST_DESCRIBE_STRUCT(LegalPages, (), (TermsOfServiceUrl, PrivacyPolicyUrl))

}  // namespace

REGISTER_POPUP(PrivacyPolicyPopup, [](PopupSample&) { return PrivacyPolicyPopupData{}; });

void PrivacyPolicyPopup::StartUp() {
    const auto pages = LoadSettings<LegalPages>("LegalPages");
    // Each handler holds its own copy of the pages, since the local is gone once StartUp returns.
    BindButton("TermsOfServiceButton", Bind([pages] { Device::OpenUrl(pages.TermsOfServiceUrl); }));
    BindButton("PrivacyPolicyButton", Bind([pages] { Device::OpenUrl(pages.PrivacyPolicyUrl); }));
    BindButton("AgreeAndContinueButton", Bind([this] {
                   // The callback runs before Close, while the popup's data is still in use.
                   Data().Callback();
                   Close();
               }));
}

}  // namespace Tidewater
