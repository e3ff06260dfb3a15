// Opens the social popup with the tabs that a social manager supplies. The game's SocialManager supplies the referrals
// tab: the cloud's count of friends who came through the invite link, the link shared through the share sheet, and a
// Facebook sign-in that links the account to the player signed in.
#pragma once

#include <memory>
#include <vector>

#include "services/social/combined_social_popup.h"

namespace Tidewater {

class IFireBaseAuthManager;
class IPopupManager;
class ISoundManager;
class ReferralsBaseManager;

class SocialBaseManager : public Object {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IFireBaseAuthManager& fireBaseAuthManager;
        ReferralsBaseManager& referrals;
    };

    ~SocialBaseManager() override = default;

    virtual void Dispose() {}
    virtual std::vector<std::shared_ptr<SocialTabData>> GetTabsData() = 0;

    // On top of whatever is shown.
    void ShowCombinedSocialPopup(SocialTabType current);

protected:
    explicit SocialBaseManager(Services services) : Base(services) {}

    Services Base;
};

class SocialManager final : public SocialBaseManager {
public:
    explicit SocialManager(Services services) : SocialBaseManager(services) {}

    std::vector<std::shared_ptr<SocialTabData>> GetTabsData() override;
};

}  // namespace Tidewater
