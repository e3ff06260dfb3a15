/*
 * Holds the provider side of signing in, and builds the list of sources that the manager chooses
 * from. On a manual sign-in Facebook, Google and Apple follow one path: get a token from the
 * provider, store it in the account data, and pass it to the cloud as a credential. That stored
 * data joins the steps, since each SignInWithToken falls back on it when given an empty token.
 * Automatic sign-ins differ: Facebook and Apple use the stored token directly, while Google asks
 * its provider again.
 */
#include "services/accounts/sign_in_providers.h"

#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "platform/device/crypto.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

FacebookManager::FacebookManager(ISignInProvider& sdk) : CommonManager("FacebookManager"), _sdk(sdk) {
    Initialize();
    Runtime::OnPause().Subscribe(Bind(&FacebookManager::OnPause));
}

// Answers true at once on both paths, so the result does not say that the SDK is ready. Code that
// needs the SDK waits through CallOnInit or tests IsInitialize.
AsyncResult<bool> FacebookManager::Initialize() {
    if (_isSdkInitialized) {
        DebugLogUtil.Log("FB.ActivateApp() FB.IsInitialized");
        CompleteInitialize();
        return FinishedWith(true);
    }
    DebugLogUtil.Log("FB.Init()");
    // The SDK calls back once it has started.
    Schedule::NextFrame(Bind([this] {
        // Set before CompleteInitialize, so that a later call, such as the one on resume, takes
        // the short path above and does not start the SDK again.
        _isSdkInitialized = true;
        DebugLogUtil.Log("FB.ActivateApp()");
        CompleteInitialize();
    }));
    return FinishedWith(true);
}

// Repeats the activation when the game comes back. A resume before the first start has finished is
// ignored; Initialize would otherwise schedule a second start.
void FacebookManager::OnPause(bool isPaused) {
    if (!isPaused && IsInitialize()) Initialize();
}

FacebookUserManager::FacebookUserManager(FacebookManager& facebook, FireBaseAuthDataManager& dataManager)
    : _facebook(facebook), _dataManager(dataManager) {
    // Only logs the login state, once on start and once more after a delay; nothing is stored and
    // nobody is signed in here.
    _facebook.CallOnInit(Bind([this] {
        const auto logLoggedIn = [this] { DebugLogUtil.Log(Format("IsLoggedIn: {0}", _facebook.Sdk().IsLoggedIn())); };
        logLoggedIn();
        StartFlow(Delayed(Action(Bind(logLoggedIn)), 1, 1));
    }));
}

// Passes callback along beside loggedIn, so no pending login is kept in this class and each answer
// finds its own caller. GoogleUserManager, by contrast, keeps its callback in a field.
void FacebookUserManager::Login(Fn<void(const ProviderSignIn&, SignInCallback)> loggedIn, SignInCallback callback,
                                const std::vector<std::string>& permissions) {
    _facebook.Sdk().SignIn(permissions,
                           Bind([loggedIn, callback](const ProviderSignIn& result) { loggedIn(result, callback); }));
}

// The readiness test comes first, so the SDK is not asked before it has started.
bool FacebookUserManager::IsUserLoggedIn() const {
    return _facebook.IsInitialize() && _facebook.Sdk().IsLoggedIn();
}

// Built from the stored record, not from the SDK: a stored user id of 42 gives the kGraphApi base
// followed by /42/picture.
std::string FacebookUserManager::GetProfilePictureUrl() const {
    return Format("{0}/{1}/picture", kGraphApi, _dataManager.Data().FacebookData().UserId);
}

void FacebookUserManager::ExpressLogIn(Fn<void(const ProviderSignIn&, SignInCallback)> result,
                                       SignInCallback callback) {
    _facebook.Sdk().SignInSilently(
        Bind([result, callback](const ProviderSignIn& answer) { result(answer, callback); }));
}

void FacebookUserManager::GetCurrentUserName(Fn<void(const std::optional<std::string>&)> callback) {
    _facebook.Sdk().Request("me?fields=name", _dataManager.Data().FacebookData().Token,
                            Bind([this, callback](const CloudOutcome& outcome, const Json& answer) {
                                // A request that completed but brought no name is answered with
                                // none as well, so At below runs only when the field is there.
                                if (!outcome.IsCompleted() || !answer.Find("name")) {
                                    DebugLogUtil.LogWarning("me?fields=name: " + outcome.error);
                                    return callback(std::nullopt);
                                }
                                callback(answer.At("name").AsString());
                            }));
}

