// A map of texts in a SQLite file. Failures are exceptions.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class KeyValueFile final {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // The new text of each changed key, or none for a key that goes.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    // A killed process never loses a write; a durable file also outlasts a power cut, at the cost of a disk flush.
    KeyValueFile(std::filesystem::path path, bool isDurable);

    // Opens the file. A damaged one is moved aside, with a warning, and reads as empty.
    Values ReadAll();
    // Stores the changed keys, and removes those of them that `values` lacks, all or nothing.
    void Write(const Values& values, const std::set<std::string>& changed);
    void Write(const Changes& changes);
    // How long a write waits for another connection's lock before it fails; at first not at all.
    void SetLockTimeout(double seconds);

private:
    enum Query { Begin, Commit, Put, Remove, kQueryCount };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Prepared = std::unique_ptr<sqlite3_stmt, Finalize>;

    Values OpenAndRead();
    std::filesystem::path MoveAside();
    // Runs the statement of that query with these texts, which it does not copy. Each is prepared once for the
    // connection: a frame's write is then only its steps.
    void Run(Query query, std::initializer_list<std::string_view> texts = {});
    template <class Changing>
    void InTransaction(const Changing& changing);

    std::filesystem::path _path;
    bool _isDurable;
    std::shared_ptr<sqlite3> _database;
    // After the connection, so that they end before it.
    std::array<Prepared, kQueryCount> _statements;
};

}  // namespace Platform
