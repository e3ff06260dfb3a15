#include "platform/hosted/apple_sign_in.h"

#include "platform/device/crypto.h"
#include "platform/hosted/cloud_auth.h"

namespace Platform {
namespace {

// Used for failures other than the person cancelling, which has kCanceledErrorCode.
constexpr int kUnknownErrorCode = 1000;

}  // namespace

// A name must give the same id each time: states are stored under the id, but found again from the
// name in "lastAccount".
std::string LocalAppleSignIn::UserIdOf(const std::string& accountName) {
    return LocalSignInProvider::UserIdOf(kProviderId, accountName);
}

void LocalAppleSignIn::Deliver(Callback answer) {
    _delivered.push_back(std::move(answer));
}

// The list is taken out before the answers run, so an answer that makes a new request adds to a
// fresh list, which waits for the next Update.
void LocalAppleSignIn::Update() {
    for (const Callback& answer : std::exchange(_delivered, {})) answer();
}

void LocalAppleSignIn::Fail(const Fn<void(const AppleSignInError&)>& error, int code, const std::string& text) {
    Deliver(Bind([error, code, text] { error({code, text}); }));
}

void LocalAppleSignIn::GetCredentialState(const std::string& userId, Fn<void(AppleCredentialState)> success,
                                          Fn<void(const AppleSignInError&)> error) {
    Journal("GetCredentialState", Json(userId));
    Answer(Bind([this, userId, success] {
               const Json state = LoadState();
               const Json* states = state.IsObject() ? state.Find("states") : nullptr;
               const Json* found = states ? states->Find(userId) : nullptr;
               const auto parsed = found ? ParseEnum<AppleCredentialState>(found->AsString()) : std::nullopt;
               // An id never seen, or a state name that does not parse, counts as NotFound. The
               // value is fixed here, so a change before the next Update does not alter this
               // answer.
               Deliver(Bind([success, answer = parsed.value_or(AppleCredentialState::NotFound)] { success(answer); }));
           }),
           Bind([this, error](const std::string& reason) { Fail(error, kUnknownErrorCode, reason); }));
}

// Signs in without a screen. Cancelling is checked first, then a saved password, then the last
// account, which must still be Authorized.
void LocalAppleSignIn::QuickLogin(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                                  Fn<void(const AppleSignInError&)> error) {
    Journal("QuickLogin", Json(arguments.nonce));
    Answer(Bind([this, arguments, success, error] {
               if (Cancels()) return Fail(error, kCanceledErrorCode, "The user canceled the authorization attempt.");
               if (_savedPassword) {
                   // A password credential carries only its kind and user id. It skips Grant, so
                   // no token is issued and the last account stays as it was.
                   const AppleCredential password{.kind = AppleCredentialKind::Password, .userId = *_savedPassword};
                   return Deliver(Bind([success, password] { success(password); }));
               }
               const Json state = LoadState();
               const Json* last = state.IsObject() ? state.Find("lastAccount") : nullptr;
               const Json* states = state.IsObject() ? state.Find("states") : nullptr;
               const Json* lastState = last && states ? states->Find(UserIdOf(last->AsString())) : nullptr;
               // No last account, no stored state, and a Revoked or Transferred one all end in
               // this same failure.
               if (!lastState || lastState->AsString() != EnumName(AppleCredentialState::Authorized))
                   return Fail(error, kUnknownErrorCode, "No credentials are available on this device.");
               Grant(last->AsString(), arguments.nonce, success);
           }),
           Bind([this, error](const std::string& reason) { Fail(error, kUnknownErrorCode, reason); }));
}

void LocalAppleSignIn::LoginWithAppleId(const AppleLoginArguments& arguments, Fn<void(const AppleCredential&)> success,
                                        Fn<void(const AppleSignInError&)> error) {
    Json given = Json::Object();
    given.Set("nonce", arguments.nonce);
    given.Set("requestsFullNameAndEmail", arguments.requestsFullNameAndEmail);
    Journal("LoginWithAppleId", std::move(given));
    Answer(Bind([this, arguments, success, error] {
               // Holds its captures by value, because it is copied into the screen's callback,
               // which may run after this call has returned.
               const auto canceled = [this, error] {
                   Fail(error, kCanceledErrorCode, "The user canceled the authorization attempt.");
               };
               if (Cancels()) return canceled();
               // Without a screen, the preset account signs in directly. The stored state is not
               // consulted on either path, so signing in makes a revoked account Authorized again.
               if (!_screen) return Grant(_accountName, arguments.nonce, success);
               _screen("Apple", Bind([this, arguments, success, canceled](const std::optional<std::string>& name) {
                           // Closing the screen without a name and confirming an empty one both
                           // count as cancelling.
                           if (!name || name->empty()) return canceled();
                           Grant(*name, arguments.nonce, success);
                       }));
           }),
           Bind([this, error](const std::string& reason) { Fail(error, kUnknownErrorCode, reason); }));
}

void LocalAppleSignIn::Grant(const std::string& accountName, const std::string& nonce,
                             const Fn<void(const AppleCredential&)>& done) {
    const std::string userId = UserIdOf(accountName);
    // The identity token carries the nonce's digest, for the back end to check.
    const AppleCredential credential{.userId = userId,
                                     .identityToken = Crypto::RandomHex(24) + "." + nonce,
                                     .authorizationCode = Crypto::RandomHex(16)};
    // Issued before the answer is delivered, so the accounts already know the token when the game
    // presents it.
    CloudAccounts::Issue(kProviderId, userId, accountName, credential.identityToken);
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    state.Set("lastAccount", accountName);
    // Created only when absent, so the states of other accounts are kept.
    if (!state.Find("states")) state.Set("states", Json::Object());
    state.Find("states")->Set(userId, EnumName(AppleCredentialState::Authorized));
    SaveState(state);
    Deliver(Bind([done, credential] { done(credential); }));
}

// Changes only the account that signed in last; before any sign-in there is nothing to change and
// nothing is saved.
void LocalAppleSignIn::SetLastState(AppleCredentialState value) {
    Json state = LoadState();
    const Json* last = state.IsObject() ? state.Find("lastAccount") : nullptr;
    if (!last || !state.Find("states")) return;
    state.Find("states")->Set(UserIdOf(last->AsString()), EnumName(value));
    SaveState(state);
}

void LocalAppleSignIn::Revoke() {
    Journal("Revoke");
    // Saved before the notice goes out, so a listener that asks for the credential state finds
    // Revoked.
    SetLastState(AppleCredentialState::Revoked);
    if (_revoked) Deliver(Bind([this] { _revoked(kRevokedText); }));
}

// Unlike Revoke, it sends no notice; the game learns of it by asking for the state, or when
// QuickLogin no longer finds an Authorized account.
void LocalAppleSignIn::Transfer() {
    Journal("Transfer");
    SetLastState(AppleCredentialState::Transferred);
}

}  // namespace Platform