// None means that the request failed. An empty list means that it completed but named no friends,
// or that the answer had no data field.
void FacebookUserManager::GetFriendsPlayingThisGame(
    Fn<void(const std::optional<std::vector<FacebookFriend>>&)> callback) {
    _facebook.Sdk().Request("/me/friends", _dataManager.Data().FacebookData().Token,
                            Bind([this, callback](const CloudOutcome& outcome, const Json& answer) {
                                if (!outcome.IsCompleted()) {
                                    DebugLogUtil.LogWarning("/me/friends: " + outcome.error);
                                    return callback(std::nullopt);
                                }
                                callback(ParseFriends(answer));
                            }));
}

std::vector<FacebookFriend> FacebookUserManager::ParseFriends(const Json& answer) {
    std::vector<FacebookFriend> friends;
    if (const Json* data = answer.Find("data"))
        for (const Json& entry : data->Items()) {
            const Json* name = entry.Find("name");
            const Json* id = entry.Find("id");
            // An entry without a name or an id is kept, with an empty string in the gap, so the
            // list is as long as the data array.
            friends.push_back({name ? name->AsString() : "", id ? id->AsString() : ""});
        }
    return friends;
}

FirebaseFacebookAuthUtil::FirebaseFacebookAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager,
                                                   FacebookManager& facebook)
    : FirebaseAuthUtil(auth, dataManager, "FirebaseFacebookAuthUtil"),
      _facebook(facebook),
      _userManager(facebook, dataManager) {}

void FirebaseFacebookAuthUtil::SignIn(SignInCallback callback, bool isAutoLogIn) {
    // Permissions are requested only while no Facebook record is stored; a repeat login sends an
    // empty list.
    const std::vector<std::string> permissions = _dataManager.Data().FacebookData().IsSignIn()
                                                     ? std::vector<std::string>{}
                                                     : FacebookUserManager::LogInPermissions;
    // The empty token makes SignInWithToken use the stored one, so an automatic sign-in opens no
    // Facebook screen. It does not need the SDK either, which is why it comes before the readiness
    // test.
    if (isAutoLogIn) return SignInWithToken(std::move(callback), {});
    if (!_facebook.IsInitialize()) {
        callback(std::nullopt, "");
        return DebugLogUtil.LogWarning("Facebook is not initialized!");
    }
    _userManager.Login(Bind(&FirebaseFacebookAuthUtil::LoggedInCallback), std::move(callback), permissions);
}

void FirebaseFacebookAuthUtil::LoggedInCallback(const ProviderSignIn& result, SignInCallback callback) {
    // A completed login with an empty user id is a failure too, since the record and the picture
    // address below are built from that id.
    if (!result.outcome.IsCompleted() || result.userId.empty()) {
        DebugLogUtil.LogError("Facebook login: " + (result.outcome.error.empty() ? "canceled" : result.outcome.error));
        return callback(std::nullopt, result.outcome.error);
    }
    // The user id only: the token and the raw result never reach the log.
    DebugLogUtil.Log("Facebook user id: " + result.userId);
    // Stored before the cloud has answered, so a Facebook record can exist while no cloud user id
    // does. Code that asks whether the player is signed in has to look at both.
    _dataManager.SetFacebookData(
        {.UserId = result.userId,
         .Token = result.token,
         .PhotoUrl = Format("{0}/{1}/picture", FacebookUserManager::kGraphApi, result.userId)});
    SignInWithToken(std::move(callback), result.token);
}

void FirebaseFacebookAuthUtil::SignInWithToken(SignInCallback callback, std::string token) {
    if (token.empty()) token = _dataManager.Data().FacebookData().Token;
    // With neither a passed nor a stored token the cloud is not called, and the caller gets no
    // user and an empty message.
    if (token.empty()) {
        DebugLogUtil.LogWarning("Current token is null!");
        return callback(std::nullopt, "");
    }
    SignInOrLink({"facebook.com", token}, std::move(callback));
}

GoogleUserManager::GoogleUserManager(ISignInProvider& google, FireBaseAuthDataManager& dataManager,
                                     std::string webClientId)
    : _google(google), _dataManager(dataManager), _webClientId(std::move(webClientId)) {}

// There is room for one pending answer, so run one sign-in at a time: starting another, silent or
// not, replaces the callback of the first.
void GoogleUserManager::SignIn(Answer callback) {
    // Set before the provider is called, so that an answer given within the call already finds it.
    _pending = std::move(callback);
    _google.SignIn({"email", "id_token"}, Bind(&GoogleUserManager::OnAuthenticationFinished));
    DebugLogUtil.Log("Calling SignIn");
}

