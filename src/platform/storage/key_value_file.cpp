/*
 * Keeps a map of texts in one SQLite table, read whole once and then changed key by key. ReadAll
 * comes first: it opens the connection that the writes and the lock timeout use. Errors from
 * SQLite become exceptions of two kinds, and the kind decides whether the file is set aside and
 * replaced or the failure goes to the caller. Both writes run inside one transaction, over
 * statements that are prepared at first use and kept until the connection ends.
 */
#include "platform/storage/key_value_file.h"

#include <sqlite3.h>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Platform {
namespace {

// Tells ReadAll to set the file aside and start anew. As it is a runtime_error too, its handler
// has to stand before the one for runtime_error.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Only these two say that the content itself is unusable. A locked file or a full disk takes
    // the line below, so it does not cost the player the file through this check.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw DamagedFile(sqlite3_errmsg(database));
    throw std::runtime_error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    // The texts must outlive the statement.
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> texts = {})
        : _database(database) {
        sqlite3_stmt* statement = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        // Owned before any text is bound, so that a bind that throws still finalizes the
        // statement.
        _statement.reset(statement);
        // SQLite numbers parameters from 1, hence the increment before use.
        int index = 0;
        for (const std::string_view text : texts) {
            Check(database,
                  sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
    }

    // Whether there is a row to read.
    bool Step() {
        const int status = sqlite3_step(_statement.get());
        Check(_database, status);
        return status == SQLITE_ROW;
    }

    std::string Text(int column) {
        // SQLite gives a null pointer for an empty text as well as for NULL, and both read as
        // empty. The length comes from the byte count, so a zero byte inside a text does not cut
        // it short.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement.get(), column)) : std::string();
    }

private:
    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, sqlite3_finalize};
};

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path, bool isDurable)
    : _path(std::move(path)), _isDurable(isDurable) {}

KeyValueFile::Values KeyValueFile::ReadAll() {
    try {
        return OpenAndRead();
    } catch (const DamagedFile& error) {
        const std::filesystem::path kept = MoveAside();
        Log::Warning(Format("{0} is damaged ({1}). It was kept as {2}, and an empty one takes its place.",
                            _path.string(), error.what(), kept.filename().string()));
        // Tried once more only: what this call throws leaves ReadAll as it is, since the handler
        // below does not cover its neighbour.
        return OpenAndRead();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("Cannot open {0}: {1}", _path.string(), error.what()));
    }
}

