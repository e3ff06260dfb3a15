/*
 * Loads a record's text and writes it back to the common store, Preferences or CommonPreferences,
 * chosen by whether a store was given and by the weight. LoadData tries the old keys, then the
 * current one, and makes a new record when all are empty. A full save becomes numbered text in
 * SaveData and passes through the executor to CompleteSave, which ignores a number no newer than
 * the last written. Flushing, disposal and destruction write early, using the same counters and
 * queued text.
 */
#include "core/saves/record_manager.h"

#include <algorithm>

#include "core/saves/common_preferences.h"
#include "core/saves/damaged_texts.h"
#include "core/saves/pending_saves.h"
#include "core/time/main_thread_dispatcher.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

std::string KeyOf(const RecordName& name) {
    if (!name.literalKey.empty()) return name.literalKey;
    return name.suffix.empty() ? name.className : name.className + "_" + name.suffix;
}

}  // namespace

RecordManager::RecordManager(IDataManager* store, RecordName name, Weight weight)
    : DebugLogUtil(name.className),
      _isStoreEntry(store),
      _store(store),
      _weight(weight),
      _key(KeyOf(name)),
      _oldNames(name.oldNames) {
    // For class C with old names A and B this builds A, B, C_A, C_B, C; without a store the list
    // is then reversed, so C is tried first.
    if (weight == Weight::Full) {
        for (const std::string& oldName : name.oldNames) _oldNames.push_back(name.className + "_" + oldName);
    }
    _oldNames.push_back(name.className);
    // The two families have always searched in opposite orders, and saves rely on it.
    if (!_isStoreEntry) std::ranges::reverse(_oldNames);

    PendingSaves::OnFlush().Subscribe(Bind(&RecordManager::FlushQueuedSave));
    // The constructor cannot load by itself, since ReadRecord and MakeNewRecord are still pure
    // virtual while it runs.
    Schedule::NextFrame(Bind(&RecordManager::EnsureLoaded));
}

RecordManager::~RecordManager() {
    // The worker's answer will find nobody to write it.
    if (_queued && (_store || !_isStoreEntry)) Guard([this] { SaveJson(*_queued, _lastForced > _lastWritten); });
}

void RecordManager::LoadData(std::string jsonData) {
    // Set before anything else, or an OnDataGenerated that uses LocalData would come back here
    // through EnsureLoaded without end.
    _isLoaded = true;
    if (jsonData.empty()) jsonData = LoadJson();
    if (!jsonData.empty()) return Parse(jsonData);
    MakeNewRecord();
    OnDataGenerated();
    SaveData();
}

void RecordManager::Parse(const std::string& json) {
    try {
        const Json stored = Json::Parse(json);
        if (!stored.IsObject()) throw JsonError(Format("expected a record, found {0}", stored.Dump().substr(0, 40)));
        LenientJsonReading lenient;
        ReadRecord(stored);
        _isFromSave = true;
        // A field of the wrong type took its default; the rest of the record stands.
        for (const std::string& problem : lenient.Skipped())
            DebugLogUtil.LogWarning(Format("{0}\nwhile loading {1}, which keeps its default there", problem, _key));
    } catch (const std::exception& error) {
        const std::string message = std::string(error.what()) + "\nwhile loading " + _key;
        _weight == Weight::Light ? DebugLogUtil.LogWarning(message) : DebugLogUtil.LogError(message);
        KeepDamagedText(_key, json);
        MakeNewRecord();
    }
}

void RecordManager::OnDataGenerated() {
    if (_weight == Weight::Full) DebugLogUtil.Log("OnDataGenerated");
}

std::string RecordManager::LoadJson() {
    for (const std::string& name : _oldNames) {
        std::string json = ReadKey(name);
        if (json.empty()) continue;
        // Removal must come before the save: a key without a suffix equals the class name, which
        // is also an old name, so the other order would erase the text just written.
        for (const std::string& oldName : _oldNames) RemoveKey(oldName);
        SaveJson(json, true);
        return json;
    }
    return ReadKey(_key);
}

std::string RecordManager::ReadKey(const std::string& key) const {
    return _isStoreEntry ? _store->GetDataValue(key) : Preferences::GetString(key);
}

void RecordManager::RemoveKey(const std::string& key) {
    if (_isStoreEntry) {
        _store->SetDataValue(key, "", true);
    } else if (_weight == Weight::Light) {
        Preferences::DeleteKey(key);
    } else {
        CommonPreferences::DeleteKey(key);
    }
}

void RecordManager::SaveJson(std::string json, bool isForce) {
    if (_isStoreEntry) {
        _store->SetDataValue(_key, std::move(json), isForce);
    } else if (_weight == Weight::Light) {
        Preferences::SetString(_key, std::move(json));
    } else {
        CommonPreferences::SetString(_key, std::move(json));
    }
}

std::string RecordManager::GetDataAsJson() const {
    return WriteRecord();
}

void RecordManager::SaveData(bool isForce, bool isImmediately) {
    // Light saves take no number and leave _queued empty, so flushing and destruction have nothing
    // to write for them.
    if (_weight == Weight::Light) return SaveJson(GetDataAsJson(), isForce);

    DebugLogUtil.Log("SaveData");
    // The text is made at once, and costs less than a copy of the record would.
    std::string json = WriteRecord();
    const int number = ++_lastRequested;
    if (isForce) _lastForced = number;
    if (isImmediately || !PlatformMainThreadDispatcher::Exists() || PendingSaves::MustWriteAtOnce()) {
        return CompleteSave(number, std::move(json));
    }
    const auto snapshot = std::make_shared<const std::string>(std::move(json));
    _queued = snapshot;
    // The records that one frame changes come back in one frame, and so reach the disk in one transaction.
    Executor::Run([] {}, Bind([this, number, snapshot] { CompleteSave(number, *snapshot); }),
                  Executor::HandBack::WithItsFrame);
}

void RecordManager::CompleteSave(int number, std::string json) {
    if (number <= _lastWritten) return;
    // A save that overtakes a forced one is forced in its place.
    const bool isForce = _lastForced > _lastWritten;
    // Set only after isForce is worked out. With 3 written, 4 forced and 5 plain, a 5 that arrives
    // first finds 4 > 3 and is forced; then 4 <= 5, and save 4 is dropped.
    _lastWritten = number;
    if (number == _lastRequested) _queued.reset();
    SaveJson(std::move(json), isForce);
    _onDataChanged.Invoke();
}

void RecordManager::FlushQueuedSave() {
    if (!_queued) return;
    // Makes this write a forced one; the worker's later answer carries the same number and is
    // dropped.
    _lastForced = _lastRequested;
    CompleteSave(_lastRequested, *_queued);
}

void RecordManager::ResetData() {
    // Without this, WriteRecord could load the stored record through EnsureLoaded and save that
    // instead of the new one.
    _isLoaded = true;
    _isFromSave = false;
    MakeNewRecord();
    SaveData();
}

void RecordManager::Dispose() {
    // Comes first, as it may load the record and so request a save; the counters below then cover
    // that request too.
    std::string json = GetDataAsJson();
    _lastWritten = _lastRequested;
    _queued.reset();
    SaveJson(std::move(json), true);
}

void RecordManager::CheckDataMigration(IDataManager& store) {
    const std::string json = store.GetDataValue(_key);
    if (json.empty()) return;
    LoadData(json);
    SaveData(true, true);
    store.SetDataValue(_key, "", true);
}

}  // namespace Tidewater
