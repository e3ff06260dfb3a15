/*
 * Reaches the saved settings on two paths: PeekDeviceSettings parses them straight from the
 * preferences text, while the manager loads them through the store and asks for a save after each
 * change.
 */
#include "core/settings/device_settings.h"

#include "core/saves/common_preferences.h"

namespace Tidewater {

DeviceSettingsData PeekDeviceSettings() {
    try {
        const UserData store(CommonPreferences::GetString(DataManager::UserDataPrefsName));
        // This must equal the key built from the manager's constructor arguments below: class
        // name, underscore, suffix. If either changes there, it has to change here as well.
        const std::string json = store.GetValue("DeviceSettingsDataManager_DeviceSettingsData");
        return json.empty() ? DeviceSettingsData() : FromJsonText<DeviceSettingsData>(json);
    } catch (const JsonError&) {
        // Whoever loads the record reports the damage.
        return {};
    }
}

DeviceSettingsDataManager::DeviceSettingsDataManager(IDataManager& store)
    : BaseDataManager(store, {"DeviceSettingsDataManager", "DeviceSettingsData"}) {
    LoadData();
}

void DeviceSettingsDataManager::ChangeVibrationState(bool state) {
    LocalData().VibrationState = state;
    SaveData();
}

void DeviceSettingsDataManager::ChangeMusicVolume(float value) {
    LocalData().MusicVolume = value;
    SaveData();
}

void DeviceSettingsDataManager::ChangeSfxVolume(float value) {
    LocalData().SfxVolume = value;
    SaveData();
}

void DeviceSettingsDataManager::ChangeLanguage(std::string language) {
    LocalData().Language = std::move(language);
    SaveData();
}

}  // namespace Tidewater