void GoogleUserManager::SignInSilently(Answer callback) {
    DebugLogUtil.Log("Calling SignIn Silently");
    _pending = std::move(callback);
    _google.SignInSilently(Bind(&GoogleUserManager::OnAuthenticationFinished));
}

void GoogleUserManager::SignOut() {
    DebugLogUtil.Log("Calling SignOut");
    _google.SignOut();
}

// Does the same as SignOut but for the log line. The Google record in the account data is left in
// place by both.
void GoogleUserManager::Disconnect() {
    DebugLogUtil.Log("Calling Disconnect");
    _google.SignOut();
}

void GoogleUserManager::OnAuthenticationFinished(const ProviderSignIn& result) {
    // Taken out of the field before it is called, so a callback that starts another sign-in can
    // set _pending anew without losing it afterwards.
    const Answer callback = std::exchange(_pending, {});
    // A cancel and an error reach the caller alike, as no id and no token; only the log tells them
    // apart.
    if (result.outcome.state == CloudOutcome::State::Canceled) {
        DebugLogUtil.Log("Canceled");
        return callback(std::nullopt, std::nullopt);
    }
    if (!result.outcome.IsCompleted()) {
        DebugLogUtil.Log(Format("Got Error: {0}", result.outcome.error));
        return callback(std::nullopt, std::nullopt);
    }
    DebugLogUtil.Log(Format("Welcome: {0}!", result.name));
    // Stored before the callback, which leads to SignInWithToken, where the stored token is read
    // if the one passed is empty.
    _dataManager.SetGoogleSignInData({.UserId = result.userId, .Token = result.token});
    callback(result.userId, result.token);
}

FirebaseGoogleAuthUtil::FirebaseGoogleAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager,
                                               ISignInProvider& google, std::string webClientId)
    : FirebaseAuthUtil(auth, dataManager, "FirebaseGoogleAuthUtil"),
      _userManager(google, dataManager, std::move(webClientId)) {}

void FirebaseGoogleAuthUtil::SignIn(SignInCallback callback, bool isAutoLogIn) {
    // An automatic sign-in needs an earlier Google record. Given one, it goes through the same
    // provider call as a click and does not start from the stored token.
    if (isAutoLogIn && !_dataManager.Data().GoogleData().IsSignIn()) return callback(std::nullopt, "");
    _userManager.SignIn(
        Bind([this, callback](const std::optional<std::string>&, const std::optional<std::string>& idToken) {
            SignInWithToken(callback, idToken.value_or(""));
        }));
}

void FirebaseGoogleAuthUtil::SignInWithToken(SignInCallback callback, std::string token) {
    if (token.empty()) token = _dataManager.Data().GoogleData().Token;
    if (token.empty()) {
        DebugLogUtil.LogWarning("Current token is null!");
        return callback(std::nullopt, "");
    }
    SignInOrLink({"google.com", token}, std::move(callback));
}

// Draws random bytes in batches of 16 and keeps those that are valid indexes into the 64
// characters of kCharset: 10 gives 'A', 200 is dropped. Dropping keeps the choice even as long as
// the bytes are, whatever the set's length. About one byte in four is kept, so a nonce of 32
// characters takes around eight batches.
std::string AppleSignInUtil::GenerateRandomString(int length) {
    // Zero or a negative length throws, so a caller can never go on with an empty nonce.
    if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
    static constexpr std::string_view kCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    std::string nonce;
    while (static_cast<int>(nonce.size()) < length) {
        for (const uint8_t byte : Crypto::RandomBytes(16)) {
            // Stops in the middle of a batch, so the result has exactly the length asked for.
            if (static_cast<int>(nonce.size()) == length) break;
            if (byte < kCharset.size()) nonce += kCharset[byte];
        }
    }
    return nonce;
}

std::string AppleSignInUtil::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return Crypto::Sha256Hex(rawNonce);
}

