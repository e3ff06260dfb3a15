/*
 * Holds many small records in memory as one JSON object and writes them as a single preferences
 * text. Load reads that text, salvaging what it can from a damaged one; SetDataValue changes a
 * record in memory and either saves at once or schedules a write. Every path to the disk for
 * pending changes goes through SaveData, and the held-back flag tells the timer, the flush and
 * preferences handlers and the destructor whether there is still something to write.
 */
#include "core/saves/data_manager.h"

#include <algorithm>

#include "core/saves/common_preferences.h"
#include "core/saves/damaged_texts.h"
#include "core/saves/pending_saves.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

constexpr double kMinSecondsBetweenWrites = 0.1;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kMainBoardPrefsName = "BoardDataManager_DefaultGame";

constexpr size_t kNowhere = std::string_view::npos;

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    return at;
}

// Just past the string whose quote is at `at`, or nowhere when the text ends first.
size_t StringEnd(std::string_view text, size_t at) {
    for (++at; at < text.size(); ++at) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return kNowhere;
}

// Just past the value that starts at `at`, however deeply it nests, or nowhere when the text ends first.
size_t ValueEnd(std::string_view text, size_t at) {
    // Both kinds of bracket share one count, as parsing the slice later judges whether they match.
    // In {"a":[1]}, the depth goes 1, 2, 1, 0 and the end is just past the last brace. A bare
    // value such as 12 ends at the comma or closing bracket after it; if the text stops first, it
    // counts as cut off, since more digits might have followed.
    size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = StringEnd(text, at);
            if (at == kNowhere || depth == 0) return at;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return at;
            if (--depth == 0) return at + 1;
        } else if (c == ',' && depth == 0) {
            return at;
        }
        ++at;
    }
    return kNowhere;
}

}  // namespace

// The whole text is parsed first, and only a failure there leads to the scan by entries. For
// {"A":"x","B":nul,"C":"y the scan keeps A, reports B as unreadable and C as cut off, so with the
// parser's own error there are three problems.
UserData UserData::Recover(const std::string& json, std::vector<std::string>& problems) {
    UserData data;
    try {
        data = UserData(json);
        data.DropDamaged(problems);
        return data;
    } catch (const JsonError& error) {
        problems.push_back(error.what());
    }
    // Entry by entry, as far as the text goes.
    const std::string_view text = json;
    size_t at = SkipSpace(text, 0);
    if (at == text.size() || text[at] != '{') return data;
    for (at = SkipSpace(text, at + 1); at < text.size() && text[at] != '}';) {
        const size_t keyEnd = text[at] == '"' ? StringEnd(text, at) : kNowhere;
        std::string key;
        try {
            if (keyEnd != kNowhere) key = Json::Parse(text.substr(at, keyEnd - at)).AsString();
        } catch (const JsonError&) {
        }
        const size_t colon = keyEnd == kNowhere ? kNowhere : SkipSpace(text, keyEnd);
        // Without a readable key and its colon there is no telling where the next entry starts, so
        // the scan ends with what it has. The size check also catches kNowhere, which is the
        // largest size_t.
        if (key.empty() || colon >= text.size() || text[colon] != ':') break;
        const size_t start = SkipSpace(text, colon + 1);
        const size_t end = ValueEnd(text, start);
        if (end == kNowhere) {
            problems.push_back(Format("{0}: the text ends inside it", key));
            break;
        }
        try {
            Json value = Json::Parse(text.substr(start, end - start));
            // A key that occurs twice keeps its first place in the order and takes its last
            // readable value.
            auto* entry = const_cast<Entry*>(data.Find(key));
            entry ? void(entry->value = std::move(value)) : data._entries.push_back({key, std::move(value), {}});
        } catch (const JsonError& error) {
            problems.push_back(Format("{0}: {1}", key, error.what()));
        }
        // This runs after a failed parse too, so one bad value costs only its own entry.
        at = SkipSpace(text, end);
        if (at < text.size() && text[at] == ',') at = SkipSpace(text, at + 1);
    }
    data.DropDamaged(problems);
    return data;
}

void UserData::DropDamaged(std::vector<std::string>& problems) {
    std::erase_if(_entries, [&problems](const Entry& entry) {
        if (entry.value.IsString() || entry.value.IsObject()) return false;
        problems.push_back(Format("{0}: {1} is no record", entry.key, entry.value.Dump().substr(0, 40)));
        return true;
    });
}

UserData::UserData(const std::string& json) {
    if (json.empty()) return;
    // The parser has already kept one member of each name.
    const Json stored = Json::Parse(json);
    for (const auto& [key, value] : stored.Members()) _entries.push_back({key, value, {}});
}

const UserData::Entry* UserData::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : &*found;
}

std::string UserData::GetJsonString() const {
    // Two braces and a comma for each entry, which is one more than needed unless there are no
    // entries: three entries reserve 5 characters beyond their texts and use 4.
    size_t size = 2 + _entries.size();
    for (const Entry& entry : _entries) {
        // An empty text marks an entry as changed. Whatever alters a value must clear its text, as
        // SetValue does, or the old value would be written again.
        if (entry.text.empty()) {
            JsonWriter out(entry.text);
            out.Key(entry.key);
            out.Value(entry.value);
        }
        size += entry.text.size();
    }
    std::string json;
    json.reserve(size);
    json += '{';
    for (const Entry& entry : _entries) {
        if (&entry != _entries.data()) json += ',';
        json += entry.text;
    }
    json += '}';
    return json;
}

