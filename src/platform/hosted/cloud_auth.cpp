/*
 * Keeps token digests and account memberships in a small SQLite file and builds the simulated
 * sign-ins on it. A provider's Grant makes a random token, records its digest through Issue and
 * hands the token to the caller. When the token comes back in a credential, Credit redeems it for
 * the provider's account, finds or makes the user, joins the two and publishes the user through
 * SetUser. The statements all go through Run, which opens a connection of its own, so providers
 * and back end share nothing but the file.
 */
#include "platform/hosted/cloud_auth.h"

#include <sqlite3.h>

#include "platform/device/crypto.h"
#include "platform/runtime/format.h"

namespace Platform {
namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// A step reports success as SQLITE_ROW or SQLITE_DONE, so both pass beside SQLITE_OK. The message
// belongs to the connection's latest call, so check a status before making another call on it.
void Check(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw std::runtime_error(Format("the cloud's accounts: {0}", sqlite3_errmsg(database)));
}

Connection Open() {
    const std::filesystem::path file = CloudAccounts::FilePath();
    std::filesystem::create_directories(file.parent_path());
    sqlite3* raw = nullptr;
    const int status = sqlite3_open(file.c_str(), &raw);
    // Owned before the status is checked: a failed open usually still yields a handle, which holds
    // the error message and has to be closed.
    Connection database(raw, sqlite3_close);
    Check(raw, status);
    sqlite3_busy_timeout(raw, 2000);
    // Runs on every open and changes nothing once the tables exist. The key of members is the pair
    // of provider and account, so an account has at most one user, while a user may have several
    // accounts.
    Check(raw, sqlite3_exec(raw,
                            "PRAGMA journal_mode=WAL;"
                            "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, provider TEXT NOT NULL, "
                            "account TEXT NOT NULL, name TEXT NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS members (provider TEXT NOT NULL, account TEXT NOT NULL, "
                            "user TEXT NOT NULL, PRIMARY KEY (provider, account));",
                            nullptr, nullptr, nullptr));
    return database;
}

// Runs the statement with these texts and gives the rows' columns.
std::vector<std::vector<std::string>> Run(const char* sql, std::initializer_list<std::string> texts) {
    const Connection database = Open();
    sqlite3_stmt* raw = nullptr;
    Check(database.get(), sqlite3_prepare_v2(database.get(), sql, -1, &raw, nullptr));
    // Declared after the connection and so destroyed before it; sqlite3_close refuses to close
    // while a statement is still unfinalized.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    int index = 0;
    // SQLite numbers its parameters from 1, hence the increment before use. The length of -1 ends
    // a text at its first zero byte.
    for (const std::string& text : texts)
        Check(database.get(), sqlite3_bind_text(raw, ++index, text.c_str(), -1, SQLITE_TRANSIENT));
    std::vector<std::vector<std::string>> rows;
    // A statement without rows, such as an INSERT, does its work in the first step and leaves the
    // loop at once with an empty result.
    for (int status; (status = sqlite3_step(raw)) != SQLITE_DONE;) {
        Check(database.get(), status);
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            // The pointer holds just until the next step, so the text is copied into the row. A
            // NULL column gives a null pointer and becomes an empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
            row.emplace_back(text ? text : "");
        }
    }
    return rows;
}

// Credit records a new id in members through Join; an anonymous user's id is held in _user alone.
std::string NewUserId() {
    return Crypto::RandomHex(14);
}

// An identity token that carries a nonce's digest proves nothing without the raw nonce of its sign-in.
void CheckNonce(const SignInCredential& credential) {
    // The digest is what follows the last dot: for a token "abc.9f", the text "9f" is compared
    // with the SHA-256 hex of the raw nonce. A token without a dot, or from another provider, has
    // no digest to compare and returns early.
    const size_t dot = credential.token.rfind('.');
    if (credential.providerId != "apple.com" || dot == std::string::npos) return;
    if (credential.rawNonce.empty()) throw std::runtime_error("Nonce is missing in the request.");
    if (Crypto::Sha256Hex(credential.rawNonce) != credential.token.substr(dot + 1))
        throw std::runtime_error("The nonce in the identity token does not match the raw nonce in the request.");
}

}  // namespace

