// The cloud back end's sign-in, the providers that vouch for a player (their own sign-in screens), and their local
// stand-ins. A provider answers with its user id and a token; the back end turns the token into its own user.
#pragma once

#include <optional>

#include "platform/hosted/cloud_database.h"
#include "platform/runtime/signal.h"

namespace Platform {

struct CloudUser {
    std::string userId;
    std::string displayName;
    std::string email;
    std::string photoUrl;
    std::string providerId;

    bool operator==(const CloudUser&) const = default;
};

// A provider's proof, as "facebook.com", "google.com" or "apple.com" and the token that provider gave. Apple's identity
// token carries the digest of a nonce, which only the raw nonce given here matches.
struct SignInCredential {
    std::string providerId;
    std::string token;
    std::string rawNonce;
    std::string accessToken;
};

class ICloudAuth {
public:
    using UserAnswer = Fn<void(const CloudOutcome&, const std::optional<CloudUser>&)>;

    virtual ~ICloudAuth() = default;

    virtual void SignInAnonymously(UserAnswer done) = 0;
    virtual void SignInWithCredential(const SignInCredential& credential, UserAnswer done) = 0;
    // Joins the credential to the user signed in now, who keeps their id.
    virtual void LinkWithCredential(const SignInCredential& credential, UserAnswer done) = 0;
    virtual void SignOut() = 0;
    virtual const std::optional<CloudUser>& CurrentUser() const = 0;
    // Raised whenever the user signed in changes.
    virtual const ISignal<>& StateChanged() const = 0;
};

// The accounts of the simulated cloud, kept beside its database's file (CloudAccounts.sqlite), so that two devices of
// one account share them: which provider account belongs to which user, and the digests of the tokens that the
// providers gave out. No token is kept in the clear.
namespace CloudAccounts {

std::filesystem::path FilePath();
// Registers a token for a provider's account.
void Issue(const std::string& providerId, const std::string& providerUserId, const std::string& name,
           const std::string& token);
struct Holder {
    std::string providerUserId;
    std::string name;
};
std::optional<Holder> Redeem(const std::string& providerId, const std::string& token);
// The user that a provider's account belongs to, if any.
std::optional<std::string> UserOf(const std::string& providerId, const std::string& providerUserId);
void Join(const std::string& providerId, const std::string& providerUserId, const std::string& userId);

}  // namespace CloudAccounts

class LocalCloudAuth final : public StandIn, public ICloudAuth {
public:
    LocalCloudAuth() : StandIn("CloudAuth") {}

    void SignInAnonymously(UserAnswer done) override;
    void SignInWithCredential(const SignInCredential& credential, UserAnswer done) override;
    void LinkWithCredential(const SignInCredential& credential, UserAnswer done) override;
    void SignOut() override;
    const std::optional<CloudUser>& CurrentUser() const override { return _user; }
    const ISignal<>& StateChanged() const override { return _stateChanged; }

private:
    void Credit(const SignInCredential& credential, bool isLink, UserAnswer done);
    void SetUser(std::optional<CloudUser> user);

    std::optional<CloudUser> _user;
    Signal<> _stateChanged;
};

// What a provider's sign-in screen gave.
struct ProviderSignIn {
    CloudOutcome outcome;
    std::string userId;
    std::string token;
    std::string name;
};

class ISignInProvider {
public:
    virtual ~ISignInProvider() = default;

    // Shows the provider's screen.
    virtual void SignIn(const std::vector<std::string>& permissions, Fn<void(const ProviderSignIn&)> done) = 0;
    // Signs the last account in again with no screen.
    virtual void SignInSilently(Fn<void(const ProviderSignIn&)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The profile of the account that the token belongs to: its "name", or its "data" list of friends.
    virtual void Request(const std::string& query, const std::string& token,
                         Fn<void(const CloudOutcome&, const Json&)> done) = 0;
};

// A provider's screen, simulated: the player types the name of a test account, and the user id follows from the
// name. The game shows the screen; with none given, the account named by SetAccountName signs in at once.
class LocalSignInProvider final : public StandIn, public ISignInProvider {
public:
    // Shown with the provider's name; answers with the name typed, or none when the player cancelled.
    using Screen = Fn<void(const std::string& provider, Fn<void(const std::optional<std::string>&)> answer)>;

    // "Facebook" or "Google", with their provider ids.
    LocalSignInProvider(std::string name, std::string providerId);

    const std::string& ProviderId() const { return _providerId; }
    static std::string UserIdOf(const std::string& providerId, const std::string& accountName);

    void SetScreen(Screen screen) { _screen = std::move(screen); }
    void SetAccountName(std::string name) { _accountName = std::move(name); }

    void SignIn(const std::vector<std::string>& permissions, Fn<void(const ProviderSignIn&)> done) override;
    void SignInSilently(Fn<void(const ProviderSignIn&)> done) override;
    void SignOut() override { _lastAccount.reset(); }
    bool IsLoggedIn() const override { return _lastAccount.has_value(); }
    void Request(const std::string& query, const std::string& token,
                 Fn<void(const CloudOutcome&, const Json&)> done) override;

private:
    void Grant(const std::string& accountName, const Fn<void(const ProviderSignIn&)>& done);

    std::string _displayName;
    std::string _providerId;
    Screen _screen;
    std::string _accountName = "Test Player";
    std::optional<std::string> _lastAccount;
};

class LocalFacebook final : public Object {
public:
    LocalSignInProvider provider{"Facebook", "facebook.com"};
};

class LocalGoogle final : public Object {
public:
    LocalSignInProvider provider{"Google", "google.com"};
};

}  // namespace Platform
