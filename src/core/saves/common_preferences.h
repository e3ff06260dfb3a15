// The preferences store as the save system uses it: every write and every delete of one key is announced, which is how
// the cloud save learns of it. What must stay on this device uses Preferences directly.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/runtime/signal.h"

namespace Tidewater::CommonPreferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);
// Announces nothing.
void DeleteAll();

const ISignal<const std::string&>& OnDataChanged();

}  // namespace Tidewater::CommonPreferences
