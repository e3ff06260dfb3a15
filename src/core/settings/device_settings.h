// What the player has chosen on the settings screen.
#pragma once

#include "core/saves/record_manager.h"

namespace Tidewater {

struct DeviceSettingsData {
    bool VibrationState = true;
    float MusicVolume = 1;
    float SfxVolume = 1;
    // Empty until one has been chosen.
    std::string Language;
};
BOOST_DESCRIBE_STRUCT(DeviceSettingsData, (), (VibrationState, MusicVolume, SfxVolume, Language))

// The saved settings, read without building the store. The defaults when there are none, or they are damaged.
DeviceSettingsData PeekDeviceSettings();

class DeviceSettingsDataManager final : public BaseDataManager<DeviceSettingsData> {
public:
    explicit DeviceSettingsDataManager(IDataManager& store);

    void ChangeVibrationState(bool state);
    void ChangeMusicVolume(float value);
    void ChangeSfxVolume(float value);
    void ChangeLanguage(std::string language);
};

}  // namespace Tidewater
