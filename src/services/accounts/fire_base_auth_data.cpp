/*
 * Holds the cloud user id and four sign-in records in memory, and splits them on saving: ids and
 * picture addresses go into the JSON save, tokens into the credential store. Loading joins the two
 * again, moving over any token that the save still holds. The manager's sign-in setters change the
 * record first, then pass the stored copy to Store, which writes its secrets and saves the rest.
 * Both halves have to be kept in step, so a reset clears the credentials as well as the record.
 */
#include "services/accounts/fire_base_auth_data.h"

#include "platform/runtime/format.h"
#include "platform/storage/credential_store.h"

namespace Tidewater {
namespace {

// Slots follow the order of FireBaseAuthSourcesData, not the enum's numbers: Facebook is 2 in the
// enum but slot 1, and AppleSignIn is 1 but slot 2. A plain cast would swap the two.
constexpr size_t IndexOf(SignInMethod method) {
    switch (method) {
        case SignInMethod::Anonymously: return 0;
        case SignInMethod::Facebook: return 1;
        case SignInMethod::AppleSignIn: return 2;
        case SignInMethod::Google: return 3;
    }
    throw std::out_of_range("signInMethod");
}

// Loading, Store and ResetData must build the same key, or a token could be neither found nor
// cleared. The method's name is part of it, so renaming an enumerator would orphan stored tokens.
std::string CredentialName(SignInMethod method, std::string_view field) {
    return Format("FireBaseAuth.{0}.{1}", EnumName(method), field);
}

// Takes the secret from the save when it still holds one, and else from the credential store.
std::string TakeSecret(SignInMethod method, std::string_view field, const std::string& saved, bool& hadOne) {
    if (saved.empty()) return CredentialStore::Get(CredentialName(method, field));
    // Only ever raised, never lowered, so one flag gathers the answer over all the secrets of a
    // load.
    hadOne = true;
    CredentialStore::Set(CredentialName(method, field), saved);
    return saved;
}

}  // namespace

std::string FireBaseAuthSourceData::ToString() const {
    // Indexed by IndexOf, so the names must stay in slot order.
    static constexpr std::array kClassNames{"FireBaseAuthAnonymouslySourceData", "FireBaseAuthFacebookSourceData",
                                            "FireBaseAuthAppleSignInSourceData", "FireBaseAuthGoogleSourceData"};
    return Format("{0}\nUserId: {1}\nIsSignIn: {2}", kClassNames[IndexOf(Method)], UserId, IsSignIn());
}

// Every slot starts out as Anonymously; each needs its own Method because Store derives the
// credential key from it.
FireBaseAuthData::FireBaseAuthData() {
    for (SignInMethod method : SignInMethodUtil::All) Source(method).Method = method;
}

// Delegates first so that each slot has its Method before the saved fields are filled in. The
// picture and the identity token are taken apart from the rest, as just one method has each.
FireBaseAuthData::FireBaseAuthData(const FireBaseAuthDataSaveFormat& saved) : FireBaseAuthData() {
    const auto take = [this](SignInMethod method, const std::string& userId, const std::string& token) {
        FireBaseAuthSourceData& source = Source(method);
        source.UserId = userId;
        source.Token = TakeSecret(method, "Token", token, _hadTokenInSave);
    };
    take(SignInMethod::Anonymously, saved.AnonymouslyData.UserId, saved.AnonymouslyData.Token);
    take(SignInMethod::Facebook, saved.FacebookData.UserId, saved.FacebookData.Token);
    Source(SignInMethod::Facebook).PhotoUrl = saved.FacebookData.PhotoUrl;
    take(SignInMethod::AppleSignIn, saved.AppleSignInData.UserId, saved.AppleSignInData.Token);
    Source(SignInMethod::AppleSignIn).IdentityToken =
        TakeSecret(SignInMethod::AppleSignIn, "IdentityToken", saved.AppleSignInData.IdentityToken, _hadTokenInSave);
    take(SignInMethod::Google, saved.GoogleData.UserId, saved.GoogleData.Token);
    _userId = saved.UserId;
    _photoUrl = saved.PhotoUrl;
}

// The empty strings stand in the places of Token and IdentityToken and are positional, so they
// depend on the field order of the saved structs. A token that is only in memory is lost unless
// Store has written it.
FireBaseAuthDataSaveFormat FireBaseAuthData::ToSaveFormat() const {
    return {
        .AnonymouslyData = {AnonymouslyData().UserId, ""},
        .FacebookData = {FacebookData().UserId, "", FacebookData().PhotoUrl},
        .AppleSignInData = {AppleSignInData().UserId, "", ""},
        .GoogleData = {GoogleData().UserId, ""},
        .UserId = _userId,
        .PhotoUrl = _photoUrl,
    };
}

FireBaseAuthSourceData& FireBaseAuthData::Source(SignInMethod method) {
    return _sources[IndexOf(method)];
}

const FireBaseAuthSourceData& FireBaseAuthData::GetData(SignInMethod method) const {
    return _sources[IndexOf(method)];
}

// The pointers lead into this object, so they must not outlive it.
std::array<const FireBaseAuthSourceData*, 4> FireBaseAuthData::FireBaseAuthSourcesData() const {
    return {&_sources[0], &_sources[1], &_sources[2], &_sources[3]};
}

// Counts the anonymous record too: with only that one signed in, this is true while
// GetValidSignInMethods is empty.
bool FireBaseAuthData::HasAnyValidSignInMethod() const {
    return std::ranges::any_of(_sources, &FireBaseAuthSourceData::IsSignIn);
}

std::vector<SignInMethod> FireBaseAuthData::GetValidSignInMethods() const {
    std::vector<SignInMethod> methods;
    for (SignInMethod method : {SignInMethod::Facebook, SignInMethod::AppleSignIn, SignInMethod::Google})
        if (IsSignIn(method)) methods.push_back(method);
    return methods;
}

std::string FireBaseAuthData::ToString() const {
    std::string text = Format("FireBaseAuthData\nFirebaseUserId: {0}\nPhotoUrl: {1}\nSources\n", _userId, _photoUrl);
    for (const FireBaseAuthSourceData* source : FireBaseAuthSourcesData()) text += "\n" + source->ToString();
    return text;
}

// Sets Method whatever the caller left there; a default of Anonymously would otherwise send the
// token to the anonymous key. The whole record is replaced, so a field left empty in data clears
// the old value.
void FireBaseAuthData::Replace(SignInMethod method, FireBaseAuthSourceData data) {
    data.Method = method;
    Source(method) = std::move(data);
}

FireBaseAuthData& FireBaseAuthData::SetFacebookData(FireBaseAuthSourceData data) {
    Replace(SignInMethod::Facebook, std::move(data));
    return *this;
}

FireBaseAuthData& FireBaseAuthData::SetAppleSignInData(FireBaseAuthSourceData data) {
    Replace(SignInMethod::AppleSignIn, std::move(data));
    return *this;
}

FireBaseAuthData& FireBaseAuthData::SetGoogleData(FireBaseAuthSourceData data) {
    Replace(SignInMethod::Google, std::move(data));
    return *this;
}

FireBaseAuthData& FireBaseAuthData::SetFirebaseData(std::string userId, std::string photoUrl) {
    _userId = std::move(userId);
    _photoUrl = std::move(photoUrl);
    return *this;
}

FireBaseAuthDataManager::FireBaseAuthDataManager() : MainDataManager({"FireBaseAuthDataManager"}) {
    // Has to come before the check below, whose flag is raised while the record is built from the
    // save. By then the token is in the credential store, so blanking the save loses nothing.
    LoadData();
    // Blanks what an older save kept in the clear.
    if (LocalData().HadTokenInSave()) SaveData(true, true);
}

// Separate from the record's GetValidSignInMethods, which goes by user ids alone and can still
// list AppleSignIn.
bool FireBaseAuthDataManager::IsValidSignInMethod(SignInMethod method) const {
    switch (method) {
        case SignInMethod::Anonymously:
        case SignInMethod::Facebook:
        case SignInMethod::Google: return true;
        case SignInMethod::AppleSignIn: return false;
    }
    throw std::out_of_range("signInMethod");
}

// Expects the record as it now stands in LocalData, since SaveData writes that and not the
// argument. An empty token overwrites the one stored before.
void FireBaseAuthDataManager::Store(const FireBaseAuthSourceData& data) {
    CredentialStore::Set(CredentialName(data.Method, "Token"), data.Token);
    if (data.Method == SignInMethod::AppleSignIn)
        CredentialStore::Set(CredentialName(data.Method, "IdentityToken"), data.IdentityToken);
    SaveData();
    DebugLogUtil.Log(data.ToString());
}

void FireBaseAuthDataManager::SetFacebookData(FireBaseAuthSourceData data) {
    LocalData().SetFacebookData(std::move(data));
    // Reads the record back because data has been moved from, and because the stored copy has the
    // right Method.
    Store(Data().FacebookData());
}

void FireBaseAuthDataManager::SetAppleSignInData(FireBaseAuthSourceData data) {
    LocalData().SetAppleSignInData(std::move(data));
    Store(Data().AppleSignInData());
}

void FireBaseAuthDataManager::SetGoogleSignInData(FireBaseAuthSourceData data) {
    LocalData().SetGoogleData(std::move(data));
    Store(Data().GoogleData());
}

void FireBaseAuthDataManager::SetFirebaseUserId(const std::string& userId, const std::string& photoUrl) {
    // Raised before the new id is set, so a handler that reads UserId during the call still gets
    // the old one. A new picture for the same id is saved without the event.
    if (Data().UserId() != userId) _onFirebaseUserIdChanged.Invoke();
    LocalData().SetFirebaseData(userId, photoUrl);
    SaveData();
    DebugLogUtil.Log(Data().ToString());
}

void FireBaseAuthDataManager::ResetData() {
    // The save's tokens are blank, so the next load would take these from the store again if they
    // were left. IdentityToken is cleared for every method, though Store writes it for AppleSignIn
    // alone.
    for (SignInMethod method : SignInMethodUtil::All) {
        CredentialStore::Set(CredentialName(method, "Token"), "");
        CredentialStore::Set(CredentialName(method, "IdentityToken"), "");
    }
    MainDataManager::ResetData();
}

}  // namespace Tidewater
