#include "platform/storage/preferences.h"

#include <map>
#include <set>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

constexpr double kRetrySeconds = 2;

class Store final : public Object {
public:
    Store()
        : _file(ProfileFiles::PathOf(Preferences::kFileName),
                !Runtime::Options().headless || Runtime::Options().durableSaves) {
        values = _file.ReadAll();
        Runtime::OnPhase(Phase::Commit, Bind(&Store::CommitIfDue));
    }
    ~Store() override { Commit(); }

    void MarkChanged(std::string_view key) { _changed.emplace(key); }

    bool Commit() {
        if (_changed.empty()) return true;
        try {
            _file.Write(values, _changed);
        } catch (const std::exception& error) {
            Log::Error(Format("The game could not be saved: {0}", error.what()));
            _retryAt = Clock::Monotonic() + kRetrySeconds;
            return false;
        }
        _changed.clear();
        _retryAt = 0;
        ++writes;
        return true;
    }

    KeyValueFile::Values values;
    int writes = 0;

private:
    void CommitIfDue() {
        if (!_changed.empty() && (Clock::Monotonic() >= _retryAt || Runtime::Current().IsPaused())) Commit();
    }

    KeyValueFile _file;
    std::set<std::string> _changed;
    double _retryAt = 0;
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
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    const auto [entry, isNew] = TheStore().values.try_emplace(std::string(key));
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
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().MarkChanged(key);
}

void Preferences::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

bool Preferences::Commit() {
    return TheStore().Commit();
}

int Preferences::WriteCount() {
    return TheStore().writes;
}

}  // namespace Platform
