/*
 * Builds the data of the referrals tab and opens the social popup with it, so that the popup
 * reaches sharing and sign-in only through the callbacks bound here.
 */
#include "services/social/social_manager.h"

#include "services/accounts/fire_base_auth_manager.h"
#include "services/social/referrals_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

void SocialBaseManager::ShowCombinedSocialPopup(SocialTabType current) {
    Base.popups.Show<CombinedSocialPopup>(
        {.SoundManager = &Base.sound, .SocialTabsData = GetTabsData(), .CurrentSocialTabType = current}, true);
}

std::vector<std::shared_ptr<SocialTabData>> SocialManager::GetTabsData() {
    auto referrals = std::make_shared<ReferralsSocialTabData>();
    referrals->SoundManager = &Base.sound;
    // The popup gets the address of the live count, not a copy, so the referrals manager must
    // outlive it.
    referrals->ReferralsCount = &Base.referrals.ReferralsCount();
    referrals->OnAddReferralPressed =
        Bind([this](Fn<void(bool)> callback) { Base.referrals.ShareUserInviteLink(std::move(callback)); });
    referrals->OnFacebookConnectPressed = Bind([this](Fn<void(const std::optional<CloudUser>&)> callback) {
        // The sign-in's second result, a text, is dropped; the tab learns only of the user or
        // none.
        Base.fireBaseAuthManager.SignIn(
            SignInMethod::Facebook,
            Bind([callback](const std::optional<CloudUser>& user, const std::string&) { callback(user); }), false);
    });
    // Asked anew at each call, so a sign-in made while the popup is open is seen.
    referrals->IsFacebookConnected =
        Bind([this] { return Base.fireBaseAuthManager.DataManager().Data().IsSignIn(SignInMethod::Facebook); });
    return {referrals};
}

}  // namespace Tidewater
