// The preferences store: a map of texts kept in the profile, and written in one transaction at the end of each frame
// that changed it. A killed process leaves the state of one whole frame. Numbers are stored as their texts. A durable
// store (a window's, or headless with durableSaves) hands that transaction to a thread of its own, which flushes the
// disk while the next frames run; a pause, a shutdown and Commit wait until it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"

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
// Raised at the end of a frame that writes the store, just before: a change held back elsewhere can join the
// transaction, so that no record reaches the disk before another that changed with it.
const ISignal<>& OnWriting();
// Raised when writes begin to fail, with the reason: once, until one succeeds again. Failed writes are retried.
const ISignal<const std::string&>& OnSavingFailed();
// How many frames have written the store, or handed it to its writer, since launch.
int WriteCount();

}  // namespace Platform::Preferences