KeyValueFile::Values KeyValueFile::OpenAndRead() {
    std::filesystem::create_directories(_path.parent_path());
    // A folder, a link or a pipe where the file should be is as unusable as a damaged file, and is set aside the same
    // way.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        // Looks at the link itself, so even a link to a regular file is refused. A missing file
        // passes, as on the first launch.
        const auto status = std::filesystem::symlink_status(_path.string() + suffix, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw DamagedFile(Format("{0} is no file", _path.filename().string() + suffix));
    }
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(_path.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite can hand back a connection even when opening fails. It is owned before the check,
    // which reads the message from it, and is then closed in either case.
    _database.reset(database, sqlite3_close);
    Check(database, status);
    Execute(database, _isDurable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    Execute(database, "PRAGMA journal_mode=WAL");
    // The journal is folded back into the file every few commits and cut back to a bounded size, so that it never
    // grows to many times the save on a disk that has little room.
    Execute(database, "PRAGMA wal_autocheckpoint=64");
    // In bytes: 512 KiB. The limit above counts pages instead; at 4096 bytes a page, 64 of them
    // are 256 KiB.
    Execute(database, "PRAGMA journal_size_limit=524288");
    Execute(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");

    Values values;
    try {
        // The CREATE above leaves an existing table of that name as it is, whatever its columns.
        // One with a third column would give "key,value,extra" here and count as damaged.
        Statement columns(database, "SELECT group_concat(name) FROM pragma_table_info('entries')");
        if (!columns.Step() || columns.Text(0) != "key,value") throw DamagedFile("its entries are of another shape");
        for (Statement rows(database, "SELECT key, value FROM entries"); rows.Step();)
            values[rows.Text(0)] = rows.Text(1);
    } catch (const DamagedFile&) {
        throw;
    } catch (const std::runtime_error& error) {
        // A database of another shape: it opens, but holds no entries that the game can read.
        throw DamagedFile(error.what());
    }
    return values;
}

// Closes the connection, then renames the file and its two companions to the first free name. The
// suffixes stay the same, so the kept database still finds its journal beside it.
std::filesystem::path KeyValueFile::MoveAside() {
    // Closing would otherwise fold the journal into the damaged file, and delete it.
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Before the connection: sqlite3_close refuses to close one that still has statements.
    for (Prepared& statement : _statements) statement.reset();
    _database.reset();
    std::string kept;
    // The empty name forces the first round. If "x.damaged-1" is taken, even by a dangling link,
    // the next round tries "x.damaged-2", so no earlier copy is overwritten.
    for (int number = 1; kept.empty() || std::filesystem::exists(std::filesystem::symlink_status(kept)); ++number) {
        kept = Format("{0}.damaged-{1}", _path.string(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = _path.string() + suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(file)))
            std::filesystem::rename(file, kept + suffix);
    }
    return kept;
}

void KeyValueFile::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void KeyValueFile::Run(Query query, std::initializer_list<std::string_view> texts) {
    // In the order of Query, whose values index both this table and _statements: a new query needs
    // its text at the same place.
    static constexpr std::array<const char*, kQueryCount> kSql{"BEGIN IMMEDIATE", "COMMIT",
                                                               "INSERT OR REPLACE INTO entries VALUES (?, ?)",
                                                               "DELETE FROM entries WHERE key = ?"};
    sqlite3* database = _database.get();
    Prepared& prepared = _statements[query];
    if (!prepared) {
        sqlite3_stmt* statement = nullptr;
        Check(database, sqlite3_prepare_v3(database, kSql[query], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        // Reached only when preparing succeeded. After a failure the slot stays empty, and the
        // next call prepares again.
        prepared.reset(statement);
    }
    // Ready for the next time, whatever happens, and holding none of the texts.
    const auto again = [](sqlite3_stmt* used) {
        // Repeats the error of a failed step, which can be ignored here: Check has already copied
        // its message into the exception.
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    // Borrows the statement without owning it: at the end of the scope it is reset, not finalized.
    const std::unique_ptr<sqlite3_stmt, decltype(again)> statement(prepared.get(), again);
    int index = 0;
    for (const std::string_view text : texts) {
        Check(database,
              sqlite3_bind_text64(statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    // One step completes each of the four queries, as none of them returns rows.
    Check(database, sqlite3_step(statement.get()));
}

template <class Changing>
void KeyValueFile::InTransaction(const Changing& changing) {
    // Outside the try, since a failed BEGIN leaves nothing to roll back. IMMEDIATE takes the write
    // lock here, so a wait for another connection comes before the first change.
    Run(Begin);
    try {
        changing();
        Run(Commit);
    } catch (...) {
        // The result is ignored: after some errors SQLite has already rolled back by itself, and
        // the caller needs the first error.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void KeyValueFile::Write(const Values& values, const std::set<std::string>& changed) {
    InTransaction([&] {
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            // With changed {a, b} and values holding only a, a is stored and b removed. Removing a
            // key that the table lacks does nothing.
            entry != values.end() ? Run(Put, {key, entry->second}) : Run(Remove, {key});
        }
    });
}

void KeyValueFile::Write(const Changes& changes) {
    InTransaction([&] {
        // An empty text is still a value and is stored; only a missing one removes the key.
        for (const auto& [key, value] : changes) value ? Run(Put, {key, *value}) : Run(Remove, {key});
    });
}

void KeyValueFile::SetLockTimeout(double seconds) {
    // In milliseconds, so 1 second becomes 1000, and zero or less means no waiting. The setting
    // belongs to the open connection.
    sqlite3_busy_timeout(_database.get(), static_cast<int>(seconds * 1000));
}

}  // namespace Platform
