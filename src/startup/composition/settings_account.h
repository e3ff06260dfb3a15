// The player's cloud account as the settings popup's connect button sees it.
#pragma once

#include "services/accounts/fire_base_auth_manager.h"
#include "services/accounts/user_data_synchronization_check_manager.h"
#include "tools/support/settings_account.h"

namespace Tidewater {

// Holds references to both managers and no account state of its own, so both must outlive it.
class SettingsAccount final : public Object, public ISettingsAccount {
public:
    SettingsAccount(IFireBaseAuthManager& auth, IUserDataSynchronizationCheckManager& check);

    bool HasUserId() const override { return _auth.DataManager().Data().HasUserId(); }
    std::vector<std::string> SignedInMethods() const override;
    const ISignal<>& OnUserChanged() const override { return _onUserChanged; }
    void ShowSignInPopup(Callback callback) override { _check.ShowSignInPopup(std::move(callback)); }

private:
    IFireBaseAuthManager& _auth;
    IUserDataSynchronizationCheckManager& _check;
    // Carries no value: a listener learns what changed by asking HasUserId and SignedInMethods
    // again. The constructor's subscription to the auth manager's FirebaseUser raises it.
    Signal<> _onUserChanged;
};

}  // namespace Tidewater
