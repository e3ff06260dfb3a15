// The cloud database, and its local stand-in. The database is one JSON tree; a path such as "UsersData/7/UserData"
// names a node by the keys that lead to it, and is never a file name. Every answer comes on a later frame.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/hosted/stand_in.h"

struct sqlite3;

namespace Platform {

// How a request ended. A cancelled one and a failed one both carry no answer.
struct CloudOutcome {
    enum class State { Completed, Canceled, Faulted };
    State state = State::Completed;
    std::string error;

    bool IsCompleted() const { return state == State::Completed; }
    static CloudOutcome Canceled() { return {State::Canceled, {}}; }
    static CloudOutcome Faulted(std::string error) { return {State::Faulted, std::move(error)}; }
};

// What a read found at a path. A node that holds nothing is a snapshot too, one that does not exist.
class CloudSnapshot {
public:
    CloudSnapshot(std::string key, Json value) : _key(std::move(key)), _value(std::move(value)) {}

    // The last key of the path.
    const std::string& Key() const { return _key; }
    bool Exists() const { return !_value.IsNull(); }
    const Json& Value() const { return _value; }
    // A text node's text, and any other node as JSON; empty when there is nothing.
    std::string Text() const;
    std::string RawJson() const { return _value.Dump(); }
    // In the order of the tree, or in the order of the read that asked for one.
    std::vector<CloudSnapshot> Children() const;

private:
    std::string _key;
    Json _value;
};

class ICloudDatabase {
public:
    using Done = Fn<void(const CloudOutcome&)>;
    using Read = Fn<void(const CloudOutcome&, const std::optional<CloudSnapshot>&)>;
    using ListenerId = uint64_t;

    virtual ~ICloudDatabase() = default;

    virtual void SetText(const std::string& path, const std::string& text, Done done) = 0;
    // `json` is JSON text; what does not parse fails.
    virtual void SetJson(const std::string& path, const std::string& json, Done done) = 0;
    virtual void Remove(const std::string& path, Done done) = 0;
    virtual void Get(const std::string& path, Read read) = 0;
    // The children of the path, ordered by the value of their child `orderKey`: those that lack it first, then
    // booleans, numbers, texts and objects, each by value, and equal ones by their keys.
    virtual void GetOrderedByChild(const std::string& path, const std::string& orderKey, Read read) = 0;

    // Calls `changed` with the value at the path soon after it is attached, and again whenever that value changes,
    // by this device or by another.
    virtual ListenerId Listen(const std::string& path, Fn<void(const CloudSnapshot&)> changed) = 0;
    virtual void StopListening(ListenerId id) = 0;
};

// Keeps the tree in a SQLite file: hosted/CloudDatabase.sqlite in the profile, or the file that the runtime's options
// name. Two games on profiles that name the same file are two devices of one account: each sees the other's writes
// within a frame or two of their landing. The writes asked for in one frame land together, in one transaction, so that
// a game killed meanwhile leaves the cloud with all of them or none.
class LocalCloudDatabase final : public StandIn, public ICloudDatabase {
public:
    static constexpr std::string_view kName = "CloudDatabase";

    LocalCloudDatabase();
    ~LocalCloudDatabase() override;

    static std::filesystem::path FilePath();

    void SetText(const std::string& path, const std::string& text, Done done) override;
    void SetJson(const std::string& path, const std::string& json, Done done) override;
    void Remove(const std::string& path, Done done) override;
    void Get(const std::string& path, Read read) override;
    void GetOrderedByChild(const std::string& path, const std::string& orderKey, Read read) override;
    ListenerId Listen(const std::string& path, Fn<void(const CloudSnapshot&)> changed) override;
    void StopListening(ListenerId id) override;

    // For tests and the driver: what the file holds now, and a write as another device makes it, at once.
    Json Peek(const std::string& path);
    void Poke(const std::string& path, Json value);

private:
    struct Listener {
        std::string path;
        Fn<void(const CloudSnapshot&)> changed;
        // What it was last told; none before its first call.
        std::optional<Json> told;
        uint64_t toldOfRevision = 0;
    };

    struct PendingWrite {
        std::string path;
        std::optional<Json> value;
        Done done;
    };

    void Write(std::string_view what, const std::string& path, std::optional<Json> value, Done done);
    void WriteBatch();
    void Answer(Callback work, Fn<void(const CloudOutcome&)> fail);
    sqlite3* Connection();
    // The tree as it is now in the file.
    const Json& ReadTree();
    void WriteTree(const std::vector<PendingWrite>& writes);
    // Tells each listener whose value is not what it was last told.
    void Notify();
    void Poll();

    static constexpr int kReadsBetweenAsking = 30;

    std::shared_ptr<sqlite3> _database;
    int64_t _dataVersion = -1;
    // The database's write-ahead log, and its size and time of change when last looked at.
    int _log = -1;
    std::array<int64_t, 2> _logState{};
    int _readsUnasked = 0;
    Json _tree;
    // Counts the trees read or written, so that a listener is compared with one only once.
    uint64_t _treeRevision = 0;
    std::map<ListenerId, Listener> _listeners;
    std::vector<PendingWrite> _batch;
    ListenerId _nextListener = 1;
};

// Splits a path into its keys, dropping empty ones; throws at a key that the database refuses.
std::vector<std::string> CloudPathKeys(std::string_view path);

}  // namespace Platform
