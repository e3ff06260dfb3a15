// Who the player is to the cloud: the cloud user id of the last sign-in, its picture, and one record for each way of
// signing in. Saved as JSON under the preferences key "FireBaseAuthDataManager", with every token blank: tokens live
// in the device's credential store, and never reach a log line.
#pragma once

#include <array>

#include "core/events/safe_action.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(SignInMethod, Anonymously = 0, AppleSignIn = 1, Facebook = 2, Google = 3)

namespace SignInMethodUtil {
inline constexpr std::array All{SignInMethod::Anonymously, SignInMethod::AppleSignIn, SignInMethod::Facebook,
                                SignInMethod::Google};
}  // namespace SignInMethodUtil

// One way of signing in. Token and IdentityToken are credentials.
struct FireBaseAuthSourceData {
    SignInMethod Method = SignInMethod::Anonymously;
    std::string UserId;
    std::string Token;
    // Facebook's picture address.
    std::string PhotoUrl;
    // Sign in with Apple's.
    std::string IdentityToken;

    bool IsSignIn() const { return !UserId.empty(); }
    // For the log: never a token.
    std::string ToString() const;
};

// The saved forms of the four, each with its own keys.
struct FireBaseAuthAnonymouslySourceData {
    std::string UserId;
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(FireBaseAuthAnonymouslySourceData, (), (UserId, Token))
struct FireBaseAuthFacebookSourceData {
    std::string UserId;
    std::string Token;
    std::string PhotoUrl;
};
BOOST_DESCRIBE_STRUCT(FireBaseAuthFacebookSourceData, (), (UserId, Token, PhotoUrl))
struct FireBaseAuthAppleSignInSourceData {
    std::string UserId;
    std::string Token;
    std::string IdentityToken;
};
BOOST_DESCRIBE_STRUCT(FireBaseAuthAppleSignInSourceData, (), (UserId, Token, IdentityToken))
struct FireBaseAuthGoogleSourceData {
    std::string UserId;
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(FireBaseAuthGoogleSourceData, (), (UserId, Token))

struct FireBaseAuthDataSaveFormat {
    FireBaseAuthAnonymouslySourceData AnonymouslyData;
    FireBaseAuthFacebookSourceData FacebookData;
    FireBaseAuthAppleSignInSourceData AppleSignInData;
    FireBaseAuthGoogleSourceData GoogleData;
    std::string UserId;
    std::string PhotoUrl;
};
BOOST_DESCRIBE_STRUCT(FireBaseAuthDataSaveFormat, (),
                      (AnonymouslyData, FacebookData, AppleSignInData, GoogleData, UserId, PhotoUrl))

class IFireBaseAuthData {
public:
    virtual ~IFireBaseAuthData() = default;

    // Anonymously, Facebook, AppleSignIn, Google.
    virtual std::array<const FireBaseAuthSourceData*, 4> FireBaseAuthSourcesData() const = 0;
    virtual const FireBaseAuthSourceData& AnonymouslyData() const = 0;
    virtual const FireBaseAuthSourceData& FacebookData() const = 0;
    virtual const FireBaseAuthSourceData& AppleSignInData() const = 0;
    virtual const FireBaseAuthSourceData& GoogleData() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool HasUserId() const = 0;
    virtual const std::string& PhotoUrl() const = 0;
    virtual bool HasAnyValidSignInMethod() const = 0;
    // Facebook, AppleSignIn, Google: those with a user id. Never the anonymous one.
    virtual std::vector<SignInMethod> GetValidSignInMethods() const = 0;
    virtual const FireBaseAuthSourceData& GetData(SignInMethod method) const = 0;
    virtual bool IsSignIn(SignInMethod method) const = 0;
    virtual std::string ToString() const = 0;
};

class FireBaseAuthData final : public IFireBaseAuthData {
public:
    FireBaseAuthData();
    // Takes a token that an older save still holds into the credential store.
    explicit FireBaseAuthData(const FireBaseAuthDataSaveFormat& saved);
    FireBaseAuthDataSaveFormat ToSaveFormat() const;

    std::array<const FireBaseAuthSourceData*, 4> FireBaseAuthSourcesData() const override;
    const FireBaseAuthSourceData& AnonymouslyData() const override { return _sources[0]; }
    const FireBaseAuthSourceData& FacebookData() const override { return _sources[1]; }
    const FireBaseAuthSourceData& AppleSignInData() const override { return _sources[2]; }
    const FireBaseAuthSourceData& GoogleData() const override { return _sources[3]; }
    const std::string& UserId() const override { return _userId; }
    bool HasUserId() const override { return !_userId.empty(); }
    const std::string& PhotoUrl() const override { return _photoUrl; }
    bool HasAnyValidSignInMethod() const override;
    std::vector<SignInMethod> GetValidSignInMethods() const override;
    const FireBaseAuthSourceData& GetData(SignInMethod method) const override;
    bool IsSignIn(SignInMethod method) const override { return GetData(method).IsSignIn(); }
    std::string ToString() const override;

    // Each returns the record itself.
    FireBaseAuthData& SetFacebookData(FireBaseAuthSourceData data);
    FireBaseAuthData& SetAppleSignInData(FireBaseAuthSourceData data);
    FireBaseAuthData& SetGoogleData(FireBaseAuthSourceData data);
    FireBaseAuthData& SetFirebaseData(std::string userId, std::string photoUrl);

    // Whether a token came from the save's JSON, which the next save leaves blank.
    bool HadTokenInSave() const { return _hadTokenInSave; }

private:
    FireBaseAuthSourceData& Source(SignInMethod method);
    void Replace(SignInMethod method, FireBaseAuthSourceData data);

    // In the order of FireBaseAuthSourcesData.
    std::array<FireBaseAuthSourceData, 4> _sources;
    std::string _userId;
    std::string _photoUrl;
    bool _hadTokenInSave = false;
};

class IFireBaseAuthDataManager {
public:
    virtual ~IFireBaseAuthDataManager() = default;
    virtual const IFireBaseAuthData& Data() const = 0;
    // Anonymously, Facebook and Google; never Sign in with Apple here.
    virtual bool IsValidSignInMethod(SignInMethod method) const = 0;
};

class FireBaseAuthDataManager final : public MainDataManager<FireBaseAuthData, FireBaseAuthDataSaveFormat>,
                                      public IFireBaseAuthDataManager {
public:
    FireBaseAuthDataManager();

    const IFireBaseAuthData& Data() const override { return LocalData(); }
    bool IsValidSignInMethod(SignInMethod method) const override;
    const ISafeAction<>& OnFirebaseUserIdChanged() const { return _onFirebaseUserIdChanged; }
    std::string JsonData() const { return GetDataAsJson(); }

    void SetFacebookData(FireBaseAuthSourceData data);
    void SetAppleSignInData(FireBaseAuthSourceData data);
    void SetGoogleSignInData(FireBaseAuthSourceData data);
    void SetFirebaseUserId(const std::string& userId, const std::string& photoUrl);
    // Also forgets the stored tokens.
    void ResetData() override;

private:
    void Store(const FireBaseAuthSourceData& data);

    SafeAction<> _onFirebaseUserIdChanged;
};

}  // namespace Tidewater
