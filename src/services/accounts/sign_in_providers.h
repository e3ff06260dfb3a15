// The providers that vouch for a player: Facebook, Google and Sign in with Apple. A provider's success stores its
// record before the back end's step. This platform offers Facebook and Google; Sign in with Apple is not supported
// here and answers with no user.
#pragma once

#include "core/commands/command.h"
#include "core/common_manager.h"
#include "platform/hosted/apple_sign_in.h"
#include "services/accounts/fire_base_auth_manager.h"

namespace Tidewater {

// The base is virtual so that a class reaching ICommonManager by another virtual path as well
// holds a single copy of it.
class IFacebookManager : public virtual ICommonManager {};

// The Facebook SDK's start. Every return to the game tells the SDK that the app is active again.
class FacebookManager final : public CommonManager, public IFacebookManager {
public:
    // The SDK is kept by reference and not owned, so it must outlive this manager and whoever got
    // it from Sdk().
    explicit FacebookManager(ISignInProvider& sdk);

    AsyncResult<bool> Initialize() override;
    void OnPause(bool isPaused);
    ISignInProvider& Sdk() { return _sdk; }

private:
    ISignInProvider& _sdk;
    bool _isSdkInitialized = false;
};

struct FacebookFriend {
    std::string Name;
    std::string Id;
};

class FacebookUserManager final : public Object {
public:
    // These are Facebook's own permission names, so their spelling must not change. Login takes
    // its list as an argument, so a caller can ask for others.
    static inline const std::vector<std::string> LogInPermissions{"public_profile", "email"};
    static constexpr std::string_view kGraphApi = "https://graph.facebook.com";

    FacebookUserManager(FacebookManager& facebook, FireBaseAuthDataManager& dataManager);

    // The login's answer goes to `loggedIn`, with the callback to pass on.
    void Login(Fn<void(const ProviderSignIn&, SignInCallback)> loggedIn, SignInCallback callback,
               const std::vector<std::string>& permissions);
    // Does nothing: after this call the Facebook session and the stored Facebook record are as
    // they were.
    void LogOut() {}
    bool IsUserLoggedIn() const;
    std::string GetProfilePictureUrl() const;
    void ExpressLogIn(Fn<void(const ProviderSignIn&, SignInCallback)> result, SignInCallback callback);
    void GetCurrentUserName(Fn<void(const std::optional<std::string>&)> callback);
    // The optional lets the callback tell an empty list, a player without such friends, from no
    // list at all.
    void GetFriendsPlayingThisGame(Fn<void(const std::optional<std::vector<FacebookFriend>>&)> callback);

    // Static and fed only with the JSON answer, so it can be run on a sample answer without a
    // login or a request.
    static std::vector<FacebookFriend> ParseFriends(const Json& answer);

private:
    FacebookManager& _facebook;
    FireBaseAuthDataManager& _dataManager;
    ConsoleOutDebugLogUtil DebugLogUtil{"FacebookUserManager"};
};

// Joins the Facebook login to the back end's sign-in. The user manager runs the provider's part
// and hands its result to LoggedInCallback.
class FirebaseFacebookAuthUtil final : public FirebaseAuthUtil {
public:
    FirebaseFacebookAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager, FacebookManager& facebook);

    // The return type is qualified because the method's name hides the enum inside the class. In
    // the body the plain name still works, since a lookup before "::" passes over functions.
    Tidewater::SignInMethod SignInMethod() const override { return SignInMethod::Facebook; }
    void SignIn(SignInCallback callback, bool isAutoLogIn) override;
    void SignInWithToken(SignInCallback callback, std::string token) override;

private:
    // Has the shape that Login and ExpressLogIn take for their answer. The caller's callback
    // travels as an argument, so overlapping sign-ins don't share a field for it.
    void LoggedInCallback(const ProviderSignIn& result, SignInCallback callback);

    FacebookManager& _facebook;
    // Keep this after _facebook: members are initialised in the order of declaration, and a user
    // manager built from _facebook needs that reference bound first.
    FacebookUserManager _userManager;
};

// Hides the Google SDK behind one callback. Both values are optional, so a receiver must test them
// before use.
class IGoogleUserManager {
public:
    virtual ~IGoogleUserManager() = default;
    virtual void SignIn(
        Fn<void(const std::optional<std::string>& userId, const std::optional<std::string>& idToken)> callback) = 0;
    virtual void SignOut() = 0;
};

class GoogleUserManager final : public Object, public IGoogleUserManager {
public:
    using Answer = Fn<void(const std::optional<std::string>&, const std::optional<std::string>&)>;

    GoogleUserManager(ISignInProvider& google, FireBaseAuthDataManager& dataManager, std::string webClientId);