// Swaps the file name and keeps the directory, so the accounts follow the database wherever the
// options put it: "/data/Cloud.sqlite" gives "/data/CloudAccounts.sqlite".
std::filesystem::path CloudAccounts::FilePath() {
    return LocalCloudDatabase::FilePath().parent_path() / "CloudAccounts.sqlite";
}

void CloudAccounts::Issue(const std::string& providerId, const std::string& providerUserId, const std::string& name,
                          const std::string& token) {
    // The digest is the key, so a new token adds a row and the account's earlier tokens stay
    // redeemable.
    Run("INSERT OR REPLACE INTO tokens VALUES (?, ?, ?, ?)",
        {Crypto::Sha256Hex(token), providerId, providerUserId, name});
}

// Both digest and provider have to match, so one provider's token finds nothing under another. The
// row stays, which lets one token serve Request and a later sign-in.
std::optional<CloudAccounts::Holder> CloudAccounts::Redeem(const std::string& providerId, const std::string& token) {
    const auto rows = Run("SELECT account, name FROM tokens WHERE digest = ? AND provider = ?",
                          {Crypto::Sha256Hex(token), providerId});
    if (rows.empty()) return std::nullopt;
    return Holder{rows[0][0], rows[0][1]};
}

std::optional<std::string> CloudAccounts::UserOf(const std::string& providerId, const std::string& providerUserId) {
    const auto rows = Run("SELECT user FROM members WHERE provider = ? AND account = ?", {providerId, providerUserId});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
}

// Moves an account that already had a user to the new one without asking; Credit does the refusing
// before it gets here.
void CloudAccounts::Join(const std::string& providerId, const std::string& providerUserId, const std::string& userId) {
    Run("INSERT OR REPLACE INTO members VALUES (?, ?, ?)", {providerId, providerUserId, userId});
}

// The user is stored before the signal is raised, so a handler that reads CurrentUser sees the new
// one. Nothing is compared: setting an equal user raises it too.
void LocalCloudAuth::SetUser(std::optional<CloudUser> user) {
    _user = std::move(user);
    _stateChanged.Invoke();
}

void LocalCloudAuth::SignInAnonymously(UserAnswer done) {
    Journal("SignInAnonymously");
    StandIn::Answer(Bind([this, done] {
                        if (Cancels()) return done(CloudOutcome::Canceled(), std::nullopt);
                        // Each success makes a new user, even when somebody is signed in already.
                        SetUser(CloudUser{.userId = NewUserId(), .providerId = "anonymous"});
                        done(CloudOutcome{}, _user);
                    }),
                    Bind([done](const std::string& reason) { done(CloudOutcome::Faulted(reason), std::nullopt); }));
}

void LocalCloudAuth::SignInWithCredential(const SignInCredential& credential, UserAnswer done) {
    Credit(credential, false, std::move(done));
}

void LocalCloudAuth::LinkWithCredential(const SignInCredential& credential, UserAnswer done) {
    Credit(credential, true, std::move(done));
}

// The refusals all come before Join and SetUser, so a refused credential leaves both the accounts
// file and the current user as they were.
void LocalCloudAuth::Credit(const SignInCredential& credential, bool isLink, UserAnswer done) {
    // The provider, never the token.
    Journal(isLink ? "LinkWithCredential" : "SignInWithCredential", Json(credential.providerId));
    StandIn::Answer(
        Bind([this, credential, isLink, done] {
            if (Cancels()) return done(CloudOutcome::Canceled(), std::nullopt);
            const auto holder = CloudAccounts::Redeem(credential.providerId, credential.token);
            if (!holder) throw std::runtime_error("The supplied auth credential is malformed or has expired.");
            CheckNonce(credential);
            const auto member = CloudAccounts::UserOf(credential.providerId, holder->providerUserId);
            std::string userId;
            if (isLink) {
                if (!_user) throw std::runtime_error("No user is signed in to link with.");
                // Linking an account again to its own user is allowed and rewrites the same row.
                // If the account belongs to "u1" while "u2" is signed in, the link is refused.
                if (member && *member != _user->userId)
                    throw std::runtime_error("This credential is already associated with a different user account.");
                userId = _user->userId;
            } else {
                // A known account brings back its user; an unknown one starts a new user, whoever
                // is signed in now. Keeping the current id takes a link.
                userId = member.value_or(NewUserId());
            }
            CloudAccounts::Join(credential.providerId, holder->providerUserId, userId);
            // The profile is replaced as a whole: an anonymous user who links Google keeps the id
            // but gets the provider id "google.com" and the account's name.
            SetUser(CloudUser{.userId = userId,
                              .displayName = holder->name,
                              .email = holder->providerUserId + "@" + credential.providerId,
                              .providerId = credential.providerId});
            done(CloudOutcome{}, _user);
        }),
        Bind([done](const std::string& reason) { done(CloudOutcome::Faulted(reason), std::nullopt); }));
}

