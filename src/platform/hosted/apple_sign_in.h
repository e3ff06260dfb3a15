// The system's Sign in with Apple, on the platforms that have it, and its local stand-in. Apple sees only the digest of
// the sign-in's nonce; its identity token carries that digest, and the back end checks it against the raw nonce.
#pragma once

#include <optional>

#include "platform/hosted/stand_in.h"
#include "platform/runtime/enum.h"

namespace Platform {

NAMED_ENUM(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

// A quick login may hand over a password that the device keeps for the game in place of an Apple ID.
enum class AppleCredentialKind { AppleId, Password };

struct AppleCredential {
    AppleCredentialKind kind = AppleCredentialKind::AppleId;
    std::string userId;
    std::string identityToken;
    std::string authorizationCode;
};

struct AppleSignInError {
    int code = 0;
    std::string text;
};

struct AppleLoginArguments {
    // The digest of the raw nonce.
    std::string nonce;
    std::string state;
    bool requestsFullNameAndEmail = false;
};

// Its answers wait until Update is called.
class IAppleSignInBridge {
public:
    static constexpr int kCanceledErrorCode = 1001;

    virtual ~IAppleSignInBridge() = default;

    virtual void Update() = 0;
    virtual void SetCredentialsRevokedCallback(Fn<void(const std::string&)> revoked) = 0;
    virtual void GetCredentialState(const std::string& userId, Fn<void(AppleCredentialState)> success,
                                    Fn<void(const AppleSignInError&)> error) = 0;
    // Signs the account that signed in last in again, with no screen.
    virtual void QuickLogin(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                            Fn<void(const AppleSignInError&)> error) = 0;
    // The full screen.
    virtual void LoginWithAppleId(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                                  Fn<void(const AppleSignInError&)> error) = 0;
};

// Sign in with Apple, simulated: the full screen asks for a test account's name, as the other providers' do, and the
// user id follows from the name. It remembers the account that signed in last and the state of each account's
// credential (hosted/AppleSignIn.json); Revoke stands for the player withdrawing the game's access in the settings.
class LocalAppleSignIn final : public StandIn, public IAppleSignInBridge {
public:
    // Shown with the provider's name; answers with the name typed, or none when the player cancelled.
    using Screen = Fn<void(const std::string& provider, Fn<void(const std::optional<std::string>&)> answer)>;

    static constexpr const char* kProviderId = "apple.com";
    static constexpr const char* kRevokedText = "Credentials revoked (simulated)";

    LocalAppleSignIn() : StandIn("AppleSignIn") {}

    static std::string UserIdOf(const std::string& accountName);

    void SetScreen(Screen screen) { _screen = std::move(screen); }
    void SetAccountName(std::string name) { _accountName = std::move(name); }
    // Withdraws the access of the account that signed in last; the game hears of it at its next Update.
    void Revoke();
    // Or moves the account to another team's app.
    void Transfer();
    // The device keeps a password for the game under that account name: quick logins hand it over. None to forget it.
    void SetSavedPassword(std::optional<std::string> accountName) { _savedPassword = std::move(accountName); }

    void Update() override;
    void SetCredentialsRevokedCallback(Fn<void(const std::string&)> revoked) override { _revoked = std::move(revoked); }
    void GetCredentialState(const std::string& userId, Fn<void(AppleCredentialState)> success,
                            Fn<void(const AppleSignInError&)> error) override;
    void QuickLogin(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                    Fn<void(const AppleSignInError&)> error) override;
    void LoginWithAppleId(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                          Fn<void(const AppleSignInError&)> error) override;

private:
    // Hands the answer to the next Update.
    void Deliver(Callback answer);
    void Fail(const Fn<void(const AppleSignInError&)>& error, int code, const std::string& text);
    void Grant(const std::string& accountName, const std::string& nonce, const Fn<void(const AppleCredential&)>& done);
    void SetLastState(AppleCredentialState state);

    Screen _screen;
    std::string _accountName = "Test Player";
    std::optional<std::string> _savedPassword;
    Fn<void(const std::string&)> _revoked;
    std::vector<Callback> _delivered;
};

}  // namespace Platform
