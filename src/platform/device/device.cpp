/*
 * Answers questions about the device from the run's options, SDL and uname, and passes requests
 * such as opening a link on to the desktop. A headless run gets fixed names and memory, and its
 * requests stop at the state kept here. That state is held by the runtime: the identifier, the
 * copied text, the online flag, and the signals that tell listeners of vibrations and links.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

constexpr std::string_view kIdentifierFile = "device-id";
constexpr size_t kIdentifierLength = 32;
constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};
// SystemLanguage compares with lower-case codes, so new entries have to be written that way.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// OnVibrate and OnUrlOpened hand out references into this object.
struct DeviceState {
    std::string identifier;
    std::string copiedText;
    bool reachable = true;
    Signal<int> onVibrate;
    Signal<const std::string&> onUrlOpened;
};

DeviceState& State() {
    return Runtime::Get<DeviceState>();
}

// A headless run reports fixed facts, so that it saves the same bytes on every machine.
bool IsVirtual() {
    return Runtime::Options().headless;
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

bool Device::IsAndroid() {
    return Runtime::Options().platform == DevicePlatform::Android;
}
bool Device::IsIOS() {
    return Runtime::Options().platform == DevicePlatform::IOS;
}
std::string Device::PlatformName() {
    // Whatever is not Android gets the second name.
    return IsAndroid() ? "Android" : "IPhonePlayer";
}
std::string Device::AppVersion() {
    return Runtime::Version();
}

std::string Device::UniqueIdentifier() {
    // A reference into the shared state: what is assigned below is remembered, and later calls
    // return before they touch the file.
    std::string& identifier = State().identifier;
    if (!identifier.empty()) return identifier;
    // A missing file reads as empty, fails the length check below and so leads to a new
    // identifier, just like a damaged one.
    identifier = Trim(ProfileFiles::Read(kIdentifierFile).value_or(""));
    // It becomes part of database paths, so an edited one is not trusted.
    if (identifier.size() != kIdentifierLength ||
        identifier.find_first_not_of("0123456789abcdef") != std::string::npos) {
        // A GUID has 32 digits and four hyphens; without them it has the length that the check
        // asks for at the next launch.
        identifier = Replace(NewGuid(), "-", "");
        // The state already holds the identifier at this point, so this run keeps it even if the
        // file cannot be written.
        Guard([&identifier] { ProfileFiles::Write(kIdentifierFile, identifier); });
    }
    return identifier;
}

std::string Device::Model() {
    return IsVirtual() ? "Virtual phone" : "Desktop";
}
std::string Device::Name() {
    return IsVirtual() ? "Test device" : SystemNames().nodename;
}
std::string Device::ProcessorType() {
    return IsVirtual() ? "Virtual" : SystemNames().machine;
}
int Device::MemoryMegabytes() {
    return IsVirtual() ? 4096 : SDL_GetSystemRAM();
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    // The plus signs turn the character arrays into plain pointers for Format.
    return IsVirtual() ? "Virtual" : Format("{0} {1}", +names.sysname, +names.release);
}

std::string Device::SystemLanguage() {
    // Only the first two letters count, in either case: "fr-CA" and "FR" both give "French". An
    // empty option matches nothing and ends as "Unknown".
    const std::string code = ToLower(Runtime::Options().language.substr(0, 2));
    for (const auto& [known, name] : kLanguages) {
        if (known == code) return std::string(name);
    }
    return "Unknown";
}

bool Device::IsReachable() {
    return State().reachable;
}
void Device::SetReachable(bool reachable) {
    State().reachable = reachable;
}

void Device::KeepScreenAwake(bool awake) {
    // The screen stays awake by holding off the desktop's screen saver; a headless run leaves it
    // alone.
    if (!IsVirtual()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Device::Vibrate(int milliseconds) {
    State().onVibrate.Invoke(milliseconds);
}
const ISignal<int>& Device::OnVibrate() {
    return State().onVibrate;
}

bool Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(kLinkSchemes,
                             [&url](std::string_view scheme) { return ToLower(url).starts_with(scheme); })) {
        Log::Warning(Format("Not a link that can be opened: \"{0}\"", url));
        return false;
    }
    // Raised before the system is asked, so listeners also hear of a link that then fails to open.
    State().onUrlOpened.Invoke(url);
    if (IsVirtual() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(Format("Cannot open a link: {0}", SDL_GetError()));
    return false;
}

const ISignal<const std::string&>& Device::OnUrlOpened() {
    return State().onUrlOpened;
}

void Device::CopyToClipboard(const std::string& text) {
    // The game's own copy is what CopiedText returns, so it works headless and does not change
    // when another program uses the clipboard.
    State().copiedText = text;
    if (!IsVirtual()) SDL_SetClipboardText(text.c_str());
}

std::string Device::CopiedText() {
    return State().copiedText;
}

}  // namespace Platform
