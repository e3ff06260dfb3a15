/*
 * Simulates a cloud database as one JSON tree, kept as text in a single SQLite row that other
 * devices may write too. Writes gather in a batch, which WriteTree applies to a freshly read tree
 * in one transaction; listeners are then notified and the writers answered. Reads go through
 * ReadTree, which serves the cached tree until the log or the data version shows another
 * connection's commit. The tree's revision rises with every reload and every commit made here, and
 * tells Notify which listeners need a look. Poll, run in the Update phase, brings in the writes of
 * others.
 */
#include "platform/hosted/cloud_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// The slash is missing here because CloudPathKeys splits at it, so no key can contain one.
constexpr std::string_view kForbiddenInKeys = ".#$[]";

void Check(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw std::runtime_error(Format("the cloud database's file: {0}", sqlite3_errmsg(database)));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

std::shared_ptr<sqlite3> Open(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Takes ownership before the check, so that a failed open is closed too.
    std::shared_ptr<sqlite3> connection(database, sqlite3_close);
    Check(database, status);
    // Another device may be writing at the same moment; its transaction is short.
    sqlite3_busy_timeout(database, 2000);
    // The write-ahead log lets others read during a write, and it is the file that LogState
    // watches for foreign commits.
    Execute(database, "PRAGMA journal_mode=WAL");
    // Syncs the log at each commit, so that a save reported as done outlives a power cut.
    Execute(database, "PRAGMA synchronous=FULL");
    // Every save rewrites the whole tree: the journal is folded back into the file every few of them and cut back to
    // a bounded size, or it would grow to many times the tree.
    Execute(database, "PRAGMA wal_autocheckpoint=64");
    Execute(database, "PRAGMA journal_size_limit=524288");
    // The CHECK allows no row but id 1, so Store's INSERT OR REPLACE overwrites the one tree
    // rather than adding another.
    Execute(database, "CREATE TABLE IF NOT EXISTS tree (id INTEGER PRIMARY KEY CHECK (id = 1), json TEXT NOT NULL)");
    return connection;
}

Json Select(sqlite3* database) {
    sqlite3_stmt* raw = nullptr;
    Check(database, sqlite3_prepare_v2(database, "SELECT json FROM tree WHERE id = 1", -1, &raw, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    const int status = sqlite3_step(raw);
    Check(database, status);
    // No row means that nothing was stored yet.
    if (status != SQLITE_ROW) return Json::Object();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    try {
        return Json::Parse(text ? text : "{}");
    } catch (const JsonError& error) {
        // Unreadable text counts as an empty tree, and the next write stores over it. Errors of
        // SQLite itself still throw.
        Log::Warning(Format("The cloud database held no readable tree ({0}); it starts empty.", error.what()));
        return Json::Object();
    }
}

// Replaces the whole tree. The caller holds a write transaction from its Select to here, or a
// commit made in between would be lost.
void Store(sqlite3* database, const Json& tree) {
    sqlite3_stmt* raw = nullptr;
    Check(database, sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO tree VALUES (1, ?)", -1, &raw, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    const std::string text = tree.Dump();
    Check(database, sqlite3_bind_text64(raw, 1, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    Check(database, sqlite3_step(raw));
}

// Another connection's commit lands in the write-ahead log: a log whose size and time of change are as they were
// holds what it held. The log is kept open while its database is, so that this asks for no path each time.
std::array<int64_t, 2> LogState(int log) {
    struct stat status{};
    // A real log has no negative size, so this pair differs from the state of any log that can be
    // read.
    if (log < 0 || fstat(log, &status) != 0) return {-1, -1};
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2'000'000'005.
    return {status.st_size, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// SQLite changes this number when another connection commits, not for commits of this one. Values
// compare meaningfully only when they come from the same connection.
int64_t DataVersion(sqlite3* database) {
    sqlite3_stmt* raw = nullptr;
    Check(database, sqlite3_prepare_v2(database, "PRAGMA data_version", -1, &raw, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    Check(database, sqlite3_step(raw));
    return sqlite3_column_int64(raw, 0);
}

// The result points into the given tree, or to a static null when a key is missing, so it must not
// outlive a change of the tree. No keys at all give the root.
const Json& NodeAt(const Json& tree, const std::vector<std::string>& keys) {
    static const Json kNothing;
    const Json* node = &tree;
    for (const std::string& key : keys) {
        node = node->Find(key);
        if (!node) return kNothing;
    }
    return *node;
}

// Null, {} and [] count as nothing; false, 0 and an empty text are values and are kept.
bool IsEmptyNode(const Json& node) {
    return node.IsNull() || (node.IsObject() && node.Members().empty()) || (node.IsArray() && node.Items().empty());
}

// Sets or removes the node, and removes the parents that are left empty, as the database keeps no empty node.
void Place(Json& node, const std::vector<std::string>& keys, size_t depth, const std::optional<Json>& value) {
    if (depth == keys.size()) {
        // An empty value acts as a removal: the node turns null here and the calling level takes
        // it out.
        node = value && !IsEmptyNode(*value) ? *value : Json();
        return;
    }
    // A plain value in the way gives place to an object when something is set below it: setting
    // "a/b" where a is 5 drops the 5. A removal leaves it, as nothing lies below.
    if (!node.IsObject()) {
        if (!value) return;
        node = Json::Object();
    }
    Json* child = node.Find(keys[depth]);
    if (!child) {
        // Returns before a child is created, so removing a missing path leaves no trace of it.
        if (!value || IsEmptyNode(*value)) return;
        node.Set(keys[depth], Json());
        child = node.Find(keys[depth]);
    }
    Place(*child, keys, depth + 1, value);
    // Runs on the way back up: removing "a/b" from {"a":{"b":1}} empties b, then a, and leaves the
    // root as {}.
    if (IsEmptyNode(*child)) node.Remove(keys[depth]);
}

// Missing, booleans, numbers, texts, objects.
int Rank(const Json* value) {
    if (!value || value->IsNull()) return 0;
    if (value->IsBool()) return 1;
    if (value->IsNumber()) return 2;
    if (value->IsString()) return 3;
    // Arrays land here as well, beside the objects.
    return 4;
}

// Compares by rank, then by value within a rank, then by the child's own key, so different keys
// never tie. With b and a both at 5 and z lacking the order key, the order is z, a, b. The numbers
// 9 and 10 sort as numbers, but the texts "10" and "9" sort "10" first.
bool Before(const Json::Member& left, const Json::Member& right, const std::string& orderKey) {
    const Json* a = left.second.Find(orderKey);
    const Json* b = right.second.Find(orderKey);
    const int rankA = Rank(a), rankB = Rank(b);
    if (rankA != rankB) return rankA < rankB;
    if (rankA == 1 && a->AsBool() != b->AsBool()) return !a->AsBool();
    if (rankA == 2 && a->AsDouble() != b->AsDouble()) return a->AsDouble() < b->AsDouble();
    if (rankA == 3 && a->AsString() != b->AsString()) return a->AsString() < b->AsString();
    return left.first < right.first;
}

}  // namespace

// A text comes without quotes and anything else as JSON, so the boolean true and the text "true"
// read alike. A missing node gives an empty text.
std::string CloudSnapshot::Text() const {
    if (_value.IsNull()) return {};
    return _value.IsString() ? _value.AsString() : _value.Dump();
}

std::vector<CloudSnapshot> CloudSnapshot::Children() const {
    std::vector<CloudSnapshot> children;
    // Follows the order of the members, which is how the sorting done by GetOrderedByChild reaches
    // the reader.
    for (const auto& [key, value] : _value.Members()) children.emplace_back(key, value);
    return children;
}

// Splits at slashes and skips empty parts: "/a//b/" gives a and b, and an empty path gives no
// keys, which means the root. Throws std::invalid_argument for a forbidden key.
std::vector<std::string> CloudPathKeys(std::string_view path) {
    std::vector<std::string> keys;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view key = path.substr(start, end - start);
        if (!key.empty()) {
            // The parameter is unsigned because a signed char would make the bytes of non-ASCII
            // UTF-8 negative, and so below 0x20.
            const bool isControl = std::ranges::any_of(key, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
            if (isControl || key.find_first_of(kForbiddenInKeys) != std::string_view::npos)
                throw std::invalid_argument(Format("\"{0}\" is no key of the database", key));
            keys.emplace_back(key);
        }
        // After the last part this is one past the size, which ends the loop.
        start = end + 1;
    }
    return keys;
}

LocalCloudDatabase::LocalCloudDatabase() : StandIn(std::string(kName)) {
    Runtime::OnPhase(Phase::Update, Bind(&LocalCloudDatabase::Poll));
}

LocalCloudDatabase::~LocalCloudDatabase() {
    _database.reset();
    // The descriptor was opened here, apart from SQLite's own, so closing the database does not
    // close it.
    if (_log >= 0) close(_log);
}

std::filesystem::path LocalCloudDatabase::FilePath() {
    const std::filesystem::path& chosen = Runtime::Options().cloudDatabase;
    return chosen.empty() ? ProfileFiles::PathOf("hosted/CloudDatabase.sqlite") : chosen;
}

// Opens on first use and fills the cache, so that _tree, _dataVersion and _logState describe the
// same file from then on.
sqlite3* LocalCloudDatabase::Connection() {
    if (!_database) {
        const std::filesystem::path file = FilePath();
        _database = Open(file);
        if (_log >= 0) close(_log);
        // Comes after Open, which turns on the write-ahead log. If it fails, _log is negative and
        // ReadTree asks the database every time.
        _log = open((file.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
        // Log state, then version, then tree: a commit that falls between these steps shows up as
        // a change later and costs one more reload, where the reverse order could miss it.
        _logState = LogState(_log);
        _dataVersion = DataVersion(_database.get());
        _tree = Select(_database.get());
        ++_treeRevision;
    }
    return _database.get();
}

const Json& LocalCloudDatabase::ReadTree() {
    sqlite3* database = Connection();
    // Asking the file itself takes its locks, which a frame would feel: it is asked only once its log has changed,
    // and now and then in case a change fell within one tick of the file system's clock.
    const auto logState = LogState(_log);
    // The counter moves only while the log looks unchanged; when it reaches the limit, the
    // database is asked anyway.
    if (_log >= 0 && logState == _logState && ++_readsUnasked < kReadsBetweenAsking) return _tree;
    _logState = logState;
    _readsUnasked = 0;
    // The log can change without foreign data, so the tree is parsed again, and its revision
    // raised, only for a new version.
    if (const int64_t version = DataVersion(database); version != _dataVersion) {
        _dataVersion = version;
        _tree = Select(database);
        ++_treeRevision;
    }
    return _tree;
}

void LocalCloudDatabase::WriteTree(const std::vector<PendingWrite>& writes) {
    sqlite3* database = Connection();
    // Takes the write lock before the tree is read. With a plain BEGIN another device could commit
    // between Select and Store.
    Execute(database, "BEGIN IMMEDIATE");
    try {
        Json tree = Select(database);
        // Applied in the order of arrival, so the later of two writes to one path wins.
        for (const PendingWrite& write : writes) Place(tree, CloudPathKeys(write.path), 0, write.value);
        // Removing the root leaves null, which is stored as an empty object.
        if (tree.IsNull()) tree = Json::Object();
        Store(database, tree);
        Execute(database, "COMMIT");
        // The cache changes only after the commit, so a failed write leaves it as it was.
        _tree = std::move(tree);
        ++_treeRevision;
        // This tree already holds what others had committed before the lock, so their version is
        // noted here to spare the next read a reload.
        _dataVersion = DataVersion(database);
        _logState = LogState(_log);
    } catch (...) {
        // Called directly rather than through Execute, whose own exception would replace the one
        // being handled.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Adds cancelling to the base's answer: the work is then skipped, and fail hears of it just as it
// hears of a fault.
void LocalCloudDatabase::Answer(Callback work, Fn<void(const CloudOutcome&)> fail) {
    StandIn::Answer(Bind([this, work, fail] { Cancels() ? fail(CloudOutcome::Canceled()) : work(); }),
                    Bind([fail](const std::string& reason) { fail(CloudOutcome::Faulted(reason)); }));
}

void LocalCloudDatabase::Write(std::string_view what, const std::string& path, std::optional<Json> value, Done done) {
    Journal(what, Json(path));
    // A key that the database refuses fails alone, and keeps the others of its frame from none.
    try {
        CloudPathKeys(path);
    } catch (const std::invalid_argument& error) {
        // Goes through Answer like any other result, so a refused write keeps to the same course
        // as an accepted one.
        Answer(Bind([done, reason = std::string(error.what())] { done(CloudOutcome::Faulted(reason)); }), done);
        return;
    }
    _batch.push_back({path, std::move(value), std::move(done)});
    // The first write of a batch schedules WriteBatch and later ones just join it: three writes
    // before the answer make one transaction.
    if (_batch.size() > 1) return;
    Answer(Bind(&LocalCloudDatabase::WriteBatch), Bind([this](const CloudOutcome& outcome) {
               for (const PendingWrite& write : std::exchange(_batch, {})) write.done(outcome);
           }));
}

void LocalCloudDatabase::WriteBatch() {
    // Emptied before any callback runs. A callback that writes again then starts a new batch of
    // size 1 and schedules it; added to the old one, it would be scheduled by nobody.
    const std::vector<PendingWrite> writes = std::exchange(_batch, {});
    try {
        WriteTree(writes);
    } catch (const std::exception& error) {
        // The writes share one transaction, so one failure fails them all.
        for (const PendingWrite& write : writes) write.done(CloudOutcome::Faulted(error.what()));
        return;
    }
    // Listeners hear of the change before the writers are told that it is done.
    Notify();
    for (const PendingWrite& write : writes) write.done(CloudOutcome{});
}

void LocalCloudDatabase::SetText(const std::string& path, const std::string& text, Done done) {
    // Wrapped as a JSON text, not parsed, so "5" stays a text.
    Write("SetText", path, Json(text), std::move(done));
}

void LocalCloudDatabase::SetJson(const std::string& path, const std::string& json, Done done) {
    std::optional<Json> value;
    try {
        value = Json::Parse(json);
    } catch (const JsonError& error) {
        // Write, which journals the other calls, is not reached when the text does not parse. A
        // text of "null" does parse, and removes the node.
        Journal("SetJson", Json(path));
        Answer(Bind([done, reason = std::string(error.what())] { done(CloudOutcome::Faulted(reason)); }), done);
        return;
    }
    Write("SetJson", path, std::move(value), std::move(done));
}

void LocalCloudDatabase::Remove(const std::string& path, Done done) {
    Write("Remove", path, std::nullopt, std::move(done));
}

void LocalCloudDatabase::Get(const std::string& path, Read read) {
    Journal("Get", Json(path));
    const auto fail = [read](const CloudOutcome& outcome) { read(outcome, std::nullopt); };
    Answer(Bind([this, path, read] {
               const std::vector<std::string> keys = CloudPathKeys(path);
               // A missing node is no error: the read succeeds with a null value.
               const Json& value = NodeAt(ReadTree(), keys);
               read(CloudOutcome{}, CloudSnapshot(keys.empty() ? "" : keys.back(), value));
           }),
           Bind(fail));
}

void LocalCloudDatabase::GetOrderedByChild(const std::string& path, const std::string& orderKey, Read read) {
    Json given = Json::Object();
    given.Set("path", path);
    given.Set("orderKey", orderKey);
    Journal("GetOrderedByChild", std::move(given));
    const auto fail = [read](const CloudOutcome& outcome) { read(outcome, std::nullopt); };
    Answer(Bind([this, path, orderKey, read] {
               const std::vector<std::string> keys = CloudPathKeys(path);
               const Json& value = NodeAt(ReadTree(), keys);
               // Sorts a copy, as the cached tree has to keep its own order.
               std::vector<Json::Member> children = value.IsObject() ? value.Members() : std::vector<Json::Member>{};
               std::ranges::stable_sort(children, [&orderKey](const Json::Member& a, const Json::Member& b) {
                   return Before(a, b, orderKey);
               });
               // A value that is no object has no children to sort and is passed on unchanged.
               Json ordered = value.IsObject() ? Json::Object() : value;
               for (auto& [key, child] : children) ordered.Set(key, std::move(child));
               read(CloudOutcome{}, CloudSnapshot(keys.empty() ? "" : keys.back(), std::move(ordered)));
           }),
           Bind(fail));
}

ICloudDatabase::ListenerId LocalCloudDatabase::Listen(const std::string& path, Fn<void(const CloudSnapshot&)> changed) {
    Journal("Listen", Json(path));
    // Called for its exception alone: a bad path fails here, at the caller, and not later in
    // Notify.
    CloudPathKeys(path);
    const ListenerId id = _nextListener++;
    // With nothing told yet, the first Notify calls the listener even when the node is missing.
    _listeners[id] = Listener{path, std::move(changed), std::nullopt};
    return id;
}

void LocalCloudDatabase::StopListening(ListenerId id) {
    if (_listeners.erase(id)) Journal("StopListening", Json(id));
}

void LocalCloudDatabase::Notify() {
    // The calls are gathered first, because a callback may add or remove listeners, which must not
    // happen during the loop over them.
    std::vector<std::pair<Fn<void(const CloudSnapshot&)>, CloudSnapshot>> calls;
    for (auto& [id, listener] : _listeners) {
        if (listener.told && listener.toldOfRevision == _treeRevision) continue;
        listener.toldOfRevision = _treeRevision;
        const std::vector<std::string> keys = CloudPathKeys(listener.path);
        const Json& value = NodeAt(_tree, keys);
        // The tree changed, but not at this path: a write to "a/x" leaves a listener at "b"
        // silent.
        if (listener.told && *listener.told == value) continue;
        listener.told = value;
        calls.emplace_back(listener.changed, CloudSnapshot(keys.empty() ? "" : keys.back(), value));
    }
    for (const auto& [changed, snapshot] : calls) Guard([&] { changed(snapshot); });
}

// A listener hears of the database only while it can be reached, and what changed meanwhile once it can again.
void LocalCloudDatabase::Poll() {
    std::erase_if(_listeners, [](const auto& entry) { return !entry.second.changed; });
    // What was told stays as it is meanwhile, so a node that went from 1 to 2 to 3 is reported
    // once, as 3.
    if (_listeners.empty() || IsOffline() || GetMode() == Mode::Stalled) return;
    Guard([this] {
        ReadTree();
        Notify();
    });
}

// Reads at once, with no journal entry and no regard to the simulated mode.
Json LocalCloudDatabase::Peek(const std::string& path) {
    return NodeAt(ReadTree(), CloudPathKeys(path));
}

void LocalCloudDatabase::Poke(const std::string& path, Json value) {
    const std::vector<std::string> keys = CloudPathKeys(path);
    // A connection of its own, so that this one learns of it as of another device's write.
    const std::shared_ptr<sqlite3> other = Open(FilePath());
    // Holds the write lock from the read to the commit, as WriteTree does. If a step throws,
    // closing the connection rolls the transaction back.
    Execute(other.get(), "BEGIN IMMEDIATE");
    Json tree = Select(other.get());
    // A null value removes the node.
    Place(tree, keys, 0, value.IsNull() ? std::nullopt : std::optional<Json>(std::move(value)));
    Store(other.get(), tree.IsNull() ? Json::Object() : tree);
    Execute(other.get(), "COMMIT");
    // Within the same tick of the file system's clock, the file may look as it did.
    _logState = {};
}

}  // namespace Platform