// A missing key and a null both read as empty text, so Contains is false for either. A value
// stored as an object comes back as its JSON text.
std::string UserData::GetValue(const std::string& key) const {
    const Entry* entry = Find(key);
    if (!entry || entry->value.IsNull()) return "";
    return entry->value.IsString() ? entry->value.AsString() : entry->value.Dump();
}

void UserData::SetValue(const std::string& key, std::string data) {
    auto* entry = const_cast<Entry*>(Find(key));
    if (!entry) {
        _entries.push_back({key, Json(std::move(data)), {}});
    } else if (!entry->value.IsString() || entry->value.AsString() != data) {
        entry->value = std::move(data);
        entry->text.clear();
    }
}

void UserData::CheckNullData() {
    std::erase_if(_entries,
                  [](const Entry& entry) { return !entry.value.IsString() || entry.value.AsString().empty(); });
}

DataManager::DataManager(bool isServerData) : DataManager(isServerData, LoadedBySubclass()) {
    Load();
}

// Loads nothing itself: while a base constructor runs, virtual calls do not reach the subclass, so
// Load would miss its LoadEditorUserData.
DataManager::DataManager(bool isServerData, LoadedBySubclass)
    : _prefsName(std::string(UserDataPrefsName) + (isServerData ? ServerKey : "")), _lastWriteTime(Clock::Monotonic()) {
    const Callback writeHeldBack = Bind([this] {
        if (_isChangeHeldBack) SaveData();
    });
    PendingSaves::OnFlush().Subscribe(writeHeldBack);
    Preferences::OnWriting().Subscribe(writeHeldBack);
}

DataManager::~DataManager() {
    if (_isChangeHeldBack) Guard([this] { SaveData(); });
}

void DataManager::Load() {
    if (CommonPreferences::HasKey(LoadFromDevPrefsName)) {
        // The command is deleted before it is carried out, so it works once. The clear command
        // below needs no such step, because DeleteAll removes it with the rest; given both
        // commands, the clearing comes last and wins.
        CommonPreferences::DeleteKey(LoadFromDevPrefsName);
        LoadEditorUserData();
    }
    if (CommonPreferences::HasKey(ClearPrefsName)) CommonPreferences::DeleteAll();
    const std::string stored = CommonPreferences::GetString(_prefsName);
    std::vector<std::string> problems;
    _data = UserData::Recover(stored, problems);
    if (problems.empty()) return;
    // What cannot be read is replaced alone, and the text as it was is kept aside first.
    KeepDamagedText(_prefsName, stored);
    if (_data.IsEmpty()) Log::Warning("Data was damaged, creating new clear data");
    for (const std::string& problem : problems)
        Log::Warning(Format("{0} was damaged, and this entry starts anew: {1}", _prefsName, problem));
}

void DataManager::SetDataValue(const std::string& key, std::string data, bool isForce) {
    _data.SetValue(key, std::move(data));
    _isChangeHeldBack = true;
    const double now = Clock::Monotonic();
    if (isForce || now - _lastWriteTime >= kMinSecondsBetweenWrites || PendingSaves::MustWriteAtOnce())
        return SaveData();
    // The write already scheduled will take this change along, since SaveData writes the whole
    // store.
    if (_heldBackWrite.IsPending()) return;
    // Or it would wait for whatever is saved next, and a killed process would lose it, however long ago it was made.
    // Records that one step changes together reach the disk together: a change that follows a write in the same
    // frame goes into that frame's transaction.
    const Callback write = Bind([this] {
        if (_isChangeHeldBack) SaveData();
    });
    // With the last save at 10.00 s, a change at 10.01 is within a sixtieth of a second and goes
    // out at the end of the frame; one at 10.04 waits the remaining 0.06 s.
    _heldBackWrite = now - _lastSaveTime < kFrameSeconds
                         ? Schedule::AtEndOfFrame(write)
                         : Schedule::AfterRealtime(kMinSecondsBetweenWrites - (now - _lastWriteTime), write);
}

void DataManager::SaveData() {
    // Cleared before the write, so that a handler called during it finds nothing held back and
    // does not save again.
    _isChangeHeldBack = false;
    // Setting a record to empty text therefore removes it from the store at the next save.
    _data.CheckNullData();
    CommonPreferences::SetString(_prefsName, _data.GetJsonString());
    _lastWriteTime = _lastSaveTime = Clock::Monotonic();
}

void DataManager::SaveDevUserData() {
    // Taken from memory, so a change still held back is in the copy too.
    CommonPreferences::SetString(UserDataDevArchivePrefsName, _data.GetJsonString());
}

void DataManager::LoadEditorUserData() {
    CommonPreferences::SetString(UserDataPrefsName, CommonPreferences::GetString(UserDataDevArchivePrefsName));
}

CustomDataManager::CustomDataManager() : DataManager(false, LoadedBySubclass()) {
    Load();
}

void CustomDataManager::SaveDevUserData() {
    DataManager::SaveDevUserData();
    // The board is copied as the preferences hold it, and directly, so CommonPreferences announces
    // nothing for it.
    Preferences::SetString(BoardDataDevArchivePrefsName, Preferences::GetString(kMainBoardPrefsName));
}

void CustomDataManager::LoadEditorUserData() {
    DataManager::LoadEditorUserData();
    // The bare key is enough: the main board takes it over when it loads.
    Preferences::SetString(BoardDataPrefsName, Preferences::GetString(BoardDataDevArchivePrefsName));
}

}  // namespace Tidewater
