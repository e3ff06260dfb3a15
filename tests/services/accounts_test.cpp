#include <gmock/gmock.h>

#include "core/commands/flow.h"
#include "core/saves/common_preferences.h"
#include "core/saves/pending_saves.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "services/accounts/sign_in_providers.h"
#include "services/accounts/user_data_synchronization_manager.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sign in with Apple is there only when a bridge is given.
class SignInTest : public RuntimeTest {
protected:
    // The members' own initialisers have run by the time the body starts, so the managers are
    // already wired together when the cloud app is initialised. The half second gives that step
    // time to finish before a test signs in.
    explicit SignInTest(bool hasApple) : hasApple(hasApple) {
        fireBase.Initialize();
        RunSeconds(0.5);
    }

    // (user id or "none", message)
    std::pair<std::string, std::string> SignIn(SignInMethod method, bool isAuto = false) {
        // Stays empty until the callback runs, so a sign-in that has not answered in time makes
        // value() below throw instead of passing for an answer of "none".
        std::optional<std::pair<std::string, std::string>> answer;
        const auto keep = Bind([&answer](const std::optional<CloudUser>& user, const std::string& message) {
            answer.emplace(user ? user->userId : "none", message);
        });
        auth.SignIn(method, keep, isAuto);
        // Apple's bridge answers when it is next pumped, every 0.1 s.
        RunSeconds(0.5);
        return answer.value();
    }
    // Four frames are enough here, where SignIn needs half a second for Apple's bridge. A missing
    // answer throws in value(), as it does there.
    std::pair<std::string, std::string> AutoSignIn() {
        std::optional<std::pair<std::string, std::string>> answer;
        auth.TryAutoSignIn(Bind([&answer](const std::optional<CloudUser>& user, const std::string& message) {
            answer.emplace(user ? user->userId : "none", message);
        }));
        RunFrames(4);
        return answer.value();
    }
    // What the provider was asked for, a JSON line each.
    std::vector<std::string> ProviderJournal(const std::string& name) const {
        // A journal that does not exist reads as empty text and gives an empty list, which is how
        // a test shows that a provider was not asked at all. A line whose "what" is SignIn and
        // whose "given" is an empty array becomes "SignIn []".
        std::vector<std::string> lines;
        const std::string text = ProfileFiles::Read(StandIn::JournalFile(name)).value_or("");
        // Takes the text up to each line feed; a last piece without one is left out.
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const Json line = Json::Parse(text.substr(start, end - start));
            lines.push_back(line.At("what").AsString() + " " + line.At("given").Dump());
        }
        return lines;
    }

    // The order of these members matters: each is built from those above it and destroyed before
    // them. The function given to auth reads hasApple, facebook and googleSdk through this, so
    // they have to exist before auth does.
    bool hasApple;
    LocalSignInProvider& facebookSdk = Runtime::Get<LocalFacebook>().provider;
    LocalSignInProvider& googleSdk = Runtime::Get<LocalGoogle>().provider;
    FireBaseManager fireBase{Runtime::Get<LocalCloudApp>()};
    FireBaseAuthDataManager data;
    FacebookManager facebook{facebookSdk};
    FireBaseAuthManager auth{data, fireBase, Runtime::Get<LocalCloudAuth>(),
                             Bind([this](ICloudAuth& cloudAuth, FireBaseAuthDataManager& records) {
                                 // Without Apple the sources get a null bridge, and a sign-in with
                                 // Apple then ends with a logged message and no user.
                                 return MakeSignInSources(cloudAuth, records, facebook, googleSdk,
                                                          {.GoogleWebClientId = "test"},
                                                          hasApple ? &Runtime::Get<LocalAppleSignIn>() : nullptr);
                             })};
};

// The accounts of a platform without Apple's bridge.
class Accounts : public SignInTest {
protected:
    Accounts() : SignInTest(false) {}
};

TEST_F(Accounts, AFirstRunHasNothingToSignInWith) {
    EXPECT_EQ(AutoSignIn(), std::pair(std::string("none"), std::string("There are no any sign in valid method.")));
    EXPECT_FALSE(auth.IsAuthorized());
}

