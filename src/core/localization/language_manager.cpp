/*
 * Keeps the stored language name and the translation tables in step. LoadLanguageData runs on
 * construction: it applies a stored name, or passes the device's language through SetLanguage,
 * which checks it, stores it and then applies it.
 */
#include "core/localization/language_manager.h"

#include <map>

#include "core/settings/device_settings.h"
#include "platform/device/device.h"
#include "platform/runtime/format.h"
#include "platform/text/translations.h"

namespace Tidewater {
namespace {

void Apply(const std::string& languageName) {
    static const std::map<std::string, std::string> kCodes{
        {"Portuguese", "pt"}, {"French", "fr"}, {"Spanish", "es"}, {"Russian", "ru"}, {"German", "de"}};
    const auto code = kCodes.find(languageName);
    // English has no entry of its own: it gets "en" like every name missing from the map.
    Translations::SetLanguage(code == kCodes.end() ? "en" : code->second);
}

}  // namespace

LanguageManager::LanguageManager(DeviceSettingsDataManager& dataManager, std::vector<std::string> supportedLanguages)
    : _dataManager(dataManager), _supportedLanguages(std::move(supportedLanguages)) {
    LoadLanguageData();
}

void LanguageManager::ApplyLastLanguage() {
    const std::string stored = PeekDeviceSettings().Language;
    // With nothing stored yet, the tables keep the language they have.
    if (!stored.empty()) Apply(stored);
}

void LanguageManager::LoadLanguageData() {
    if (GetCurrentLanguageName().empty()) {
        SetLanguage(GetDefaultLanguage());
    } else {
        // The translation tables do not remember their language from one run to the next.
        Apply(GetCurrentLanguageName());
    }
}

void LanguageManager::SetLanguage(std::string languageName) {
    // An unchanged name is neither stored nor applied, which is why LoadLanguageData calls Apply
    // itself.
    if (languageName == GetCurrentLanguageName()) return;
    // With the default list, a device set to "Chinese Simplified" ends up in English here.
    if (std::ranges::count(_supportedLanguages, languageName) == 0) {
        languageName = "English";
        _debugLogUtil.LogWarning("Not usable language name! -> " + languageName);
    }
    _dataManager.ChangeLanguage(std::move(languageName));
    Apply(GetCurrentLanguageName());
}

std::string LanguageManager::GetDefaultLanguage() const {
    const std::string name = Device::SystemLanguage();
    _debugLogUtil.Log(name);
    if (name == "ChineseSimplified") return "Chinese Simplified";
    // A regional variant counts as Portuguese as long as its name contains that word.
    return Contains(name, "Portuguese") ? "Portuguese" : name;
}

std::string LanguageManager::GetCurrentLanguageName() const {
    return _dataManager.Data().Language;
}

}  // namespace Tidewater
