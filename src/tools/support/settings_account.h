// What the settings popup's connect button asks of the player's cloud account.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

class ISettingsAccount {
public:
    virtual ~ISettingsAccount() = default;

    // A cloud user id is held.
    virtual bool HasUserId() const = 0;
    // The names of the sign-in methods that are signed in and valid, as the icons of the button are named.
    virtual std::vector<std::string> SignedInMethods() const = 0;
    // Raised when the signed-in user changes.
    virtual const ISignal<>& OnUserChanged() const = 0;
    // The sign-in popup, which checks the cloud save after signing in and then calls back.
    virtual void ShowSignInPopup(Callback callback) = 0;
};

}  // namespace Tidewater
