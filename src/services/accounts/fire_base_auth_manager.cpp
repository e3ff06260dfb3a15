/*
 * Signs the player in through a list of interchangeable sources and keeps the current cloud user
 * as a value that others can watch. Sign-in waits for Start, which runs when the back end is
 * ready, drops any kept session and builds the sources. SignIn picks a source by its method; the
 * source gives its credential to the cloud, and GetSignInTask turns the outcome into a (user,
 * message) answer, storing the user id on the way. The manager then records the user and the date
 * before it passes the answer on.
 */
#include "services/accounts/fire_base_auth_manager.h"

#include "core/commands/actions.h"
#include "core/commands/flow.h"
#include "core/network/internet_connection_manager.h"
#include "core/saves/common_preferences.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

ICloudAuth::UserAnswer FirebaseAuthUtil::GetSignInTask(SignInCallback callback) {
    return Bind([this, callback](const CloudOutcome& outcome, const std::optional<CloudUser>& user) {
        if (outcome.state == CloudOutcome::State::Canceled) {
            DebugLogUtil.LogWarning("SignInWithCredentialAsync was canceled.");
            return callback(std::nullopt, "");
        }
        // A completed outcome that carries no user counts as a failure too, so user can be
        // dereferenced below.
        if (!outcome.IsCompleted() || !user) {
            DebugLogUtil.LogWarning("SignInWithCredentialAsync encountered an error: " + outcome.error);
            return callback(std::nullopt, outcome.error);
        }
        DebugLogUtil.Log(
            Format("LogIn Results\nDisplayName: {0}\nEmail: {1}\nPhotoUrl: {2}\nProviderId: {3}\nUserId: {4}",
                   user->displayName, user->email, user->photoUrl, user->providerId, user->userId));
        // Stored before the callback runs, because SignInButton::OnSignIn reads HasUserId from
        // this data to decide whether to go on.
        _dataManager.SetFirebaseUserId(user->userId, user->photoUrl);
        callback(user, "");
    });
}

void FirebaseAuthUtil::SignInOrLink(const SignInCredential& credential, SignInCallback callback) {
    if (_auth.CurrentUser()) return _auth.LinkWithCredential(credential, GetSignInTask(std::move(callback)));
    _auth.SignInWithCredential(credential, GetSignInTask(std::move(callback)));
}

// There is no credential to link, so this goes straight to the cloud instead of through
// SignInOrLink, and the token is ignored.
void FirebaseAnonymouslyAuthUtil::SignInWithToken(SignInCallback callback, std::string) {
    _auth.SignInAnonymously(GetSignInTask(std::move(callback)));
}

FireBaseAuthManager::FireBaseAuthManager(FireBaseAuthDataManager& dataManager, IFireBaseManager& fireBase,
                                         ICloudAuth& auth, SourcesFactory makeSources)
    : _dataManager(dataManager), _service(auth), _makeSources(std::move(makeSources)) {
    fireBase.CallOnInit(Bind(&FireBaseAuthManager::Start));
}

FireBaseAuthManager::~FireBaseAuthManager() {
    Dispose();
}

void FireBaseAuthManager::Start() {
    // Doubles as the ready flag: HasConnection and the null checks in this class rely on it being
    // set only here.
    _auth = &_service;
    _auth->StateChanged().Subscribe(_stateListener.Bind([this] { AuthStateChanged(); }));
    _firebaseUser = _auth->CurrentUser();
    // Every run starts signed out: signing in again is the sources' work.
    _auth->SignOut();
    // Cleared by hand as well, so the value is empty whether or not the sign-out has raised
    // StateChanged yet.
    _firebaseUser = std::nullopt;
    _sources = _makeSources(*_auth, _dataManager);
}

void FireBaseAuthManager::AuthStateChanged() {
    if (_auth) _firebaseUser = _auth->CurrentUser();
}

void FireBaseAuthManager::Dispose() {
    if (_auth) _auth->StateChanged().UnsubscribeAll(_stateListener);
}

bool FireBaseAuthManager::HasConnection() const {
    return InternetAccess::HasInternetAccess() && _auth;
}

