// The preferences store: a map of texts kept in the profile, and written in one transaction at the end of each frame
// that changed it. A killed process leaves the state of one whole frame. Numbers are stored as their texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Preferences {

inline constexpr std::string_view kFileName = "preferences.db";

bool HasKey(std::string_view key);
// Sorted.
std::vector<std::string> Keys();

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void DeleteKey(std::string_view key);
void DeleteAll();

// Writes now, and says whether everything is on disk. What could not be written is tried again later.
bool Commit();
// How many times the store has been written since launch.
int WriteCount();

}  // namespace Platform::Preferences
