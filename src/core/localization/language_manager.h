// Chooses the language: the player's choice from the device settings, and on the first run the device's own.
// Languages go by their English names.
#pragma once

#include <string>
#include <vector>

#include "core/logger.h"

namespace Tidewater {

class DeviceSettingsDataManager;

class LanguageManager final : public Object {
public:
    explicit LanguageManager(DeviceSettingsDataManager& dataManager,
                             std::vector<std::string> supportedLanguages = {"English", "Portuguese", "French",
                                                                            "Spanish", "Russian", "German"});

    // For the loading screen, which is shown before any record has been loaded.
    static void ApplyLastLanguage();

    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
    void LoadLanguageData();
    // One that is not supported becomes English.
    void SetLanguage(std::string languageName);
    std::string GetDefaultLanguage() const;
    std::string GetCurrentLanguageName() const;

private:
    DeviceSettingsDataManager& _dataManager;
    std::vector<std::string> _supportedLanguages;
    ConsoleOutDebugLogUtil _debugLogUtil{"LanguageManager"};
};

}  // namespace Tidewater