void FireBaseAuthManager::SignIn(SignInMethod method, SignInCallback callback, bool isAutoSignIn) {
    DebugLogUtil.Log(Format("SignInMethod: {0} isAutoSignIn: {1}", EnumName(method), isAutoSignIn));
    const auto source =
        std::ranges::find_if(_sources, [method](const auto& held) { return held->SignInMethod() == method; });
    // Also the way out before Start has run, when the list is still empty: the caller is answered
    // at once, with no user and no message.
    if (source == _sources.end()) return callback(std::nullopt, "");
    (*source)->SignIn(Bind([this, callback](const std::optional<CloudUser>& user, const std::string& message) {
                          DebugLogUtil.Log(Format("FirebaseUser: {0}", user ? user->userId : "null"));
                          if (!user) return callback(std::nullopt, message);
                          DebugLogUtil.Log(Format("UserId: {0}\nDisplayName: {1}\nEmail: {2}", user->userId,
                                                  user->displayName, user->email));
                          // Set before the callback, so that IsAuthorized already holds when the
                          // caller's code runs. A failed sign-in leaves the user and the date as
                          // they were.
                          _firebaseUser = user;
                          SetLastSignInDate(Clock::Now());
                          callback(user, message);
                      }),
                      isAutoSignIn);
}

// Tries only the first method in SignInMethodUtil::All that the data marks as signed in. If that
// one fails, its answer goes to the callback and no other method is tried.
void FireBaseAuthManager::TryAutoSignIn(SignInCallback callback) {
    for (SignInMethod method : SignInMethodUtil::All)
        if (_dataManager.Data().IsSignIn(method)) return SignIn(method, std::move(callback), true);
    callback(std::nullopt, "There are no any sign in valid method.");
}

CommandPtr FireBaseAuthManager::TryAutoSignInAsCommand() {
    if (!_dataManager.Data().HasUserId()) return Action();
    // A manual command completes after its action too; the sign-in's answer completes it once more, harmlessly.
    const auto held = std::make_shared<Ref<ManualCommand>>();
    // The action has to name the command it belongs to, which does not exist yet; the shared
    // holder is filled right after construction, before a caller can run it. Failure completes the
    // command just as success does.
    auto command = std::make_shared<ManualCommand>(Bind([this, held] {
        TryAutoSignIn(Bind([held](const std::optional<CloudUser>&, const std::string&) {
            if (*held) (*held)->ForceComplete();
        }));
    }));
    *held = Ref<ManualCommand>(*command);
    return command;
}

void FireBaseAuthManager::SignOut(Callback callback) {
    if (_auth) _auth->SignOut();
    for (const auto& source : _sources) source->SignOut();
    _firebaseUser = std::nullopt;
    // Takes the remember-me flag and the sign-in date with it, so RememberMe falls back to true
    // and LastSignInDate to the present time.
    CommonPreferences::DeleteAll();
    _dataManager.ResetData();
    callback();
}

// The sources and the stored records stay, so TryAutoSignIn can still find a method to use later.
void FireBaseAuthManager::ForgetSignedInUser() {
    if (_auth) _auth->SignOut();
    _firebaseUser = std::nullopt;
}

void FireBaseAuthManager::SetRememberMe(bool rememberMe) {
    CommonPreferences::SetString(RememberMeKey, rememberMe ? "1" : "0");
}

bool FireBaseAuthManager::RememberMe() const {
    return CommonPreferences::GetString(RememberMeKey, "1") == "1";
}

// Missing or unreadable text gives the present time, so the result cannot tell a player who never
// signed in from one who just did.
DateTime FireBaseAuthManager::LastSignInDate() const {
    const std::string text = CommonPreferences::GetString(LastSignInDateKey);
    const std::optional<int64_t> ticks = text.empty() ? std::nullopt : ParseInt64(text);
    return ticks ? DateTime::FromTicks(*ticks) : Clock::Now();
}

void FireBaseAuthManager::SetLastSignInDate(DateTime date) {
    CommonPreferences::SetString(LastSignInDateKey, std::to_string(date.Ticks()));
}

}  // namespace Tidewater
