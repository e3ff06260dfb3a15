// What the game knows of the device it runs on, and the few things it asks of it. The desktop plays a phone.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/signal.h"

namespace Platform::Device {

inline constexpr std::string_view kProductName = "Tidewater";
inline constexpr std::string_view kBundleIdentifier = "com.brightfold.tidewater";

bool IsAndroid();
bool IsIOS();
// "Android" or "IPhonePlayer".
std::string PlatformName();
std::string AppVersion();

// Made up once for each profile; it outlasts a wipe of the preferences.
std::string UniqueIdentifier();
std::string Model();
std::string Name();
std::string OperatingSystem();
std::string ProcessorType();
int MemoryMegabytes();
// The device's language by its English name, such as "French"; "Unknown" for one that is not listed.
std::string SystemLanguage();

// A desktop counts as online until told otherwise.
bool IsReachable();
void SetReachable(bool reachable);

void KeepScreenAwake(bool awake);

// A desktop has no vibrator, so the pulse only reaches the listeners.
void Vibrate(int milliseconds);
const ISignal<int>& OnVibrate();

// Hands a web, mail or store link to the system, and refuses any other kind. Headless, only the listeners get it.
bool OpenUrl(const std::string& url);
const ISignal<const std::string&>& OnUrlOpened();

void CopyToClipboard(const std::string& text);
// What the game last copied.
std::string CopiedText();

}  // namespace Platform::Device