// Three sign-ins leave two journal lines: the automatic one in the middle uses the stored token
// and opens no screen. The first screen asks for the profile and the e-mail, the later one for no
// further permissions.
TEST_F(Accounts, FacebookSignsInOnceWithItsScreenAndThenWithItsToken) {
    facebookSdk.SetAccountName("Maya");
    const auto [userId, message] = SignIn(SignInMethod::Facebook);
    ASSERT_NE(userId, "none") << message;
    EXPECT_EQ(data.Data().UserId(), userId);
    EXPECT_EQ(data.Data().FacebookData().UserId, LocalSignInProvider::UserIdOf("facebook.com", "Maya"));
    EXPECT_TRUE(auth.IsAuthorized());
    // The date is kept as the decimal text of its ticks, so the preference must match the value in
    // memory exactly.
    EXPECT_EQ(Preferences::GetString("LastSignInDate"), std::to_string(auth.LastSignInDate().Ticks()));
    EXPECT_LT(Clock::Now() - auth.LastSignInDate(), TimeSpan::FromSeconds(1));

    EXPECT_EQ(SignIn(SignInMethod::Facebook, true).first, userId) << "with the stored token";
    EXPECT_EQ(SignIn(SignInMethod::Facebook).first, userId) << "the same account";
    EXPECT_THAT(ProviderJournal("Facebook"), ElementsAre(R"(SignIn ["public_profile","email"])", "SignIn []"))
        << "one screen for each manual sign-in";

    // The record in the preferences holds no token; the credential store does.
    PendingSaves::Flush();
    const std::string token = CredentialStore::Get("FireBaseAuth.Facebook.Token");
    // An empty token would be found at the start of any text, so the searches below mean something
    // once this holds.
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(Preferences::GetString("FireBaseAuthDataManager").find(token), std::string::npos);
    EXPECT_EQ(data.Data().ToString().find(token), std::string::npos);
    EXPECT_EQ(Logged(token), 0);
}

// Google signs in before Facebook, and yet the automatic sign-in takes Facebook; once there is an
// Apple record, it takes Apple. The log lines name the method chosen.
TEST_F(Accounts, AutomaticSignInTakesTheFirstMethodThatWasUsed) {
    googleSdk.SetAccountName("Maya");
    facebookSdk.SetAccountName("Maya");
    SignIn(SignInMethod::Google);
    SignIn(SignInMethod::Facebook);
    AutoSignIn();
    EXPECT_EQ(Logged("SignInMethod: Facebook isAutoSignIn: True"), 1);
    // A user id alone makes the record count as a method that was used. The attempt then gets as
    // far as looking for the token, and logs that there is none.
    data.SetAppleSignInData({.UserId = "apple-1"});
    AutoSignIn();
    EXPECT_EQ(Logged("SignInMethod: AppleSignIn isAutoSignIn: True"), 1);
    EXPECT_EQ(Logged("Current token is null!"), 1) << "Apple has no stored token";
}

// Signing in with Facebook while a guest is signed in ties the account to the guest's user. The id
// stays the same, so subscribers to its change hear of the guest's sign-in and of nothing after
// it.
TEST_F(Accounts, LinkingAProviderKeepsTheUserSignedIn) {
    int changes = 0;
    Object listener;
    data.OnFirebaseUserIdChanged().Subscribe(listener.Bind([&changes] { ++changes; }));
    const std::string guest = SignIn(SignInMethod::Anonymously).first;
    EXPECT_EQ(changes, 1);
    facebookSdk.SetAccountName("Maya");
    EXPECT_EQ(SignIn(SignInMethod::Facebook).first, guest);
    EXPECT_EQ(changes, 1) << "the link kept the id";
}

TEST_F(Accounts, AFailedSignInLeavesTheUserAsItWas) {
    facebookSdk.SetAccountName("Maya");
    const std::string userId = SignIn(SignInMethod::Facebook).first;
    // The cloud's step fails here, not Google's own: the provider hands over its account, and the
    // error comes when the credential is exchanged. The user id of the earlier Facebook sign-in
    // has to survive that.
    Runtime::Get<LocalCloudAuth>().SetMode(StandIn::Mode::Failing);
    googleSdk.SetAccountName("Other");
    const auto [none, message] = SignIn(SignInMethod::Google);
    EXPECT_EQ(none, "none");
    EXPECT_THAT(message, HasSubstr("simulated"));
    EXPECT_EQ(data.Data().UserId(), userId);
    EXPECT_EQ(Logged("SignInWithCredentialAsync encountered an error: "), 1);
}