// The file is left alone, so the same provider account finds the same user at the next sign-in.
void LocalCloudAuth::SignOut() {
    Journal("SignOut");
    SetUser(std::nullopt);
}

// The base is initialised first and has to copy the name; the move into _displayName comes after
// it.
LocalSignInProvider::LocalSignInProvider(std::string name, std::string providerId)
    : StandIn(name), _displayName(std::move(name)), _providerId(std::move(providerId)) {}

// Depends on nothing but its two texts, so the same name typed on two devices gives the same
// account. "Ann" and "ann" are two accounts.
std::string LocalSignInProvider::UserIdOf(const std::string& providerId, const std::string& accountName) {
    return Crypto::Sha256Hex(providerId + "/" + accountName).substr(0, 16);
}

void LocalSignInProvider::SignIn(const std::vector<std::string>& permissions, Fn<void(const ProviderSignIn&)> done) {
    Json given = Json::Array();
    for (const std::string& permission : permissions) given.Append(permission);
    Journal("SignIn", std::move(given));
    StandIn::Answer(Bind([this, done] {
                        if (Cancels()) return done({.outcome = CloudOutcome::Canceled()});
                        // Without a screen the preset account is granted directly. The permissions
                        // went into the journal and do not affect the grant.
                        if (!_screen) return Grant(_accountName, done);
                        _screen(_displayName, Bind([this, done](const std::optional<std::string>& name) {
                                    if (!name || name->empty()) return done({.outcome = CloudOutcome::Canceled()});
                                    Grant(*name, done);
                                }));
                    }),
                    Bind([done](const std::string& reason) { done({.outcome = CloudOutcome::Faulted(reason)}); }));
}

void LocalSignInProvider::SignInSilently(Fn<void(const ProviderSignIn&)> done) {
    Journal("SignInSilently");
    StandIn::Answer(Bind([this, done] {
                        // The last account is held in memory, so a new provider object has none
                        // until its first grant.
                        if (!_lastAccount) throw std::runtime_error("Nobody signed in on this device before.");
                        Grant(*_lastAccount, done);
                    }),
                    Bind([done](const std::string& reason) { done({.outcome = CloudOutcome::Faulted(reason)}); }));
}

void LocalSignInProvider::Grant(const std::string& accountName, const Fn<void(const ProviderSignIn&)>& done) {
    const std::string userId = UserIdOf(_providerId, accountName);
    const std::string token = Crypto::RandomHex(24);
    // Recorded before the caller gets the token, so that it can be redeemed from within the
    // callback. If this throws, _lastAccount stays as it was.
    CloudAccounts::Issue(_providerId, userId, accountName, token);
    // From SignInSilently, accountName refers to the string inside _lastAccount itself; the answer
    // below takes its own copy before the callback can sign out and destroy it.
    _lastAccount = accountName;
    done({.userId = userId, .token = token, .name = accountName});
}

void LocalSignInProvider::Request(const std::string& query, const std::string& token,
                                  Fn<void(const CloudOutcome&, const Json&)> done) {
    Journal("Request", Json(query));
    StandIn::Answer(Bind([this, query, token, done] {
                        const auto holder = CloudAccounts::Redeem(_providerId, token);
                        if (!holder) throw std::runtime_error("Invalid OAuth access token.");
                        Json answer = Json::Object();
                        // A plain search for the word: "me/friends" gets an empty "data" list,
                        // while "me?fields=name" gets the holder's name and id.
                        if (query.find("friends") != std::string::npos) {
                            answer.Set("data", Json::Array());
                        } else {
                            answer.Set("name", holder->name);
                            answer.Set("id", holder->providerUserId);
                        }
                        done(CloudOutcome{}, answer);
                    }),
                    Bind([done](const std::string& reason) { done(CloudOutcome::Faulted(reason), Json()); }));
}

}  // namespace Platform
