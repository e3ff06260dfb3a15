// The common user-data store: the JSON texts of all small records, saved together under one preferences key. Unforced
// writes come at most every 0.1 s: a change that is held back is written once that time has passed, or at a pause or
// shutdown (pending_saves.h), whichever comes first; and one that follows a write in the same frame, at its end. It
// also joins any frame in which the preferences write another key, so that a record of its own (a board) never
// reaches the disk before the records that changed with it.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/json/json.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {

class UserData {
public:
    UserData() = default;
    // Throws a JsonError unless the text is a JSON object, null or empty.
    explicit UserData(const std::string& json);
    // Never throws: keeps every entry whose own text can be read and is a record, as far as the text goes, and says
    // what it left out, an entry a line.
    static UserData Recover(const std::string& json, std::vector<std::string>& problems);

    bool IsEmpty() const { return _entries.empty(); }

    // Only the entries that changed since it was last made are written anew.
    std::string GetJsonString() const;
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, std::string data);
    // Drops every entry that is empty or no text.
    void CheckNullData();

private:
    struct Entry {
        std::string key;
        Json value;
        // `"key":value` as the whole text holds it, or empty until that is next made.
        mutable std::string text;
    };

    const Entry* Find(std::string_view key) const;
    void DropDamaged(std::vector<std::string>& problems);

    // In the order of their first saving.
    std::vector<Entry> _entries;
};

class IDataManager {
public:
    virtual ~IDataManager() = default;
    virtual std::string GetDataValue(const std::string& key) const = 0;
    virtual void SetDataValue(const std::string& key, std::string data, bool isForce) = 0;
    virtual bool Contains(const std::string& key) const = 0;
};

class DataManager : public Object, public IDataManager {
public:
    static constexpr const char* UserDataPrefsName = "UserData";
    // The cloud's copy of a key is kept under that key followed by this.
    static constexpr const char* ServerKey = "Server";
    static constexpr const char* UserDataDevArchivePrefsName = "UserDataDevArchive";
    static constexpr const char* BoardDataDevArchivePrefsName = "UserBoardDataDevArchive";
    // Commands to the next store that is built. Only their presence counts.
    static constexpr const char* LoadFromDevPrefsName = "UserDataLoadFromDev";
    static constexpr const char* ClearPrefsName = "UserDataClear";

    explicit DataManager(bool isServerData = false);
    // Writes a change that is still held back.
    ~DataManager() override;

    const UserData& Data() const { return _data; }
    std::string GetDataValue(const std::string& key) const override { return _data.GetValue(key); }
    void SetDataValue(const std::string& key, std::string data, bool isForce) override;
    bool Contains(const std::string& key) const override { return !GetDataValue(key).empty(); }
    void SaveData();

    virtual void SaveDevUserData();
    // Changes the preferences only; it takes effect in the next store that is built.
    virtual void LoadEditorUserData();

protected:
    // A subclass that overrides LoadEditorUserData takes this form and ends its own constructor with Load.
    struct LoadedBySubclass {};
    DataManager(bool isServerData, LoadedBySubclass);
    void Load();

private:
    std::string _prefsName;
    UserData _data;
    // The throttle counts from the store's building too; the other only from real writes.
    double _lastWriteTime;
    double _lastSaveTime = -1e9;
    bool _isChangeHeldBack = false;
    WaitHandle _heldBackWrite;
};

// The game's store. Its developer copy includes the main board.
class CustomDataManager final : public DataManager {
public:
    static constexpr const char* BoardDataPrefsName = "BoardDataManager";

    CustomDataManager();

    void SaveDevUserData() override;
    void LoadEditorUserData() override;
};

}  // namespace Tidewater