// An automatic attempt with nothing stored answers "none" with an empty message and opens no
// screen. After a sign-in has stored a token, a cancelled screen falls back on it and the same
// user is signed in again.
TEST_F(Accounts, GoogleTriesItsStoredTokenAfterACancelAndSignsInAutomaticallyOnlyOnceUsed) {
    EXPECT_EQ(SignIn(SignInMethod::Google, true), std::pair(std::string("none"), std::string()));
    EXPECT_TRUE(ProviderJournal("Google").empty()) << "no screen";
    googleSdk.SetAccountName("Maya");
    const std::string userId = SignIn(SignInMethod::Google).first;
    googleSdk.SetMode(StandIn::Mode::Cancelling);
    EXPECT_EQ(SignIn(SignInMethod::Google).first, userId) << "with the token stored before";
    EXPECT_EQ(Logged("GoogleUserManager -> Canceled"), 1);
}

// The automatic attempt stops at the missing token. The manual one opens the screen, and as that
// is cancelled, it ends without a user too.
TEST_F(Accounts, FacebookWithoutAStoredTokenSaysSo) {
    EXPECT_EQ(SignIn(SignInMethod::Facebook, true), std::pair(std::string("none"), std::string()));
    EXPECT_EQ(Logged("Current token is null!"), 1);
    facebookSdk.SetMode(StandIn::Mode::Cancelling);
    EXPECT_EQ(SignIn(SignInMethod::Facebook).first, "none");
    ExpectError("Facebook login");
}

// Reached by no flow of the game: Facebook's profile calls and the sign-ins without a screen.
TEST_F(Accounts, FacebooksProfileCallsAndTheQuietSignInsAnswerForTheAccountSignedIn) {
    FacebookUserManager facebookUser(facebook, data);
    GoogleUserManager googleUser(googleSdk, data, "test");
    // The outer optional tells whether the callback has run, the inner one is what it answered. An
    // outer value holding an empty inner one means "answered: no name", while an empty outer one
    // makes value() throw.
    std::optional<std::optional<std::string>> name;
    std::optional<std::optional<std::vector<FacebookFriend>>> friends;
    std::optional<std::optional<std::string>> quietGoogle;
    std::optional<ProviderSignIn> expressFacebook;
    bool isCallbackHandedOn = false;
    // Clears the former answers first, so that in the second round a call that does not answer
    // cannot pass on the strength of the first round.
    const auto ask = [&] {
        name.reset();
        friends.reset();
        quietGoogle.reset();
        expressFacebook.reset();
        isCallbackHandedOn = false;
        // The first callback receives the provider's result together with the second callback,
        // which it may call to go on. The test does not call it, and checks that it was handed
        // over whether or not a login was stored.
        facebookUser.ExpressLogIn(Bind([&](const ProviderSignIn& answer, SignInCallback callback) {
                                      expressFacebook = answer;
                                      isCallbackHandedOn = static_cast<bool>(callback);
                                  }),
                                  Bind([](const std::optional<CloudUser>&, const std::string&) {}));
        facebookUser.GetCurrentUserName(Bind([&](const std::optional<std::string>& answer) { name = answer; }));
        facebookUser.GetFriendsPlayingThisGame(
            Bind([&](const std::optional<std::vector<FacebookFriend>>& answer) { friends = answer; }));
        googleUser.SignInSilently(Bind([&](const std::optional<std::string>& userId,
                                           const std::optional<std::string>&) { quietGoogle = userId; }));
        RunFrames(4);
    };
    ask();
    EXPECT_EQ(name.value(), std::nullopt) << "no token yet";
    EXPECT_EQ(friends.value(), std::nullopt);
    EXPECT_EQ(quietGoogle.value(), std::nullopt) << "nobody signed in to Google on this device";
    ASSERT_TRUE(expressFacebook);
    EXPECT_FALSE(expressFacebook->outcome.IsCompleted()) << "no stored login";
    EXPECT_TRUE(isCallbackHandedOn);
    EXPECT_EQ(Logged("GoogleUserManager -> Calling SignIn Silently"), 1);

    facebookSdk.SetAccountName("Maya");
    googleSdk.SetAccountName("Maya");
    SignIn(SignInMethod::Facebook);
    SignIn(SignInMethod::Google);
    ask();
    EXPECT_EQ(name.value(), "Maya");
    // A list without friends differs from no list: before the sign-in the answer was empty, now it
    // holds a list of size zero.
    ASSERT_TRUE(friends.value());
    EXPECT_TRUE(friends.value()->empty());
    EXPECT_EQ(quietGoogle.value(), LocalSignInProvider::UserIdOf("google.com", "Maya"));
    ASSERT_TRUE(expressFacebook);
    EXPECT_TRUE(expressFacebook->outcome.IsCompleted());
    EXPECT_EQ(expressFacebook->userId, LocalSignInProvider::UserIdOf("facebook.com", "Maya"));
    EXPECT_TRUE(isCallbackHandedOn) << "the cloud step's callback goes on with the answer";
    EXPECT_EQ(facebookUser.GetProfilePictureUrl(),
              "https://graph.facebook.com/" + LocalSignInProvider::UserIdOf("facebook.com", "Maya") + "/picture");
    // The entries are read from the reply's "data" array, and the id stays text.
    EXPECT_THAT(FacebookUserManager::ParseFriends(Json::Parse(R"({"data":[{"name":"Ashley","id":"7"}]})")),
                testing::ElementsAre(testing::AllOf(testing::Field(&FacebookFriend::Name, "Ashley"),
                                                    testing::Field(&FacebookFriend::Id, "7"))));
}

