// Signing the player in to the cloud, with one of four methods, and linking a provider to the user signed in. Every
// run starts signed out; the sources sign in again. The sign-in popup is the only caller of SignIn.
#pragma once

#include <memory>

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "core/settings/game_settings.h"
#include "platform/hosted/cloud_auth.h"
#include "services/accounts/fire_base_auth_data.h"
#include "services/cloud/fire_base_manager.h"

namespace Tidewater {

// (user or none, message): the message says why none came.
using SignInCallback = Fn<void(const std::optional<CloudUser>&, const std::string&)>;

// One way of signing in.
class FirebaseAuthUtil : public Object {
public:
    FirebaseAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager, std::string_view className)
        : _auth(auth), _dataManager(dataManager), DebugLogUtil(className) {}

    virtual Tidewater::SignInMethod SignInMethod() const = 0;
    virtual void SignIn(SignInCallback callback, bool isAutoLogIn) = 0;
    virtual void SignInWithToken(SignInCallback callback, std::string token) = 0;
    virtual void SignOut() {}
    virtual void Dispose() {}

protected:
    // The end of every sign-in or link with the back end.
    ICloudAuth::UserAnswer GetSignInTask(SignInCallback callback);
    // Links to the user signed in now, or else signs in with the credential.
    void SignInOrLink(const SignInCredential& credential, SignInCallback callback);

    ICloudAuth& _auth;
    FireBaseAuthDataManager& _dataManager;
    ConsoleOutDebugLogUtil DebugLogUtil;
};

class FirebaseAnonymouslyAuthUtil final : public FirebaseAuthUtil {
public:
    FirebaseAnonymouslyAuthUtil(ICloudAuth& auth, FireBaseAuthDataManager& dataManager)
        : FirebaseAuthUtil(auth, dataManager, "FirebaseAnonymouslyAuthUtil") {}

    Tidewater::SignInMethod SignInMethod() const override { return SignInMethod::Anonymously; }
    void SignIn(SignInCallback callback, bool) override { SignInWithToken(std::move(callback), {}); }
    void SignInWithToken(SignInCallback callback, std::string) override;
};

class IFireBaseAuthManager {
public:
    virtual ~IFireBaseAuthManager() = default;

    virtual bool HasConnection() const = 0;
    virtual void SignIn(SignInMethod method, SignInCallback callback, bool isAutoSignIn) = 0;
    virtual void TryAutoSignIn(SignInCallback callback) = 0;
    // Signs out and deletes the whole local save.
    virtual void SignOut(Callback callback) = 0;
    // Signs out of the cloud and nothing else, the save left as it is.
    virtual void ForgetSignedInUser() = 0;
    virtual const IUpdatingValue<std::optional<CloudUser>>& FirebaseUser() const = 0;
    virtual bool IsAuthorized() const = 0;
    virtual FireBaseAuthDataManager& DataManager() = 0;
    virtual void SetRememberMe(bool rememberMe) = 0;
    virtual bool RememberMe() const = 0;
    virtual CommandPtr TryAutoSignInAsCommand() = 0;
};

class FireBaseAuthManager final : public Object, public IFireBaseAuthManager {
public:
    static constexpr const char* RememberMeKey = "RememberMe";
    static constexpr const char* LastSignInDateKey = "LastSignInDate";

    // Builds the sources, each for its provider; called when the back end is ready.
    using SourcesFactory = Fn<std::vector<std::unique_ptr<FirebaseAuthUtil>>(ICloudAuth&, FireBaseAuthDataManager&)>;

    FireBaseAuthManager(FireBaseAuthDataManager& dataManager, IFireBaseManager& fireBase, ICloudAuth& auth,
                        SourcesFactory makeSources);
    ~FireBaseAuthManager() override;

    bool HasConnection() const override;
    void SignIn(SignInMethod method, SignInCallback callback, bool isAutoSignIn) override;
    void TryAutoSignIn(SignInCallback callback) override;
    void SignOut(Callback callback) override;
    void ForgetSignedInUser() override;
    const IUpdatingValue<std::optional<CloudUser>>& FirebaseUser() const override { return _firebaseUser; }
    bool IsAuthorized() const override { return _firebaseUser.Value().has_value(); }
    bool IsUserSignedIn() const { return IsAuthorized(); }
    FireBaseAuthDataManager& DataManager() override { return _dataManager; }
    void SetRememberMe(bool rememberMe) override;
    bool RememberMe() const override;
    DateTime LastSignInDate() const;
    void SetLastSignInDate(DateTime date);
    CommandPtr TryAutoSignInAsCommand() override;
    void Dispose();

private:
    void Start();
    void AuthStateChanged();

    FireBaseAuthDataManager& _dataManager;
    ICloudAuth& _service;
    // None until the back end is ready.
    ICloudAuth* _auth = nullptr;
    SourcesFactory _makeSources;
    UpdatingValue<std::optional<CloudUser>> _firebaseUser;
    std::vector<std::unique_ptr<FirebaseAuthUtil>> _sources;
    Object _stateListener;
    ConsoleOutDebugLogUtil DebugLogUtil{"FireBaseAuthManager"};
};

}  // namespace Tidewater
