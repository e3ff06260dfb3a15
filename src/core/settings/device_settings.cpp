#include "core/settings/device_settings.h"

namespace Tidewater {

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
