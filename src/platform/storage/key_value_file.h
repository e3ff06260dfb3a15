// A map of texts in a SQLite file. Failures are exceptions.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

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
    Values OpenAndRead();
    std::filesystem::path MoveAside();

    std::filesystem::path _path;
    bool _isDurable;
    std::shared_ptr<sqlite3> _database;
};

}  // namespace Platform