TEST_F(Accounts, OnlyFacebookGoogleAndGuestsCanSignInHere) {
    for (auto [method, isValid] : {std::pair{SignInMethod::Anonymously, true},
                                   {SignInMethod::AppleSignIn, false},
                                   {SignInMethod::Facebook, true},
                                   {SignInMethod::Google, true}})
        EXPECT_EQ(data.IsValidSignInMethod(method), isValid) << EnumName(method);
    // A value that is no known method throws; it does not count as merely invalid.
    EXPECT_THROW(data.IsValidSignInMethod(static_cast<SignInMethod>(9)), std::out_of_range);
    EXPECT_EQ(SignIn(SignInMethod::AppleSignIn), std::pair(std::string("none"), std::string()));
    EXPECT_EQ(Logged("AppleSignIn doesn't support this platform"), 1);
}

TEST_F(Accounts, SigningOutDeletesTheWholeLocalSave) {
    facebookSdk.SetAccountName("Maya");
    SignIn(SignInMethod::Facebook);
    // Game progress, which is no part of the auth record, is put there to show that signing out
    // deletes more than the sign-in data.
    CommonPreferences::SetString("UserData", "{}");
    bool done = false;
    auth.SignOut(Bind([&done] { done = true; }));
    // No frame has run since the call, so SignOut must have answered before it returned.
    EXPECT_TRUE(done);
    EXPECT_FALSE(auth.IsAuthorized());
    EXPECT_FALSE(Preferences::HasKey("UserData"));
    EXPECT_FALSE(data.Data().HasUserId() || data.Data().HasAnyValidSignInMethod());
    EXPECT_TRUE(CredentialStore::Get("FireBaseAuth.Facebook.Token").empty());
}

// Has no auth record of its own, since the test must write the old save before a record is built.
class AuthRecord : public RuntimeTest {};

TEST_F(AuthRecord, ATokenThatAnOlderSaveKeptInTheClearMovesToTheCredentialStore) {
    Preferences::SetString("FireBaseAuthDataManager",
                           R"({"FacebookData":{"UserId":"f1","Token":"secret-1","PhotoUrl":"p"},"UserId":"u1"})");
    // Building the record loads the preference and moves the token in one go: the checks below run
    // no frames and flush nothing.
    FireBaseAuthDataManager data;
    EXPECT_EQ(data.Data().FacebookData().Token, "secret-1");
    EXPECT_EQ(data.Data().GoogleData().UserId, "") << "a record missing from the save is empty";
    EXPECT_EQ(CredentialStore::Get("FireBaseAuth.Facebook.Token"), "secret-1");
    EXPECT_EQ(Preferences::GetString("FireBaseAuthDataManager").find("secret-1"), std::string::npos);
    // Facebook's record is the one with a user id, so it is the one method listed.
    EXPECT_THAT(data.Data().GetValidSignInMethods(), ElementsAre(SignInMethod::Facebook));
    // The text shows ids and whether each source is signed in, but no token. The PhotoUrl line is
    // empty although Facebook's record has one: it is the user's own.
    EXPECT_EQ(data.Data().ToString(),
              "FireBaseAuthData\nFirebaseUserId: u1\nPhotoUrl: \nSources\n\nFireBaseAuthAnonymouslySourceData\nUserId: "
              "\nIsSignIn: False\nFireBaseAuthFacebookSourceData\nUserId: f1\nIsSignIn: True\n"
              "FireBaseAuthAppleSignInSourceData\nUserId: \nIsSignIn: False\nFireBaseAuthGoogleSourceData\nUserId: "
              "\nIsSignIn: False");
}

