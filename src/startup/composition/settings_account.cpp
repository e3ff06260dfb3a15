/*
 * Passes account changes from the auth manager to the settings popup and reads the sign-in state
 * from its data on demand.
 */
#include "startup/composition/settings_account.h"

namespace Tidewater {

SettingsAccount::SettingsAccount(IFireBaseAuthManager& auth, IUserDataSynchronizationCheckManager& check)
    : _auth(auth), _check(check) {
    _auth.FirebaseUser().Subscribe(Bind([this] { _onUserChanged.Invoke(); }));
}

std::vector<std::string> SettingsAccount::SignedInMethods() const {
    std::vector<std::string> methods;
    const FireBaseAuthDataManager& data = _auth.DataManager();
    if (!data.Data().HasUserId()) return methods;
    // A method is listed when it appears among the valid ones and also passes the manager's own
    // check.
    for (SignInMethod method : data.Data().GetValidSignInMethods())
        if (data.IsValidSignInMethod(method)) methods.push_back(EnumName(method));
    return methods;
}

}  // namespace Tidewater
