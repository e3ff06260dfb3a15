// A data manager owns one saved record: it loads it once, hands out a read-only view and writes it back when asked.
//
//     class LampDataManager final : public BaseDataManager<LampData> {
//     public:
//         explicit LampDataManager(IDataManager& store) : BaseDataManager(store, {"LampDataManager"}) { LoadData(); }
//         void Light() { LocalData().IsLit = true; SaveData(); }
//     };
//
// BaseDataManager keeps its record in the common store, and MainDataManager under a preferences key of its own. A
// record that is not saved as it stands names its save format as a second type; see record_conversion.h.
//
// The constructor of the concrete manager calls LoadData, since only there does its OnDataGenerated work. Should it
// not, the record loads when it is first used, or on the next frame.
#pragma once

#include <string>
#include <vector>

#include "core/logger.h"
#include "core/saves/data_manager.h"
#include "core/saves/record_conversion.h"
#include "platform/runtime/signal.h"

namespace Tidewater {

struct RecordName {
    // The manager's class name. It is also the tag of its log lines, and the last of its old names.
    std::string className;
    // Joined to the class name with "_" to make the key.
    std::string suffix;
    // Keys of earlier versions, whose text is taken over.
    std::vector<std::string> oldNames;
    // For the rare record whose key does not follow the rule above.
    std::string literalKey;
};

// All that does not depend on the record's type.
class RecordManager : public Object {
public:
    ~RecordManager() override;

    const std::string& DataPrefName() const { return _key; }
    // Raised when a SaveData has been written.
    const ISignal<>& OnDataChanged() const { return _onDataChanged; }

    // Loads the given text, or else the stored one, or else makes and saves a new record.
    void LoadData(std::string jsonData = {});
    // Whether the record was read from a save, rather than made anew for want of one or in place of a damaged one.
    bool IsFromSave() const {
        EnsureLoaded();
        return _isFromSave;
    }
    // The record is copied now, and written on a later frame unless `isImmediately` or there is no dispatcher yet.
    // `isForce` passes the throttle of the common store.
    void SaveData(bool isForce = false, bool isImmediately = false);
    std::string GetDataAsJson() const;
    virtual void ResetData();
    // Writes at once, without raising OnDataChanged.
    virtual void Dispose();
    // Takes over the entry that an earlier version kept in the common store under this record's key.
    void CheckDataMigration(IDataManager& store);

protected:
    enum class Weight {
        Full,
        // Always writes at once, and tells nobody: neither OnDataChanged nor, for a key of its own, the cloud save.
        Light,
    };

    // Without a store the record has a key of its own.
    RecordManager(IDataManager* store, RecordName name, Weight weight);

    // Fills a new record, before its first save.
    virtual void OnDataGenerated();

    void EnsureLoaded() const {
        if (!_isLoaded) const_cast<RecordManager*>(this)->LoadData();
    }

    ConsoleOutDebugLogUtil DebugLogUtil;

private:
    virtual std::string WriteRecord() const = 0;
    virtual void ReadRecord(const Json& json) = 0;
    virtual void MakeNewRecord() = 0;

    std::string LoadJson();
    std::string ReadKey(const std::string& key) const;
    void RemoveKey(const std::string& key);
    void SaveJson(std::string json, bool isForce);
    void Parse(const std::string& json);
    void CompleteSave(int number, std::string json);
    void FlushQueuedSave();

    bool _isStoreEntry;
    Ref<IDataManager> _store;
    Weight _weight;
    std::string _key;
    std::vector<std::string> _oldNames;  // In the order they are tried.
    Signal<> _onDataChanged;
    bool _isLoaded = false;
    bool _isFromSave = false;

    // Saves are numbered, so that a slow worker never overwrites a newer state.
    int _lastRequested = 0;
    int _lastForced = 0;
    int _lastWritten = 0;
    std::shared_ptr<const std::string> _queued;
};

template <class TLocal, class TSave>
class TypedRecordManager : public RecordManager {
public:
    const TLocal& Data() const {
        EnsureLoaded();
        return *_records.back();
    }
    TLocal& LocalData() { return const_cast<TLocal&>(TypedRecordManager::Data()); }
    const TLocal& LocalData() const { return TypedRecordManager::Data(); }

protected:
    using RecordManager::RecordManager;

    void SetLocalData(std::unique_ptr<TLocal> record) { _records.push_back(std::move(record)); }

private:
    std::string WriteRecord() const final {
        if constexpr (std::is_same_v<TLocal, TSave>) {
            return ToJsonText(LocalData());
        } else {
            return ToJsonText(ConvertRecord<TSave>(LocalData()));
        }
    }

    void ReadRecord(const Json& json) final {
        if constexpr (std::is_same_v<TLocal, TSave>) {
            std::unique_ptr<TLocal> record(new TLocal());
            ReadJson(json, *record);
            SetLocalData(std::move(record));
        } else {
            SetLocalData(std::unique_ptr<TLocal>(new TLocal(FromJson<TSave>(json))));
        }
    }

    void MakeNewRecord() final { SetLocalData(std::unique_ptr<TLocal>(new TLocal())); }

    // The last one is live. Those that a reset replaced stay, so that a reference to one never dangles.
    std::vector<std::unique_ptr<TLocal>> _records;
};

template <class TLocal, class TSave = TLocal>
class MainDataManager : public TypedRecordManager<TLocal, TSave> {
protected:
    explicit MainDataManager(RecordName name)
        : TypedRecordManager<TLocal, TSave>(nullptr, std::move(name), RecordManager::Weight::Full) {}
};

template <class TLocal, class TSave = TLocal>
class BaseDataManager : public TypedRecordManager<TLocal, TSave> {
protected:
    BaseDataManager(IDataManager& store, RecordName name)
        : TypedRecordManager<TLocal, TSave>(&store, std::move(name), RecordManager::Weight::Full) {}
};

template <class T>
class MainLightDataManager : public TypedRecordManager<T, T> {
public:
    void RewriteData() { this->SaveData(); }

protected:
    explicit MainLightDataManager(RecordName name, IDataManager* store = nullptr)
        : TypedRecordManager<T, T>(store, std::move(name), RecordManager::Weight::Light) {}
};

template <class T>
class BaseLightDataManager : public MainLightDataManager<T> {
protected:
    BaseLightDataManager(IDataManager& store, RecordName name) : MainLightDataManager<T>(std::move(name), &store) {}
};

}  // namespace Tidewater
