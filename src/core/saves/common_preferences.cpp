/*
 * Forwards to the preferences store and, after a single key is set or deleted, invokes a shared
 * signal with that key. The store is changed first, so a listener that reads the key back finds
 * its new state.
 */
#include "core/saves/common_preferences.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

// Runtime::Get finds the signal by type, so this type of its own keeps it apart from other signals
// with the same argument.
struct PreferenceChanges : Signal<const std::string&> {};

}  // namespace

bool CommonPreferences::HasKey(const std::string& key) {
    return Preferences::HasKey(key);
}

std::string CommonPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void CommonPreferences::SetString(const std::string& key, std::string value) {
    Preferences::SetString(key, std::move(value));
    Runtime::Get<PreferenceChanges>().Invoke(key);
}

void CommonPreferences::DeleteKey(const std::string& key) {
    Preferences::DeleteKey(key);
    Runtime::Get<PreferenceChanges>().Invoke(key);
}

void CommonPreferences::DeleteAll() {
    Preferences::DeleteAll();
}

const ISignal<const std::string&>& CommonPreferences::OnDataChanged() {
    return Runtime::Get<PreferenceChanges>();
}

}  // namespace Tidewater
