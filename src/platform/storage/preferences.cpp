/*
 * Holds all preferences in memory, where the getters and setters work, and notes the keys that
 * changed. At the Commit phase of a frame, the noted keys are written on the spot or, for a
 * durable store, handed to the writer's thread. Keys of a failed write return to the noted ones
 * and are tried again after a delay. The public functions all work through the one Store that the
 * Runtime holds.
 */
#include "platform/storage/preferences.h"

#include <map>
#include <set>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// Counted from the last failure. Commit and paused frames do not wait for it.
constexpr double kRetrySeconds = 2;
// A durable write waits this long for a lock that another connection holds, on the writer's thread.
constexpr double kLockTimeoutSeconds = 1;

// A durable file flushes the disk at every write, which can take longer than a frame: the frame hands its changes to a
// writer, and only a pause, a shutdown or Commit waits for them to reach the disk.
class Store final : public Object {
public:
    Store() : _file(ProfileFiles::PathOf(Preferences::kFileName), IsDurable()) {
        // Opens the connection, so it comes before the timeout and the writer, which need one.
        // Once the writer exists, only its thread uses the file.
        values = _file.ReadAll();
        if (IsDurable()) {
            _file.SetLockTimeout(kLockTimeoutSeconds);
            _writer.emplace(_file);
        }
        Runtime::OnPhase(Phase::Commit, Bind(&Store::CommitIfDue));
    }
    ~Store() override { Commit(); }

    // A key changed many times before a write is noted once, and written with the text it has by
    // then.
    void MarkChanged(std::string_view key) { _changed.emplace(key); }

    bool Commit() {
        if (!_writer) return WriteHere();
        Hand();
        // Waits for batches of earlier frames too, so the answer covers them even when nothing was
        // handed over just now.
        _writer->Wait();
        const bool written = !TakeFailure();
        if (written) _isFailing = false;
        return written;
    }

    KeyValueFile::Values values;
    int writes = 0;
    Signal<> onWriting;
    Signal<const std::string&> onSavingFailed;

private:
    static bool IsDurable() { return !Runtime::Options().headless || Runtime::Options().durableSaves; }

    void CommitIfDue() {
        // A handed write that has not failed by the time the next one is due has reached the disk.
        if (_writer && !TakeFailure() && _isFailing && _handedSinceFailure && Clock::Monotonic() >= _retryAt)
            _isFailing = false;
        const bool isPaused = Runtime::Current().IsPaused();
        // After a failure at 10.0, _retryAt is 12.0: a running frame at 11.5 leaves its changes
        // noted, while a paused one tries at once.
        if (_changed.empty() || (!isPaused && Clock::Monotonic() < _retryAt)) return;
        // Before the changes are gathered, so that keys set by a listener join this write. With
        // nothing changed it is not raised at all.
        onWriting.Invoke();
        if (isPaused) {
            Commit();
        } else {
            // The result of WriteHere can be dropped, as a failure leaves the keys in _changed for
            // a later frame.
            _writer ? Hand() : static_cast<void>(WriteHere());
        }
    }

    // Copies the texts, so that later frames can change `values` while the writer's thread works.
    // The keys are forgotten here, and come back only through TakeFailure.
    KeyValueFile::Changes TakeChanges() {
        KeyValueFile::Changes changes;
        for (const std::string& key : _changed) {
            const auto entry = values.find(key);
            changes[key] = entry != values.end() ? std::optional(entry->second) : std::nullopt;
        }
        _changed.clear();
        return changes;
    }

    bool WriteHere() {
        if (_changed.empty()) return true;
        try {
            _file.Write(values, _changed);
        } catch (const std::exception& error) {
            ReportFailure(error.what());
            return false;
        }
        // Only after the write went through: when it throws, each key stays noted.
        _changed.clear();
        _retryAt = 0;
        _isFailing = false;
        ++writes;
        return true;
    }

    void Hand() {
        if (_changed.empty()) return;
        _writer->Add(TakeChanges());
        _handedSinceFailure = true;
        ++writes;
    }

    // Whether a write had failed. What it did not write is written again later, with what changed since.
    bool TakeFailure() {
        std::optional<FileWriter::Failure> failure = _writer->TakeFailure();
        if (!failure) return false;
        // Only keys return, not their texts. If "a" failed with 1 and has since become 2, the next
        // write stores 2, and a key deleted meanwhile is removed.
        _changed.merge(failure->keys);
        ReportFailure(failure->error);
        return true;
    }

    void ReportFailure(const std::string& error) {
        Log::Error(Format("The game could not be saved: {0}", error));
        _retryAt = Clock::Monotonic() + kRetrySeconds;
        _handedSinceFailure = false;
        // The log gets each failure, but the signal is raised only when _isFailing turns from
        // false to true.
        if (!std::exchange(_isFailing, true)) onSavingFailed.Invoke(error);
    }

    KeyValueFile _file;
    std::set<std::string> _changed;
    double _retryAt = 0;
    bool _isFailing = false;
    bool _handedSinceFailure = false;
    // Last, so that it ends first.
    std::optional<FileWriter> _writer;
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : TheStore().values) keys.push_back(entry.first);
    return keys;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // A text that ParseInt cannot read gives the fallback rather than an error.
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    const auto [entry, isNew] = TheStore().values.try_emplace(std::string(key));
    // A new entry starts out empty, so without isNew a new key set to an empty text would look
    // unchanged and never be written.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    TheStore().MarkChanged(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, ToString(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, ToString(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // A key that was not there is not noted, so deleting it causes no write.
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().MarkChanged(key);
}

void Preferences::DeleteAll() {
    // Keys returns a copy, which is needed here: DeleteKey erases from the map while this loop
    // runs.
    for (const std::string& key : Keys()) DeleteKey(key);
}

bool Preferences::Commit() {
    return TheStore().Commit();
}

int Preferences::WriteCount() {
    return TheStore().writes;
}

const ISignal<>& Preferences::OnWriting() {
    return TheStore().onWriting;
}

const ISignal<const std::string&>& Preferences::OnSavingFailed() {
    return TheStore().onSavingFailed;
}

}  // namespace Platform