AppleSignInManager::AppleSignInManager(FireBaseAuthDataManager& dataManager, IAppleSignInBridge* bridge)
    : _dataManager(dataManager), _bridge(bridge) {
    // Without a bridge there is no timer and no revoked callback, and the request methods below
    // must not be called, as they dereference it. FirebaseSignInWithAppleAuthUtil::SignIn tests
    // IsInitialized before it reaches them.
    if (!_bridge) {
        DebugLogUtil.LogWarning("AppleSignIn doesn't support this platform");
        return;
    }
    // The bridge's Update is driven by this timer, which is kept so that Dispose can pause it.
    _timer = StartFlow(std::make_shared<TimerCommand>(Bind([this] { _bridge->Update(); }), 0.1f));
    _bridge->SetCredentialsRevokedCallback(Bind([this](const std::string& text) {
        DebugLogUtil.Log("AppleSignIn Received revoked callback " + text);
        // Replaces the whole record with an empty one. An automatic sign-in then finds no stored
        // token and answers with no user.
        _dataManager.SetAppleSignInData({});
    }));
}

void AppleSignInManager::Dispose() {
    // With no bridge the timer was never made; the cast of a null pointer gives null, and there is
    // nothing to pause.
    if (auto* timer = dynamic_cast<TimerCommand*>(_timer.get())) timer->Pause();
}

void AppleSignInManager::LogError(const AppleSignInError& error) const {
    DebugLogUtil.LogWarning(Format("Sign in with Apple failed {0} {1}", error.code, error.text));
}

// Asks about the stored user id, so one has to be there: SignIn comes here only after
// HasAppleUserId.
void AppleSignInManager::CheckCredentialStatusForUserId(Fn<void(AppleCredentialState)> success,
                                                        Fn<void(const AppleSignInError&)> error) {
    _bridge->GetCredentialState(
        _dataManager.Data().AppleSignInData().UserId, success, Bind([this, error](const AppleSignInError& failure) {
            DebugLogUtil.LogWarning(
                Format("Error while trying to get credential state {0} {1}", failure.code, failure.text));
            error(failure);
        }));
}

// Only the failure is wrapped, to log it before it is passed on; success goes to the bridge as it
// came. SignInWithApple works the same way.
void AppleSignInManager::AttemptQuickLogin(const std::string& nonce, const std::string& state,
                                           Fn<void(const AppleCredential&)> success,
                                           Fn<void(const AppleSignInError&)> error) {
    _bridge->QuickLogin({.nonce = nonce, .state = state}, success, Bind([this, error](const AppleSignInError& failure) {
                            LogError(failure);
                            error(failure);
                        }));
}

void AppleSignInManager::SignInWithApple(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                                         Fn<void(const AppleSignInError&)> error) {
    _bridge->LoginWithAppleId(arguments, success, Bind([this, error](const AppleSignInError& failure) {
                                  LogError(failure);
                                  error(failure);
                              }));
}

FirebaseSignInWithAppleAuthUtil::FirebaseSignInWithAppleAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager,
                                                                 IAppleSignInBridge* bridge)
    : FirebaseAuthUtil(auth, dataManager, "FirebaseSignInWithAppleAuthUtil"), _manager(dataManager, bridge) {}

void FirebaseSignInWithAppleAuthUtil::SignIn(SignInCallback callback, bool isAutoLogIn) {
    // Uses the stored tokens and needs no bridge, so it comes before the IsInitialized test.
    if (isAutoLogIn) return SignInWithToken(std::move(callback), {});
    if (!_manager.IsInitialized()) return callback(std::nullopt, "");
    if (!_manager.HasAppleUserId()) return SignInWithAppleNative(std::move(callback), true);
    _manager.CheckCredentialStatusForUserId(Bind([this, callback](AppleCredentialState state) {
                                                DebugLogUtil.Log("Credential state is " + EnumName(state));
                                                if (state == AppleCredentialState::Authorized)
                                                    return callback(std::nullopt, "");
                                                // The old record is dropped before Apple is asked
                                                // again, so a failed attempt does not leave its id
                                                // and tokens behind.
                                                _dataManager.SetAppleSignInData({});
                                                SignInWithAppleNative(callback, false);
                                            }),
                                            Bind([callback](const AppleSignInError&) { callback(std::nullopt, ""); }));
}