// The set of characters has no capital W, so a nonce with one would fail the search. The digest is
// compared as 64 lower-case hex digits.
TEST(AppleSignInUtil, NoncesAreDrawnFromTheirSetAndDigestedWithSha256) {
    const std::string nonce = AppleSignInUtil::GenerateRandomString(32);
    EXPECT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._"),
              std::string::npos);
    // A length of zero throws and does not give an empty nonce.
    EXPECT_THROW(AppleSignInUtil::GenerateRandomString(0), std::invalid_argument);
    EXPECT_EQ(AppleSignInUtil::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Repeats the setup with Apple's bridge in place, which adds the credential check, the quick login
// and the revocation notice to the paths under test.
class AppleAccounts : public SignInTest {
protected:
    AppleAccounts() : SignInTest(true) {}

    std::pair<std::string, std::string> SignInWithApple(bool isAuto = false) {
        return SignIn(SignInMethod::AppleSignIn, isAuto);
    }
    std::vector<std::string> Asked() {
        std::vector<std::string> asked;
        for (const std::string& line : ProviderJournal("AppleSignIn")) asked.push_back(line.substr(0, line.find(' ')));
        return asked;
    }

    // The same object that the sources were given, so a change of its account or mode reaches the
    // next sign-in.
    LocalAppleSignIn& apple = Runtime::Get<LocalAppleSignIn>();
};

TEST_F(AppleAccounts, AFirstSignInShowsTheFullScreenAndTheBackEndChecksTheNonce) {
    apple.SetAccountName("Maya");
    const auto [userId, message] = SignInWithApple();
    ASSERT_NE(userId, "none") << message;
    EXPECT_EQ(data.Data().UserId(), userId);
    const FireBaseAuthSourceData& record = data.Data().AppleSignInData();
    EXPECT_EQ(record.UserId, LocalAppleSignIn::UserIdOf("Maya"));
    EXPECT_FALSE(record.Token.empty()) << "the authorisation code";
    EXPECT_FALSE(record.IdentityToken.empty());
    EXPECT_EQ(Logged("AppleSignIn doesn't support this platform"), 0);
    EXPECT_EQ(Logged("Sign in with Apple was successful."), 1);

    // Apple was given the nonce's digest and asked for the name and e-mail.
    const Json asked = Json::Parse(ProviderJournal("AppleSignIn").at(0).substr(sizeof("LoginWithAppleId")));
    // The name has 16 letters and sizeof counts its closing zero too, so the text above is cut at
    // 17, just past the space, where the JSON begins. A SHA-256 digest is 32 bytes, hence 64 hex
    // digits.
    EXPECT_EQ(asked.At("nonce").AsString().size(), 64u);
    EXPECT_TRUE(asked.At("requestsFullNameAndEmail").AsBool());

    PendingSaves::Flush();
    // The flush above comes first, so that a save still pending is written before it is searched.
    for (const std::string& secret : {record.Token, record.IdentityToken}) {
        EXPECT_EQ(Preferences::GetString("FireBaseAuthDataManager").find(secret), std::string::npos);
        EXPECT_EQ(Logged(secret), 0);
    }
    EXPECT_EQ(CredentialStore::Get("FireBaseAuth.AppleSignIn.IdentityToken"), record.IdentityToken);

    // Still authorised: a second manual sign-in asks for nothing more and signs nobody in.
    EXPECT_EQ(SignInWithApple(), std::pair(std::string("none"), std::string()));
    // "none" with an empty message is no failure here: the state check found the credential
    // authorised, and the attempt ended there without reaching the cloud or changing the user.
    EXPECT_EQ(Logged("Credential state is Authorized"), 1);
    EXPECT_THAT(Asked(), ElementsAre("LoginWithAppleId", "GetCredentialState"));

    // The stored token lacks the raw nonce of its sign-in, which the back end asks for.
    EXPECT_EQ(SignInWithApple(true), std::pair(std::string("none"), std::string("Nonce is missing in the request.")));
}

// A Transferred state makes the manager forget the record and try the quick login. That fails with
// 1000, which leads on to the full screen, so one press of the button passes through three calls
// to Apple.
TEST_F(AppleAccounts, ACredentialNoLongerValidIsForgottenAndSignedInAgain) {
    apple.SetAccountName("Maya");
    const std::string userId = SignInWithApple().first;
    apple.Transfer();
    EXPECT_EQ(SignInWithApple().first, userId) << "the same Apple account is the same user";
    EXPECT_EQ(Logged("Credential state is Transferred"), 1);
    // The quick login finds no credential and falls back on the full screen.
    EXPECT_THAT(Asked(),
                ElementsAre("LoginWithAppleId", "Transfer", "GetCredentialState", "QuickLogin", "LoginWithAppleId"));
    ExpectError("Sign in with Apple failed authorizationErrorCode: 1000");
    EXPECT_EQ(Logged("AppleSignInManager -> Sign in with Apple failed 1000"), 1);

    // Withdrawn in the device's settings: the game hears of it and forgets the record.
    apple.Revoke();
    // The notice waits in the bridge until it is next pumped, so time has to pass before the
    // record can be gone.
    RunSeconds(0.5);
    EXPECT_EQ(Logged("AppleSignIn Received revoked callback Credentials revoked (simulated)"), 1);
    EXPECT_FALSE(data.Data().AppleSignInData().IsSignIn());
    EXPECT_TRUE(CredentialStore::Get("FireBaseAuth.AppleSignIn.Token").empty());
}

// The quick login succeeds, so no full screen follows, but a password is no Apple credential:
// nothing goes to the cloud and the answer is "none".
TEST_F(AppleAccounts, AQuickLoginThatHandsOverASavedPasswordSignsNobodyIn) {
    apple.SetAccountName("Maya");
    SignInWithApple();
    apple.Transfer();
    apple.SetSavedPassword("maya@example.invalid");
    EXPECT_EQ(SignInWithApple(), std::pair(std::string("none"), std::string()));
    EXPECT_THAT(Asked(), ElementsAre("LoginWithAppleId", "Transfer", "GetCredentialState", "QuickLogin"));
    // Once for the first sign-in and once for the saved password.
    EXPECT_EQ(Logged("Sign in with Apple was successful."), 2);
    EXPECT_FALSE(data.Data().AppleSignInData().IsSignIn()) << "no Apple record for a password";
}

// Goes through three failures in a row on one journal: a closed first screen, a failing state
// check and a declined quick login. The record left by one step is what the next one starts from.
TEST_F(AppleAccounts, FailuresOfTheScreensAndOfTheCheckAnswerWithNoUser) {
    const std::pair<std::string, std::string> canceled{"none", "The user canceled the authorization attempt."};
    // The player closes the first screen: its error's text.
    apple.SetScreen(Bind([](const std::string& provider, Fn<void(const std::optional<std::string>&)> answer) {
        // An answer without a value stands for closing the screen.
        EXPECT_EQ(provider, "Apple");
        answer(std::nullopt);
    }));
    EXPECT_EQ(SignInWithApple(), canceled);
    ExpectError("Sign in with Apple failed authorizationErrorCode: 1001");

    apple.SetScreen({});
    apple.SetAccountName("Maya");
    SignInWithApple();
    apple.Transfer();
    // The check fails: the record stays.
    apple.SetMode(StandIn::Mode::Failing);
    EXPECT_EQ(SignInWithApple(), std::pair(std::string("none"), std::string()));
    // The failed check says nothing about the credential, so the attempt ends without forgetting
    // it. The next attempt therefore begins with a check again, the second GetCredentialState in
    // the list below.
    EXPECT_EQ(Logged("Error while trying to get credential state 1000"), 1);
    EXPECT_TRUE(data.Data().AppleSignInData().IsSignIn());

    // A quick login that the player declines ends there, with its error's text, and no full screen follows.
    apple.SetMode(StandIn::Mode::Cancelling);
    // The check still reports the transfer in this mode, and the quick login then ends with 1001.
    // Unlike the 1000 of a login that finds no credential, that code does not lead to the full
    // screen.
    EXPECT_EQ(SignInWithApple(), canceled);
    EXPECT_THAT(Asked(), ElementsAre("LoginWithAppleId", "LoginWithAppleId", "Transfer", "GetCredentialState",
                                     "GetCredentialState", "QuickLogin"));
    EXPECT_FALSE(data.Data().AppleSignInData().IsSignIn()) << "the transferred record was forgotten";
    ExpectError("Sign in with Apple failed authorizationErrorCode: 1001");
}

// Uses a bridge and a manager of its own, so that the fixture's manager, which goes on running,
// cannot pump this bridge. The bridge is declared first because the manager holds a pointer to it.
TEST_F(AppleAccounts, ADisposedManagerNoLongerPumpsItsBridge) {
    LocalAppleSignIn bridge;
    AppleSignInManager manager(data, &bridge);
    int answers = 0;
    const auto ask = [&] {
        bridge.GetCredentialState("someone", Bind([&answers](AppleCredentialState state) {
                                      EXPECT_EQ(state, AppleCredentialState::NotFound);
                                      ++answers;
                                  }),
                                  {});
        RunSeconds(0.5);
    };
    ask();
    EXPECT_EQ(answers, 1);
    manager.Dispose();
    // The second question is put to the bridge as before, but with nobody pumping, its answer does
    // not come and the count stays at 1.
    ask();
    EXPECT_EQ(answers, 1);
}

// Connects the synchronisation to a local cloud database, with two mirrored keys and a remote
// switch that a test can turn.
class CloudSave : public RuntimeTest {
protected:
    CloudSave() {
        fireBase.Initialize();
        RunSeconds(0.5);
    }

    // Gives the flow three seconds and returns whether the cloud had data. A flow that has not
    // finished by then throws in value(). With isServerCheck the cloud's texts are put beside the
    // local ones instead of over them.
    bool Load(bool isServerCheck = false) {
        std::optional<bool> found;
        StartFlow(sync.LoadUserData(Bind([&found](bool any) { found = any; }), isServerCheck));
        RunSeconds(3);
        return found.value();
    }

    LocalCloudDatabase& cloud = Runtime::Get<LocalCloudDatabase>();
    FireBaseManager fireBase{Runtime::Get<LocalCloudApp>()};
    FireBaseDataBaseManager database{fireBase, cloud};
    FireBaseAuthDataManager data;
    // Read through the bound function whenever the synchronisation asks, so a test can change it
    // after construction.
    bool isRemoteActive = true;
    UserDataSynchronizationManager sync{
        database, data, Bind([this] { return isRemoteActive; }), {"UserData", "BoardDataManager_DefaultGame"}};
};

// Two conditions fail in turn: first there is no user id, then there is one but the switch is off.
// The second part covers writes as well as loads, as the preference is set while the switch is
// off.
TEST_F(CloudSave, WithoutAUserOrTheRemoteSwitchNothingMoves) {
    EXPECT_FALSE(Load());
    EXPECT_EQ(Logged("LoadUserData failed.\nIsServerCheck: False\nIsUserDataSynchronizationActive: True\n"
                     "HasUserId: False\nFireBaseAuthData"),
              1);
    data.SetFirebaseUserId("u1", "");
    isRemoteActive = false;
    CommonPreferences::SetString("UserData", "{\"a\":\"1\"}");
    RunFrames(3);
    EXPECT_FALSE(Load());
    EXPECT_TRUE(cloud.Peek("UsersData").IsNull());
}

TEST_F(CloudSave, EveryWriteOfAMirroredKeyIsPushedAsItHappens) {
    data.SetFirebaseUserId("u1", "");
    CommonPreferences::SetString("UserData", "local");
    CommonPreferences::SetString("Unmirrored", "x");
    RunFrames(3);
    // The path is UsersData, the user's id, UserData and then the key, which here happens to be
    // UserData as well. The key that is not in the list is missing.
    EXPECT_EQ(cloud.Peek("UsersData/u1").Dump(), R"({"UserData":{"UserData":"local"}})");

    // While this state is on, writes stay local, and turning it off does not send them later. The
    // write after it is dropped for another reason, the lost connection, and the connection's
    // return does not send it either.
    sync.SetSyncProcessState(true);
    CommonPreferences::SetString("UserData", "held back");
    Device::SetReachable(false);
    sync.SetSyncProcessState(false);
    CommonPreferences::SetString("UserData", "offline");
    Device::SetReachable(true);
    RunFrames(3);
    EXPECT_EQ(cloud.Peek("UsersData/u1/UserData/UserData").AsString(), "local") << "nothing is queued";

    CommonPreferences::DeleteKey("UserData");
    RunFrames(3);
    EXPECT_EQ(cloud.Peek("UsersData/u1/UserData/UserData").AsString(), "") << "an empty text, which loads skip";
}

TEST_F(CloudSave, AStartCopiesTheCloudsTextsOverTheLocalOnesAndPushesThemBack) {
    // The user id comes before the local write below, so that write is pushed and replaces the
    // empty board in the cloud. The frames let the push land, and only then is the empty text put
    // back for the load to meet.
    data.SetFirebaseUserId("u1", "");
    cloud.Poke("UsersData/u1/UserData", Json::Parse(R"({"UserData":"cloud","BoardDataManager_DefaultGame":""})"));
    CommonPreferences::SetString("BoardDataManager_DefaultGame", "local board");
    RunFrames(3);
    cloud.Poke("UsersData/u1/UserData/BoardDataManager_DefaultGame", Json(""));
    EXPECT_TRUE(Load());
    EXPECT_EQ(Preferences::GetString("UserData"), "cloud");
    EXPECT_EQ(Preferences::GetString("BoardDataManager_DefaultGame"), "local board") << "an empty text is no value";
    EXPECT_EQ(cloud.Peek("UsersData/u1/UserData/UserData").AsString(), "cloud");

    // A check puts the cloud's copy beside the local one.
    cloud.Poke("UsersData/u1/UserData/UserData", Json("newer cloud"));
    // The local key keeps its text, and the cloud's goes under the key's name with "Server" added.
    EXPECT_TRUE(Load(true));
    EXPECT_EQ(Preferences::GetString("UserData"), "cloud");
    EXPECT_EQ(Preferences::GetString("UserDataServer"), "newer cloud");
}

// Left so by a kill between the sign-in and its upload: the next start sends it all.
TEST_F(CloudSave, AStartThatFindsTheCloudEmptyUploadsEveryKeyAndOneThatCannotReadItNothing) {
    data.SetFirebaseUserId("u1", "");
    // Keeps the write below from being pushed, which leaves a user with a local save and nothing
    // in the cloud.
    sync.SetSyncProcessState(true);
    CommonPreferences::SetString("UserData", "local");
    sync.SetSyncProcessState(false);
    // A read that fails must not be taken for an empty cloud: the load reports nothing found and
    // sends nothing.
    cloud.SetMode(StandIn::Mode::Failing);
    EXPECT_FALSE(Load());
    cloud.SetMode(StandIn::Mode::Working);
    EXPECT_TRUE(cloud.Peek("UsersData").IsNull());
    EXPECT_FALSE(Load(true)) << "nor does a check";
    EXPECT_TRUE(cloud.Peek("UsersData").IsNull());
    // Reports false although it uploads, since the answer is about what the cloud held. The board
    // has no local value and goes up as an empty text.
    EXPECT_FALSE(Load());
    EXPECT_EQ(cloud.Peek("UsersData/u1/UserData").Dump(), R"({"UserData":"local","BoardDataManager_DefaultGame":""})");
}

// Does not use Load, whose three seconds would hide a wait: the answer has to be there after one
// frame. An optional still empty would not equal false, so the comparison also shows that the
// callback ran.
TEST_F(CloudSave, OfflineALoadEndsAtOnceFindingNothing) {
    data.SetFirebaseUserId("u1", "");
    Device::SetReachable(false);
    std::optional<bool> found;
    StartFlow(sync.LoadUserData(Bind([&found](bool any) { found = any; }), false));
    RunFrames(1);
    EXPECT_EQ(found, false);
    Device::SetReachable(true);
}

}  // namespace
}  // namespace Tidewater