    void SignIn(Answer callback) override;
    void SignInSilently(Answer callback);
    void SignOut() override;
    void Disconnect();
    const std::string& WebClientId() const { return _webClientId; }

private:
    // Takes no callback, unlike the Facebook path: the answer has to go to _pending, which
    // therefore must be set before the provider is asked.
    void OnAuthenticationFinished(const ProviderSignIn& result);

    ISignInProvider& _google;
    FireBaseAuthDataManager& _dataManager;
    std::string _webClientId;
    // A second sign-in before the first has ended takes its place.
    Answer _pending;
    ConsoleOutDebugLogUtil DebugLogUtil{"GoogleUserManager"};
};

class FirebaseGoogleAuthUtil final : public FirebaseAuthUtil {
public:
    FirebaseGoogleAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager, ISignInProvider& google,
                           std::string webClientId);

    Tidewater::SignInMethod SignInMethod() const override { return SignInMethod::Google; }
    void SignIn(SignInCallback callback, bool isAutoLogIn) override;
    void SignInWithToken(SignInCallback callback, std::string token) override;
    // Passes the sign-out on to the provider's side, so that Google's session is dealt with along
    // with the back end's.
    void SignOut() override { _userManager.SignOut(); }

private:
    GoogleUserManager _userManager;
};

namespace AppleSignInUtil {
// Throws "Expected nonce to have positive length" for a length below 1.
std::string GenerateRandomString(int length);
// In Sign in with Apple the hash goes out with the request and the raw nonce goes to the back end,
// which hashes it again and compares it with the one in Apple's token. Swapping the two makes the
// sign-in fail.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
}  // namespace AppleSignInUtil

class AppleSignInManager final : public Object {
public:
    static constexpr int kCanceledErrorCode = IAppleSignInBridge::kCanceledErrorCode;

    // Without a bridge the platform is not supported.
    AppleSignInManager(FireBaseAuthDataManager& dataManager, IAppleSignInBridge* bridge);

    // Support and initialisation both come down to having a bridge. Test one of them before using
    // Bridge(), which returns null otherwise.
    bool IsCurrentPlatformSupported() const { return _bridge != nullptr; }
    bool IsInitialized() const { return _bridge != nullptr; }
    // Read from the stored record, not asked of Apple, so it can be true even while there is no
    // bridge or after Apple has withdrawn the credential.
    bool HasAppleUserId() const { return _dataManager.Data().AppleSignInData().IsSignIn(); }
    IAppleSignInBridge* Bridge() { return _bridge; }

    void CheckCredentialStatusForUserId(Fn<void(AppleCredentialState)> success,
                                        Fn<void(const AppleSignInError&)> error);
    void AttemptQuickLogin(const std::string& nonce, const std::string& state, Fn<void(const AppleCredential&)> success,
                           Fn<void(const AppleSignInError&)> error);
    void SignInWithApple(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                         Fn<void(const AppleSignInError&)> error);
    void Dispose();

private:
    void LogError(const AppleSignInError& error) const;

    FireBaseAuthDataManager& _dataManager;
    // A plain pointer that may be null; this class's declaration gives it no ownership of the
    // bridge.
    IAppleSignInBridge* _bridge;
    CommandPtr _timer;
    ConsoleOutDebugLogUtil DebugLogUtil{"AppleSignInManager"};
};

class FirebaseSignInWithAppleAuthUtil final : public FirebaseAuthUtil {
public:
    FirebaseSignInWithAppleAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager, IAppleSignInBridge* bridge);

    Tidewater::SignInMethod SignInMethod() const override { return SignInMethod::AppleSignIn; }
    void SignIn(SignInCallback callback, bool isAutoLogIn) override;
    void SignInWithToken(SignInCallback callback, std::string token) override;

private:
    void SignInWithAppleNative(SignInCallback callback, bool isFirstLogIn);
    // Needs the raw nonce of the very request that brought the credential; one from another
    // attempt would not match the hash inside Apple's token.
    void PerformAuthentication(const AppleCredential& credential, const std::string& rawNonce, SignInCallback callback);

    // Held by value, so it shares this object's lifetime, and its callbacks must not be used after
    // this object is gone.
    AppleSignInManager _manager;
};

// The four sources, in the order anonymous, Facebook, Apple, Google.
std::vector<std::unique_ptr<FirebaseAuthUtil>> MakeSignInSources(ICloudAuth& auth, FireBaseAuthDataManager& dataManager,
                                                                 FacebookManager& facebook, ISignInProvider& google,
                                                                 const AuthSettingsData& settings,
                                                                 IAppleSignInBridge* apple);

}  // namespace Tidewater