// Makes a new nonce for each attempt. A first login opens the full screen at once; otherwise the
// quick login is tried, with the full screen as its fallback.
void FirebaseSignInWithAppleAuthUtil::SignInWithAppleNative(SignInCallback callback, bool isFirstLogIn) {
    const std::string rawNonce = AppleSignInUtil::GenerateRandomString(32);
    const std::string nonce = AppleSignInUtil::GenerateSHA256NonceFromRawNonce(rawNonce);
    // Holds its own copy of rawNonce, because the answer may come after this method has returned
    // and the back end needs the raw text that matches the digest sent to Apple.
    const auto succeeded = Bind([this, rawNonce, callback](const AppleCredential& credential) {
        DebugLogUtil.Log("Sign in with Apple was successful.");
        // A password the device kept for the game signs nobody in to the back end.
        if (credential.kind != AppleCredentialKind::AppleId) return callback(std::nullopt, "");
        PerformAuthentication(credential, rawNonce, callback);
    });
    const auto logError = [this](const AppleSignInError& error) {
        DebugLogUtil.LogError(
            Format("Sign in with Apple failed authorizationErrorCode: {0}, error: {1}", error.code, error.text));
    };
    // The full screen asks for the player's name and e-mail; the nonce's digest goes with every request, and no state.
    const AppleLoginArguments fullScreen{.nonce = nonce, .requestsFullNameAndEmail = true};
    if (isFirstLogIn) {
        return _manager.SignInWithApple(fullScreen, succeeded,
                                        Bind([callback, logError](const AppleSignInError& error) {
                                            logError(error);
                                            callback(std::nullopt, error.text);
                                        }));
    }
    _manager.AttemptQuickLogin(
        nonce, "", succeeded, Bind([this, fullScreen, succeeded, callback, logError](const AppleSignInError& error) {
            logError(error);
            // A cancel ends the attempt, so the player who has just declined is not shown a second
            // screen. Any other error moves on to the full screen, with the same nonce and the
            // same success handler.
            if (error.code == AppleSignInManager::kCanceledErrorCode) return callback(std::nullopt, error.text);
            _manager.SignInWithApple(fullScreen, succeeded, Bind([callback, logError](const AppleSignInError& failure) {
                                         logError(failure);
                                         callback(std::nullopt, "");
                                     }));
        }));
}

// Puts the Apple record in place before the cloud is called, so the id and both tokens are kept
// even when the cloud refuses, and a later SignInWithToken can read them.
void FirebaseSignInWithAppleAuthUtil::PerformAuthentication(const AppleCredential& credential,
                                                            const std::string& rawNonce, SignInCallback callback) {
    _dataManager.SetAppleSignInData({.UserId = credential.userId});
    _dataManager.SetAppleSignInData({.UserId = credential.userId,
                                     .Token = credential.authorizationCode,
                                     .IdentityToken = credential.identityToken});
    // The raw nonce goes to the back end with the identity token; Apple saw only its digest. Never a link.
    _auth.SignInWithCredential({.providerId = "apple.com",
                                .token = credential.identityToken,
                                .rawNonce = rawNonce,
                                .accessToken = credential.authorizationCode},
                               GetSignInTask(std::move(callback)));
}

void FirebaseSignInWithAppleAuthUtil::SignInWithToken(SignInCallback callback, std::string token) {
    // Only the authorisation code can be passed in or missed here; the identity token is read from
    // the record in either case. Unlike PerformAuthentication, this route may link to the user
    // signed in now.
    if (token.empty()) token = _dataManager.Data().AppleSignInData().Token;
    if (token.empty()) {
        DebugLogUtil.LogWarning("Current token is null!");
        return callback(std::nullopt, "");
    }
    // The stored authorisation code, with the stored identity token. The raw nonce of that sign-in is gone, so a back
    // end that checks nonces answers with its error.
    SignInOrLink(
        {.providerId = "apple.com", .token = _dataManager.Data().AppleSignInData().IdentityToken, .accessToken = token},
        std::move(callback));
}

// Each source keeps auth and dataManager by reference, so both must outlive the list. There is one
// source for each method: the manager takes the first match, so a second one for the same method
// would never be reached.
std::vector<std::unique_ptr<FirebaseAuthUtil>> MakeSignInSources(ICloudAuth& auth, FireBaseAuthDataManager& dataManager,
                                                                 FacebookManager& facebook, ISignInProvider& google,
                                                                 const AuthSettingsData& settings,
                                                                 IAppleSignInBridge* apple) {
    std::vector<std::unique_ptr<FirebaseAuthUtil>> sources;
    sources.push_back(std::make_unique<FirebaseAnonymouslyAuthUtil>(auth, dataManager));
    sources.push_back(std::make_unique<FirebaseFacebookAuthUtil>(auth, dataManager, facebook));
    // Added even when apple is null, so that choosing this method still finds a source that
    // answers.
    sources.push_back(std::make_unique<FirebaseSignInWithAppleAuthUtil>(auth, dataManager, apple));
    sources.push_back(std::make_unique<FirebaseGoogleAuthUtil>(auth, dataManager, google, settings.GoogleWebClientId));
    return sources;
}

}  // namespace Tidewater
